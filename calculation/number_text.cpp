// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/number_text.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <charconv>
#include <limits>

namespace calculation {

namespace {

// The symbols a text is read with.
struct Notation {
    QString decimalMark;
    QString groupSeparator; // empty: no grouping
    QString exponentMark;
    QString minusSign;
    QString plusSign;
    char32_t zeroDigit = U'0';
    const QLocale* locale = nullptr; // whose group sizes grouped digits must follow
};

Notation localeNotation(const QLocale& locale)
{
    Notation notation{locale.decimalPoint(), locale.groupSeparator(), locale.exponential(),
                      locale.negativeSign(), locale.positiveSign()};
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() == 1)
        notation.zeroDigit = zero.front();
    notation.locale = &locale;
    return notation;
}

struct GroupSizes {
    qsizetype primary;   // digits in the group next to the decimal mark
    qsizetype secondary; // digits in each group further left
};

qsizetype codePoints(const QString& text)
{
    return text.toUcs4().size();
}

// Qt knows each locale's group sizes (three and three mostly, three and then two under en_IN)
// but does not publish them. They show in how the locale writes a long whole number. Measured
// only for texts that group their digits, which are few.
std::optional<GroupSizes> groupSizes(const QLocale& locale, const QString& groupSeparator)
{
    QLocale writer = locale;
    writer.setNumberOptions(QLocale::DefaultNumberOptions);
    const QStringList groups =
        writer.toString(std::numeric_limits<qint64>::max()).split(groupSeparator);
    if (groups.size() < 3)
        return std::nullopt; // a locale that does not group its numbers
    return GroupSizes{codePoints(groups.back()), codePoints(groups[groups.size() - 2])};
}

Notation notationWithDecimalMark(Notation notation, QChar decimalMark)
{
    notation.decimalMark = decimalMark;
    notation.groupSeparator.clear();
    return notation;
}

// The window tells the user that either "." or "," may be used, so a text whose one separator
// is one of them reads it as the decimal mark, even where the locale groups digits with it.
std::optional<QChar> loneDecimalMark(QStringView text, const Notation& notation)
{
    qsizetype count = text.count(u'.') + text.count(u',');
    for (const QString& own : {notation.decimalMark, notation.groupSeparator}) {
        if (!own.isEmpty() && own != u"." && own != u",")
            count += text.count(own);
    }
    if (count != 1)
        return std::nullopt;
    for (const QChar mark : {QChar(u'.'), QChar(u',')}) {
        if (text.contains(mark))
            return mark;
    }
    return std::nullopt;
}

// Large enough for any exponent that can matter, small enough that sums never overflow.
constexpr std::int64_t exponentLimit = 1'000'000'000'000;

class Scanner {
public:
    explicit Scanner(QStringView text) : text_(text) {}

    bool atEnd() const { return position_ == text_.size(); }

    bool take(QStringView symbol, Qt::CaseSensitivity cs = Qt::CaseSensitive)
    {
        if (symbol.isEmpty() || !text_.sliced(position_).startsWith(symbol, cs))
            return false;
        position_ += symbol.size();
        return true;
    }

    bool takeMinus(const Notation& notation)
    {
        return take(notation.minusSign) || take(u"-") || take(u"\u2212");
    }

    bool takePlus(const Notation& notation) { return take(notation.plusSign) || take(u"+"); }

