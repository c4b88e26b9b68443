#pragma once

#include <QString>

// A value formatted with a "0.00"-style mask and read back: rounded exactly as the
// catalogue, the editors and the exchange files show it. An empty mask keeps the value.
namespace MaskRound {

double apply(double value, const QString& mask);

}  // namespace MaskRound
