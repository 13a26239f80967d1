/*
 * Lays out the frame that every journal page shares and runs the cycle each journal follows: the
 * page calls startJournal, reads its journal, then calls showJournal with all its rows at once.
 * m_heading holds the title and the details of the journal last shown. Print and export use it
 * with the model, so they match the list even after the date fields change. The rows of the
 * previous journal are freed in pieces between repaints, and their emptied storage is kept for the
 * next journal through takeFreedRoom.
 */
#include "journals/journalpage.h"

#include "common/forms.h"
#include "output/reportactions.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

namespace {

const QString dateFormat = QStringLiteral("dd/MM/yyyy");

constexpr int titleLeft = 20;
constexpr int titleWidth = 560;
constexpr int titleHeight = 30;
constexpr int rowHeight = 20;
constexpr int periodTop = 80;
constexpr int periodLabelLeft = 550;
constexpr int fromDateLeft = 650;
constexpr int toLabelLeft = 750;
constexpr int toDateLeft = 790;
constexpr int dateWidth = 90;

constexpr int listLeft = 10;
constexpr int listWidth = 900;
constexpr int listHeight = 320;
constexpr int buttonsGap = 10;
constexpr int buttonWidth = 100;
constexpr int buttonHeight = 30;
constexpr int exportLeft = 120;
constexpr int exportWidth = 180;
constexpr int showLeft = 810;
// The bar starts 10 pixels to the right of the export button; the constructor makes it end
// buttonsGap before "Afficher".
constexpr int barLeft = exportLeft + exportWidth + 10;
constexpr int barHeight = 15;

} // namespace

JournalPage::JournalPage(const Design &design, QWidget *parent)
    : QWidget(parent)
{
    titleLabel = addTitle(this, design.title, {titleLeft, design.titleTop, titleWidth, titleHeight});
    fromDateEdit = addDateField(this, QStringLiteral("PERIODE DU :"),
        {periodLabelLeft, periodTop, fromDateLeft - periodLabelLeft, rowHeight},
        {fromDateLeft, periodTop, dateWidth, rowHeight});
    toDateEdit = addDateField(this, QStringLiteral("AU :"),
        {toLabelLeft, periodTop, toDateLeft - toLabelLeft, rowHeight}, {toDateLeft, periodTop, dateWidth, rowHeight});

    journalModel = new ListModel(design.columns, this);
    journalList = createReportView(this, journalModel, design.background);
    journalList->setGeometry(listLeft, design.listTop, listWidth, listHeight);
    journalList->setAccessibleName(design.title);
    letGrow(journalList, Growth::DownAndRight);

    // The buttons sit buttonsGap below the bottom of the list, so a design with a lower listTop
    // moves every button down.
    const int buttonsTop = design.listTop + listHeight + buttonsGap;
    printButton = addButton(this, QStringLiteral("Imprimer"), {listLeft, buttonsTop, buttonWidth, buttonHeight});
    exportButton = addButton(
        this, QStringLiteral("Exporter vers fichier excel"), {exportLeft, buttonsTop, exportWidth, buttonHeight});
    if (design.progressBar) {
        // Centred on the buttons vertically: with heights 30 and 15, it starts 7 pixels below
        // their top.
        progressBar = addProgressBar(this,
            {barLeft, buttonsTop + (buttonHeight - barHeight) / 2, showLeft - buttonsGap - barLeft, barHeight},
            progressSteps);
    }
    // Built even when progressBar stays null, so m_progress can always be started, advanced and
    // finished.
    m_progress = ProgressDisplay(progressBar);
    showButton = addButton(this, QStringLiteral("Afficher"), {showLeft, buttonsTop, buttonWidth, buttonHeight});

    nameWidgets({{titleLabel, "titleLabel"}, {fromDateEdit, "fromDateEdit"}, {toDateEdit, "toDateEdit"},
        {journalList, "journalList"}, {printButton, "printButton"}, {exportButton, "exportButton"},
        {progressBar, "progressBar"}, {showButton, "showButton"}});
    m_heading.title = design.title;

    connect(printButton, &QPushButton::clicked, this, &JournalPage::printJournal);
    connect(exportButton, &QPushButton::clicked, this, &JournalPage::exportJournal);
}

JournalPeriod JournalPage::period() const
{
    // Formatted as dd/MM/yyyy, the form the journals' period check reads.
    return {fromDateEdit->date().toString(dateFormat), toDateEdit->date().toString(dateFormat)};
}

void JournalPage::printJournal()
{
    printReport(m_heading, *journalModel);
}

void JournalPage::exportJournal()
{
    exportReport(m_heading, *journalModel);
}

int JournalPage::buttonsBottom() const
{
    // geometry().bottom() is the last pixel row inside the button, so adding 1 gives the first
    // free row below it.
    return showButton->geometry().bottom() + 1;
}

Progress JournalPage::startJournal()
{
    // The details are cleared first, so printing or exporting while a read is refused or failed
    // carries no stale period.
    m_heading.details.clear();
    m_progress.start();
    // takeRows leaves the model empty, so the list shows nothing while the new journal is read.
    releaseRows(journalModel->takeRows());
    // Without a bar the returned progress is empty, and PeriodProgress checks for that before
    // calling it.
    if (!progressBar)
        return {};
    return [this](int step) { m_progress.advance(step); };
}

void JournalPage::releaseRows(std::vector<ListRow> rows)
{
    // A year of lines takes a good part of a second to free: it goes in pieces, from the end.
    constexpr size_t piece = 4096;
    while (!rows.empty()) {
        // Each pass drops up to 4096 rows from the end: for example, 10000 rows go to 5904, then
        // 1808, then 0, with keepAlive between the pieces. Shrinking with resize keeps the
        // vector's capacity.
        rows.resize(rows.size() > piece ? rows.size() - piece : 0);
        m_progress.keepAlive();
    }
    // The emptied vector keeps its capacity for takeFreedRoom.
    m_freedRoom = std::move(rows);
}

void JournalPage::showJournal(std::vector<ListRow> rows, const QStringList &headingDetails)
{
    // The bar is filled before setRows, so it already shows full while the model takes its one
    // change.
    m_progress.finish();
    journalModel->setRows(std::move(rows));
    m_heading.details = headingDetails;
}
