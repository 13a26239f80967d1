/*
 * Checks a typed line in a fixed order and returns only the first failing rule's message, so a
 * missing designation hides any quantity or price error.
 */
#include "documents/lineentry.h"

#include "common/conversions.h"

namespace {

// Amounts are hundredths, so 100 is one whole unit and 0.5 (50) is refused.
constexpr qint64 oneUnit = 100;

bool isWholeUnitOrMore(const std::optional<qint64> &value)
{
    return value && *value >= oneUnit;
}

} // namespace

std::optional<QString> checkTypedLine(const DocumentLineEntry &entry)
{
    if (entry.designation.isEmpty())
        return QStringLiteral("Désignation du produit incorrecte !");
    if (!isWholeUnitOrMore(entry.quantity))
        return QStringLiteral("Quantité incorrecte !");
    // A price whose line amount cannot be held is no price either.
    if (!isWholeUnitOrMore(entry.unitPrice) || !boundedLineAmount(*entry.quantity, *entry.unitPrice))
        return QStringLiteral("Prix unitaire incorrect !");
    return std::nullopt;
}
