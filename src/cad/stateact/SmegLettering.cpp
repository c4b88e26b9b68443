/*
 * Letters the boundary of one parcel plan: it draws ticks and letters on the sheet and writes the
 * neighbour text of each adjacency row into the shared sheet state. LetterByCalculator takes the
 * adjacency calculator's stretches through three guarded steps. First it does the set-up and fills
 * the act's sort lists, then it orders the stretches along the boundary, and last it builds the
 * rows, draws ticks and letters, writes the row texts and moves smegRowCount and gaLetter on for
 * the next parcel. LetterByStoredParcels instead reads the project's stored adjacent lines and
 * rebuilds the whole row list from the letters they get. Each step runs under
 * PlanStepFailure::guard with its own message, and setUp() must come first so the layer, the print
 * style and the alphabet are ready.
 */
#include "cad/stateact/SmegLettering.h"

#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "app/AppState.h"
#include "cad/CadPrimitives.h"
#include "cad/SheetLabels.h"
#include "cad/mdlAcadPlanADD.h"
#include "cad/stateact/AdjacencyRun.h"
#include "cad/stateact/GAktState.h"
#include "cad/stateact/PickSmegStart.h"
#include "cad/stateact/PlanStepFailure.h"
#include "cad/stateact/SmegOrdering.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "platform/text/InitText.h"

