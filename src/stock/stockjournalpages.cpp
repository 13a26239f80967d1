/*
 * Lays out the two stock journal tabs on a shared base page: title, stop date, list, print and
 * show buttons, and the zero-stock check. Each derived page adds its own widgets and connects
 * "Afficher" itself. The at-cost tab copies its family box into the shared current values before
 * showing, and showJournal reads the family from there. The sale-price tab therefore uses whatever
 * family the at-cost tab stored last. showJournal builds the report through buildStockJournal,
 * drives a progress bar only when the page has one, and keeps the heading that printing and export
 * reuse.
 */
#include "stock/stockjournalpages.h"

#include "common/forms.h"
#include "common/listmodel.h"
#include "common/progress.h"
#include "documents/tablayout.h"
#include "output/reportactions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include <optional>

namespace {

const QColor atCostBackground(250, 220, 167);
const QColor atSalePriceBackground(248, 229, 154);

constexpr int listTop = 80;
// Room for the buttons below on a 1366 × 768 screen; the list takes what a larger one gives.
constexpr int listHeight = 440;
// The buttons sit 10 pixels under the list, and the options row another button height and 10
// pixels lower.
constexpr int buttonsTop = listTop + listHeight + 10;
constexpr int optionsTop = buttonsTop + TabGrid::buttonHeight + 10;
constexpr int buttonWidth = 130;
constexpr int atCostListWidth = 875;
constexpr int atSalePriceListWidth = 725;
constexpr int familyCaptionWidth = 60;
constexpr int familyWidth = 250;
constexpr int atCostStopDateLeft = 360;
constexpr int stopDateCaptionWidth = 80;
constexpr int stopDateWidth = 100;
constexpr int checkWidth = 200;
constexpr int excelButtonWidth = 200;
constexpr int progressLabelWidth = 120;
constexpr int gap = 10;

// "ARRETE AU : " and the date the window was built on; returns the date label.
QLabel *addStopDate(QWidget *page, const QString &dateText, int x)
{
    // Both labels sit on the first grid row, starting at the x the caller gives.
    QLabel *caption = addLabel(
        page, QStringLiteral("ARRETE AU : "), {x, TabGrid::rowTop, stopDateCaptionWidth, TabGrid::rowHeight});
    QLabel *date
        = addLabel(page, dateText, {x + stopDateCaptionWidth, TabGrid::rowTop, stopDateWidth, TabGrid::rowHeight});
    caption->setBuddy(date);
    return date;
}

} // namespace

StockJournalPage::StockJournalPage(const Design &design, CurrentValues &values, QWidget *parent)
    : QWidget(parent)
    , m_values(values)
    , m_valuation(design.valuation)
{
    using namespace TabGrid;
    titleLabel = addTitle(this, design.title, titleRect());
    const bool atCost = design.valuation == StockValuation::AtCost;
    // The stop date is read once, here. On tab 5 it sits right of the family box, which spans left
    // to left + 310; tab 6 has no family box, so the date starts at the left edge.
    stopDateLabel = addStopDate(this, m_values.dateText, atCost ? atCostStopDateLeft : left);
    journalModel = new ListModel(stockJournalColumns(design.valuation), this);
    journalList = createReportView(this, journalModel, design.background);
    journalList->setGeometry(left, listTop, design.listWidth, listHeight);
    letGrow(journalList, Growth::DownAndRight);
    printButton = addButton(this, QStringLiteral("(#F2) Imprimer"), {left, buttonsTop, buttonWidth, buttonHeight});
    // "Afficher" is right-aligned with the list's right edge: left + listWidth − buttonWidth.
    showButton = addButton(this, QStringLiteral("(#F8) Afficher"),
        {left + design.listWidth - buttonWidth, buttonsTop, buttonWidth, buttonHeight});
    showZeroStockCheck = new QCheckBox(QStringLiteral("Afficher le stock nul"), this);
    showZeroStockCheck->setGeometry(left, optionsTop, checkWidth, buttonHeight);

    nameWidgets({{titleLabel, "titleLabel"}, {stopDateLabel, "stopDateLabel"}, {journalList, "journalList"},
        {printButton, "printButton"}, {showButton, "showButton"}, {showZeroStockCheck, "showZeroStockCheck"}});
    // "Afficher" is connected in each derived constructor, because each tab reads its filter
    // differently.
    connect(printButton, &QPushButton::clicked, this, &StockJournalPage::printJournal);
}

