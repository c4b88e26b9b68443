/*
 * Looks up values in a kept record's group list by code, returning the first match or the caller's
 * default. All numeric reads go through number, so an unreadable or non-finite value counts as
 * missing.
 */
#include "platform/drawing/DxfTagValues.h"

#include <cmath>

namespace {

bool number(const DxfTag& tag, double& value)
{
    bool ok = false;
    value = tag.value.trimmed().toDouble(&ok);
    // Surrounding spaces are allowed; NaN and infinity are rejected.
    return ok && std::isfinite(value);
}

}  // namespace

bool DxfTagValues::has(int code) const
{
    for (const DxfTag& tag : m_tags)
        if (tag.code == code) return true;
    return false;
}

QString DxfTagValues::text(int code) const
{
    for (const DxfTag& tag : m_tags)
        if (tag.code == code) return tag.value;
    return {};
}

double DxfTagValues::real(int code, double otherwise) const
{
    double value = 0.0;
    // Only the first group with the code counts: if it does not read, the default comes back even
    // when a later one would.
    for (const DxfTag& tag : m_tags)
        if (tag.code == code) return number(tag, value) ? value : otherwise;
    return otherwise;
}

int DxfTagValues::integer(int code, int otherwise) const
{
    const double value = real(code, otherwise);
    // Truncates toward zero, so 3.9 gives 3 and -2.5 gives -2. A value outside int range gives the
    // default.
    return std::abs(value) < 2147483647.0 ? int(value) : otherwise;
}

std::vector<double> DxfTagValues::reals(int code) const
{
    std::vector<double> out;
    double value = 0.0;
    for (const DxfTag& tag : m_tags)
        if (tag.code == code && number(tag, value)) out.push_back(value);
    return out;
}

QPointF DxfTagValues::point(int code, const QPointF& otherwise) const
{
    const std::vector<QPointF> all = points(code);
    return all.empty() ? otherwise : all.front();
}

std::vector<QPointF> DxfTagValues::points(int code) const
{
    std::vector<QPointF> out;
    double x = 0.0, y = 0.0;
    // The y group must directly follow its x. A split pair is skipped, so point gives the first
    // complete pair, not necessarily the first x.
    for (size_t i = 0; i + 1 < m_tags.size(); ++i)
        if (m_tags[i].code == code && m_tags[i + 1].code == code + 10 && number(m_tags[i], x) && number(m_tags[i + 1], y))
            out.emplace_back(x, y);
    return out;
}
