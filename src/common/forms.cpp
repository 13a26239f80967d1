/*
 * Builds form widgets at fixed pixel geometries, without layouts, and ties each field to its
 * caption. A caption is a QLabel made in the field's parent with the field as its buddy, which is
 * how captionOf finds it again; the caption text also becomes the field's accessible name. Group
 * fields and values sit inside a QGroupBox at a fixed inset. A list's growth is kept as a dynamic
 * property, written by letGrow and read back by growthOf.
 */
#include "common/forms.h"

#include "common/screenfonts.h"
#include "common/widgets.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVariant>

namespace {

constexpr int groupMargin = 8;
constexpr int groupTitleHeight = 18;
constexpr int buttonPadding = 28;
constexpr int buttonSpacing = 8;
const QString dateFormat = QStringLiteral("dd/MM/yyyy");

QRect insideGroup(const QRect &geometry)
{
    // The geometry's position is ignored, since the child sits in the group's own coordinates: a
    // 200 × 50 group gives (8, 18, 184, 24).
    return {groupMargin, groupTitleHeight, geometry.width() - 2 * groupMargin,
        geometry.height() - groupTitleHeight - groupMargin};
}

} // namespace

void activateOnlyOnChoice(QComboBox *box)
{
    // Removes every connection from the line edit's editingFinished signal to the box, whatever
    // its slot; connections to other receivers remain. A box without a line edit is left as it is.
    if (box->lineEdit())
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
}

QLabel *addTitle(QWidget *page, const QString &text, const QRect &geometry)
{
    QLabel *title = addLabel(page, text, geometry);
    title->setFont(screenFont(ScreenFont::Title));
    return title;
}

QLabel *addLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QGroupBox *addFrame(QWidget *page, const QRect &geometry)
{
    auto *frame = new QGroupBox(page);
    frame->setGeometry(geometry);
    return frame;
}

QLabel *placeWithCaption(QWidget *field, const QString &caption, const QRect &labelGeometry, const QRect &fieldGeometry)
{
    // The caption goes into the field's parent, so the field needs a parent before this call. The
    // buddy link is what captionOf searches for.
    QLabel *label = addLabel(field->parentWidget(), caption, labelGeometry);
    field->setGeometry(fieldGeometry);
    label->setBuddy(field);
    field->setAccessibleName(caption);
    return label;
}

QLineEdit *addLabelledField(
    QWidget *parent, const QString &caption, const QRect &labelGeometry, const QRect &fieldGeometry)
{
    auto *field = new QLineEdit(parent);
    placeWithCaption(field, caption, labelGeometry, fieldGeometry);
    return field;
}

QLineEdit *addUpperCaseField(
    QWidget *parent, const QString &caption, const QRect &labelGeometry, const QRect &fieldGeometry)
{
    QLineEdit *field = addLabelledField(parent, caption, labelGeometry, fieldGeometry);
    makeUpperCase(field);
    return field;
}

QLabel *addValueLabel(QWidget *parent, const QString &caption, const QRect &captionGeometry, const QRect &valueGeometry,
    const QColor &background)
{
    auto *value = new QLabel(parent);
    value->setGeometry(valueGeometry);
    setBackground(value, background);
    // No accessible name of its own: a label is then read by the text it shows.
    QLabel *label = addLabel(parent, caption, captionGeometry);
    label->setBuddy(value);
    // Returns the value label, the one the caller fills, not the caption.
    return value;
}

QLabel *captionOf(const QWidget *field)
{
    if (!field->parentWidget())
        return nullptr;
    // Only direct children of the same parent are searched, and the first matching buddy wins. A
    // field without a parent or a caption gives null.
    for (QLabel *label : field->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == field)
            return label;
    }
    return nullptr;
}

QComboBox *addNumberBox(QWidget *parent, const QString &caption, const QRect &labelGeometry, const QRect &boxGeometry)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    // Typed text is never added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Typing 3 must stay 3, not become the 30 the list holds.
    box->setCompleter(nullptr);
    // A year of documents opens at once: the list's rows all have one height.
    if (auto *list = qobject_cast<QListView *>(box->view()))
        list->setUniformItemSizes(true);
    placeWithCaption(box, caption, labelGeometry, boxGeometry);
    activateOnlyOnChoice(box);
    return box;
}

QDateEdit *addDateField(QWidget *parent, const QString &caption, const QRect &labelGeometry, const QRect &fieldGeometry)
{
    // Starts at today's date.
    auto *field = new QDateEdit(QDate::currentDate(), parent);
    field->setDisplayFormat(dateFormat);
    field->setCalendarPopup(true);
    placeWithCaption(field, caption, labelGeometry, fieldGeometry);
    return field;
}

QLineEdit *addGroupField(QWidget *page, const QString &title, const QRect &geometry)
{
    auto *group = new QGroupBox(title, page);
    group->setGeometry(geometry);
    auto *field = new QLineEdit(group);
    // The field is a child of the group, so insideGroup places it relative to the group's corner.
    field->setGeometry(insideGroup(geometry));
    field->setAccessibleName(title);
    return field;
}

QLabel *addGroupValue(QWidget *page, const QString &title, const QRect &geometry)
{
    auto *group = new QGroupBox(title, page);
    group->setGeometry(geometry);
    auto *value = new QLabel(group);
    value->setGeometry(insideGroup(geometry));
    value->setAlignment(Qt::AlignCenter);
    // The value is read by its text; the group's title says what it is.
    value->setAccessibleDescription(title);
    return value;
}

QPushButton *addButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // Return belongs to the window's Return handling, never to a default button.
    button->setAutoDefault(false);
    return button;
}

QList<QPushButton *> addButtonRow(QWidget *page, const QStringList &captions, const QPoint &topLeft, int height)
{
    QList<QPushButton *> buttons;
    int x = topLeft.x();
    for (const QString &caption : captions) {
        // Each button is as wide as its caption in the page's font plus 28 pixels, and the next
        // button starts 8 pixels after it. For example, a 60-pixel caption gives a width of 88 and
        // moves x on by 96.
        const int width = page->fontMetrics().horizontalAdvance(caption) + buttonPadding;
        buttons << addButton(page, caption, {x, topLeft.y(), width, height});
        x += width + buttonSpacing;
    }
    return buttons;
}

namespace {
constexpr const char *growthProperty = "selvanoGrowth";
}

void letGrow(QWidget *list, Growth growth)
{
    list->setProperty(growthProperty, int(growth));
}

std::optional<Growth> growthOf(const QWidget *widget)
{
    const QVariant growth = widget->property(growthProperty);
    // A widget that letGrow was never called on has no such property.
    if (!growth.isValid())
        return std::nullopt;
    return static_cast<Growth>(growth.toInt());
}

void nameWidgets(std::initializer_list<std::pair<QWidget *, const char *>> widgets)
{
    for (const auto &[widget, name] : widgets) {
        // Null entries are skipped, so widgets that may not exist can still be listed.
        if (widget)
            widget->setObjectName(QLatin1String(name));
    }
}
