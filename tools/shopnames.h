#pragma once

#include "shoprandom.h"

#include <QString>

#include <vector>

// Names of a made-up hardware and building-materials trade, in capitals as the upper-case
// fields store them, with the accents, quotes and apostrophes real data has. Every list here
// is the project's own.

struct ProductName {
    QString family;
    QString reference;
    QString designation;
    QString unit;
};

// `count` products with distinct designations. The first ones are the awkward cases: a
// designation with double quotes, one with an inch mark, and designations equal to column
// names (REF, PROD, FAM), so every lookup and list meets them.
std::vector<ProductName> makeProductNames(int count, ShopRandom &random);

enum class PartnerKind { Client, Supplier };

// `count` distinct names. The first ones are the awkward cases: an apostrophe (L'ÉTOILE),
// double quotes, a name equal to its column's name and a name in mixed case.
std::vector<QString> makePartnerNames(int count, PartnerKind kind, ShopRandom &random);

QString makePersonName(ShopRandom &random);
QString makeAddress(ShopRandom &random);
QString makePhone(ShopRandom &random);
// Trade register, tax number, article and statistical numbers.
QString makeTradeRegister(ShopRandom &random);
QString makeDigits(int length, ShopRandom &random);
QString makeTruck(ShopRandom &random);
QString makeRegistration(ShopRandom &random);
QString makeBankName(ShopRandom &random);

QString regularisationReason(ShopRandom &random);
QString cashReceiptReason(ShopRandom &random);
QString cashExpenseReason(ShopRandom &random);
QString bankReceiptReason(ShopRandom &random);
QString bankExpenseReason(ShopRandom &random);
