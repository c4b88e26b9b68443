#include "platform/text/VbNumber.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/PlainDecimal.h"

namespace VbNumber {

namespace {

constexpr int kSignificantDigits = 15;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Numbers are read in buffers on the stack; only a very long text needs the heap.
using Characters = QVarLengthArray<char, 64>;

// The text without blanks, cut at the first character that is not plain ASCII.
Characters compactAscii(const QString& text)
{
    Characters result(text.size());
    qsizetype length = 0;
    for (QChar c : text) {
        if (isBlank(c)) continue;
        if (c.unicode() > 0x7F) break;
        result[length++] = static_cast<char>(c.unicode());
    }
    result.resize(length);
    return result;
}

// Length of the leading run of digits from pos.
size_t digitRun(std::string_view s, size_t pos)
{
    size_t end = pos;
    while (end < s.size() && isDigit(s[end])) ++end;
    return end - pos;
}

// The longest prefix of the characters that is a number (sign, digits, ".", digits,
// exponent), in the form from_chars reads: without a "+" sign and with "e" before the
// exponent; empty when there is none.
std::string_view numericPrefix(Characters& characters)
{
    const std::string_view s(characters.data(), size_t(characters.size()));
    size_t start = 0;
    size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        if (s[pos] == '+') start = 1;
        ++pos;
    }
    const size_t intDigits = digitRun(s, pos);
    pos += intDigits;
    size_t fracDigits = 0;
    if (pos < s.size() && s[pos] == '.') {
        fracDigits = digitRun(s, pos + 1);
        pos += 1 + fracDigits;
    }
    if (intDigits + fracDigits == 0) return {};
    if (pos < s.size() && std::string_view("eEdD").find(s[pos]) != std::string_view::npos) {
        const size_t signLength = (pos + 1 < s.size() && (s[pos + 1] == '+' || s[pos + 1] == '-')) ? 1 : 0;
        const size_t expDigits = digitRun(s, pos + 1 + signLength);
        if (expDigits > 0) {
            characters[qsizetype(pos)] = 'e';
            pos += 1 + signLength + expDigits;
        }
    }
    return s.substr(start, pos - start);
}

struct Mask {
    int integerZeros = 0;
    int decimalZeros = 0;
    int decimalHashes = 0;
};

Mask parseMask(const QString& mask)
{
    Mask result;
    bool afterPoint = false;
    for (QChar c : mask) {
        if (c == u'.') afterPoint = true;
        else if (c == u'0' && !afterPoint) ++result.integerZeros;
        else if (c == u'0') ++result.decimalZeros;
        else if (c == u'#' && afterPoint) ++result.decimalHashes;
    }
    return result;
}

// The value as 15 significant decimal digits and the number of them before the point;
// rounding may carry one more digit in front. (Room for the 17 digits a shortest text
// may have before it is turned down.)
struct Decimal {
    bool negative = false;
    char digits[kSignificantDigits + 3] = {};
    int count = 0;
    int pointPos = 0;
};

// The digits and exponent of scientific text ("-d.ddde+XX").
Decimal fromScientific(const char* buffer, const char* end)
{
    Decimal result;
    const char* at = buffer;
    if (*at == '-') {
        result.negative = true;
        ++at;
    }
    for (; at < end && *at != 'e'; ++at)
        if (isDigit(*at)) result.digits[result.count++] = *at;
    int exponent = 0;
    std::from_chars(at + 1 + (at[1] == '+' ? 1 : 0), end, exponent);
    result.pointPos = exponent + 1;
    return result;
}

// Where the shortest text has more digits than 15, nothing; nothing either for zero and
// the subnormal values, whose fewer bits do not keep 15 digits.
std::optional<Decimal> shortestDecimal(double value)
{
    if (!std::isnormal(value)) return std::nullopt;
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const Decimal shortest = fromScientific(buffer, end);
    if (shortest.count > kSignificantDigits) return std::nullopt;
    return shortest;
}

// A decimal of at most 15 significant digits comes back from the double nearest to it
// when that is taken to 15 digits; so where the shortest text of a value that reads back
// as the value has no more digits, it is the value taken to 15 digits (its missing digits
// zeros), and the quick shortest conversion spares the slower one with a precision.
Decimal toDecimal(double value)
{
    if (const std::optional<Decimal> shortest = shortestDecimal(value)) return *shortest;
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                    kSignificantDigits - 1).ptr;
    return fromScientific(buffer, end);
}

// Keeps `decimals` digits after the point, rounding a half away from zero.
void roundTo(Decimal& d, int decimals)
{
    const int keep = d.pointPos + decimals;
    if (keep >= d.count) return;
    if (keep < 0) {
        d.count = 0;
        return;
    }
    bool roundUp = d.digits[keep] >= '5';
    d.count = keep;
    for (int i = keep - 1; roundUp && i >= 0; --i) {
        char& digit = d.digits[i];
        roundUp = digit == '9';
        digit = roundUp ? '0' : static_cast<char>(digit + 1);
    }
    if (roundUp) {
        std::memmove(d.digits + 1, d.digits, size_t(d.count));
        d.digits[0] = '1';
        ++d.count;
        ++d.pointPos;
    }
}

// Digit i counted from the decimal point (0 = first integer digit), 0 outside the digits.
char digitAt(const Decimal& d, int i)
{
    return i >= 0 && i < d.count ? d.digits[i] : '0';
}

