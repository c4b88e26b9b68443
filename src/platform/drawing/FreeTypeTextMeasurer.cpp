/*
 * Measures a text's ink box in units of its font's capital height. A FontSpec becomes a family
 * (its typeface, else the family of a known file, else Liberation Sans); fontconfig picks a file
 * for that family, weight and slant; FreeType opens the file, and each face keeps the unscaled
 * metrics of glyphs as they are first asked for. Impl caches both look-ups, so measuring again in
 * the same style skips fontconfig and the file.
 */
#include "platform/drawing/FreeTypeTextMeasurer.h"

#include <QHash>
#include <QString>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <memory>

#include "platform/drawing/FontFiles.h"

namespace {

// Used when a style names neither a typeface nor a known file, as with shape fonts.
const QString FallbackFamily = QStringLiteral("Liberation Sans");

// Glyph metrics in font units.
struct Glyph {
    // Advance, left bearing, ink width, top above the baseline and ink height, in that order.
    long advance = 0;
    long left = 0;
    long width = 0;
    long top = 0;
    long height = 0;
};

// One face with the metrics of the glyphs measured so far.
struct Face {
    FT_Face face = nullptr;
    double capHeight = 1.0;
    QHash<char32_t, Glyph> glyphs;

    ~Face()
    {
        if (face) FT_Done_Face(face);
    }
    const Glyph& glyph(char32_t c)
    {
        auto found = glyphs.find(c);
        if (found != glyphs.end()) return *found;
        return *glyphs.insert(c, load(c));
    }
    Glyph load(char32_t c) const
    {
        const FT_UInt index = FT_Get_Char_Index(face, c);
        // Unscaled loading gives font units, so ratios to the capital height need no point size; a
        // glyph that fails to load counts as all zeros, with no ink and no advance.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        const FT_Glyph_Metrics& m = face->glyph->metrics;
        return {m.horiAdvance, m.horiBearingX, m.width, m.horiBearingY, m.height};
    }
};

// Capital letters are one text height high: the OS/2 capital height, else the height of "H".
double capHeightOf(Face& face)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.face, FT_SFNT_OS2));
    // The OS/2 table holds sCapHeight only from version 2 on.
    if (os2 && os2->version >= 2 && os2->sCapHeight > 0) return os2->sCapHeight;
    const long height = face.glyph(U'H').height;
    // With no ink in "H", 0.7 of the em is taken: 1433.6 units for a 2048-unit em.
    return height > 0 ? double(height) : face.face->units_per_EM * 0.7;
}

QString familyOf(const FontSpec& font, bool& bold, bool& italic)
{
    // A named typeface keeps the spec's weight and slant; a known file replaces them with its own.
    if (!font.typeface.isEmpty()) return font.typeface;
    if (const auto known = FontFiles::typefaceOfFile(font.fontFile)) {
        bold = known->bold;
        italic = known->italic;
        return known->typeface;
    }
    return FallbackFamily;
}

}  // namespace

struct FreeTypeTextMeasurer::Impl {
    FT_Library library = nullptr;
    FcConfig* config = nullptr;
    QHash<QString, QString> files;                   // font key -> file
    // A face that cannot be opened is kept as null, so the file is not tried again.
    std::map<QString, std::unique_ptr<Face>> faces;  // file -> face, null when it cannot be read

    Impl()
    {
        FT_Init_FreeType(&library);
        config = FcInitLoadConfigAndFonts();
    }
    ~Impl()
    {
        // Faces are closed before the FreeType library, which they need while closing.
        faces.clear();
        if (library) FT_Done_FreeType(library);
        if (config) FcConfigDestroy(config);
    }

    QString match(const QString& family, bool bold, bool italic) const
    {
        FcPattern* pattern = FcPatternCreate();
        // fontconfig copies the string, so the temporary UTF-8 buffer may go once the call
        // returns.
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        // The configuration's and the default substitutions must fill the pattern before
        // FcFontMatch; the match it returns belongs to the caller and is destroyed below.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(config, pattern, &result);
        QString file;
        FcChar8* path = nullptr;
        if (found && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch)
            file = QString::fromUtf8(reinterpret_cast<const char*>(path));
        if (found) FcPatternDestroy(found);
        FcPatternDestroy(pattern);
        return file;
    }

    QString fileFor(const FontSpec& font)
    {
        // The key joins typeface, file and a style number from 0 to 3, so bold italic Arial
        // without a file is "Arial||3".
        const QString key = font.typeface + QLatin1Char('|') + font.fontFile + QLatin1Char('|')
            + QString::number(int(font.bold) * 2 + int(font.italic));
        auto known = files.find(key);
        if (known != files.end()) return *known;
        bool bold = font.bold;
        bool italic = font.italic;
        const QString family = familyOf(font, bold, italic);
        // Without a fontconfig configuration the file is empty, which open turns into a null face.
        return *files.insert(key, config ? match(family, bold, italic) : QString());
    }

    Face* faceFor(const FontSpec& font)
    {
        const QString file = fileFor(font);
        auto found = faces.find(file);
        if (found != faces.end()) return found->second.get();
        return faces.emplace(file, open(file)).first->second.get();
    }

    std::unique_ptr<Face> open(const QString& file) const
    {
        auto face = std::make_unique<Face>();
        // On any failure the handle is cleared so ~Face does not close a face that never opened.
        if (!library || file.isEmpty() || FT_New_Face(library, file.toLocal8Bit().constData(), 0, &face->face) != 0) {
            face->face = nullptr;
            return nullptr;
        }
        face->capHeight = capHeightOf(*face);
        return face;
    }
};

FreeTypeTextMeasurer::FreeTypeTextMeasurer() : m_impl(std::make_unique<Impl>()) {}

FreeTypeTextMeasurer::~FreeTypeTextMeasurer() = default;

QString FreeTypeTextMeasurer::resolvedFile(const FontSpec& font)
{
    return m_impl->fileFor(font);
}

// Without any font installed a character is taken as 0.6 of the height wide.
TextExtents FreeTypeTextMeasurer::measure(const QString& text, const FontSpec& font)
{
    Face* face = m_impl->faceFor(font);
    const QList<uint> codes = text.toUcs4();
    // With no face, "ABC" measures 0 to 1.8 across and 0 to 1 up; an empty text is 0 high.
    if (!face) return {0.0, 0.6 * codes.size(), 0.0, codes.isEmpty() ? 0.0 : 1.0};
    double pen = 0.0;
    // The box starts inverted so the first inked glyph sets all four sides.
    TextExtents ink{1e300, -1e300, 1e300, -1e300};
    for (uint code : codes) {
        const Glyph& g = face->glyph(code);
        // Blanks have no ink and only move the pen.
        if (g.width > 0 || g.height > 0) {
            ink.left = std::min(ink.left, pen + g.left);
            ink.right = std::max(ink.right, pen + g.left + g.width);
            ink.top = std::max(ink.top, double(g.top));
            ink.bottom = std::min(ink.bottom, double(g.top - g.height));
        }
        pen += g.advance;
    }
    // A text of blanks keeps its total advance as width, with no height.
    if (ink.left > ink.right) ink = {0.0, pen, 0.0, 0.0};  // blanks only: their advance
    const double unit = face->capHeight;
    // Dividing by the capital height makes a capital exactly 1 high: with a capital height of
    // 1409, a glyph top at 1409 gives 1.0.
    return {ink.left / unit, ink.right / unit, ink.bottom / unit, ink.top / unit};
}
