/*
 * Builds the text of a desktop-entry launcher for the program and writes it to disk. entryText
 * assembles the keys, putting every string value through escapeValue; Exec first goes through
 * execArgument, so the program path is quoted for the command line and then escaped again as a
 * string value. writeEntry saves the text in one step and sets its permissions, executable only
 * when asked.
 */
#include "setup/desktopentry.h"

#include "setup/installation.h"
#include "setup/shortcut.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace desktopentry {
namespace {

// The escapes every string value of a desktop entry takes.
QString escapeValue(const QString &value)
{
    // Only backslash, newline, tab and carriage return are escaped; every other character is
    // copied unchanged.
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The program as one quoted argument of Exec: quoting keeps spaces and shell characters in the
// path, and % is doubled so it is not read as a field code.
QString execArgument(const QString &program)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return escapeValue(quoted);
}

} // namespace

QString entryText(const QString &program, const QString &workingFolder, const QString &icon)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.4\n"
                          "Name=")
        + installation::kProgramName + QStringLiteral("\nComment=") + kShortcutDescription + QStringLiteral("\nExec=")
        + execArgument(program) + QStringLiteral("\nPath=") + escapeValue(workingFolder) + QStringLiteral("\nIcon=")
        + escapeValue(icon)
        + QStringLiteral("\nTerminal=false\n"
                         "Categories=Office;Finance;\n");
}

bool writeEntry(const QString &folder, const QString &name, const QString &text, bool executable)
{
    if (!QDir().mkpath(folder))
        return false;
    const QString path = QDir(folder).filePath(name + kFileSuffix);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the path only on commit, so a failed write
    // leaves any earlier entry in place.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return false;
    // Gives mode 0644, or 0755 when executable.
    QFileDevice::Permissions permissions
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (executable)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return QFile::setPermissions(path, permissions);
}

} // namespace desktopentry
