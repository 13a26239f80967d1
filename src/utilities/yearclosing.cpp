/*
 * Carries the year's figures into opening figures and empties the movement tables. closeYear
 * checks, writes the backup, reads every figure, writes a mark file and runs the writing steps in
 * order, then removes the mark. The mark at stoppedClosingMarkPath is the state shared between
 * runs: while it exists, checkClosing refuses any new closing. hasMovements and
 * emptyMovementTables both go through movementFiles, so they read and empty the same tables in the
 * same order.
 */
#include "utilities/yearclosing.h"

#include "stock/productstock.h"
#include "treasury/balances.h"
#include "treasury/positions.h"
#include "utilities/backups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A failed read of the partners gives nullopt, so the caller can refuse before anything is
// written.
std::optional<std::vector<ClosingFigures::Code>> balancesByCode(PartnerKind kind)
{
    const std::optional<QList<PartnerBalance>> partners = partnerBalances(kind);
    if (!partners)
        return std::nullopt;
    std::vector<ClosingFigures::Code> balances;
    balances.reserve(size_t(partners->size()));
    for (const PartnerBalance &partner : *partners)
        balances.push_back({partner.code, partner.balance});
    return balances;
}

// One file's figures in one transaction: all of them or none.
bool storeFigures(Db::Connection connection, const char *update, const std::vector<ClosingFigures::Code> &figures)
{
    // Any failed update returns before commit, so a partial set of rows is never committed; an
    // empty list still commits and returns the commit's result.
    Transaction transaction(connection);
    if (!transaction.ok())
        return false;
    for (const ClosingFigures::Code &row : figures) {
        if (!runUpdate(connection, update, {row.figure, row.code}))
            return false;
    }
    return transaction.commit();
}

// Each table is emptied by its own statement and the loop stops at the first failure, leaving
// earlier tables empty and later ones untouched.
bool emptyMovementTables()
{
    for (InitialisableFile file : movementFiles()) {
        const InitialisableFileInfo &table = initialisableFileInfo(file);
        if (!runUpdate(table.connection, table.empty))
            return false;
    }
    return true;
}

// Backup and Count fall through to false; closeYear never passes them, because its loop starts at
// Stocks and stops before Count.
bool runStep(ClosingStep step, const ClosingFigures &figures)
{
    switch (step) {
    case ClosingStep::Backup:
        break;
    case ClosingStep::Stocks:
        return storeFigures(Db::prod, "UPDATE fprod SET Qi=? WHERE Codeprod=?", figures.stocks);
    case ClosingStep::Clients:
        return storeFigures(Db::client, "UPDATE fclient SET Si=? WHERE Codeclient=?", figures.clientBalances);
    case ClosingStep::Suppliers:
        return storeFigures(Db::four, "UPDATE ffour SET si=? WHERE Codefour=?", figures.supplierBalances);
    case ClosingStep::Positions:
        return carryForwardPositions().has_value();
    case ClosingStep::Movements:
        return emptyMovementTables();
    case ClosingStep::Count:
        break;
    }
    return false;
}

// A relative path under "sauvegardes", with separators made native (backslashes on Windows).
QString backupPath(const QString &backup)
{
    return QDir::toNativeSeparators(QStringLiteral("sauvegardes/") + backup);
}

QString restoreAdvice(const QString &backup)
{
    return QStringLiteral("Pour retrouver les données d'avant la clôture, restaurez la sauvegarde ") + backup
        + QStringLiteral(" (onglet RESTAURATION).");
}

// Written once the first figure may be stored, removed once the last step is: while it stands,
// the carried figures may already be in the files and a new closing would count them twice.
bool markClosingStarted(const QString &backup)
{
    QSaveFile mark(stoppedClosingMarkPath());
    return mark.open(QIODevice::WriteOnly) && mark.write(backup.toUtf8()) >= 0 && mark.commit();
}

bool clearClosingMark()
{
    // A mark that is already absent counts as cleared.
    return !QFileInfo::exists(stoppedClosingMarkPath()) || QFile::remove(stoppedClosingMarkPath());
}

} // namespace

const QList<InitialisableFile> &movementFiles()
{
    using enum InitialisableFile;
    static const QList<InitialisableFile> files{Receptions, Regularisations, Invoices, Proformas, Deliveries,
        CashOperations, BankOperations, ClientPayments, SupplierPayments};
    return files;
}

// Stops at the first table with a row. A table that cannot be read gives nullopt only if no
// earlier table had a row.
std::optional<bool> hasMovements()
{
    for (InitialisableFile file : movementFiles()) {
        const InitialisableFileInfo &table = initialisableFileInfo(file);
        const std::optional<bool> found = readHasRow(table.connection, table.anyRow);
        if (!found)
            return std::nullopt;
        if (*found)
            return true;
    }
    return false;
}

std::optional<QString> stoppedClosingBackup()
{
    QFile mark(stoppedClosingMarkPath());
    if (!mark.exists())
        return std::nullopt;
    // An unreadable mark still stops a closing; it then names no backup.
    if (!mark.open(QIODevice::ReadOnly))
        return QString();
    // Surrounding whitespace is trimmed so the name can be pasted into the message as it is.
    return QString::fromUtf8(mark.readAll()).trimmed();
}

