#pragma once

#include <QColor>

// Colours as the model stores them (mSmejnik::mColor, mVnutrKontur::colorZ): 32-bit values
// with red in the low byte.
namespace ColorRef {

inline QColor toColor(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline quint32 fromColor(const QColor& color)
{
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

}  // namespace ColorRef
