/*
 * Reads typed answers into numbers, points and angles, and trims prompts and words for the command
 * line. Each reader returns nullopt rather than a partial value when any part fails to parse.
 */
#include "platform/drawing/CadAnswers.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace CadAnswers {

namespace {

std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // A value that parses but is infinite or NaN counts as a failure.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

QString shownPrompt(const QString& prompt)
{
    qsizetype start = 0;
    while (start < prompt.size() && (prompt[start] == u'\r' || prompt[start] == u'\n')) ++start;
    return prompt.mid(start);
}

std::optional<CadPoint> typedPoint(const QString& text)
{
    const QStringList parts = text.split(u',');
    // Commas separate the coordinates, so a decimal comma cannot be used here. "1,2" gives z 0;
    // "1" and "1,2,3,4" are refused.
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    const auto x = number(parts[0]), y = number(parts[1]);
    const auto z = parts.size() == 3 ? number(parts[2]) : std::optional<double>(0.0);
    if (!x || !y || !z) return std::nullopt;
    return CadPoint{*x, *y, *z};
}

std::optional<double> typedAngle(const QString& text)
{
    // A decimal comma becomes a dot first, so "12,5" reads as 12.5 degrees, about 0.218 radians.
    const auto degrees = number(QString(text).replace(u',', u'.'));
    return degrees ? std::optional<double>(*degrees * M_PI / 180.0) : std::nullopt;
}

CadPoint orthogonal(const CadPoint& picked, const CadPoint& base)
{
    // A tie goes horizontal. Picked (5,2) with base (0,0) becomes (5,0); picked (1,4) becomes
    // (0,4). The picked z is kept in both cases.
    if (std::abs(picked.x - base.x) >= std::abs(picked.y - base.y)) return {picked.x, base.y, picked.z};
    return {base.x, picked.y, picked.z};
}

QString firstWord(const QString& text)
{
    const QString trimmed = text.trimmed();
    // "  YES please" gives "YES"; text with no blank comes back whole once trimmed.
    const qsizetype blank = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    return blank < 0 ? trimmed : trimmed.left(blank);
}

}  // namespace CadAnswers
