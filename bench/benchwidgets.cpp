/*
 * Provides two kinds of window for measuring. BareForm is a form of line edits, ten per row, above
 * a list widget, filled by setFields and setRows and read back by texts. WindowCopy first notes a
 * window's visible child widgets into a tree of Part records holding kind, geometry, texts,
 * palette and state. show() then rebuilds that tree from plain widgets, with noted filled lists
 * reading the rows passed in through a minimal model, and close() destroys the copy. Drop-downs
 * that shared one model share one rebuilt model again.
 */
#include "benchwidgets.h"

#include "benchrows.h"
#include "common/listmodel.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// The list fills the form below listTop.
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
        // Worked example: field 23 sits in column 23 % 10 = 3 and row 23 / 10 = 2, so at x 360 and
        // y 48.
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
    // Clearing deletes the previous items before the new ones are added in one call.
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
    // The field texts come first, then one joined text per list row.
    return texts + shownTexts(*list);
}

struct WindowCopy::Part {
    enum class Kind { Container, Label, Field, Box, Button, Option, Check, Date, Bar, List, Tabs, TabBar };
    Kind kind = Kind::Container;
    QRect geometry;
    QString text;
    QStringList texts; // a list's titles, a tab bar's captions
    QList<ColumnKind> kinds; // a filled list's columns
    int rowsSlot = -1; // a filled list: which of the rows given to show()
    quintptr itemsKey = 0; // a box: boxes that shared their items share them again
    // checked holds a box's editable flag, a tab widget's hidden tab bar, or a check or option's
    // state.
    bool checked = false;
    bool visible = true;
    QPalette palette;
    bool fillsBackground = false;
    std::vector<std::shared_ptr<Part>> children; // a container's controls, a tab widget's pages
};

namespace {

using Part = WindowCopy::Part;

// The rows a limit read, shown as they are: the least a view needs to paint them.
class PlainRowsModel : public QAbstractTableModel {
public:
    // The rows are held by reference, so the PlainRows given to show() must outlive the copied
    // window.
    PlainRowsModel(const PlainRows &rows, const QStringList &titles, const QList<ColumnKind> &kinds, QObject *parent)
        : QAbstractTableModel(parent)
        , m_rows(rows)
        , m_titles(titles)
        , m_kinds(kinds)
    { }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_titles.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const PlainRow &row = m_rows[size_t(index.row())];
        // A row shorter than the titles shows empty cells; a column without a kind uses the
        // default ColumnKind.
        return index.column() < row.size() ? row[index.column()].displayText(m_kinds.value(index.column())) : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_titles.value(section) : QVariant();
    }

private:
    const PlainRows &m_rows;
    QStringList m_titles;
    QList<ColumnKind> m_kinds;
};

// The lists whose rows a limit will supply, in the order of the rows later passed to show().
struct Noting {
    QList<const QTreeView *> filledLists;
};

std::shared_ptr<Part> note(const QWidget &widget, const Noting &noting);

void noteChildren(const QWidget &widget, Part &part, const Noting &noting)
{
    // Top-level windows and hidden children are skipped, so they are not rebuilt at all.
    for (QObject *object : widget.children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !child->isHidden())
            part.children.push_back(note(*child, noting));
    }
}

