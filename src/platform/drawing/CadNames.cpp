/*
 * Checks symbol names and lineweights against fixed rules and gives the case-free comparison key
 * for names. Bad names throw a refusal, while lineweights get a yes-or-no answer.
 */
#include "platform/drawing/CadNames.h"

#include <algorithm>
#include <array>

#include "platform/drawing/CadError.h"

namespace CadNames {

void checkSymbolName(const QString& name, const QString& what)
{
    static const QString forbidden = QStringLiteral("<>/\\\":;?*|=`");
    const bool blanks = name.isEmpty() || name.front().isSpace() || name.back().isSpace();
    // Control characters below space are refused as well as the listed punctuation.
    const bool bad = std::any_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c) || c < QChar(32); });
    if (blanks || bad || name.size() > 255)
        throw CadError::refused(QStringLiteral("Недопустимое имя (%1): \"%2\"").arg(what, name));
}

bool isLineweight(int value, bool byLayerAllowed)
{
    static constexpr std::array<int, 24> Weights = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                                    53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    // -3 passes in every context, and -1 and -2 pass only when allowed. Anything else must be one
    // of the 24 listed weights, so 22, for example, is refused.
    if (value == -3) return true;
    if (value == -1 || value == -2) return byLayerAllowed;
    return std::find(Weights.begin(), Weights.end(), value) != Weights.end();
}

QString key(const QString& name)
{
    // Uses Unicode case folding rather than upper-casing.
    return name.toCaseFolded();
}

}  // namespace CadNames
