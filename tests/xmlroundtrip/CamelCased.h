#pragma once

#include <cctype>
#include <string>

// A row's words as the name of its test case: "a lease with values through IN4" gives
// ALeaseWithValuesThroughIN4.
inline std::string camelCased(const std::string& words)
{
    std::string name;
    bool upper = true;
    for (const char c : words) {
        if (c == ' ') {
            upper = true;
            continue;
        }
        name += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}
