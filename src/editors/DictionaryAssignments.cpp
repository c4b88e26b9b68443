/*
 * Holds the two tables that tie each dictionary file to the editor controls it fills. Each table
 * is built on the first call as a function-local static and returned by reference, so every caller
 * sees the same rows. The csv and xml helpers fill in the columns most rows share. Rows that
 * differ in column names or reader are written out as full Assignment values.
 */
#include "editors/DictionaryAssignments.h"

namespace DictionaryAssignments {

namespace {

// These are the form names that the targets refer to; a control is matched within its form.
constexpr const char* kKvartal = "frmKvartal";
constexpr const char* kSmejnik = "frmSmejnik";
constexpr const char* kUgodie = "frmUgodie";
constexpr const char* kZemDil = "frmZemDil";
constexpr const char* kZemVla = "frmZemVla";
constexpr const char* kTehDoc = "frmTehDoc";

// These name the hierarchical flag in the rows, so the tables read as plain lists.
constexpr bool on = true;
constexpr bool off = false;

// Text column "Opis" and LoadCsvList unless a row says otherwise.
Assignment csv(const char* file, const char* code, bool mode, std::vector<Target> targets)
{
    // The shown code column is null because only CsvListTwoCodes uses one, and mode is stored as
    // the hierarchical flag.
    return {file, "Opis", code, nullptr, Reader::CsvList, mode, std::move(targets)};
}

// Text element "Title".
Assignment xml(const char* file, const char* code, Reader reader, bool mode, std::vector<Target> targets)
{
    // The shown code column is again null. Callers choose the reader: XmlList rows use the "Key"
    // element, while the single XmlCodeList row, UgodKVZU.xml, uses "Code".
    return {file, "Title", code, nullptr, reader, mode, std::move(targets)};
}

}  // namespace

const std::vector<Assignment>& csvLists()
{
    // Rows written in full differ from the csv defaults. UsersF6zem.csv stores Shifr_str and shows
    // Nom_str, while UKFVZ.csv uses Kod_formvlas for both. KVCPZ.csv goes through the spaced
    // reader and UgodieF6zem.csv through the land-use reader. Regions.csv and Raions2.csv take
    // their text from "Name". One dictionary fills several elements of a control array, each by
    // its index. For example, jTCDLease gets Country in 1 and 9, Regions in 2, Raions2 in 3 and
    // TipPasport in 10. Country.csv alone feeds fourteen targets.
    static const std::vector<Assignment> rows = {
        csv("UzliKoor.csv", "Kod_sposib", off, {{kZemDil, "MPCOpredUzlKoord"}}),
        {"UsersF6zem.csv", "Opis", "Shifr_str", "Nom_str", Reader::CsvListTwoCodes, on, {{kZemVla, "KZCVlKategoria"}}},
        csv("UmovNad.csv", "Kod_umovi", off, {{kZemDil, "PV1CRejPrava"}}),
        {"UKFVZ.csv", "Opis", "Kod_formvlas", "Kod_formvlas", Reader::CsvListTwoCodes, on, {{kZemDil, "PFCKodFormiVL"}}},
        csv("UKCVZ.csv", "Prizn_f", on, {{kZemDil, "CVCKodCelIsp"}}),
        {"KVCPZ.csv", "Opis", "Prizn_f", nullptr, Reader::CsvListSpaced, on, {{kZemDil, "CelevoeNew"}}},
        {"UgodieF6zem.csv", "Opis", "Kod_ugid", nullptr, Reader::CsvLandUseList, on, {{kUgodie, "CNCUgKodF6Zem"}}},
        csv("TipTehDok.csv", "Kod_tiptehdok", off, {{kTehDoc, "TD1CTehDocKod"}}),
        csv("TipPilg.csv", "Kod_tip", off, {{kZemVla, "jTC_EV(1)"}}),
        csv("TipPasport.csv", "Kod_tippasp", off,
            {{kZemVla, "PP2CVlPaspTip"}, {kZemVla, "cboGranteePassportDocumentType"}, {kUgodie, "jTCDLease(10)"},
             {kUgodie, "jTCDSubLease(10)"}, {kUgodie, "jTBenef(4)"}, {kTehDoc, "jTxtDeliveryPerson(4)"},
             {kSmejnik, "jTSmejnik(4)"}}),
        csv("TipOcenki.csv", "Kod_ocinki", off, {{kZemDil, "TM1CMonyTip"}}),
        csv("Obmeg.csv", "Kod_tipObmeg", on, {{kZemDil, "LS1CObmKod"}, {kUgodie, "LS1CObmKodU"}}),
        csv("Servituty.csv", "Kod_Serv", on, {{kZemDil, "LM1CKodServitut"}, {kUgodie, "LM1CKodServitutU"}}),
        {"Regions.csv", "Name", "REG_CODE", nullptr, Reader::CsvList, off,
         {{kZemVla, "AU3CVlAdrOblast"}, {kZemVla, "cboGranteeRegion"}, {kUgodie, "jTCDLease(2)"},
          {kUgodie, "jTCDSubLease(2)"}, {kUgodie, "jTBenef(1)"}, {kTehDoc, "jTxtDeliveryPerson(1)"},
          {kKvartal, "KOATUU_Oblast"}, {kSmejnik, "jTSmejnik(1)"}}},
        {"Raions2.csv", "Name", "TER_CODE_Koatu", nullptr, Reader::CsvList, off,
         {{kZemVla, "AU4CVlAdrRaion"}, {kZemVla, "cboGranteeDistrict"}, {kUgodie, "jTCDLease(3)"},
          {kUgodie, "jTCDSubLease(3)"}, {kUgodie, "jTBenef(2)"}, {kTehDoc, "jTxtDeliveryPerson(2)"},
          {kKvartal, "KOATUU_Raion"}, {kSmejnik, "jTSmejnik(2)"}}},
        csv("PravDok.csv", "Kod_pravdok", off, {{kTehDoc, "GA1CDocKod"}}),
        csv("Pilgi.csv", "Kod_pilgi", off, {{kZemVla, "jTC_EV(4)"}}),
        csv("PidstServ.csv", "Kod_pidstserv", off, {{kZemDil, "LM3CPidstava"}, {kUgodie, "LM3CPidstavaU"}}),
        csv("TipServitut.csv", "Kod_serv", off, {{kZemDil, "LM2CTermin"}, {kUgodie, "LM2CTerminU"}}),
        csv("PidstNad.csv", "Kod_pidstav", off, {{kZemVla, "PZ1CVidDoc"}}),
        csv("TipObmeg.csv", "Kod_tipobmeg", off, {{kZemDil, "LS2CObmTip"}, {kUgodie, "LS2CObmTipU"}}),
        csv("Country.csv", "CN_ID", off,
            {{kZemVla, "PP1CVlPaspCountri"}, {kZemVla, "AU1CVllAdrCountri"}, {kZemVla, "cboGranteeCountry"},
             {kZemVla, "cboGranteePassportCitizenship"}, {kUgodie, "jTCDLease(1)"}, {kUgodie, "jTCDSubLease(1)"},
             {kUgodie, "jTCDLease(9)"}, {kUgodie, "jTCDSubLease(9)"}, {kUgodie, "jTBenef(0)"}, {kUgodie, "jTBenef(3)"},
             {kTehDoc, "jTxtDeliveryPerson(0)"}, {kTehDoc, "jTxtDeliveryPerson(3)"}, {kSmejnik, "jTSmejnik(0)"},
             {kSmejnik, "jTSmejnik(3)"}}),
        csv("OrendaDoc.csv", "Kod_Orenda", off, {{kZemDil, "LE3COrVikVlada"}, {kUgodie, "LE3COrVikVladaU"}}),
        csv("EdIzmerenia.csv", "Kod_ed", off,
            {{kZemDil, "LE8COrEdIzm"}, {kZemDil, "SL5CSbOrEdIzm"}, {kUgodie, "LE8COrEdIzmU"},
             {kUgodie, "SL5CSbOrEdIzmU"}, {kKvartal, "SZCedinImer"}}),
        csv("SystKoord.csv", "Kod_sys", off, {{kKvartal, "CS1CsystKoord"}}),
        csv("SystVisot.csv", "Kod_Vis", off, {{kKvartal, "HSCsystvisot"}}),
        csv("KOATU2.csv", "Kod_koat", off, {{kKvartal, "KVkoatuu"}}),
    };
    // The reference stays valid for the rest of the program, and C++ makes the first-call
    // initialisation of the static thread-safe.
    return rows;
}

const std::vector<Assignment>& xmlLists()
{
    // PropertyAcquisitionJustificationTypeDictionary.xml appears in two rows, hierarchical for
    // jTCDocument and jTCDLease(19) but flat for jTCActInfo(1). A file therefore takes a second
    // row when its lists need a different flag. StateActTypeDictionary.xml, ParcelLocation.xml and
    // LegalModeType.xml are the other flat XML lists.
    static const std::vector<Assignment> rows = {
        xml("DocumentationTypeDictionary.xml", "Key", Reader::XmlList, on, {{kTehDoc, "DocumentationTypeTag"}}),
        xml("UgodKVZU.xml", "Code", Reader::XmlCodeList, on, {{kUgodie, "UgCodKVZU"}}),
        xml("OwnershipInfoDictionary.xml", "Key", Reader::XmlList, on, {{kZemDil, "FormaVlasnosti"}}),
        xml("CategoryDictionary.xml", "Key", Reader::XmlList, on, {{kZemDil, "CategoryZemel"}}),
        xml("ParcelLocation.xml", "Key", Reader::XmlList, off, {{kZemDil, "jTCParcelLocation"}}),
        xml("PropertyAcquisitionJustificationTypeDictionary.xml", "Key", Reader::XmlList, on,
            {{kZemVla, "jTCDocument"}, {kUgodie, "jTCDLease(19)"}}),
        xml("ExpertiseRequired.xml", "Key", Reader::XmlList, on, {{kTehDoc, "ExpertiseRequired"}}),
        xml("ExpertOpinion.xml", "Key", Reader::XmlList, on, {{kTehDoc, "ExpertOpinion"}}),
        xml("RestrictionEntitlementTypeDictionary.xml", "Key", Reader::XmlList, on, {{kUgodie, "jTRestrDocumentType"}}),
        xml("RestrictionCodeDictionary.xml", "Key", Reader::XmlList, on, {{kUgodie, "jTRestrictionCode"}}),
        xml("StateActTypeDictionary.xml", "Key", Reader::XmlList, off, {{kTehDoc, "jTCActInfo(0)"}}),
        xml("PropertyAcquisitionJustificationTypeDictionary.xml", "Key", Reader::XmlList, off, {{kTehDoc, "jTCActInfo(1)"}}),
        xml("LegalModeType.xml", "Key", Reader::XmlList, off, {{kZemVla, "cboLegalModeType"}}),
    };
    // The order of the rows is the order in which callers walking the table fill the lists.
    return rows;
}

}  // namespace DictionaryAssignments
