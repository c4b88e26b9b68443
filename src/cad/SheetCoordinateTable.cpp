/*
 * Draws the coordinate table beside the plan as lines and centred texts, every position measured
 * from the given corner: x to the right, and depth downward, subtracted from the corner's y.
 * TableDrawing fixes its column layout once through columnsOf. draw then writes the header, one
 * row per side, and a frame whose bottom follows the point count. text and line put their points
 * into the shared buffers cadPt1 and cadPt2 before handing them to CadPrimitives, so those buffers
 * hold the last drawn points afterwards. The late-bound entry makes its layer current first; the
 * Nano entry draws on whatever layer is current.
 */
#include "cad/SheetCoordinateTable.h"

#include <QString>

#include "app/AppState.h"
#include "cad/SheetCad.h"
#include "geometry/clsArrayUtil.h"
#include "platform/text/VbNumber.h"

namespace mdlAcadFunction {

namespace {

using SheetCad::Form;

constexpr float TextHeight = 2;
constexpr qint16 CentredText = 1;
constexpr double HeaderDepth = 8;
constexpr double RowDepth = 4;
// Depths of the baselines: row r at RowBaseline + 4r, its length 2 lower.
constexpr double RowBaseline = 7;
constexpr double LengthDrop = 2;
constexpr double NumberCentre = 4;
constexpr double NumberEdge = 8;
constexpr double LengthCentre = 15;
constexpr double LengthEdge = 22;
constexpr double CoordinateWidth = 20;

// Where the coordinate columns stand: after the length column or right after the numbers.
struct Columns {
    // True when the line-length column is drawn, which moves both coordinate columns right by its
    // width.
    bool lengths;
    // Left edge of the X column; the Y column follows it.
    double xEdge;
    double xCentre;
    // Edge between the X and Y columns, and also the centre of the "Координати" heading that spans
    // both.
    double between;
    double yCentre;
    double right;
};

// With lengths: xEdge 22, xCentre 32, between 42, yCentre 52, right 62. Without lengths: 8, 18,
// 28, 38, 48. The right edges match the widths 62 and 48 the callers pass.
Columns columnsOf(bool lengths)
{
    const double xEdge = lengths ? LengthEdge : NumberEdge;
    return {lengths, xEdge, xEdge + CoordinateWidth / 2, xEdge + CoordinateWidth, xEdge + CoordinateWidth * 1.5,
            xEdge + CoordinateWidth * 2};
}

class TableDrawing {
public:
    TableDrawing(Form form, const CadPoint& corner, double width, bool lengths)
        : m_form(form), m_corner(corner), m_width(width), m_columns(columnsOf(lengths))
    {
    }

    void draw()
    {
        drawHead();
        const int count = app().sheet.koorCount;
        // Rows 1 to count−1 each carry the side from that point to the next one.
        for (int r = 1; r < count; ++r) drawRow(r, r + 1);
        // The closing side from the last point back to the first gets its own row, except when the
        // last point repeats the first. With count 0 no row is drawn at all.
        if (count >= 1 && !lastRepeatsFirst(count)) drawRow(count, 1);
        // The bottom follows koorCount whether or not the closing row was drawn. With 5 points: 7
        // + 4·6 = 31, below the last baseline at 27 and its length at 29.
        drawFrame(RowBaseline + RowDepth * (count + 1));
    }

private:
    void text(const QString& content, double x, double depth)
    {
        CadPoint& point = app().cad.cadPt1;
        // Depth grows downward, so it is subtracted from the corner's y.
        point.x = m_corner.x + x;
        point.y = m_corner.y - depth;
        CadPrimitives::alignFitText(SheetCad::target(m_form), content, point, TextHeight, SheetCad::PrintStyle, 0, CentredText);
    }

    void line(double x1, double depth1, double x2, double depth2)
    {
        CadPoint& start = app().cad.cadPt1;
        // The end point goes into the sheet state's buffer, the start into the CAD state's cadPt1.
        CadPoint& end = app().sheet.cadPt2;
        start.x = m_corner.x + x1;
        start.y = m_corner.y - depth1;
        end.x = m_corner.x + x2;
        end.y = m_corner.y - depth2;
        CadPrimitives::addLine(SheetCad::target(m_form), start, end);
    }

