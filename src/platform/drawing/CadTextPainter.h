#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>

class CadText;
class CadViewport;
class QPainter;
struct FontSpec;
struct ShownText;

// Paints single-line texts in their style's typeface: the height is the height of capital
// letters, as the engine measures it, with the width factor, rotation and slant of the text.
// A text placed by its alignment point stands where its measured length meets that point. A
// text under two pixels high is left out. The fonts are kept between paints.
class CadTextPainter {
public:
    void draw(QPainter& painter, const CadText& text, const CadViewport& viewport, const QColor& colour);
    void draw(QPainter& painter, const ShownText& text, const CadViewport& viewport, const QColor& colour);

private:
    struct Face {
        QFont font;
        double capHeight = 1.0;  // of the font at its pixel size
    };
    const Face& faceOf(const FontSpec& spec);

    QHash<QString, Face> m_faces;
};
