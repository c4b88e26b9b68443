#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "model/mOwner.h"
#include "platform/xml/XmlOps.h"

namespace {

const QString kPassportType = QStringLiteral("//ProprietorInfo/Authentication/NaturalPerson/Passport/DocumentType");
const QString kRegion = QStringLiteral("//ParcelLocationInfo/Region");
const QString kDistrict = QStringLiteral("//ParcelLocationInfo/District");

}  // namespace

// A file whose passport type, region and district no loaded dictionary names (none is
// loaded here): what the owners' and the quarter's records write back must not erase them.
class DictionaryGapRoundTripTest : public XmlRoundTripFixture {
protected:
    void SetUp() override
    {
        XmlRoundTripFixture::SetUp();
        app().settings.flag1051 = true;
    }

    // The complete quarter with the first owner's passport type set to one the passport
    // types lack; the file validates.
    QString writeFixture()
    {
        XmlDoc doc;
        EXPECT_TRUE(doc.loadBytes(readFile(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"))));
        const XmlElem type = XmlOps::selectSingle(doc.root(), kPassportType);
        EXPECT_TRUE(type);
        XmlOps::setText(type, QStringLiteral("Паспорт"));
        const QString file = path(QStringLiteral("gap.xml"));
        EXPECT_TRUE(doc.saveFile(file));
        EXPECT_EQ(schemaErrors(file).value_or(QStringList{QStringLiteral("no xmllint")}).join(u'\n').toStdString(), "");
        return file;
    }

    // What the saved file holds where the dictionaries could not help, and its schema errors.
    void expectKept(const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        const QByteArray saved = readFile(path(name));
        EXPECT_EQ(textIn(saved, kPassportType), QStringLiteral("Паспорт"));
        EXPECT_EQ(textIn(saved, kRegion), QStringLiteral("Київська область"));
        EXPECT_EQ(textIn(saved, kDistrict), QStringLiteral("Києво-Святошинський район"));
        EXPECT_EQ(
            schemaErrors(path(name)).value_or(QStringList{QStringLiteral("no xmllint")}).join(u'\n').toStdString(), "");
    }
};

// Read, the records read as the XML checks read them, saved, read back and saved again.
TEST_F(DictionaryGapRoundTripTest, ValuesTheDictionariesLackSurviveReadingTheRecordsAndSaving)
{
    const auto read = reader.OpenXml(writeFixture(), &outcome);
    ASSERT_TRUE(read) << outcome.error.toStdString();
    // A type the dictionary lacks is the owner's type as the file names it.
    for (const auto& owner : read->colOwners) {
        const XmlElem type = XmlOps::selectSingle(owner->ProprietorInfo(), QStringLiteral(".//Passport/DocumentType"));
        EXPECT_EQ(owner->PP_Pasport2_TipDoc, XmlOps::text(type).trimmed());
        owner->PP_L();
    }
    read->DS_L();
    saveXml(QStringLiteral("first.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    expectKept(QStringLiteral("first.xml"));

    ASSERT_TRUE(readBack(QStringLiteral("first.xml")));
    saveXml(QStringLiteral("second.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    expectKept(QStringLiteral("second.xml"));
}
