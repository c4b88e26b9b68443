#include "office/CardObmeg.h"

#include <algorithm>
#include <memory>

#include "app/AppState.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "office/CardCadastralNumber.h"
#include "office/CardLandUses.h"
#include "office/CardNumberFormat.h"
#include "office/RegCardState.h"

namespace mdlRegCard {

namespace {

using Field = QString LandRightsRecords::*;
using R = LandRightsRecords;

struct FieldCell {
    int cell;
    Field field;
};

// One kind of encumbrance: which fields make its row and which cells they fill.
struct Kind {
    const char16_t* word;
    // Cell 4 of the kinds that have no code of their own.
    const char16_t* letter;
    std::vector<Field> tested;
    std::vector<FieldCell> cells;
    // The stated area of leases and subleases (cell 6); the object's area when blank.
    Field statedArea;
    // The parcel's row carries the term of its grant (cell 9).
    bool withTerm;
};

const Kind kLease{u"оренда", u"О",
                  {&R::LE_Or2_Ink, &R::LE_Or4_DataDoc, &R::LE_Or9_PlosIzm, &R::LE_Or10_OplDen, &R::LE_Or7_RegNomD},
                  {{5, &R::LE_Or2_Ink}, {7, &R::LE_Or10_OplDen}, {10, &R::LE_Or7_RegNomD}},
                  &R::LE_Or9_PlosIzm, true};
// The letter is the Cyrillic "С" for the parcel's row as for a land use's.
const Kind kSublease{u"суборенда", u"С",
                     {&R::SL_SubOr2_Ink, &R::SL_SubOr3_DataReg, &R::SL_SubOr6_PlosIzm, &R::SL_SubOr7_OplDen,
                      &R::SL_SubOr4_RegNomD},
                     {{5, &R::SL_SubOr2_Ink}, {7, &R::SL_SubOr7_OplDen}, {10, &R::SL_SubOr4_RegNomD}},
                     &R::SL_SubOr6_PlosIzm, true};
const Kind kServitude{u"сервітут", nullptr,
                      {&R::LM_PravObmKor1_KodServ, &R::LM_PravObmKor2_TerminD, &R::LM_PravObmKor3_PidstVst,
                       &R::LM_PravObmKor4_DataReg, &R::LM_PravObmKor5_regNomD, &R::LM_PravObmKor6_Ink,
                       &R::LM_PravObmKor7_Stoim},
                      {{4, &R::LM_PravObmKor1_KodServ}, {5, &R::LM_PravObmKor6_Ink}, {7, &R::LM_PravObmKor7_Stoim},
                       {10, &R::LM_PravObmKor5_regNomD}, {12, &R::LM_PravObmKor3_PidstVst}},
                      nullptr, false};
const Kind kRestriction{u"обмеження", nullptr,
                        {&R::LS_ObmPravVlas1_Kod, &R::LS_ObmPravVlas2_PidstVst, &R::LS_ObmPravVlas3_Termin,
                         &R::LS_ObmPravVlas4_DataReg, &R::LS_ObmPravVlas5_RegNomDoc, &R::LS_ObmPravVlas6_Ink},
                        {{4, &R::LS_ObmPravVlas1_Kod}, {5, &R::LS_ObmPravVlas6_Ink}, {10, &R::LS_ObmPravVlas5_RegNomDoc}},
                        nullptr, false};

const Kind* const kKinds[] = {&kLease, &kSublease, &kServitude, &kRestriction};

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The parcel or land use whose fields a row takes.
struct Holder {
    const LandRightsRecords& records;
    double area;
    bool isParcel;
};

// What every row of the card shares.
struct Common {
    QString cadastralNumber;
    QString term;
    QString areaFormat;
};

QString areaCell(const Kind& kind, const Holder& holder, const Common& common)
{
    const QString stated = kind.statedArea ? holder.records.*kind.statedArea : QString();
    if (isBlank(stated)) return FormatNum(holder.area, common.areaFormat);
    // A land use's stated area too, so the card writes every area in one form.
    return FormatNum(stated, common.areaFormat).value_or(QString());
}

QString termCell(const Kind& kind, const Holder& holder, const Common& common)
{
    if (!kind.withTerm || !holder.isParcel || isBlank(common.term)) return QString();
    return FormatNum(common.term, QString()).value_or(QString());
}

bool hasRow(const Kind& kind, const LandRightsRecords& records)
{
    return std::any_of(kind.tested.cbegin(), kind.tested.cend(),
                       [&records](Field field) { return !isBlank(records.*field); });
}

ObmegRow makeRow(const Kind& kind, const Holder& holder, const Common& common, std::size_t number)
{
    ObmegRow row;
    row[0] = QString::number(number);
    row[1] = common.cadastralNumber;
    row[2] = QString::fromUtf16(kind.word);
    if (kind.letter) row[3] = QString::fromUtf16(kind.letter);
    for (const FieldCell& cell : kind.cells)
        if (!isBlank(holder.records.*cell.field)) row[static_cast<std::size_t>(cell.cell - 1)] = holder.records.*cell.field;
    row[5] = areaCell(kind, holder, common);
    row[8] = termCell(kind, holder, common);
    return row;
}

// Appends the object's row of the kind when it has one.
void addRow(std::vector<ObmegRow>& rows, const Kind& kind, const Holder& holder, const Common& common)
{
    if (hasRow(kind, holder.records)) rows.push_back(makeRow(kind, holder, common, rows.size() + 1));
}

}  // namespace

std::vector<ObmegRow> FillCardObmeg()
{
    State& state = regCard();
    state.flagObmeg = false;
    std::vector<ObmegRow> rows;
    const std::shared_ptr<mProj>& project = app().curProj;
    if (!project || !state.cardPolygon) return rows;
    const mPolygon& parcel = *state.cardPolygon;
    const std::vector<std::shared_ptr<mUgodie>> landUses = cardLandUses();
    const Common common{CardCadastralNumber(*project, parcel), parcel.PV_UmovaStrokNad2_Termin, app().settings.okrSquare};
    for (const Kind* kind : kKinds) addRow(rows, *kind, {parcel, parcel.AS_PlosadUch, true}, common);
    for (const Kind* kind : kKinds)
        for (const auto& landUse : landUses) addRow(rows, *kind, {*landUse, landUse->AL_PlosadUg, false}, common);
    state.flagObmeg = !rows.empty();
    return rows;
}

}  // namespace mdlRegCard
