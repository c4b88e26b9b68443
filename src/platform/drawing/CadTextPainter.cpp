/*
 * Draws single-line texts, and the texts that foreign entities show, with QPainter. Fonts are
 * cached per font spec as faces built at a fixed pixel size, each with its measured cap height.
 * Each text is then drawn under a transform that scales that cap height to the text's height on
 * screen.
 */
#include "platform/drawing/CadTextPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "platform/drawing/CadText.h"
#include "platform/drawing/CadTextStyle.h"
#include "platform/drawing/CadViewport.h"
#include "platform/drawing/FontFiles.h"
#include "platform/drawing/ShownShape.h"

namespace {

constexpr double SmallestPixels = 2.0;
constexpr int FacePixels = 100;
// What a style that names a CAD's own font file (txt, simplex) is shown in.
const QString FallbackFamily = QStringLiteral("Liberation Sans");

QString keyOf(const FontSpec& spec)
{
    // The key is taken from the spec as given, before resolving, so each distinct spec is resolved
    // only once.
    return spec.typeface + u'|' + spec.fontFile + (spec.bold ? u'b' : u'-') + (spec.italic ? u'i' : u'-');
}

FontSpec resolved(const FontSpec& spec)
{
    // An explicit typeface wins; otherwise the font file's known typeface is used, and failing
    // that the fallback family.
    if (!spec.typeface.isEmpty()) return spec;
    if (const auto known = FontFiles::typefaceOfFile(spec.fontFile)) return *known;
    return {FallbackFamily, spec.fontFile, false, false};
}

}  // namespace

const CadTextPainter::Face& CadTextPainter::faceOf(const FontSpec& spec)
{
    const QString key = keyOf(spec);
    auto found = m_faces.find(key);
    if (found != m_faces.end()) return *found;
    const FontSpec font = resolved(spec);
    Face face;
    face.font = QFont(font.typeface);
    face.font.setPixelSize(FacePixels);
    face.font.setBold(font.bold);
    face.font.setItalic(font.italic);
    // The cap height is at least 1, so the size division in draw never divides by zero.
    face.capHeight = std::max(1.0, QFontMetricsF(face.font).capHeight());
    return *m_faces.insert(key, face);
}

void CadTextPainter::draw(QPainter& painter, const CadText& text, const CadViewport& viewport, const QColor& colour)
{
    draw(painter,
         ShownText{text.TextString(), text.shownInsertion(), text.Height(), text.Rotation(), text.ScaleFactor(),
                   text.ObliqueAngle(), text.styleRecord().fontSpec(), {}},
         viewport, colour);
}

void CadTextPainter::draw(QPainter& painter, const ShownText& text, const CadViewport& viewport, const QColor& colour)
{
    const double pixels = text.height * viewport.scale();
    if (pixels < SmallestPixels) return;
    const Face& face = faceOf(text.font);
    // A height of 2.5 at 8 pixels per unit is 20 pixels; with a cap height of 70, the 100-pixel
    // face is scaled by about 0.29.
    const double size = pixels / face.capHeight;
    painter.save();
    painter.translate(viewport.toScreen(text.insertion.x(), text.insertion.y()));
    // Screen y points down, so a counter-clockwise rotation in radians becomes a negative angle in
    // degrees.
    painter.rotate(-text.rotation * 180.0 / M_PI);
    painter.shear(-std::tan(text.oblique), 0.0);
    painter.scale(size * text.widthFactor, size);
    painter.setFont(face.font);
    painter.setPen(colour);
    painter.drawText(QPointF(0.0, 0.0), text.text);
    // Restoring brings back the caller's pen and transform, so the renderer's cached pen still
    // matches the painter.
    painter.restore();
}