    // The late-bound line under "Координати" spans the two coordinate columns; the typed
    // one runs on to the given width.
    void drawHead()
    {
        // Top border, then the rule under the whole header at depth 8, both across the full given
        // width.
        line(0, 0, m_width, 0);
        line(0, HeaderDepth, m_width, HeaderDepth);
        // In the Nano form the rule under "Координати" starts at the length column's edge and runs
        // to the width. In the late-bound form it covers the two coordinate columns only, from
        // xEdge to xEdge + 40.
        const double underEnd = m_form == Form::Nano ? m_width : m_columns.xEdge + 2 * CoordinateWidth;
        line(m_form == Form::Nano ? LengthEdge : m_columns.xEdge, RowDepth, underEnd, RowDepth);
        // Each two-word heading is split over depths 3 and 6 of the 8-deep header.
        text(QStringLiteral("№№"), NumberCentre, 3);
        text(QStringLiteral("з/п"), NumberCentre, 6);
        if (m_columns.lengths) {
            text(QStringLiteral("Довжина"), LengthCentre, 3);
            text(QStringLiteral("лінії"), LengthCentre, 6);
        }
        text(QStringLiteral("Координати"), m_columns.between, 3);
        text(QStringLiteral("X"), m_columns.xCentre, 7);
        text(QStringLiteral("Y"), m_columns.yCentre, 7);
    }

    void drawRow(int r, int next)
    {
        const SheetState& sheet = app().sheet;
        const QString& format = app().settings.okrCoord;
        const double depth = RowBaseline + RowDepth * r;
        text(QString::number(r), NumberCentre, depth);
        if (m_columns.lengths) {
            // The length uses the ground coordinates of points r and next, not their sheet
            // positions.
            const double length = clsArrayUtil().PointDistance(SheetCad::vertex(sheet.koorX, r), SheetCad::vertex(sheet.koorY, r),
                                                               SheetCad::vertex(sheet.koorX, next), SheetCad::vertex(sheet.koorY, next));
            // Placed 2 below the row's baseline, on the seam between this row and the following
            // one.
            text(VbNumber::FormatLocale(length, QStringLiteral("0.00")), LengthCentre, depth + LengthDrop);
        }
        // The X column shows the koorY value and the Y column shows koorX, both formatted with
        // okrCoord.
        text(VbNumber::FormatLocale(SheetCad::vertex(sheet.koorY, r), format), m_columns.xCentre, depth);
        text(VbNumber::FormatLocale(SheetCad::vertex(sheet.koorX, r), format), m_columns.yCentre, depth);
    }

    void drawFrame(double bottom)
    {
        // Vertical rules at 0, 8, optionally at 22, and at the right edge. The rule between X and
        // Y starts at depth 4, under the shared heading.
        line(0, 0, 0, bottom);
        line(NumberEdge, 0, NumberEdge, bottom);
        if (m_columns.lengths) line(LengthEdge, 0, LengthEdge, bottom);
        line(m_columns.right, 0, m_columns.right, bottom);
        line(m_columns.between, RowDepth, m_columns.between, bottom);
        // The bottom rule runs to the given width, while the right column edge comes from the
        // layout.
        line(0, bottom, m_width, bottom);
    }

    static bool lastRepeatsFirst(int count)
    {
        const SheetState& sheet = app().sheet;
        // Exact equality of both coordinates; a last point that is merely close to the first still
        // gets its row.
        return SheetCad::vertex(sheet.koorX, count) == SheetCad::vertex(sheet.koorX, 1)
            && SheetCad::vertex(sheet.koorY, count) == SheetCad::vertex(sheet.koorY, 1);
    }

    Form m_form;
    CadPoint m_corner;
    double m_width;
    Columns m_columns;
};

}  // namespace

void DrawTablKoor(const CadPoint& corner, double width)
{
    // The layer is made current before drawing and stays current afterwards.
    SheetCad::activateLayer(Form::LateBound, QStringLiteral("Таблица координат"));
    TableDrawing(Form::LateBound, corner, width, app().settings.flagTablCoord_Lenght).draw();
}

void DrawTablKoorNano(const CadPoint& corner, double width)
{
    TableDrawing(Form::Nano, corner, width, true).draw();
}

}  // namespace mdlAcadFunction
