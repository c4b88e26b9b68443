/*
 * Draws one parcel's plan through a ParcelPlan whose Variant selects the CAD form and the error
 * handling. run() resets the row count, calls drawPlan (boundary, attachment for Smeg, placement
 * and scale, contour, area, measurements, lettering, land uses, inner contours) and then
 * drawTable; each CAD step runs under PlanStepFailure::guard with its own message. Smeg catches
 * any exception from the plan under one message, SmegEx catches PlanStepFailure and sets
 * flagCadError, and SmegNano lets failures reach the caller. A table failure is thrown on only for
 * SmegEx.
 */
#include "cad/stateact/DefineSmeg.h"

#include <vector>

#include "app/AppState.h"
#include "app/InitShell.h"
#include "cad/PlanPlacement.h"
#include "cad/SheetAreas.h"
#include "cad/SheetContours.h"
#include "cad/SheetCoordinateTable.h"
#include "cad/SheetLabels.h"
#include "cad/SheetScale.h"
#include "cad/mdlAcadFunction.h"
#include "cad/mdlAcadPlanADD.h"
#include "cad/mdlNanoCad.h"
#include "cad/stateact/DrawUgodia.h"
#include "cad/stateact/InnerContours.h"
#include "cad/stateact/PlanBoundary.h"
#include "cad/stateact/PlanStepFailure.h"
#include "cad/stateact/SmegLettering.h"
#include "model/mProj.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadUtility.h"
#include "platform/text/InitText.h"

namespace mdlGAkt {

namespace {

using SheetCad::Form;

// Messages for each step, given to PlanStepFailure::guard or thrown for the table.
const QString BoundaryFailed = QStringLiteral("Ошибка в модуле определения смежников");
const QString ScalingFailed = QStringLiteral("Ошибка в модулях масштабирования");
const QString ContourFailed = QStringLiteral("Ошибка отрисовки контура");
const QString AreaFailed = QStringLiteral("Ошибка отрисовки площади");
const QString MeasuresFailed = QStringLiteral("Ошибка отрисовки промеров");
const QString LandUsesFailed = QStringLiteral("Ошибка отрисовки угодий");
const QString InnerFailed = QStringLiteral("Ошибка отрисовки внутренних контуров");
const QString TableFailed = QStringLiteral("Ошибка при вставке таблицы координат");
const QString PlanFailed = QStringLiteral("Ошибка в модуле DefineSmeg");
const QString CornerPrompt = QStringLiteral("Укажите левый верхний угол таблицы");
// Table widths: the wide one for nanoCAD and whenever flagTablCoord_Lenght is on.
constexpr double WideTable = 62;
constexpr double NarrowTable = 48;

enum class Variant { Smeg, SmegEx, SmegNano };

class ParcelPlan {
public:
    // Only SmegNano uses the typed nanoCAD form; the other two work through member names.
    explicit ParcelPlan(Variant variant)
        : m_variant(variant)
        , m_form(variant == Variant::SmegNano ? Form::Nano : Form::LateBound)
    {
    }

    void run()
    {
        // Cleared before anything is drawn, so a plan that stops early reports no rows.
        app().sheet.smegRowsLast = 0;
        if (m_variant == Variant::SmegNano) {
            // No try here: a failure in drawPlan goes to the caller, and drawTable swallows its
            // own failure for this variant.
            if (drawPlan()) drawTable();
        } else if (m_variant == Variant::Smeg) {
            runWithOneMessage();
        } else {
            runWithStepMessages();
        }
    }

private:
    bool nano() const { return m_form == Form::Nano; }

    void runWithOneMessage()
    {
        // Only drawPlan sits inside the try, because drawTable already swallows its failure for
        // this variant.
        try {
            if (!drawPlan()) return;
        } catch (const std::exception&) {
            return fail(PlanFailed);
        }
        drawTable();
    }

    void runWithStepMessages()
    {
        try {
            if (drawPlan()) drawTable();
        } catch (const PlanStepFailure& failure) {
            fail(failure.message());
            // Set after the message and left set, so the caller can see that the plan failed.
            app().sheet.flagCadError = true;
        }
    }

    void fail(const QString& message)
    {
        app().sheet.smegRowsLast = 0;
        app().prompts().message(message, Init::AppTitle());
    }

    // Steps up to the inner contours; false when a step ended the plan without a failure.
    bool drawPlan()
    {
        std::vector<PlanStretch> stretches;
        // The stretches are kept for the lettering, which runs only after placement and drawing.
        PlanStepFailure::guard(BoundaryFailed, [&] { stretches = BuildPlanBoundary(boundaryOrder()); });
        // Only Smeg attaches here; when no CAD can be started, the plan ends with nothing drawn
        // and no message.
        if (m_variant == Variant::Smeg && !attach()) return false;
        if (!place() || !drawParcel()) return false;
        letter(stretches);
        if (app().settings.flagUgod)
            PlanStepFailure::guard(LandUsesFailed, [&] { nano() ? DrawUgodiaNano() : DrawUgodiaAcad(); });
        PlanStepFailure::guard(InnerFailed, [&] { DrawInnerContours(m_form); });
        return true;
    }

