#pragma once

#include <QString>
#include <optional>

#include "platform/drawing/CadPoint.h"

class CadDocument;

// Who answers the drawing's questions: the CAD workspace in the program, a script in tests.
// Each call waits for the user and returns nothing when the user cancels (Esc). Prompts come
// as the routines give them, a leading CR LF included.
class CadInput {
public:
    virtual ~CadInput() = default;
    virtual std::optional<CadPoint> point(CadDocument& drawing, const std::optional<CadPoint>& basePoint,
                                          const QString& prompt) = 0;
    // A blank ends the answer unless spaces are allowed.
    virtual std::optional<QString> text(CadDocument& drawing, bool allowSpaces, const QString& prompt) = 0;
    // Radians counter-clockwise from the x axis.
    virtual std::optional<double> angle(CadDocument& drawing, const std::optional<CadPoint>& basePoint,
                                        const QString& prompt) = 0;
};
