/*
 * Runs the move, rotate and two-point align commands of the plan. Each public command passes its
 * body, its end routine and its own running flag to the kit's runOnce. The body reads points
 * through the kit's pick routines. Between picks it sets PlanWindowState fields (flagDragMove,
 * flagDragRot, dragPnt, rotRefPnt) so the previews can show the shifted or turned parcel. Once all
 * points are in, ContourTransform builds the point maps, and apply moves the selected parcel or,
 * with app().flagWholeProject, its whole project. The end routine then resets the window state and
 * redraws.
 */
#include "plan/gui/PlanTransformCommands.h"

#include "app/AppState.h"
#include "geometry/mdlGeometry.h"
#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "plan/ContourTransform.h"
#include "plan/gui/PlanCommandKit.h"
#include "plan/gui/PlanWindowState.h"

namespace {

using Echo = PlanCommandKit::Echo;

// The parcel alone, or every point of its project while the whole-project switch is on.
void apply(mPolygon& parcel, const ContourTransform::PointMap& parcelMap, const ContourTransform::PointMap& projectMap)
{
    // With the switch on, the project map moves the points of the parcel's linked project, and the
    // parcel itself is handed to moveProject too. Move passes the same shift as both maps; rotate
    // passes separate turn maps for parcel and project.
    if (app().flagWholeProject)
        ContourTransform::moveProject(*parcel.linkProj(), projectMap, &parcel);
    else
        ContourTransform::moveParcel(parcel, parcelMap);
}

}  // namespace

// --- Move --------------------------------------------------------------------------------

void PlanTransformCommands::cmndMove()
{
    m_kit.runOnce(
        m_moveRunning, [this] { move(); }, [this] { endMove(); });
}

void PlanTransformCommands::move()
{
    PlanWindowState& s = m_kit.state();
    // Vertex dragging stays off for the whole command, so a press on a highlighted vertex is read
    // as a picked point rather than starting a vertex move.
    s.flagVertexDrag = false;
    const auto from = m_kit.existingPoint(QStringLiteral("Укажите исходную точку "), Echo::OwnLine);
    // The drag preview starts only after the first pick, because it needs dragPnt as the point
    // that follows the cursor while the second point is awaited.
    s.flagDragMove = true;
    s.dragPnt = from;
    // pickPnt holds the pickers' result; clearing it keeps the first point from being read back as
    // the second.
    s.pickPnt.reset();
    const auto to = m_kit.existingPoint(QStringLiteral("Укажите конечную точку "), Echo::OwnLine);
    s.pickPnt.reset();
    // Preview and hover state are dropped before the model changes.
    s.flagDragMove = false;
    s.lPoint.reset();
    mPolygon& parcel = PlanCommandKit::selectedParcel();
    // The shift is target minus source in full coordinates. For example, from (100, 200) to
    // (103.5, 196) gives (3.5, -4).
    const auto shift = ContourTransform::shift(to->X_Full() - from->X_Full(), to->Y_Full() - from->Y_Full());
    apply(parcel, shift, shift);
    m_kit.say(QStringLiteral("Перемещение выполнено"));
}

void PlanTransformCommands::endMove()
{
    PlanWindowState& s = m_kit.state();
    // This runs however move ended, including between its picks. So the drag preview flag is
    // cleared here as well, and vertex dragging returns only under the kit's WhenIdle rule.
    m_kit.endReset(PlanCommandKit::VertexDrag::WhenIdle);
    s.flagBreak = true;
    s.flagDragMove = false;
    m_kit.redraw();
}

// --- Rotate ------------------------------------------------------------------------------

void PlanTransformCommands::cmndRotate()
{
    m_kit.runOnce(
        m_rotateRunning, [this] { rotate(); }, [this] { endRotate(); });
}

void PlanTransformCommands::rotate()
{
    PlanWindowState& s = m_kit.state();
    // As in move, a press on a vertex must pick a point here, not drag it.
    s.flagVertexDrag = false;
    const QString prompt = QStringLiteral("Укажите базовую точку ");
    const auto base = m_kit.existingPoint(prompt, Echo::AfterPrompt);
    s.pickPnt.reset();
    // The base becomes dragPnt before the reference is picked. flagDragRot is raised only once
    // rotRefPnt is also set, since the turn preview needs both.
    s.dragPnt = base;
    const auto reference = m_kit.existingPoint(prompt, Echo::AfterPrompt);
    s.rotRefPnt = reference;
    s.flagDragRot = true;
    s.pickPnt.reset();
    const auto target = m_kit.existingPoint(QStringLiteral("Укажите вращения точку "), Echo::AfterPrompt);
    s.pickPnt.reset();
    s.flagDragRot = false;
    s.lPoint.reset();
    mPolygon& parcel = PlanCommandKit::selectedParcel();
    // The centre comes from the base point through PlanCommandKit::at, while reference and target
    // give their full coordinates directly. AngleThreePoints measures the turn at that centre
    // between them.
    const PlanePoint centre = PlanCommandKit::at(*base);
    const double angle = mdlGeometry::AngleThreePoints(centre.x, centre.y, reference->X_Full(), reference->Y_Full(),
                                                       target->X_Full(), target->Y_Full());
    // Both turn maps are built from the same angle and centre.
    apply(parcel, ContourTransform::turnAbout(angle, centre), ContourTransform::turnProject(angle, centre));
    m_kit.say(QStringLiteral("Параметры трансформации"));
}

void PlanTransformCommands::endRotate()
{
    m_kit.endReset(PlanCommandKit::VertexDrag::WhenIdle);
    m_kit.state().flagDragRot = false;
    m_kit.redraw();
}

// --- Align -------------------------------------------------------------------------------

void PlanTransformCommands::cmndJointPP()
{
    m_kit.runOnce(
        m_alignRunning, [this] { align(); }, [this] { endAlign(); });
}

void PlanTransformCommands::align()
{
    // Align acts on the current project, not on the selection. Without a project, the command
    // fails before any point is asked for.
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) throw PlanCommandKit::Failed{};
    // Every parcel of the project is marked selected and drawn, showing the user what will move.
    for (const auto& parcel : project->colPolygons) parcel->setMSelected(true);
    m_kit.redraw();
    // Each pick clears pickPnt after reading it and converts the point into plane coordinates.
    const auto pick = [this](const char* prompt) {
        const auto point = m_kit.existingPoint(QString::fromUtf8(prompt), Echo::OwnLine);
        m_kit.state().pickPnt.reset();
        return PlanCommandKit::at(*point);
    };
    // The four picks come in the order of alignProject's arguments: both source points, then both
    // target points.
    const PlanePoint s1 = pick("Введите 1-ю исходною точку");
    const PlanePoint s2 = pick("Введите 2-ю исходную точку");
    const PlanePoint t1 = pick("Введите 1-ю точку привязки");
    const PlanePoint t2 = pick("Введите 2-ю точку привязки");
    m_kit.state().lPoint.reset();
    m_kit.say(QStringLiteral("Выравнивание по 2-м точкам выполнено"));
    ContourTransform::alignProject(*project, s1, s2, t1, t2);
}

void PlanTransformCommands::endAlign()
{
    m_kit.redraw();
    // Unlike move and rotate, align restores vertex dragging with VertexDrag::Always, and only
    // after the redraw.
    m_kit.endReset(PlanCommandKit::VertexDrag::Always);
    m_kit.state().flagBreak = true;
}
