/*
 * Finds or creates automatic styles in content.xml for tables, columns, cells, rows, paragraphs
 * and text. Each name is derived from the style's parameters (cell sides, row height, alignment,
 * text size), so a second request finds the style made by the first instead of adding another.
 * Cell borders are a four-bit mask, bit 0 top, then bottom, left and right, in the order of
 * kSideAttributes. sidesOf reads a mask back from any cell style, and withoutSide derives a style
 * with sides cleared. apply sets a style attribute on a node, replacing any earlier one.
 */
#include "platform/wordproc/OdtStyles.h"

#include <string_view>

namespace {
const char* const kThinLine = "0.5pt solid #000000";
const char* const kSideAttributes[] = {"fo:border-top", "fo:border-bottom", "fo:border-left", "fo:border-right"};
const QLatin1StringView kCellPrefix("SartolCell");

// Six significant digits, so 0.5 gives "0.5" and 12 gives "12"; the same text goes into a style's
// name and its value.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

bool drawn(std::string_view border)
{
    // A border counts as drawn unless it is empty, "none" or starts with a zero width; "0.5pt
    // solid #000000" is drawn, "0pt solid" is not.
    return !border.empty() && border != "none" && !border.starts_with("0 ") && !border.starts_with("0pt") &&
           !border.starts_with("0cm");
}

const char* textAlign(int alignment)
{
    // Codes outside 1 to 3, negative ones included, fall back to start alignment.
    switch (alignment) {
    case 1: return "end";
    case 2: return "justify";
    case 3: return "center";
    default: return "start";
    }
}
}  // namespace

OdtStyles::OdtStyles(pugi::xml_node contentRoot)
{
    m_styles = contentRoot.child("office:automatic-styles");
    // A missing automatic-styles element is inserted before office:body.
    if (!m_styles) m_styles = contentRoot.insert_child_before("office:automatic-styles", contentRoot.child("office:body"));
}

pugi::xml_node OdtStyles::find(const QString& name) const
{
    const QByteArray wanted = name.toUtf8();
    // Only direct children of the automatic-styles element are searched, by style:name alone.
    return m_styles.find_child_by_attribute("style:style", "style:name", wanted.constData());
}

pugi::xml_node OdtStyles::make(const QString& name, const char* family, const char* propertiesElement)
{
    pugi::xml_node style = m_styles.append_child("style:style");
    style.append_attribute("style:name").set_value(name.toUtf8().constData());
    style.append_attribute("style:family").set_value(family);
    // The properties element is returned, not the style, so callers can set properties at once.
    return style.append_child(propertiesElement);
}

QString OdtStyles::table()
{
    const QString name = QStringLiteral("SartolTable");
    if (find(name)) return name;
    pugi::xml_node properties = make(name, "table", "style:table-properties");
    // 17 cm is the blank document's A4 width less its two 2 cm margins.
    properties.append_attribute("style:width").set_value("17cm");
    properties.append_attribute("table:align").set_value("margins");
    return name;
}

QString OdtStyles::column()
{
    const QString name = QStringLiteral("SartolColumn");
    if (find(name)) return name;
    // "1000*" is a relative width, so all columns get equal shares.
    make(name, "table-column", "style:table-column-properties").append_attribute("style:rel-column-width").set_value("1000*");
    return name;
}

QString OdtStyles::cell(int sides)
{
    // Only the low four bits count in the name; sides 15 (all) and sides 13 (no bottom) give
    // different names and styles.
    const QString name = kCellPrefix + QString::number(sides & AllSides);
    if (find(name)) return name;
    pugi::xml_node properties = make(name, "table-cell", "style:table-cell-properties");
    properties.append_attribute("fo:padding").set_value("0.05cm");
    for (int bit = 0; bit < 4; ++bit)
        properties.append_attribute(kSideAttributes[bit]).set_value((sides >> bit) & 1 ? kThinLine : "none");
    return name;
}

