/*
 * Letters the parcel boundary by hand on one CAD form. ManualLettering.run activates the
 * "Смежества" layer and print style, then asks for a start point and snaps it to the nearest
 * boundary vertex. It then walks all koorCount vertices from there in boundary order, asking at
 * each one for a tick direction and drawing the tick and its letter. The letter position starts at
 * gaLetter and moves on only when a tick is drawn. It is written back to gaLetter only after the
 * whole walk. letterByHand swallows any std::exception, so an interrupted walk leaves gaLetter and
 * the view unchanged.
 */
#include "cad/stateact/PickSmegStart.h"

#include <QString>
#include <vector>

#include "app/AppState.h"
#include "cad/SheetCad.h"
#include "cad/SheetTextFields.h"
#include "cad/mdlAcadFunction.h"
#include "cad/mdlAcadPlanADD.h"
#include "cad/mdlNanoCad.h"
#include "cad/stateact/GAktState.h"
#include "cad/stateact/SmegLettering.h"
#include "geometry/clsArrayUtil.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadUtility.h"

namespace mdlGAkt {

namespace {

using SheetCad::Form;

// The nearest vertex must lie closer than this to the picked point; the view shows this
// much around each vertex.
constexpr double PickReach = 100;
// Half the side of the zoom window: each vertex is shown in a 100-unit square centred on it.
constexpr double ZoomMargin = 50;

class ManualLettering {
public:
    explicit ManualLettering(Form form) : m_form(form) {}

    void run()
    {
        SheetCad::activateLayer(m_form, QStringLiteral("Смежества"));
        SheetCad::activatePrintStyle(m_form);
        activateWindow();
        const CadPoint picked = SheetCad::utility(m_form)->GetPoint(std::nullopt, startPrompt());
        const int start = nearestVertex(picked);
        mdlAcadPlanADD::InitLiteri();
        int index = mdlAcadPlanADD::LiteraIndex(gakt().gaLetter);
        const int count = app().sheet.koorCount;
        // The walk wraps around past the last vertex. For example, with count 5 and start 4, the
        // vertices are 4, 5, 1, 2, 3.
        for (int step = 0; step < count; ++step) index = letterVertex((start - 1 + step) % count + 1, index);
        application().ZoomExtents();
        // This line is reached only if no step threw, so a failed walk keeps the old letter.
        gakt().gaLetter = SheetCad::entry(app().sheet.smegAlphabet, index);
    }

private:
    QString startPrompt() const
    {
        return m_form == Form::LateBound ? QStringLiteral("\r\nУкажите начальную точку: ")
                                         : QStringLiteral("Укажите начальную точку");
    }

    void activateWindow() const
    {
        if (m_form == Form::LateBound) return mdlAcadFunction::ActivateAcad();
        mdlNanoCad::ActivateNanoCad();
    }

    // Picks the application object that matches the form; the pointer is dereferenced without a
    // check.
    CadApplication& application() const { return m_form == Form::LateBound ? *app().cad.acadApp : *app().cad.nanoApp; }

    static CadPoint vertexOnSheet(int k)
    {
        CadPoint point{0, 0, 0};
        SheetCad::toSheet(point, k);
        return point;
    }

    // The first of the nearest vertices closer than PickReach; none is a failure.
    static int nearestVertex(const CadPoint& picked)
    {
        // Starting from PickReach means only vertices strictly closer count. Strict < keeps the
        // lowest-numbered vertex among equal distances.
        double best = PickReach;
        int nearest = 0;
        for (int k = 1; k <= app().sheet.koorCount; ++k) {
            const CadPoint p = vertexOnSheet(k);
            const double distance = clsArrayUtil().PointDistance(p.x, p.y, picked.x, picked.y);
            if (distance < best) best = distance, nearest = k;
        }
        // nearest stays 0 only when no vertex came closer than PickReach. The throw ends the
        // lettering through letterByHand's catch.
        if (nearest == 0) throw std::out_of_range("Нет вершины рядом с указанной точкой");
        return nearest;
    }

    // Returns the letter position for the next vertex: the same when the user cancelled.
    int letterVertex(int k, int index)
    {
        const CadPoint p = vertexOnSheet(k);
        application().ZoomWindow({p.x - ZoomMargin, p.y - ZoomMargin, 0}, {p.x + ZoomMargin, p.y + ZoomMargin, 0});
        activateWindow();
        const double angle =
            m_form == Form::LateBound ? mdlAcadPlanADD::GetDirection(p) : mdlAcadPlanADD::GetDirectionNano(p);
        // -1 means the direction was cancelled. The position is returned unchanged, so the next
        // vertex gets the same letter.
        if (angle == -1) return index;
        DrawTick(m_form, p, angle);
        AddLetter(m_form, SheetCad::entry(app().sheet.smegAlphabet, index), angle, p);
        return NextLetter(index);
    }

    Form m_form;
};

void letterByHand(Form form)
{
    try {
        // Every std::exception from the walk is caught here, whatever its cause.
        ManualLettering(form).run();
    } catch (const std::exception&) {
        // Silent: the user cancelled or picked beside the boundary; the lettering stops there.
    }
}

}  // namespace

void PickSmegStart()
{
    // AutoCAD's late-bound form is used when it is ready; otherwise nanoCAD's typed form.
    letterByHand(app().cad.flagAcadReady ? Form::LateBound : Form::Nano);
}

void PickSmegStartNano()
{
    letterByHand(Form::Nano);
}

}  // namespace mdlGAkt
