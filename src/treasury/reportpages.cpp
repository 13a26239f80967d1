/*
 * Lays out and runs three report pages on the ReportPage base: a partner's statement, the global
 * state of partner balances, and the gross margin. Each constructor places its widgets at fixed
 * pixel positions worked out from the list's width, names them, and connects its show button. Each
 * show method clears the previous rows, refuses through reportOutcome when its request is not
 * valid, and runs its computation while the progress bar moves. It then passes the rows to
 * showRows together with the title and the detail lines.
 */
#include "treasury/reportpages.h"

#include "common/conversions.h"
#include "common/forms.h"
#include "common/progress.h"
#include "documents/numberlists.h"
#include "treasury/balances.h"
#include "treasury/margin.h"
#include "treasury/reportrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace {

// Background colours of each page's list, and of the statement's two figure fields.
const QColor clientStatementList(217, 252, 242);
const QColor supplierStatementList(244, 224, 195);
const QColor statementFigures(249, 243, 188);
const QColor clientStateList(236, 249, 205);
const QColor supplierStateList(213, 209, 248);
const QColor marginList(242, 248, 192);

// Layout sizes in pixels, shared by the three pages.
constexpr int left = 20;
constexpr int rowHeight = 24;
constexpr int buttonHeight = 28;
constexpr int buttonWidth = 130;
constexpr int titleWidth = 420;
constexpr int listHeight = 430;
// Room for the vertical scroll bar beside the columns.
constexpr int scrollBarRoom = 20;

// The value each progress bar reaches at the end; each is given to addProgressBar when the bar is
// built.
constexpr int statementProgressEnd = 300;
constexpr int stateProgressEnd = 400;
constexpr int marginProgressEnd = 300;

int listWidth(const ListModel &list)
{
    // Example: columns 100, 200 and 150 wide give 20 + 450 = 470.
    int width = scrollBarRoom;
    for (const ModelColumn &column : list.columns())
        width += column.width;
    return width;
}

QString periodText(const QString &from, const QString &to, const QString &first, const QString &last)
{
    // Joins the from-text, the first date, a space, the to-text and the last date, in that order.
    return from + first + QLatin1Char(' ') + to + last;
}

} // namespace

