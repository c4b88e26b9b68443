#pragma once

#include <QScopedValueRollback>
#include <QString>
#include <exception>
#include <memory>

#include "geometry/PlanePoint.h"

class frmPlan;
class frmPodsk;
class mPoint;
class mPolygon;
struct PlanWindowState;

// What the plan's editing commands share: the window's state and pick routines, the hint
// window (made and placed on first use), the echo of picked points and the reset that
// ends every command. A command that cannot go on throws Failed and ends by its error path.
class PlanCommandKit {
public:
    struct Failed {};
    enum class Echo { OwnLine, AfterPrompt };

    explicit PlanCommandKit(frmPlan& plan);
    ~PlanCommandKit();
    PlanCommandKit(const PlanCommandKit&) = delete;
    PlanCommandKit& operator=(const PlanCommandKit&) = delete;

    PlanWindowState& state();
    frmPodsk& hint();
    // Shows the hint window without taking the focus from the plan.
    void showHint();
    // Shows the hint window with the command's name and an empty text.
    void startHint(const QString& command);
    // A new line of the hint text, or text on its last line.
    void say(const QString& text);
    void sayAfter(const QString& text);
    void sayFailed();

    // Runs a command's steps; a failure ends them by the error path, which shows
    // "Ошибка выполнения команды". The end runs either way.
    template <class Steps, class End>
    void run(Steps steps, End end)
    {
        try {
            steps();
        } catch (const Failed&) {
            sayFailed();
        } catch (const std::exception&) {
            sayFailed();
        }
        end();
    }

    // Runs a command unless it runs already (a second start returns at once), with fresh
    // picks and the error path of run().
    template <class Steps, class End>
    void runOnce(bool& running, Steps steps, End end)
    {
        if (running) return;
        const QScopedValueRollback<bool> guard(running, true);
        freshPicks();
        run(steps, end);
    }
    // No Esc, right click or picked point left over from before.
    void freshPicks();

    // Prompts, then waits for a release over an existing point and echoes it; Failed when
    // the pick was cancelled.
    std::shared_ptr<mPoint> existingPoint(const QString& prompt, Echo echo);
    // Prompts, then waits for a press; the hovered point or the free one pressed. Failed
    // when the pick was cancelled.
    std::shared_ptr<mPoint> anyPoint(const QString& prompt, const std::shared_ptr<mPoint>& from);
    void echo(const mPoint& point, Echo how);
    // The plain pick: the hovered point or the free one pressed; nothing when cancelled.
    void readPoint(const std::shared_ptr<mPoint>& from, std::shared_ptr<mPoint>& point);
    // The pick of an existing point or, on empty plan, of the free point pressed (pickPnt).
    void readNoFreePoint();

    // The first selected object when it is a parcel of a project; Failed otherwise.
    static mPolygon& selectedParcel();
    static PlanePoint at(const mPoint& point);

    // The reset that ends every command: the default mode back, no wait, vertex moves
    // allowed again (by move and rotate only once no toolbar command runs).
    enum class VertexDrag { Always, WhenIdle };
    void endReset(VertexDrag vertexDrag);
    void redraw();

private:
    frmPlan& m_plan;
    std::unique_ptr<frmPodsk> m_hint;
};
