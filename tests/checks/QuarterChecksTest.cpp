/*
 * Tests the quarter-wide XML check, mProj::SemantikTestXML, over a whole exchange document in five
 * groups: service information, cadastral number, regional contacts, executor and metric
 * information. Each case loads the complete document kComplete again, points project->Executor at
 * its InfoLandWork/Executor element, applies its changes from the root and runs the check.
 * quarterFindings then reads every message from the check store, asserts that each belongs to the
 * quarter, reduces it to "error;status|group|text" and clears the store. The expected lists fix
 * both the texts and the order in which the checks report.
 */
#include <gtest/gtest.h>

#include "CheckFixture.h"
#include "XmlEdits.h"
#include "checks/CheckStore.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

namespace {

using Change = XmlEdit;

// A quarter's exchange document in which every checked datum is filled.
const char* const kComplete = R"(<?xml version="1.0" encoding="utf-8"?>
<UkrainianCadastralExchangeFile>
 <AdditionalPart>
  <ServiceInfo>
   <FileID><FileDate>2024-01-01</FileDate><FileGUID>0A1B</FileGUID></FileID>
   <ReceiverName>ГУ</ReceiverName><ReceiverIdentifier>32</ReceiverIdentifier>
   <Software>Сартол</Software><SoftwareVersion>1.2.3</SoftwareVersion>
  </ServiceInfo>
 </AdditionalPart>
 <InfoPart>
  <MetricInfo>
   <CoordinateSystem><SC63><C/></SC63></CoordinateSystem>
   <HeightSystem><Baltic/></HeightSystem>
  </MetricInfo>
  <CadastralZoneInfo>
   <KOATUU>3220880900</KOATUU><CadastralZoneNumber>01</CadastralZoneNumber>
   <CadastralUnit><CadastralZone>01</CadastralZone></CadastralUnit>
   <CadastralQuarters><CadastralQuarterInfo><CadastralQuarterNumber>012</CadastralQuarterNumber></CadastralQuarterInfo></CadastralQuarters>
  </CadastralZoneInfo>
  <RegionalContacts>
   <LocalAuthorityHead><LastName>Коваль</LastName><FirstName>Іван</FirstName><MiddleName>Петрович</MiddleName></LocalAuthorityHead>
   <DKZRHead><LastName>Шевченко</LastName><FirstName>Ольга</FirstName><MiddleName>Іванівна</MiddleName></DKZRHead>
  </RegionalContacts>
  <InfoLandWork>
   <Executor>
    <CompanyName>ТОВ Геодезист</CompanyName><EDRPOU>12345678</EDRPOU>
    <License><LicenseSeries>АВ</LicenseSeries><LicenseNumber>1</LicenseNumber><LicenseIssuedDate>2020-01-01</LicenseIssuedDate></License>
    <Chief><ChiefName><LastName>Бойко</LastName><FirstName>Петро</FirstName><MiddleName>Ілліч</MiddleName></ChiefName><ChiefPosition>директор</ChiefPosition></Chief>
    <Executor><ExecutorName><LastName>Мельник</LastName><FirstName>Анна</FirstName><MiddleName>Олегівна</MiddleName></ExecutorName>
     <ExecutorPosition>інженер</ExecutorPosition><ContactInfo><Phone>0441234567</Phone></ContactInfo></Executor>
    <Address><ZIP>07400</ZIP><Region>Київська</Region><District>Броварський</District><Settlement>Бровари</Settlement><Street>Лісова</Street><Building>12</Building></Address>
   </Executor>
  </InfoLandWork>
 </InfoPart>
</UkrainianCadastralExchangeFile>)";

// The document is shared through project->mDOMDocument, so each case must call load before apply
// and before the check.
class QuarterChecksTest : public CheckFixture {
protected:
    void load(const char* xml)
    {
        // loadBytes replaces the whole document, which throws away the edits of the previous case.
        // A parse failure stops the test here.
        ASSERT_TRUE(project->mDOMDocument.loadBytes(QByteArray(xml)));
        // project->Executor must be set again after every load, because it points into the
        // document that was just loaded. The check reads the executor through this field; the
        // second test clears it and gets the executor finding even though the document still holds
        // the element.
        project->Executor = XmlOps::selectSingle(project->mDOMDocument.root(), QStringLiteral("//InfoLandWork/Executor"));
    }

    // Edits start at the root, so a path such as "//FileDate" finds its element anywhere in the
    // document.
    void apply(const Change& change) { applyEdit(project->mDOMDocument.root(), change); }