StatementPage::StatementPage(PartnerKind kind, QStringListModel *names, QWidget *parent)
    : ReportPage(statementColumns(), kind == PartnerKind::Client ? clientStatementList : supplierStatementList, parent)
    , m_kind(kind)
{
    // Title, labels and list colour follow the kind; any kind other than Client is shown as
    // supplier.
    const bool clients = kind == PartnerKind::Client;
    titleLabel = addTitle(
        this, clients ? QStringLiteral("FICHE CLIENT") : QStringLiteral("FICHE FOURNISSEUR"), {left, 10, 250, 30});
    firstDateEdit
        = addDateField(this, QStringLiteral("Période du: "), {290, 14, 80, rowHeight}, {370, 14, 130, rowHeight});
    lastDateEdit = addDateField(this, QStringLiteral("au: "), {515, 14, 30, rowHeight}, {545, 14, 130, rowHeight});

    // The line of the partner and its two balances needs more room than the list's columns.
    constexpr int partnerLineWidth = 940;
    // A list narrower than 940 is widened to fit the partner line, and a wider list widens the
    // frame to match.
    const int width = std::max(listWidth(*list), partnerLineWidth);
    constexpr int frameTop = 50;
    constexpr int fieldsTop = frameTop + 14;
    constexpr int figureWidth = 150;
    // The frame is 52 high and holds its row of fields at 64, 14 below the frame top.
    addFrame(this, {left, frameTop, width, 52});
    nameBox = addNameBox(this, names, clients ? QStringLiteral("Client:") : QStringLiteral("Fournisseur:"),
        {left + 10, fieldsTop, 80, rowHeight}, {left + 90, fieldsTop, 300, rowHeight});
    // Both figures are display only; showStatement fills them.
    initialBalanceEdit = addFigureField(this, QStringLiteral("Solde initial:"), {left + 405, fieldsTop, 90, rowHeight},
        {left + 495, fieldsTop, figureWidth, rowHeight}, statementFigures, Figure::DisplayOnly, Qt::AlignCenter);
    balanceEdit = addFigureField(this, QStringLiteral("Nouveau solde:"), {left + 665, fieldsTop, 100, rowHeight},
        {left + 765, fieldsTop, figureWidth, rowHeight}, statementFigures, Figure::DisplayOnly, Qt::AlignRight);

    constexpr int buttonsTop = frameTop + 62;
    addOutputButtons(QStringLiteral("(#F2) Imprimer"), left, buttonsTop, buttonWidth);
    printButton->setShortcut(Qt::Key_F2);
    // progressLeft uses the export button's geometry, so it must come after addOutputButtons. With
    // a width of 940, showLeft is 20 + 940 − 130 = 830, and the bar fills the gap up to 10 pixels
    // before it.
    const int progressLeft = exportButton->geometry().right() + 10;
    const int showLeft = left + width - buttonWidth;
    progressBar = addProgressBar(
        this, {progressLeft, buttonsTop + 4, showLeft - progressLeft - 10, buttonHeight - 8}, statementProgressEnd);
    showButton = addButton(this, QStringLiteral("(#F8) Afficher"), {showLeft, buttonsTop, buttonWidth, buttonHeight});
    showButton->setShortcut(Qt::Key_F8);
    // The list starts at 112 + 28 + 10 = 150, under the buttons.
    listView->setGeometry(left, buttonsTop + buttonHeight + 10, width, listHeight);
    listView->setAccessibleName(titleLabel->text());

    nameWidgets({{titleLabel, "titleLabel"}, {firstDateEdit, "firstDateEdit"}, {lastDateEdit, "lastDateEdit"},
        {nameBox, "nameBox"}, {initialBalanceEdit, "initialBalanceEdit"}, {balanceEdit, "balanceEdit"},
        {printButton, "printButton"}, {exportButton, "exportButton"}, {progressBar, "progressBar"},
        {showButton, "showButton"}, {listView, "statementList"}});
    connect(showButton, &QPushButton::clicked, this, &StatementPage::showStatement);
}

void StatementPage::showStatement()
{
    // Rows and figures are cleared first, so a refusal or a failure leaves nothing of the previous
    // partner on the page.
    clearRows();
    initialBalanceEdit->clear();
    balanceEdit->clear();
    progressBar->setValue(0);
    const QString name = nameBox->currentText();
    const QString first = dateText(firstDateEdit);
    const QString last = dateText(lastDateEdit);
    // The request is checked before the bar moves; a refusal is reported and the page stays empty.
    if (const std::optional<QString> refusal = checkStatementRequest(m_kind, name, first, last)) {
        reportOutcome(Outcome::refused(*refusal));
        return;
    }
    // The bar at 1 marks the start. A statement that cannot be formed returns with the bar at 1
    // and the figures empty.
    progressBar->setValue(1);
    const std::optional<AccountStatement> statement
        = accountStatement(m_kind, name, dateToCalendarKey(first), dateToCalendarKey(last));
    if (!statement)
        return;
    initialBalanceEdit->setText(formatAmount(statement->initial));
    balanceEdit->setText(formatAmount(statement->newBalance));
    const QString partner
        = m_kind == PartnerKind::Client ? QStringLiteral("Client: ") : QStringLiteral("Fournisseur: ");
    // The detail line holds the partner's label with its name, then the period.
    showRows(statementRows(*statement),
        {titleLabel->text(),
            {partner + name, periodText(QStringLiteral("Période du: "), QStringLiteral("au: "), first, last)}});
    progressBar->setValue(statementProgressEnd);
}

