#include "journals/journalpage.h"

#include "common/forms.h"
#include "output/reportactions.h"

#include <QCoreApplication>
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
constexpr int barLeft = exportLeft + exportWidth + 10;
constexpr int barHeight = 15;

// A long journal lets the window repaint this often, no more: enough to look alive and for the
// bar to move, too seldom to slow the reading down.
constexpr int repaintIntervalMs = 50;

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

    const int buttonsTop = design.listTop + listHeight + buttonsGap;
    printButton = addButton(this, QStringLiteral("Imprimer"), {listLeft, buttonsTop, buttonWidth, buttonHeight});
    exportButton = addButton(
        this, QStringLiteral("Exporter vers fichier excel"), {exportLeft, buttonsTop, exportWidth, buttonHeight});
    if (design.progressBar) {
        progressBar = new QProgressBar(this);
        progressBar->setGeometry(
            barLeft, buttonsTop + (buttonHeight - barHeight) / 2, showLeft - buttonsGap - barLeft, barHeight);
        progressBar->setRange(0, progressSteps);
        progressBar->setValue(0);
        progressBar->setTextVisible(false);
        progressBar->setAccessibleName(QStringLiteral("Progression"));
    }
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
    return showButton->geometry().bottom() + 1;
}

Progress JournalPage::startJournal()
{
    m_heading.details.clear();
    if (progressBar)
        progressBar->setValue(0);
    m_sinceRepaint.start();
    releaseRows(journalModel->takeRows());
    if (!progressBar)
        return {};
    return [this](int step) { advance(step); };
}

void JournalPage::releaseRows(std::vector<ListRow> rows)
{
    // A year of lines takes a good part of a second to free: it goes in pieces, from the end.
    constexpr size_t piece = 4096;
    while (!rows.empty()) {
        rows.resize(rows.size() > piece ? rows.size() - piece : 0);
        letRepaint();
    }
}

void JournalPage::showJournal(std::vector<ListRow> rows, const QStringList &headingDetails)
{
    if (progressBar)
        progressBar->setValue(progressSteps);
    repaintNow();
    journalModel->setRows(std::move(rows));
    m_heading.details = headingDetails;
}

void JournalPage::advance(int step)
{
    // Setting the bar paints it at once: it is set only when the window repaints anyway.
    if (m_sinceRepaint.elapsed() < repaintIntervalMs)
        return;
    progressBar->setValue(step);
    repaintNow();
}

void JournalPage::letRepaint()
{
    if (m_sinceRepaint.elapsed() >= repaintIntervalMs)
        repaintNow();
}

void JournalPage::repaintNow()
{
    // Only painting and the like: a click or a key now would start something else in the middle.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.restart();
}
