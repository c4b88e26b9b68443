#pragma once

#include <QString>
#include <array>
#include <pugixml.hpp>

// The automatic styles of an OpenDocument text that the engine gives its tables, rows,
// cells, paragraphs and text: each is found by its name among the document's automatic
// styles, or made there on first use. Names begin with "Sartol", which no office program
// gives its own automatic styles.
class OdtStyles {
public:
    // Sides of a cell's border, as the bits of a mask.
    enum Side { Top = 1, Bottom = 2, Left = 4, Right = 8, AllSides = 15 };

    explicit OdtStyles(pugi::xml_node contentRoot);

    QString table();
    QString column();
    // A cell with a thin line on the sides of the mask.
    QString cell(int sides);
    // The style of a cell whose style is `current`, with `side` no longer drawn.
    QString withoutSide(const QString& current, int side);
    // Height in centimetres; with automatic height it is the least height.
    QString row(double height, bool automatic);
    // Alignment codes: 0 left, 1 right, 2 justified, 3 centred.
    QString paragraph(int alignment);
    // Plain characters of the size in points.
    QString text(double size);

    // Gives the node the style under the attribute ("table:style-name", "text:style-name").
    static void apply(pugi::xml_node node, const char* attribute, const QString& style);

private:
    pugi::xml_node find(const QString& name) const;
    pugi::xml_node make(const QString& name, const char* family, const char* propertiesElement);
    int sidesOf(const QString& cellStyle) const;
    pugi::xml_node m_styles;
};
