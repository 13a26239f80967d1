#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QTabWidget;

// One tab of a TabRows, drawn as the style draws a tab; a person clicks it to show its page.
class PageTab : public QAbstractButton {
    Q_OBJECT
public:
    PageTab(const QString &caption, QWidget *parent);

    QSize sizeHint() const override;

    // Where the tab stands in its row, so the style draws its edges as a tab bar's.
    void setRowPlace(int index, int count);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index = 0;
    int m_count = 1;
};

// The captions of a tab control's pages, every one shown whole: in one row when the width allows,
// otherwise in as few rows as it takes, each row as wide as the control. As on a desktop's tab
// controls of several rows, the row of the page shown stands next to the page. The tab control
// keeps the pages and which one is shown; its own bar is hidden.
class TabRows : public QWidget {
    Q_OBJECT
public:
    explicit TabRows(QTabWidget *tabs, QWidget *parent = nullptr);

    // Adds the tab of the page the tab control just received.
    void addTab(const QString &caption);
    PageTab *tab(int index) const { return m_tabs.value(index); }
    // The rows' height at that width; the widget takes it when laid out at that width.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    int rowCount() const { return int(m_rows.size()); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The tabs of each row, first tab to last, for that width.
    QList<QList<int>> rowsFor(int width) const;
    void layoutTabs();
    void showCurrent(int index);

    QTabWidget *m_tabWidget;
    QList<PageTab *> m_tabs;
    QList<QList<int>> m_rows;
};
