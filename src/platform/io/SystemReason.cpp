/*
 * Turns an errno code into strerror's text, decoded from the locale's encoding.
 */
#include "platform/io/SystemReason.h"

#include <cstring>

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}
