/*
 * Builds the French-language text of a generated shop from fixed word pools: product designations
 * with their family, reference and unit, client and supplier names, person names, addresses, phone
 * numbers, register and registration numbers, bank names and the reasons of stock, cash and bank
 * operations. Every value comes from draws on the caller's ShopRandom, so the draws and the pools
 * together fix the output; changing a pool, its order or the order of draws gives other rows for
 * the same seed. Product and partner lists open with fixed special entries, then pass each
 * generated name through distinct so that no name repeats within one call.
 */
#include "shopnames.h"

#include <set>

namespace {

using Words = std::vector<const char *>;

// One product family. Every generated product in it takes the family name, a reference made from
// the prefix and a per-family counter, and a designation of one noun, one quality and one size.
// Its unit is drawn from units.
struct Family {
    const char *name;
    const char *prefix;
    Words units;
    Words nouns;
    Words qualities;
    Words sizes;
};

// The table is a function-local static, built on the first call and shared by every later call.
// Its index order must match referenceCounters in makeProductNames. The entries mix accented
// letters, embedded double quotes and apostrophes, so designations carry these characters.
const std::vector<Family> &families()
{
    static const std::vector<Family> list{
        {"PEINTURE", "PNT", {"POT", "L", "KG"},
            {"PEINTURE", "LAQUE", "VERNIS", "SOUS-COUCHE", "ENDUIT DE LISSAGE", "LASURE"},
            {"\"MAT\"", "\"SATINÉE\"", "BRILLANTE", "À L'EAU", "GLYCÉRO", "ACRYLIQUE", "ANTI-ROUILLE", "FAÇADE"},
            {"0,5 L", "1 L", "2,5 L", "5 L", "10 L", "25 KG"}},
        {"QUINCAILLERIE", "QCL", {"PCE", "BTE", "KG"},
            {"VIS À BOIS", "VIS À TÔLE", "BOULON", "ÉCROU", "RONDELLE", "CHEVILLE", "CLOU", "PITON"},
            {"ZINGUÉ", "INOX", "TÊTE FRAISÉE", "TÊTE HEXAGONALE", "\"TORX\"", "NYLON"},
            {"3X20", "4X40", "5X50", "6X60", "M8", "M10", "M12", "Ø 8"}},
        {"PLOMBERIE", "PLB", {"PCE", "M", "BARRE"},
            {"TUBE CUIVRE", "TUYAU PVC", "COUDE", "MANCHON", "TÉ ÉGAL", "ROBINET D'ARRÊT", "VANNE À BILLE", "SIPHON"},
            {"90°", "45°", "À SOUDER", "À VISSER", "PN16", "\"MÂLE-FEMELLE\"", "LAITON"},
            {"Ø 12", "Ø 16", "Ø 20", "Ø 32", "Ø 40", "Ø 110", "1/2\"", "3/4\""}},
        {"ÉLECTRICITÉ", "ELC", {"PCE", "M", "RLX"},
            {"CÂBLE", "DISJONCTEUR", "INTERRUPTEUR", "PRISE DE COURANT", "DOMINO", "GAINE ICTA", "BOÎTE DE DÉRIVATION"},
            {"H07V-U", "RIGIDE", "SOUPLE", "VA-ET-VIENT", "2P+T", "ÉTANCHE", "\"VOLTEX\"", "ENCASTRÉ"},
            {"1,5 MM²", "2,5 MM²", "6 MM²", "10 A", "16 A", "32 A", "Ø 20", "100 M"}},
        {"OUTILLAGE", "OUT", {"PCE", "JEU"},
            {"MARTEAU", "TOURNEVIS", "CLÉ À MOLETTE", "PINCE UNIVERSELLE", "SCIE À MÉTAUX", "NIVEAU À BULLE",
                "MÈTRE RUBAN", "TRUELLE"},
            {"MANCHE BOIS", "CRUCIFORME", "PLAT", "ISOLÉ 1000 V", "PRO", "\"ACIER FORGÉ\""},
            {"200 MM", "250 MM", "300 MM", "3 M", "5 M", "8 M", "500 G", "12\""}},
        {"CIMENT ET LIANTS", "CIM", {"SAC", "T", "KG"}, {"CIMENT", "CHAUX", "PLÂTRE", "MORTIER COLLE", "SABLE"},
            {"CPJ 42,5", "CRS", "HYDRAULIQUE", "FIN", "GROS", "\"PRISE RAPIDE\""}, {"25 KG", "35 KG", "50 KG", "1 T"}},
        {"CARRELAGE", "CAR", {"M2", "PCE", "CARTON"},
            {"CARRELAGE SOL", "FAÏENCE MURALE", "PLINTHE", "CROISILLONS", "JOINT"},
            {"GRÈS CÉRAME", "ÉMAILLÉ", "ANTIDÉRAPANT", "\"MARBRÉ\"", "BEIGE", "GRIS"},
            {"30X30", "45X45", "60X60", "20X50", "2 MM", "5 KG"}},
        {"DROGUERIE", "DRG", {"PCE", "L", "BIDON"},
            {"DILUANT", "WHITE-SPIRIT", "ACIDE CHLORHYDRIQUE", "EAU DE JAVEL", "ÉPONGE", "PINCEAU", "ROULEAU"},
            {"CONCENTRÉ", "\"SPÉCIAL\"", "PLAT", "ANTI-GOUTTE", "À RÉCHAMPIR"},
            {"1 L", "5 L", "20 L", "40 MM", "60 MM", "180 MM"}},
        {"COLLES ET MASTICS", "COL", {"TUBE", "PCE", "CARTOUCHE"},
            {"COLLE", "MASTIC", "SILICONE", "MOUSSE EXPANSIVE", "RUBAN ADHÉSIF"},
            {"NÉOPRÈNE", "\"FORTE\"", "SANITAIRE", "TRANSPARENT", "\"L'ÉCLAIR\"", "ACRYLIQUE"},
            {"50 ML", "250 G", "310 ML", "750 ML", "25 M", "50 M"}},
        {"SERRURERIE", "SER", {"PCE", "JEU"},
            {"SERRURE", "CADENAS", "CYLINDRE", "PAUMELLE", "VERROU", "POIGNÉE DE PORTE"},
            {"3 POINTS", "À CLÉ", "LAITON", "\"HAUTE SÉCURITÉ\"", "À BOUTON"},
            {"30 MM", "40 MM", "50 MM", "30X30", "40X40"}},
        {"BOIS ET DÉRIVÉS", "BOI", {"PCE", "M3", "M2"},
            {"CONTREPLAQUÉ", "MDF", "LATTE", "MADRIER", "PANNEAU AGGLOMÉRÉ"},
            {"HYDROFUGE", "RABOTÉ", "\"SAPIN ROUGE\"", "HÊTRE", "BRUT"},
            {"5 MM", "10 MM", "18 MM", "4 M", "2,44X1,22"}},
        {"FERRAILLE", "FER", {"BARRE", "T", "KG"},
            {"ROND À BÉTON", "TREILLIS SOUDÉ", "FIL DE FER", "CORNIÈRE", "TUBE CARRÉ"},
            {"TORSADÉ", "RECUIT", "GALVANISÉ", "NOIR"}, {"Ø 8", "Ø 10", "Ø 12", "Ø 14", "20X20", "40X40", "12 M"}},
        {"JARDINAGE", "JAR", {"PCE"}, {"TUYAU D'ARROSAGE", "PELLE", "PIOCHE", "RÂTEAU", "BROUETTE", "SÉCATEUR"},
            {"RENFORCÉ", "MANCHE LONG", "\"PRO\"", "À ROUE GONFLABLE"}, {"15 M", "25 M", "50 M", "80 L", "100 L"}},
        {"SANITAIRE", "SAN", {"PCE", "ENS"}, {"LAVABO", "CUVETTE", "MITIGEUR", "FLEXIBLE", "CHASSE D'EAU", "BAIGNOIRE"},
            {"SUSPENDU", "SUR PIED", "CHROMÉ", "\"CONFORT\"", "ÉMAILLÉ"},
            {"40 CM", "50 CM", "60 CM", "170 CM", "1/2\""}},
        {"ÉCLAIRAGE", "ECL", {"PCE"}, {"LAMPE", "SPOT", "RÉGLETTE", "PROJECTEUR", "HUBLOT"},
            {"LED", "ÉTANCHE IP65", "ENCASTRABLE", "\"LUMIÈRE DU JOUR\"", "BLANC CHAUD"},
            {"10 W", "20 W", "50 W", "100 W", "60 CM", "120 CM"}},
        {"PROTECTION", "EPI", {"PCE", "PAIRE"},
            {"GANTS", "CASQUE", "LUNETTES", "GILET", "CHAUSSURES DE SÉCURITÉ", "MASQUE"},
            {"\"ANTI-COUPURE\"", "HAUTE VISIBILITÉ", "EN CUIR", "JETABLE", "FFP2"},
            {"T 8", "T 9", "T 10", "T 42", "T 44", "LOT DE 10"}},
    };
    return list;
}

// Added to a designation only when the plain one is taken.
const char *const colours[] = {"BLANC", "NOIR", "GRIS", "ROUGE", "BLEU", "VERT", "JAUNE", "IVOIRE", "CHÊNE", "ACAJOU"};
// Used by the second and third attempts in the extend function of makeProductNames. Each attempt
// appends to what the earlier attempt gave.
const char *const packings[] = {"CARTON DE 12", "LOT DE 5", "VRAC", "SOUS BLISTER"};

// The awkward designations come first, each with its own family and reference.
struct SpecialProduct {
    // Family names here need not appear in families(). "DIVERS" and "FAM" exist only in this list.
    const char *family;
    const char *reference;
    const char *designation;
    const char *unit;
};
// When count allows, these six come first, in this order, and use no random draws. Their
// references are not numbered, so they cannot collide with generated ones such as "PNT-0001".
const SpecialProduct specialProducts[] = {
    {"PEINTURE", "PNT-MAT", "PEINTURE \"MAT\"", "POT"},
    {"OUTILLAGE", "OUT-12\"", "CLÉ À MOLETTE 12\"", "PCE"},
    {"COLLES ET MASTICS", "COL-L'É", "COLLE \"L'ÉCLAIR\" 250 G", "TUBE"},
    {"DIVERS", "REF", "REF", "PCE"},
    {"DIVERS", "PROD", "PROD", "PCE"},
    {"FAM", "FAM", "FAM", "PCE"},
};

// Pools read through ShopRandom::pick. Adding, removing or reordering an entry changes which name
// a given draw yields.
const char *const surnames[] = {"BENALI", "MOKRANI", "HAMIDI", "BOUZID", "CHÉRIF", "KACI", "SAÏDI", "MEZIANE",
    "BELKACEM", "HADDAD", "AMRANI", "TOUATI", "ZEROUAL", "BENSALEM", "LAHLOU", "OUALI", "REBAÏ", "FERHAT", "MANSOURI",
    "GUERFI", "LEFÈVRE", "DUPRÉ", "MOREAU", "GIRARD", "FAURE", "ROUSSEAU", "BLANC", "GUÉRIN", "BRAHIMI", "AÏT SAÏD",
    "AÏT AHMED", "D'ALMEIDA", "N'DIAYE", "OULD ALI", "BEN YOUCEF", "BOUDIAF", "TALEB", "DJEBBAR", "KHELIFI", "LARBI",
    "MESSAOUDI", "NACERI", "OUKACI", "RAHMANI", "SLIMANI", "TAHAR", "YAHIAOUI", "ZIANI", "BELHADJ", "CHAOUI", "DAHMANI",
    "FERRAT", "GHERBI", "HAMDI", "IDIR", "KERROUCHE", "LOUNÈS", "MÉDJAHED", "NOUIOUA", "OMARI", "PERRIN", "QUÉMENER",
    "RENAUD", "SÉNÉCHAL", "THIBAULT", "VALLÉE", "BÉRANGER", "CÔTÉ", "LEMAÎTRE", "D'ARCY"};
const char *const firstNames[] = {"KARIM", "SAMIR", "NADIA", "AMINA", "RACHID", "FATIHA", "MOHAMED", "YACINE",
    "SOFIANE", "LEÏLA", "JÉRÔME", "HÉLÈNE", "FRANÇOIS", "CÉLINE", "MEHDI", "NOURA", "AMÉLIE", "RÉDA", "SAÏD", "ZOÉ",
    "ANIS", "DJAMEL", "HOCINE", "KHALIDA", "LYÈS", "MOUNIR", "NASSIMA", "OMAR", "RYM", "TAREK", "WALID", "YASMINE"};
const char *const tradeNames[] = {"\"EL AMEL\"", "\"EL BARAKA\"", "LA GÉNÉRALE DU BÂTIMENT", "L'ÉTOILE DU SUD",
    "L'AVENIR", "LE BON OUTIL", "\"NOUR\"", "L'ÉQUERRE D'OR", "LES FRÈRES RÉUNIS", "\"LE CASTOR\"", "DÉPÔT CENTRAL",
    "MATÉRIAUX DE L'OUEST", "DU CENTRE", "COMPTOIR D'ÉLECTRICITÉ", "L'ARTISAN", "\"ESSALEM\"", "LA TRUELLE D'ARGENT",
    "DES HAUTS PLATEAUX", "L'OASIS", "\"AL WIFAK\"", "LE PROGRÈS", "LA RUCHE", "DE LA GARE", "\"ENNASR\""};
const char *const clientForms[] = {"ETS", "SARL", "EURL", "SNC", "ENTREPRISE", "QUINCAILLERIE", "DROGUERIE", "MAGASIN",
    "STÉ", "ENTREPRISE DE BÂTIMENT"};
const char *const supplierForms[]
    = {"SARL", "EURL", "SPA", "ETS", "GROUPE", "DISTRIBUTION", "IMPORT-EXPORT", "USINE", "DÉPÔT"};
const char *const towns[]
    = {"ORAN", "ALGER", "BLIDA", "SÉTIF", "BÉJAÏA", "TLEMCEN", "CONSTANTINE", "ANNABA", "TIZI OUZOU", "MÉDÉA", "BISKRA",
        "MOSTAGANEM", "BOUMERDÈS", "CHLEF", "GHARDAÏA", "EL EULMA", "BORDJ BOU ARRÉRIDJ", "AÏN TÉMOUCHENT"};
const char *const streetKinds[] = {"RUE", "AVENUE", "BOULEVARD", "CITÉ", "ZONE INDUSTRIELLE", "LOTISSEMENT"};
const char *const streetNames[] = {"DES MARTYRS", "DE L'INDÉPENDANCE", "DU 1ER NOVEMBRE", "LARBI BEN M'HIDI",
    "DES ORANGERS", "EL HOURIA", "DES FRÈRES BOUADOU", "DE LA RÉPUBLIQUE", "DES PINS", "DU STADE", "DE L'ÉCOLE",
    "\"LES PALMIERS\"", "DES 500 LOGEMENTS", "HASSIBA BEN BOUALI"};
const char *const truckModels[] = {"RENAULT KERAX", "MERCEDES ACTROS", "ISUZU NPR", "HYUNDAI HD65", "SONACOME K66",
    "IVECO DAILY", "MAN TGS", "TOYOTA DYNA", "CAMION DU FOURNISSEUR", "FOURGON J5"};
const char *const banks[] = {"BANQUE NATIONALE", "CRÉDIT POPULAIRE", "BANQUE EXTÉRIEURE", "BANQUE DE L'AGRICULTURE",
    "CAISSE D'ÉPARGNE", "BANQUE DU DÉVELOPPEMENT LOCAL"};
const char *const regularisationReasons[] = {"INVENTAIRE ANNUEL", "CASSE", "PRODUIT PÉRIMÉ", "ERREUR DE RÉCEPTION",
    "ÉCHANTILLON", "VOL CONSTATÉ", "RETOUR CLIENT", "DON", "CONSOMMATION INTERNE", "ÉCART D'INVENTAIRE"};
const char *const cashReceipts[] = {"APPORT DU GÉRANT", "VENTE AU COMPTOIR", "REMBOURSEMENT D'AVANCE",
    "RETRAIT BANCAIRE", "VENTE DE CARTONS", "CAUTION REÇUE"};
const char *const cashExpenses[] = {"LOYER DU MAGASIN", "FACTURE D'ÉLECTRICITÉ", "SALAIRES DU PERSONNEL", "CARBURANT",
    "FOURNITURES DE BUREAU", "FRAIS DE TRANSPORT", "RÉPARATION DU CAMION", "CAFÉ ET RESTAURATION", "ACHAT \"DIVERS\"",
    "AVANCE SUR SALAIRE", "VERSEMENT EN BANQUE"};
const char *const bankReceipts[]
    = {"VERSEMENT ESPÈCES", "REMISE DE CHÈQUES", "VIREMENT REÇU", "DÉBLOCAGE CRÉDIT", "AGIOS CRÉDITEURS"};
const char *const bankExpenses[] = {"FRAIS BANCAIRES", "AGIOS", "PRÉLÈVEMENT CNAS", "IMPÔTS ET TAXES (G50)",
    "ÉCHÉANCE CRÉDIT-BAIL", "RETRAIT ESPÈCES", "COMMISSION SUR CHÈQUE", "ASSURANCE DU DÉPÔT"};

// Decodes the literal as UTF-8, so the accented literals of this file must be stored as UTF-8
// bytes.
QString text(const char *words)
{
    return QString::fromUtf8(words);
}

// Puts one space between words and none at the ends. For example, {"ETS", "BENALI", "& FILS"}
// gives "ETS BENALI & FILS". The braced list evaluates its elements left to right, so the pick
// calls inside it draw in written order.
QString joined(std::initializer_list<const char *> words)
{
    QString result;
    for (const char *word : words) {
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += text(word);
    }
    return result;
}

// Makes the name distinct by adding what `extend` gives, then a counter as a last resort.
template <typename Extend> QString distinct(QString name, std::set<QString> &taken, Extend extend)
{
    // The extend calls accumulate. With products, a taken "VIS À BOIS INOX M8" becomes "VIS À BOIS
    // INOX M8 BLANC", then gains a packing such as "VRAC" if that is taken too, and then another
    // packing. The loop stops early once the name is free.
    constexpr int extensions = 3;
    for (int attempt = 0; taken.count(name) && attempt < extensions; ++attempt)
        name = extend(name, attempt);
    const QString base = name;
    // If all three extensions are taken, the extended name gets " (2)", " (3)" and so on until it
    // is free. This loop always ends, since taken is finite.
    for (int n = 2; taken.count(name); ++n)
        name = base + QStringLiteral(" (%1)").arg(n);
    // Recording the result here is what lets later calls in the same list see it as taken.
    taken.insert(name);
    return name;
}

// This is a minimum width for the counter. The 10,000th product of one family gets a five-digit
// counter, for example "PNT-10000".
constexpr int referenceDigits = 4;

} // namespace

