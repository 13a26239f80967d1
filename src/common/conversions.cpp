/*
 * Parses and formats the program's dates and amounts with plain string and integer work. Dates are
 * read at fixed places of a dd/mm/yyyy text and turned into integer keys. Amounts go from typed
 * text to a hundredths text, then to a 64-bit integer through toInteger, and back to display text
 * through hundredthsToDecimal and then groupThousands. toInteger saturates instead of wrapping, so
 * an overlong run of digits reaches the bound checks of parseAmount as too large.
 */
#include "common/conversions.h"

#include <QDate>

#include <limits>

namespace {

// Dates with a year before this are refused by isValidDate.
constexpr int firstAcceptedYear = 2014;
constexpr int daysPerMonthKey = 31;
constexpr int daysPerYearKey = 365;
constexpr int daysPerCalendarYear = 372;
constexpr int hundredths = 100;
// Serves twice: the length of a decimal mark with its two decimals, and the size of a thousands
// group.
constexpr int groupSize = 3;
// An integer part longer than this is shown without grouping.
constexpr int maxGroupedDigits = 18;

bool isDecimalMark(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

QString withoutSpaces(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

// Whether the number a text starts with is zero (a text without a number counts as zero).
bool leadingNumberIsZero(const QString &text)
{
    int i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool seenMark = false;
    // Zeros and one point are passed over, a nonzero digit gives false, and anything else ends the
    // number: "-.00" and "" give true, "0.05" gives false at its 5.
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            if (c != QLatin1Char('0'))
                return false;
        } else if (c == QLatin1Char('.') && !seenMark) {
            seenMark = true;
        } else {
            break;
        }
    }
    return true;
}

} // namespace

qint64 toInteger(const QString &text)
{
    int i = 0;
    // Only spaces and tabs are skipped, and none after the sign, so "- 5" gives 0.
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    // Accumulated towards the sign so the most negative value is reached exactly.
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const int digit = text[i].unicode() - '0';
        // Once clamped, each further digit keeps the value clamped. For "-9223372036854775808" the
        // last step is -922337203685477580 × 10 − 8, which the test lets through exactly.
        if (negative)
            value = value < (lowest + digit) / 10 ? lowest : value * 10 - digit;
        else
            value = value > (highest - digit) / 10 ? highest : value * 10 + digit;
    }
    return value;
}

QString todayText()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

bool isValidDate(const QString &text)
{
    const QString date = text.trimmed();
    // Day, month and year are read at fixed places, so "5/3/2020" fails: its month is read from
    // "/2", which gives 0.
    const qint64 day = toInteger(date.left(2));
    const qint64 month = toInteger(date.mid(3, 2));
    const qint64 year = toInteger(date.right(4));
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= firstAcceptedYear;
}

namespace {

qint32 keyOfDate(const QString &date, int keysPerYear)
{
    const qint64 day = toInteger(date.left(2));
    const qint64 month = toInteger(date.mid(3, 2));
    const qint64 year = toInteger(date.right(4));
    // With 372 keys a year, 31/12/2023 gives 31 + 372 + 752556 = 752959 and 01/01/2024 gives 1 +
    // 31 + 752928 = 752960. With 365 keys a year they give 738798 and 738792, which is out of
    // order.
    return static_cast<qint32>(day + daysPerMonthKey * month + keysPerYear * year);
}

} // namespace

qint32 dateToDateNum(const QString &date)
{
    return keyOfDate(date, daysPerYearKey);
}

qint32 dateToCalendarKey(const QString &date)
{
    return keyOfDate(date, daysPerCalendarYear);
}