void StockJournalPage::showJournal()
{
    journalModel->clear();
    // The family comes from the shared current values, not from a widget, so tab 6 uses the value
    // tab 5 stored.
    const StockJournalRequest request{m_values.journalFamily, showZeroStockCheck->isChecked()};
    // Only tab 5 creates a progress bar. Elsewhere progress stays empty and no display is made.
    std::optional<ProgressDisplay> display;
    StockProgress progress;
    if (progressBar) {
        display.emplace(progressBar, progressLabel);
        display->start();
        // The callback refers to display, which lives until the end of this method and so outlasts
        // the buildStockJournal call that uses it. The counts are passed on as int.
        progress = [&display](qint64 done, qint64 total) { display->advance(int(done), int(total)); };
    }
    StockReport report = buildStockJournal(m_valuation, request, progress);
    // Finished before the outcome is reported, so the bar is closed even when the report failed.
    if (display)
        display->finish();
    if (!reportOutcome(report.outcome))
        return;
    journalModel->setRows(std::move(report.rows));

    // The heading is the title, the stop date line and, only when a family filter is set, a line
    // such as "Famille : PEINTURE".
    m_shownHeading = {titleLabel->text(), {QStringLiteral("ARRETE AU : ") + stopDateLabel->text()}};
    const QString family = request.family.isEmpty() ? QString() : QStringLiteral("Famille : ") + request.family;
    if (!family.isEmpty())
        m_shownHeading.details << family;
    // Tab 6 shows the family used; an empty filter clears the label.
    if (shownFamilyLabel)
        shownFamilyLabel->setText(family);
}

void StockJournalPage::printJournal()
{
    printReport(m_shownHeading, *journalModel);
}

StockJournalAtCostPage::StockJournalAtCostPage(CurrentValues &values, QWidget *parent)
    : StockJournalPage(
        {StockValuation::AtCost, QStringLiteral("JOURNAL DE STOCK (PMP)"), atCostBackground, atCostListWidth}, values,
        parent)
{
    using namespace TabGrid;
    familyBox = addNumberBox(this, QStringLiteral("Famille:"), gridLabel(0, left, familyCaptionWidth),
        gridField(0, left + familyCaptionWidth, familyWidth));
    // The bar fills the space between the two buttons. With a list width of 875 it starts at left
    // + 140, is 595 wide, and ends 10 pixels before "Afficher". It is 8 pixels shorter than a
    // button, 4 pixels lower, so it sits centred on the button row.
    progressBar = addProgressBar(this,
        {left + buttonWidth + gap, buttonsTop + 4, atCostListWidth - 2 * (buttonWidth + gap), buttonHeight - 8}, 1);
    // On the options row, right of the check box, 30 pixels further.
    exportButton = addButton(this, QStringLiteral("Exporter vers fichier excel"),
        {left + checkWidth + 3 * gap, optionsTop, excelButtonWidth, buttonHeight});
    // Right of the export button, at left + 440.
    progressLabel = addLabel(this, QString(),
        {left + checkWidth + excelButtonWidth + 4 * gap, optionsTop, progressLabelWidth, buttonHeight});
    // Right-aligned with the list, at left + 675.
    openExcelButton = addButton(this, QStringLiteral("Ouvrir le fichier excel"),
        {left + atCostListWidth - excelButtonWidth, optionsTop, excelButtonWidth, buttonHeight});

    nameWidgets({{familyBox, "familyBox"}, {progressBar, "progressBar"}, {exportButton, "exportButton"},
        {progressLabel, "progressLabel"}, {openExcelButton, "openExcelButton"}});
    connect(showButton, &QPushButton::clicked, this, &StockJournalAtCostPage::showStockJournalAtCost);
    connect(exportButton, &QPushButton::clicked, this, &StockJournalAtCostPage::exportJournal);
    // Opens the last export, whatever the page currently shows.
    connect(openExcelButton, &QPushButton::clicked, this, [] { openLastExport(); });
}

void StockJournalAtCostPage::showStockJournalAtCost()
{
    // Stored before showing, so tab 6's next display uses the same filter.
    m_values.journalFamily = familyBox->currentText();
    showJournal();
}

void StockJournalAtCostPage::exportJournal()
{
    // The heading is the last successful display's, paired with the rows the model holds now.
    exportReport(shownHeading(), *journalModel);
}

StockJournalAtSalePricePage::StockJournalAtSalePricePage(CurrentValues &values, QWidget *parent)
    : StockJournalPage({StockValuation::AtSalePrice, QStringLiteral("JOURNAL DE STOCK (Prix de vente)"),
                           atSalePriceBackground, atSalePriceListWidth},
        values, parent)
{
    using namespace TabGrid;
    // On the stop date's row, 30 pixels right of the date label.
    shownFamilyLabel = addLabel(
        this, QString(), {left + stopDateCaptionWidth + stopDateWidth + 3 * gap, rowTop, familyWidth, rowHeight});
    nameWidgets({{shownFamilyLabel, "shownFamilyLabel"}});
    connect(showButton, &QPushButton::clicked, this, &StockJournalAtSalePricePage::showStockJournalAtSalePrice);
}

void StockJournalAtSalePricePage::showStockJournalAtSalePrice()
{
    // Tab 6 has no filter of its own; showJournal reads the family tab 5 stored.
    showJournal();
}
