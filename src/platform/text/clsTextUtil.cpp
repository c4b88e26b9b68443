#include "platform/text/clsTextUtil.h"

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

}  // namespace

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
