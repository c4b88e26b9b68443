/*
 * Loads the shipped exchange-file template into a fresh application before each test, then checks
 * five things. Every path the program looks up without building it must resolve, and a few presets
 * must hold fixed values. The structure must pass xmllint against the schema once two known extras
 * are taken out. A filled project must save to the same bytes after a detach and reattach, and
 * again after a reload. Reloading must replace the tree while blocks built detached survive. Each
 * test works on the doc that SetUp filled, so changes made by one test never reach another.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/xml/XmlShapes.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"
#include "support/FreshApp.h"

namespace {

// Every path the save, the quarter editor, the quarter checks and the reader address
// in the part of the file that no builder creates.
const char* const kTemplatePaths[] = {
    "//AdditionalPart",
    "//ServiceInfo",
    "//ServiceInfo/FileID",
    "//ServiceInfo/FileID/FileDate",
    "//ServiceInfo/FileID/FileGUID",
    "//ServiceInfo/FormatVersion",
    "//ServiceInfo/ReceiverName",
    "//ServiceInfo/ReceiverIdentifier",
    "//ServiceInfo/Software",
    "//ServiceInfo/SoftwareVersion",
    "//InfoLandWork",
    "//InfoLandWork/Executor",
    "//InfoLandWork/Executor/CompanyName",
    "//InfoLandWork/Executor/EDRPOU",
    "//InfoLandWork/Executor/TaxNumber",
    "//InfoLandWork/Executor/Address",
    "//InfoLandWork/Executor/Chief/Qualification",
    "//InfoLandWork/Executor/Executor/Qualification",
    "//InfoLandWork/Executor/Executor/ExecutorName/LastName",
    "//InfoLandWork/Executor/Executor/ExecutorName/FirstName",
    "//InfoLandWork/Executor/Executor/ExecutorName/MiddleName",
    "//CompanyName",
    "//EDRPOU",
    "//TaxNumber",
    "//License",
    "//License/LicenseNumber",
    "//License/LicenseIssuedDate",
    "//Executor/License/LicenseSeries",
    "//Chief",
    "//Chief/ChiefName",
    "//Executor/Chief/ChiefName/LastName",
    "//Executor/Chief/ChiefName/FirstName",
    "//Executor/Chief/ChiefName/MiddleName",
    "//Executor/Chief/ChiefPosition",
    "//Executor/Chief/Qualification/QualificationNumber",
    "//Executor/Chief/Qualification/QualificationDate",
    "//Executor/ExecutorName",
    "//Executor/ExecutorName/LastName",
    "//Executor/ExecutorName/FirstName",
    "//Executor/ExecutorName/MiddleName",
    "//Executor/ExecutorPosition",
    "//Executor/ContactInfo",
    "//Executor/ContactInfo/Phone",
    "//Executor/Executor/ContactInfo/Phone",
    "//Executor/Executor/ContactInfo/Fax",
    "//Executor/Executor/ContactInfo/Email",
    "//Executor/Executor/Qualification/QualificationNumber",
    "//Executor/Executor/Qualification/QualificationDate",
    "//Executor/EDRPOU",
    "//Executor/TaxNumber",
    "//Executor/Address/Country",
    "//Executor/Address/ZIP",
    "//Executor/Address/Region",
    "//Executor/Address/District",
    "//Executor/Address/Settlement",
    "//Executor/Address/Street",
    "//Executor/Address/Building",
    "//Executor/Address/Block",
    "//Executor/Address/BuildingUnit",
    "//Address",
    "//InfoPart/MetricInfo/CoordinateSystem",
    "//InfoPart/MetricInfo/HeightSystem",
    "//InfoPart/MetricInfo/MeasurementUnit",
    "//MetricInfo/CoordinateSystem",
    "//MetricInfo/HeightSystem",
    "//MetricInfo/MeasurementUnit/M",
    "//MetricInfo/PointInfo",
    "//MetricInfo/Polyline",
    "//MetricInfo/ControlPoint",
    "//ControlPoint",
    "//CadastralZoneInfo",
    "//CadastralZoneInfo/KOATUU",
    "//CadastralZoneInfo/CadastralZoneNumber",
    "//CadastralZoneInfo/CadastralUnit/CadastralZone",
    "//CadastralZoneInfo/CadastralQuarters/CadastralQuarterInfo/CadastralQuarterNumber",
    "//CadastralQuarterInfo",
    "//CadastralQuarterInfo/CadastralQuarterNumber",
    "//CadastralQuarterInfo/Parcels",
    ".//CadastralQuarters/CadastralQuarterInfo",
    "//RegionalContacts",
    "//RegionalContacts/LocalAuthorityHead",
    "//RegionalContacts/LocalAuthorityHead/LastName",
    "//RegionalContacts/LocalAuthorityHead/FirstName",
    "//RegionalContacts/LocalAuthorityHead/MiddleName",
    "//RegionalContacts/DKZRHead",
    "//RegionalContacts/DKZRHead/LastName",
    "//RegionalContacts/DKZRHead/FirstName",
    "//RegionalContacts/DKZRHead/MiddleName",
};

// Gives each test a fresh application from FreshApp and a document that already holds the template
// read from app().programFolder.
class TemplateTest : public FreshApp {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that app() and its programFolder exist before the template
        // is read from them.
        FreshApp::SetUp();
        // ASSERT stops the test here, so no test body runs against a document whose template could
        // not be read.
        ASSERT_TRUE(XmlElementHelpers::loadTemplate(doc, app().programFolder));
    }

    // gtest builds a new fixture for every test, so each test gets its own freshly loaded copy of
    // the template.
    XmlDoc doc;
};

}  // namespace

TEST_F(TemplateTest, AnswersEveryPathAddressedOutsideTheBuilders)
{
    // Each failure is streamed with its path, so a missing element names itself instead of only
    // adding to a count.
    for (const char* path : kTemplatePaths)
        EXPECT_TRUE(XmlOps::selectSingle(doc.root(), path)) << path;
}

TEST_F(TemplateTest, HoldsTheExpectedPresetsAndDefaults)
{
    const XmlElem root = doc.root();
    // These presets are text the template carries. FileGUID must exist but hold nothing until a
    // project fills it.
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(root, "//ServiceInfo/FormatVersion")), "0.7");
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(root, "//Executor/Address/Country")), "804");
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(root, "//ServiceInfo/FileID/FileGUID")), "");
    // The zone's KOATUU goes first, as the save would place it.
    EXPECT_EQ(XmlOps::name(XmlOps::selectSingle(root, "//CadastralZoneInfo").first_child()),
              "KOATUU");
    // PointInfo exists, but XmlNodeEmpty finds no text anywhere beneath it.
    EXPECT_TRUE(XmlElementHelpers::XmlNodeEmpty(XmlOps::selectSingle(root, "//PointInfo")));
}

// The template follows the schema's names, nesting and order. Two elements stand
// beyond it on purpose (the zone's KOATUU and TaxNumber beside EDRPOU, which the
// pruning of the written file sorts out); empty values and the lists the save fills
// are the only other complaints allowed.
TEST_F(TemplateTest, FollowsTheSchemaStructure)
{
    // xmllint must be on PATH. Without it the assertion fails the test instead of skipping it.
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint not installed";
    // SARTOL_SCHEMA_FILE must expand to a string literal naming the schema, as QStringLiteral
    // requires one.
    const QString schema = QStringLiteral(SARTOL_SCHEMA_FILE);

    // These two are taken out first because xmllint would report them as unexpected elements, and
    // the allowed pattern below does not match that complaint.
    XmlOps::remove(XmlOps::selectSingle(doc.root(), "//CadastralZoneInfo/KOATUU"));
    XmlOps::remove(XmlOps::selectSingle(doc.root(), "//InfoLandWork/Executor/TaxNumber"));
    QTemporaryDir dir;
    const QString checked = dir.filePath("template.xml");
    // The file lives in a temporary folder that is deleted along with dir when the test ends.
    ASSERT_TRUE(doc.saveFile(checked));

    QProcess lint;
    // --noout stops xmllint from echoing the document, so standard error carries only its
    // validation messages.
    lint.start(xmllint, {"--noout", "--schema", schema, checked});
    // -1 waits with no time limit.
    ASSERT_TRUE(lint.waitForFinished(-1));
    const QStringList lines = QString::fromUtf8(lint.readAllStandardError())
                                  .split('\n', Qt::SkipEmptyParts);
    // Every line on standard error must match one of these: a bad or empty value (pattern or
    // minLength facets), a list element the save would fill that has no child yet, or the closing
    // "fails to validate" summary.
    static const QRegularExpression allowed(
        "is not a valid value|\\[facet '(pattern|minLength)'\\]"
        "|Element '(PointInfo|Polyline|ControlPoint|Parcels)': Missing child element"
        "|fails to validate");
    int complaints = 0;
    for (const QString& line : lines) {
        EXPECT_TRUE(allowed.match(line).hasMatch()) << line.toStdString();
        ++complaints;
    }
    // The empty values always make validation fail, so at least the summary line must appear. No
    // output at all means no check ran.
    EXPECT_GT(complaints, 0) << "xmllint produced no output at all";
}

TEST_F(TemplateTest, SavedProjectIsByteStableAcrossReloadAndSecondSave)
{
    // A null parent makes ParcelInfo detached. It is filled first and attached under the quarter's
    // Parcels later.
    XmlElem parcel = XmlElementHelpers::cXMLelem(doc, XmlElem(), "ParcelInfo");
    XmlOps::setText(XmlElementHelpers::cXMLelem(doc, parcel, "ParcelID"), "1");
    XmlOps::setText(XmlElementHelpers::cXMLelem(doc, parcel, "Description"),
                    QStringLiteral("Ділянка \"Схід\" & <сад> 'б'"));
    XmlElem owner = XmlElementHelpers::cXMLelem(doc, XmlElem(), "ProprietorInfo");
    XmlShapes::CreateXMLNaturalPersonInfo(
        doc, XmlElementHelpers::cXMLelem(doc, owner, "Authentication"));
    // Searched from the detached owner, // stays within its block and finds the FullName that
    // CreateXMLNaturalPersonInfo built there.
    XmlOps::setText(XmlOps::selectSingle(owner, "//FullName/LastName"), QStringLiteral("Коваль"));
    XmlOps::setText(XmlOps::selectSingle(doc.root(), "//ServiceInfo/FileID/FileGUID"),
                    "0A1B2C3D-0000-1111-2222-333344445555");

    // The blocks are attached only after their content is set, the parcel under Parcels and then
    // the owner under the parcel.
    XmlOps::appendChild(XmlOps::selectSingle(doc.root(), "//CadastralQuarterInfo/Parcels"), parcel);
    XmlOps::appendChild(parcel, owner);
    const QByteArray firstSave = doc.saveBytes();
    // Quotes in text are written as they are, not as &quot; or &apos;, and Cyrillic is written as
    // UTF-8 bytes.
    EXPECT_FALSE(firstSave.contains("&quot;"));
    EXPECT_FALSE(firstSave.contains("&apos;"));
    EXPECT_TRUE(firstSave.contains(QStringLiteral("Коваль").toUtf8()));

    // Detaching after the write and attaching again for the next one changes nothing.
    XmlOps::detach(owner);
    XmlOps::appendChild(parcel, owner);
    // Reattaching to the same parent puts owner back as the parcel's last child, where it was, so
    // the bytes must match.
    EXPECT_EQ(doc.saveBytes(), firstSave);

    QTemporaryDir dir;
    const QString path = dir.filePath("project.xml");
    ASSERT_TRUE(doc.saveFile(path));
    XmlDoc reread;
    ASSERT_TRUE(reread.loadFile(path));
    // Loading the written file and saving it again must give the first save's bytes.
    EXPECT_EQ(reread.saveBytes(), firstSave);
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(reread.root(), "//ParcelInfo/Description")),
              QStringLiteral("Ділянка \"Схід\" & <сад> 'б'"));
}

TEST_F(TemplateTest, ReloadingTheTemplateKeepsEveryObjectsBlock)
{
    XmlElem parcel = XmlElementHelpers::cXMLelem(doc, XmlElem(), "ParcelInfo");
    XmlOps::setText(XmlElementHelpers::cXMLelem(doc, parcel, "ParcelID"), "7");
    // ParentRule::Optional with a null parent yields a detached AdjacentUnitInfo, where Required
    // would yield a null element.
    XmlElem neighbour =
        XmlElementHelpers::cXMLelem(doc, XmlElem(), "AdjacentUnitInfo", XmlElementHelpers::ParentRule::Optional);
    XmlShapes::CreateXMLLegalEntityInfo(doc, XmlElementHelpers::cXMLelem(doc, neighbour, "Proprietor"));
    // The quarter number and the attached parcel are changes to the tree that the reload must
    // throw away.
    XmlOps::setText(XmlOps::selectSingle(doc.root(), "//CadastralQuarterNumber"), "012");
    XmlOps::appendChild(XmlOps::selectSingle(doc.root(), "//Parcels"), parcel);

    // Loading replaces the tree: the attached block goes with it, detached ones stay.
    ASSERT_TRUE(XmlElementHelpers::loadTemplate(doc, app().programFolder));
    // The template's empty quarter number is back, and the parcel left with the old tree.
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(doc.root(), "//CadastralQuarterNumber")), "");
    EXPECT_FALSE(XmlOps::selectSingle(doc.root(), "//ParcelInfo"));
    // neighbour was never attached, so it outlives the reload, still detached and still holding
    // its contents.
    EXPECT_FALSE(XmlOps::isAttached(neighbour));
    EXPECT_TRUE(XmlOps::selectSingle(neighbour, "//Proprietor/LegalEntity/EDRPOU"));
    // While neighbour is detached, a // search from it covers only its own block, so template
    // paths are not found.
    EXPECT_FALSE(XmlOps::selectSingle(neighbour, "//ServiceInfo"));
    // appendChild returns the element it attached. From then on a // search from neighbour covers
    // the whole document and reaches ServiceInfo.
    EXPECT_EQ(XmlOps::appendChild(XmlOps::selectSingle(doc.root(), "//Parcels"), neighbour),
              neighbour);
    EXPECT_TRUE(XmlOps::selectSingle(neighbour, "//ServiceInfo"));
}