std::vector<ProductName> makeProductNames(int count, ShopRandom &random)
{
    std::vector<ProductName> products;
    // When count is at most the number of specials, the loop below returns only the first count of
    // them. A count of zero returns an empty list.
    products.reserve(size_t(count));
    std::set<QString> taken;
    for (const SpecialProduct &special : specialProducts) {
        if (int(products.size()) == count)
            return products;
        // Special designations are recorded as taken, so a generated designation equal to one of
        // them is extended rather than repeated.
        taken.insert(text(special.designation));
        products.push_back(
            {text(special.family), text(special.reference), text(special.designation), text(special.unit)});
    }
    // One counter per family, indexed as in families(). Each counter starts at zero, so the first
    // reference of a family ends in 0001.
    std::vector<int> referenceCounters(families().size(), 0);
    while (int(products.size()) < count) {
        // The family draw comes first for each product, then the three words, then any extension
        // draws, then the unit. Extension draws happen only on collisions, so one collision shifts
        // every later draw.
        const size_t familyIndex = size_t(random.between(0, qint64(families().size()) - 1));
        const Family &family = families()[familyIndex];
        const QString plain
            = joined({random.pick(family.nouns), random.pick(family.qualities), random.pick(family.sizes)});
        const QString designation = distinct(plain, taken, [&](const QString &name, int attempt) {
            return name + QLatin1Char(' ') + text(attempt == 0 ? random.pick(colours) : random.pick(packings));
        });
        // The counter advances only for generated products of that family. Special products never
        // move it.
        const QString reference = text(family.prefix) + QLatin1Char('-')
            + QStringLiteral("%1").arg(++referenceCounters[familyIndex], referenceDigits, 10, QLatin1Char('0'));
        products.push_back({text(family.name), reference, designation, text(random.pick(family.units))});
    }
    return products;
}

