/*
 * Rounds a double at a decimal place by printing it with fifteen significant digits, rounding that
 * digit string by hand and reading it back, so the result matches what a formatted and re-read
 * number gives. It also counts the decimals a mask keeps.
 */
#include "geometry/DecimalRound.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace DecimalRound {

double roundTo(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0) return value;
    constexpr int significant = 15;
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", significant - 1, std::fabs(value));
    std::string digits(1, text[0]);
    digits.append(text + 2, significant - 1);
    // Example: 2.675 prints as 2.67500000000000e+00, so digits are "267500000000000" and the
    // exponent is 0. With decimals 2, kept is 3; digit '5' rounds "267" up to "268", which is read
    // back as 268e-2 = 2.68.
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    const int kept = exponent + 1 + decimals;  // digits left of the rounding place
    // At 15 or more, the rounding place lies past the printed digits. Below 0, it lies left of a
    // digit that already rounds to zero.
    if (kept >= significant) return value;
    if (kept < 0) return 0.0;

    std::string whole = digits.substr(0, static_cast<size_t>(kept));
    if (digits[static_cast<size_t>(kept)] >= '5') {
        int i = kept - 1;
        for (; i >= 0 && whole[static_cast<size_t>(i)] == '9'; --i) whole[static_cast<size_t>(i)] = '0';
        // A run of nines carries into a new leading digit, so "99" becomes "100".
        if (i < 0)
            whole.insert(whole.begin(), '1');
        else
            ++whole[static_cast<size_t>(i)];
    }
    // With kept 0, 0.04 at one decimal leaves no digits and gives 0. 0.06 gives "1", which is 0.1.
    if (whole.empty()) return 0.0;
    const std::string scaled = whole + "e" + std::to_string(-decimals);
    const double magnitude = std::strtod(scaled.c_str(), nullptr);
    return value < 0 ? -magnitude : magnitude;
}

int decimalsOfMask(const QString& mask)
{
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    if (point < 0) return 0;
    int count = 0;
    for (qsizetype i = point + 1; i < mask.size() && (mask[i] == QLatin1Char('0') || mask[i] == QLatin1Char('#')); ++i)
        ++count;
    return count;
}

}  // namespace DecimalRound
