/*
 * Runs the installer's one window. The destination field, the folder chooser and the Installer
 * button lead to install(), which goes through the overwrite question, the copy, a listing of what
 * was copied, the path file, the shortcut and the end. Each step moves the progress bar and shows
 * a French status line. Between steps, pause() spins a local event loop so the window repaints;
 * while installing is set, the buttons are off and close requests are ignored. A copy failure
 * stops the sequence and gives the window back to the user; success closes it.
 */
#include "setup/setupwindow.h"

#include "setup/installation.h"
#include "setup/setupdialogs.h"
#include "setup/setuppictures.h"
#include "setup/shortcut.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>

#include <utility>

using installation::CopyFailure;

namespace {

const QString kWindowTitle = QStringLiteral("Installation du logiciel Selvano - Gestion facturation V.18 (2023)");
const QString kDestinationCaption = QStringLiteral("Dossier d'installation:");
const QString kChooseFolderCaption = QStringLiteral("Choisir un autre dossier...");
const QString kInstallCaption = QStringLiteral("Installer");
const QString kWelcome = QStringLiteral("INSTALLATION DU LOGICIEL Selvano - Gestion facturation V.18 (2023)");
const QString kChooserTitle = QStringLiteral("Sélectionnez un dossier de destination...");
const QString kExistingTitle = QStringLiteral("Dossier existant");
const QString kCheckingSpace = QStringLiteral("Vérification de l'espace disque disponible ...");
const QString kInstalling = QStringLiteral("Installation en cours...");
const QString kCopyingFile = QStringLiteral("Copie du fichier ");
const QString kConfiguring = QStringLiteral("Mise à jour des fichiers de configuration..");
const QString kCreatingIcons = QStringLiteral("Création des icônes..");
const QString kSavingSettings = QStringLiteral("Enregistrement des paramètres ..");
const QString kFinished = QStringLiteral("Installation terminée!");
const QString kErrorTitle = QStringLiteral("Erreur");
const QString kShortcutFailed = QStringLiteral("Le raccourci n'a pas pu être créé");
const QString kStopped = QStringLiteral("Installation interrompue.");

QString overwriteQuestion(const QString &destination)
{
    return QStringLiteral("ATTENTION, le dossier (") + destination
        + QStringLiteral(") existe : les fichiers du programme seront remplacés, les données du dossier Data seront "
                         "conservées. Voulez-vous continuer?");
}

// Kind None never reaches here, since stop runs only on a failure; it shares the file message with
// FileNotCopied, so every case returns a text.
QString copyFailureText(const CopyFailure &failure)
{
    const QString path = QDir::toNativeSeparators(failure.path);
    const QString stopped = QStringLiteral(" L'installation est arrêtée.");
    switch (failure.kind) {
    case CopyFailure::Kind::MissingSource:
        return QStringLiteral("Le dossier (") + path + QStringLiteral(") est introuvable.") + stopped;
    case CopyFailure::Kind::FolderNotCreated:
        return QStringLiteral("Le dossier (") + path + QStringLiteral(") n'a pas pu être créé.") + stopped;
    case CopyFailure::Kind::FileNotCopied:
    case CopyFailure::Kind::None:
        break;
    }
    return QStringLiteral("Le fichier (") + path + QStringLiteral(") n'a pas pu être copié.") + stopped;
}

// The window's width comes from the banner; this height holds the 260-pixel banner and the
// controls, whose lowest one ends at 410.
constexpr int kWindowHeight = 430;
// Positions below the banner: y counts from its bottom edge.
constexpr QRect kSeparatorPlace{5, 5, 0, 3};
constexpr QRect kDestinationLabelPlace{20, 25, 120, 20};
constexpr QRect kDestinationEditPlace{150, 25, 360, 20};
constexpr QRect kChooseFolderPlace{150, 55, 150, 30};
constexpr QRect kInstallPlace{360, 55, 150, 30};
// A zero width is replaced by placeAcross with the window's width less a margin: under the
// 540-pixel banner the group is 520 wide from x 10.
constexpr QRect kProgressGroupPlace{10, 85, 0, 40};
constexpr QRect kProgressBarPlace{20, 101, 0, 15};
constexpr QRect kStatusPlace{20, 130, 0, 20};
// Full-width controls are as wide as the window less these margins.
constexpr int kSeparatorMargin = 10;
constexpr int kProgressGroupMargin = 20;
constexpr int kInnerMargin = 40;

// The bar runs from 0 to 100. install starts it at 1 plus a random 0 to 5, and each copied entry
// adds 1 to 6.
constexpr int kProgressMaximum = 100;
constexpr int kFirstProgress = 1;
constexpr int kLargestRandomStep = 5;

// Milliseconds spent in pause(), so each status line stays up long enough to read.
constexpr int kEntryPause = 300;
constexpr int kConfigurationPause = 150;
constexpr int kPathFilePause = 200;
constexpr int kIconsPause = 200;
constexpr int kSettingsPause = 250;

// The controls' font: Arial's measures at the size of a Windows dialog, which the design fits.
constexpr int kControlPointSize = 8;
constexpr int kWelcomePointSize = 12;
constexpr int kStepPointSize = 9;
const QColor kWelcomeColour = QColor::fromRgb(58, 68, 197);
const QColor kStepColour = QColor::fromRgb(150, 97, 160);

// The text colour goes through the palette's WindowText role, which a QLabel draws its text with.
void setLook(QLabel *label, const QStringList &families, int pointSize, const QColor &colour)
{
    QFont font = label->font();
    font.setFamilies(families);
    font.setPointSize(pointSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// The frame keeps only a title, a system menu and a close button, so there is no minimise or
// maximise button.
SetupWindow::SetupWindow(SetupDialogs &dialogs, SetupPlaces places, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , dialogs(dialogs)
    , places(std::move(places))
{
    setWindowTitle(kWindowTitle);
    QFont controls = font();
    controls.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    controls.setPointSize(kControlPointSize);
    setFont(controls);
    buildControls();
    // Reads this->places, because the parameter of the same name has been moved from.
    destinationEdit->setText(this->places.defaultDestination);
    connect(chooseFolderButton, &QPushButton::clicked, this, &SetupWindow::chooseFolder);
    connect(installButton, &QPushButton::clicked, this, &SetupWindow::install);
    // Centres on the screen's available area; rect() already has the fixed size from
    // buildControls, so this must come after it.
    if (const QScreen *screen = this->screen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Fixes the window to the banner's width and 430 high, and places every control by absolute
// geometry shifted down by the banner's height: for instance, the Installer button lands at y 55 +
// 260 = 315.
void SetupWindow::buildControls()
{
    const QPixmap banner = QPixmap::fromImage(setuppictures::banner());
    const int width = banner.width();
    const int top = banner.height();
    setFixedSize(width, kWindowHeight);
    const auto place = [top](const QRect &where) { return where.translated(0, top); };
    // Takes x from the constant and width from the window: the status label at x 20 with margin 40
    // is 500 wide, leaving 20 pixels on the right.
    const auto placeAcross = [&](const QRect &where, int margin) {
        QRect across = place(where);
        across.setWidth(width - margin);
        return across;
    };

    bannerLabel = new QLabel(this);
    bannerLabel->setObjectName(QStringLiteral("bannerLabel"));
    bannerLabel->setPixmap(banner);
    bannerLabel->setGeometry(QRect(QPoint(0, 0), banner.size()));

    separatorLine = new QFrame(this);
    separatorLine->setObjectName(QStringLiteral("separatorLine"));
    separatorLine->setFrameShape(QFrame::HLine);
    separatorLine->setFrameShadow(QFrame::Plain);
    separatorLine->setGeometry(placeAcross(kSeparatorPlace, kSeparatorMargin));

    destinationLabel = new QLabel(kDestinationCaption, this);
    destinationLabel->setObjectName(QStringLiteral("destinationLabel"));
    destinationLabel->setGeometry(place(kDestinationLabelPlace));
    destinationEdit = new QLineEdit(this);
    destinationEdit->setObjectName(QStringLiteral("destinationEdit"));
    destinationEdit->setGeometry(place(kDestinationEditPlace));
    destinationLabel->setBuddy(destinationEdit);

    chooseFolderButton = new QPushButton(kChooseFolderCaption, this);
    chooseFolderButton->setObjectName(QStringLiteral("chooseFolderButton"));
    chooseFolderButton->setGeometry(place(kChooseFolderPlace));
    installButton = new QPushButton(kInstallCaption, this);
    installButton->setObjectName(QStringLiteral("installButton"));
    installButton->setGeometry(place(kInstallPlace));

    // The bar and status label are created after it as siblings, not children, so they are drawn
    // over its frame.
    progressGroup = new QGroupBox(this);
    progressGroup->setObjectName(QStringLiteral("progressGroup"));
    progressGroup->setGeometry(placeAcross(kProgressGroupPlace, kProgressGroupMargin));

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, kProgressMaximum);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setGeometry(placeAcross(kProgressBarPlace, kInnerMargin));

    statusLabel = new QLabel(kWelcome, this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    setLook(statusLabel, {QStringLiteral("Calibri"), QStringLiteral("Carlito")}, kWelcomePointSize, kWelcomeColour);
    statusLabel->setGeometry(placeAcross(kStatusPlace, kInnerMargin));
}

// Pauses run nested event loops, so close requests arrive in the middle of an installation.
void SetupWindow::closeEvent(QCloseEvent *event)
{
    // An installation half done would leave a folder without its shortcut or PathFile.txt.
    if (installing)
        event->ignore();
    else
        event->accept();
}

void SetupWindow::chooseFolder()
{
    const QString chosen = dialogs.chooseFolder(kChooserTitle);
    // A cancelled chooser leaves the destination as it was.
    if (!chosen.isEmpty())
        destinationEdit->setText(installation::normaliseDestination(QDir::toNativeSeparators(chosen)));
}

// Normalises the text, makes it absolute against the current folder and cleans it: on Linux an
// empty field gives /<program name>, and "apps" gives <current folder>/apps/<program name>.
void SetupWindow::install()
{
    const QString destination = QDir::toNativeSeparators(
        QDir::cleanPath(QDir::current().absoluteFilePath(installation::normaliseDestination(destinationEdit->text()))));
    if (!confirmOverwrite(destination))
        return;
    // Set before the first pause so that no close gets through; stop clears it after a failure,
    // finish after success.
    installing = true;
    setButtonsEnabled(false);
    // Switches from the welcome look to the smaller step look, which the label keeps afterwards,
    // even after a stop.
    setLook(statusLabel, {QStringLiteral("Trebuchet MS")}, kStepPointSize, kStepColour);
    showStatus(kCheckingSpace);
    progressBar->setValue(kFirstProgress);
    // bounded(6) gives 0 to 5, so the bar starts between 1 and 6.
    advance(QRandomGenerator::global()->bounded(kLargestRandomStep + 1));
    // stop has already told the user and given the window back.
    if (!copyApplication(destination))
        return;
    listCopiedEntries();
    writeConfiguration(destination);
    createIcons(destination);
    finish();
}

// A missing destination needs no question; otherwise only Yes goes on, and No or Cancel leave
// everything as it was.
bool SetupWindow::confirmOverwrite(const QString &destination)
{
    if (!QFileInfo::exists(destination))
        return true;
    return dialogs.askYesNoCancel(kExistingTitle, overwriteQuestion(destination)) == SetupDialogs::Answer::Yes;
}

bool SetupWindow::copyApplication(const QString &destination)
{
    showStatus(kInstalling);
    // Files copied before a failure stay in the destination.
    if (const CopyFailure failure = installation::copyFolder(places.sourceFolder, destination)) {
        stop(failure);
        return false;
    }
    advanceRandomly();
    return true;
}

// Only tells what was copied: the copy is already done.
void SetupWindow::listCopiedEntries()
{
    // Lists only the source's top level, files and folders alike, so a folder shows as one line
    // though all its contents were copied.
    const QStringList entries
        = QDir(places.sourceFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        advanceRandomly();
        showStatus(kCopyingFile + entry);
        pause(kEntryPause);
    }
}

void SetupWindow::writeConfiguration(const QString &destination)
{
    showStatus(kConfiguring);
    advance(1);
    pause(kConfigurationPause);
    advance(1);
    pause(kPathFilePause);
    // The installed program does not need it: a folder that cannot be written keeps no record.
    installation::writePathFile(places.pathFileFolder, destination);
}

// A failed shortcut is reported, but the installation still ends normally.
void SetupWindow::createIcons(const QString &destination)
{
    showStatus(kCreatingIcons);
    if (!createDesktopShortcut(destination, places.shortcut))
        dialogs.message(kErrorTitle, kShortcutFailed);
    advance(1);
    pause(kIconsPause);
}

// installing is cleared before close(), as closeEvent would otherwise ignore the request and leave
// the window open.
void SetupWindow::finish()
{
    showStatus(kSavingSettings);
    advance(1);
    pause(kSettingsPause);
    showStatus(QString());
    progressBar->setValue(kProgressMaximum);
    // An empty title, unlike the error boxes.
    dialogs.message(QString(), kFinished);
    destinationEdit->clear();
    setButtonsEnabled(true);
    installing = false;
    close();
}

// The window stays open with the destination kept, so another folder can be tried; the bar goes
// back to 0.
void SetupWindow::stop(const CopyFailure &failure)
{
    dialogs.message(kErrorTitle, copyFailureText(failure));
    showStatus(kStopped);
    progressBar->setValue(0);
    setButtonsEnabled(true);
    installing = false;
}

void SetupWindow::setButtonsEnabled(bool enabled)
{
    chooseFolderButton->setEnabled(enabled);
    installButton->setEnabled(enabled);
}

void SetupWindow::showStatus(const QString &text)
{
    statusLabel->setText(text);
}

// Clamped because QProgressBar ignores values outside its range: from 98, advance(5) sets 100
// rather than leaving 98.
void SetupWindow::advance(int amount)
{
    progressBar->setValue(qMin(progressBar->maximum(), progressBar->value() + amount));
}

void SetupWindow::advanceRandomly()
{
    // bounded(6) gives 0 to 5, so each call adds 1 to 6.
    advance(1 + QRandomGenerator::global()->bounded(kLargestRandomStep + 1));
}

// Waits with the window alive, so the progress shows and repaints.
void SetupWindow::pause(int milliseconds)
{
    // The timer's context is the loop, which quits when it fires; user input is handled meanwhile,
    // which is why install turns off the buttons and closeEvent checks installing.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
