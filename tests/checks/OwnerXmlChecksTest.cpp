#include <gtest/gtest.h>

#include "CheckFixture.h"
#include "XmlEdits.h"
#include "model/mOwner.h"
#include "platform/xml/XmlOps.h"

namespace {

const char* const kName = "Коваль Іван Петрович";

// An owner, a natural person, whose IN4 fields and proprietor block are complete.
class OwnerXmlChecksTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        app().tipPasportNames.add("1", "Паспорт громадянина України");
        makeOwner();
    }

    void makeOwner()
    {
        owner = project->colOwners.Add();
        owner->NM_PibVlasn = QString::fromUtf8(kName);
        owner->AU_AdressVlasn1_KodStrani = "804";
        owner->AU_AdressVlasn2_Index = "07400";
        owner->AU_AdressVlasn3_Oblast = "Київська";
        owner->AU_AdressVlasn4_Raion = "Броварський";
        owner->AU_AdressVlasn51_SeloNazva = "Бровари";
        owner->AU_AdressVlasn61_PrNazva = "Лісова";
        owner->AU_AdressVlasn7_NomBud = "12";
        owner->KF_INKfizOsobi = "1234567890";
        owner->PP_Pasport2_TipDoc = "1";
        owner->PP_Pasport3_SeriaNom = "АВ 123456";
        const XmlElem block = owner->ProprietorInfo();
        applyEdit(block, {XmlEdit::Add, ".//ParcelPart", "Percent", "50"});
        fillLeaves(block, QStringLiteral("1"));
    }

    QStringList ownerFindings() { return takeOf(owner->Vl_ID, QStringLiteral("Владелец")); }

    std::shared_ptr<mOwner> owner;
};

struct Case {
    void (*prepare)(mOwner&);
    std::vector<XmlEdit> edits;
    QStringList expected;
};

// The IN4 fields are written into the block before the queries, so a change of a field
// shows in the findings.
TEST_F(OwnerXmlChecksTest, TheProprietorBlockReportsByItsBranches)
{
    using E = XmlEdit;
    const auto none = [](mOwner&) {};
    const QString n = QStringLiteral("|") + kName + "|";
    const Case cases[] = {
        {none, {}, {}},
        {none, {{E::Remove, ".//FullName"}}, {"1;1" + n + "Отсутствует ФИО"}},
        {[](mOwner& o) { o.NM_PibVlasn = "Коваль Іван"; }, {}, {"1;1|Коваль Іван|Не введено отчество"}},
        {[](mOwner& o) { o.KF_INKfizOsobi = "123456789"; }, {}, {"20;1" + n + "Количество цифр в ИНН не равно 10"}},
        {[](mOwner& o) { o.KF_INKfizOsobi = "12345abcde"; }, {}, {}},
        {[](mOwner& o) { o.KF_INKfizOsobi.clear(); }, {}, {"20;1" + n + "Отсутствует ИНН"}},
        {none, {{E::Remove, ".//TaxNumber"}}, {}},
        {none, {{E::Remove, ".//Citizenship"}, {E::Empty, ".//Passport/IssuanceAuthority"}},
         {"22;1" + n + "Отсутствует гражданство", "25;1" + n + "Не указан орган, выдавший паспорт"}},
        {[](mOwner& o) { o.PP_Pasport3_SeriaNom = "123456"; }, {}, {"24;1" + n + "Не указана серия документа/паспорта"}},
        // A filled code makes a legal entity: its name and code are checked, no passport.
        {[](mOwner& o) { o.KU_INKUredOsobi = "1234567"; }, {}, {"21;1" + n + "Количество цифр в коде не равно 8"}},
        {[](mOwner& o) { o.KU_INKUredOsobi = "12345678"; }, {}, {}},
        {none, {{E::Remove, ".//Address"}}, {"3;1" + n + "Отсутствует прописка"}},
        {[](mOwner& o) { o.AU_AdressVlasn61_PrNazva.clear(); }, {{E::Remove, ".//Address/Region"}},
         {"5;1" + n + "Отсутствует область", "8;1" + n + "Не указан проезд/улица"}},
        {none, {{E::Empty, ".//ProprietorCode"}}, {"12;1" + n + "Не указан код категории собственника"}},
        {none, {{E::Remove, ".//ParcelPart"}}, {"30;1" + n + "Отсутствует доля собственности"}},
        {none, {{E::Empty, ".//ParcelPart/Percent"}}, {"30;1" + n + "Не введен процент доли собственности"}},
        {none, {{E::Remove, ".//ParcelPart/Percent"}}, {"30;1" + n + "Отсутствует доля собственности"}},
        {none,
         {{E::Remove, ".//ParcelPart/Percent"}, {E::Add, ".//ParcelPart", "Part"}, {E::Add, ".//Part", "Numerator", "1"},
          {E::Add, ".//Part", "Denominator", ""}},
         {"30;1" + n + "Нееверно указана доля собственности"}},
        {none, {{E::Remove, ".//PropertyAcquisitionJustification"}}, {"40;1" + n + "Отсутствует основание"}},
        {none, {{E::Empty, ".//PropertyAcquisitionJustification/DocumentDate"}},
         {"44;1" + n + "Не указана дата документа основания"}},
    };
    for (const Case& c : cases) {
        makeOwner();
        c.prepare(*owner);
        for (const XmlEdit& edit : c.edits) applyEdit(owner->ProprietorInfo(), edit);
        owner->SemantikTestXML();
        EXPECT_EQ(ownerFindings(), c.expected) << (c.edits.empty() ? "fields" : c.edits.front().path);
    }
}

