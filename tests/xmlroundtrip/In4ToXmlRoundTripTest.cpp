#include "ProjectDigest.h"
#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "app/In4Opening.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mProj.h"

using namespace ProjectDigest;

namespace {

// Of an owner read from IN4 the file carries the name, address, land-owner code, tax
// numbers and citizenship. A share, passport and grounds take the elements the owner
// editor makes, which an IN4 owner does not have yet. The owners of the first parcel's
// document, the ones its file holds.
QStringList ownerIdentities(const mProj& project)
{
    QStringList out;
    const QString document = project.colPolygons.Item(1)->LinkDoc;
    for (const auto& owner : project.colOwners)
        if (owner->LinkDoc == document)
            out << QStringList{owner->NM_L(), owner->AU_L(), owner->KZ_L(), owner->KF_L(), owner->KU_L(),
                               owner->PP_Pasport1_KodStrani}
                       .join(QLatin1Char('\n'));
    return out;
}

}  // namespace

class In4ToXmlRoundTripTest : public XmlRoundTripFixture {};

// An IN4 project saved as XML and read back: the file holds the first parcel with its
// own owners and land uses, the quarter and the document.
TEST_F(In4ToXmlRoundTripTest, AnIn4ProjectKeepsWhatTheXmlCarries)
{
    project =
        In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(QStringLiteral(SARTOL_TEST_DATA "/in4/two_documents.in4"));
    ASSERT_TRUE(project);
    saveXml(QStringLiteral("two_documents.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    const auto read = readBack(QStringLiteral("two_documents.xml"));
    ASSERT_TRUE(read);

    // The quarter's coordinate and height systems and regional heads come back as the
    // IN4 file named them.
    EXPECT_EQ(shown(quarter(*read).mid(0, 4)), shown(quarter(*project).mid(0, 4)));
    EXPECT_EQ(shown(parcels(*read)), shown(parcels(*project).mid(0, 6)));
    // An IN4 file gives the basis to the owners: read back, the first owner's is the
    // document's too. The document's own fields follow it.
    EXPECT_EQ(shown(document(*read->colDocuments.Item(1)).mid(3)), shown(document(*project->colDocuments.Item(1)).mid(3)));
    EXPECT_EQ(read->colDocuments.Item(1)->PZ_PidstNad3_NomRih,
              project->colOwners.Item(1)->PZO_PidstNad3_NomRih.section(QLatin1Char('|'), 0, 0));
    EXPECT_EQ(shown(ownerIdentities(*read)), shown(ownerIdentities(*project)));
    EXPECT_EQ(shown(landUses(*read)), shown(landUses(*project)));
}
