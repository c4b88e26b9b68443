/*
 * Asks the user for a point, a text or an angle, and does plane arithmetic on points. Each Get
 * method wraps a call on CadInput in a lambda and hands it to ask. Ask finds the input through the
 * document's host, runs the question and turns every failed outcome into a CadError.
 */
#include "platform/drawing/CadUtility.h"

#include <cmath>
#include <numbers>

#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadInput.h"

template <typename Answer, typename Ask>
Answer CadUtility::ask(Ask question)
{
    // Holding a shared pointer keeps the document alive while the user answers. This requires the
    // document to be owned by a std::shared_ptr already, or shared_from_this throws.
    const std::shared_ptr<CadDocument> keep = m_document.shared_from_this();
    const std::shared_ptr<CadApplication> host = keep->host();
    CadInput* input = host ? host->input() : nullptr;
    // Having no host, or a host without an input, is refused rather than cancelled, so callers can
    // tell it apart from the user backing out.
    if (!input) throw CadError::refused(QStringLiteral("Некому ответить на запрос чертежа"));
    const std::optional<Answer> answer = question(*input, *keep);
    // An empty answer and a drawing the host no longer holds both raise the cancelled error, so a
    // caller never gets an answer meant for a closed drawing.
    if (!answer || !host->holds(*keep)) throw CadError::cancelled();
    return *answer;
}

CadPoint CadUtility::GetPoint(const std::optional<CadPoint>& basePoint, const QString& prompt)
{
    return ask<CadPoint>([&](CadInput& input, CadDocument& drawing) { return input.point(drawing, basePoint, prompt); });
}

QString CadUtility::GetString(bool hasSpaces, const QString& prompt)
{
    return ask<QString>([&](CadInput& input, CadDocument& drawing) { return input.text(drawing, hasSpaces, prompt); });
}

double CadUtility::GetAngle(const std::optional<CadPoint>& basePoint, const QString& prompt)
{
    return ask<double>([&](CadInput& input, CadDocument& drawing) { return input.angle(drawing, basePoint, prompt); });
}

CadPoint CadUtility::PolarPoint(const CadPoint& point, double angle, double distance) const
{
    // The z of the point is carried over unchanged. For example, (1, 1, 3) with angle π/2 and
    // distance 2 gives about (1, 3, 3).
    return {point.x + distance * std::cos(angle), point.y + distance * std::sin(angle), point.z};
}

double CadUtility::AngleFromXAxis(const CadPoint& first, const CadPoint& second) const
{
    const double angle = std::atan2(second.y - first.y, second.x - first.x);
    // atan2 returns values in (−π, π], so negative results get a full turn added. For example,
    // from (0, 0) to (0, −1) gives −π/2, which becomes 3π/2.
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}
