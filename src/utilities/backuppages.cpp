/*
 * Builds the two utility pages for backups: one writes a backup of the open data under the page's
 * day, the other lists backups and replaces the data with a chosen one. Both pages share the list
 * and warning helpers below, and an owner fills their lists through showBackups. BackupPage
 * signals backupsChanged after a written backup and RestorePage signals dataReplaced after a
 * restore, so an owner can refresh lists and windows. A restore needs a click in the list first,
 * since its button stays disabled until chooseBackup accepts a name.
 */
#include "utilities/backuppages.h"

#include "common/dialogs.h"
#include "common/forms.h"
#include "common/listmodel.h"
#include "common/programend.h"
#include "common/screenfonts.h"
#include "common/widgets.h"
#include "storage/database.h"
#include "utilities/backups.h"
#include "utilities/busycursor.h"
#include "utilities/utilitieslayout.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {

using namespace UtilitiesLayout;

const QColor backupsBackground(252, 244, 199);
const QColor restoreBackground(239, 211, 217);
const QColor chosenBackground(253, 223, 172);
const QColor warningColour(238, 15, 17);
constexpr int warningFont = ScreenFont::TrebuchetBold8 + 1;

constexpr int nameColumnWidth = 700;
constexpr int trailingColumnWidth = 2;
constexpr int backupsListHeight = 480;
constexpr int restoreListHeight = 420;

const QString firstWarning = QStringLiteral(
    "ATTENTION, VOUS ALLEZ SUPPRIMER LA BASE ACTUELLE, ELLE SERA REMPLACEE PAR CELLE QUE VOUS ALLEZ RESTAURER.");
const QString secondWarning
    = QStringLiteral("IL EST RECOMMANDE DE FAIRE D'ABORD UNE SAUVEGARDE AVANT DE LANCER LA RESTAURATION.");

// A list of backup names: one wide column and a narrow untitled one after it.
QTreeView *addBackupsList(QWidget *page, ListModel *model, const QColor &background, int height)
{
    // The list starts at the common list top and spans the page width; only its height differs
    // between the two pages, and it grows with the page down and right.
    QTreeView *list = createReportView(page, model, background);
    list->setGeometry(left, listTop, pageWidth, height);
    // The first column's title doubles as the accessible name, so each page's list is named by its
    // own title.
    list->setAccessibleName(model->columns().first().title);
    letGrow(list, Growth::DownAndRight);
    return list;
}

ListModel *backupsListModel(const QString &title, QObject *parent)
{
    // The second column has no title and a width of 2; showBackups gives every row an empty cell
    // for it, so each row has as many cells as columns.
    return new ListModel(
        {{title, nameColumnWidth, ColumnAlignment::Left, ColumnKind::Words}, {QString(), trailingColumnWidth}}, parent);
}

QLabel *addWarningLine(QWidget *page, int top)
{
    QLabel *line = addLabel(page, QString(), {left, top, pageWidth, 20});
    line->setAlignment(Qt::AlignCenter);
    line->setFont(screenFont(warningFont));
    setTextColour(line, warningColour);
    return line;
}

} // namespace

void showBackups(ListModel *list, const QStringList &names)
{
    std::vector<ListRow> rows;
    rows.reserve(size_t(names.size()));
    // Each name becomes one row; the rows replace whatever the model held, so an empty name list
    // clears the list.
    for (const QString &name : names)
        rows.push_back({{name, QString()}});
    list->setRows(std::move(rows));
}

BackupPage::BackupPage(const QDate &day, QWidget *parent)
    : QWidget(parent)
    , m_day(day)
{
    QLabel *title = addTitle(this, QStringLiteral("SAUVEGARDE"), UtilitiesLayout::title);
    addFrame(this, commandFrame);
    addLabel(this, QStringLiteral("La base de données actuelle sera sauvegardée dans le dossier (\\Sauvegardes\\)"),
        {left + 20, commandTop + 2, 600, 20});
    backupButton = addButton(this, QStringLiteral("Sauvegarder"), commandButton);
    backupsModel = backupsListModel(QStringLiteral("LISTE DES DOSSIERS SAUVEGARDES"), this);
    backupsList = addBackupsList(this, backupsModel, backupsBackground, backupsListHeight);
    nameWidgets({{title, "titleLabel"}, {backupButton, "backupButton"}, {backupsList, "backupsList"}});

    connect(backupButton, &QPushButton::clicked, this, &BackupPage::backUp);
}

