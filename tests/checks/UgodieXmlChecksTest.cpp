/*
 * Tests the land-use XML check, where StrOpis chooses which block is checked: lease, sublease,
 * restriction, or the land parcel for the land-use kind. Any other text checks nothing.
 * makeLandUse fills the IN4 fields and builds all four blocks with text in every leaf. runCases
 * rebuilds the land use for each case, runs its prepare step, edits the block of that kind, runs
 * the check and compares the findings as "kind;error;status|text". The check copies the IN4 fields
 * into the block first, so a shared field is emptied through the record, as in the restriction
 * code case.
 */
#include <gtest/gtest.h>
#include <span>

#include "CheckFixture.h"
#include "XmlEdits.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"

namespace {

// A land use of one kind whose IN4 fields are filled and whose block of that kind is
// complete (the writer's own shape, every element given text; the sublessee a person, as
// its tax number says). The check copies the IN4
// fields into the block before it looks, so a field the block shares with them is
// emptied through the field.
class UgodieXmlChecksTest : public CheckFixture {
protected:
    void makeLandUse(const QString& kind)
    {
        // A new land use for each call, so no edits or field changes carry over between cases.
        landUse = project->colUgodies.Add(QString());
        landUse->StrOpis = kind;
        landUse->LC_NomBudKv = "001";
        landUse->CN_KodUgF6Zem = "001.01";
        landUse->CN_KodUgKVZU = "01.01";
        landUse->LS_ObmPravVlas1_Kod = "1";
        landUse->LS_ObmPravVlas3_Termin = "10 років";
        landUse->LS_ObmPravVlas4_DataReg = "01.02.2020";
        landUse->LS_ObmPravVlas5_RegNomDoc = "R-1";
        landUse->LE_Or4_DataDoc = "01.02.2020";
        landUse->LE_Or5_NomDoc = "15";
        landUse->LE_Or6_DataReg = "03.02.2020";
        landUse->LE_Or7_RegNomD = "L-1";
        landUse->LE_Or9_PlosIzm = "0.25";
        landUse->LE_Or10_OplDen = "1";
        landUse->SL_SubOr1_PIB = "Коваль Іван Петрович";
        landUse->SL_SubOr2_Ink = "1234567890";
        landUse->SL_SubOr3_DataReg = "04.02.2020";
        landUse->SL_SubOr4_RegNomD = "S-1";
        landUse->SL_SubOr6_PlosIzm = "0.1";
        landUse->SL_SubOr7_OplDen = "1200";
        // All four blocks are built and filled whatever the kind, so the unedited case passes for
        // every kind.
        for (const XmlElem block : {landUse->LandParcelInfo(), landUse->LeaseInfo(), landUse->SubleaseInfo(), landUse->RestrictionInfo()})
            fillLeaves(block, QStringLiteral("1"));
    }

    // Mirrors the kinds the check knows. Any other text falls through to LandParcelInfo, so in the
    // "угодье" case the edit lands in that block, but the check still reports nothing.
    XmlElem blockOf(const QString& kind)
    {
        if (kind == mUgodie::kLease) return landUse->LeaseInfo();
        if (kind == mUgodie::kSublease) return landUse->SubleaseInfo();
        if (kind == mUgodie::kRestriction) return landUse->RestrictionInfo();
        return landUse->LandParcelInfo();
    }

    // "kind;error;status|text"; the key and the name are the land use's.
    QStringList landUseFindings()
    {
        QStringList lines;
        for (const QString& line : take()) {
            // The key has the form "id;error;status;kind", and both the id and the name between
            // the first two '|' must be the land use's own.
            const QStringList key = line.section('|', 0, 0).split(';');
            EXPECT_EQ(key.value(0), landUse->Ug_ID);
            EXPECT_EQ(line.section('|', 1, 1), landUse->LC_NomBudKv);
            // The kind moves to the front. For example, "<Ug_ID>;3;1;Угодье|001|text" becomes
            // "Угодье;3;1|text".
            lines << key.value(3) + ';' + key.value(1) + ';' + key.value(2) + '|' + line.section('|', 2);
        }
        return lines;
    }

    struct Case {
        // The kind is held by reference, so the string it names, a mUgodie constant or a local of
        // the test, must outlive the array passed to runCases.
        const QString& kind;
        void (*prepare)(mUgodie&);
        std::vector<XmlEdit> edits;
        QStringList expected;
    };