std::vector<QString> makePartnerNames(int count, PartnerKind kind, ShopRandom &random)
{
    const bool client = kind == PartnerKind::Client;
    std::vector<QString> names;
    names.reserve(size_t(count));
    std::set<QString> taken;
    // Five fixed names per kind, mixing case, apostrophes, quotes and "&". They are recorded as
    // taken but never extended.
    const std::vector<QString> specials = client
        ? std::vector<QString>{text("L'ÉTOILE"), text("QUINCAILLERIE \"EL AMEL\""), text("CLIENT"),
            text("Droguerie de l'Avenir"), text("O'NEILL & CIE")}
        : std::vector<QString>{text("L'ÉTOILE DU SUD"), text("SARL \"LE CASTOR\""), text("FOUR"),
            text("Matériaux d'Oranie"), text("D'ALMEIDA FRÈRES")};
    for (const QString &special : specials) {
        if (int(names.size()) == count)
            return names;
        taken.insert(special);
        names.push_back(special);
    }
    // Must equal the number of switch cases below, since the draw selects among 0 through patterns
    // minus 1.
    constexpr int patterns = 5;
    while (int(names.size()) < count) {
        // The form is drawn for every name, even for pattern 3 and the default pattern, which do
        // not use it. That keeps one draw per name ahead of the pattern draw.
        const char *form = client ? random.pick(clientForms) : random.pick(supplierForms);
        QString name;
        switch (random.between(0, patterns - 1)) {
        case 0:
            name = joined({form, random.pick(surnames)});
            break;
        case 1:
            name = joined({form, random.pick(surnames), "& FILS"});
            break;
        case 2:
            name = joined({form, random.pick(tradeNames)});
            break;
        case 3:
            name = text(random.pick(tradeNames));
            break;
        default:
            name = joined({random.pick(surnames), random.pick(firstNames)});
            break;
        }
        // A repeated name gains " - " and a town on each attempt, for example "ETS BENALI - ORAN",
        // then "ETS BENALI - ORAN - BLIDA". After three towns, a counter is added instead.
        names.push_back(distinct(name, taken,
            [&](const QString &plain, int) { return plain + QStringLiteral(" - ") + text(random.pick(towns)); }));
    }
    return names;
}