    // "error;status|name|text" of each finding, all of the quarter.
    static QStringList quarterFindings()
    {
        QStringList lines;
        for (const CheckMessage& m : checkStore().messages()) {
            // Every quarter key has the form "Root;error;status;Квартал", and a key of any other
            // form is reported with its text.
            EXPECT_TRUE(m.msgKey().startsWith("Root;") && m.msgKey().endsWith(";Квартал")) << m.msgKey().toStdString();
            // section(';', 1, 2) keeps the error and status parts, so "Root;31;1;Квартал" becomes
            // "31;1", which is then joined with the group name and the text.
            lines << m.msgKey().section(';', 1, 2) + '|' + m.msgName + '|' + m.msgText;
        }
        // Clearing the store means the next case sees only the findings from its own run.
        checkStore().clear();
        return lines;
    }
};

TEST_F(QuarterChecksTest, EachGroupReportsWhatIsEmptyOrAbsentByItsBranches)
{
    struct Case {
        std::vector<Change> changes;
        QStringList expected;
    };
    using C = Change;
    // Each group name sits between '|' marks, just as quarterFindings places msgName between the
    // key and the text.
    const QString service = "|Сервисная информация|";
    const QString number = "|Кадастровый номер|";
    const QString regional = "|Региональные данные|";
    const QString executor = "|Исполнитель|";
    const QString metric = "|Метрическая информация|";
    // Some cases show how the check handles things. Removing the whole CadastralZoneInfo gives no
    // number finding at all. Without EDRPOU the executor passes on a filled TaxNumber, and an
    // empty TaxNumber changes the text from absent to not entered. For a missing zone, the text
    // after ':' in CadastralZoneNumber takes the place of CadastralUnit.
    const Case cases[] = {
        {{}, {}},
        {{{C::Remove, "//ServiceInfo"}}, {"31;1" + service + "Отсутсвует сервисная информация"}},
        {{{C::Remove, "//FileID"}}, {"31;1" + service + "Отсутствуют данные файла"}},
        {{{C::Empty, "//FileDate"}, {C::Remove, "//FileGUID"}},
         {"31;1" + service + "Не определена дата создания файла", "33;1" + service + "Отсутствует уникальный идентификатор файла"}},
        {{{C::Empty, "//ReceiverName"}, {C::Remove, "//SoftwareVersion"}},
         {"43;3" + service + "Не указано название териториального органа Госземагентства",
          "35;1" + service + "Отсутствует версия программного обеспечения"}},
        {{{C::Remove, "//CadastralZoneInfo"}}, {}},
        {{{C::Empty, "//KOATUU"}}, {"51;3" + number + "Не определен КОАТУУ"}},
        {{{C::Remove, "//KOATUU"}, {C::Empty, "//CadastralZoneNumber"}}, {"54;3" + number + "Не определен номер кадастровой зоны"}},
        {{{C::Remove, "//KOATUU"}, {C::Remove, "//CadastralZoneNumber"}, {C::Remove, "//CadastralUnit"}},
         {"54;3" + number + "Отсутствует кадастровая зона"}},
        // Files keep the zone in the zone number, "KOATUU:zone", without "CadastralUnit".
        {{{C::Remove, "//KOATUU"}, {C::Set, "//CadastralZoneNumber", "", "3220880900:01"}, {C::Remove, "//CadastralUnit"}},
         {}},
        {{{C::Remove, "//KOATUU"}, {C::Set, "//CadastralZoneNumber", "", "3220880900"}, {C::Remove, "//CadastralUnit"}},
         {"54;3" + number + "Не определена кадастровая зона"}},
        {{{C::Empty, "//CadastralQuarterNumber"}}, {"55;3" + number + "Не определен номер кадастрового квартала"}},
        {{{C::Remove, "//RegionalContacts"}}, {"41;1" + regional + "Отсутсвуют данные о региональных контактах"}},
        {{{C::Remove, "//LocalAuthorityHead"}, {C::Empty, "//DKZRHead/FirstName"}},
         {"41;1" + regional + "Отсутствует ФИО руководителя органа исполнительной власти",
          "42;1" + regional + "Не введено имя начальника териториального органа Госземагантства"}},
        {{{C::Remove, "//DKZRHead"}}, {"42;1" + regional + "Отсутствует ФИО начальника териториального органа Госземагантства"}},
        {{{C::Empty, "//CompanyName"}}, {"1;1" + executor + "Не указано название предприятия"}},
        {{{C::Empty, "//EDRPOU"}}, {"2;1" + executor + "Не введено ЕДРПОУ"}},
        {{{C::Remove, "//EDRPOU"}}, {"2;1" + executor + "Отсутствуют ИНН или ЕДРПОУ"}},
        {{{C::Remove, "//EDRPOU"}, {C::Add, "//InfoLandWork/Executor", "TaxNumber", ""}},
         {"2;1" + executor + "Не введены ИНН или ЕДРПОУ"}},
        {{{C::Empty, "//EDRPOU"}, {C::Add, "//InfoLandWork/Executor", "TaxNumber", "1234567890"}}, {}},
        {{{C::Remove, "//License"}}, {"3;1" + executor + "Отсутствуют данные о лицензии"}},
        {{{C::Empty, "//LicenseIssuedDate"}}, {"5;1" + executor + "Не введена дата выдачи лицензии"}},
        {{{C::Remove, "//Chief"}}, {"1;1" + executor + "Отсутствуют данные ответственного лица"}},
        {{{C::Remove, "//ChiefName"}, {C::Empty, "//ChiefPosition"}},
         {"6;1" + executor + "Отсутствуют ФИО ответственного лица", "7;1" + executor + "Не введена должность ответственного лица"}},
        // "//Executor" from the executor element finds the element itself.
        {{{C::Remove, "//Executor/Executor"}},
         {"8;1" + executor + "Отсутствуют ФИО исполнителя", "9;1" + executor + "Отсутствует должность исполнителя",
          "10;1" + executor + "Отсутствует контактная информация исполнителя"}},
        {{{C::Remove, "//Phone"}}, {"10;1" + executor + "Отсутствует телефон исполнителя"}},
        {{{C::Remove, "//Address"}}, {"14;1" + executor + "Отсутствует адрес месторасположения предприятия-исполнителя"}},
        {{{C::Empty, "//ZIP"}, {C::Remove, "//Building"}},
         {"14;3" + executor + "Не введен почтовый индекс месторасположения предприятия-исполнителя",
          "19;1" + executor + "Отсутствует дом месторасположения предприятия-исполнителя"}},
        {{{C::Remove, "//SC63"}}, {"61;1" + metric + "Отсутствуют данные о системе координат"}},
        {{{C::Remove, "//SC63/C"}}, {"62;1" + metric + "Отсутсвует параметр системы СК-63"}},
        {{{C::Remove, "//HeightSystem"}}, {"63;1" + metric + "Отсутствуют данные о системе высот"}},
    };
    // Each case starts from the complete document and differs from it only by its own changes.
    for (const Case& c : cases) {
        load(kComplete);
        for (const Change& change : c.changes) apply(change);
        // The check runs on the whole project, but quarterFindings accepts only quarter keys, so
        // any other finding fails the case.
        project->SemantikTestXML();
        EXPECT_EQ(quarterFindings(), c.expected) << (c.changes.empty() ? "complete" : c.changes.front().path);
    }
}

