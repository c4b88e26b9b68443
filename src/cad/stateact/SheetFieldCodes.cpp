/*
 * Fills one text field of a template sheet, chosen by its numeric code, from the state act's data.
 * FillA4Field and FillT8Field each map codes to their contents. Codes 71–100 are adjacency
 * description rows and go to the SetSmegRow variants. Other codes set text from the owner's name
 * parts (through owner()), the parcel (gaPolygon), the document (gaDocument) or the owner's record
 * (gaOwner). Some codes also move the text between TextLayer and TemplateLayer. text.Update() is
 * called after a field is set, while row codes and unknown T8 codes return without it. An expired
 * gaPolygon, gaDocument or gaOwner throws through required.
 */
#include "cad/stateact/SheetFieldCodes.h"

#include <stdexcept>

#include "app/AppState.h"
#include "cad/SheetAdjacencyRows.h"
#include "cad/SheetTextFields.h"
#include "cad/stateact/ActFieldTexts.h"
#include "cad/stateact/ActOwnerDocs.h"
#include "cad/stateact/GAktState.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/drawing/CadText.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"

namespace mdlGAkt {

namespace {

using SheetCad::Form;
using SheetCad::TemplateLayer;
using SheetCad::TextLayer;

// Thirty row codes; the row number is code − 70, so 71 is row 1 and 100 is row 30.
constexpr int FirstRowCode = 71;
constexpr int LastRowCode = 100;
// From this many description rows on the sheet shows the continuation note (code 200).
constexpr int RowsForNote = 8;

enum class NameForm { Nominative, Genitive, Dative };

// Locks the weak reference and throws runtime_error when it has expired.
template <typename Object>
std::shared_ptr<Object> required(const std::weak_ptr<Object>& object)
{
    auto held = object.lock();
    if (!held) throw std::runtime_error("Нет данных акта");
    return held;
}

// The owner's name parts in the form, emptied first so that a failed split leaves none.
const AppState& owner(NameForm form)
{
    // The fio fields are cleared before the split, so a failed decline or split leaves them empty.
    // The returned reference is the shared application state, so the next call overwrites these
    // fields.
    AppState& state = app();
    mdlAcadPlanADD::ClearFio();
    const QString& name = SheetCad::entry(state.sheet.docOwnerName, gakt().gaCurDoc);
    const clsTextUtil util;
    state.setFio(form == NameForm::Genitive ? util.DeclineGenitive(name)
                 : form == NameForm::Dative ? util.DeclineDative(name)
                                            : util.SplitFullName(name));
    return state;
}

void warnOnTwoSurnames()
{
    AppState& state = app();
    // Passes the owner's stored name for gaCurDoc to AskToCheckDeclension.
    AskToCheckDeclension(SheetCad::entry(state.sheet.docOwnerName, gakt().gaCurDoc));
}

QString fullName(const AppState& s)
{
    // The parts are joined with single spaces; empty parts leave extra spaces.
    return s.fioFam + u' ' + s.fioIm + u' ' + s.fioOtch;
}

QString ownerTotalArea()
{
    std::vector<double> areas;
    // Takes the area of each of the owner's documents by position and totals them, rounded by
    // okrSquare.
    for (const int d : app().sheet.ownerDocs) areas.push_back(SheetCad::entry(gakt().gaPlosad, d));
    return TotalArea(areas, app().settings.okrSquare);
}

QString scaleDenominator()
{
    // planScale times 1000, formatted with no decimals. For example, planScale 2 gives "2000".
    return VbNumber::Format(app().sheet.planScale * 1000, QStringLiteral("0"));
}

void fit(Form form, double width)
{
    form == Form::LateBound ? mdlAcadPlanADD::FitText(width) : mdlAcadPlanADD::FitTextNano(width);
}

bool isRow(int code)
{
    return code >= FirstRowCode && code <= LastRowCode;
}

// The A4 codes of the owner's name; false for any other.
bool fillA4Name(int code, CadText& text)
{
    // Always returns true, which tells FillA4Field that a name code was handled.
    const auto set = [&](NameForm form, auto make) {
        text.setTextString(make(owner(form)));
        return true;
    };
    switch (code) {
    case 2: return set(NameForm::Genitive, [](const AppState& s) { return QStringLiteral("гр.") + s.fioFam; });
    case 3: return set(NameForm::Genitive, [](const AppState& s) { return s.fioIm + u' ' + s.fioOtch; });
    case 4: return set(NameForm::Nominative, fullName);
    case 5:
        return set(NameForm::Genitive, [](const AppState& s) {
            // Code 5 asks for the declension check only when flagSklFio is set; code 11 always
            // asks.
            if (s.settings.flagSklFio) warnOnTwoSurnames();
            return fullName(s);
        });
    case 6: return set(NameForm::Nominative, [](const AppState& s) { return s.fioFam; });
    case 7: return set(NameForm::Nominative, [](const AppState& s) { return s.fioIm; });
    case 8: return set(NameForm::Nominative, [](const AppState& s) { return s.fioOtch; });
    case 9: return set(NameForm::Nominative, [](const AppState& s) { return s.fioIm + u' ' + s.fioOtch; });
    case 11:
        return set(NameForm::Dative, [](const AppState& s) {
            warnOnTwoSurnames();
            // Gives the dative surname followed by the first letters of the first name and
            // patronymic, each with a period.
            return s.fioFam + u' ' + s.fioIm.left(1) + QStringLiteral(". ") + s.fioOtch.left(1) + u'.';
        });
    default: return false;
    }
}

void fillA4Parcel(Form form, int code, CadText& text)
{
    const State& act = gakt();
    // The parcel is required before the code is looked at, so any code, even one that fills
    // nothing, throws when gaPolygon has expired.
    const auto parcel = required(act.gaPolygon);
    switch (code) {
    case 1:
        text.setTextString(ParcelAddress(*parcel));
        return fit(form, 108);
    case 10: return text.setTextString(required(act.gaDocument)->V10.trimmed());
    case 25: return text.setTextString(KadNomOrBlanks(*app().curProj, *parcel));
    case 26: return text.setTextString(QStringLiteral("Масштаб 1:") + scaleDenominator());
    case 27:
        // A blank description leaves the template's text in place.
        if (!parcel->TX_OpisUch.trimmed().isEmpty()) text.setTextString(parcel->TX_OpisUch);
        return;
    case 101:
        text.setTextString(ownerTotalArea());
        return text.setLayer(TextLayer);
    default: break;
    }
    // Remaining codes are tried as land-use fields; a code with no land use leaves the text
    // untouched.
    if (const QString use = LandUseCodeOfField(code); !use.isEmpty())
        text.setTextString(PlosadUgodByKod(*app().curProj, parcel.get(), use, app().settings.okrSquare));
}

void fillOwnerAddress(Form form, int code, CadText& text)
{
    const OwnerAddress address = OwnerAddressLines(*required(gakt().gaOwner));
    if (code == 5) {
        text.setTextString(address.line1);
        return fit(form, 60);
    }
    // When odesa is set, the second line is not written and the text goes back to the template
    // layer.
    if (address.odesa) return text.setLayer(TemplateLayer);
    text.setTextString(address.line2);
    text.setLayer(TextLayer);
    fit(form, 110);
}

void fillTaxNumber(CadText& text)
{
    const TaxNumber number = SpacedTaxNumber(*required(gakt().gaOwner));
    if (number.filled) text.setTextString(number.text);
    text.setLayer(number.filled ? TextLayer : TemplateLayer);
    QString kept = text.TextString();
    while (kept.endsWith(u' ')) kept.chop(1);
    text.setTextString(kept);
}

void fillParcelAddress(Form form, int code, CadText& text)
{
    const bool streetFirst = app().settings.optAdrUch;
    // Codes 12 and 13 are alternatives: 12 is filled when optAdrUch is set and 13 when it is not.
    // The other code returns with no text set.
    if ((code == 12) != streetFirst) return;
    const auto parcel = required(gakt().gaPolygon);
    text.setTextString(streetFirst ? ParcelAddressStreetFirst(*parcel) : ParcelAddressSettlementFirst(*parcel));
    fit(form, streetFirst ? 67 : 110);
}

void setKadNom(Form form, int slot)
{
    form == Form::LateBound ? mdlAcadPlanADD::SetKadNom(slot) : mdlAcadPlanADD::SetKadNomNano(slot);
}

}  // namespace

void FillA4Field(Form form, int code, CadText& text)
{
    if (isRow(code)) {
        // Row codes become row numbers 1–30 and leave the field's own text alone.
        form == Form::LateBound ? mdlAcadPlanADD::SetSmegRow(code - 70) : mdlAcadPlanADD::SetSmegRowNano(code - 70);
        return;
    }
    // Name codes are tried first, and everything else falls through to the parcel codes.
    if (!fillA4Name(code, text)) fillA4Parcel(form, code, text);
    text.Update();
}

void FillT8Field(Form form, int code, CadText& text)
{
    if (isRow(code)) {
        form == Form::LateBound ? mdlAcadPlanADD::SetSmegRowT8(code - 70)
                                : mdlAcadPlanADD::SetSmegRowT8Nano(code - 70);
        return;
    }
    switch (code) {
    case 25: return setKadNom(form, 1);
    // Codes 202–205 become kadastral number slots 2–5; code 25 takes slot 1.
    case 202: case 203: case 204: case 205: return setKadNom(form, code - 200);
    case 1:
        // The dative form is used when flagSklFio is set; otherwise the nominative.
        text.setTextString(fullName(owner(app().settings.flagSklFio ? NameForm::Dative : NameForm::Nominative)));
        fit(form, 110);
        break;
    case 5: case 6: fillOwnerAddress(form, code, text); break;
    case 10: text.setTextString(ownerTotalArea()); break;
    case 11: fillTaxNumber(text); break;
    case 12: case 13: fillParcelAddress(form, code, text); break;
    case 26: text.setTextString(scaleDenominator()); break;
    // For example, 7 description rows keep the note on the template layer, while 8 or more move it
    // to the text layer.
    case 200: text.setLayer(app().sheet.smegRowCount >= RowsForNote ? TextLayer : TemplateLayer); break;
    // Unknown codes leave the text as it is, without calling Update.
    default: return;
    }
    text.Update();
}

}  // namespace mdlGAkt