// The legal mode is checked only when it holds data; its findings are named after it.
TEST_F(OwnerXmlChecksTest, TheLegalModeReportsByItsBranchesUnderItsOwnName)
{
    using E = XmlEdit;
    const auto none = [](mOwner&) {};
    const QString n = "|Право пользования|";
    const Case cases[] = {
        {none, {}, {}},
        {none, {{E::Empty, ".//LegalModeType"}}, {"51;1" + n + "Не указан вид права пользования"}},
        {none, {{E::Remove, ".//Duration"}}, {"52;3" + n + "Отсутствуют данные срока действия права пользования"}},
        {none, {{E::Empty, ".//Duration/ExpirationDate"}}, {"53;3" + n + "Не введен конец срока действия права пользования"}},
        {none, {{E::Remove, ".//Grantee"}}, {"54;1" + n + "Отсутствуют данные о лице, вступающего в право пользования"}},
        {none, {{E::Empty, ".//Grantee"}}, {"54;1" + n + "Не введены данные о лице, вступающего в право пользования"}},
        {none, {{E::Remove, ".//Grantee/NaturalPerson/FullName"}}, {"54;1" + n + "Отсутствует ФИО"}},
        {none, {{E::Set, ".//Grantee/NaturalPerson/TaxNumber", "", "123"}},
         {"64;1" + n + "Количество цифр в ИНН не равно 10"}},
        {none, {{E::Remove, ".//Grantee/NaturalPerson/Passport/PassportSeries"}},
         {"68;1" + n + "Отсутствует серия документа/паспорта"}},
        {none, {{E::Empty, ".//Grantee/LegalEntity/EDRPOU"}}, {"65;1" + n + "Отсутствует код"}},
        {none, {{E::Empty, ".//Grantee//Address/Building"}}, {"60;1" + n + "Не указан номер дома"}},
        {none,
         {{E::Remove, ".//Grantor"}, {E::Remove, ".//Grantee/NaturalPerson/Address"},
          {E::Remove, ".//Grantee/LegalEntity/Address"}},
         {"55;1" + n + "Отсутствует прописка"}},
    };
    for (const Case& c : cases) {
        makeOwner();
        const XmlElem legal = owner->LegalModeInfo();
        fillLeaves(legal, QStringLiteral("1"));
        applyEdit(legal, {E::Set, ".//Grantee/NaturalPerson/TaxNumber", "", "1234567890"});
        applyEdit(legal, {E::Set, ".//Grantee/LegalEntity/EDRPOU", "", "12345678"});
        for (const XmlEdit& edit : c.edits) applyEdit(legal, edit);
        owner->SemantikTestXML();
        EXPECT_EQ(ownerFindings(), c.expected) << (c.edits.empty() ? "complete" : c.edits.front().path);
    }
}

// Built empty, as a new owner has it: every element without text gives no finding.
TEST_F(OwnerXmlChecksTest, ALegalModeWithoutTextGivesNothing)
{
    ASSERT_TRUE(owner->LegalModeInfo());
    owner->SemantikTestXML();
    EXPECT_EQ(ownerFindings(), QStringList{});
}

// The mark follows the owner's last IN4 check, not the XML findings.
TEST_F(OwnerXmlChecksTest, AfterTheXmlRunTheOwnerKeepsItsIn4Mark)
{
    owner->SemantikTest();
    ASSERT_TRUE(owner->ErrObj);
    take();
    owner->SemantikTestXML();
    EXPECT_TRUE(owner->ErrObj);
    owner->ErrFlags.fill(false);
    applyEdit(owner->ProprietorInfo(), {XmlEdit::Remove, ".//ProprietorCode"});
    owner->SemantikTestXML();
    EXPECT_EQ(ownerFindings(), QStringList{"12;1|" + QString::fromUtf8(kName) + "|Отсутствует код категории собственника"});
    EXPECT_FALSE(owner->ErrObj);
}

}  // namespace
