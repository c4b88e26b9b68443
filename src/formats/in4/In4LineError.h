#pragma once

#include <stdexcept>
#include <string>

// A line of IN4 text that the reader cannot take: the load stops at it. The text says
// why, in words the open's message shows the user.
class In4LineError : public std::runtime_error {
public:
    explicit In4LineError(const std::string& what) : std::runtime_error(what) {}
};
