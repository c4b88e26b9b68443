#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <initializer_list>

// A saved sheet as ezdxf reads it.
namespace SheetDxf {

// "errors" of ezdxf's audit; "counts" of entities per "layer/TYPE"; "texts" and "lines"
// ([x1, y1, x2, y2]) per layer, in drawing order; "hatches" ([pattern, boundary paths]);
// "styles" (text style names); "fields" ([z, layer, text] of every single-line text). A
// failing reader fails the test.
QJsonObject read(const QString& path);

// Every entity of model space in drawing order as [type, layer, what it shows...]: texts
// with their placement and style, lines, circles, polylines and hatch boundaries.
QJsonArray entities(const QString& path);

struct LayerCount {
    const char* key;  // "layer/TYPE"
    int count;
};
// Each count as expected, and no entity beyond them.
void expectCounts(const QJsonObject& counts, std::initializer_list<LayerCount> expected);

}  // namespace SheetDxf
