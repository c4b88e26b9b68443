#pragma once

// Checks of typed values.
namespace mdlServiceFunc {

// True when the value, written with two decimals, has exactly seven characters before
// the decimal point (a minus sign counts as one): the plane coordinates' form.
bool HasSevenIntDigits(double value);

}  // namespace mdlServiceFunc
