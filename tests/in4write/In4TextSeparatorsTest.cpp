#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <map>

#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "platform/text/Cp1251.h"
#include "support/ControlCharacters.h"
#include "support/In4ChangedFields.h"
#include "support/XmlSaveFixture.h"

namespace {

// The objects of a project read from the fixture: its quarter, the first parcel, owner,
// document, land use and adjacent parcel.
struct Objects {
    mProj& quarter;
    mPolygon& parcel;
    mOwner& owner;
    mDocument& document;
    mUgodie& landUse;
    mSmejnik& neighbour;
};

Objects objectsOf(mProj& project)
{
    return {project,
            *project.colPolygons.Item(1),
            *project.colOwners.Item(1),
            *project.colDocuments.Item(1),
            *project.colUgodies.Item(1),
            *project.colSmejnik.Item(1)};
}

// A text member of an IN4 record: the field as the save's warning names it, the start
// of the name of its object there, and the member.
struct Field {
    const char* name;
    const char* object;
    std::function<QString&(const Objects&)> member;
    // The document's free values travel only in a record of one owner.
    bool perOwnerOnly = false;
};

template <class Object, class Member>
Field field(const char* name, const char* object, Object& (*of)(const Objects&), Member member, bool perOwnerOnly = false)
{
    return {name, object, [of, member](const Objects& o) -> QString& { return of(o).*member; }, perOwnerOnly};
}

mProj& quarterOf(const Objects& o) { return o.quarter; }
mPolygon& parcelOf(const Objects& o) { return o.parcel; }
mOwner& ownerOf(const Objects& o) { return o.owner; }
mDocument& documentOf(const Objects& o) { return o.document; }
mUgodie& landUseOf(const Objects& o) { return o.landUse; }
mSmejnik& neighbourOf(const Objects& o) { return o.neighbour; }

constexpr const char* kQuarter = "квартал";
constexpr const char* kParcel = "участок 0047";
// A record of one owner names the owner, a co-owner record the co-owners.
constexpr const char* kOwner = "владелец «|совладельцы участка 0047";
constexpr const char* kDocument = "документ участка 0047";
constexpr const char* kLandUse = "угодье 001 участка 0047";
constexpr const char* kNeighbour = "смежник 1";

// Every text member that an IN4 record carries.
std::vector<Field> everyTextField()
{
    using P = mPolygon;
    using O = mOwner;
    using D = mDocument;
    using U = mUgodie;
    return {
        field("DS", kQuarter, quarterOf, &mProj::DS_KodKOATU),
        field("SD", kQuarter, quarterOf, &mProj::SD_ZonaCadastr),
        field("BC", kQuarter, quarterOf, &mProj::BC_KvartalCadastr),
        field("SZ", kQuarter, quarterOf, &mProj::SZ_EdIzmSQ),
        field("CS, часть 1", kQuarter, quarterOf, &mProj::CS_Systkoord1Kod),
        field("CS, часть 2", kQuarter, quarterOf, &mProj::CS_Systkoord2Param),
        field("HS", kQuarter, quarterOf, &mProj::HS_SystVisot),
        field("GL", kQuarter, quarterOf, &mProj::GL_PIBnachVikVlad),
        field("ZM", kQuarter, quarterOf, &mProj::ZM_PIBzemResurs),

        // The parcel and the land use are named by their numbers, as they are written.
        field("SC", "участок ", parcelOf, &P::SC_NomUch),
        field("AD, часть 1", kParcel, parcelOf, &P::AD_AdressUch2_NasNaz),
        field("AD, часть 2", kParcel, parcelOf, &P::AD_AdressUch4_PrNazva),
        field("AD, часть 3", kParcel, parcelOf, &P::AD_AdressUch5_NomBud),
        field("AD, часть 4", kParcel, parcelOf, &P::AD_AdressUch6_NomKv),
        field("TX", kParcel, parcelOf, &P::TX_OpisUch),
        field("PF", kParcel, parcelOf, &P::PF_KodUKFVZ),
        field("CM", kParcel, parcelOf, &P::CM_Comment),
        field("TM, часть 1", kParcel, parcelOf, &P::TM_OcenkaDen1_Tip),
        field("TM, часть 2", kParcel, parcelOf, &P::TM_OcenkaDen2_Data),
        field("TM, часть 3", kParcel, parcelOf, &P::TM_OcenkaDen3_Stoim),
        field("TM, часть 4", kParcel, parcelOf, &P::TM_OcenkaDen4_Pib),
        field("PV, часть 1", kParcel, parcelOf, &P::PV_UmovaStrokNad1_Rejim),
        field("PV, часть 2", kParcel, parcelOf, &P::PV_UmovaStrokNad2_Termin),
        field("CV", kParcel, parcelOf, &P::CV_CelevoeIsp),
        field("LM, часть 1", kParcel, parcelOf, &P::LM_PravObmKor1_KodServ),
        field("LM, часть 2", kParcel, parcelOf, &P::LM_PravObmKor2_TerminD),
        field("LM, часть 3", kParcel, parcelOf, &P::LM_PravObmKor3_PidstVst),
        field("LM, часть 4", kParcel, parcelOf, &P::LM_PravObmKor4_DataReg),
        field("LM, часть 5", kParcel, parcelOf, &P::LM_PravObmKor5_regNomD),
        field("LM, часть 6", kParcel, parcelOf, &P::LM_PravObmKor6_Ink),
        field("LM, часть 7", kParcel, parcelOf, &P::LM_PravObmKor7_Stoim),
        field("LS, часть 1", kParcel, parcelOf, &P::LS_ObmPravVlas1_Kod),
        field("LS, часть 2", kParcel, parcelOf, &P::LS_ObmPravVlas2_PidstVst),
        field("LS, часть 3", kParcel, parcelOf, &P::LS_ObmPravVlas3_Termin),
        field("LS, часть 4", kParcel, parcelOf, &P::LS_ObmPravVlas4_DataReg),
        field("LS, часть 5", kParcel, parcelOf, &P::LS_ObmPravVlas5_RegNomDoc),
        field("LS, часть 6", kParcel, parcelOf, &P::LS_ObmPravVlas6_Ink),
        field("LE, часть 1", kParcel, parcelOf, &P::LE_Or1_PIB),
        field("LE, часть 2", kParcel, parcelOf, &P::LE_Or2_Ink),
        field("LE, часть 3", kParcel, parcelOf, &P::LE_Or3_OrganRih),
        field("LE, часть 4", kParcel, parcelOf, &P::LE_Or4_DataDoc),
        field("LE, часть 5", kParcel, parcelOf, &P::LE_Or5_NomDoc),
        field("LE, часть 6", kParcel, parcelOf, &P::LE_Or6_DataReg),
        field("LE, часть 7", kParcel, parcelOf, &P::LE_Or7_RegNomD),
        field("LE, часть 8", kParcel, parcelOf, &P::LE_Or8_EdIzmer),
        field("LE, часть 9", kParcel, parcelOf, &P::LE_Or9_PlosIzm),
        field("LE, часть 10", kParcel, parcelOf, &P::LE_Or10_OplDen),
        field("LE, часть 11", kParcel, parcelOf, &P::LE_Or11_OplNatur),
        field("LE, часть 12", kParcel, parcelOf, &P::LE_Or12_OplOtrab),
        field("LE, часть 13", kParcel, parcelOf, &P::LE_Or13_OplDR),
        field("SL, часть 1", kParcel, parcelOf, &P::SL_SubOr1_PIB),
        field("SL, часть 2", kParcel, parcelOf, &P::SL_SubOr2_Ink),
        field("SL, часть 3", kParcel, parcelOf, &P::SL_SubOr3_DataReg),
        field("SL, часть 4", kParcel, parcelOf, &P::SL_SubOr4_RegNomD),
        field("SL, часть 5", kParcel, parcelOf, &P::SL_SubOr5_EdIzmer),
        field("SL, часть 6", kParcel, parcelOf, &P::SL_SubOr6_PlosIzm),
        field("SL, часть 7", kParcel, parcelOf, &P::SL_SubOr7_OplDen),
        field("SL, часть 8", kParcel, parcelOf, &P::SL_SubOr8_OplNatur),
        field("SL, часть 9", kParcel, parcelOf, &P::SL_SubOr9_OplOtrab),
        field("SL, часть 10", kParcel, parcelOf, &P::SL_SubOr10_OplDR),
        field("MO, часть 1", kParcel, parcelOf, &P::MO_Zastava1_InkBank),
        field("MO, часть 2", kParcel, parcelOf, &P::MO_Zastava2_DataReg),
        field("MO, часть 3", kParcel, parcelOf, &P::MO_Zastava3_RegNom),
        field("MO, часть 4", kParcel, parcelOf, &P::MO_Zastava4_SummaZast),
        field("MP", kParcel, parcelOf, &P::MP_SposViznKoordUzlov),

        field("NM", kOwner, ownerOf, &O::NM_PibVlasn),
        field("VP", kOwner, ownerOf, &O::VP_PravVlasnDola),
        field("AU, часть 1", kOwner, ownerOf, &O::AU_AdressVlasn1_KodStrani),
        field("AU, часть 2", kOwner, ownerOf, &O::AU_AdressVlasn2_Index),
        field("AU, часть 3", kOwner, ownerOf, &O::AU_AdressVlasn3_Oblast),
        field("AU, часть 4", kOwner, ownerOf, &O::AU_AdressVlasn4_Raion),
        field("AU, часть 5", kOwner, ownerOf, &O::AU_AdressVlasn51_SeloNazva),
        field("AU, часть 6", kOwner, ownerOf, &O::AU_AdressVlasn61_PrNazva),
        field("AU, часть 7", kOwner, ownerOf, &O::AU_AdressVlasn7_NomBud),
        field("AU, часть 8", kOwner, ownerOf, &O::AU_AdressVlasn8_NomKorp),
        field("AU, часть 9", kOwner, ownerOf, &O::AU_AdressVlasn9_NomKv),
        field("KZ", kOwner, ownerOf, &O::KZ_KodVlasnF6Zem),
        field("EV, часть 1", kOwner, ownerOf, &O::EV_PilgiOpl1_Tip),
        field("EV, часть 2", kOwner, ownerOf, &O::EV_PilgiOpl2_DataReg),
        field("EV, часть 3", kOwner, ownerOf, &O::EV_PilgiOpl3_NomReg),
        field("EV, часть 4", kOwner, ownerOf, &O::EV_PilgiOpl4_Realiz),
        field("EV, часть 5", kOwner, ownerOf, &O::EV_PilgiOpl5_Procent),
        field("EV, часть 6", kOwner, ownerOf, &O::EV_PilgiOpl6_DataBegin),
        field("EV, часть 7", kOwner, ownerOf, &O::EV_PilgiOpl7_DataEnd),
        field("KF", kOwner, ownerOf, &O::KF_INKfizOsobi),
        field("KU", kOwner, ownerOf, &O::KU_INKUredOsobi),
        field("PP, часть 1", kOwner, ownerOf, &O::PP_Pasport1_KodStrani),
        field("PP, часть 2", kOwner, ownerOf, &O::PP_Pasport2_TipDoc),
        field("PP, часть 3", kOwner, ownerOf, &O::PP_Pasport3_SeriaNom),
        field("PZ, часть 1", kOwner, ownerOf, &O::PZO_PidstNad1_Kod),
        field("PZ, часть 2", kOwner, ownerOf, &O::PZO_PidstNad2_Data),
        field("PZ, часть 3", kOwner, ownerOf, &O::PZO_PidstNad3_NomRih),
        field("PZ, часть 4", kOwner, ownerOf, &O::PZO_PidstNad4_NomBl),

        field("FL", kDocument, documentOf, &D::FL_RegNomTechDoc),
        field("TD, часть 1", kDocument, documentOf, &D::TD_TipTechDok1_Tip),
        field("TD, часть 2", kDocument, documentOf, &D::TD_TipTechDok2_Data),
        field("TD, часть 3", kDocument, documentOf, &D::TD_TipTechDok3_PidprVikon),
        field("TD, часть 4", kDocument, documentOf, &D::TD_TipTechDok4_PIBVikonav),
        field("GA, часть 1", kDocument, documentOf, &D::GA_DocumNaPravo1_Vid),
        field("GA, часть 2", kDocument, documentOf, &D::GA_DocumNaPravo2_SerNomBl),
        field("GA, часть 3", kDocument, documentOf, &D::GA_DocumNaPravo3_NomBookReg),
        field("GA, часть 4", kDocument, documentOf, &D::GA_DocumNaPravo4_RegNom),
        field("GA, часть 5", kDocument, documentOf, &D::GA_DocumNaPravo5_DataReg),
        field("V1", kDocument, documentOf, &D::V1, true),
        field("V2", kDocument, documentOf, &D::V2, true),
        field("V3", kDocument, documentOf, &D::V3, true),
        field("V4", kDocument, documentOf, &D::V4, true),
        field("V5", kDocument, documentOf, &D::V5, true),
        field("V6", kDocument, documentOf, &D::V6, true),
        field("V7", kDocument, documentOf, &D::V7, true),
        field("V8", kDocument, documentOf, &D::V8, true),
        field("V9", kDocument, documentOf, &D::V9, true),
        field("V10", kDocument, documentOf, &D::V10, true),

        field("LC", "угодье ", landUseOf, &U::LC_NomBudKv),
        field("CN", kLandUse, landUseOf, &U::CN_KodUgF6Zem),
        field("LM, часть 1", kLandUse, landUseOf, &U::LM_PravObmKor1_KodServ),
        field("LM, часть 2", kLandUse, landUseOf, &U::LM_PravObmKor2_TerminD),
        field("LM, часть 3", kLandUse, landUseOf, &U::LM_PravObmKor3_PidstVst),
        field("LM, часть 4", kLandUse, landUseOf, &U::LM_PravObmKor4_DataReg),
        field("LM, часть 5", kLandUse, landUseOf, &U::LM_PravObmKor5_regNomD),
        field("LM, часть 6", kLandUse, landUseOf, &U::LM_PravObmKor6_Ink),
        field("LM, часть 7", kLandUse, landUseOf, &U::LM_PravObmKor7_Stoim),
        field("LS, часть 1", kLandUse, landUseOf, &U::LS_ObmPravVlas1_Kod),
        field("LS, часть 2", kLandUse, landUseOf, &U::LS_ObmPravVlas2_PidstVst),
        field("LS, часть 3", kLandUse, landUseOf, &U::LS_ObmPravVlas3_Termin),
        field("LS, часть 4", kLandUse, landUseOf, &U::LS_ObmPravVlas4_DataReg),
        field("LS, часть 5", kLandUse, landUseOf, &U::LS_ObmPravVlas5_RegNomDoc),
        field("LS, часть 6", kLandUse, landUseOf, &U::LS_ObmPravVlas6_Ink),
        field("LE, часть 1", kLandUse, landUseOf, &U::LE_Or1_PIB),
        field("LE, часть 2", kLandUse, landUseOf, &U::LE_Or2_Ink),
        field("LE, часть 3", kLandUse, landUseOf, &U::LE_Or3_OrganRih),
        field("LE, часть 4", kLandUse, landUseOf, &U::LE_Or4_DataDoc),
        field("LE, часть 5", kLandUse, landUseOf, &U::LE_Or5_NomDoc),
        field("LE, часть 6", kLandUse, landUseOf, &U::LE_Or6_DataReg),
        field("LE, часть 7", kLandUse, landUseOf, &U::LE_Or7_RegNomD),
        field("LE, часть 8", kLandUse, landUseOf, &U::LE_Or8_EdIzmer),
        field("LE, часть 9", kLandUse, landUseOf, &U::LE_Or9_PlosIzm),
        field("LE, часть 10", kLandUse, landUseOf, &U::LE_Or10_OplDen),
        field("LE, часть 11", kLandUse, landUseOf, &U::LE_Or11_OplNatur),
        field("LE, часть 12", kLandUse, landUseOf, &U::LE_Or12_OplOtrab),
        field("LE, часть 13", kLandUse, landUseOf, &U::LE_Or13_OplDR),
        field("SL, часть 1", kLandUse, landUseOf, &U::SL_SubOr1_PIB),
        field("SL, часть 2", kLandUse, landUseOf, &U::SL_SubOr2_Ink),
        field("SL, часть 3", kLandUse, landUseOf, &U::SL_SubOr3_DataReg),
        field("SL, часть 4", kLandUse, landUseOf, &U::SL_SubOr4_RegNomD),
        field("SL, часть 5", kLandUse, landUseOf, &U::SL_SubOr5_EdIzmer),
        field("SL, часть 6", kLandUse, landUseOf, &U::SL_SubOr6_PlosIzm),
        field("SL, часть 7", kLandUse, landUseOf, &U::SL_SubOr7_OplDen),
        field("SL, часть 8", kLandUse, landUseOf, &U::SL_SubOr8_OplNatur),
        field("SL, часть 9", kLandUse, landUseOf, &U::SL_SubOr9_OplOtrab),
        field("SL, часть 10", kLandUse, landUseOf, &U::SL_SubOr10_OplDR),
        field("MO, часть 1", kLandUse, landUseOf, &U::MO_Zastava1_InkBank),
        field("MO, часть 2", kLandUse, landUseOf, &U::MO_Zastava2_DataReg),
        field("MO, часть 3", kLandUse, landUseOf, &U::MO_Zastava3_RegNom),
        field("MO, часть 4", kLandUse, landUseOf, &U::MO_Zastava4_SummaZast),

        field("NM", kNeighbour, neighbourOf, &mSmejnik::NM_PibVlasn),
    };
}

// A value holding the record's separators: a comma and the blank after it, quotes, the
// bar between co-owners and a backslash before a quote. Ten characters, as a land use's
// dates must have.
const QString kHostile = QStringLiteral("а, \"б\"|\\\"г");

// What the value may come back as where the save had to replace a character: each
// replacement made or not.
QStringList replacedForms(const QString& value)
{
    QStringList forms{value};
    const auto withEach = [&forms](const std::function<QString(QString)>& replace) {
        const QStringList before = forms;
        for (const QString& form : before) forms << replace(form);
    };
    withEach([](QString v) { return v.replace(u',', u'\u201A'); });
    withEach([](QString v) { return v.replace(u'|', u'\u00A6'); });
    withEach([](QString v) { return v.replace(QStringLiteral("\\\""), QStringLiteral("\"")); });
    withEach([](QString v) { return v.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' '); });
    forms.removeDuplicates();
    forms.removeAll(value);
    return forms;
}

