#pragma once

#include <QChar>
#include <algorithm>
#include <optional>

// Digits with at most one point and an optional leading "-", fifteen digits at most, as
// most coordinates and areas are written. The digits make a whole number exact in a
// double and dividing it by a power of ten, exact too, rounds once, so the value is the
// one the standard reader gives, only quicker. Nothing for any other form (no digit, a
// blank, an exponent), which the caller reads the long way.
namespace PlainDecimal {

inline char16_t codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

inline char16_t codeOf(QChar c)
{
    return c.unicode();
}

// Text is any range of char or QChar (std::string_view, QStringView).
template <class Text>
std::optional<double> read(const Text& text)
{
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMostDigits = 15;
    auto at = text.begin();
    const bool negative = at != text.end() && codeOf(*at) == u'-';
    if (negative) ++at;
    quint64 whole = 0;
    int digits = 0;
    int decimals = -1;
    for (; at != text.end(); ++at) {
        const char16_t c = codeOf(*at);
        if (c == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < u'0' || c > u'9' || ++digits > kMostDigits) return std::nullopt;
        whole = whole * 10 + quint64(c - u'0');
        if (decimals >= 0) ++decimals;
    }
    if (digits == 0) return std::nullopt;
    const double value = double(whole) / kPowersOfTen[std::max(decimals, 0)];
    return negative ? -value : value;
}

}  // namespace PlainDecimal
