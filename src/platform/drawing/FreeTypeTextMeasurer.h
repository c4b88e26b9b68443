#pragma once

#include <memory>

#include "platform/drawing/TextMeasurer.h"

// Measures with the typeface's own glyphs: fontconfig finds the file (Arial resolves to the
// metric-compatible Liberation Sans, Times New Roman to Liberation Serif), FreeType reads the
// advances and outlines. Shape fonts (.shx) are measured with Liberation Sans. Faces and
// glyph metrics are cached, so measuring a text costs one look-up per character.
class FreeTypeTextMeasurer : public TextMeasurer {
public:
    FreeTypeTextMeasurer();
    ~FreeTypeTextMeasurer() override;
    FreeTypeTextMeasurer(const FreeTypeTextMeasurer&) = delete;
    FreeTypeTextMeasurer& operator=(const FreeTypeTextMeasurer&) = delete;

    TextExtents measure(const QString& text, const FontSpec& font) override;
    // The font file a style resolves to; empty when no font is installed.
    QString resolvedFile(const FontSpec& font);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