    // Appends the run of digits here to `digits` as ASCII and returns its length.
    qsizetype takeDigits(char32_t zeroDigit, std::string& digits)
    {
        qsizetype count = 0;
        while (const std::optional<char> digit = takeDigit(zeroDigit)) {
            digits += *digit;
            ++count;
        }
        return count;
    }

private:
    std::optional<char> takeDigit(char32_t zeroDigit)
    {
        if (atEnd())
            return std::nullopt;
        const QChar first = text_[position_];
        char32_t codePoint = first.unicode();
        qsizetype width = 1;
        if (first.isHighSurrogate() && position_ + 1 < text_.size()
            && text_[position_ + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(first, text_[position_ + 1]);
            width = 2;
        }
        char digit;
        if (codePoint >= U'0' && codePoint <= U'9')
            digit = char(codePoint);
        else if (codePoint >= zeroDigit && codePoint <= zeroDigit + 9)
            digit = char('0' + (codePoint - zeroDigit));
        else
            return std::nullopt;
        position_ += width;
        return digit;
    }

    QStringView text_;
    qsizetype position_ = 0;
};

// Grouping is well formed when it is the locale's own, counted from the decimal mark: the
// primary group, then secondary groups, and leftmost a group of at most the secondary size
// that does not start with 0. `digits` are the grouped digits, without separators.
bool wellFormedGrouping(const QList<qsizetype>& groups, const std::string& digits,
                        const Notation& notation)
{
    const std::optional<GroupSizes> sizes = groupSizes(*notation.locale, notation.groupSeparator);
    if (!sizes)
        return false;
    const qsizetype first = groups.front();
    // In this order: a first group without digits ("..", ".,5") has no first digit to look at.
    if (first < 1 || first > sizes->secondary || digits.front() == '0')
        return false;
    if (groups.back() != sizes->primary)
        return false;
    return std::all_of(groups.begin() + 1, groups.end() - 1,
                       [&](qsizetype group) { return group == sizes->secondary; });
}

// Digits, grouped only where the grouping is well formed.
bool takeIntegerPart(Scanner& scanner, const Notation& notation, std::string& digits)
{
    QList<qsizetype> groups{scanner.takeDigits(notation.zeroDigit, digits)};
    while (scanner.take(notation.groupSeparator))
        groups << scanner.takeDigits(notation.zeroDigit, digits);
    return groups.size() == 1 || wellFormedGrouping(groups, digits, notation);
}

std::optional<std::int64_t> takeExponent(Scanner& scanner, const Notation& notation)
{
    const bool negative = scanner.takeMinus(notation);
    if (!negative)
        scanner.takePlus(notation);
    std::string digits;
    if (scanner.takeDigits(notation.zeroDigit, digits) == 0)
        return std::nullopt;
    std::int64_t exponent = 0;
    for (const char digit : digits)
        exponent = std::min(exponent * 10 + (digit - '0'), exponentLimit);
    return negative ? -exponent : exponent;
}

double nearestDouble(const DecimalNumber& number)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double magnitude = 0.0;
    if (!number.isZero()) {
        const std::int64_t leadingPower = number.exponent + std::int64_t(number.digits.size()) - 1;
        if (leadingPower > 400) {
            magnitude = infinity;
        } else if (leadingPower >= -400) {
            const std::string text = number.digits + 'e' + std::to_string(number.exponent);
            const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
            if (result.ec == std::errc::result_out_of_range)
                magnitude = leadingPower > 0 ? infinity : 0.0;
        }
    }
    return number.negative ? -magnitude : magnitude;
}

DecimalNumber makeNumber(bool negative, std::string digits, std::int64_t exponent)
{
    DecimalNumber number;
    number.negative = negative;
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos) {
        const std::size_t last = digits.find_last_not_of('0');
        number.digits = digits.substr(first, last - first + 1);
        number.exponent = exponent + std::int64_t(digits.size() - 1 - last);
    }
    number.value = nearestDouble(number);
    return number;
}

std::optional<DecimalNumber> readWith(QStringView text, const Notation& notation)
{
    Scanner scanner(text);
    const bool negative = scanner.takeMinus(notation);
    if (!negative)
        scanner.takePlus(notation);

    std::string digits;
    if (!takeIntegerPart(scanner, notation, digits))
        return std::nullopt;
    qsizetype fractionDigits = 0;
    if (scanner.take(notation.decimalMark))
        fractionDigits = scanner.takeDigits(notation.zeroDigit, digits);
    if (digits.empty())
        return std::nullopt;

    std::int64_t exponent = 0;
    if (scanner.take(notation.exponentMark, Qt::CaseInsensitive)
        || scanner.take(u"e", Qt::CaseInsensitive)) {
        const std::optional<std::int64_t> written = takeExponent(scanner, notation);
        if (!written)
            return std::nullopt;
        exponent = *written;
    }
    if (!scanner.atEnd())
        return std::nullopt;
    return makeNumber(negative, std::move(digits), exponent - fractionDigits);
}

} // namespace

bool DecimalNumber::magnitudeAbovePowerOfTen(int power) const
{
    if (isZero())
        return false;
    const std::int64_t leadingPower = exponent + std::int64_t(digits.size()) - 1;
    return leadingPower > power || (leadingPower == power && digits != "1");
}

bool DecimalNumber::magnitudeBelowPowerOfTen(int power) const
{
    return isZero() || exponent + std::int64_t(digits.size()) - 1 < power;
}

std::optional<DecimalNumber> readNumber(const QString& text, const QLocale& locale)
{
    const QStringView trimmed = QStringView(text).trimmed();
    const Notation notation = localeNotation(locale);
    if (const std::optional<QChar> mark = loneDecimalMark(trimmed, notation))
        return readWith(trimmed, notationWithDecimalMark(notation, *mark));
    return readWith(trimmed, notation);
}

QString writeNumber(double value, const QLocale& locale)
{
    QLocale writer = locale;
    writer.setNumberOptions(QLocale::OmitGroupSeparator);
    return writer.toString(value, 'g', 15);
}

} // namespace calculation
