/*
 * Maps built-in number format ids to codes and back, and tells whether a format shows a date or
 * time. builtinCode and builtinId search the one table in either direction. isDateCode scans a
 * code for date placeholders that stand outside quotes, escapes and brackets that are not elapsed
 * time.
 */
#include "platform/sheet/NumberFormats.h"

#include <array>
#include <utility>

namespace NumberFormats {

namespace {

// Ids absent here, such as 27 to 36, give an empty code, though isBuiltinDate still counts them as
// dates.
const std::array<std::pair<int, const char*>, 28> kBuiltins{{
    {0, "General"},   {1, "0"},           {2, "0.00"},          {3, "#,##0"},
    {4, "#,##0.00"},  {9, "0%"},          {10, "0.00%"},        {11, "0.00E+00"},
    {12, "# ?/?"},    {13, "# ?\?/?\?"}, {14, "mm-dd-yy"},    {15, "d-mmm-yy"},
    {16, "d-mmm"},    {17, "mmm-yy"},     {18, "h:mm AM/PM"},   {19, "h:mm:ss AM/PM"},
    {20, "h:mm"},     {21, "h:mm:ss"},    {22, "m/d/yy h:mm"},  {37, "#,##0 ;(#,##0)"},
    {38, "#,##0 ;[Red](#,##0)"},          {39, "#,##0.00;(#,##0.00)"},
    {40, "#,##0.00;[Red](#,##0.00)"},     {45, "mm:ss"},        {46, "[h]:mm:ss"},
    {47, "mmss.0"},   {48, "##0.0E+0"},   {49, "@"},
}};

// The placeholders of a date or time code.
bool isDatePart(QChar c)
{
    const char16_t lower = c.toLower().unicode();
    return lower == u'd' || lower == u'm' || lower == u'y' || lower == u'h' || lower == u's';
}

bool elapsedTime(QStringView inBrackets)
{
    for (QChar c : inBrackets)
        if (!isDatePart(c)) return false;
    return true;
}

}  // namespace

QString builtinCode(int id)
{
    for (const auto& [number, code] : kBuiltins)
        if (number == id) return QString::fromLatin1(code);
    return {};
}

int builtinId(const QString& code)
{
    // Matching is exact, letter case included; a code not in the table gives -1.
    for (const auto& [number, builtin] : kBuiltins)
        if (code == QLatin1StringView(builtin)) return number;
    return -1;
}

bool isBuiltinDate(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

bool isDateCode(const QString& code)
{
    if (code.compare(QLatin1StringView("General"), Qt::CaseInsensitive) == 0) return false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u'"') {
            // A quoted literal is skipped whole, so 0 "days" is no date; an unclosed quote ends
            // the scan as no date.
            i = code.indexOf(u'"', i + 1);
            if (i < 0) return false;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // an escaped, padding or fill character
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i);
            if (close < 0) return false;
            // [h], [mm], [ss]: elapsed time; [Red], [$-419]: colour and locale
            if (close > i + 1 && elapsedTime(QStringView(code).sliced(i + 1, close - i - 1))) return true;
            i = close;
        } else if (isDatePart(c)) {
            return true;
        }
    }
    return false;
}

}  // namespace NumberFormats