Outcome checkClosing()
{
    // The mark is checked before the movements: after a stopped closing some tables may still hold
    // movements, and a second closing would count the carried figures twice.
    if (const std::optional<QString> backup = stoppedClosingBackup()) {
        QString message = QStringLiteral("Une clôture de l'exercice s'est arrêtée avant la fin : une partie des "
                                         "chiffres reportés est déjà enregistrée et serait comptée deux fois.");
        message += backup->isEmpty()
            ? QStringLiteral("\nRestaurez la sauvegarde faite avant cette clôture (onglet RESTAURATION)")
            : QStringLiteral("\nRestaurez d'abord la sauvegarde ") + *backup + QStringLiteral(" (onglet RESTAURATION)");
        return Outcome::refused(message + QStringLiteral(", puis clôturez à nouveau."));
    }
    const std::optional<bool> movements = hasMovements();
    if (!movements)
        return Outcome::failed();
    // No movement left means the year is already closed; this is refused under the title "Info"
    // instead of as an error.
    if (!*movements)
        return Outcome::refused(QStringLiteral("L'exercice est déjà clôturé : il ne reste aucun document ni aucun "
                                               "mouvement à clôturer."),
            QStringLiteral("Info"));
    return Outcome::done();
}

std::optional<ClosingFigures> readClosingFigures()
{
    // All three are read before any is tested, so each reader gets to report its own failure.
    const std::optional<std::vector<ProductStock>> stocks = allProductStocks();
    const auto clients = balancesByCode(PartnerKind::Client);
    const auto suppliers = balancesByCode(PartnerKind::Supplier);
    if (!stocks || !clients || !suppliers)
        return std::nullopt;
    ClosingFigures figures;
    figures.stocks.reserve(stocks->size());
    for (const ProductStock &stock : *stocks)
        figures.stocks.push_back({stock.product.code, stock.quantities.finalStock()});
    figures.clientBalances = *clients;
    figures.supplierBalances = *suppliers;
    return figures;
}

// Count, which is not a step, names nothing and gives an empty string.
QString closingStepName(ClosingStep step)
{
    switch (step) {
    case ClosingStep::Backup:
        return QStringLiteral("sauvegarde automatique");
    case ClosingStep::Stocks:
        return QStringLiteral("stock final des produits");
    case ClosingStep::Clients:
        return QStringLiteral("soldes des clients");
    case ClosingStep::Suppliers:
        return QStringLiteral("soldes des fournisseurs");
    case ClosingStep::Positions:
        return QStringLiteral("soldes de caisse et de banque");
    case ClosingStep::Movements:
        return QStringLiteral("suppression des mouvements");
    case ClosingStep::Count:
        break;
    }
    return {};
}

QString closingQuestion(const QString &backup)
{
    return QStringLiteral(
               "Clôturer l'exercice maintenant ?\n\nLe stock final deviendra le stock initial et les soldes "
               "des clients, des fournisseurs, de la caisse et de la banque deviendront les soldes initiaux. "
               "Toutes les réceptions, livraisons, factures de vente, factures proforma, B. R. S., "
               "versements clients et fournisseurs et opérations de caisse et de banque seront supprimés."
               "\n\nUne sauvegarde automatique sera faite d'abord dans le dossier ")
        + backupPath(backup) + QLatin1Char('.');
}

Outcome closeYear(const QString &backup, const ClosingProgress &progress)
{
    const Outcome checked = checkClosing();
    if (!checked.isDone())
        return checked;
    // makeBackup calls back once per file copied, and each call is reported as the Backup step.
    const Outcome backedUp = makeBackup(backup, [&progress] {
        if (progress)
            progress(ClosingStep::Backup);
    });
    if (!backedUp.isDone())
        return Outcome::refused(backedUp.message() + QStringLiteral("\nL'exercice n'a pas été clôturé."));

    // Every figure is read before the first write: once a Qi holds the final stock, the year's
    // movements must no longer count on top of it.
    const std::optional<ClosingFigures> figures = readClosingFigures();
    if (!figures)
        return Outcome::refused(QStringLiteral("Les chiffres de l'exercice n'ont pas pu être lus : l'exercice n'a pas "
                                               "été clôturé."));
    // Written after the figures are read and before the first write, so when it cannot be written
    // nothing has been stored yet.
    if (!markClosingStarted(backup))
        return Outcome::refused(QStringLiteral("Le dossier ") + QDir::toNativeSeparators(dataFolder())
            + QStringLiteral(" ne peut pas être écrit : l'exercice n'a pas été clôturé."));

    // Runs Stocks, Clients, Suppliers, Positions and Movements in that order; the first failure
    // stops the loop.
    for (int i = int(ClosingStep::Stocks); i < int(ClosingStep::Count); ++i) {
        const auto step = ClosingStep(i);
        if (!runStep(step, *figures)) {
            QString message = QStringLiteral("La clôture de l'exercice s'est arrêtée à l'étape « ")
                + closingStepName(step) + QStringLiteral(" », qui n'a pas pu être enregistrée.");
            // The first step stands or falls whole: when it falls, nothing was stored.
            if (step == ClosingStep::Stocks)
                clearClosingMark();
            else
                message += QStringLiteral(" Les étapes précédentes sont enregistrées.");
            // Every failure after the backup advises restoring the backup that was just written.
            return Outcome::refused(message + QLatin1Char('\n') + restoreAdvice(backup));
        }
        // Reported only after a step succeeds, so the bar never counts a failed step.
        if (progress)
            progress(step);
    }
    // If the mark cannot be removed the year is closed but the outcome is refused, because the
    // mark left in place would block the next closing.
    if (!clearClosingMark())
        return Outcome::refused(QStringLiteral("L'exercice est clôturé, mais le fichier ")
            + QDir::toNativeSeparators(stoppedClosingMarkPath())
            + QStringLiteral(" n'a pas pu être supprimé : supprimez-le avant la prochaine clôture."));
    return Outcome::done();
}