BalanceStatePage::BalanceStatePage(PartnerKind kind, QWidget *parent)
    : ReportPage(balanceStateColumns(kind), kind == PartnerKind::Client ? clientStateList : supplierStateList, parent)
    , m_kind(kind)
{
    titleLabel = addTitle(this,
        kind == PartnerKind::Client ? QStringLiteral("ETAT GLOBAL DES SOLDES CLIENTS")
                                    : QStringLiteral("ETAT GLOBAL DES SOLDES FOURNISSEURS"),
        {left, 10, titleWidth, 30});
    // Unlike the statement page, the width comes from the list alone.
    const int width = listWidth(*list);
    constexpr int buttonsTop = 50;
    addOutputButtons(QStringLiteral("(#F2) Imprimer"), left, buttonsTop, buttonWidth);
    printButton->setShortcut(Qt::Key_F2);
    showButton = addButton(
        this, QStringLiteral("(#F8) Afficher"), {left + width - buttonWidth, buttonsTop, buttonWidth, buttonHeight});
    showButton->setShortcut(Qt::Key_F8);
    constexpr int listTop = buttonsTop + buttonHeight + 10;
    // The list is 50 pixels taller than on the other pages; starting at 88, it ends at 568.
    listView->setGeometry(left, listTop, width, listHeight + 50);
    listView->setAccessibleName(titleLabel->text());

    // The options row sits 10 below the list: 88 + 430 + 60 = 578.
    constexpr int optionsTop = listTop + listHeight + 60;
    showZeroCheck = new QCheckBox(QStringLiteral("Afficher les soldes nuls"), this);
    showZeroCheck->setGeometry(left, optionsTop, showZeroCheck->sizeHint().width(), buttonHeight);
    // The bar runs from 230 to the list's right edge.
    progressBar = addProgressBar(this, {left + 210, optionsTop + 4, width - 210, buttonHeight - 8}, stateProgressEnd);

    nameWidgets({{titleLabel, "titleLabel"}, {printButton, "printButton"}, {exportButton, "exportButton"},
        {showButton, "showButton"}, {listView, "balanceList"}, {showZeroCheck, "showZeroCheck"},
        {progressBar, "progressBar"}});
    connect(showButton, &QPushButton::clicked, this, &BalanceStatePage::showBalanceState);
}

void BalanceStatePage::showBalanceState()
{
    clearRows();
    // ProgressDisplay drives the bar; the callback passes the share done out of the total.
    ProgressDisplay display(progressBar);
    display.start();
    // The box is read once, so the computed state and the details line agree even if the box is
    // toggled during the run.
    const bool showZero = showZeroCheck->isChecked();
    const std::optional<GlobalBalanceState> state = globalBalanceState(
        m_kind, showZero, [&display](qint64 done, qint64 total) { display.advanceShare(done, total); });
    // A failed state returns with no rows, without finishing the bar.
    if (!state)
        return;
    // The details give today as the closing day, plus the box's label when zero balances are
    // included.
    QStringList details{QStringLiteral("Arrêté au: ") + todayText()};
    if (showZero)
        details << showZeroCheck->text();
    showRows(balanceStateRows(*state), {titleLabel->text(), details});
    display.finish();
}