// The general number form of 15 digits at most (no trailing zero among them): fixed
// from 1E-4 up to below 1E+15, otherwise one digit, the others after the point and an
// exponent of at least two digits, as printf's "%.15G" lays them out.
char* writeGeneral(const Decimal& d, char* out)
{
    if (d.negative) *out++ = '-';
    const int exponent = d.pointPos - 1;
    if (exponent < -4 || exponent >= kSignificantDigits) {
        *out++ = d.digits[0];
        if (d.count > 1) *out++ = '.';
        out = std::copy(d.digits + 1, d.digits + d.count, out);
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        if (std::abs(exponent) < 10) *out++ = '0';
        return std::to_chars(out, out + 4, std::abs(exponent)).ptr;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(d.digits, d.digits + d.count, out);
    }
    for (int i = 0; i <= exponent; ++i) *out++ = digitAt(d, i);
    if (d.count > exponent + 1) *out++ = '.';
    return d.count > exponent + 1 ? std::copy(d.digits + exponent + 1, d.digits + d.count, out) : out;
}

// The number at the start of ASCII characters without blanks, as Val reads it.
double valueOf(Characters& ascii)
{
    const std::string_view number = numericPrefix(ascii);
    if (number.empty()) return 0.0;
    if (const std::optional<double> plain = PlainDecimal::read(number)) return *plain;
    double value = 0.0;
    auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    return error == std::errc() ? value : 0.0;
}

// The characters Format gives.
Characters formatted(double value, const Mask& m)
{
    Decimal d = toDecimal(std::isfinite(value) ? value : 0.0);
    const int decimals = m.decimalZeros + m.decimalHashes;
    roundTo(d, decimals);

    // The integer digits without leading zeros, then as many zeros in front as the mask asks.
    int first = 0;
    while (first < d.pointPos && digitAt(d, first) == '0') ++first;
    const int integerDigits = std::max(d.pointPos - first, m.integerZeros);
    int fractionDigits = decimals;
    while (fractionDigits > m.decimalZeros && digitAt(d, d.pointPos + fractionDigits - 1) == '0') --fractionDigits;

    Characters text;
    text.reserve(integerDigits + fractionDigits + 2);
    text.append('-');
    bool nonZero = false;
    for (int i = d.pointPos - integerDigits; i < d.pointPos; ++i) text.append(digitAt(d, i));
    if (fractionDigits > 0) text.append('.');
    for (int i = 0; i < fractionDigits; ++i) text.append(digitAt(d, d.pointPos + i));
    for (const char c : text) nonZero = nonZero || (c >= '1' && c <= '9');
    if (!d.negative || !nonZero) text.remove(0);
    return text;
}

}  // namespace

double Val(const QString& text)
{
    Characters ascii = compactAscii(text);
    return valueOf(ascii);
}

QString Format(double value, const QString& mask)
{
    const Characters text = formatted(value, parseMask(mask));
    return QString::fromLatin1(text.data(), text.size());
}

namespace {

// The last values rounded, by the bits of the value: a save or a redraw rounds each
// point's coordinates several times over.
struct RoundedValue {
    quint64 bits = 0;
    double rounded = 0;
    qint8 integerZeros = -1;  // none remembered yet
    qint8 decimalZeros = 0;
    qint8 decimalHashes = 0;

    bool holds(quint64 valueBits, const Mask& m) const
    {
        return bits == valueBits && integerZeros == m.integerZeros && decimalZeros == m.decimalZeros
               && decimalHashes == m.decimalHashes;
    }
};

// Room for both coordinates of the points of a large contour list.
constexpr std::size_t kRoundedValues = 16384;

}  // namespace

double FormattedValue(double value, const QString& mask)
{
    thread_local std::vector<RoundedValue> remembered(kRoundedValues);
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const Mask m = parseMask(mask);
    RoundedValue& slot = remembered[(bits ^ (bits >> 29) ^ (bits >> 47)) % kRoundedValues];
    if (slot.holds(bits, m)) return slot.rounded;
    Characters text = formatted(value, m);
    const double rounded = valueOf(text);
    // Masks of more than a hundred signs are not remembered.
    if (std::max({m.integerZeros, m.decimalZeros, m.decimalHashes}) < 100)
        slot = {bits, rounded, qint8(m.integerZeros), qint8(m.decimalZeros), qint8(m.decimalHashes)};
    return rounded;
}

QString FormatLocale(double value, const QString& mask, const QLocale& locale)
{
    QString text = mask.isEmpty() ? GeneralNumber(value) : Format(value, mask);
    if (text.startsWith(u'-')) text.replace(0, 1, locale.negativeSign());
    return text.replace(u'.', locale.decimalPoint());
}

qint64 CInt(double value)
{
    if (std::isnan(value)) return 0;
    // rint follows the default rounding mode, which sends halves to the even neighbour.
    const double rounded = std::rint(value);
    constexpr double limit = 9.2233720368547748e18;  // 2^63, the first double beyond qint64
    if (rounded >= limit) return std::numeric_limits<qint64>::max();
    if (rounded < -limit) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

std::optional<qint32> CLng(double value)
{
    const double rounded = std::rint(value);
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

QString GeneralNumber(double value)
{
    NumberBuffer buffer;
    const std::string_view text = GeneralNumber(value, buffer);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string_view GeneralNumber(double value, NumberBuffer& buffer)
{
    char* end = buffer.data();
    if (value == 0.0) {
        *end++ = '0';
    } else if (const std::optional<Decimal> shortest = shortestDecimal(value)) {
        end = writeGeneral(*shortest, end);
    } else {
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value, std::chars_format::general,
                            kSignificantDigits).ptr;
        std::transform(buffer.data(), end, buffer.data(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    }
    *end = '\0';
    return {buffer.data(), size_t(end - buffer.data())};
}

QString GeneralNumberLocale(double value, const QLocale& locale)
{
    return GeneralNumber(value).replace(u'.', locale.decimalPoint());
}

}  // namespace VbNumber
