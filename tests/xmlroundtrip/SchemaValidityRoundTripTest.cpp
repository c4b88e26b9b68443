#include <QFile>

#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "platform/xml/XmlOps.h"

class SchemaValidityRoundTripTest : public XmlRoundTripFixture {
protected:
    void SetUp() override
    {
        XmlRoundTripFixture::SetUp();
        app().settings.flag1051 = true;
    }

    QStringList errorsOf(const QString& file)
    {
        const auto errors = schemaErrors(file);
        EXPECT_TRUE(errors) << "xmllint or the schema is missing";
        return errors.value_or(QStringList{QStringLiteral("xmllint or the schema is missing")});
    }

    // Opens the file and saves it again under name; the errors of the saved file.
    QStringList errorsAfterOpenAndSave(const QString& file, const QString& name)
    {
        const auto read = reader.OpenXml(file, &outcome);
        EXPECT_TRUE(read) << outcome.error.toStdString();
        if (!read) return {QStringLiteral("not opened")};
        saveXml(name);
        EXPECT_TRUE(lastError.isEmpty()) << lastError.toStdString();
        return errorsOf(path(name));
    }
};

// A valid file that leaves out what the reader fills in for the editors stays valid
// after open and save.
TEST_F(SchemaValidityRoundTripTest, AValidFileWithoutOptionalPartsStaysValid)
{
    const struct {
        const char* label;
        QStringList leftOut;
    } cases[] = {
        {"no parcel address", {QStringLiteral("//ParcelLocationInfo/ParcelAddress")}},
        {"no approval act date", {QStringLiteral("//TechnicalDocumentationInfo/ApprovalActDate")}},
        {"no shares", {QStringLiteral("//ProprietorInfo/ParcelPart")}},
        {"no owners", {QStringLiteral("//ParcelInfo/Proprietors")}},
        {"no regional heads",
         {QStringLiteral("//RegionalContacts/LocalAuthorityHead"), QStringLiteral("//RegionalContacts/DKZRHead")}},
    };
    QStringList everything;
    for (const auto& c : cases) everything << c.leftOut;
    const QByteArray complete = readFile(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"));
    const auto check = [&](const char* label, const QStringList& leftOut) {
        SCOPED_TRACE(label);
        XmlDoc doc;
        ASSERT_TRUE(doc.loadBytes(complete));
        for (const QString& xpath : leftOut) {
            const auto found = XmlOps::selectNodes(doc.root(), xpath);
            ASSERT_FALSE(found.empty()) << xpath.toStdString();
            for (const XmlElem element : found) XmlOps::remove(element);
        }
        ASSERT_TRUE(doc.saveFile(path(QStringLiteral("valid.xml"))));
        ASSERT_EQ(errorsOf(path(QStringLiteral("valid.xml"))).join(u'\n').toStdString(), "");
        const QStringList after = errorsAfterOpenAndSave(path(QStringLiteral("valid.xml")), QStringLiteral("saved.xml"));
        EXPECT_EQ(after.join(u'\n').toStdString(), "");
    };
    for (const auto& c : cases) check(c.label, c.leftOut);
    check("all of them", everything);
}