int OdtStyles::sidesOf(const QString& cellStyle) const
{
    const pugi::xml_node properties = find(cellStyle).child("style:table-cell-properties");
    // fo:border sets all sides at once; a side's own attribute, when present, overrides it.
    const std::string_view all = properties.attribute("fo:border").value();
    int sides = 0;
    for (int bit = 0; bit < 4; ++bit) {
        const pugi::xml_attribute own = properties.attribute(kSideAttributes[bit]);
        // A style not found gives null nodes and empty values, so its mask is 0.
        if (drawn(own ? std::string_view(own.value()) : all)) sides |= 1 << bit;
    }
    return sides;
}

QString OdtStyles::withoutSide(const QString& current, int side)
{
    // A style of another program keeps its other properties under a name of its own.
    const pugi::xml_node foreign = current.startsWith(kCellPrefix) ? pugi::xml_node() : find(current);
    const int sides = sidesOf(current) & ~side;
    if (!foreign) return cell(sides);
    // The mask is part of the copy's name, so repeated requests for the same sides reuse one copy.
    const QString name = current + QStringLiteral("_sartol") + QString::number(sides);
    if (find(name)) return name;
    // The copy goes right after the original in automatic-styles.
    pugi::xml_node copy = m_styles.insert_copy_after(foreign, foreign);
    copy.attribute("style:name").set_value(name.toUtf8().constData());
    pugi::xml_node properties = copy.child("style:table-cell-properties");
    if (!properties) properties = copy.append_child("style:table-cell-properties");
    const std::string all = properties.attribute("fo:border").value();
    // The shorthand is spelled out per side so that a side can be set to none without touching the
    // others.
    properties.remove_attribute("fo:border");
    for (int bit = 0; bit < 4; ++bit) {
        pugi::xml_attribute own = properties.attribute(kSideAttributes[bit]);
        if (!own) {
            own = properties.append_attribute(kSideAttributes[bit]);
            // A side without its own attribute takes the shorthand's value, or none when there was
            // no shorthand.
            own.set_value(all.empty() ? "none" : all.c_str());
        }
        if (!((sides >> bit) & 1)) own.set_value("none");
    }
    return name;
}

QString OdtStyles::row(double height, bool automatic)
{
    // Automatic rows get a minimum height, others a fixed one; the letter A or F keeps the two
    // apart. Example: row(0.8, true) makes a style with min-row-height "0.8cm".
    const QString name = QStringLiteral("SartolRow%1%2").arg(automatic ? u'A' : u'F').arg(number(height));
    if (find(name)) return name;
    make(name, "table-row", "style:table-row-properties")
        .append_attribute(automatic ? "style:min-row-height" : "style:row-height")
        .set_value((number(height) + QStringLiteral("cm")).toUtf8().constData());
    return name;
}

QString OdtStyles::paragraph(int alignment)
{
    const QString name = QStringLiteral("SartolPara") + QString::number(alignment);
    if (find(name)) return name;
    make(name, "paragraph", "style:paragraph-properties").append_attribute("fo:text-align").set_value(textAlign(alignment));
    return name;
}

QString OdtStyles::text(double size)
{
    const QString name = QStringLiteral("SartolText") + number(size);
    if (find(name)) return name;
    pugi::xml_node properties = make(name, "text", "style:text-properties");
    const QByteArray points = (number(size) + QStringLiteral("pt")).toUtf8();
    // The size is set for Western, Asian and complex scripts alike, so the text keeps it in any
    // script.
    for (const char* attribute : {"fo:font-size", "style:font-size-asian", "style:font-size-complex"})
        properties.append_attribute(attribute).set_value(points.constData());
    // Weight and posture are forced to normal, so the inserted text is plain whatever its
    // paragraph style says.
    for (const char* attribute : {"fo:font-weight", "style:font-weight-asian", "style:font-weight-complex",
                                  "fo:font-style", "style:font-style-asian", "style:font-style-complex"})
        properties.append_attribute(attribute).set_value("normal");
    return name;
}

void OdtStyles::apply(pugi::xml_node node, const char* attribute, const QString& style)
{
    // Removing before prepending leaves one such attribute and puts it first on the element.
    node.remove_attribute(attribute);
    node.prepend_attribute(attribute).set_value(style.toUtf8().constData());
}
