#pragma once

#include <stdexcept>
#include <string>

// A line of IN4 text that the reader cannot take: the load stops at it.
class In4LineError : public std::runtime_error {
public:
    explicit In4LineError(const std::string& what) : std::runtime_error(what) {}
};