// A node whose text lies in its descendants is filled; the groups run A to F.
TEST_F(QuarterChecksTest, AnEmptyDocumentWithoutExecutorReportsOneFindingPerGroupInOrder)
{
    // A root with no children gives one finding for each missing group. The metric group gives
    // two, one for coordinates and one for heights. No number finding appears, since
    // CadastralZoneInfo is absent, and the executor finding comes from project->Executor being a
    // null element.
    load("<UkrainianCadastralExchangeFile/>");
    project->SemantikTestXML();
    EXPECT_EQ(quarterFindings(), (QStringList{
                                     "31;1|Сервисная информация|Отсутсвует сервисная информация",
                                     "41;1|Региональные данные|Отсутсвуют данные о региональных контактах",
                                     "1;1|Исполнитель|Отсутствуют данные о предприятии-исполнителя",
                                     "61;1|Метрическая информация|Отсутствуют данные о системе координат",
                                     "63;1|Метрическая информация|Отсутствуют данные о системе высот",
                                 }));
    // The complete document gives no findings of its own. Clearing project->Executor alone
    // therefore proves that the check goes by the field, not by the document's Executor element.
    load(kComplete);
    project->Executor = XmlElem();
    project->SemantikTestXML();
    EXPECT_EQ(quarterFindings(), QStringList{"1;1|Исполнитель|Отсутствуют данные о предприятии-исполнителя"});
}

}  // namespace
