#pragma once

#include <QString>

// The system's own words for why a call failed (errno), as the user is told them: "No space
// left on device".
QString systemReason(int code);