void BackupPage::backUp()
{
    // The name is backupName of the day the page was built, so a second backup on that day
    // replaces the first through makeBackup's folder swap; when reportOutcome gives false, neither
    // the success box nor the signal follows.
    if (!reportOutcome(whileBusy([this] { return makeBackup(backupName(m_day)); })))
        return;
    dialogs().message(MessageKind::Information, QStringLiteral("Terminé"), QStringLiteral("Sauvegarde terminée ! "));
    emit backupsChanged();
}

RestorePage::RestorePage(const QDate &day, QWidget *parent)
    : QWidget(parent)
    , m_currentYear(day.year())
{
    QLabel *title = addTitle(this, QStringLiteral("RESTAURATION"), UtilitiesLayout::title);
    addFrame(this, commandFrame);
    chosenLabel = addValueLabel(this, QStringLiteral("Dossier à restaurer >>"), {left + 20, commandTop + 2, 150, 20},
        {left + 180, commandTop, 200, rowHeight}, chosenBackground);
    chosenLabel->setAlignment(Qt::AlignCenter);
    restoreButton = addButton(this, QStringLiteral("Restaurer"), commandButton);
    restoreButton->setEnabled(false);
    backupsModel = backupsListModel(QStringLiteral("SELECTIONNEZ LE DOSSIER A RESTAURER"), this);
    backupsList = addBackupsList(this, backupsModel, restoreBackground, restoreListHeight);
    const int warningsTop = listTop + restoreListHeight + 15;
    firstWarningLabel = addWarningLine(this, warningsTop);
    secondWarningLabel = addWarningLine(this, warningsTop + 25);
    // Restoring replaces everything: the warnings always stand under the list.
    firstWarningLabel->setText(firstWarning);
    secondWarningLabel->setText(secondWarning);
    nameWidgets({{title, "titleLabel"}, {chosenLabel, "chosenLabel"}, {restoreButton, "restoreButton"},
        {backupsList, "backupsList"}, {firstWarningLabel, "firstWarningLabel"},
        {secondWarningLabel, "secondWarningLabel"}});

    // Every change of the current row, by mouse or by keys, goes through chooseBackup.
    connect(backupsList->selectionModel(), &QItemSelectionModel::currentChanged, this, &RestorePage::chooseBackup);
    connect(restoreButton, &QPushButton::clicked, this, &RestorePage::restore);
}

void RestorePage::chooseBackup()
{
    const QModelIndex current = backupsList->currentIndex();
    if (!current.isValid())
        return;
    // An empty cell, or a name outside the accepted pattern or year range, leaves the earlier
    // choice and the button's state as they were.
    const QString name = backupsModel->cell(current.row(), 0).displayText(ColumnKind::Text);
    if (name.isEmpty() || !isValidBackupName(name, m_currentYear))
        return;
    chosenLabel->setText(name);
    restoreButton->setEnabled(true);
}

void RestorePage::restore()
{
    // The label holds the last name chooseBackup accepted, and that text is what gets restored.
    const QString name = chosenLabel->text();
    if (name.isEmpty()) {
        dialogs().message(
            MessageKind::Warning, QStringLiteral("Erreur"), QStringLiteral("Sélectionnez le dossier à restaurer ! "));
        return;
    }
    if (backupsModel->rowCount() == 0) {
        dialogs().message(MessageKind::Information, QStringLiteral("Infos"),
            QStringLiteral("Il n'y a aucune sauvegarde à restaurer ! "));
        return;
    }
    if (!dialogs().askYesNo(QStringLiteral("ATTENTION !"),
            QStringLiteral("Vous êtes sur le point de supprimer entièrement vos données. Si vous n'avez pas encore "
                           "sauvegardé votre travail actuel, c'est le moment de le faire. Etes-vous sûr de vouloir "
                           "restaurer MAINTENANT la sauvegarde sélectionnée?")))
        return;
    // The name is checked again after the question, before any file is closed.
    if (!isValidBackupName(name, m_currentYear))
        return;
    const Outcome restored = whileBusy([&name] { return restoreBackup(name); });
    // The open databases are tested rather than the outcome: a refused restore reopens the old
    // files and reportOutcome then reports it, so the program ends only when nothing could be
    // opened.
    if (!databasesOpen()) {
        // Neither the restored files nor the replaced ones open: as at start, nothing can go on.
        dialogs().message(MessageKind::Critical, restored.title(), restored.message());
        endProgram();
        return;
    }
    if (!reportOutcome(restored))
        return;
    emit dataReplaced();
    dialogs().message(MessageKind::Information, QStringLiteral("Terminé"),
        QStringLiteral("La base de données a été restaurée avec succès ! "));
}
