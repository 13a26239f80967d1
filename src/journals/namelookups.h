#pragma once

#include "masterdata/partners.h"

#include <QHash>
#include <QString>

#include <optional>

// Names by code for the journals, each table read once per journal in one statement instead of
// a lookup per line. The first row stored under a code is the one a lookup by code would find.

struct ProductNames {
    QString family;
    QString designation;
};

using ProductsByCode = QHash<qint64, ProductNames>;
using NamesByCode = QHash<qint64, QString>;

// Nothing when the read failed (already reported).
std::optional<ProductsByCode> readProductNames();
std::optional<NamesByCode> readPartnerNames(PartnerKind kind);
