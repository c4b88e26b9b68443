/*
 * Builds template fields into a test drawing and reads them back from a saved sheet's JSON, where
 * each entry of "fields" is an array of code, layer and text.
 */
#include "FilledTemplate.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadModelSpace.h"
#include "platform/drawing/CadText.h"

void addTemplate(CadDocument& drawing, const QString& templateLayer, std::initializer_list<TemplateField> fields)
{
    drawing.Layers().Add(templateLayer);
    for (const TemplateField& f : fields) {
        const QString layer = QString::fromUtf8(f.layer);
        drawing.Layers().Add(layer);
        // Each field is the placeholder text on its own layer, with the code carried as the Z
        // coordinate.
        drawing.ModelSpace().AddText(Placeholder, {f.x, f.y, f.code}, 2.5)->setLayer(layer);
    }
}

ReadFields::ReadFields(const QJsonObject& sheet) : m_sheet(sheet) {}

std::vector<std::pair<QString, QString>> ReadFields::of(double code) const
{
    std::vector<std::pair<QString, QString>> found;
    for (const auto& value : m_sheet["fields"].toArray()) {
        const QJsonArray field = value.toArray();
        // Codes are compared exactly as doubles, and matches are kept in the array's order.
        if (field[0].toDouble() == code) found.emplace_back(field[1].toString(), field[2].toString());
    }
    return found;
}

std::pair<QString, QString> ReadFields::one(double code) const
{
    const auto found = of(code);
    // This is a non-fatal expectation: with no match an empty pair comes back, and with several
    // matches the first one does.
    EXPECT_EQ(found.size(), 1u) << code;
    return found.empty() ? std::pair<QString, QString>{} : found.front();
}