QString makePersonName(ShopRandom &random)
{
    // Unlike partner names, person names are not checked against each other, so the same name can
    // come back.
    return joined({random.pick(surnames), random.pick(firstNames)});
}

QString makeAddress(ShopRandom &random)
{
    // The street number is drawn with bounds 1 and 250, giving a result such as "12 RUE DES PINS,
    // ORAN".
    constexpr int highestNumber = 250;
    return QString::number(random.between(1, highestNumber)) + QLatin1Char(' ')
        + joined({random.pick(streetKinds), random.pick(streetNames)}) + QStringLiteral(", ")
        + text(random.pick(towns));
}

QString makePhone(ShopRandom &random)
{
    // Mobile numbers mostly, some landlines of the main towns.
    const char *const mobiles[] = {"05", "06", "07"};
    const char *const landlines[] = {"021", "031", "041", "036"};
    // When chance(75) holds, the start is a mobile prefix plus two digits, for example "0612".
    // Otherwise it is a landline prefix alone, for example "021". Three pairs of digits follow in
    // both cases.
    const QString start
        = random.chance(75) ? text(random.pick(mobiles)) + makeDigits(2, random) : text(random.pick(landlines));
    return start + QLatin1Char(' ') + makeDigits(2, random) + QLatin1Char(' ') + makeDigits(2, random)
        + QLatin1Char(' ') + makeDigits(2, random);
}

