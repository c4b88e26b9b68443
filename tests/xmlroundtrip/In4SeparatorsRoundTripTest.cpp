#include <QFile>
#include <functional>

#include "XmlRoundTripFixture.h"
#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlOps.h"
#include "support/In4ChangedFields.h"

namespace {

const QString kEveryBlockTwice = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml");

// A text of the exchange file that an IN4 record carries: where it is, and the field and
// the start of its object's name as the IN4 save's warning names them.
struct Carried {
    const char* path;
    const char* field;
    const char* object;
};

// A record of one owner names the owner, a co-owner record the co-owners.
constexpr const char* kOwner = "владелец «|совладельцы участка";

const Carried kCarriedTexts[] = {
    {"//ParcelLocationInfo/Settlement", "AD, часть 1", "участок"},
    {"//ParcelLocationInfo/ParcelAddress/StreetName", "AD, часть 2", "участок"},
    {"//ParcelLocationInfo/ParcelAddress/Building", "AD, часть 3", "участок"},
    {"//ProprietorInfo[1]//NaturalPerson/FullName/LastName", "NM", kOwner},
    {"//ProprietorInfo[2]//LegalEntity/Name", "NM", kOwner},
    {"//ProprietorInfo[1]//NaturalPerson/Address[1]/Region", "AU, часть 3", kOwner},
    {"//ProprietorInfo[1]//NaturalPerson/Address[1]/District", "AU, часть 4", kOwner},
    {"//ProprietorInfo[1]//NaturalPerson/Address[1]/Settlement", "AU, часть 5", kOwner},
    {"//ProprietorInfo[1]//NaturalPerson/Address[1]/Street", "AU, часть 6", kOwner},
    {"//ProprietorInfo[1]//NaturalPerson/Address[1]/Building", "AU, часть 7", kOwner},
    {"//ProprietorInfo[1]//NaturalPerson/Address[1]/Block", "AU, часть 8", kOwner},
    {"//ProprietorInfo[1]//NaturalPerson/Address[1]/BuildingUnit", "AU, часть 9", kOwner},
    {"//ProprietorInfo[1]//Passport/PassportSeries", "PP, часть 3", kOwner},
    {"//ProprietorInfo[1]//Passport/PassportNumber", "PP, часть 3", kOwner},
    {"//ProprietorInfo[1]/Privilege/RegistrationInfo[1]/RegName", "EV, часть 1", kOwner},
    {"//ProprietorInfo[1]/PropertyAcquisitionJustification[1]/DocumentNumber", "PZ, часть 3", kOwner},
    {"//InfoLandWork/Executor/CompanyName", "TD, часть 3", "документ"},
    {"//InfoLandWork/Executor/Executor/ExecutorName/LastName", "TD, часть 4", "документ"},
    {"//LeaseInfo[1]/ExecutivePowerDecision/ApprovalDocumentNumber", "LE, часть 5", "угодье"},
    {"//LeaseInfo[1]/LeaseAgreement[1]/Leasees/Leasee[1]//FullName/LastName", "LE, часть 1", "угодье"},
    {"//LeaseInfo[1]/LeaseAgreement[1]/Rent/OtherRent", "LE, часть 13", "угодье"},
    {"//SubleaseInfo[1]/Subleasees/Subleasee[1]//Name", "SL, часть 1", "угодье"},
    {"//SubleaseInfo[1]//OtherSubrent", "SL, часть 10", "угодье"},
    {"//RestrictionInfo[1]/RestrictionTerm/Time/Duration", "LS, часть 3", "угодье"},
    {"//RestrictionInfo[2]/RestrictionTerm/Permanent", "LS, часть 3", "угодье"},
    {"//AdjacentUnitInfo[1]/AdditionalInfoBlock/AdditionalInfo", "NM", "смежник"},
};

// The full file with the texts at the paths set to value.
QByteArray withTexts(const QString& value, const std::function<bool(const Carried&)>& which)
{
    QFile file(kEveryBlockTwice);
    if (!file.open(QIODevice::ReadOnly)) return {};
    XmlDoc doc;
    if (!doc.loadBytes(file.readAll())) return {};
    for (const Carried& carried : kCarriedTexts)
        if (which(carried)) XmlOps::setText(XmlOps::selectSingle(doc.root(), QLatin1String(carried.path)), value);
    return doc.saveBytes();
}

bool namedIn(const std::vector<In4ChangedFields::Named>& named, const Carried& carried)
{
    return In4ChangedFields::names(named, QString::fromUtf8(carried.field), QString::fromUtf8(carried.object).split(u'|'));
}

class In4SeparatorsRoundTripTest : public XmlRoundTripFixture {
protected:
    // The file with the value in the texts, saved as XML and, through IN4, as XML again.
    void save(const QString& name, const QString& value, const std::function<bool(const Carried&)>& which)
    {
        const QString file = path(name + QStringLiteral(".xml"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(withTexts(value, which));
        out.close();
        direct = openAndSave(file, name + QStringLiteral("_direct.xml"));
        directWarnings = lastWarnings.join(u'\n');
        via = throughIn4(file, name + QStringLiteral("_via.xml"));
        ASSERT_FALSE(via.isEmpty());
    }

    // The errors xmllint finds in the saved file that the same file saved through IN4
    // without the value does not have.
    QStringList errorsAdded(const QString& name)
    {
        const QString plain = path(QStringLiteral("plain_via.xml"));
        const QString saved = path(name + QStringLiteral("_via.xml"));
        const QHash<QString, QSet<QString>> errors = schemaErrorsOfEach({plain, saved});
        const QSet<QString> added = errors.value(saved) - errors.value(plain);
        return QStringList(added.begin(), added.end());
    }

    void savePlain()
    {
        QFile::copy(kEveryBlockTwice, path(QStringLiteral("plain.xml")));
        throughIn4(path(QStringLiteral("plain.xml")), QStringLiteral("plain_via.xml"));
    }

    QByteArray direct;
    QString directWarnings;
    QByteArray via;
};

// A restriction's term that holds a comma comes back dated, with its dates, registration
// date and number, through IN4; the comma is the look-alike the warning names, and the
// file gains no schema error.
TEST_F(In4SeparatorsRoundTripTest, ATermWithACommaKeepsItsRecordWhole)
{
    savePlain();
    save(QStringLiteral("term"), QStringLiteral("20 років, до 2043 року"),
         [](const Carried& c) { return QLatin1String(c.path).endsWith(QLatin1String("Time/Duration")); });
    const QString restriction = QStringLiteral("//RestrictionInfo[1]");
    EXPECT_EQ(textIn(via, restriction + QStringLiteral("/RestrictionTerm/Time/Duration")).toStdString(),
              "20 років\u201A до 2043 року");
    EXPECT_EQ(countIn(via, restriction + QStringLiteral("/RestrictionTerm/Permanent")), 0);
    EXPECT_EQ(textIn(via, restriction + QStringLiteral("/RestrictionTerm/Time/StartDate")).toStdString(), "2023-10-01");
    EXPECT_EQ(textIn(via, restriction + QStringLiteral("/RestrictionTerm/Time/ExpirationDate")).toStdString(),
              "2043-10-01");
    EXPECT_EQ(textIn(via, restriction + QStringLiteral("/RegistrationDate")).toStdString(), "2023-10-01");
    EXPECT_EQ(textIn(via, restriction + QStringLiteral("/RegistrationNumber")).toStdString(), "408");
    EXPECT_EQ(textIn(via, restriction + QStringLiteral("/RestrictionCode")).toStdString(), "01.05");
    // The XML file holds the term whole: its save says nothing of the IN4 text beside it.
    EXPECT_EQ(textIn(direct, restriction + QStringLiteral("/RestrictionTerm/Time/Duration")).toStdString(),
              "20 років, до 2043 року");
    EXPECT_FALSE(directWarnings.contains(QStringLiteral("запись IN4"))) << directWarnings.toStdString();
    const QStringList added = errorsAdded(QStringLiteral("term"));
    EXPECT_TRUE(added.isEmpty()) << added.join(u'\n').toStdString();
    const auto named = In4ChangedFields::in({in4Warnings});
    ASSERT_EQ(named.size(), 1u) << in4Warnings.toStdString();
    EXPECT_EQ(named.front().field.toStdString(), "LS, часть 3");
    EXPECT_EQ(named.front().changes.toStdString(), "запятая заменена на «\u201A»");
    EXPECT_EQ(named.front().objects.size(), 1);
    EXPECT_TRUE(named.front().objects.front().startsWith(QStringLiteral("угодье "))) << in4Warnings.toStdString();
}

// Every text of the file an IN4 record carries, holding a comma and quotes, comes back
// through IN4 as the file saved directly has it, or with only its comma replaced where
// the IN4 save's warning names its field; the file gains no schema error.
TEST_F(In4SeparatorsRoundTripTest, EveryTextIn4CarriesComesBackOrIsNamed)
{
    const QString value = QStringLiteral("Зразок,\"К\"");
    savePlain();
    save(QStringLiteral("every"), value, [](const Carried&) { return true; });
    const auto named = In4ChangedFields::in({in4Warnings});
    for (const Carried& carried : kCarriedTexts) {
        SCOPED_TRACE(carried.path);
        const QString path = QLatin1String(carried.path);
        const QString saved = textIn(direct, path);
        ASSERT_EQ(saved, value) << "the direct save keeps the text";
        const QString back = textIn(via, path);
        if (back == saved) continue;
        EXPECT_EQ(back.toStdString(), QString(value).replace(u',', u'\u201A').toStdString());
        EXPECT_TRUE(namedIn(named, carried)) << in4Warnings.toStdString();
    }
    const QStringList added = errorsAdded(QStringLiteral("every"));
    EXPECT_TRUE(added.isEmpty()) << added.join(u'\n').toStdString();
}

}  // namespace