bool isValidAmount(const QString &text)
{
    // Spaces anywhere are dropped before checking. One leading minus is allowed but no plus, and
    // "." alone passes and later reads as 0.
    QString rest = withoutSpaces(text.trimmed());
    if (rest.startsWith(QLatin1Char('-')))
        rest.remove(0, 1);
    if (rest.isEmpty())
        return false;
    int marks = 0;
    for (const QChar c : rest) {
        if (isDecimalMark(c))
            ++marks;
        else if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return marks <= 1;
}

QString amountToHundredths(const QString &text)
{
    const QString typed = text.trimmed();
    // Only the first mark splits the text. At most two decimals are kept and the rest are dropped
    // without rounding: "12.345" gives "1234" and "-.5" gives "-50".
    const auto mark = std::find_if(typed.cbegin(), typed.cend(), isDecimalMark);
    QString result;
    if (mark == typed.cend()) {
        result = typed + QStringLiteral("00");
    } else {
        const qsizetype at = mark - typed.cbegin();
        QString decimals = typed.mid(at + 1, 2).trimmed();
        if (decimals.size() == 1)
            decimals += QLatin1Char('0');
        else if (decimals.isEmpty())
            decimals = QStringLiteral("00");
        result = typed.left(at).trimmed() + decimals;
    }
    return withoutSpaces(result).trimmed();
}

qint64 amountValue(const QString &text)
{
    // Text that was not checked stops at its first non-digit: "12a" becomes "12a00", which reads
    // as 12, not 1200.
    return toInteger(amountToHundredths(text));
}

std::optional<qint64> parseAmount(const QString &text)
{
    if (!isValidAmount(text))
        return std::nullopt;
    const qint64 value = amountValue(text);
    // Saturation in toInteger puts any overlong amount beyond this bound.
    if (value > maxTypedAmount || value < -maxTypedAmount)
        return std::nullopt;
    return value;
}

std::optional<qint64> parseDocumentNumber(const QString &text)
{
    const QString digits = text.trimmed();
    constexpr int maxDigits = 9;
    // Nine digits at most keep toLongLong in range. "0" and "000" pass the digit check and are
    // refused below as under 1.
    if (digits.isEmpty() || digits.size() > maxDigits)
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const qint64 number = digits.toLongLong();
    if (number < 1 || number > maxDocumentNumber)
        return std::nullopt;
    return number;
}

QString hundredthsToDecimal(const QString &hundredthsText)
{
    QString digits = hundredthsText.trimmed();
    digits.remove(QLatin1Char('.'));
    digits.remove(QLatin1Char(','));
    // A minus with a single digit keeps its place before the cents: -5 is -.05, like -50 is -.50.
    if (digits.size() == 2 && digits[0] == QLatin1Char('-'))
        digits.insert(1, QLatin1Char('0'));
    QString result;
    // "150000" gives "1500.00", "5" gives "0.05", "50" gives "0.50" and "-50" gives "-.50".
    if (digits.size() == 1)
        result = QStringLiteral("0.0") + digits;
    else if (digits.size() == 2)
        result = QStringLiteral("0.") + digits;
    else if (digits.size() > 2)
        result = digits.left(digits.size() - 2) + QLatin1Char('.') + digits.right(2);
    // A zero of any form comes out as "0.00": "-0" (which became "-.00"), "000" and an empty text.
    if (leadingNumberIsZero(result))
        result = QStringLiteral("0.00");
    if (!result.isEmpty() && isDecimalMark(result[0]))
        result.prepend(QLatin1Char('0'));
    return result;
}

QString groupThousands(const QString &decimal)
{
    const QString text = withoutSpaces(decimal).trimmed();
    QString integerPart = text;
    QString decimalPart;
    // Only a mark third from the end splits off the decimals, as hundredthsToDecimal always leaves
    // two of them.
    if (text.size() >= groupSize && isDecimalMark(text[text.size() - groupSize])) {
        decimalPart = text.right(groupSize);
        integerPart = text.left(text.size() - groupSize);
    }
    QString grouped = integerPart;
    if (integerPart.size() <= maxGroupedDigits) {
        QStringList groups;
        // Groups are cut from the right: "1500" gives "1" and "500", joined as "1 500".
        for (qsizetype end = integerPart.size(); end > 0; end -= groupSize) {
            const qsizetype start = std::max<qsizetype>(0, end - groupSize);
            groups.prepend(integerPart.mid(start, end - start));
        }
        grouped = groups.join(QLatin1Char(' '));
    }
    const QString result = grouped + decimalPart;
    return result == QStringLiteral("0") ? QStringLiteral("0.00") : result;
}

QString formatAmount(const QString &hundredthsText)
{
    return groupThousands(hundredthsToDecimal(hundredthsText));
}

QString formatAmount(qint64 value)
{
    return formatAmount(QString::number(value));
}

QString insertDecimalPoint(const QString &stored)
{
    // A single digit is hundredths: 5 must read back as 0.05, not 0.50.
    const QString digits = stored.size() == 1 ? QLatin1Char('0') + stored : stored;
    const qsizetype whole = std::max<qsizetype>(0, digits.size() - 2);
    return digits.left(whole) + QLatin1Char('.') + digits.mid(whole);
}

qint64 lineAmount(qint64 quantity, qint64 unitPrice)
{
    // Both factors are in hundredths, so their product is in ten-thousandths, and dividing by 100
    // truncates toward zero. For example, 1.50 × 2.99 is 150 × 299 = 44850, which gives 448, that
    // is 4.48.
    return quantity * unitPrice / hundredths;
}

std::optional<qint64> boundedLineAmount(qint64 quantity, qint64 unitPrice)
{
    // A product beyond 64 bits is far beyond the bound as well.
    qint64 product = 0;
    // __builtin_mul_overflow, a GCC and Clang builtin, returns true when the product does not fit
    // in 64 bits.
    if (__builtin_mul_overflow(quantity, unitPrice, &product))
        return std::nullopt;
    const qint64 amount = product / hundredths;
    if (amount > maxTypedAmount || amount < -maxTypedAmount)
        return std::nullopt;
    return amount;
}
