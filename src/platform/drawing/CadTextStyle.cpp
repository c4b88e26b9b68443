/*
 * Keeps a text style's font and sizes, with two ways to name the font. SetFont takes a typeface
 * and looks up its font file through FontFiles, while setfontFile takes a file and drops the
 * typeface, so the style carries either a typeface with its file or a bare file. Each user-facing
 * setter ends with changed(). The two restore methods, used when reading a file, assign the stored
 * fields with no checks and no changed() call.
 */
#include "platform/drawing/CadTextStyle.h"

#include "platform/drawing/CadError.h"
#include "platform/drawing/FontFiles.h"

void CadTextStyle::SetFont(const QString& typeface, bool bold, bool italic, int charset, int pitchAndFamily)
{
    // A blank or whitespace-only typeface throws before any field is touched, so a refused call
    // leaves the style exactly as it was.
    if (typeface.trimmed().isEmpty()) throw CadError::refused(QStringLiteral("Не задана гарнитура шрифта"));
    m_typeface = typeface;
    m_bold = bold;
    m_italic = italic;
    m_charset = charset;
    m_pitchAndFamily = pitchAndFamily;
    // The file name is looked up from the typeface and both style flags, so a bold or italic face
    // can map to a different file than the regular one.
    m_fontFile = FontFiles::fileOfTypeface(typeface, bold, italic);
    changed();
}

void CadTextStyle::GetFont(QString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const
{
    typeface = m_typeface;
    bold = m_bold;
    italic = m_italic;
    charset = m_charset;
    pitchAndFamily = m_pitchAndFamily;
}

void CadTextStyle::setfontFile(const QString& file)
{
    m_fontFile = file;
    // Clearing the typeface also keeps the writer from emitting the typeface extended data for
    // this style.
    m_typeface.clear();
    m_bold = m_italic = false;
    changed();
}

void CadTextStyle::setBigFontFile(const QString& file)
{
    m_bigFontFile = file;
    changed();
}

void CadTextStyle::setHeight(double height)
{
    // Zero passes the check, since it stands for texts choosing their own height; only negative
    // heights are refused.
    if (height < 0) throw CadError::refused(QStringLiteral("Недопустимая высота стиля: %1").arg(height));
    m_height = height;
    changed();
}

void CadTextStyle::setWidth(double width)
{
    // The width factor must lie in (0, 100]: 0.8 or 100 is kept, while 0, a negative value or 150
    // throws with the old width unchanged.
    if (width <= 0 || width > 100) throw CadError::refused(QStringLiteral("Недопустимый коэффициент сжатия: %1").arg(width));
    m_width = width;
    changed();
}

void CadTextStyle::setObliqueAngle(double radians)
{
    m_oblique = radians;
    changed();
}

void CadTextStyle::restoreFont(const FontSpec& font, const QString& bigFontFile, int charset, int pitchAndFamily)
{
    m_typeface = font.typeface;
    m_fontFile = font.fontFile;
    m_bold = font.bold;
    m_italic = font.italic;
    m_bigFontFile = bigFontFile;
    m_charset = charset;
    m_pitchAndFamily = pitchAndFamily;
}

void CadTextStyle::restoreSizes(double height, double width, double oblique)
{
    m_height = height;
    m_width = width;
    m_oblique = oblique;
}
