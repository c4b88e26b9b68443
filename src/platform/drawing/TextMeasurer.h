#pragma once

#include <QString>

// The typeface a text style asks for: a TrueType family with its weight and slant, or only a
// font file name (a style made in a CAD that names the file and no family).
struct FontSpec {
    QString typeface;
    QString fontFile;
    bool bold = false;
    bool italic = false;
};

// The ink of a one-line text relative to its insertion point on the baseline, in units of the
// text height (capital letters are one unit high) at width factor 1.
struct TextExtents {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
};

// Measures texts for their bounding boxes and alignment. The engine measures through this
// interface so that tests can fix the widths.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual TextExtents measure(const QString& text, const FontSpec& font) = 0;
};
