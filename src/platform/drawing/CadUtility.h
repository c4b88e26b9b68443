#pragma once

#include <QString>
#include <optional>

#include "platform/drawing/CadPoint.h"

class CadDocument;

// The document's utility: questions to the user through the host's input, and point and
// angle arithmetic. A question without anyone to answer it is refused; a cancelled one
// raises the cancelled error; a drawing closed while it waits counts as cancelled.
class CadUtility {
public:
    explicit CadUtility(CadDocument& document) : m_document(document) {}

    CadPoint GetPoint(const std::optional<CadPoint>& basePoint, const QString& prompt);
    QString GetString(bool hasSpaces, const QString& prompt);
    // Radians.
    double GetAngle(const std::optional<CadPoint>& basePoint, const QString& prompt);
    // The point at the distance from the point in the direction of the angle (radians).
    CadPoint PolarPoint(const CadPoint& point, double angle, double distance) const;
    // The direction from the first point to the second in the plan, radians from 0 up to 2π.
    double AngleFromXAxis(const CadPoint& first, const CadPoint& second) const;

private:
    template <typename Answer, typename Ask>
    Answer ask(Ask question);

    CadDocument& m_document;
};