std::shared_ptr<Part> note(const QWidget &widget, const Noting &noting)
{
    auto part = std::make_shared<Part>();
    part->geometry = widget.geometry();
    part->visible = !widget.isHidden();
    part->palette = widget.palette();
    part->fillsBackground = widget.autoFillBackground();
    // The tests go from specific to general: check boxes and radio buttons are QAbstractButtons
    // too, so they come before the plain button. A tab widget is noted before its inner widgets
    // are walked, which notes only its pages.
    if (auto *tabs = qobject_cast<const QTabWidget *>(&widget)) {
        part->kind = Part::Kind::Tabs;
        for (int i = 0; i < tabs->count(); ++i) {
            part->texts << tabs->tabText(i);
            auto page = std::make_shared<Part>();
            page->geometry = tabs->widget(i)->geometry();
            page->palette = tabs->widget(i)->palette();
            page->fillsBackground = tabs->widget(i)->autoFillBackground();
            noteChildren(*tabs->widget(i), *page, noting);
            part->children.push_back(page);
        }
        // Kept so the rebuilt tab widget hides its tab bar too.
        part->checked = tabs->tabBar()->isHidden();
    } else if (auto *bar = qobject_cast<const QTabBar *>(&widget)) {
        part->kind = Part::Kind::TabBar;
        for (int i = 0; i < bar->count(); ++i)
            part->texts << bar->tabText(i);
    } else if (auto *label = qobject_cast<const QLabel *>(&widget)) {
        part->kind = Part::Kind::Label;
        part->text = label->text();
    } else if (auto *field = qobject_cast<const QLineEdit *>(&widget)) {
        part->kind = Part::Kind::Field;
        part->text = field->text();
    } else if (auto *date = qobject_cast<const QDateEdit *>(&widget)) {
        part->kind = Part::Kind::Date;
        part->text = date->date().toString(Qt::ISODate);
    } else if (auto *box = qobject_cast<const QComboBox *>(&widget)) {
        part->kind = Part::Kind::Box;
        part->checked = box->isEditable();
        part->text = box->currentText();
        // Its items, put back in one model shared by the boxes that shared theirs.
        for (int i = 0; i < box->count(); ++i)
            part->texts << box->itemText(i);
        // The model's address identifies boxes that share items; it is used only as a key, never
        // dereferenced.
        part->itemsKey = quintptr(box->model());
    } else if (auto *option = qobject_cast<const QRadioButton *>(&widget)) {
        part->kind = Part::Kind::Option;
        part->text = option->text();
        part->checked = option->isChecked();
    } else if (auto *check = qobject_cast<const QCheckBox *>(&widget)) {
        part->kind = Part::Kind::Check;
        part->text = check->text();
        part->checked = check->isChecked();
    } else if (auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        part->kind = Part::Kind::Button;
        part->text = button->text();
    } else if (qobject_cast<const QProgressBar *>(&widget)) {
        part->kind = Part::Kind::Bar;
    } else if (auto *list = qobject_cast<const QTreeView *>(&widget)) {
        part->kind = Part::Kind::List;
        const QAbstractItemModel *model = list->model();
        for (int column = 0; model && column < model->columnCount(); ++column)
            part->texts << model->headerData(column, Qt::Horizontal).toString();
        part->rowsSlot = int(noting.filledLists.indexOf(list));
        // Column kinds are known only from a ListModel; other lists keep none.
        if (auto *rows = qobject_cast<const ListModel *>(model)) {
            for (const ModelColumn &column : rows->columns())
                part->kinds << column.kind;
        }
    } else {
        if (auto *group = qobject_cast<const QGroupBox *>(&widget))
            part->text = group->title();
        noteChildren(widget, *part, noting);
    }
    return part;
}

int countParts(const Part &part)
{
    // The count includes the part itself.
    int count = 1;
    for (const auto &child : part.children)
        count += countParts(*child);
    return count;
}

// The shared item models are parented to the rebuilt window and die with it.
struct Making {
    std::vector<const PlainRows *> rows;
    QWidget *window = nullptr;
    QHash<quintptr, QStringListModel *> sharedItems;
};

void make(const Part &part, QWidget *parent, Making &making);

void makeChildren(const Part &part, QWidget *widget, Making &making)
{
    for (const auto &child : part.children)
        make(*child, widget, making);
}