namespace mdlGAkt {

namespace {

using SheetCad::Form;

// One message per guarded step, so a failure names the stage where it happened.
const QString SetUpFailed = QStringLiteral("Ошибка отрисовки промеров");
const QString OrderingFailed = QStringLiteral("Ошибка автоопределения смежеств");
const QString LetteringFailed = QStringLiteral("Ошибка в модуле определения смежников");
const QString StoredFailed = QStringLiteral("Ошибка отрисовки смежеств");
const QString SmegLayer = QStringLiteral("Смежества");
// The size of the lettering alphabet, and the point where NextLetter wraps back to 1.
constexpr int Letters = 30;
// The row of a start vertex where no neighbour starts.
constexpr int NoNeighbour = -1;

QString letter(int index)
{
    return SheetCad::entry(app().sheet.smegAlphabet, index);
}

void setUp(Form form)
{
    // The layer and print style are made current before any tick or letter is drawn, and the
    // alphabet is filled in between.
    SheetCad::activateLayer(form, SmegLayer);
    mdlAcadPlanADD::InitLiteri();
    SheetCad::activatePrintStyle(form);
}

double direction(const LetteringCad& cad, const CadPoint& from, const CadPoint& to)
{
    // By vertex angle, the degrees between the two points are turned into radians; otherwise the
    // CAD's own angle from the x axis is used.
    if (cad.byVertexAngle) return SheetCad::toRadians(SheetCad::directionDegrees(from, to));
    return SheetCad::angleFromXAxis(cad.form, from, to);
}

// The calculator's lists as the row step reads them: the stretches with a neighbour, in
// ascending order of their start. Returns the position of gaLetter.
int sortNeighbours(const std::vector<PlanStretch>& stretches)
{
    State& state = gakt();
    // smegTable gets one row for every stretch, even one with no neighbour, while the order and
    // neighbour lists hold only stretches with a neighbour.
    state.smegTable.clear();
    state.smegOrder.clear();
    state.smegNeighbour.clear();
    for (const PlanStretch& s : stretches) {
        state.smegTable.push_back({s.startX, s.startY, s.outerX, s.outerY});
        if (s.neighbour == 0) continue;
        state.smegOrder.push_back(s.start);
        state.smegNeighbour.push_back(s.neighbour);
    }
    // SortIndex sorts the starts and ReorderByIndex moves each neighbour with its start. Starts 5,
    // 2 with neighbours 7, 9 become starts 2, 5 and neighbours 9, 7.
    SortIndex(state.smegOrder, state.smegPerm);
    ReorderByIndex(state.smegNeighbour, state.smegPerm);
    // Lettering goes on from the letter the previous parcel left in gaLetter.
    return mdlAcadPlanADD::LiteraIndex(state.gaLetter);
}

// The stretches in the order the boundary runs; stretches starting at one vertex keep
// their order. A start that is not the boundary vertex it names is refused.
std::vector<PlanStretch> alongBoundary(std::vector<PlanStretch> stretches)
{
    const SheetState& sheet = app().sheet;
    // Starts are vertex numbers from 1, and the stretch's start coordinates must equal that
    // boundary vertex exactly. A mismatch throws, which the caller's guard reports as the ordering
    // failure.
    for (const PlanStretch& s : stretches)
        if (s.start < 1 || s.start > sheet.koorCount || SheetCad::vertex(sheet.koorX, s.start) != s.startX ||
            SheetCad::vertex(sheet.koorY, s.start) != s.startY)
            throw std::out_of_range("Начало смежества не совпадает с вершиной границы");
    // A stable sort keeps stretches that share a start vertex in the calculator's order.
    std::stable_sort(stretches.begin(), stretches.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
    return stretches;
}

// One row per start vertex: the vertex when a neighbour starts there, else NoNeighbour.
std::vector<int> rowList(const std::vector<PlanStretch>& along)
{
    const std::vector<int>& order = gakt().smegOrder;
    const QSet<int> withNeighbour(order.begin(), order.end());
    std::vector<int> rows;
    int lastStart = 0;
    for (const PlanStretch& s : along) {
        // Stretches with the same start are next to each other after alongBoundary, so one row per
        // distinct start comes out. A lastStart of 0 never matches, because starts are at least 1.
        if (s.start == lastStart) continue;
        lastStart = s.start;
        // Starts 1, 1, 4, 6 with neighbours at 1 and 6 give the rows 1, NoNeighbour, 6.
        rows.push_back(withNeighbour.contains(s.start) ? s.start : NoNeighbour);
    }
    // A boundary with no stretches still gets one undetermined row.
    if (rows.empty()) rows.push_back(NoNeighbour);
    return rows;
}

void letterByHand(const LetteringCad& cad)
{
    app().prompts().message(
        QStringLiteral("Для данного участка смежники не найдены\nнажмите ОК и укажите смежника вручную"),
        Init::AppTitle());
    if (cad.form == Form::Nano) return PickSmegStartNano();
    PickSmegStart();
}

// Returns the position of the letter after the last one drawn.
int drawTicks(const std::vector<PlanStretch>& along, const LetteringCad& cad, int index)
{
    // With a single stretch nothing is drawn here; the user picks the start by hand, and one
    // letter is counted as used.
    if (along.size() == 1) {
        letterByHand(cad);
        return NextLetter(index);
    }
    CadPoint previous{0, 0, 0};
    for (const PlanStretch& s : along) {
        const CadPoint p = SheetPoint(s.startX, s.startY);
        // A tick is drawn for every stretch, but a letter only where the start point differs from
        // the one before, so stretches sharing a vertex share one letter.
        const bool fresh = p.x != previous.x || p.y != previous.y;
        previous = p;
        const double angle = direction(cad, p, SheetPoint(s.outerX, s.outerY));
        DrawTick(cad.form, p, angle);
        if (!fresh) continue;
        AddLetter(cad.form, letter(index), angle, p);
        index = NextLetter(index);
    }
    return index;
}

void writeRows(const std::vector<int>& rows)
{
    SheetState& sheet = app().sheet;
    // This parcel's rows go after those of earlier parcels. smegRowCount is raised only after this
    // call, so base still counts only the earlier rows.
    const size_t base = static_cast<size_t>(sheet.smegRowCount);
    sheet.smegRowText.resize(base + rows.size());
    size_t withNeighbour = 0;
    for (size_t t = 0; t < rows.size(); ++t)
        sheet.smegRowText[base + t] = rows[t] == NoNeighbour
                                          ? UndeterminedRowText()
                                          : NeighbourRowText(gakt().smegNeighbour.at(withNeighbour++));
}

// --- The stored road ----------------------------------------------------------------------

struct StoredLine {
    std::vector<CadPoint> points;
    QString firstDescription;
};

StoredLine lineOf(const mSmejnik& adjacent)
{
    const cPoints& pool = app().curProj->colPoints;
    StoredLine line;
    // Points are looked up by the keys in the parcel's ColMetric, in order; a key missing from the
    // project's pool throws.
    for (const QString& key : adjacent.ColMetric) {
        const cPoints::Point point = pool.Item_ID(key);
        if (!point) throw std::out_of_range("Точка не найдена: " + key.toStdString());
        if (line.points.empty()) line.firstDescription = point->xml_Desc;
        line.points.push_back(SheetPoint(point->X_Full(), point->Y_Full()));
    }
    // A line needs at least two points, for the first side and the last side.
    if (line.points.size() < 2) throw std::out_of_range("У смежника меньше двух точек");
    return line;
}

// The tick from `from` toward `to`; returns its direction and start.
std::pair<double, CadPoint> tickToward(const LetteringCad& cad, const CadPoint& from, const CadPoint& to)
{
    const double angle = direction(cad, from, to);
    return {angle, DrawTick(cad.form, from, angle)};
}

// Draws the line's ticks and its letter; returns the letter's number.
int letterStoredLine(const LetteringCad& cad, const StoredLine& line, int& next)
{
    // The first tick sits at the second point and points toward the first one.
    const auto [angle, start] = tickToward(cad, line.points[1], line.points[0]);
    const int described = LiteraNum(line.firstDescription);
    // A letter named in the first point's description is kept, and otherwise the next free number
    // is used. Either way the count goes on after the number used: with next at 1, a line
    // described as letter 4 uses 4, and the next undescribed line gets 5.
    const int number = described != 0 ? described : next;
    AddLetter(cad.form, described != 0 ? line.firstDescription : letter(number), angle, start);
    next = NextLetter(number);
    const size_t last = line.points.size() - 1;
    // The last side gets a tick at its second-to-last point toward the last one, with no letter.
    tickToward(cad, line.points[last - 1], line.points[last]);
    return number;
}

void drawStoredParcels(const LetteringCad& cad)
{
    SheetState& sheet = app().sheet;
    const cSmejnik& adjacent = app().curProj->colSmejnik;
    std::vector<std::pair<int, QString>> rows;
    int next = 1;
    // Parcels are read from 1 to Count, and each becomes the act's current adjacent parcel while
    // it is lettered.
    for (int o = 1; o <= adjacent.Count(); ++o) {
        const auto parcel = adjacent.Item(o);
        gakt().gaSmejnik = parcel;
        rows.emplace_back(letterStoredLine(cad, lineOf(*parcel), next), parcel->NM_PibVlasn);
    }
    int size = adjacent.Count();
    // The row list must reach the highest letter used: two parcels lettered 1 and 4 give four
    // rows, with rows 2 and 3 left empty.
    for (const auto& row : rows) size = std::max(size, row.first);
    sheet.smegRowText.resize(static_cast<size_t>(size));
    // Row n gets the owner name of the parcel lettered n; when two parcels share a letter, the
    // later one's name stays.
    for (const auto& [number, name] : rows) sheet.smegRowText[static_cast<size_t>(number - 1)] = name;
    sheet.smegRowCount = size;
    // This path replaces the row list and both counters instead of appending to earlier parcels.
    sheet.smegRowsLast = size;
}

}  // namespace

void LetterByCalculator(const std::vector<PlanStretch>& stretches, const LetteringCad& cad)
{
    // Lettering starts at position 1 unless sortNeighbours finds the position of gaLetter.
    int index = 1;
    PlanStepFailure::guard(SetUpFailed, [&] {
        setUp(cad.form);
        index = sortNeighbours(stretches);
    });
    std::vector<PlanStretch> along;
    PlanStepFailure::guard(OrderingFailed, [&] { along = alongBoundary(stretches); });
    PlanStepFailure::guard(LetteringFailed, [&] {
        SheetState& sheet = app().sheet;
        const std::vector<int> rows = rowList(along);
        // smegRowsLast is set to this parcel's row count before any drawing and is then added to
        // smegRowCount after the rows are written.
        sheet.smegRowsLast = static_cast<int>(rows.size());
        index = drawTicks(along, cad, index);
        writeRows(rows);
        sheet.smegRowCount += sheet.smegRowsLast;
        // The next parcel goes on from the letter after the last one drawn here.
        gakt().gaLetter = letter(index);
    });
}

void LetterByStoredParcels(const LetteringCad& cad)
{
    PlanStepFailure::guard(SetUpFailed, [&] { setUp(cad.form); });
    PlanStepFailure::guard(StoredFailed, [&] { drawStoredParcels(cad); });
}

CadPoint DrawTick(Form form, const CadPoint& vertex, double angle)
{
    // The tick runs from RadiusA to RadiusA + Dotr away from the vertex: with RadiusA 2 and Dotr
    // 3, it covers 2 to 5 units along the angle.
    const CadPoint start = SheetCad::polarPoint(form, vertex, angle, app().settings.RadiusA);
    const CadPoint end = SheetCad::polarPoint(form, start, angle, app().settings.Dotr);
    CadPrimitives::addLine(SheetCad::target(form), start, end);
    return start;
}

void AddLetter(Form form, const QString& text, double angle, const CadPoint& base)
{
    const double height = app().settings.HeightSmeg;
    // The letter is offset by the tick's length, so it sits beyond the tick's end.
    const double offset = app().settings.Dotr;
    if (form == Form::Nano) return mdlAcadFunction::AddTextOffsetNano(text, angle, height, base, offset);
    mdlAcadFunction::AddTextOffset(text, angle, height, base, offset);
}

int NextLetter(int index)
{
    // 29 gives 30, and 30 or more gives 1.
    return index >= Letters ? 1 : index + 1;
}

CadPoint SheetPoint(double x, double y)
{
    // Both coordinates are converted at the sheet's current plan scale.
    const double scale = app().sheet.planScale;
    return {mdlAcadPlanADD::ToSheetX(x, scale), mdlAcadPlanADD::ToSheetY(y, scale), 0};
}

}  // namespace mdlGAkt
