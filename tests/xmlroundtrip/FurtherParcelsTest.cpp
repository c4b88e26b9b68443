#include <QDir>
#include <set>
#include <string>

#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mOwner.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "platform/io/AtomicFile.h"
#include "platform/xml/XmlOps.h"

namespace {

const QString kBlocksTwice = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml");

// The fixture, a parcel 0025 with two owners (a person and an entity) and two blocks of
// every kind, followed by two more parcels, each a copy of it with its own number and
// owners; the neighbour conflict of the second names a line the file lacks.
QByteArray threeParcels()
{
    XmlDoc doc;
    EXPECT_TRUE(doc.loadFile(kBlocksTwice));
    const XmlElem first = XmlOps::selectSingle(doc.root(), QStringLiteral("//ParcelInfo"));
    for (const char* number : {"0026", "0027"}) {
        const XmlElem further = XmlOps::appendChild(first.parent(), XmlOps::cloneDetached(first));
        const auto put = [&](const char* path, const QString& value) {
            XmlOps::setText(XmlOps::selectSingle(further, QString::fromUtf8(path)), value);
        };
        put("ParcelMetricInfo/ParcelID", QString::fromLatin1(number));
        put(".//ProprietorInfo//NaturalPerson/FullName/LastName", QStringLiteral("Власник%1").arg(number));
        put(".//ProprietorInfo//LegalEntity/Name", QStringLiteral("ТОВ «Співвласник %1»").arg(number));
        put(".//AdjacentUnitInfo[2]/Conflict/Lines/Line/ULID", QStringLiteral("20"));
    }
    return doc.saveBytes();
}

std::set<std::string> ownersOf(const mProj& project)
{
    std::set<std::string> names;
    for (const auto& owner : project.colOwners) names.insert(owner->NM_PibVlasn.toStdString());
    return names;
}

std::multiset<std::string> landUseKindsOf(const mProj& project)
{
    std::multiset<std::string> kinds;
    for (const auto& landUse : project.colUgodies) kinds.insert(landUse->StrOpis.toStdString());
    return kinds;
}

}  // namespace

class FurtherParcelsTest : public XmlRoundTripFixture {};

// A file of three parcels opens with its first and what the file ties to that one: its own
// owners, land uses, leases, subleases, restrictions and neighbours, the project the file
// of that parcel alone gives, never another parcel's (nor a line of one, which the open
// then need not tell of). The open names the parcels left out and what they hold, and so
// does every save, XML and IN4 alike; the XML file saved holds the first parcel's two
// owners (of the six), gains no schema error and reads back with them.
TEST_F(FurtherParcelsTest, AFileOfSeveralParcelsOpensWithWhatItTiesToItsFirstAndNamesTheRest)
{
    const auto alone = reader.OpenXml(kBlocksTwice, &outcome);
    ASSERT_TRUE(alone);
    const QString file = path(QStringLiteral("three.xml"));
    ASSERT_TRUE(AtomicFile::writeWhole(file, threeParcels()).isEmpty());
    const auto read = reader.OpenXml(file, &outcome);
    ASSERT_TRUE(read) << outcome.error.toStdString();

    EXPECT_EQ(ownersOf(*read), ownersOf(*alone));
    EXPECT_EQ(ownersOf(*read).size(), 2u);
    EXPECT_EQ(landUseKindsOf(*read), landUseKindsOf(*alone));
    EXPECT_EQ(read->colSmejnik.Count(), alone->colSmejnik.Count());
    const QString leftOut = QStringLiteral(
        "участок 0026, владелец «Власник0026 Ім'я власника По батькові власника», владелец «ТОВ «Співвласник 0026»», "
        "аренда «Прізвище орендаря Ім'я орендаря По батькові орендаря», аренда «ТОВ «Агро»», субаренда «ТОВ "
        "«Суборендар»», субаренда «Прізвище особи 426 Ім'я особи 426 По батькові особи 426», ограничение 01.05, "
        "ограничение 05.01, угодье 1 и ещё 16");
    const QString opened = outcome.warnings.join(u'\n');
    EXPECT_TRUE(opened.contains(QStringLiteral("Файл %1: участков в файле: 3, открыт только первый; не открыто то, что "
                                               "файл относит к другим участкам: %2.")
                                    .arg(file, leftOut)))
        << opened.toStdString();
    EXPECT_FALSE(opened.contains(QStringLiteral("линия"))) << opened.toStdString();

    const QString named = QStringLiteral("так как из файла %1 открыт только первый участок: %2.")
                              .arg(QDir::toNativeSeparators(file), leftOut);
    const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    EXPECT_TRUE(lastWarnings.contains(QStringLiteral("Не записаны в файл %1, ")
                                          .arg(QDir::toNativeSeparators(path(QStringLiteral("saved.xml"))))
                                      + named))
        << lastWarnings.join(u'\n').toStdString();
    EXPECT_EQ(countIn(saved, QStringLiteral("//ProprietorInfo")), 2);
    for (const char* block : {"//LandParcelInfo", "//LeaseInfo", "//SubleaseInfo", "//RestrictionInfo", "//AdjacentUnitInfo"})
        EXPECT_EQ(countIn(saved, QString::fromLatin1(block)), 2) << block;
    EXPECT_EQ(addedSchemaErrors(kBlocksTwice, path(QStringLiteral("saved.xml"))), "");
    const auto back = readBack(QStringLiteral("saved.xml"));
    ASSERT_TRUE(back);
    EXPECT_EQ(ownersOf(*back), ownersOf(*alone));

    QString in4 = path(QStringLiteral("saved.in4"));
    const SavingIn4::Outcome written = app().ioFiles->SavingIn4().WriteIN4File(read, in4);
    ASSERT_TRUE(written.ok()) << written.error.toStdString();
    EXPECT_TRUE(written.warnings.contains(
        QStringLiteral("Не записаны в файл %1, ").arg(QDir::toNativeSeparators(in4)) + named))
        << written.warnings.join(u'\n').toStdString();
}
