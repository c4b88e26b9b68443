#include <gtest/gtest.h>

#include "CheckFixture.h"
#include "XmlEdits.h"
#include "model/mOwner.h"
#include "platform/xml/XmlOps.h"

namespace {

const char* const kName = "Коваль Іван Петрович";

// An owner, a natural person, whose IN4 fields and proprietor block are complete: the
// block is made from the IN4 fields, as for a project read from IN4, and every element
// left empty gets a text.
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
        for (auto record : {&mOwner::NM_L, &mOwner::AU_L, &mOwner::KF_L, &mOwner::PP_L}) ((*owner).*record)();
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

// The block is checked as it stands: what the findings show is the XML.
TEST_F(OwnerXmlChecksTest, TheProprietorBlockReportsByItsBranches)
{
    using E = XmlEdit;
    const auto none = [](mOwner&) {};
    const QString n = QStringLiteral("|") + kName + "|";
    const Case cases[] = {
        {none, {}, {}},
        {none, {{E::Remove, ".//FullName"}}, {"1;1" + n + "Отсутствует ФИО"}},
        {[](mOwner& o) { o.NM_PibVlasn = "Коваль Іван"; }, {{E::Empty, ".//FullName/MiddleName"}},
         {"1;1|Коваль Іван|Не введено отчество"}},
        {none, {{E::Set, ".//TaxNumber", "", "123456789"}}, {"20;1" + n + "Количество цифр в ИНН не равно 10"}},
        {none, {{E::Set, ".//TaxNumber", "", "12345abcde"}}, {}},
        {none, {{E::Empty, ".//TaxNumber"}}, {"20;1" + n + "Отсутствует ИНН"}},
        {none, {{E::Remove, ".//TaxNumber"}}, {}},
        {none, {{E::Remove, ".//Citizenship"}, {E::Empty, ".//Passport/IssuanceAuthority"}},
         {"22;1" + n + "Отсутствует гражданство", "25;1" + n + "Не указан орган, выдавший паспорт"}},
        {none, {{E::Empty, ".//Passport/PassportSeries"}}, {"24;1" + n + "Не указана серия документа/паспорта"}},
        // An IN4 field changed after the block was made is not the block's: the block
        // takes it when the owner is written, never while it is checked.
        {[](mOwner& o) { o.KF_INKfizOsobi = "123"; }, {}, {}},
        {none, {{E::Remove, ".//Address"}}, {"3;1" + n + "Отсутствует прописка"}},
        {none, {{E::Empty, ".//Address/Street"}, {E::Remove, ".//Address/Region"}},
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

// A block the check has to make takes the owner's IN4 fields, as one made with the
// owner would: a filled code makes it a legal entity, checked by its name and code.
TEST_F(OwnerXmlChecksTest, ABlockTheCheckMakesTakesTheIn4Fields)
{
    const auto entity = project->colOwners.Add();
    entity->NM_PibVlasn = "ТОВ Агро";
    entity->KU_INKUredOsobi = "1234567";
    entity->SemantikTestXML();
    const QStringList found = takeOf(entity->Vl_ID, QStringLiteral("Владелец"));
    EXPECT_TRUE(found.contains(QStringLiteral("21;1|ТОВ Агро|Количество цифр в коде не равно 8"))) << found.join('\n').toStdString();
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(entity->builtProprietorInfo(), QStringLiteral(".//LegalEntity/Name"))),
              QStringLiteral("ТОВ Агро"));
    EXPECT_FALSE(XmlOps::selectSingle(entity->builtProprietorInfo(), QStringLiteral(".//NaturalPerson")));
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
