#include "utilities/yearclosing.h"

#include "stock/productstock.h"
#include "treasury/balances.h"
#include "treasury/positions.h"
#include "utilities/backups.h"

#include <QDir>

namespace {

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
    Transaction transaction(connection);
    if (!transaction.ok())
        return false;
    for (const ClosingFigures::Code &row : figures) {
        if (!runUpdate(connection, update, {row.figure, row.code}))
            return false;
    }
    return transaction.commit();
}

bool emptyMovementTables()
{
    for (InitialisableFile file : movementFiles()) {
        const InitialisableFileInfo &table = initialisableFileInfo(file);
        if (!runUpdate(table.connection, table.empty))
            return false;
    }
    return true;
}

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

QString backupPath(const QDate &day)
{
    return QDir::toNativeSeparators(QStringLiteral("sauvegardes/") + automaticBackupName(day));
}

} // namespace

const QList<InitialisableFile> &movementFiles()
{
    using enum InitialisableFile;
    static const QList<InitialisableFile> files{Receptions, Regularisations, Invoices, Proformas, Deliveries,
        CashOperations, BankOperations, ClientPayments, SupplierPayments};
    return files;
}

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

Outcome checkClosing()
{
    const std::optional<bool> movements = hasMovements();
    if (!movements)
        return Outcome::failed();
    if (!*movements)
        return Outcome::refused(QStringLiteral("L'exercice est déjà clôturé : il ne reste aucun document ni aucun "
                                               "mouvement à clôturer."),
            QStringLiteral("Info"));
    return Outcome::done();
}

std::optional<ClosingFigures> readClosingFigures()
{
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

QString closingQuestion(const QDate &day)
{
    return QStringLiteral(
               "Clôturer l'exercice maintenant ?\n\nLe stock final deviendra le stock initial et les soldes "
               "des clients, des fournisseurs, de la caisse et de la banque deviendront les soldes initiaux. "
               "Toutes les réceptions, livraisons, factures de vente, factures proforma, B. R. S., "
               "versements clients et fournisseurs et opérations de caisse et de banque seront supprimés."
               "\n\nUne sauvegarde automatique sera faite d'abord dans le dossier ")
        + backupPath(day) + QLatin1Char('.');
}

Outcome closeYear(const QDate &day, const ClosingProgress &progress)
{
    const Outcome checked = checkClosing();
    if (!checked.isDone())
        return checked;
    const Outcome backedUp = makeBackup(automaticBackupName(day), [&progress] {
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

    for (int i = int(ClosingStep::Stocks); i < int(ClosingStep::Count); ++i) {
        const auto step = ClosingStep(i);
        if (!runStep(step, *figures)) {
            QString message = QStringLiteral("La clôture de l'exercice s'est arrêtée à l'étape « ")
                + closingStepName(step) + QStringLiteral(" », qui n'a pas pu être enregistrée.");
            if (step != ClosingStep::Stocks)
                message += QStringLiteral(" Les étapes précédentes sont enregistrées.");
            message += QStringLiteral("\nPour retrouver les données d'avant la clôture, restaurez la sauvegarde ")
                + automaticBackupName(day) + QStringLiteral(" (onglet RESTAURATION).");
            return Outcome::refused(message);
        }
        if (progress)
            progress(step);
    }
    return Outcome::done();
}
