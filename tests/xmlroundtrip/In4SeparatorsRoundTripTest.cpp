#include <QFile>
#include <functional>
#include <optional>

#include "XmlRoundTripFixture.h"
#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlOps.h"
#include "support/ControlCharacters.h"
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

// The text each path of the file is given; none leaves the path's text as it is.
using TextOf = std::function<std::optional<QString>(const Carried&)>;

// The full file with the texts given.
QByteArray withTexts(const TextOf& textOf)
{
    QFile file(kEveryBlockTwice);
    if (!file.open(QIODevice::ReadOnly)) return {};
    XmlDoc doc;
    if (!doc.loadBytes(file.readAll())) return {};
    for (const Carried& carried : kCarriedTexts)
        if (const std::optional<QString> text = textOf(carried))
            XmlOps::setText(XmlOps::selectSingle(doc.root(), QLatin1String(carried.path)), *text);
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
        save(name, [&](const Carried& carried) { return which(carried) ? std::optional(value) : std::nullopt; });
    }
    // The file with the texts given, saved as XML and, through IN4, as XML again.
    void save(const QString& name, const TextOf& textOf)
    {
        const QString file = path(name + QStringLiteral(".xml"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(withTexts(textOf));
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

// The apostrophe Ukrainian texts carry (U+02BC), which Windows-1251 lacks, comes back
// through IN4 as "’" in every word, the IN4 file holds no control byte, the IN4 save's
// warning names each field with its object, and the file gains no schema error.
TEST_F(In4SeparatorsRoundTripTest, TheApostropheComesBackAsItsLookAlikeAndIsNamed)
{
    const struct {
        const char* path;
        const char* text;
        const char* back;
        const char* field;
        const char* object;
    } words[] = {
        {"//ParcelLocationInfo/Settlement", "с. Підгір\u02BCя", "с. Підгір\u2019я", "AD, часть 1", "участок"},
        {"//ProprietorInfo[1]//NaturalPerson/FullName/LastName", "П\u02BCятничук", "П\u2019ятничук", "NM", kOwner},
        {"//ProprietorInfo[1]//NaturalPerson/Address[1]/District", "Солом\u02BCянський район",
         "Солом\u2019янський район", "AU, часть 4", kOwner},
        {"//ProprietorInfo[1]//NaturalPerson/Address[1]/Settlement", "Кам\u02BCянець-Подільський",
         "Кам\u2019янець-Подільський", "AU, часть 5", kOwner},
    };
    savePlain();
    save(QStringLiteral("apostrophe"), [&words](const Carried& carried) -> std::optional<QString> {
        for (const auto& word : words)
            if (qstrcmp(word.path, carried.path) == 0) return QString::fromUtf8(word.text);
        return std::nullopt;
    });
    EXPECT_FALSE(ControlCharacters::inFile(readFile(path(QStringLiteral("apostrophe_via.in4")))));
    const auto named = In4ChangedFields::in({in4Warnings});
    for (const auto& word : words) {
        SCOPED_TRACE(word.path);
        EXPECT_EQ(textIn(direct, QLatin1String(word.path)).toStdString(), word.text);
        EXPECT_EQ(textIn(via, QLatin1String(word.path)).toStdString(), word.back);
        EXPECT_TRUE(In4ChangedFields::names(named, QString::fromUtf8(word.field), QString::fromUtf8(word.object).split(u'|')))
            << in4Warnings.toStdString();
    }
    for (const auto& field : named)
        EXPECT_EQ(field.changes.toStdString(), "знаки вне кодировки Windows-1251 заменены: «\u02BC» на «\u2019»");
    const QStringList added = errorsAdded(QStringLiteral("apostrophe"));
    EXPECT_TRUE(added.isEmpty()) << added.join(u'\n').toStdString();
}

// Every text an IN4 record carries, holding the other characters outside Windows-1251
// that Ukrainian texts carry (apostrophe look-alikes, dashes, a double prime, Latin
// letters with marks, the hryvnia sign, a superscript, a zero width space), comes back
// through IN4 as the direct save has it or as its look-alikes where the warning names its
// field; the IN4 file holds no control byte and the file gains no schema error.
TEST_F(In4SeparatorsRoundTripTest, EveryTextComesBackWithTheLookAlikesOfWhatTheCodePageLacksOrIsNamed)
{
    const QString value = QStringLiteral("Зразок\u02BC\u2032\u02B9\u00B4\u2011\u2212\u2012\u2033\u00E9\u0142\u20B4\u00B2\u200B");
    const QString lookAlikes = QStringLiteral("Зразок\u2019\u2019\u2019\u2019--\u2013\u201Delгрн2");
    savePlain();
    save(QStringLiteral("lookalikes"), value, [](const Carried&) { return true; });
    EXPECT_FALSE(ControlCharacters::inFile(readFile(path(QStringLiteral("lookalikes_via.in4")))));
    const auto named = In4ChangedFields::in({in4Warnings});
    for (const Carried& carried : kCarriedTexts) {
        SCOPED_TRACE(carried.path);
        const QString path = QLatin1String(carried.path);
        ASSERT_EQ(textIn(direct, path), value) << "the direct save keeps the text";
        const QString back = textIn(via, path);
        if (back == value) continue;
        EXPECT_EQ(back.toStdString(), lookAlikes.toStdString());
        EXPECT_TRUE(namedIn(named, carried)) << in4Warnings.toStdString();
    }
    const QStringList added = errorsAdded(QStringLiteral("lookalikes"));
    EXPECT_TRUE(added.isEmpty()) << added.join(u'\n').toStdString();
}

// DEL (U+007F) and the control characters after it (U+0085, and U+0098, which Windows-1251
// even has a byte for) in every text an IN4 record carries become "?" through IN4, as
// every other control character does: the IN4 file holds no such byte, and the IN4 save's
// warning names each field so written with the characters by their codes.
TEST_F(In4SeparatorsRoundTripTest, DelAndTheControlCharactersAfterItBecomeAQuestionMarkAndAreNamed)
{
    const QString value = QStringLiteral("Зразок\u007Fкінець\u0085\u0098");
    save(QStringLiteral("del"), value, [](const Carried&) { return true; });
    const QByteArray in4 = readFile(path(QStringLiteral("del_via.in4")));
    EXPECT_FALSE(ControlCharacters::inFile(in4));
    EXPECT_FALSE(in4.contains('\x98'));
    const auto named = In4ChangedFields::in({in4Warnings});
    for (const Carried& carried : kCarriedTexts) {
        SCOPED_TRACE(carried.path);
        EXPECT_EQ(textIn(via, QLatin1String(carried.path)).toStdString(), "Зразок?кінець??");
        EXPECT_TRUE(namedIn(named, carried)) << in4Warnings.toStdString();
    }
    for (const auto& field : named)
        EXPECT_EQ(field.changes.toStdString(),
                  "знаки вне кодировки Windows-1251 заменены: U+007F на «?», U+0085 на «?», U+0098 на «?»");
}

}  // namespace
