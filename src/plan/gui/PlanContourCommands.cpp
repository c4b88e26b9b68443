/*
 * Implements two contour edits that pick points on the plan. Defining an adjacent parcel picks a
 * start point and an end point, each followed by the point its branch heads toward, then hands
 * them to AdjacentLine::build. Inserting a point reads one pick and gives it to
 * PointInsertion::insert on the contour keys of the selected object. Both commands guard against a
 * second start with a flag, run their steps through the kit's run(), and end with endCommand().
 */
#include "plan/gui/PlanContourCommands.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include "app/AppState.h"
#include "app/InitShell.h"
#include "model/ContourObject.h"
#include "model/mPoint.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "plan/AdjacentLine.h"
#include "plan/PointInsertion.h"
#include "plan/gui/PlanCommandKit.h"
#include "plan/gui/PlanWindowState.h"

namespace {

using Echo = PlanCommandKit::Echo;

// Passed to Init::Pause after the branch pick, so the mouse release of that click has arrived
// before the next pick starts.
constexpr double kReleasePause = 0.18;

// The contour of the object that takes the point: the keys and the project they name.
struct Target {
    QStringList* keys = nullptr;
    mProj* project = nullptr;
    ContourObject* contour = nullptr;
};

Target targetOf(ModelObject* object)
{
    // A contour object supplies its own point keys and its linked project, which may be null;
    // insertPoint refuses a null project.
    if (auto* contour = dynamic_cast<ContourObject*>(object))
        return {&contour->ColMetric, contour->linkProj(), contour};
    // A project uses its own outline keys and has no contour object, so no marker is shown after
    // insertion.
    if (auto* project = dynamic_cast<mProj*>(object)) return {&project->ColMetric, project, nullptr};
    return {};
}

}  // namespace

// --- Adjacent parcel ---------------------------------------------------------------------

void PlanContourCommands::cmndSmejnik()
{
    if (m_adjacentRunning) return;
    const QScopedValueRollback running(m_adjacentRunning, true);
    m_kit.freshPicks();
    // Hovering over every project is turned off while the command runs. The guard turns it back on
    // on every way out, including the early return when nothing suitable is selected.
    app().flagAllProjHover = false;
    const auto hoverAll = qScopeGuard([] { app().flagAllProjHover = true; });
    mSmejnik* adjacent = selectedAdjacent();
    if (!adjacent) return;
    m_kit.run([&] { defineAdjacent(*adjacent); }, [this] { endCommand(); });
}

mSmejnik* PlanContourCommands::selectedAdjacent()
{
    const auto& selected = app().colSelected;
    if (selected.empty()) return nullptr;
    auto* adjacent = dynamic_cast<mSmejnik*>(selected.front().get());
    if (adjacent && adjacent->o_Id == 3) return adjacent;
    m_kit.say(QStringLiteral("Не выделен смежник в дереве документов"));
    return nullptr;
}

void PlanContourCommands::defineAdjacent(mSmejnik& adjacent)
{
    const auto [start, startBranch] = pickEnd(QStringLiteral("Укажите исходную точку на контуре"));
    const auto [end, endBranch] = pickEnd(QStringLiteral("Укажите конечную точку на контуре"));
    mProj* project = adjacent.linkProj();
    if (project)
        for (const auto& point : project->colPoints) point->mVisible = false;
    const auto outcome =
        AdjacentLine::build(adjacent, *start, *end, PlanCommandKit::at(*startBranch), PlanCommandKit::at(*endBranch));
    // A missing start gets the general failure line first and then the "wrongly defined" line
    // below.
    if (outcome == AdjacentLine::Outcome::StartMissing) m_kit.sayFailed();
    const bool built = outcome == AdjacentLine::Outcome::Built;
    m_kit.say(built ? QStringLiteral("Смежник определен") : QStringLiteral("Смежник неверно определен"));
    // A line refused leaves the adjacent parcel as it was.
    if (project && built) project->setIPrModify(true);
}

PlanContourCommands::LineEnd PlanContourCommands::pickEnd(const QString& prompt)
{
    PlanWindowState& s = m_kit.state();
    const auto point = m_kit.existingPoint(prompt, Echo::AfterPrompt);
    point->setMSelected(false);
    // Cleared so that the branch pick cannot return this same point, which is still held in
    // pickPnt.
    s.pickPnt.reset();
    const auto branch = m_kit.anyPoint(QStringLiteral("Укажите направление отростка смежника"), point);
    // The release of the branch's click arrives meanwhile and is not taken as the next pick.
    Init::Pause(kReleasePause);
    // Cleared after the pause so the release that arrived meanwhile does not count as a new click.
    s.flagMouseUp = false;
    m_kit.echo(*branch, Echo::AfterPrompt);
    branch->setMSelected(false);
    s.lPoint.reset();
    return {point, branch};
}

// --- Point insertion ---------------------------------------------------------------------

void PlanContourCommands::addPoint()
{
    if (m_addRunning) return;
    const QScopedValueRollback running(m_addRunning, true);
    PlanWindowState& s = m_kit.state();
    m_kit.freshPicks();
    // A fresh free point is made available while the command waits for the click.
    s.freePnt = std::make_shared<mPoint>();
    s.flagWaitAddPoint = true;
    // The wait flag is cleared however the command ends, including when Failed is thrown.
    const auto noWait = qScopeGuard([&s] { s.flagWaitAddPoint = false; });
    m_kit.run([this] { insertPoint(); }, [this] { endCommand(); });
}

void PlanContourCommands::insertPoint()
{
    const auto& selected = app().colSelected;
    const Target target = targetOf(selected.empty() ? nullptr : selected.front().get());
    // Without a contour's keys and a project there is nowhere to insert, so the command fails.
    if (!target.keys || !target.project) throw PlanCommandKit::Failed{};
    PlanWindowState& s = m_kit.state();
    m_kit.say(QStringLiteral("Введите точку"));
    s.flagEsc = s.flagBreak = false;
    s.pickPnt.reset();
    s.flagMouseUp = false;
    m_kit.readNoFreePoint();
    const auto picked = s.pickPnt;
    // The pick state is cleared before the insertion, so no leftover point affects the next
    // command, whatever the outcome.
    s.pickPnt.reset();
    s.freePnt.reset();
    s.lPoint.reset();
    const bool inserted =
        picked && PointInsertion::insert(target.project->colPoints, *target.keys, PlanCommandKit::at(*picked));
    m_kit.say(inserted ? QStringLiteral("Точка введена") : QStringLiteral("Точка не лежит на линии"));
    if (!inserted) return;
    // The new vertex shows its marker as the selected contour's others do.
    if (target.contour && target.contour->mSelected()) target.project->colPoints.setVisible(*target.keys, true);
    target.project->setIPrModify(true);
}

void PlanContourCommands::endCommand()
{
    m_kit.endReset(PlanCommandKit::VertexDrag::Always);
    // flagBreak is set so any pick still waiting stops.
    m_kit.state().flagBreak = true;
    m_kit.redraw();
}
