/*
 * Binds the parcel editor's controls, by name, to mPolygon members, each with the kind of value it
 * holds: text, code or date. rows builds the table once and hands out the same vector on every
 * call. The order of the entries is the order of the table.
 */
#include "editors/ParcelFieldTable.h"

#include "model/mPolygon.h"

namespace ParcelFieldTable {

namespace {

using P = mPolygon;
// One-letter aliases keep each entry of the table on one line.
constexpr Kind T = Kind::Text;
constexpr Kind C = Kind::Code;
constexpr Kind D = Kind::Date;

}  // namespace

// The function-local static is built on the first call, its initialization guarded by the language
// against concurrent first calls, and it lives until the program ends.
const std::vector<Binding>& rows()
{
    // Each entry gives a control name, a kind and a member pointer; a name carrying "(n)", as
    // LETOr(1), keeps the control's index in the name.
    static const std::vector<Binding> table = {
        {"SCTxtNomerDil", T, &P::SC_NomUch},
        {"AD11TNazvaPunkt", T, &P::AD_AdressUch2_NasNaz},
        {"AD2TNazProezd(0)", T, &P::AD_AdressUch4_PrNazva},
        {"AD3TBud", T, &P::AD_AdressUch5_NomBud},
        {"AD4TKvartira", T, &P::AD_AdressUch6_NomKv},
        {"TXTDopOpis", T, &P::TX_OpisUch},
        {"PFCKodFormiVL", C, &P::PF_KodUKFVZ},
        {"CMTComment", T, &P::CM_Comment},
        {"TM1CMonyTip", C, &P::TM_OcenkaDen1_Tip},
        {"TM2DMonyData", D, &P::TM_OcenkaDen2_Data},
        {"TM3TMonyStoim", T, &P::TM_OcenkaDen3_Stoim},
        {"TM4TMonyPIB", T, &P::TM_OcenkaDen4_Pib},
        {"PV1CRejPrava", C, &P::PV_UmovaStrokNad1_Rejim},
        {"PV2TTermin", T, &P::PV_UmovaStrokNad2_Termin},
        {"CVCKodCelIsp", C, &P::CV_CelevoeIsp},
        {"LM1CKodServitut", C, &P::LM_PravObmKor1_KodServ},
        {"LM2CTermin", C, &P::LM_PravObmKor2_TerminD},
        {"LM4DRegData", D, &P::LM_PravObmKor4_DataReg},
        {"LM5TRegNom", T, &P::LM_PravObmKor5_regNomD},
        {"LM6TINK", T, &P::LM_PravObmKor6_Ink},
        {"LM7TStoim", T, &P::LM_PravObmKor7_Stoim},
        {"LS1CObmKod", C, &P::LS_ObmPravVlas1_Kod},
        {"LS2CObmTip", C, &P::LS_ObmPravVlas2_PidstVst},
        {"LS3TObmTerm", T, &P::LS_ObmPravVlas3_Termin},
        {"LS4DObmReg", D, &P::LS_ObmPravVlas4_DataReg},
        {"LS5TObmRegNom", T, &P::LS_ObmPravVlas5_RegNomDoc},
        {"LS6TObmINK", T, &P::LS_ObmPravVlas6_Ink},
        {"LETOr(1)", T, &P::LE_Or1_PIB},
        {"LETOr(2)", T, &P::LE_Or2_Ink},
        {"LE3COrVikVlada", C, &P::LE_Or3_OrganRih},
        {"LE4DOrPrinData", D, &P::LE_Or4_DataDoc},
        {"LETOr(5)", T, &P::LE_Or5_NomDoc},
        {"LE6DOrRegData", D, &P::LE_Or6_DataReg},
        {"LETOr(7)", T, &P::LE_Or7_RegNomD},
        {"LE8COrEdIzm", C, &P::LE_Or8_EdIzmer},
        {"LETOr(9)", T, &P::LE_Or9_PlosIzm},
        {"LETOr(10)", T, &P::LE_Or10_OplDen},
        {"LETOr(11)", T, &P::LE_Or11_OplNatur},
        {"LETOr(12)", T, &P::LE_Or12_OplOtrab},
        {"LETOr(13)", T, &P::LE_Or13_OplDR},
        {"SLTSbOr(1)", T, &P::SL_SubOr1_PIB},
        {"SLTSbOr(2)", T, &P::SL_SubOr2_Ink},
        {"SL3DSbOrReg", D, &P::SL_SubOr3_DataReg},
        {"SLTSbOr(4)", T, &P::SL_SubOr4_RegNomD},
        {"SL5CSbOrEdIzm", C, &P::SL_SubOr5_EdIzmer},
        {"SLTSbOr(6)", T, &P::SL_SubOr6_PlosIzm},
        {"SLTSbOr(7)", T, &P::SL_SubOr7_OplDen},
        {"SLTSbOr(8)", T, &P::SL_SubOr8_OplNatur},
        {"SLTSbOr(9)", T, &P::SL_SubOr9_OplOtrab},
        {"SLTSbOr(10)", T, &P::SL_SubOr10_OplDR},
        {"txtMO(1)", T, &P::MO_Zastava1_InkBank},
        {"MO2DRegData", D, &P::MO_Zastava2_DataReg},
        {"txtMO(3)", T, &P::MO_Zastava3_RegNom},
        {"txtMO(4)", T, &P::MO_Zastava4_SummaZast},
        {"MPCOpredUzlKoord", C, &P::MP_SposViznKoordUzlov},
        {"ASTDAreaDil", Kind::Area, nullptr},
        {"PSTDPerimDil", Kind::Perimeter, nullptr},
    };
    // The last two entries, area and perimeter, carry a null member pointer; their Kind alone
    // tells them apart.
    return table;
}

}  // namespace ParcelFieldTable
