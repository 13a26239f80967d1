#include "benchwidgets.h"

#include "benchrows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>

namespace {

constexpr QSize formSize(1400, 760);
constexpr int fieldWidth = 120;
constexpr int fieldHeight = 24;
constexpr int listTop = 80;

} // namespace

BareForm::BareForm(int fieldCount, int listColumns)
    : list(new QTreeWidget(this))
{
    for (int i = 0; i < fieldCount; ++i) {
        auto *field = new QLineEdit(this);
        field->setGeometry((i % 10) * fieldWidth, (i / 10) * fieldHeight, fieldWidth, fieldHeight);
        fields << field;
    }
    list->setColumnCount(listColumns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setGeometry(0, listTop, formSize.width(), formSize.height() - listTop);
    resize(formSize);
    show();
}

void BareForm::setFields(const QStringList &texts)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(texts.value(i));
}

void BareForm::setRows(const QList<QStringList> &rows)
{
    list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &row : rows)
        items << new QTreeWidgetItem(row);
    list->addTopLevelItems(items);
}

QStringList BareForm::texts() const
{
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts << field->text();
    return texts + shownTexts(*list);
}

void EmptyWindow::show()
{
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    m_window->setWindowState(Qt::WindowMaximized);
    m_window->show();
    QCoreApplication::processEvents();
}

void EmptyWindow::close()
{
    m_window.reset();
}
