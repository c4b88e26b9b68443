/*
 * Routines the state act uses to rewrite a sheet template's texts. Each public pair only passes
 * its form, late-bound or Nano, to one helper here. The helper reaches the current text, document
 * and target through SheetCad. setKadNom fills a cadastral-number slot from ownerDocs and
 * docKadNom, or moves the text to the template layer. initTextLayer stores the layer and style it
 * makes current in the references it is given. directionOr brings an entered angle into one turn
 * and returns −1 when the question throws.
 */
#include "cad/SheetTextFields.h"

#include <cmath>

#include "app/AppState.h"
#include "cad/CadPrimitives.h"
#include "cad/SheetCad.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadText.h"
#include "platform/drawing/CadUtility.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/WaitWindow.h"

namespace mdlAcadPlanADD {

namespace {

using SheetCad::Form;
using SheetCad::TemplateLayer;
using SheetCad::TextLayer;

const QString HandwritingStyle = QStringLiteral("Рукописный");

// The slot's cadastral number; empty for a slot the owner has no parcel for.
QString kadNomOfSlot(int slot)
{
    const SheetState& sheet = app().sheet;
    // A slot past the end of ownerDocs yields an empty number, and the text goes to the template
    // layer.
    if (slot > int(sheet.ownerDocs.size())) return {};
    return SheetCad::entry(sheet.docKadNom, SheetCad::entry(sheet.ownerDocs, slot));
}

void setKadNom(Form form, int slot)
{
    const auto text = SheetCad::currentText(form);
    SheetState& sheet = app().sheet;
    const QString number = kadNomOfSlot(slot);
    // A number of only spaces counts as blank.
    if (!number.trimmed().isEmpty()) {
        const bool single = sheet.ownerDocs.size() == 1;
        // With several parcels, slot 2 reads "№2 " followed by its number.
        text->setTextString(single ? number : u'№' + QString::number(slot) + u' ' + number);
        // kadNomFileName takes the text exactly as just set.
        if (single && form == Form::LateBound) sheet.kadNomFileName = text->TextString();
        text->setLayer(TextLayer);
    } else {
        text->setLayer(TemplateLayer);
    }
    // Update runs in both branches, so a move to the template layer is shown too.
    text->Update();
}

void fitText(Form form, double widthLimit, bool update)
{
    const auto text = SheetCad::currentText(form);
    CadPrimitives::fitWidth(*text, widthLimit);
    if (update) text->Update();
}

void initTextLayer(Form form, CadRef<CadLayer>& layer, CadRef<CadTextStyle>& style)
{
    layer = SheetCad::activateLayer(form, TextLayer);
    CadDocument& drawing = SheetCad::document(form);
    style = drawing.TextStyles().Add(HandwritingStyle);
    drawing.setActiveTextStyle(style);
}

// A direction typed as −135 or 400 degrees is the same as 225 or 40: brought into [0, 2π),
// so the letter finds its place beside the tick and −1 stays free to mean "cancelled".
template <typename Ask>
double directionOr(Ask ask)
{
    try {
        const double turn = 2 * SheetCad::Pi;
        // fmod keeps the sign of its first argument. −135° (−2.356 rad) stays −2.356 and is moved
        // up by a turn to 3.927, which is 225°. 400° (6.981 rad) becomes 0.698, which is 40°.
        const double angle = std::fmod(ask(), turn);
        // The second fmod matters when a tiny negative angle plus 2π rounds to exactly 2π; it maps
        // that back to 0.
        return angle < 0 ? std::fmod(angle + turn, turn) : angle;
    } catch (const std::exception&) {
        // A cancelled or failed question throws, and −1 cannot be mistaken for a real angle in 0
        // to 2π.
        return -1.0;
    }
}

}  // namespace

void ClearFio()
{
    AppState& state = app();
    state.fioFam.clear();
    state.fioIm.clear();
    state.fioOtch.clear();
}

void ShowProgress(int total, int current)
{
    // Returns early so that a total of 0 never reaches the division below.
    if (total == 0) return;
    // Total 8 and current 3 give 500/8 = 62.5. CInt rounds that half to even, 62, so the line
    // shows 38%.
    const qint64 left = VbNumber::CInt(double((total - current) * 100) / double(total));
    app().waitWindow().setLine2(QStringLiteral("Выполнено %1%").arg(100 - left));
}

void SetKadNom(int slot)
{
    setKadNom(Form::LateBound, slot);
}

void SetKadNomNano(int slot)
{
    setKadNom(Form::Nano, slot);
}

void FitText(double widthLimit)
{
    fitText(Form::LateBound, widthLimit, true);
}

void FitTextNano(double widthLimit)
{
    fitText(Form::Nano, widthLimit, true);
}

void FitTextBox(double widthLimit)
{
    fitText(Form::LateBound, widthLimit, false);
}

void FitTextBoxNano(double widthLimit)
{
    fitText(Form::Nano, widthLimit, false);
}

void InitTextLayer()
{
    SheetState& sheet = app().sheet;
    initTextLayer(Form::LateBound, sheet.textLayer, sheet.textStyle);
}

void InitTextLayerNano()
{
    SheetState& sheet = app().sheet;
    initTextLayer(Form::Nano, sheet.textLayerNano, sheet.textStyleNano);
}

double GetDirection(const CadPoint& basePoint)
{
    return directionOr([&] {
        return app().cad.acadUtil->GetAngle(basePoint, QStringLiteral("\r\nУкажите направление: "));
    });
}

double GetDirectionNano(const CadPoint& basePoint)
{
    return directionOr([&] {
        return app().cad.nanoDoc->Utility()->GetAngle(basePoint, QStringLiteral("Укажите направление"));
    });
}

}  // namespace mdlAcadPlanADD
