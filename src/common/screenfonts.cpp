#include "common/screenfonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace {

constexpr int faceSize = 7;
constexpr int arialFirstPoint = 8;
constexpr int trebuchetFirstPoint = 8;
constexpr int verdanaPoint = 10;

std::array<QFont, ScreenFont::Count> fonts;
bool loaded = false;
bool fallbacksLooked = false;

// The faces the windows are drawn for, as Windows names them.
const QStringList namedFaces{QStringLiteral("Arial"), QStringLiteral("Trebuchet MS"), QStringLiteral("Verdana")};

// A computer without one of them takes the free look-alikes from the folder "fonts" beside the
// program, so each text keeps the room the windows give it.
void addFallbackFontsWhenNeeded()
{
    if (fallbacksLooked || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    fallbacksLooked = true;
    for (const QString &face : namedFaces) {
        if (!QFontDatabase::hasFamily(face)) {
            addFallbackFonts(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")));
            return;
        }
    }
}

// The named faces with look-alikes for desktops that lack them.
QFont makeFont(const QStringList &families, int points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

void addFallbackFonts(const QString &folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QFileInfo &file : files)
        QFontDatabase::addApplicationFont(file.filePath());
}

void loadScreenFonts()
{
    addFallbackFontsWhenNeeded();
    const QStringList arial{QStringLiteral("arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList trebuchet{
        QStringLiteral("ms trebuchet"), QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans")};
    const QStringList verdana{QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")};
    for (int n = 0; n < faceSize; ++n) {
        fonts[n] = makeFont(arial, arialFirstPoint + n, false);
        fonts[ScreenFont::Trebuchet8 + n] = makeFont(trebuchet, trebuchetFirstPoint + n, false);
        fonts[ScreenFont::TrebuchetBold8 + n] = makeFont(trebuchet, trebuchetFirstPoint + n, true);
    }
    fonts[ScreenFont::VerdanaBold10] = makeFont(verdana, verdanaPoint, true);
    loaded = true;
    // The windows' fixed geometry is drawn for a small sans-serif face.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setFont(fonts[ScreenFont::Arial8]);
}

const QFont &screenFont(int number)
{
    if (!loaded)
        loadScreenFonts();
    return fonts.at(static_cast<size_t>(number));
}