QString makeTradeRegister(ShopRandom &random)
{
    constexpr int serialDigits = 7;
    // Gives the shape "12/00-1234567 B 34": two digits, the fixed "/00-", seven digits, " B " and
    // two digits.
    return makeDigits(2, random) + QStringLiteral("/00-") + makeDigits(serialDigits, random) + QStringLiteral(" B ")
        + makeDigits(2, random);
}

QString makeDigits(int length, ShopRandom &random)
{
    constexpr int highestDigit = 9;
    QString digits;
    for (int i = 0; i < length; ++i)
        digits += QChar(u'0' + char16_t(random.between(0, highestDigit)));
    return digits;
}

QString makeTruck(ShopRandom &random)
{
    return text(random.pick(truckModels));
}

QString makeRegistration(ShopRandom &random)
{
    constexpr int serialDigits = 5;
    constexpr int yearDigits = 3;
    // Gives the shape "12345-123-12": five, three and two drawn digits joined by hyphens.
    return makeDigits(serialDigits, random) + QLatin1Char('-') + makeDigits(yearDigits, random) + QLatin1Char('-')
        + makeDigits(2, random);
}

QString makeBankName(ShopRandom &random)
{
    return text(random.pick(banks));
}

QString regularisationReason(ShopRandom &random)
{
    return text(random.pick(regularisationReasons));
}

QString cashReceiptReason(ShopRandom &random)
{
    return text(random.pick(cashReceipts));
}

QString cashExpenseReason(ShopRandom &random)
{
    return text(random.pick(cashExpenses));
}

QString bankReceiptReason(ShopRandom &random)
{
    return text(random.pick(bankReceipts));
}

QString bankExpenseReason(ShopRandom &random)
{
    return text(random.pick(bankExpenses));
}