    // A span accepts case arrays of any length, including the single-case arrays used after the
    // settings change.
    void runCases(std::span<const Case> cases)
    {
        for (const Case& c : cases) {
            makeLandUse(c.kind);
            c.prepare(*landUse);
            // Edits go only to the block of the case's kind; the other three blocks stay as
            // makeLandUse left them.
            for (const XmlEdit& edit : c.edits) applyEdit(blockOf(c.kind), edit);
            landUse->SemantikTestXML();
            // The findings are read once and kept, because landUseFindings takes them and a second
            // call would not return them again.
            const QStringList found = landUseFindings();
            EXPECT_EQ(found, c.expected) << c.kind.toStdString() << ' ' << (c.edits.empty() ? "" : c.edits.front().path)
                                         << "\n" << found.join(u'\n').toStdString();
        }
    }

    std::shared_ptr<mUgodie> landUse;
};

// A plain function that does nothing, so it converts to the prepare pointer without a capture.
void none(mUgodie&) {}

TEST_F(UgodieXmlChecksTest, TheKindChoosesTheBlockExactlyAndTheSettingTheCodesClassification)
{
    // In this setting a missing or empty LandCode is reported under error 3. Clearing both code
    // fields changes nothing, since the block is not rebuilt.
    const QString& use = mUgodie::kLandUse;
    const Case cases[] = {
        {use, none, {}, {}},
        {use, none, {{XmlEdit::Empty, ".//LandCode"}}, {"Угодье;3;1|Не указан код угодья по форме 6-зем."}},
        // The block is checked as it stands, not as the IN4 fields would make it.
        {use, [](mUgodie& u) { u.CN_KodUgF6Zem.clear(); u.CN_KodUgKVZU.clear(); }, {}, {}},
        {use, none, {{XmlEdit::Remove, ".//LandCode"}}, {"Угодье;3;1|Отсутствует код угодья по форме 6-зем."}},
    };
    runCases(cases);
    // The setting stays on for the rest of this test. The same removed LandCode is then reported
    // as error 4 with the KVZU text instead of error 3.
    app().settings.flagUgKVZU = true;
    const Case kvzu[] = {{use, none, {{XmlEdit::Remove, ".//LandCode"}}, {"Угодье;4;1|Отсутствует код угіддя згідно з КВЗУ"}}};
    runCases(kvzu);
    // Another text, even the same word in another case, checks nothing.
    const QString other = "угодье";
    // A kind in lower case is not the land-use kind, so even a removed LandCode gives no finding.
    const Case unknown[] = {{other, none, {{XmlEdit::Remove, ".//LandCode"}}, {}}};
    runCases(unknown);
}

TEST_F(UgodieXmlChecksTest, ARestrictionReportsByItsBranches)
{
    using E = XmlEdit;
    const QString& r = mUgodie::kRestriction;
    const QString o = "Ограничение;";
    // A Permanent element makes the term pass whatever Time holds. Without it, a missing Time
    // gives three findings, an empty one gives one and "безстроково" passes. When a beneficiary is
    // neither a person nor an entity, its address is reported as missing too.
    const Case cases[] = {
        {r, none, {}, {}},
        // The check copies the record's code into the block first: a code the record lacks.
        {r, [](mUgodie& u) { u.LS_ObmPravVlas1_Kod.clear(); }, {{E::Empty, ".//RestrictionCode"}, {E::Remove, ".//RestrictionName"}},
         {o + "30;1|Не указан код ограничения", o + "31;1|Отсутствует описание ограничения"}},
        {r, none, {{E::Remove, ".//RestrictionEntitlement"}}, {o + "32;1|Отсутствует основание права ограничения"}},
        {r, none, {{E::Empty, ".//RestrictionEntitlement/DocumentDate"}}, {o + "34;3|Не введена дата принятия документа основания"}},
        {r, none, {{E::Remove, ".//RestrictionTerm"}}, {o + "35;1|Отсутствует срок действия ограничения"}},
        // Permanent: nothing of the term, whatever the rest holds.
        {r, none, {{E::Empty, ".//RestrictionTerm/Time"}}, {}},
        {r, none, {{E::Remove, ".//Permanent"}, {E::Remove, ".//RestrictionTerm/Time"}},
         {o + "35;3|Отсутствует начало действия ограничения", o + "36;3|Отсутствует конец действия ограничения",
          o + "37;1|Отсутствует срок действия ограничения"}},
        {r, none, {{E::Remove, ".//Permanent"}, {E::Empty, ".//RestrictionTerm/Time"}}, {o + "35;1|Не введен срок действия ограничения"}},
        {r, none, {{E::Remove, ".//Permanent"}, {E::Set, ".//RestrictionTerm/Time", "", "безстроково"}}, {}},
        {r, none, {{E::Empty, ".//RegistrationNumber"}}, {o + "20;3|Не введен регистрационный номер ограничения"}},
        {r, none, {{E::Remove, ".//Beneficiaries"}}, {o + "50;1|Отсутствует информация о бенифициаре"}},
        {r, none, {{E::Remove, ".//Beneficiary/NaturalPerson"}, {E::Empty, ".//Beneficiary/LegalEntity/EDRPOU"}},
         {o + "51;1|Не введена ЕГРПОУ бенифициара"}},
        {r, none, {{E::Remove, ".//Beneficiary/NaturalPerson"}, {E::Remove, ".//Beneficiary/LegalEntity"}},
         {o + "50;1|Отсутствует информация о бенифициаре", o + "52;1|Отсутствует адрес прописки или регистрации бенифициара"}},
        {r, none, {{E::Remove, ".//Beneficiary/NaturalPerson/FullName"}, {E::Empty, ".//Beneficiary/NaturalPerson/TaxNumber"}},
         {o + "50;1|Отсутствует ФИО бенифициара", o + "51;1|Не введен ИНН бенифициара"}},
        {r, none, {{E::Remove, ".//Beneficiary/NaturalPerson/Passport"}, {E::Empty, ".//Beneficiary/NaturalPerson/Citizenship"}},
         {o + "62;1|Отсутствует данные паспорта бенифициара", o + "61;1|Не указана страна гражданства бенифициара"}},
        {r, none, {{E::Empty, ".//Beneficiary/NaturalPerson/Passport/PassportSeries"}}, {o + "63;1|Не введена серия паспорта бенифициара"}},
        {r, none, {{E::Empty, ".//Beneficiary//Address/ZIP"}, {E::Empty, ".//Beneficiary//Address/District"}},
         {o + "60;3|Не введен почтовый индекс адреса бенифициара", o + "54;1|Не указана район адреса бенифициара"}},
    };
    runCases(cases);
}

// The test looks for an address anywhere in the restriction, the rows in the beneficiary.
TEST_F(UgodieXmlChecksTest, AnAddressOutsideTheBeneficiaryLeavesItsAddressMissing)
{
    using E = XmlEdit;
    const QString o = "Ограничение;";
    // The only Address left hangs under RestrictionEntitlement as plain text. Because none of its
    // rows lie in the beneficiary, each row from ZIP to the house is reported absent, in the order
    // shown.
    const Case cases[] = {{mUgodie::kRestriction, none,
                           {{E::Remove, ".//Beneficiary/NaturalPerson/Address"}, {E::Remove, ".//Beneficiary/LegalEntity/Address"},
                            {E::Add, ".//RestrictionEntitlement", "Address", "вул. Лісова, 1"}},
                           {o + "60;3|Отсутствует почтовый индекс адреса бенифициара", o + "52;1|Отсутствует страна адреса бенифициара",
                            o + "53;1|Отсутствует область адреса бенифициара", o + "54;1|Отсутствует район адреса бенифициара",
                            o + "55;1|Отсутствует населенный пункт адреса бенифициара", o + "56;1|Отсутствует улица адреса бенифициара",
                            o + "57;1|Отсутствует дом адреса бенифициара"}}};
    runCases(cases);
}

TEST_F(UgodieXmlChecksTest, ALeaseReportsByItsBranches)
{
    using E = XmlEdit;
    const QString& l = mUgodie::kLease;
    const QString o = "Оренда;";
    // Removing Leasees gives one finding and no address finding. A lessee that is neither a person
    // nor an entity also gets an address finding, and an empty entity name beside a natural person
    // is not reported.
    const Case cases[] = {
        {l, none, {}, {}},
        {l, none, {{E::Remove, ".//ExecutivePowerDecision"}}, {o + "101;3|Отсутствует основание о передаче"}},
        {l, none, {{E::Empty, ".//ApprovalDocumentName"}}, {o + "103;3|Не введено название документа-основания"}},
        // Without a lessee its address is not looked for.
        {l, none, {{E::Remove, ".//Leasees"}}, {o + "70;1|Отсутствует информация о арендаторе"}},
        {l, none, {{E::Remove, ".//Leasee/NaturalPerson"}, {E::Empty, ".//Leasee/LegalEntity/Name"}},
         {o + "70;1|Не введено название арендатора"}},
        {l, none, {{E::Remove, ".//Leasee/NaturalPerson"}, {E::Remove, ".//Leasee/LegalEntity"}},
         {o + "70;1|Отсутствует информация о арендаторе", o + "83;1|Отсутствует адрес прописки или регистрации арендатора"}},
        // A natural person is never tested as an entity.
        {l, none, {{E::Empty, ".//Leasee/LegalEntity/Name"}, {E::Remove, ".//Leasee/NaturalPerson/Passport"}},
         {o + "93;1|Отсутствует информация о документе арендатора"}},
        {l, none, {{E::Empty, ".//Leasee/NaturalPerson/Address/ZIP"}}, {o + "91;2|Не введен почтовый индекс адреса арендатора"}},
        {l, none, {{E::Empty, ".//Area"}}, {o + "77;1|Не введена площадь участка"}},
        {l, none, {{E::Remove, ".//LeaseTerm"}}, {o + "100;1|Отсутствует срок аренды"}},
        {l, none, {{E::Empty, ".//LeaseTerm/LeaseDuration"}}, {o + "100;1|Не введен срок аренды"}},
        {l, none, {{E::Remove, ".//Rent"}}, {o + "79;3|Отсутствует информация об арендной плате"}},
        {l, none, {{E::Remove, ".//Rent/OtherRent"}}, {o + "82;3|Отсутствует размер арендной платы в другой форме"}},
        {l, none, {{E::Empty, ".//LeaseAgreement/RegistrationDate"}}, {o + "76;3|Не введена дата регистрации договора аренды"}},
    };
    runCases(cases);
}

// The writer's sublease names its term and rent parts after the sublease; filled, they pass.
TEST_F(UgodieXmlChecksTest, ASubleaseReportsByItsBranchesOnItsOwnElementNames)
{
    using E = XmlEdit;
    const QString& s = mUgodie::kSublease;
    const QString o = "Суборенда;";
    // A person sublessee fills the blocks by default, and the sublease term and rent elements
    // carry sublease names, such as SubleaseTerm and Subrent. Registration findings come before
    // term findings.
    const Case cases[] = {
        {s, none, {}, {}},
        {s, none, {{E::Remove, ".//Subleasees"}}, {o + "110;1|Отсутствует информация о субарендатора"}},
        // An entity's code makes the sublessee an entity.
        {s,
         [](mUgodie& u) {
             // An eight-digit code in place of a ten-digit tax number, as the class comment
             // describes, makes the sublessee a legal entity.
             u.SL_SubOr2_Ink = "12345678";
             u.SL_L();
             // The leaves are filled again after SL_L(), so the only finding left is the emptied
             // EDRPOU.
             fillLeaves(u.SubleaseInfo(), QStringLiteral("1"));
         },
         {{E::Empty, ".//Subleasee/LegalEntity/EDRPOU"}},
         {o + "111;1|Не введено ЕГРПОУ субарендатора"}},
        {s, none, {{E::Empty, ".//Subleasee/NaturalPerson/Passport/PassportIssuedDate"}},
         {o + "134;1|Не введено дата выдачи документа субарендатору"}},
        {s, none, {{E::Remove, ".//Subleasee/NaturalPerson/Address"}},
         {o + "120;1|Отсутствует адрес прописки или регистрации субарендатора"}},
        // Area and registration come before the term.
        {s, none, {{E::Empty, ".//RegistrationNumber"}, {E::Remove, ".//SubleaseTerm"}},
         {o + "112;3|Не введена регистрационный номер договора субаренды", o + "135;1|Отсутствует срок субаренды"}},
        {s, none, {{E::Empty, ".//SubleaseTerm/SubleaseDuration"}}, {o + "137;1|Не введен срок субаренды"}},
        {s, none, {{E::Remove, ".//Subrent"}}, {o + "116;3|Отсутствует информация об субарендной плате"}},
        {s, none, {{E::Empty, ".//Subrent/MoneySubrent"}, {E::Remove, ".//Subrent/OtherSubrent"}},
         {o + "116;3|Не введен размер субарендной платы", o + "119;3|Отсутствует размер субарендной платы в другой форме"}},
    };
    // Every case rebuilds the land use with the default person sublessee, so the entity set up in
    // the prepare step applies to that case alone.
    runCases(cases);
}

}  // namespace
