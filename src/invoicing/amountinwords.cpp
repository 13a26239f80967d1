#include "invoicing/amountinwords.h"

#include <QStringList>

#include <array>

namespace {

constexpr qint64 centsPerDinar = 100;
constexpr int groupSize = 3;
constexpr int groupCount = 4; // milliards, millions, thousands, units
constexpr int mostDigits = groupSize * groupCount;
constexpr int ten = 10;
constexpr int lastSingleWord = 16;
constexpr int sixty = 60;
constexpr int seventy = 70;
constexpr int eighty = 80;

// Index 0 is the empty text: a zero says nothing.
const std::array units{QString(), QStringLiteral("Un"), QStringLiteral("Deux"), QStringLiteral("Trois"),
    QStringLiteral("Quatre"), QStringLiteral("Cinq"), QStringLiteral("Six"), QStringLiteral("Sept"),
    QStringLiteral("Huit"), QStringLiteral("Neuf"), QStringLiteral("Dix"), QStringLiteral("Onze"),
    QStringLiteral("Douze"), QStringLiteral("Treize"), QStringLiteral("Quatorze"), QStringLiteral("Quinze"),
    QStringLiteral("Seize")};

const std::array tens{QString(), QStringLiteral("Dix"), QStringLiteral("Vingt"), QStringLiteral("Trente"),
    QStringLiteral("Quarante"), QStringLiteral("Cinquante"), QStringLiteral("Soixante")};

const QString &sixtyWord = tens.back();
const QString eightyWord = QStringLiteral("Quatre Vingt");

// 70 to 99 count on from sixty or eighty by 0 to 19, each word capitalised ("Soixante Dix Sept").
QString countedOn(const QString &base, int n)
{
    if (n == 0)
        return base;
    if (n <= lastSingleWord)
        return base + QLatin1Char(' ') + units.at(n);
    return base + QLatin1Char(' ') + units.at(ten) + QLatin1Char(' ') + units.at(n - ten);
}

// 0 to 99.
QString belowHundred(int n)
{
    if (n <= lastSingleWord)
        return units.at(n);
    if (n < 2 * ten) {
        static const std::array<QString, 3> teens{
            QStringLiteral("Dix sept"), QStringLiteral("Dix huit"), QStringLiteral("Dix neuf")};
        return teens.at(n - lastSingleWord - 1);
    }
    if (n < seventy) {
        const QString &word = tens.at(n / ten);
        const int unit = n % ten;
        if (unit == 0)
            return word;
        return unit == 1 ? word + QStringLiteral(" et Un") : word + QLatin1Char(' ') + units.at(unit);
    }
    // 71, 81 and 91 take "et" like 21 to 61: "Soixante et Onze", "Quatre Vingt et Un",
    // "Quatre Vingt et Onze", as the invoices have always said it.
    if (n < eighty)
        return n == seventy + 1 ? sixtyWord + QStringLiteral(" et Onze") : countedOn(sixtyWord, n - sixty);
    if (n == eighty + 1)
        return eightyWord + QStringLiteral(" et Un");
    if (n == eighty + ten + 1)
        return eightyWord + QStringLiteral(" et Onze");
    return countedOn(eightyWord, n - eighty);
}

// A group of exactly three digits: "Cent" never has "Un" before it and never takes an s.
QString threeDigits(const QString &group)
{
    QString words;
    const int hundreds = group.left(1).toInt();
    if (hundreds > 1)
        words += units.at(hundreds) + QStringLiteral(" Cent ");
    else if (hundreds == 1)
        words += QStringLiteral(" Cent ");
    return words + belowHundred(group.mid(1).toInt());
}

QString groupWords(const QString &group)
{
    return group.size() == groupSize ? threeDigits(group) : belowHundred(group.toInt());
}

} // namespace

QString amountInWords(qint64 hundredths)
{
    if (hundredths < 0)
        return {};
    const QString digits = QString::number(hundredths / centsPerDinar);
    const QString cents = QStringLiteral("%1").arg(hundredths % centsPerDinar, 2, 10, QLatin1Char('0'));
    // Beyond the milliards there are no words: the cents alone, as for an amount below one dinar.
    if (digits.size() > mostDigits)
        return QStringLiteral(" Dinars ") + cents + QStringLiteral(" Cts");

    // Milliards, millions, thousands, units; the leftmost group may be short or empty.
    QStringList groups;
    for (qsizetype end = digits.size(); groups.size() < groupCount; end -= groupSize) {
        const qsizetype start = std::max<qsizetype>(0, end - groupSize);
        groups.prepend(end > 0 ? digits.mid(start, end - start) : QString());
    }
    const QString &milliards = groups.at(0);
    const QString &millions = groups.at(1);
    const QString &thousands = groups.at(2);
    const QString &rest = groups.at(3);

    QString words = groupWords(milliards);
    if (milliards.toInt() > 1)
        words += QStringLiteral(" Milliards ");
    else if (milliards.toInt() == 1)
        words += QStringLiteral(" Milliard ");

    words += groupWords(millions);
    if (millions.toInt() > 1)
        words += QStringLiteral(" Millions ");
    else if (millions.toInt() == 1)
        words += QStringLiteral(" Million ");

    // A lone thousand is " Mille ", never "Un Mille".
    if (thousands.size() == groupSize || thousands.toInt() > 1)
        words += groupWords(thousands);
    if (thousands.toInt() > 0)
        words += QStringLiteral(" Mille ");

    words += groupWords(rest);

    // A thousands group of 001 after a million said "Un Mille"; same lengths keep the spacing.
    words.replace(QStringLiteral("Un Million Un Mille"), QStringLiteral("  Un Million Mille "));
    words.replace(QStringLiteral("Millions Un Mille"), QStringLiteral("Millions  Mille  "));

    return words + QStringLiteral(" Dinars ") + cents + QStringLiteral(" Cts");
}
