#pragma once

#include <QString>
#include <optional>

#include "platform/drawing/CadPoint.h"

// What the user types or clicks in answer to the drawing's questions, as the CAD workspace
// reads it.
namespace CadAnswers {

// The prompt as the command line shows it: the CR LF that routines put before it dropped.
QString shownPrompt(const QString& prompt);
// "x,y" or "x,y,z" with "." for the decimals; blanks around the numbers are allowed.
std::optional<CadPoint> typedPoint(const QString& text);
// Degrees counter-clockwise from the x axis, with "." or "," for the decimals, as radians.
std::optional<double> typedAngle(const QString& text);
// With ORTHOMODE on, a picked point moves onto the horizontal or vertical through the base
// point, whichever lies nearer.
CadPoint orthogonal(const CadPoint& picked, const CadPoint& base);
// The answer to a question that does not allow blanks ends at the first one.
QString firstWord(const QString& text);

}  // namespace CadAnswers
