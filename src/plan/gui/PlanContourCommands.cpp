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

// Lets the release of a branch click arrive before the next pick starts.
constexpr double kReleasePause = 0.18;

// The contour of the object that takes the point: the keys and the project they name.
struct Target {
    QStringList* keys = nullptr;
    mProj* project = nullptr;
    ContourObject* contour = nullptr;
};

Target targetOf(ModelObject* object)
{
    if (auto* contour = dynamic_cast<ContourObject*>(object)) return {&contour->ColMetric, contour->linkProj(), contour};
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
    PlanWindowState& s = m_kit.state();
    const auto endPick = [&s](const std::shared_ptr<mPoint>& point) {
        point->setMSelected(false);
        s.pickPnt.reset();
    };
    const QString branch = QStringLiteral("Укажите направление отростка смежника");
    const auto start = m_kit.existingPoint(QStringLiteral("Укажите исходную точку на контуре"), Echo::AfterPrompt);
    endPick(start);
    const auto startBranch = m_kit.anyPoint(branch, start);
    Init::Pause(kReleasePause);
    m_kit.echo(*startBranch, Echo::AfterPrompt);
    startBranch->setMSelected(false);
    s.lPoint.reset();
    s.flagMouseUp = false;
    const auto end = m_kit.existingPoint(QStringLiteral("Укажите конечную точку на контуре"), Echo::AfterPrompt);
    endPick(end);
    const auto endBranch = m_kit.anyPoint(branch, end);
    m_kit.echo(*endBranch, Echo::AfterPrompt);
    s.lPoint.reset();
    Init::Pause(kReleasePause);
    mProj* project = adjacent.linkProj();
    if (project)
        for (const auto& point : project->colPoints) point->mVisible = false;
    const auto outcome = AdjacentLine::build(adjacent, *start, *end, PlanCommandKit::at(*startBranch), PlanCommandKit::at(*endBranch));
    if (outcome == AdjacentLine::Outcome::StartMissing) m_kit.sayFailed();
    m_kit.say(outcome == AdjacentLine::Outcome::Built ? QStringLiteral("Смежник определен") : QStringLiteral("Смежник неверно определен"));
    if (project) project->setIPrModify(true);
}

// --- Point insertion ---------------------------------------------------------------------

void PlanContourCommands::addPoint()
{
    if (m_addRunning) return;
    const QScopedValueRollback running(m_addRunning, true);
    PlanWindowState& s = m_kit.state();
    m_kit.freshPicks();
    s.freePnt = std::make_shared<mPoint>();
    s.flagWaitAddPoint = true;
    const auto noWait = qScopeGuard([&s] { s.flagWaitAddPoint = false; });
    m_kit.run([this] { insertPoint(); }, [this] { endCommand(); });
}

void PlanContourCommands::insertPoint()
{
    const auto& selected = app().colSelected;
    const Target target = targetOf(selected.empty() ? nullptr : selected.front().get());
    if (!target.keys || !target.project) throw PlanCommandKit::Failed{};
    PlanWindowState& s = m_kit.state();
    m_kit.say(QStringLiteral("Введите точку"));
    s.flagEsc = s.flagBreak = false;
    s.pickPnt.reset();
    s.flagMouseUp = false;
    m_kit.readNoFreePoint();
    const auto picked = s.pickPnt;
    s.pickPnt.reset();
    s.freePnt.reset();
    s.lPoint.reset();
    const bool inserted = picked && PointInsertion::insert(target.project->colPoints, *target.keys, PlanCommandKit::at(*picked));
    m_kit.say(inserted ? QStringLiteral("Точка введена") : QStringLiteral("Точка не лежит на линии"));
    // The new vertex shows its marker as the selected contour's others do.
    if (target.contour && target.contour->mSelected()) target.project->colPoints.setVisible(*target.keys, true);
    target.project->setIPrModify(true);
}

void PlanContourCommands::endCommand()
{
    m_kit.endReset(PlanCommandKit::VertexDrag::Always);
    m_kit.state().flagBreak = true;
    m_kit.redraw();
}
