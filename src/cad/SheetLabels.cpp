/*
 * Places the contour's side-length labels, its vertex numbers and short texts beyond a point, each
 * placed and aligned by looking up its direction's sector in a table. DrawPromery and
 * DrawPromeryNano walk the contour once. For each k, measureSide puts the sheet positions of k and
 * the next point (the last point wraps to 1) into cadPt1 and cadPt2 and the ground length into
 * koorLen. The vertex is numbered from those buffers, then the side is labelled. AddPromer
 * overwrites its start, which is cadPt1, with the label point, so the number has to come first in
 * each step. A direction that falls in no sector draws nothing.
 */
#include "cad/SheetLabels.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "cad/SheetCad.h"
#include "geometry/clsArrayUtil.h"
#include "geometry/clsGeomUtil.h"
#include "platform/drawing/CadDocument.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/Prompts.h"

namespace mdlAcadFunction {

namespace {

using SheetCad::Form;

// Layers that the late-bound run creates through Layers().Add. The Nano run makes "Промеры"
// current for everything it writes.
const QString LengthLayer = QStringLiteral("Промеры");
const QString NumberLayer = QStringLiteral("Номер точек");
// These messages name the step DrawPromery was in when a call threw.
const QString NumbersFailed = QStringLiteral("Ошибка простановки номеров точек");
const QString LengthsFailed = QStringLiteral("Ошибка простановки промеров линий");
constexpr float NanoNumberHeight = 1.8f;
constexpr qint16 Left = 0;
constexpr qint16 Centre = 1;
constexpr qint16 Right = 2;

// Side labels by the side's direction: the distance from the middle in text heights.
constexpr double LabelBounds[] = {0, 30, 150, 210, 330, 361};
struct LabelRow {
    double heights;
    qint16 alignment;
};
// One row per sector between consecutive bounds: six bounds give five rows. A side heading at 90°
// falls between 30 and 150, so it uses row 1 and sits 1.6 heights from the middle, right-aligned.
constexpr LabelRow LabelRows[] = {{1.5, Centre}, {1.6, Right}, {2.5, Centre}, {1.6, Left}, {1.6, Centre}};

// Offset texts by the direction (same sectors): the gap beyond the offset and the shift
// of the text from the polar point, in text heights.
struct OffsetRow {
    double gap;
    double shiftX;
    double shiftY;
};
// The gap is added to the offset as it stands; only the shifts are multiplied by the text height.
// At 0 radians with height 3 and offset 5: the polar point is 5.5 out, and the text is moved 3
// right and 1 down.
constexpr OffsetRow OffsetRows[] = {
    {0.5, 1, -1.0 / 3}, {2.5, 0, 0}, {0.5, -1, -0.5}, {2.5, 0, -1}, {0.5, 1, -0.5}};

// Vertex numbers by the bisector: how far the text drops below the polar point, in heights.
constexpr double NumberBounds[] = {0, 45, 135, 225, 315, 361};
struct NumberRow {
    double drop;
    qint16 alignment;
};
// At 90° (row 1, between 45 and 135) the number is centred with no drop. At 180° (row 2) it drops
// half a height and is right-aligned.
constexpr NumberRow NumberRows[] = {{0.5, Left}, {0, Centre}, {0.5, Right}, {1, Centre}, {0.5, Left}};

void addPromer(Form form, CadPoint& start, const CadPoint& end, double sheetLength, double length)
{
    // Direction from start to end in degrees. It is used both for the sector lookup and, in
    // radians, for the polar steps.
    const double degrees = SheetCad::directionDegrees(start, end);
    const double direction = SheetCad::toRadians(degrees);
    // The middle lies half the side's sheet length along the side from start.
    const CadPoint middle = SheetCad::polarPoint(form, start, direction, sheetLength / 2);
    // start takes the middle even when no sector matches and nothing is drawn.
    start.x = middle.x;
    start.y = middle.y;
    const std::optional<int> row = SheetCad::sector(degrees, LabelBounds);
    if (!row) return;
    const float height = app().settings.HeightProm;
    const LabelRow& label = LabelRows[*row];
    // A quarter turn added to the direction puts the label beside the side, label.heights text
    // heights from its middle.
    const CadPoint point = SheetCad::polarPoint(form, middle, direction + SheetCad::QuarterTurn, label.heights * height);
    start.x = point.x;
    start.y = point.y;
    CadPrimitives::addText(SheetCad::target(form), VbNumber::FormatLocale(length, QStringLiteral("0.00")), start,
                           height, label.alignment);
}

void addTextOffset(Form form, const QString& text, double angle, double height, const CadPoint& base, double offset)
{
    const std::optional<int> row = SheetCad::sector(SheetCad::toDegrees(angle), LabelBounds);
    if (!row) return;
    const OffsetRow& shift = OffsetRows[*row];
    const CadPoint polar = SheetCad::polarPoint(form, base, angle, offset + shift.gap);
    // Only the late-bound form records the polar point in cadPtPolar.
    if (form == Form::LateBound) app().sheet.cadPtPolar = polar;
    CadPoint& point = app().cad.cadPt1;
    point.x = polar.x + shift.shiftX * height;
    point.y = polar.y + shift.shiftY * height;
    CadPrimitives::addText(SheetCad::target(form), text, point, float(height), Centre);
}

// Side k to the vertex `to` into the point buffers; koorLen(k) receives its length. The
// side's length on the sheet is returned.
double measureSide(int k, int to)
{
    SheetState& sheet = app().sheet;
    CadPoint& start = app().cad.cadPt1;
    SheetCad::toSheet(start, k);
    SheetCad::toSheet(sheet.cadPt2, to);
    const clsArrayUtil arrays;
    // koorLen is indexed from 0 for side k, so it must already hold koorCount entries; at() throws
    // otherwise.
    sheet.koorLen.at(size_t(k - 1)) = arrays.PointDistance(SheetCad::vertex(sheet.koorX, k), SheetCad::vertex(sheet.koorY, k),
                                                           SheetCad::vertex(sheet.koorX, to), SheetCad::vertex(sheet.koorY, to));
    // The returned length is measured between the sheet positions, unlike the ground length stored
    // just above.
    return arrays.PointDistance(start.x, start.y, sheet.cadPt2.x, sheet.cadPt2.y);
}

// A side shorter than half a millimetre on the ground gets no label.
bool hasLength(int k)
{
    // The length is rounded to three decimals and read back. 0.0004 formats as "0.000", reads as
    // 0, and the side gets no label.
    return VbNumber::Val(VbNumber::Format(app().sheet.koorLen.at(size_t(k - 1)), QStringLiteral("0.000"))) != 0;
}

// The outward bisector of a clockwise contour's corner; 0 for every vertex of another.
double bisectorDegrees(int k, bool clockwise)
{
    if (!clockwise) return 0;
    // Reads the vertex and next point that measureSide has just written, so it must run after it
    // for the same k.
    const CadPoint& vertex = app().cad.cadPt1;
    const CadPoint& next = app().sheet.cadPt2;
    CadPoint previous;
    // The previous vertex of point 1 is the last point, closing the contour.
    SheetCad::toSheet(previous, k == 1 ? app().sheet.koorCount : k - 1);
    const double corner = clsGeomUtil().VertexAngle({vertex.x, vertex.y, 0}, {next.x, next.y, 0}, {previous.x, previous.y, 0});
    // Half the corner angle added to the direction of the next side. A 90° corner whose next side
    // heads at 0° gives 45°.
    return SheetCad::directionDegrees(vertex, next) + corner / 2;
}

void numberVertex(int k, bool clockwise)
{
    AddPointNumber(QString::number(k), app().cad.cadPt1, bisectorDegrees(k, clockwise));
}

struct LateBoundLayers {
    CadRef<CadLayer> lengths;
    CadRef<CadLayer> numbers;
};

void drawSides(const LateBoundLayers& layers, QString& failure)
{
    SheetState& sheet = app().sheet;
    CadDocument& drawing = SheetCad::document(Form::LateBound);
    const bool clockwise = clsGeomUtil().IsClockwise(sheet.koorX, sheet.koorY);
    const int count = sheet.koorCount;
    // Sized and zeroed before the walk, so each measureSide can write its side. A negative count
    // is treated as 0.
    sheet.koorLen.assign(size_t(std::max(count, 0)), 0.0);
    for (int k = 1; k <= count; ++k) {
        const double sheetLength = measureSide(k, k == count ? 1 : k + 1);
        // Set before each step so that the catch in DrawPromery reports the step that threw.
        failure = NumbersFailed;
        if (app().settings.flagNumPoints) {
            drawing.setActiveLayer(layers.numbers);
            numberVertex(k, clockwise);
        }
        failure = LengthsFailed;
        // A zero-length side still has its vertex numbered above; only its label is skipped.
        if (!hasLength(k)) continue;
        drawing.setActiveLayer(layers.lengths);
        // cadPt1 still holds the vertex here because numberVertex does not move it. AddPromer then
        // replaces it with the label point.
        AddPromer(app().cad.cadPt1, sheet.cadPt2, sheetLength, sheet.koorLen[size_t(k - 1)]);
    }
}

}  // namespace

void DrawPromery()
{
    SheetState& sheet = app().sheet;
    // Cleared at the start, so the flag reflects only this run.
    sheet.flagCadError = false;
    QString failure = NumbersFailed;
    try {
        CadDocument& drawing = SheetCad::document(Form::LateBound);
        // Both layers are added before any text. The loop switches between them as it writes
        // numbers and lengths.
        const LateBoundLayers layers{drawing.Layers().Add(LengthLayer), drawing.Layers().Add(NumberLayer)};
        SheetCad::activatePrintStyle(Form::LateBound);
        drawSides(layers, failure);
    } catch (const std::exception&) {
        app().prompts().message(failure, Init::AppTitle());
        // Texts written before the failure stay in the drawing.
        sheet.flagCadError = true;
    }
}

void DrawPromeryNano()
{
    SheetState& sheet = app().sheet;
    SheetCad::activateLayer(Form::Nano, LengthLayer);
    SheetCad::activatePrintStyle(Form::Nano);
    const int count = sheet.koorCount;
    sheet.koorLen.assign(size_t(std::max(count, 0)), 0.0);
    for (int k = 1; k <= count; ++k) {
        const double sheetLength = measureSide(k, k == count ? 1 : k + 1);
        if (app().settings.flagNumPoints)
            CadPrimitives::addText(CadPrimitives::typed(), QString::number(k), app().cad.cadPt1, NanoNumberHeight, Centre);
        if (hasLength(k)) AddPromerNano(app().cad.cadPt1, sheet.cadPt2, sheetLength, sheet.koorLen[size_t(k - 1)]);
    }
}

void AddPointNumber(const QString& number, const CadPoint& vertex, double degrees)
{
    // Radians are taken before the correction below, which changes only the sector lookup; a full
    // turn gives the same polar point.
    const double direction = SheetCad::toRadians(degrees);
    // One correction each way: 370 becomes 10, and −30 becomes 330.
    if (degrees > 360) degrees -= 360;
    if (degrees < 0) degrees += 360;
    const float height = app().settings.HeightPoints;
    // Two thirds of a text height out from the vertex. With HeightPoints 3 that is 2 drawing
    // units.
    CadPoint point = SheetCad::polarPoint(Form::LateBound, vertex, direction, height / 1.5);
    // Recorded before the drop below, and even when no sector matches.
    app().sheet.cadPtPolar = point;
    const std::optional<int> row = SheetCad::sector(degrees, NumberBounds);
    if (!row) return;
    point.y -= NumberRows[*row].drop * height;
    // Written to the late-bound target on whatever layer is current.
    CadPrimitives::addText(CadPrimitives::lateBound(), number, point, height, NumberRows[*row].alignment);
}

void AddPromer(CadPoint& start, const CadPoint& end, double sheetLength, double length)
{
    addPromer(Form::LateBound, start, end, sheetLength, length);
}

void AddPromerNano(CadPoint& start, const CadPoint& end, double sheetLength, double length)
{
    addPromer(Form::Nano, start, end, sheetLength, length);
}

void AddTextOffset(const QString& text, double angle, double height, const CadPoint& base, double offset)
{
    addTextOffset(Form::LateBound, text, angle, height, base, offset);
}

void AddTextOffsetNano(const QString& text, double angle, double height, const CadPoint& base, double offset)
{
    addTextOffset(Form::Nano, text, angle, height, base, offset);
}

}  // namespace mdlAcadFunction