QWidget *makeWidget(const Part &part, QWidget *parent, Making &making)
{
    const std::vector<const PlainRows *> &rows = making.rows;
    switch (part.kind) {
    case Part::Kind::Label:
        return new QLabel(part.text, parent);
    case Part::Kind::Field:
        return new QLineEdit(part.text, parent);
    case Part::Kind::Date:
        return new QDateEdit(QDate::fromString(part.text, Qt::ISODate), parent);
    case Part::Kind::Box: {
        auto *box = new QComboBox(parent);
        box->setEditable(part.checked);
        // The reference into the hash lets the first box with a key create the model and later
        // boxes with that key reuse it.
        QStringListModel *&items = making.sharedItems[part.itemsKey];
        if (!items)
            items = new QStringListModel(part.texts, making.window);
        box->setModel(items);
        if (part.checked)
            box->setEditText(part.text);
        return box;
    }
    case Part::Kind::Option: {
        auto *option = new QRadioButton(part.text, parent);
        option->setChecked(part.checked);
        return option;
    }
    case Part::Kind::Check: {
        auto *check = new QCheckBox(part.text, parent);
        check->setChecked(part.checked);
        return check;
    }
    case Part::Kind::Button:
        return new QPushButton(part.text, parent);
    case Part::Kind::Bar:
        return new QProgressBar(parent);
    case Part::Kind::List: {
        // A filled list with rows for its slot reads them through PlainRowsModel; any other list
        // becomes an empty list widget with the same titles.
        if (part.rowsSlot >= 0 && size_t(part.rowsSlot) < rows.size() && rows[size_t(part.rowsSlot)]) {
            auto *list = new QTreeView(parent);
            list->setRootIsDecorated(false);
            list->setUniformRowHeights(true);
            list->setModel(new PlainRowsModel(*rows[size_t(part.rowsSlot)], part.texts, part.kinds, list));
            return list;
        }
        auto *list = new QTreeWidget(parent);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setHeaderLabels(part.texts);
        return list;
    }
    case Part::Kind::TabBar: {
        auto *bar = new QTabBar(parent);
        for (const QString &caption : part.texts)
            bar->addTab(caption);
        return bar;
    }
    case Part::Kind::Tabs: {
        auto *tabs = new QTabWidget(parent);
        for (size_t i = 0; i < part.children.size(); ++i) {
            // Each page is made without a parent, and addTab reparents it into the tab widget.
            auto *page = new QWidget;
            page->setPalette(part.children[i]->palette);
            page->setAutoFillBackground(part.children[i]->fillsBackground);
            makeChildren(*part.children[i], page, making);
            tabs->addTab(page, part.texts.value(qsizetype(i)));
        }
        if (part.checked)
            tabs->tabBar()->hide();
        return tabs;
    }
    case Part::Kind::Container:
        break;
    }
    // A titled container is rebuilt as a group box, any other as a plain widget.
    QWidget *widget = part.text.isEmpty() ? new QWidget(parent) : new QGroupBox(part.text, parent);
    makeChildren(part, widget, making);
    return widget;
}

void make(const Part &part, QWidget *parent, Making &making)
{
    QWidget *widget = makeWidget(part, parent, making);
    // The geometry comes from the note; the palette is applied only where the original filled its
    // background.
    widget->setGeometry(part.geometry);
    if (part.fillsBackground) {
        widget->setPalette(part.palette);
        widget->setAutoFillBackground(true);
    }
}

} // namespace

WindowCopy::WindowCopy(const QWidget &window, const QList<const QTreeView *> &filledLists)
    : m_root(std::make_shared<Part>())
{
    m_root->palette = window.palette();
    m_root->fillsBackground = window.autoFillBackground();
    // Only the window's palette and children are noted; its own geometry is not kept.
    noteChildren(window, *m_root, Noting{filledLists});
}

WindowCopy::~WindowCopy() = default;

void WindowCopy::show(const std::vector<const PlainRows *> &rows)
{
    // Replacing the pointer destroys any earlier copy before the new one is built.
    m_window = std::make_unique<QWidget>();
    m_window->setPalette(m_root->palette);
    m_window->setAutoFillBackground(m_root->fillsBackground);
    Making making{rows, m_window.get(), {}};
    makeChildren(*m_root, m_window.get(), making);
    // The copy is maximized on the primary screen whatever the original's size.
    m_window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    m_window->setWindowState(Qt::WindowMaximized);
    m_window->show();
    // Handling pending events lets the show and first layout happen before returning.
    QCoreApplication::processEvents();
}

void WindowCopy::close()
{
    m_window.reset();
}

int WindowCopy::partCount() const
{
    // The root stands for the window itself, so it is not counted.
    return countParts(*m_root) - 1;
}
