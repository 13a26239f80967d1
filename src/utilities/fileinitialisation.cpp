/*
 * Describes the twelve tables that can be emptied and empties them one at a time. A fixed table of
 * captions, connection, table name and two statements is indexed by the InitialisableFile value,
 * so its entries must stay in the enum's order. checkInitialisation gives the first refusal for
 * the typed code or the choice; the cascades list which other files go with a table's emptying.
 * initialiseFile reports one result per file, and resultText turns it into the result list's text.
 */
#include "utilities/fileinitialisation.h"

#include "common/sharedvalues.h"

#include <algorithm>

namespace {

using enum InitialisableFile;

const std::array<InitialisableFileInfo, initialisableFileCount> &files()
{
    // Entries follow InitialisableFile's order, Receptions first and Suppliers last, because
    // initialisableFileInfo indexes this array by the enum value; each entry's two statements name
    // its own table.
    static const std::array<InitialisableFileInfo, initialisableFileCount> all{{
        {"RECEPTIONS", "RECEPTION", "Fichier réceptions", Db::br, "fbr", "SELECT 1 FROM fbr LIMIT 1",
            "DELETE FROM fbr"},
        {"LIVRAISONS", "LIVRAISON", "Fichier livraisons", Db::bl, "fbl", "SELECT 1 FROM fbl LIMIT 1",
            "DELETE FROM fbl"},
        {"FACTURES VENTES", "FACTURATION", "Factures ventes", Db::facv, "facv", "SELECT 1 FROM facv LIMIT 1",
            "DELETE FROM facv"},
        {"FACTURES PROFORMA", "FACTURATION", "Factures proformas", Db::facp, "facp", "SELECT 1 FROM facp LIMIT 1",
            "DELETE FROM facp"},
        {"B. R. S.", "B. R. S.", "B. R. S.", Db::brs, "fbrS", "SELECT 1 FROM fbrS LIMIT 1", "DELETE FROM fbrS"},
        {"VERSEMENTS CLIENTS", "VERSEMENT", "Versements clients", Db::verclient, "fverclient",
            "SELECT 1 FROM fverclient LIMIT 1", "DELETE FROM fverclient"},
        {"VERSEMENTS FOURNISSEURS", "VERSEMENT", "Versements fournisseurs", Db::verFour, "fVerFour",
            "SELECT 1 FROM fVerFour LIMIT 1", "DELETE FROM fVerFour"},
        {"OPERATIONS DE CAISSE", "TRESORERIE", "Opérations de caisse", Db::caisse, "fcaisse",
            "SELECT 1 FROM fcaisse LIMIT 1", "DELETE FROM fcaisse"},
        {"OPERATIONS BANCAIRES", "TRESORERIE", "Opérations bancaires", Db::bank, "fbank", "SELECT 1 FROM fbank LIMIT 1",
            "DELETE FROM fbank"},
        {"TABLE DES PRODUITS", "TABLES", "Table des produits", Db::prod, "fprod", "SELECT 1 FROM fprod LIMIT 1",
            "DELETE FROM fprod"},
        {"TABLE DES CLIENTS", "TABLES", "Table des clients", Db::client, "fclient", "SELECT 1 FROM fclient LIMIT 1",
            "DELETE FROM fclient"},
        {"TABLE FOURNISSEURS", "TABLES", "Table des fournisseurs", Db::four, "ffour", "SELECT 1 FROM ffour LIMIT 1",
            "DELETE FROM ffour"},
    }};
    return all;
}

} // namespace

const InitialisableFileInfo &initialisableFileInfo(InitialisableFile file)
{
    // at() throws std::out_of_range for Count or any value outside 0..11 instead of reading past
    // the array.
    return files().at(size_t(file));
}

const QList<InitialisationCascade> &initialisationCascades()
{
    // Asked in this order: clients, suppliers, products. Deliveries, Invoices and Proformas appear
    // under both clients and products, so a caller merging the lists can meet the same file twice.
    static const QList<InitialisationCascade> cascades{
        {Clients,
            "Si vous supprimez la table des clients, tous les autres fichiers utilisant des clients seront "
            "automatiquement supprimés. Etes-vous sûr de vouloir supprimer la table des clients et toutes les ventes "
            "et les versements?",
            {Deliveries, ClientPayments, Invoices, Proformas}},
        {Suppliers,
            "Si vous supprimez la table des fournisseurs, tous les autres fichiers utilisant des fournisseurs seront "
            "automatiquement supprimés. Etes-vous sûr de vouloir supprimer la table des fournisseurs et toutes les "
            "réceptions et les versements ?",
            {Receptions, SupplierPayments}},
        {Products,
            "Si vous supprimez la table des produits, tous les autres fichiers utilisant des produits seront "
            "automatiquement supprimés. Etes-vous sûr de vouloir supprimer la table des produits ainsi que les "
            "réceptions et les ventes ?",
            {Deliveries, Receptions, Invoices, Proformas, Regularisations}},
    };
    return cascades;
}

Outcome checkInitialisation(const QString &typedCode, const FileChoice &chosen)
{
    // Only the spaces around the code are dropped; the comparison itself is exact and
    // case-sensitive.
    if (typedCode.trimmed() != sharedValues().accessCode)
        return Outcome::refused(QStringLiteral("Mot de passe incorrect !"));
    // An all-false choice is refused; with a right code and no box ticked, this is the refusal
    // given.
    if (std::none_of(chosen.begin(), chosen.end(), [](bool ticked) { return ticked; }))
        return Outcome::refused(QStringLiteral("Sélectionnez les fichiers à initialiser !"));
    return Outcome::done();
}

InitialisationResult initialiseFile(InitialisableFile file)
{
    const InitialisableFileInfo &info = initialisableFileInfo(file);
    const std::optional<bool> hasRow = readHasRow(info.connection, info.anyRow);
    // No answer from the query, as opposed to no row, counts as a failure, and nothing is deleted.
    if (!hasRow)
        return InitialisationResult::Failed;
    if (!*hasRow)
        return InitialisationResult::AlreadyEmpty;
    return runUpdate(info.connection, info.empty) ? InitialisationResult::Initialised : InitialisationResult::Failed;
}

QString resultText(InitialisationResult result)
{
    switch (result) {
    case InitialisationResult::Initialised:
        return QStringLiteral("Fichier initialisé avec succès");
    case InitialisationResult::AlreadyEmpty:
        return QStringLiteral("Fichier déjà initialisé");
    case InitialisationResult::Failed:
        // Failed, and any value outside the enum, fall through to the failure text after the
        // switch.
        break;
    }
    return QStringLiteral("Echec : le fichier n'a pas été initialisé");
}
