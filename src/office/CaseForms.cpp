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

// Both parts of a hyphenated name declined: the first only when it ends in "а".
std::optional<QString> hyphenated(const QString& whole, const QString& first, const QString& second)
{
    if (!first.endsWith(u'а') && !first.endsWith(u'о')) return replaceEnd(whole, 1, u"ої");
    if (second.isEmpty()) return std::nullopt;
    const QString head = first.endsWith(u'а') ? first.chopped(1) + QStringLiteral("ої") : first;
    return head + u'-' + second.chopped(1) + QStringLiteral("ої");
}

}  // namespace

QString FirstWord(const QString& text)
{
    if (text.trimmed().isEmpty()) return QString();
    return text.section(kBlank, 0, 0).trimmed();
}

std::optional<QString> SecondWord(const QString& text)
{
    if (text.trimmed().isEmpty()) return QString();
    const QStringList pieces = text.split(kBlank);
    if (pieces.size() < 2) return std::nullopt;
    return pieces.at(1).trimmed();
}

std::optional<QString> RodOi(const QString& word)
{
    return replaceEnd(word, 1, u"ої");
}

std::optional<QString> AdjRod(const QString& name)
{
    const QString trimmed = name.trimmed();
    const QStringList parts = trimmed.split(u'-');
    if (trimmed.isEmpty() || parts.size() > 2) return QString();
    if (parts.size() == 1) return replaceEnd(trimmed, 1, u"ої");
    return hyphenated(trimmed, parts.at(0).trimmed(), parts.at(1).trimmed());
}

std::optional<QString> SovetRod(const QString& name)
{
    if (name.trimmed().isEmpty()) return QString();
    const std::optional<QString> adjective = AdjRod(FirstWord(name));
    const std::optional<QString> second = SecondWord(name);
    if (!adjective || !second) return std::nullopt;
    const std::optional<QString> noun = RodOi(*second);
    if (!noun) return std::nullopt;
    return *adjective + kBlank + *noun;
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
