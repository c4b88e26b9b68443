/*
 * Stores a text field's template text, layer and width factor in the field's extended data under
 * one application name, and puts them back on later fills. restore first reads through kept. When
 * no usable record is found, it calls keep to store the field's present values instead. Otherwise
 * it creates the stored layer if needed, then sets the layer, width factor and text from the
 * record.
 */
#include "cad/SheetTemplateFields.h"

#include <QVariantList>
#include <optional>
#include <vector>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadLayer.h"
#include "platform/drawing/CadText.h"

namespace SheetTemplateFields {

namespace {

const QString Application = QStringLiteral("SARTOL_TEMPLATE_FIELD");
constexpr int ApplicationCode = 1001;
constexpr int TextCode = 1000;
constexpr int LayerCode = 1003;
constexpr int WidthCode = 1040;
// A text group of extended data holds at most 255 bytes in the drawings' format: the text
// goes in pieces that stay below it whatever their characters.
constexpr qsizetype PieceLength = 60;

struct Template {
    QString text;
    QString layer;
    double width = 1;
};

void keep(CadText& field)
{
    // The application name goes first, then the layer and the width factor; text pieces follow in
    // order.
    std::vector<int> codes{ApplicationCode, LayerCode, WidthCode};
    QVariantList values{Application, field.Layer(), field.ScaleFactor()};
    const QString text = field.TextString();
    // A 130-character text becomes pieces of 60, 60 and 10. An empty text adds no text group and
    // reads back as empty.
    for (qsizetype at = 0; at < text.size(); at += PieceLength) {
        codes.push_back(TextCode);
        values.push_back(text.mid(at, PieceLength));
    }
    field.SetXData(codes, values);
}

std::optional<Template> kept(const CadText& field)
{
    std::vector<int> codes;
    QVariantList values;
    field.GetXData(Application, codes, values);
    if (codes.empty()) return std::nullopt;
    Template found;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const QVariant& value = values[qsizetype(i)];
        if (codes[i] == LayerCode) found.layer = value.toString();
        if (codes[i] == WidthCode) found.width = value.toDouble();
        // Pieces are joined in the order they were stored.
        if (codes[i] == TextCode) found.text += value.toString();
    }
    // A record with no layer, or with a width outside 0 to 100, counts as absent. NaN fails the
    // comparison too, so restore stores the present values over it.
    if (found.layer.isEmpty() || !(found.width > 0 && found.width <= 100)) return std::nullopt;
    return found;
}

}  // namespace

void restore(CadText& field)
{
    const std::optional<Template> found = kept(field);
    // keep returns void, so this stores the field's present values and ends the call.
    if (!found) return keep(field);
    // The stored layer is added first so that setLayer finds it.
    field.document().Layers().Add(found->layer);
    field.setLayer(found->layer);
    field.setScaleFactor(found->width);
    field.setTextString(found->text);
}

}  // namespace SheetTemplateFields
