/*
 * Fills a state act's sheet template: SheetFiller, built by the six entry points for one sheet
 * (A4, A3 or "Шаблон 8") and one form (late-bound or Nano), does all the work in run(). prepare()
 * clears the earlier plan, draws one plan per owner document, adds the text and template layers
 * and selects the texts to fill. fillTexts() then passes each selected single-line text to
 * FillA4Field or FillT8Field by the integer Z of its insertion point, and close() turns the
 * template layer off. Every step reads and writes the shared application state reached through
 * app(): the sheet's row counters, the act's current document and parcel, and the CAD's selection
 * set and current entity. m_template is null until addLayers() has run, so any step that can come
 * before it checks it first.
 */
#include "cad/stateact/SheetFiller.h"

#include <cmath>
#include <exception>
#include <vector>

#include "app/AppState.h"
#include "cad/SheetCad.h"
#include "cad/SheetClearing.h"
#include "cad/SheetTemplateFields.h"
#include "cad/SheetTextFields.h"
#include "cad/mdlAcadPlanADD.h"
#include "cad/stateact/ActOwnerDocs.h"
#include "cad/stateact/DefineSmeg.h"
#include "cad/stateact/GAktState.h"
#include "cad/stateact/SheetFieldCodes.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadLayer.h"
#include "platform/drawing/CadSelectionSet.h"
#include "platform/drawing/CadSelectionSets.h"
#include "platform/drawing/CadText.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitWindow.h"

