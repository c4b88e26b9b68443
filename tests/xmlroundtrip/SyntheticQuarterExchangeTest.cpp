#include <QCoreApplication>
#include <algorithm>
#include <QCryptographicHash>
#include <QFile>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"
#include "support/FreshApp.h"
#include "support/SyntheticQuarter.h"

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace

class SyntheticQuarterExchangeTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().programFolder = QCoreApplication::applicationDirPath();
        app().ioFiles = std::make_unique<mIOfile>();
    }

    std::shared_ptr<mProj> read(const SyntheticQuarterSpec& spec)
    {
        const QString in4 = folder.filePath(QStringLiteral("synthetic.in4"));
        QFile file(in4);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeSyntheticIn4(spec)) < 0) return nullptr;
        file.close();
        auto project = app().ioFiles->LoadingIn4().OpenIn4(in4, ReaderOptions::in4()).project;
        if (project) project->FileGUID = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
        return project;
    }

    // The bytes of the file the IN4 writer leaves under name (".in4" or ".xml").
    QByteArray write(const std::shared_ptr<mProj>& project, const QString& name)
    {
        QString path = folder.filePath(name);
        const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(project, path);
        EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
        return fileBytes(path);
    }

    QTemporaryDir folder;
};

// The quarter read from IN4, written back as IN4 and then as XML, gives the very bytes
// the writers gave before the XML blocks were made on demand, but for what the schema
// refuses and the XML file no longer holds (empty optional blocks, blocks of the template
// that lack a part the schema requires, a KOATUU in the zone block, a zone number in
// another form), the owners' shares now written, the one parcel written with its own
// owner, land uses and neighbours rather than every parcel's, no height claimed for a
// point that has none, no region or district named by their words alone where the
// dictionaries do not know the KOATUU code, and no word added to an owner's region or
// district the file gave without it ("Область" stays "Область").
TEST_F(SyntheticQuarterExchangeTest, WritesTheFilesItAlwaysWrote)
{
    const auto project = read({});
    ASSERT_TRUE(project);
    const QByteArray in4 = write(project, QStringLiteral("Квартал.in4"));
    const QByteArray xml = write(project, QStringLiteral("Квартал.xml"));
    EXPECT_EQ(in4.size(), 21201823);
    EXPECT_EQ(sha256(in4), "742a68ab932a2937cdee3f72be580f112ef917ba65857f7e10b587732b5aca84");
    EXPECT_EQ(xml.size(), 17213357);
    EXPECT_EQ(sha256(xml), "0f70c25f9ee36b606f23404a8c648034037b64e5d45a121f4730f6c828227528");
    // A save over the lists of the last one writes them as it wrote them then.
    EXPECT_EQ(sha256(write(project, QStringLiteral("Квартал.xml"))), sha256(xml));
}

// Every block of a model object starts as an element the document makes: reading and
// writing IN4 make none, and the first XML save makes the blocks of the objects it
// writes, the first parcel's own.
TEST_F(SyntheticQuarterExchangeTest, OnlyTheXmlSaveMakesBlocks)
{
    const auto project = read({.parcelsPerRow = 4, .rows = 3, .adjacentParcels = 5});
    ASSERT_TRUE(project);
    ASSERT_FALSE(write(project, QStringLiteral("Квартал.in4")).isEmpty());
    EXPECT_EQ(project->mDOMDocument.createdElements(), 0u);

    ASSERT_FALSE(write(project, QStringLiteral("Квартал.xml")).isEmpty());
    EXPECT_GT(project->mDOMDocument.createdElements(), 0u);
    const auto first = project->colPolygons.Item(1);
    EXPECT_TRUE(first->builtParcelInfo());
    for (const auto& owner : project->colOwners)
        EXPECT_EQ(bool(owner->builtProprietorInfo()), owner->LinkDoc == first->LinkDoc) << owner->NM_PibVlasn.toStdString();
    for (const auto& landUse : project->colUgodies) {
        const auto blocks = landUse->builtBlocks();
        EXPECT_EQ(std::any_of(blocks.begin(), blocks.end(), [](XmlElem block) { return bool(block); }),
                  landUse->LinkPol == first->Pol_ID);
    }
}

// A quarter of three parcels saved as XML gives the first parcel with its own owner,
// its two land uses and the two neighbours along its side, none of the other parcels'.
TEST_F(SyntheticQuarterExchangeTest, TheFirstParcelIsWrittenWithItsOwnOwnersLandUsesAndNeighbours)
{
    const auto project = read({.parcelsPerRow = 3, .rows = 1, .adjacentParcels = 6});
    ASSERT_TRUE(project);
    ASSERT_EQ(project->colPolygons.Count(), 3);
    ASSERT_EQ(project->colOwners.Count(), 3);
    ASSERT_EQ(project->colUgodies.Count(), 6);
    XmlDoc written;
    ASSERT_TRUE(written.loadBytes(write(project, QStringLiteral("Квартал.xml"))));
    const auto texts = [&](const char* path) {
        QStringList found;
        for (const XmlElem element : XmlOps::selectNodes(written.root(), QLatin1String(path))) found << XmlOps::text(element);
        return found;
    };
    EXPECT_EQ(texts("//ParcelInfo/ParcelMetricInfo/ParcelID"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(texts("//ProprietorInfo//FullName/FirstName"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(texts("//ProprietorInfo//TaxNumber"), QStringList{QStringLiteral("1000000001")});
    // The parcel's two halves, not the others'.
    EXPECT_EQ(texts("//LandParcelInfo/CadastralCode"), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(texts("//AdjacentUnitInfo/AdditionalInfoBlock/AdditionalInfo"),
              QStringList({QStringLiteral("Суміжник 1"), QStringLiteral("Суміжник 2")}));
}
