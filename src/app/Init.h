#pragma once

#include "platform/text/InitText.h"

// The start module's helpers on the application state; those that need nothing of it
// are the platform's (InitText.h).
namespace Init {

// Whether new parcels and land uses of a read file are drawn filled.
bool GetFillPolygons();

}  // namespace Init
