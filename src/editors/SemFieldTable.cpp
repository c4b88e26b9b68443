#include "editors/SemFieldTable.h"

#include <vector>

namespace SemFieldTable {

namespace {

struct Entry {
    int number;
    const char* control;
    const char* form = nullptr;  // the kind's form when null
};

struct Kind {
    const char* word;
    const char* form;
    std::vector<Entry> entries;
};

constexpr const char* kKvartal = "frmKvartal";

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> table = {
        {"Документ", "frmTehDoc",
         {{2, "PZ1CVidDoc"}, {3, "PZ2DPrin"}, {4, "PZ3TNomDoc"},
          {6, "TD1CTehDocKod"}, {7, "TD2Dsklad"}, {20, "DocumentationTypeTag"}, {21, "FLTNomDoc"},
          {22, "mskRegistrationDate"}, {23, "txtRegistrationAuthority"}, {24, "lstVDocumentList"},
          {25, "txtApprovalAuthority"}, {26, "txtApprovalNumber"}, {27, "mskApprovalDate"},
          {28, "txtApprovalDocument"}, {29, "mskApprovalActDate"},
          {10, "GA1CDocKod"}, {39, "GA1CDocKod"}, {40, "jTCActInfo(0)"}, {41, "GA2TNomSerBlanka"},
          {42, "GA3TNomRegBookRada"}, {43, "txtActInfo(8)"}, {44, "GA4TNomRegAkt"}, {45, "GA5DDocDatReg"},
          {46, "txtActInfo(0)"}, {47, "txtActInfo(1)"}, {48, "txtActInfo(2)"}, {49, "txtActInfo(3)"},
          {50, "txtActInfo(4)"}, {51, "txtActInfo(5)"}, {60, "jTCActInfo(1)"}, {61, "txtActInfo(6)"},
          {62, "txtActInfo(7)"}, {63, "mskActInfo"},
          {70, "txtDeliveryPerson(0)"}, {71, "txtDeliveryPerson(1)"}, {72, "jTxtDeliveryPerson(0)"},
          {73, "jTxtDeliveryPerson(1)"}, {74, "jTxtDeliveryPerson(2)"}, {75, "txtDeliveryPerson(2)"},
          {76, "txtDeliveryPerson(3)"}, {77, "txtDeliveryPerson(4)"}, {78, "txtDeliveryPerson(5)"},
          {79, "txtDeliveryPerson(6)"}, {80, "txtDeliveryPerson(7)"}, {81, "jTxtDeliveryPerson(3)"},
          {82, "jTxtDeliveryPerson(4)"}, {83, "txtDeliveryPerson(8)"}, {84, "mskDeliveryPersonPassportIssuedDate"},
          {85, "jTxtDeliveryPerson(5)"}}},
        {"Участок", "frmZemDil",
         {{1, "SCTxtNomerDil"}, {2, "AD11TNazvaPunkt"}, {3, "AD2TNazProezd(0)"}, {4, "AD3TBud"},
          {5, "AD4TKvartira"}, {6, "TXTDopOpis"}, {7, "PFCKodFormiVL"}, {8, "CMTComment"},
          {13, "PV1CRejPrava"}, {14, "PV2TTermin"}, {15, "CVCKodCelIsp"}, {56, "MPCOpredUzlKoord"},
          {57, "ASTDAreaDil"}, {58, "PSTDPerimDil"}, {104, "AD2TNazProezd(1)"},
          {9, "TM1CMonyTip"}, {10, "TM2DMonyData"}, {11, "TM3TMonyStoim"}, {12, "TM4TMonyPIB"},
          {16, "LM1CKodServitut"}, {17, "LM2CTermin"}, {18, "LM3CPidstava"}, {19, "LM4DRegData"},
          {20, "LM5TRegNom"}, {21, "LM6TINK"}, {22, "LM7TStoim"}, {23, "LS1CObmKod"}, {24, "LS2CObmTip"},
          {25, "LS3TObmTerm"}, {26, "LS4DObmReg"}, {27, "LS5TObmRegNom"}, {28, "LS6TObmINK"},
          {29, "LETOr(1)"}, {30, "LETOr(2)"}, {31, "LE3COrVikVlada"}, {32, "LE4DOrPrinData"}, {33, "LETOr(5)"},
          {34, "LE6DOrRegData"}, {35, "LETOr(7)"}, {36, "LE8COrEdIzm"}, {37, "LETOr(9)"}, {38, "LETOr(10)"},
          {39, "LETOr(11)"}, {40, "LETOr(12)"}, {41, "LETOr(13)"},
          {42, "SLTSbOr(1)"}, {43, "SLTSbOr(2)"}, {44, "SL3DSbOrReg"}, {45, "SLTSbOr(4)"}, {46, "SL5CSbOrEdIzm"},
          {47, "SLTSbOr(6)"}, {48, "SLTSbOr(7)"}, {49, "SLTSbOr(8)"}, {50, "SLTSbOr(9)"}, {51, "SLTSbOr(10)"},
          {52, "txtMO(1)"}, {53, "MO2DRegData"}, {54, "txtMO(3)"}, {55, "txtMO(4)"},
          {105, "jTCParcelLocation"}, {110, "CategoryZemel"}, {111, "CelevoeNew"}, {112, "FormaVlasnosti"},
          {101, "KOATUU_Oblast", kKvartal}, {102, "KOATUU_Raion", kKvartal}}},
        {"Угодье", "frmUgodie", {{3, "CNCUgKodF6Zem"}, {4, "UgCodKVZU"}}},
        {"Ограничение", "frmUgodie",
         {{10, "LM1CKodServitutU"}, {11, "LM3CPidstavaU"}, {12, "LM2CTerminU"}, {13, "LM4DRegDataU"},
          {14, "LM5TRegNomU"}, {15, "LM7TStoimU"}, {16, "LS1CObmKodU"}, {17, "LS2CObmTipU"}, {18, "LS6TObmINKU"},
          {19, "LS4DObmRegU"}, {20, "LS5TObmRegNomU"}, {21, "LS3TObmTermU"},
          {30, "jTRestrictionCode"}, {31, "txtRestrictionName"}, {32, "jTRestrDocumentType"},
          {33, "txtRestrDocumentName"}, {34, "mskRestrDocumentDate"}, {35, "mskRestrStartDate"},
          {36, "mskRestrExpirationDate"}, {37, "txtRestrDuration"}, {38, "txtMoneyPayment"}, {39, "txtOtherPayment"},
          {50, "txtBenef(0)"}, {51, "txtBenef(1)"}, {52, "jTBenef(0)"}, {53, "jTBenef(1)"}, {54, "jTBenef(2)"},
          {55, "txtBenef(2)"}, {56, "txtBenef(3)"}, {57, "txtBenef(4)"}, {58, "txtBenef(5)"}, {59, "txtBenef(6)"},
          {60, "txtBenef(7)"}, {61, "jTBenef(3)"}, {62, "jTBenef(4)"}, {63, "txtBenef(8)"}, {64, "txtBenef(9)"},
          {65, "jTBenef(5)"}, {66, "mskBenef"}}},
        {"Оренда", "frmUgodie",
         {{70, "LE1TOrPIBU"}, {71, "LE2TOrINKpipleU"}, {72, "LE3COrVikVladaU"}, {73, "LE5TOrNomDocumU"},
          {74, "LE4DOrPrinDataU"}, {75, "LE7TOrNomRegU"}, {76, "LE6DOrRegDataU"}, {77, "LE9TOrSqU"},
          {78, "LE8COrEdIzmU"}, {79, "LE10TOrOplGRNU"}, {80, "LE11TOrOplNatU"}, {81, "LE12TOrOplVidU"},
          {82, "LE13TOrOplInhU"},
          {83, "jTCDLease(1)"}, {84, "jTCDLease(2)"}, {85, "jTCDLease(3)"}, {86, "txtLease(4)"}, {87, "txtLease(5)"},
          {88, "txtLease(6)"}, {89, "txtLease(7)"}, {90, "txtLease(8)"}, {91, "txtLease(0)"}, {92, "jTCDLease(9)"},
          {93, "jTCDLease(10)"}, {94, "txtLease(11)"}, {95, "txtLease(12)"}, {96, "txtLease(13)"},
          {97, "mskLease(14)"}, {98, "mskLease(15)"}, {99, "mskLease(16)"}, {100, "txtLease(17)"},
          {101, "txtLease(18)"}, {102, "jTCDLease(19)"}, {103, "txtLease(20)"}}},
        {"Суборенда", "frmUgodie",
         {{110, "SL1TSbOrPIBU"}, {111, "SL2TSbOrINKU"}, {112, "SL4TSbOrRegNomU"}, {113, "SL3DSbOrRegU"},
          {114, "SL6TSbOrSqU"}, {115, "SL5CSbOrEdIzmU"}, {116, "SL7TSbOrOplGRNU"}, {117, "SL8TSbOrOplNatU"},
          {118, "SL9TSbOrOplVidU"}, {119, "SL10TSbOrOplInhU"},
          {120, "jTCDSubLease(1)"}, {121, "jTCDSubLease(2)"}, {122, "jTCDSubLease(3)"}, {123, "txtSubLease(4)"},
          {124, "txtSubLease(5)"}, {125, "txtSubLease(6)"}, {126, "txtSubLease(7)"}, {127, "txtSubLease(8)"},
          {128, "txtSubLease(0)"}, {129, "jTCDSubLease(9)"}, {130, "jTCDSubLease(10)"}, {131, "txtSubLease(11)"},
          {132, "txtSubLease(12)"}, {133, "txtSubLease(13)"}, {134, "mskSubLease(14)"}, {135, "mskSubLease(15)"},
          {136, "mskSubLease(16)"}, {137, "txtSubLease(17)"}}},
        {"Владелец", "frmZemVla",
         {{1, "NMTVladName"}, {3, "AU1CVllAdrCountri"}, {5, "AU3CVlAdrOblast"}, {6, "AU4CVlAdrRaion"},
          {7, "AU51CVlAdrGorod"}, {8, "AU61TVlAdrProezd"}, {12, "KZCVlKategoria"}, {20, "KFTVlINKPIPLE"},
          {21, "KUTVlINKorg"}, {22, "PP1CVlPaspCountri"}, {23, "PP2CVlPaspTip"}, {24, "PP3TVlPaspSeriaN"},
          {25, "jTxtKemVydan"}, {30, "VPTVlDolaVlasn"},
          {40, "jTCDocument"}, {41, "PZ1CVidDoc"}, {42, "jTxtApprovalAuthority"}, {43, "jTxtDocumentNumber"},
          {44, "mskDocumentDate"}, {45, "txtPZNomSerBl"},
          {51, "cboLegalModeType"}, {52, "mskStartDate"}, {53, "mskExpirationDate"}, {54, "txtGranteeFullName"},
          {55, "cboGranteeCountry"}, {56, "cboGranteeRegion"}, {57, "cboGranteeDistrict"},
          {58, "txtGranteeSettlement"}, {59, "txtGranteeStreet"}, {60, "txtGranteeBuilding"},
          {61, "txtGranteeBlock"}, {62, "txtGranteeBuildingUnit"}, {63, "txtGranteeZIP"},
          {64, "txtGranteeTaxNumber"}, {65, "txtGranteeEDRPOU"}, {66, "cboGranteePassportCitizenship"},
          {67, "cboGranteePassportDocumentType"}, {68, "cboGranteePassportSeriesNumber"},
          {69, "mskGranteePassportIssuedDate"}, {70, "cboGranteePassportIssuanceAuthority"}}},
        {"Квартал", kKvartal,
         {{1, "TD3TDocNameOrgVikon"}, {2, "txtExec(6)"}, {3, "txtExec(4)"}, {4, "txtExec(5)"},
          {5, "mskLicenseIssuedDate"}, {6, "txtExec(0)"}, {7, "txtExec(1)"}, {8, "TD4TDocPIBvikon"},
          {9, "txtExec(2)"}, {10, "txtExec(3)"}, {11, "txtExec(15)"}, {12, "txtExec(16)"},
          {14, "txtExec(7)"}, {15, "txtExec(8)"}, {16, "txtExec(9)"}, {17, "txtExec(10)"}, {18, "txtExec(11)"},
          {19, "txtExec(12)"}, {20, "txtExec(13)"}, {21, "txtExec(14)"},
          {31, "mskFileDate"}, {32, "txtFormatVersion"}, {33, "txtFileID"}, {34, "txtSoftware"},
          {35, "txtSoftwareVersion"},
          {41, "GLTpibisp"}, {42, "ZMTpibZemRes"}, {43, "jtcReceiverName"}, {44, "txtExec(17)"},
          {51, "KOATUU_Oblast"}, {52, "KOATUU_Raion"}, {53, "KVkoatuu"}, {54, "SDTCadastrZone"},
          {55, "BCTCadastrKvartal"}, {61, "CS1CsystKoord"}, {62, "CS2TsystKoordParam"}, {63, "HSCsystvisot"},
          {64, "SZCedinImer"}}},
        {"Смежник", "frmSmejnik",
         {{1, "NMTSmejnik"}, {2, "txtSmejnik(2)"}, {3, "txtSmejnik(0)"}, {4, "jTSmejnik(0)"}, {5, "jTSmejnik(1)"},
          {6, "jTSmejnik(2)"}, {7, "txtSmejnik(3)"}, {8, "txtSmejnik(4)"}, {9, "txtSmejnik(5)"},
          {10, "txtSmejnik(6)"}, {11, "txtSmejnik(7)"}, {12, "txtSmejnik(8)"}, {13, "txtSmejnik(1)"},
          {14, "jTSmejnik(3)"}, {15, "jTSmejnik(4)"}, {16, "txtSmejnik(9)"}, {17, "txtSmejnik(10)"},
          {18, "mskPassportIssuedDate"}, {19, "jTSmejnik(5)"}}},
    };
    return table;
}

}  // namespace

std::optional<Field> find(const QString& kindWord, int fieldNumber)
{
    for (const Kind& kind : kinds()) {
        if (kindWord != QString::fromUtf8(kind.word)) continue;
        for (const Entry& entry : kind.entries)
            if (entry.number == fieldNumber)
                return Field{QString::fromUtf8(entry.form ? entry.form : kind.form), QString::fromUtf8(entry.control)};
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace SemFieldTable
