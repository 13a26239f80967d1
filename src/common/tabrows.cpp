#include "common/tabrows.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <numeric>

namespace {

QStyleOptionTab tabOption(const PageTab *tab, int index, int count)
{
    QStyleOptionTab option;
    option.initFrom(tab);
    option.state &= ~QStyle::State_HasFocus;
    option.shape = QTabBar::RoundedNorth;
    option.text = tab->text();
    if (count == 1)
        option.position = QStyleOptionTab::OnlyOneTab;
    else if (index == 0)
        option.position = QStyleOptionTab::Beginning;
    else if (index == count - 1)
        option.position = QStyleOptionTab::End;
    else
        option.position = QStyleOptionTab::Middle;
    if (tab->isChecked())
        option.state |= QStyle::State_Selected;
    if (tab->isDown())
        option.state |= QStyle::State_Sunken;
    return option;
}

// Packs the widths in order into rows no wider than `limit`; a tab wider than it has a row of its own.
QList<QList<int>> packRows(const QList<int> &widths, int limit)
{
    QList<QList<int>> rows;
    int used = 0;
    for (int index = 0; index < widths.size(); ++index) {
        if (rows.isEmpty() || used + widths[index] > limit) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last().append(index);
        used += widths[index];
    }
    return rows;
}

} // namespace

PageTab::PageTab(const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(caption);
    setCheckable(true);
    // The keyboard goes from page to page with the tab control's own keys (Ctrl+Tab).
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QSize PageTab::sizeHint() const
{
    const QStyleOptionTab option = tabOption(this, m_index, m_count);
    const int horizontal = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vertical = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(fontMetrics().horizontalAdvance(text()) + horizontal, fontMetrics().height() + vertical);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

void PageTab::setRowPlace(int index, int count)
{
    m_index = index;
    m_count = count;
    update();
}

void PageTab::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_TabBarTab, tabOption(this, m_index, m_count));
}

TabRows::TabRows(QTabWidget *tabs, QWidget *parent)
    : QWidget(parent)
    , m_tabWidget(tabs)
{
    tabs->tabBar()->hide();
    connect(tabs, &QTabWidget::currentChanged, this, &TabRows::showCurrent);
}

void TabRows::addTab(const QString &caption)
{
    auto *tab = new PageTab(caption, this);
    const int index = int(m_tabs.size());
    m_tabs.append(tab);
    connect(tab, &PageTab::clicked, this, [this, index] {
        m_tabWidget->setCurrentIndex(index);
        // A click on the tab shown keeps it shown.
        showCurrent(m_tabWidget->currentIndex());
    });
    tab->show();
    showCurrent(m_tabWidget->currentIndex());
}

QList<QList<int>> TabRows::rowsFor(int width) const
{
    QList<int> widths;
    for (const PageTab *tab : m_tabs)
        widths << tab->sizeHint().width();
    if (widths.isEmpty())
        return {};
    const QList<QList<int>> greedy = packRows(widths, width);
    if (greedy.size() == 1)
        return greedy;
    // As few rows as the greedy packing, but as even as they can be: the narrowest limit that
    // still packs the tabs into that many rows.
    int narrowest = *std::max_element(widths.cbegin(), widths.cend());
    int widest = std::max(narrowest, width);
    while (narrowest < widest) {
        const int middle = (narrowest + widest) / 2;
        if (packRows(widths, middle).size() <= greedy.size())
            widest = middle;
        else
            narrowest = middle + 1;
    }
    return packRows(widths, widest);
}

int TabRows::heightForWidth(int width) const
{
    int tabHeight = 0;
    for (const PageTab *tab : m_tabs)
        tabHeight = std::max(tabHeight, tab->sizeHint().height());
    return int(rowsFor(width).size()) * tabHeight;
}

void TabRows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

void TabRows::showCurrent(int index)
{
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setChecked(i == index);
    layoutTabs();
}

void TabRows::layoutTabs()
{
    m_rows = rowsFor(width());
    if (m_rows.isEmpty())
        return;
    const int current = m_tabWidget->currentIndex();
    const auto currentRow = std::find_if(
        m_rows.cbegin(), m_rows.cend(), [current](const QList<int> &row) { return row.contains(current); });
    // The rows turn round so that the one holding the page shown comes last, next to the page.
    const int rowCount = int(m_rows.size());
    const int firstRow = currentRow == m_rows.cend() ? 0 : int(currentRow - m_rows.cbegin() + 1) % rowCount;
    const int tabHeight = heightForWidth(width()) / rowCount;
    for (int place = 0; place < rowCount; ++place) {
        const QList<int> &row = m_rows[(firstRow + place) % rowCount];
        const int used = std::accumulate(row.cbegin(), row.cend(), 0,
            [this](int sum, int index) { return sum + m_tabs[index]->sizeHint().width(); });
        // A row of several fills the width, as every row of a tab control of several rows does.
        const int extra = rowCount > 1 ? std::max(0, width() - used) : 0;
        int x = 0;
        for (int i = 0; i < row.size(); ++i) {
            PageTab *tab = m_tabs[row[i]];
            const int share = extra / int(row.size()) + (i == row.size() - 1 ? extra % int(row.size()) : 0);
            const int tabWidth = tab->sizeHint().width() + share;
            tab->setRowPlace(i, int(row.size()));
            tab->setGeometry(x, place * tabHeight, tabWidth, tabHeight);
            x += tabWidth;
        }
    }
}
