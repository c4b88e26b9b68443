#include <QFile>
#include <gtest/gtest.h>
#include <sstream>

#include "CheckFixture.h"
#include "app/XmlOpening.h"
#include "checks/CheckRuns.h"
#include "formats/xml/LoadingXML.h"
#include "platform/xml/XmlOps.h"

namespace {

// A schema-valid exchange file with one parcel that holds every group the XML checks of
// documents, owners, parcels and land rights look at, opened as a user opens it.
class XmlChecksOnFileTest : public CheckFixture {
protected:
    // The fixture without the first element the path selects (none: the whole file).
    std::shared_ptr<mProj> openWithout(const char* path = nullptr)
    {
        QFile in(QStringLiteral(SARTOL_TEST_DATA "/checks/parcel.xml"));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        XmlDoc doc;
        EXPECT_TRUE(doc.loadBytes(in.readAll()));
        if (path) {
            const XmlElem removed = XmlOps::selectSingle(doc.root(), QString::fromUtf8(path));
            EXPECT_TRUE(removed) << path;
            XmlOps::remove(removed);
        }
        const QString file = userFolder.filePath(QStringLiteral("parcel.xml"));
        QFile::remove(file);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(doc.saveBytes());
        out.close();
        LoadingXML loader;
        XmlOpening reader{loader};
        const auto opened = reader.OpenXml(file);
        app().curProj = opened;
        take();
        return opened;
    }

    // The findings of the run but the adjacent parcels' boundary lines, which the file
    // keeps short on purpose, as "key;error;status|name|text".
    static QStringList findingsOfRun(mProj& project)
    {
        CheckRuns::xml(project);
        QStringList lines;
        for (const QString& line : take())
            if (!line.endsWith(QStringLiteral("Неверная метрика"))) lines << line;
        return lines;
    }

    // Every node of the document, the detached blocks included.
    static std::string wholeDocument(const mProj& project)
    {
        std::ostringstream text;
        project.mDOMDocument.raw().save(text);
        return text.str();
    }
};

TEST_F(XmlChecksOnFileTest, CompleteFileGivesNoFinding)
{
    const auto project = openWithout();
    ASSERT_TRUE(project);
    EXPECT_EQ(findingsOfRun(*project), QStringList());
}

// A group the file lacks is reported once as missing, not part by part as if it were
// there and empty; a part the Part does not check gives nothing.
TEST_F(XmlChecksOnFileTest, EachElementRemovedGivesItsFinding)
{
    const struct {
        const char* removed;
        QStringList expected;
    } cases[] = {
        {"//DeliveryPerson", {"D_00001;70;1;Документ|Госакт|Отсутствуют данные владельца госакта"}},
        {"//RegistrationPersonInfo", {"D_00001;46;1;Документ|Госакт|Отсутствуют данные о лицах, подсавшие госакт"}},
        {"//EntitlementDocument",
         {"D_00001;60;1;Документ|Госакт, основание|Отсутствуют данные документа основания для выдачи госакта"}},
        {"//StateActForm", {"D_00001;41;1;Документ|Госакт|Отсутствуют серия и номер госакта"}},
        {"//StateActRegistrationInfo", {"D_00001;42;1;Документ|Госакт|Отсутствуют данные регистрации госакт"}},
        {"//RegistrationData", {}},
        {"//ApprovalInfo", {}},
        {"//DraftingDate", {"D_00001;7;1;Документ|Тех.документация|Отсутствует дата изготовления документации"}},
        {"//ParcelLocationInfo", {"P_00001;101;1;Участок|0120001|Отсутствует месторасположение участка"}},
        {"//CategoryPurposeInfo", {"P_00001;101;1;Участок|0120001|Отсутствует категория земель"}},
        {"//OwnershipInfo", {"P_00001;112;1;Участок|0120001|Отсутствует форма собственности"}},
        {"//ParcelAddress", {"P_00001;3;1;Участок|0120001|Отсутствует адрес участка"}},
        {"//ParcelLocation/Rural", {"P_00001;105;1;Участок|0120001|Не указана принадлежность к населенному пункту"}},
        {"//ParcelPart", {"O_00001;30;1;Владелец|Іваненко Іван Петрович|Отсутствует доля собственности"}},
        {"//PropertyAcquisitionJustification", {"O_00001;40;1;Владелец|Іваненко Іван Петрович|Отсутствует основание"}},
        {"//ProprietorInfo/Authentication/NaturalPerson/TaxNumber", {}},
        {"//ProprietorInfo/Authentication/NaturalPerson/Address",
         {"O_00001;3;1;Владелец|Іваненко Іван Петрович|Отсутствует прописка"}},
        {"//ProprietorInfo/Authentication/NaturalPerson/Passport/PassportSeries",
         {"O_00001;24;1;Владелец|Іваненко Іван Петрович|Отсутствует серия документа/паспорта"}},
        {"//LegalModeInfo/Grantee",
         {"O_00001;54;1;Владелец|Право пользования|Отсутствуют данные о лице, вступающего в право пользования",
          "O_00002;54;1;Владелец|Право пользования|Отсутствуют данные о лице, вступающего в право пользования"}},
        {"//Rent", {"U_00003;79;3;Оренда||Отсутствует информация об арендной плате"}},
        {"//LeaseTerm", {"U_00003;100;1;Оренда||Отсутствует срок аренды"}},
        {"//Leasee", {"U_00003;70;1;Оренда||Отсутствует информация о арендаторе"}},
        {"//SubleaseTerm", {"U_00004;135;1;Суборенда||Отсутствует срок субаренды"}},
        {"//RestrictionEntitlement", {"U_00002;32;1;Ограничение||Отсутствует основание права ограничения"}},
        {"//RestrictionTerm/Time",
         {"U_00002;35;3;Ограничение||Отсутствует начало действия ограничения",
          "U_00002;36;3;Ограничение||Отсутствует конец действия ограничения",
          "U_00002;37;1;Ограничение||Отсутствует срок действия ограничения"}},
        {"//Beneficiaries", {"U_00002;50;1;Ограничение||Отсутствует информация о бенифициаре"}},
    };
    for (const auto& c : cases) {
        const auto project = openWithout(c.removed);
        ASSERT_TRUE(project) << c.removed;
        EXPECT_EQ(findingsOfRun(*project), c.expected) << c.removed;
    }
}

// Checking reads: every block, detached or not, is as the file left it, whatever the
// run finds.
TEST_F(XmlChecksOnFileTest, CheckingLeavesTheDocumentAsItWas)
{
    for (const char* removed : {static_cast<const char*>(nullptr), "//DeliveryPerson", "//LeaseTerm", "//ParcelPart"}) {
        const auto project = openWithout(removed);
        ASSERT_TRUE(project);
        const std::string before = wholeDocument(*project);
        findingsOfRun(*project);
        findingsOfRun(*project);
        EXPECT_EQ(wholeDocument(*project), before) << (removed ? removed : "the whole file");
    }
}

}  // namespace
