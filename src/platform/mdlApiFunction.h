#pragma once

#include <QString>

// Services of the system.
namespace mdlApiFunction {

// A new GUID as 32 upper-case hexadecimal digits without separators or braces: the
// first field as 8 digits, the second and third as 4, then the eight bytes in order.
QString NewGuid();

}  // namespace mdlApiFunction
