#include "office/CaseForms.h"

#include <QStringList>

namespace mdlRegCard {

namespace {

const QChar kBlank = u' ';

// The trimmed name less its last `cut` letters, then the ending.
std::optional<QString> replaceEnd(const QString& name, qsizetype cut, QStringView ending)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QString();
    if (trimmed.size() < cut) return std::nullopt;
    return trimmed.chopped(cut).append(ending);
}

// The qualitative adjectives that begin place names; every other adjective a place name
// begins with is made of a place, with one of the suffixes below.
const char16_t* const kQualitativeAdjectives[] = {u"велика", u"мала", u"нова", u"стара", u"перша", u"друга"};
const char16_t* const kPlaceAdjectiveSuffixes[] = {u"ська", u"цька", u"зька"};

bool isFeminineAdjective(const QString& part)
{
    const QString lower = part.toLower();
    for (const char16_t* adjective : kQualitativeAdjectives)
        if (lower == QStringView(adjective)) return true;
    for (const char16_t* suffix : kPlaceAdjectiveSuffixes)
        if (lower.size() > 4 && lower.endsWith(QStringView(suffix))) return true;
    return false;
}

// A part before the last of a hyphenated name. An adjective agrees with the last part and is
// declined with it ("Велика-", "Лиманська-Друга"); a noun keeps its own form, whatever its
// ending ("Кам'янка-Бузька", "Рава-Руська", "Кам'янець-Подільська"), and so do a stem
// ("Ново-") and a preposition ("-за-").
QString leadingPart(const QString& part)
{
    return isFeminineAdjective(part) ? part.chopped(1) + QStringLiteral("ої") : part;
}

}  // namespace

std::optional<QString> RodOi(const QString& word)
{
    return replaceEnd(word, 1, u"ої");
}

std::optional<QString> AdjRod(const QString& name)
{
    if (name.trimmed().isEmpty()) return QString();
    QStringList parts = name.trimmed().split(u'-');
    const QString last = parts.takeLast().trimmed();
    if (last.isEmpty()) return std::nullopt;
    for (QString& part : parts) part = leadingPart(part.trimmed());
    return (parts << *RodOi(last)).join(u'-');
}

std::optional<QString> SovetRod(const QString& name)
{
    QStringList words = name.split(kBlank, Qt::SkipEmptyParts);
    if (words.isEmpty()) return QString();
    if (words.size() > 1 && words.last().compare(QStringLiteral("рада"), Qt::CaseInsensitive) == 0) words.removeLast();
    if (words.size() < 2) return std::nullopt;
    for (QString& word : words) {
        const std::optional<QString> declined = AdjRod(word);
        if (!declined) return std::nullopt;
        word = *declined;
    }
    return words.join(kBlank);
}

std::optional<QString> RaionRod(const QString& name)
{
    return replaceEnd(name, 2, u"ого");
}

std::optional<QString> RAdmRod(const QString& name)
{
    return replaceEnd(name, 2, u"ої");
}

std::optional<QString> RAdmIm(const QString& name)
{
    return replaceEnd(name, 2, u"а");
}

std::optional<QString> OblastRod(const QString& name)
{
    return replaceEnd(name, 1, u"ої");
}

}  // namespace mdlRegCard
