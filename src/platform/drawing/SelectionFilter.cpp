/*
 * Builds a filter from pairs of DXF group codes and value strings and tests entities against it.
 * The constructor checks every code, splits each value at commas into patterns and keeps them as
 * conditions. In matches, every condition must hold and a condition holds when any of its patterns
 * matches, so "LINE,*TEXT" under code 0 admits both kinds. An empty filter admits everything.
 */
#include "platform/drawing/SelectionFilter.h"

#include "platform/drawing/CadEntity.h"
#include "platform/drawing/CadError.h"

namespace {

QRegularExpression wildcardOf(const QString& pattern)
{
    // A pattern without "*" or "?" gets an empty expression, which tells Pattern::matches to
    // compare the plain text instead.
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))) return {};
    const QString expression =
        QRegularExpression::wildcardToRegularExpression(pattern, QRegularExpression::UnanchoredWildcardConversion);
    // Anchoring makes the wildcard cover the whole value, so "A*" matches "ABC" but not "XABC".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression), QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

bool SelectionFilter::Pattern::matches(const QString& value) const
{
    if (!wildcard.pattern().isEmpty()) return wildcard.match(value).hasMatch();
    return text.compare(value, Qt::CaseInsensitive) == 0;
}

SelectionFilter::SelectionFilter(const std::vector<int>& codes, const QVariantList& values)
{
    // Codes and values are paired by index, so differing counts cannot be paired and the filter is
    // refused.
    if (codes.size() != size_t(values.size()))
        throw CadError::refused(QStringLiteral("Число кодов фильтра не равно числу значений"));
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] != 0 && codes[i] != 8)
            throw CadError::refused(QStringLiteral("Код фильтра не поддерживается: %1").arg(codes[i]));
        Condition condition{codes[i], {}};
        // An empty value still yields one empty pattern, which matches only an empty name.
        for (const QString& pattern : values[int(i)].toString().split(QLatin1Char(',')))
            condition.patterns.push_back({pattern, wildcardOf(pattern)});
        m_conditions.push_back(std::move(condition));
    }
}

bool SelectionFilter::matches(const CadEntity& entity) const
{
    for (const Condition& condition : m_conditions) {
        // Codes are limited to 0 and 8 by the constructor, so anything that is not 0 here is the
        // layer.
        const QString value = condition.code == 0 ? entity.dxfName() : entity.Layer();
        bool any = false;
        for (const Pattern& pattern : condition.patterns) any = any || pattern.matches(value);
        if (!any) return false;
    }
    return true;
}
