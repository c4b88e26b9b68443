#pragma once

#include <QVariant>

namespace mdlServiceFunc {

// A typed value as a number: the locale's reading first, then the leading number of its
// text with "."; above 1e20 warns "Очень большое значение, повторите ввод" and gives 0; a
// value with no text form warns "Ошибка ввода, повторите ввод" and gives 0.
double ReadNumber(const QVariant& value);

}  // namespace mdlServiceFunc
