#include "platform/text/clsTextUtil.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/text/VbNumber.h"

namespace {

const QLatin1StringView kReversedQuarterKey("BC,BL");
const QLatin1StringView kQuarterKey("BL,BC");

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// The reversed key counts only where it is a line's whole key: at the start of the line
// (after blanks), followed by "=", "," or the end of the line. A value that happens to
// hold the same letters is not touched.
bool reversedKeyAt(const QString& text, qsizetype at)
{
    if (!QStringView(text).sliced(at).startsWith(kReversedQuarterKey)) return false;
    const qsizetype after = at + kReversedQuarterKey.size();
    if (after == text.size()) return true;
    const QChar next = text.at(after);
    return next == u'=' || next == u',' || isLineEnd(next);
}

// The trimmed text as ASCII with "," made ".", or nothing when a character cannot be part
// of a number.
std::optional<std::string> numberCharacters(const QString& text)
{
    std::string result;
    const QString trimmed = text.trimmed();
    result.reserve(std::size_t(trimmed.size()));
    for (QChar c : trimmed) {
        if (c.unicode() > 0x7F) return std::nullopt;
        result.push_back(c == u',' ? '.' : char(c.unicode()));
    }
    return result;
}

bool startsLikeNumber(const std::string& s)
{
    return !s.empty() && ((s[0] >= '0' && s[0] <= '9') || s[0] == '.');
}

}  // namespace

std::optional<double> clsTextUtil::TextToNumber(const QString& text) const
{
    const std::optional<std::string> chars = numberCharacters(text);
    if (!chars) return std::nullopt;
    const bool negative = !chars->empty() && chars->front() == '-';
    const bool hasSign = negative || (!chars->empty() && chars->front() == '+');
    const std::string digits = chars->substr(hasSign ? 1 : 0);
    // from_chars would also take "inf" and "nan"; a number starts with a digit or the point.
    if (!startsLikeNumber(digits)) return std::nullopt;
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

double clsTextUtil::LeadingNumber(const QString& text) const
{
    QString decimal = text;
    return VbNumber::Val(decimal.replace(QLatin1Char(','), QLatin1Char('.')));
}

QString clsTextUtil::NormalizeIn4(const QString& text) const
{
    QString result = text;
    bool atLineStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (isLineEnd(c)) {
            atLineStart = true;
            continue;
        }
        if (!atLineStart || c == u' ') continue;
        atLineStart = false;
        if (reversedKeyAt(result, i)) result.replace(i, kQuarterKey.size(), kQuarterKey);
    }
    return result;
}

PersonName clsTextUtil::SplitFullName(const QString& fullName) const
{
    return NameDeclension::split(fullName);
}

PersonName clsTextUtil::DeclineGenitive(const QString& fullName) const
{
    return NameDeclension::declineFullName(fullName, NameDeclension::Case::Genitive);
}

PersonName clsTextUtil::DeclineDative(const QString& fullName) const
{
    return NameDeclension::declineFullName(fullName, NameDeclension::Case::Dative);
}