// Whether the changed fields are the field alone, of its object alone.
bool onlyFieldNamed(const std::vector<In4ChangedFields::Named>& named, const Field& field)
{
    return named.size() == 1 && named.front().objects.size() == 1
           && In4ChangedFields::names(named, QString::fromUtf8(field.name), QString::fromUtf8(field.object).split(u'|'));
}

// Every line of the text is a header line, a section line, a record or a point line: no
// value has broken its record's line.
bool everyLineWhole(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^(#.*|[A-Z]{2},|[A-Z][A-Z0-9]{1,2}=.*|N=\\d+,NP=.*)$"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    return std::all_of(lines.begin(), lines.end() - 1, [](const QString& line) { return whole.match(line).hasMatch(); });
}

// The fixture's parcel of two co-owners, every record filled, written as a co-owner record
// or as a record for each owner.
class In4TextSeparatorsTest : public XmlSaveFixture, public testing::WithParamInterface<bool> {
protected:
    static QString fixture() { return QStringLiteral(SARTOL_TEST_DATA "/in4/every_record.in4"); }
    bool perOwner() const { return GetParam(); }

    std::shared_ptr<mProj> open(const QString& file)
    {
        auto opened = app().ioFiles->LoadingIn4().OpenIn4(file, ReaderOptions::in4()).project;
        app().curProj = opened;
        return opened;
    }

    // Opens the fixture, lets change alter it, saves it as IN4 and opens that: the
    // project read back; the save's warnings and the text in warnings and text.
    std::shared_ptr<mProj> throughIn4(const std::function<void(const Objects&)>& change)
    {
        if (perOwner()) app().settings.maxSumj = 1;
        const auto first = open(fixture());
        if (!first) return nullptr;
        change(objectsOf(*first));
        QString target = path(QStringLiteral("Квартал.in4"));
        const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(first, target);
        EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
        warnings = outcome.warnings;
        const QByteArray bytes = readFile(target);
        EXPECT_FALSE(ControlCharacters::inFile(bytes));
        text = Cp1251::decode(bytes);
        return open(target);
    }

    std::vector<Field> fields() const
    {
        std::vector<Field> all = everyTextField();
        if (!perOwner()) std::erase_if(all, [](const Field& f) { return f.perOwnerOnly; });
        return all;
    }

    std::map<std::string, QString> valuesOf(mProj& project) const
    {
        const Objects objects = objectsOf(project);
        std::map<std::string, QString> values;
        for (const Field& f : fields()) values[std::string(f.object) + f.name] = f.member(objects);
        return values;
    }

    // Every field given the value, one at a time: it comes back as it was, or the
    // warning names it, alone, and it comes back as one of the forms (the value with only
    // the named characters replaced); no other field changes.
    void everyFieldComesBackOrIsNamed(const QString& value, const QStringList& forms)
    {
        const auto plain = throughIn4([](const Objects&) {});
        ASSERT_TRUE(plain);
        ASSERT_TRUE(In4ChangedFields::in(warnings).empty()) << warnings.join(u'\n').toStdString();
        const auto baseline = valuesOf(*plain);

        for (const Field& f : fields()) {
            SCOPED_TRACE(std::string(f.object) + " " + f.name);
            const auto read = throughIn4([&](const Objects& o) { f.member(o) = value; });
            ASSERT_TRUE(read);
            EXPECT_TRUE(everyLineWhole(text));
            const auto named = In4ChangedFields::in(warnings);
            const QString back = f.member(objectsOf(*read));
            if (back == value) {
                EXPECT_TRUE(named.empty()) << warnings.join(u'\n').toStdString();
            } else {
                EXPECT_TRUE(forms.contains(back)) << back.toStdString();
                EXPECT_TRUE(onlyFieldNamed(named, f)) << warnings.join(u'\n').toStdString();
            }
            auto values = valuesOf(*read);
            values.erase(std::string(f.object) + f.name);
            for (const auto& [name, held] : values) EXPECT_EQ(held.toStdString(), baseline.at(name).toStdString()) << name;
        }
    }

    QStringList warnings;
    QString text;
};

TEST_P(In4TextSeparatorsTest, AValueWithACommaQuotesAndABarComesBackOrIsNamed)
{
    everyFieldComesBackOrIsNamed(kHostile, replacedForms(kHostile));
}

TEST_P(In4TextSeparatorsTest, ALineBreakLeavesEveryRecordOneLineAndIsNamed)
{
    // Ten characters once each line break is a blank.
    const QString value = QStringLiteral("абв\r\nгд\nежз");
    everyFieldComesBackOrIsNamed(value, replacedForms(value));
}

// The apostrophe Ukrainian texts carry, a double prime, a Latin letter with its mark and a
// tab, none of which the code page holds as it is, come back as their look-alikes, each
// field named, and the file holds no control byte. Ten characters either way.
TEST_P(In4TextSeparatorsTest, CharactersTheCodePageLacksComeBackAsTheirLookAlikesAndAreNamed)
{
    everyFieldComesBackOrIsNamed(QStringLiteral("Кам\u02BCян\u2033\tе\u00E9"), {QStringLiteral("Кам\u2019ян\u201D еe")});
}

// A point's name is a text too: a catalogue's point may be named with a comma, a quote, a
// backslash before the closing quote, a tab or a letter the code page lacks. Whatever the
// contour (parcel, land use, neighbour), its point line stays whole, every point comes
// back where it was, the name comes back as its carried form and the warning names "NP"
// of the contour's object.
TEST_P(In4TextSeparatorsTest, APointsNameComesBackWithItsPointOrIsNamed)
{
    const struct {
        const char* name;
        const char* carried;
    } names[] = {{"12,a", "12\u201Aa"}, {"кут\"3", "кут\"3"}, {"край\\", "край"},
                 {"П\u02BC1\t2", "П\u20191 2"}, {"17", "17"}};
    // The contours share the pool's points: each renames a point of its own, its first
    // that no contour before it has, under a name of its own (the number before it).
    const auto contours = [](const Objects& o) {
        return std::vector<std::tuple<const char*, QStringList*, int>>{{"участок", &o.parcel.ColMetric, 0},
                                                                       {"угодье", &o.landUse.ColMetric, 3},
                                                                       {"смежник", &o.neighbour.ColMetric, 1}};
    };
    const auto positions = [](mProj& project, const QStringList& keys) {
        std::vector<std::pair<double, double>> at;
        for (const QString& key : keys) {
            const auto point = project.colPoints.Item_ID(key);
            at.emplace_back(point->X_Full(), point->Y_Full());
        }
        return at;
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        std::map<std::string, std::vector<std::pair<double, double>>> before;
        const auto read = throughIn4([&](const Objects& o) {
            for (const auto& [object, keys, renamed] : contours(o)) {
                before[object] = positions(o.quarter, *keys);
                o.quarter.colPoints.Item_ID(keys->at(renamed))->fileNumber =
                    QString::number(renamed) + QString::fromUtf8(n.name);
            }
        });
        ASSERT_TRUE(read);
        EXPECT_TRUE(everyLineWhole(text));
        const auto named = In4ChangedFields::in(warnings);
        for (const auto& [object, keys, renamed] : contours(objectsOf(*read))) {
            SCOPED_TRACE(object);
            EXPECT_EQ(positions(*read, *keys), before[object]);
            EXPECT_EQ(keys->at(renamed).toStdString(), std::to_string(renamed) + n.carried);
            if (std::string_view(n.name) != n.carried) {
                EXPECT_TRUE(In4ChangedFields::names(named, QStringLiteral("NP"), {QString::fromUtf8(object)}))
                    << warnings.join(u'\n').toStdString();
            }
        }
        if (std::string_view(n.name) == n.carried) {
            EXPECT_TRUE(named.empty()) << warnings.join(u'\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Records, In4TextSeparatorsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PerOwner" : "CoOwners"; });

}  // namespace
