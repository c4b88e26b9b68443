#pragma once

#include <stdexcept>

// The IN4 file itself cannot be read: it is gone, or a read or a seek failed.
class In4ReadError : public std::runtime_error {
public:
    In4ReadError() : std::runtime_error("файл не удаётся прочитать") {}
};
