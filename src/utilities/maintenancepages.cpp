/*
 * Builds two maintenance pages: ClosingPage shows the closing warnings and a button that runs the
 * year closing, and InitialisationPage lets the user tick tables to empty, type the access code
 * and read one result row per file. Both pages follow the same order: check first and stop at the
 * first refusal reported by reportOutcome, ask for confirmation, write an automatic backup named
 * from the page's day, and then do the work while advancing the progress bar. At the end each page
 * emits dataReplaced so the window can rebuild what depends on the files. The anonymous namespace
 * holds the page geometry and the advance and finish helpers that both pages use.
 */
#include "utilities/maintenancepages.h"

#include "common/dialogs.h"
#include "common/forms.h"
#include "common/listmodel.h"
#include "common/progress.h"
#include "common/widgets.h"
#include "utilities/backups.h"
#include "utilities/busycursor.h"
#include "utilities/utilitieslayout.h"
#include "utilities/yearclosing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include <optional>

namespace {

using namespace UtilitiesLayout;

// Maximum of every progress bar here; advance clamps to it, so twenty steps of 15 fill the bar and
// any further steps leave it full.
constexpr int progressSteps = 300;
// The bar moves by this much after each piece of work (a file backed up, a step of the closing,
// a file emptied); where it stands says nothing more.
constexpr int progressStep = 15;

const QColor closingWarningColour(201, 13, 14);
const QColor resultsBackground(247, 230, 179);
const QColor failureColour(252, 5, 3);

const QStringList closingWarnings{
    QStringLiteral("ATTENTION, CLOTURER L'EXERCICE SIGNIFIE EFFACER TOUTES LES DONNEES DE L'EXERCICE ACTUEL, VOTRE "
                   "BASE DE DONNEES"),
    QStringLiteral("SERA ENTIEREMENT SUPPRIMEE. SI VOUS CLOTUREZ L'EXERCICE MAINTENANT, LE STOCK FINAL SERA TRANSFERE "
                   "VERS LE STOCK"),
    QStringLiteral("INITIAL, LES SOLDES CLIENTS ET FOURNISSEURS SERONT DEPLACES VERS LE SOLDE INITIAL. LES SOLDES "
                   "CAISSE ET BANQUES"),
    QStringLiteral("SERONT EGALEMENT ENREGISTRES COMME SOLDE INITIAL. TOUS LES MOUVEMENTS (FACTURES, RECEPTIONS, BRS, "
                   "OPERATIONS"),
    QStringLiteral("DE CAISSE ET BANQUES) SERONT SUPPRIMES. VOUS ALLEZ ENTAMER UN NOUVEL EXERCICE QUI DEBUTERA LE 1ER "
                   "JANVIER "),
    QStringLiteral("AVANT DE CLOTURER, IL EST INDISPENSABLE DE FAIRE UNE DERNIERE SAUVEGARDE DE L'ANNEE EN COURS."),
};

constexpr int warningLineHeight = 22;
// One line per warning string: 30 + 6 × 22 = 162 pixels high, which holds the six strings of
// closingWarnings.
const QRect warningsFrame{left, 65, pageWidth, 30 + 6 * warningLineHeight};
// QRect::bottom() is top + height − 1, so the progress frame starts at 65 + 162 − 1 + 20 = 246.
const QRect progressFrame{left, warningsFrame.bottom() + 20, pageWidth, 60};

// The check boxes as the page shows them, three rows of four.
using enum InitialisableFile;
// fileChecks is indexed by each file's enum value, not by its place here, so the screen order can
// differ from the enum order.
const std::array<std::array<InitialisableFile, 4>, 3> checkRows{{
    {Receptions, Invoices, ClientPayments, CashOperations},
    {Deliveries, Proformas, SupplierPayments, BankOperations},
    {Regularisations, Products, Clients, Suppliers},
}};
const QRect filesGroup{left, 65, pageWidth, 130};
constexpr int checkWidth = 205;
// 65 + 130 − 1 + 20 = 214 for the password row, and resultsTop is 259.
constexpr int passwordTop = filesGroup.bottom() + 20;
constexpr int resultsTop = passwordTop + 45;
constexpr int resultsHeight = 330;

// The work runs in the GUI thread without returning to the event loop, so repaint() draws the bar
// at once instead of waiting for an update that would come only after the work.
void advance(QProgressBar *bar)
{
    bar->setValue(std::min(progressSteps, bar->value() + progressStep));
    bar->repaint();
}

// The end of a long task: the bar full while the user reads the box, then empty again.
void finish(QProgressBar *bar, const QString &message)
{
    bar->setValue(progressSteps);
    bar->repaint();
    dialogs().message(MessageKind::Information, QStringLiteral("Terminé"), message);
    // Emptied only after the message returns, so the next run starts from an empty bar.
    bar->setValue(0);
}

} // namespace

