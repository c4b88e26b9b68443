#pragma once

#include "platform/drawing/TextMeasurer.h"

// Texts of tests: every character is the same width (in text heights), capitals one height
// high, no descent.
class FixedTextMeasurer : public TextMeasurer {
public:
    explicit FixedTextMeasurer(double characterWidth = 0.5) : m_width(characterWidth) {}
    TextExtents measure(const QString& text, const FontSpec&) override
    {
        return {0.0, m_width * double(text.size()), 0.0, text.isEmpty() ? 0.0 : 1.0};
    }

private:
    double m_width;
};