MarginPage::MarginPage(QWidget *parent)
    : ReportPage(marginColumns(), marginList, parent)
{
    titleLabel = addTitle(this, QStringLiteral("MARGE BENEFICIAIRE"), {left, 10, titleWidth, 30});
    const int width = listWidth(*list);
    // The options group is 95 high at 45; the list starts 10 below it, at 150, and the buttons at
    // 150 + 430 + 10 = 590.
    constexpr int optionsTop = 45;
    constexpr int optionsHeight = 95;
    auto *options = new QGroupBox(QStringLiteral("Options"), this);
    options->setObjectName(QStringLiteral("optionsGroup"));
    options->setGeometry(left, optionsTop, width, optionsHeight);
    constexpr int firstRow = 22;
    constexpr int secondRow = firstRow + 32;
    familyEdit = addLabelledField(options, QStringLiteral("Famille de produits :"), {15, firstRow, 140, rowHeight},
        {160, firstRow, 220, rowHeight});
    // Just under the family field: the stored families to choose from.
    familyList = new QComboBox(options);
    familyList->setGeometry(160, secondRow, 220, rowHeight);
    familyList->setAccessibleName(QStringLiteral("Familles de produits"));
    familyList->setPlaceholderText(QStringLiteral("Choisir une famille"));
    allFamiliesCheck = new QCheckBox(QStringLiteral("Toutes"), options);
    allFamiliesCheck->setGeometry(15, secondRow, allFamiliesCheck->sizeHint().width(), rowHeight);
    firstDateEdit = addDateField(
        options, QStringLiteral("PERIODE DU :"), {420, firstRow, 100, rowHeight}, {520, firstRow, 130, rowHeight});
    lastDateEdit = addDateField(
        options, QStringLiteral("AU :"), {420, secondRow, 100, rowHeight}, {520, secondRow, 130, rowHeight});

    constexpr int listTop = optionsTop + 105;
    listView->setGeometry(left, listTop, width, listHeight);
    listView->setAccessibleName(titleLabel->text());
    constexpr int buttonsTop = listTop + listHeight + 10;
    addOutputButtons(QStringLiteral("Imprimer"), left, buttonsTop, buttonWidth);
    const int progressLeft = exportButton->geometry().right() + 10;
    const int showLeft = left + width - buttonWidth;
    progressBar = addProgressBar(
        this, {progressLeft, buttonsTop + 4, showLeft - progressLeft - 10, buttonHeight - 8}, marginProgressEnd);
    showButton = addButton(this, QStringLiteral("Afficher"), {showLeft, buttonsTop, buttonWidth, buttonHeight});

    nameWidgets({{titleLabel, "titleLabel"}, {familyEdit, "familyEdit"}, {familyList, "familyList"},
        {allFamiliesCheck, "allFamiliesCheck"}, {firstDateEdit, "firstDateEdit"}, {lastDateEdit, "lastDateEdit"},
        {listView, "marginList"}, {printButton, "printButton"}, {exportButton, "exportButton"},
        {progressBar, "progressBar"}, {showButton, "showButton"}});

    // activated fires on a user's choice in the list, not on setCurrentIndex, so chooseFamily's
    // reset does not call it again.
    connect(familyList, &QComboBox::activated, this, &MarginPage::chooseFamily);
    connect(allFamiliesCheck, &QCheckBox::toggled, this, &MarginPage::allFamiliesToggled);
    // A family typed by hand is a choice of one family.
    connect(familyEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!text.isEmpty())
            allFamiliesCheck->setChecked(false);
    });
    connect(showButton, &QPushButton::clicked, this, &MarginPage::showMargin);
}

void MarginPage::fillFamilies()
{
    fillFamilyFilter(familyList);
}

void MarginPage::chooseFamily()
{
    const QString chosen = familyList->currentText();
    if (chosen.isEmpty())
        return;
    familyEdit->setText(chosen);
    // Index −1 brings the placeholder back; the chosen family then lives only in the edit field.
    familyList->setCurrentIndex(-1);
    allFamiliesCheck->setChecked(false);
}

void MarginPage::allFamiliesToggled(bool ticked)
{
    // Unticking changes nothing; the field stays empty, and an empty family still means every
    // family in showMargin.
    if (!ticked)
        return;
    familyEdit->clear();
    familyList->setCurrentIndex(-1);
}

void MarginPage::showMargin()
{
    clearRows();
    progressBar->setValue(0);
    // A ticked box wins over typed text. An empty field with the box unticked also asks for all
    // families, and the details then read "Toutes les familles".
    const QString family = allFamiliesCheck->isChecked() ? QString() : familyEdit->text();
    const QString first = dateText(firstDateEdit);
    const QString last = dateText(lastDateEdit);
    // Only the period is checked here; any family text is passed on as typed.
    if (const std::optional<QString> refusal = checkMarginPeriod(first, last)) {
        reportOutcome(Outcome::refused(*refusal));
        return;
    }
    ProgressDisplay display(progressBar);
    display.start();
    const GrossMargin margin = grossMargin(family, dateToCalendarKey(first), dateToCalendarKey(last),
        [&display](qint64 done, qint64 total) { display.advanceShare(done, total); });
    // A false reportOutcome ends the run with the list empty and the bar not finished.
    if (!reportOutcome(margin.outcome))
        return;
    const QString families
        = family.isEmpty() ? QStringLiteral("Toutes les familles") : QStringLiteral("Famille de produits : ") + family;
    showRows(marginRows(margin),
        {titleLabel->text(),
            {periodText(QStringLiteral("Période du "), QStringLiteral("au "), first, last), families}});
    display.finish();
}