// Builds the title, the framed warnings, the framed progress bar and the button. The object names
// given by nameWidgets let the widgets be found by name.
ClosingPage::ClosingPage(const QDate &day, QWidget *parent)
    : QWidget(parent)
    , m_day(day)
{
    QLabel *title = addTitle(this, QStringLiteral("CLOTURER L'EXERCICE"), UtilitiesLayout::title);
    addFrame(this, warningsFrame);
    // Line i sits at the frame top + 15 + 22i; the last line (i = 5) is at 65 + 15 + 110 = 190.
    for (int i = 0; i < closingWarnings.size(); ++i) {
        QLabel *line = addLabel(this, closingWarnings[i],
            {left + 10, warningsFrame.top() + 15 + i * warningLineHeight, pageWidth - 20, warningLineHeight});
        line->setAlignment(Qt::AlignCenter);
        setTextColour(line, closingWarningColour);
    }
    addFrame(this, progressFrame);
    progressBar = addProgressBar(this, {left + 20, progressFrame.top() + 22, pageWidth - 200, 16}, progressSteps);
    closeYearButton = addButton(this, QStringLiteral("Clôturer"),
        {left + pageWidth - 150, progressFrame.top() + 15, commandButton.width(), buttonHeight});
    nameWidgets({{title, "titleLabel"}, {progressBar, "progressBar"}, {closeYearButton, "closeYearButton"}});

    connect(closeYearButton, &QPushButton::clicked, this, &ClosingPage::closeTheYear);
}

// The page checks before it asks anything, so a refused closing neither asks the question nor
// writes a backup. closeYear then runs checkClosing itself and writes the backup under the name
// shown in the question.
void ClosingPage::closeTheYear()
{
    if (!reportOutcome(checkClosing()))
        return;
    const QString backup = nextAutomaticBackupName(m_day);
    if (!dialogs().askYesNo(QStringLiteral("Confirmation"), closingQuestion(backup)))
        return;
    progressBar->setValue(0);
    // The callback ignores which step finished. Each backup file copied and each of the five
    // writing steps moves the bar by 15.
    const Outcome closed = whileBusy([&] { return closeYear(backup, [this](ClosingStep) { advance(progressBar); }); });
    // The automatic backup was written even when a later step failed.
    emit dataReplaced();
    // On failure the bar is reset without finish's "Terminé" box, because reportOutcome has
    // already shown the refusal.
    if (!reportOutcome(closed)) {
        progressBar->setValue(0);
        return;
    }
    finish(progressBar, QStringLiteral("Exercice clôturé ! "));
}

// Check boxes are placed by row and column at x = 20 + 205 × column and y = 28 + 30 × row;
// Suppliers (row 2, column 3) lands at (635, 88), 200 wide.
InitialisationPage::InitialisationPage(const QDate &day, QWidget *parent)
    : QWidget(parent)
    , m_day(day)
{
    QLabel *title = addTitle(this, QStringLiteral("INITIALISATION DE LA BASE DE DONNEES"), UtilitiesLayout::title);
    auto *group = new QGroupBox(QStringLiteral("SELECTIONNEZ LES FICHIERS A INITIALISER"), this);
    group->setGeometry(filesGroup);
    for (size_t row = 0; row < checkRows.size(); ++row) {
        for (size_t column = 0; column < checkRows[row].size(); ++column) {
            const InitialisableFile file = checkRows[row][column];
            auto *check = new QCheckBox(QString::fromUtf8(initialisableFileInfo(file).checkBox), group);
            check->setGeometry(20 + int(column) * checkWidth, 28 + int(row) * 30, checkWidth - 5, 22);
            // Stored under the enum value, so later loops can go from a file to its box.
            fileChecks[size_t(file)] = check;
        }
    }
    accessCodeEdit = addLabelledField(this, QStringLiteral("MOT DE PASSE >>"), {left, passwordTop + 3, 120, 20},
        {left + 125, passwordTop, 180, rowHeight});
    accessCodeEdit->setEchoMode(QLineEdit::Password);
    selectAllButton
        = addButton(this, QStringLiteral("SELECTIONNER TOUT"), {left + 420, passwordTop - 3, 200, buttonHeight});
    initialiseButton
        = addButton(this, QStringLiteral("Initialiser"), {left + pageWidth - 200, passwordTop - 3, 200, buttonHeight});

    // The first title is padded with twenty spaces. The FICHIER and OBSERVATIONS columns are of
    // the Words kind, which receive the spare width when the list is wider than its minimums.
    resultsModel = new ListModel({{QString(20, QLatin1Char(' ')) + QStringLiteral("BASE DE DONNEES"), 200},
                                     {QStringLiteral("FICHIER"), 200, ColumnAlignment::Left, ColumnKind::Words},
                                     {QStringLiteral("OBSERVATIONS"), 300, ColumnAlignment::Left, ColumnKind::Words}},
        this);
    resultsList = createReportView(this, resultsModel, resultsBackground);
    resultsList->setGeometry(left, resultsTop, pageWidth, resultsHeight);
    resultsList->setAccessibleName(QStringLiteral("Résultat de l'initialisation"));
    letGrow(resultsList, Growth::DownAndRight);
    progressBar = addProgressBar(this, {left, resultsTop + resultsHeight + 10, pageWidth, 16}, progressSteps);

    nameWidgets({{title, "titleLabel"}, {accessCodeEdit, "accessCodeEdit"}, {selectAllButton, "selectAllButton"},
        {initialiseButton, "initialiseButton"}, {resultsList, "resultsList"}, {progressBar, "progressBar"}});
    // Names follow the enum value, so fileCheck0 is the box of InitialisableFile(0) wherever it
    // sits on screen.
    for (int i = 0; i < initialisableFileCount; ++i)
        fileChecks[size_t(i)]->setObjectName(QStringLiteral("fileCheck%1").arg(i));

    connect(selectAllButton, &QPushButton::clicked, this, &InitialisationPage::selectAll);
    connect(initialiseButton, &QPushButton::clicked, this, &InitialisationPage::initialise);
}