    BoundaryOrder boundaryOrder() const
    {
        // SmegEx keeps the parcel's stored vertex order; the other variants take the calculator's
        // order.
        return m_variant == Variant::SmegEx ? BoundaryOrder::Stored : BoundaryOrder::Calculator;
    }

    // Attaching again would empty the references a nanoCAD fill works through.
    static bool attach()
    {
        const CadReferences& cad = app().cad;
        // A CAD that is already ready and has a document is reused as it is.
        if ((cad.flagAcadReady || cad.flagNanoReady) && cad.acadDoc) return true;
        return Init::StartAutoCad();
    }

    // A toolkit step that reported its own failure ends the plan with per-step messages.
    bool stopped() const { return m_variant == Variant::SmegEx && app().sheet.flagCadError; }

    bool place()
    {
        // Cleared so that stopped() sees only failures reported by this plan's own steps.
        if (m_variant == Variant::SmegEx) app().sheet.flagCadError = false;
        PlanStepFailure::guard(ScalingFailed, [&] {
            mdlAcadPlanADD::InitScaleList();
            nano() ? mdlAcadPlanADD::DefinePlanCenterNano() : mdlAcadPlanADD::DefinePlanCenter();
        });
        // Each stopped() check lets SmegEx end as soon as a toolkit step has set flagCadError; the
        // other variants go on.
        if (stopped()) return false;
        PlanStepFailure::guard(ScalingFailed, [] { mdlAcadFunction::DefineScale(); });
        return !stopped();
    }

    bool drawParcel()
    {
        PlanStepFailure::guard(ContourFailed,
                               [&] { nano() ? mdlAcadFunction::DrawKonturNano() : mdlAcadFunction::DrawKontur(); });
        if (stopped()) return false;
        PlanStepFailure::guard(AreaFailed, [&] {
            nano() ? mdlAcadFunction::DrawPlosadNano() : mdlAcadFunction::DrawPlosad(QStringLiteral("Площадь"));
        });
        PlanStepFailure::guard(MeasuresFailed,
                               [&] { nano() ? mdlAcadFunction::DrawPromeryNano() : mdlAcadFunction::DrawPromery(); });
        if (stopped()) return false;
        PlanStepFailure::guard(MeasuresFailed, [&] { application().ZoomExtents(); });
        return true;
    }

    CadApplication& application() const { return nano() ? *app().cad.nanoApp : *app().cad.acadApp; }

    bool nanoByName() const
    {
        // True for SmegEx when only nanoCAD is attached but reached through member names; it then
        // letters and picks the corner the nanoCAD way.
        return m_variant == Variant::SmegEx && app().cad.flagNanoReady && !app().cad.flagAcadReady;
    }

    void letter(const std::vector<PlanStretch>& stretches) const
    {
        const LetteringCad cad{m_form, nano() || nanoByName()};
        // Stored adjacent parcels do the lettering only for SmegEx with flagSmegAsOF on and a
        // project of exactly one document; otherwise the calculator's stretches are used.
        const bool stored =
            m_variant == Variant::SmegEx && app().settings.flagSmegAsOF && app().curProj->colDocuments.Count() == 1;
        if (stored) return LetterByStoredParcels(cad);
        LetterByCalculator(stretches, cad);
    }

    // The table's failure (the corner pick cancelled among them) is reported only with
    // per-step messages.
    void drawTable() const
    {
        // Without flagTablKoord there is neither a table nor a corner prompt.
        if (!app().settings.flagTablKoord) return;
        try {
            const CadPoint corner = pickCorner();
            // nanoCAD always takes the wide table.
            if (nano()) return mdlAcadFunction::DrawTablKoorNano(corner, WideTable);
            mdlAcadFunction::DrawTablKoor(corner, app().settings.flagTablCoord_Lenght ? WideTable : NarrowTable);
        } catch (const std::exception&) {
            // For Smeg and SmegNano a failed or cancelled table ends silently; SmegEx turns it
            // into TableFailed for runWithStepMessages.
            if (m_variant == Variant::SmegEx) throw PlanStepFailure(TableFailed);
        }
    }

    // AutoCAD asks after a line break; nanoCAD from the last point the CAD gave.
    CadPoint pickCorner() const
    {
        const CadPoint& last = app().sheet.cadPtPolar;
        if (nano()) {
            mdlNanoCad::ActivateNanoCad();
            return app().cad.nanoDoc->Utility()->GetPoint(last, CornerPrompt);
        }
        mdlAcadFunction::ActivateAcad();
        // With member names on nanoCAD, the prompt starts from the last point; plain AutoCAD gets
        // no base point and a prompt on a new line ending in a colon.
        if (nanoByName()) return app().cad.acadUtil->GetPoint(last, CornerPrompt);
        return app().cad.acadUtil->GetPoint(std::nullopt, QStringLiteral("\r\n") + CornerPrompt + QStringLiteral(": "));
    }

    Variant m_variant;
    Form m_form;
};

}  // namespace

void DefineSmeg()
{
    // Each call builds a fresh ParcelPlan, so nothing carries over in it from one parcel to the
    // next.
    ParcelPlan(Variant::Smeg).run();
}

void DefineSmegEx()
{
    ParcelPlan(Variant::SmegEx).run();
}

void DefineSmegNano()
{
    ParcelPlan(Variant::SmegNano).run();
}

}  // namespace mdlGAkt