namespace mdlGAkt {

namespace {

using SheetCad::Form;
using SheetCad::TemplateLayer;
using SheetCad::TextLayer;

enum class Sheet { A4, A3, T8 };
enum class Prepared { Ready, NoAct, PlanFailed };

const QString PleaseWait = QStringLiteral("Пожалуйста, подождите...");

// One selection call: a polygon (mode 6 or 7) or a window by two corners (mode 1), with
// its texts taken from one layer, or from every layer when `layer` is null.
struct Selection {
    std::vector<CadPoint> area;
    int mode;
    const QString* layer;
};

std::vector<CadPoint> rectangle(double left, double bottom, double right, double top)
{
    return {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
}

// The same area read from the "Текст" then the "Шаблон" layer.
std::vector<Selection> bothLayers(const std::vector<CadPoint>& area, int mode)
{
    return {{area, mode, &TextLayer}, {area, mode, &TemplateLayer}};
}

class SheetFiller {
public:
    SheetFiller(Sheet sheet, Form form) : m_sheet(sheet), m_form(form) {}

    void run()
    {
        // On the late-bound form an exception from prepare() is swallowed and leaves this NoAct,
        // so the fill ends through abandon(); on the Nano form it goes to the caller.
        Prepared prepared = Prepared::NoAct;
        try {
            prepared = prepare();
        } catch (const std::exception&) {
            if (nano()) throw;
        }
        // PlanFailed comes only from the A4 late-bound fill: the plan stays as far as it was drawn
        // and only the wait window is hidden.
        if (prepared == Prepared::PlanFailed) return app().waitWindow().hide();
        if (prepared == Prepared::NoAct) return abandon();
        fillTexts();
        close();
    }

private:
    bool nano() const { return m_form == Form::Nano; }
    CadApplication& application() const { return nano() ? *app().cad.nanoApp : *app().cad.acadApp; }
    CadDocument& drawing() const { return SheetCad::document(m_form); }

    Prepared prepare()
    {
        // Only the A3 sheet and the Nano form zoom to extents before the plan is cleared.
        if (m_sheet == Sheet::A3 || nano()) application().ZoomExtents();
        // The error flag is reset only where drawPlans() reads it after each plan, so a flag left
        // by an earlier run cannot stop this one at once.
        if (stopsOnPlanFailure()) app().sheet.flagCadError = false;
        app().waitWindow().show(QStringLiteral("Автоматическое определение смежеств"), PleaseWait);
        StartAct();
        // StartAct is expected to fill gaDocList; an empty list means there is no act, and the
        // fill is abandoned before anything is cleared.
        if (app().gakt().gaDocList.empty()) return Prepared::NoAct;
        clearPlan();
        if (!drawPlans()) return Prepared::PlanFailed;
        addLayers();
        select();
        // On A4 and A3 the template layer goes off right after the selection; on T8 it stays on
        // and unlocked until close().
        if (m_sheet != Sheet::T8) switchTemplateOff();
        return Prepared::Ready;
    }

    bool stopsOnPlanFailure() const { return m_sheet == Sheet::A4 && !nano(); }

    // Chooses one of six clear routines by sheet and form.
    void clearPlan() const
    {
        using namespace mdlAcadPlanADD;
        switch (m_sheet) {
        case Sheet::A4: return nano() ? ClearAreaA4Nano() : ClearAreaA4();
        case Sheet::A3: return nano() ? ClearAreaA3Nano() : ClearAreaA3();
        case Sheet::T8: return nano() ? ClearAreaT8Nano() : ClearAreaT8();
        }
    }

    // One plan per document of the owner, the rows numbered on; the act's parcel is the
    // act's again afterwards, for the fields.
    bool drawPlans() const
    {
        SheetState& sheet = app().sheet;
        State& act = app().gakt();
        const auto actParcel = act.gaPolygon;
        // The row counters are reset once per fill, so the rows of every owner document pile up
        // after one another across the loop.
        sheet.smegRowCount = 0;
        sheet.smegRowsLast = 0;
        sheet.smegRowText.clear();
        sheet.smegLastRow.clear();
        for (const int document : sheet.ownerDocs) {
            // Each plan routine reads the current document and its first parcel from the act
            // state.
            act.gaCurDoc = document;
            act.gaPolygon = FirstParcelOf(document);
            drawPlan();
            // Records the running row count after each document, so each entry is the end row of
            // that document's rows.
            sheet.smegLastRow.push_back(sheet.smegRowCount);
            // Only the A4 late-bound fill stops here; the other sheets draw every document
            // whatever the flag says.
            if (stopsOnPlanFailure() && sheet.flagCadError) return false;
        }
        act.gaPolygon = actParcel;
        return true;
    }

    void drawPlan() const
    {
        // The Nano form always uses DefineSmegNano. The late-bound A4 sheet, or any late-bound
        // sheet when flagSmegAsOF is set, uses DefineSmegEx, and the rest use DefineSmeg.
        if (nano()) return DefineSmegNano();
        if (m_sheet == Sheet::A4 || app().settings.flagSmegAsOF) return DefineSmegEx();
        DefineSmeg();
    }

    void addLayers()
    {
        drawing().Layers().Add(TextLayer);
        // Only the template layer is kept, because switchTemplateOff() needs it later.
        m_template = drawing().Layers().Add(TemplateLayer);
        m_template->setLayerOn(true);
        // Only T8 unlocks the template layer, so its texts stay open to editing while it is
        // filled.
        if (m_sheet == Sheet::T8) m_template->setLock(false);
        refresh();
    }

    void refresh() const
    {
        application().Update();
        // The Nano document is also regenerated so the layer changes show.
        if (nano()) app().cad.nanoDoc->Regen();
    }

    void switchTemplateOff() const
    {
        // The null check covers abandon(), which can reach this before addLayers() has set the
        // layer.
        if (m_template) m_template->setLayerOn(false);
        refresh();
    }

    std::vector<Selection> selections() const
    {
        if (nano()) {
            // The Nano form takes one window over every layer: T8 from (5, 5) to (290, 410), the
            // other sheets from (25, 10) to (200, 287).
            if (m_sheet == Sheet::T8) return {{{{5, 5, 0}, {290, 410, 0}}, 1, nullptr}};
            return {{{{25, 10, 0}, {200, 287, 0}}, 1, nullptr}};
        }
        // Late-bound A3 is one polygon call per layer, "Текст" then "Шаблон", over the rectangle
        // (5, 5)–(410, 292).
        if (m_sheet == Sheet::A3) return bothLayers(rectangle(5, 5, 410, 292), 7);
        if (m_sheet == Sheet::T8) {
            // T8 reads two rectangles, each from both layers, which makes four selection calls.
            std::vector<Selection> calls = bothLayers(rectangle(162, 14, 400, 194), 6);
            for (const Selection& call : bothLayers(rectangle(14, 214, 280, 400), 6)) calls.push_back(call);
            return calls;
        }
        // Late-bound A4 takes the whole 210 × 297 sheet when an attached CAD is ready, a window
        // when only nanoCAD is ready, and nothing otherwise.
        if (app().cad.flagAcadReady) return bothLayers(rectangle(0, 0, 210, 297), 7);
        if (app().cad.flagNanoReady) return {{{{5, 290, 0}, {200, 5, 0}}, 1, nullptr}};
        return {};
    }

    void select() const
    {
        // With no selection sets in the drawing nothing is selected, and selected() then returns
        // an empty list too.
        if (drawing().SelectionSets().Count() <= 0) return;
        CadSelectionSet& set = *app().cad.acadSelSet;
        // The shared set is emptied first so that texts from an earlier selection are not filled
        // again.
        if (set.Count() != 0) set.Clear();
        for (const Selection& call : selections()) {
            // DXF group code 0 filters by entity type and 8 by layer name; a call with no layer
            // passes no filter at all.
            const std::vector<int> codes = call.layer ? std::vector<int>{0, 8} : std::vector<int>{};
            const QVariantList values = call.layer ? QVariantList{QStringLiteral("Text"), *call.layer} : QVariantList{};
            if (call.mode == 1)
                set.Select(call.mode, call.area[0], call.area[1], codes, values);
            else
                set.SelectByPolygon(call.mode, call.area, codes, values);
        }
    }

    void fillTexts() const
    {
        const std::vector<std::shared_ptr<CadEntity>> texts = selected();
        // With no texts, last is −1 and the loop does not run.
        const int last = int(texts.size()) - 1;
        mdlAcadPlanADD::InitLiteri();
        mdlAcadPlanADD::ClearFio();
        app().waitWindow().show(QStringLiteral("Автоматическое редактирование шаблона"), PleaseWait);
        for (int i = 0; i <= last; ++i) {
            mdlAcadPlanADD::ShowProgress(last, i);
            // Nano failures propagate to the caller, while a late-bound text whose fill throws is
            // skipped and the loop goes on.
            nano() ? fillText(texts[size_t(i)]) : passOverFailure(texts[size_t(i)]);
        }
    }

    std::vector<std::shared_ptr<CadEntity>> selected() const
    {
        if (drawing().SelectionSets().Count() <= 0) return {};
        return app().cad.acadSelSet->entities();
    }

    void passOverFailure(const std::shared_ptr<CadEntity>& entity) const
    {
        try {
            fillText(entity);
        } catch (const std::exception&) {
        }
    }

    void fillText(const std::shared_ptr<CadEntity>& entity) const
    {
        const auto text = std::dynamic_pointer_cast<CadText>(entity);
        // Only entities named AcDbText pass, so multiline texts and every other entity stay as
        // they are.
        if (!text || text->EntityName() != QLatin1String("AcDbText")) return;
        const double z = text->InsertionPoint().z;
        // The Z coordinate is the field code. It must be a whole number within ±1e6 so that int(z)
        // is exact: a Z of 12.0 gives code 12, and a Z of 12.5 is left alone.
        if (z != std::trunc(z) || std::abs(z) > 1e6) return;
        // Texts with a nonzero code go through SheetTemplateFields::restore before filling, while
        // code 0 texts reach the field function as they are.
        if (z != 0) SheetTemplateFields::restore(*text);
        (nano() ? app().cad.nanoEnt : app().cad.acadEnt) = entity;
        // A3 has no table of its own and shares the A4 field codes.
        m_sheet == Sheet::T8 ? FillT8Field(m_form, int(z), *text) : FillA4Field(m_form, int(z), *text);
    }

    void close() const
    {
        // The template layer goes off before the completion message; for A3 and Nano it is
        // switched off a second time below.
        switchTemplateOff();
        WaitWindow& wait = app().waitWindow();
        wait.show(QStringLiteral("Редактирование данных завершено"), PleaseWait);
        wait.hide();
        if (m_sheet == Sheet::T8) return initTextLayer();
        if (m_sheet == Sheet::A3 || nano()) switchTemplateOff();
    }

    void initTextLayer() const
    {
        nano() ? mdlAcadPlanADD::InitTextLayerNano() : mdlAcadPlanADD::InitTextLayer();
        app().waitWindow().hide();
    }

    // An act that cannot be made: the A4 sheet says so, the others end quietly.
    void abandon() const
    {
        if (stopsOnPlanFailure()) {
            app().sheet.flagCadError = true;
            app().waitWindow().hide();
            app().prompts().message(QStringLiteral("Ошибка загрузки данных в шаблон"), QStringLiteral("Внимание"),
                                    Prompts::Icon::Critical);
            return;
        }
        try {
            m_sheet == Sheet::T8 ? initTextLayer() : switchTemplateOff();
        } catch (const std::exception&) {
            // As in run(), a late-bound failure while tidying up is swallowed, and a Nano one goes
            // to the caller.
            if (nano()) throw;
        }
    }

    Sheet m_sheet;
    Form m_form;
    // Null until addLayers() runs.
    CadRef<CadLayer> m_template;
};

}  // namespace

void EditShablonA4()
{
    // LateBound works through the attached CAD's references and Nano through nanoCAD's typed
    // document, as SheetFiller.h describes.
    SheetFiller(Sheet::A4, Form::LateBound).run();
}

void EditShablonA4Nano()
{
    SheetFiller(Sheet::A4, Form::Nano).run();
}

void EditShablonA3()
{
    SheetFiller(Sheet::A3, Form::LateBound).run();
}

void EditShablonA3Nano()
{
    SheetFiller(Sheet::A3, Form::Nano).run();
}

void EditShablon8()
{
    SheetFiller(Sheet::T8, Form::LateBound).run();
}

void EditShablon8Nano()
{
    SheetFiller(Sheet::T8, Form::Nano).run();
}

}  // namespace mdlGAkt