void InitialisationPage::selectAll()
{
    for (QCheckBox *check : fileChecks)
        check->setChecked(true);
}

FileChoice InitialisationPage::chosenFiles() const
{
    // Value-initialised, so every entry is false before the boxes are read.
    FileChoice chosen{};
    for (size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = fileChecks[i]->isChecked();
    return chosen;
}

// Cascades are visited in order. A Yes ticks the extra tables on screen, so a later cascade whose
// table was just ticked asks its question too. A No stops at once and returns false; boxes ticked
// by earlier answers stay ticked.
bool InitialisationPage::confirmCascades()
{
    for (const InitialisationCascade &cascade : initialisationCascades()) {
        if (!fileChecks[size_t(cascade.table)]->isChecked())
            continue;
        if (!dialogs().askYesNo(QStringLiteral("ATTENTION"), QString::fromUtf8(cascade.question)))
            return false;
        for (InitialisableFile file : cascade.alsoEmptied)
            fileChecks[size_t(file)]->setChecked(true);
    }
    return true;
}

void InitialisationPage::initialise()
{
    // Cleared first, so a refused or cancelled attempt leaves an empty list and not the rows of
    // the last run.
    resultsModel->clear();
    // The check sees the choice as the user left it, before any cascade adds boxes.
    if (!reportOutcome(checkInitialisation(accessCodeEdit->text(), chosenFiles())))
        return;
    if (!confirmCascades())
        return;
    progressBar->setValue(0);
    // Nothing is emptied without a way back.
    std::optional<BusyCursor> busy(std::in_place);
    // BusyCursor is held in an optional so it can be dropped before a message box without leaving
    // the scope.
    const Outcome backedUp = makeBackup(nextAutomaticBackupName(m_day), [this] { advance(progressBar); });
    if (!backedUp.isDone()) {
        // Dropped before the refusal is shown, so the box does not appear under the busy cursor.
        busy.reset();
        reportOutcome(Outcome::refused(backedUp.message() + QStringLiteral("\nAucun fichier n'a été initialisé.")));
        progressBar->setValue(0);
        return;
    }

    // Read again after confirmCascades, so the tables that the cascades ticked are emptied too.
    const FileChoice chosen = chosenFiles();
    // Files are emptied in enum order, not screen order. A failure does not stop the loop: every
    // chosen file is attempted and gets its own row.
    for (int i = 0; i < initialisableFileCount; ++i) {
        if (!chosen[size_t(i)])
            continue;
        const auto file = InitialisableFile(i);
        const InitialisationResult result = initialiseFile(file);
        const InitialisableFileInfo &info = initialisableFileInfo(file);
        ListRow row{{QString::fromUtf8(info.group), QString::fromUtf8(info.label), resultText(result)}};
        // Only the OBSERVATIONS cell changes colour; a default QColor leaves the other cells as
        // they are.
        if (result != InitialisationResult::Initialised)
            row.cellForegrounds = {QColor(), QColor(), failureColour};
        resultsModel->appendRow(std::move(row));
        advance(progressBar);
    }
    busy.reset();
    emit dataReplaced();
    finish(progressBar, QStringLiteral("Initialisation terminée !"));
}
