#include <QDir>
#include <QFile>
#include <array>
#include <gtest/gtest.h>

#include "In4WriteFixture.h"
#include "app/In4Opening.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "platform/text/Cp1251.h"

namespace {

class SavingIn4Test : public In4WriteFixture {
protected:
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void put(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    SavingIn4::Outcome write(QString& name) { return app().ioFiles->SavingIn4().WriteIN4File(app().curProj, name); }
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(SavingIn4Test, OverwritingAnIn4FileKeepsTheOldOneAsBak)
{
    const QByteArray first = save();
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("Квартал.in4")});

    project->setBC_L({QStringLiteral("002")});
    const QByteArray second = save();
    EXPECT_NE(first, second);
    EXPECT_EQ(read(path(QStringLiteral("Квартал.bak"))), first);

    save();
    EXPECT_EQ(read(path(QStringLiteral("Квартал.bak"))), second);
}

// ".IN4" is kept as typed, so the file written is the one the name says and never a second
// one beside it; any other extension is written as "in4" and the name follows.
TEST_F(SavingIn4Test, AnyExtensionIsWrittenAsIn4AndTheNameFollows)
{
    put(path(QStringLiteral("Квартал.IN4")), "old\r\n");
    QString name = path(QStringLiteral("Квартал.IN4"));
    EXPECT_TRUE(write(name).ok());
    EXPECT_EQ(name, path(QStringLiteral("Квартал.IN4")));
    EXPECT_EQ(read(path(QStringLiteral("Квартал.bak"))), QByteArray("old\r\n"));
    EXPECT_TRUE(read(name).startsWith("####"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Квартал.in4"))));

    QString other = path(QStringLiteral("Квартал.txt"));
    EXPECT_TRUE(write(other).ok());
    EXPECT_EQ(other, path(QStringLiteral("Квартал.in4")));
    EXPECT_TRUE(read(other).startsWith("####"));
}

// An XML target whose project holds no exchange tree (no template) reports that it was
// not saved: the IN4 text lies beside it with the extension "tmp", nothing is copied to
// "bak", the old file stays, and the name stays the XML name (never the "tmp" one).
TEST_F(SavingIn4Test, XmlTargetWritesTheTextBesideItAndKeepsTheName)
{
    put(path(QStringLiteral("Квартал.xml")), "<old/>");
    const QString original = path(QStringLiteral("Квартал.xml"));
    QString name = original;
    const SavingIn4::Outcome outcome = write(name);
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error.contains(QDir::toNativeSeparators(original))) << outcome.error.toStdString();
    EXPECT_EQ(name, original);
    EXPECT_TRUE(app().ioFiles->SavingIn4().xmlMode());
    EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral("Квартал.tmp"), QStringLiteral("Квартал.xml")}));
    EXPECT_TRUE(read(path(QStringLiteral("Квартал.tmp"))).startsWith("####"));
    EXPECT_EQ(read(original), QByteArray("<old/>"));
}

TEST_F(SavingIn4Test, AWriteErrorNamesTheFileAndLeavesTheNameAndFolderAlone)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Квартал.in4")));
    for (const QString& original : {path(QStringLiteral("Квартал.in4")), path(QStringLiteral("нема/Квартал.in4"))}) {
        QString name = original;
        const SavingIn4::Outcome outcome = write(name);
        EXPECT_FALSE(outcome.ok());
        EXPECT_TRUE(outcome.error.contains(QDir::toNativeSeparators(original))) << outcome.error.toStdString();
        EXPECT_EQ(name, original);
    }
    EXPECT_EQ(filesInFolder(), QStringList());
}

TEST_F(SavingIn4Test, InnerContoursAreReportedAsMissingFromTheFile)
{
    auto document = addDocument();
    auto parcel = addParcel(*document, QStringLiteral("1"));
    parcel->ColVn.Add(QStringLiteral("V_1"), std::make_shared<mVnutrKontur>());
    auto landUse = addLandUse(*parcel, QStringLiteral("1"), QStringLiteral("001"));
    landUse->ColVn.Add(QStringLiteral("V_2"), std::make_shared<mVnutrKontur>());

    const QByteArray text = save();
    EXPECT_EQ(lastError, QString());
    ASSERT_EQ(lastWarnings.size(), 1);
    EXPECT_TRUE(lastWarnings.first().contains(QStringLiteral("(2)"))) << lastWarnings.first().toStdString();
    EXPECT_TRUE(lastWarnings.first().contains(QDir::toNativeSeparators(path(QStringLiteral("Квартал.in4")))));
    EXPECT_FALSE(text.isEmpty());
}

TEST_F(SavingIn4Test, WithoutACurrentProjectNothingIsWritten)
{
    app().curProj.reset();
    QString name = path(QStringLiteral("Квартал.in4"));
    EXPECT_TRUE(write(name).ok());
    EXPECT_EQ(filesInFolder(), QStringList());
}

// Which parcel blocks a document with n owners and two parcels yields: the names in the
// NM lines, in file order. A project read from XML is written alike, so that the reader
// gives a parcel with co-owners back as one.
struct BlocksCase {
    const char* name;
    int owners;
    qint16 maxSumj;
    bool fromXml;
    std::vector<const char*> names;
};

class ParcelBlocksTest : public In4WriteFixture, public ::testing::WithParamInterface<BlocksCase> {};

TEST_P(ParcelBlocksTest, FollowTheOwnerCountTheSettingAndTheOrigin)
{
    app().settings.maxSumj = GetParam().maxSumj;
    project->xmlLoad = GetParam().fromXml;
    auto document = addDocument();
    for (int i = 1; i <= GetParam().owners; ++i) addOwner(*document, QStringLiteral("O%1").arg(i));
    addParcel(*document, QStringLiteral("P1"));
    addParcel(*document, QStringLiteral("P2"));

    QStringList names;
    for (const QString& line : Cp1251::decode(save()).split(QStringLiteral("\r\n")))
        if (line.startsWith(QStringLiteral("NM="))) names << line.mid(3);
    QStringList expected;
    for (const char* name : GetParam().names) expected << QString::fromUtf8(name);
    EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParcelBlocksTest,
    ::testing::Values(
        BlocksCase{"OneOwner", 1, 3, false, {R"("O1",)", R"("O1",)"}},
        BlocksCase{"TwoJoined", 2, 3, false, {R"("O1|O2",)", R"("O1|O2",)"}},
        BlocksCase{"ThreeJoined", 3, 3, false, {R"("O1|O2|O3",)", R"("O1|O2|O3",)"}},
        BlocksCase{"FourPerOwner", 4, 3, false,
                   {R"("O1",)", R"("O1",)", R"("O2",)", R"("O2",)", R"("O3",)", R"("O3",)", R"("O4",)", R"("O4",)"}},
        BlocksCase{"ThreeAboveASmallerSetting", 3, 2, false,
                   {R"("O1",)", R"("O1",)", R"("O2",)", R"("O2",)", R"("O3",)", R"("O3",)"}},
        BlocksCase{"TwoFromXmlJoinedAlike", 2, 3, true, {R"("O1|O2",)", R"("O1|O2",)"}},
        BlocksCase{"FourFromXmlPerOwner", 4, 3, true,
                   {R"("O1",)", R"("O1",)", R"("O2",)", R"("O2",)", R"("O3",)", R"("O3",)", R"("O4",)", R"("O4",)"}},
        BlocksCase{"NoOwnerStillWritesItsParcels", 0, 3, false, {R"("-",)", R"("-",)"}},
        BlocksCase{"NoOwnerFromXml", 0, 3, true, {R"("-",)", R"("-",)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Co-owners a joined record cannot hold whole are written a record each: a joined record
// has one category and gives its basis to the first co-owner. Read back, they are the
// parcel's co-owners again, each with its own category and basis.
struct CoOwnersCase {
    const char* name;
    std::array<const char*, 2> categories;
    std::array<const char*, 2> bases;
    bool joined;
};

class CoOwnerRecordsTest : public In4WriteFixture, public ::testing::WithParamInterface<CoOwnersCase> {};

TEST_P(CoOwnerRecordsTest, KeepEachCoOwnersCategoryAndBasis)
{
    auto document = addDocument();
    addPoint(QStringLiteral("1"), 100, 200);
    addPoint(QStringLiteral("2"), 110, 200);
    addPoint(QStringLiteral("3"), 110, 210);
    addParcel(*document, QStringLiteral("P1"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    for (int i = 0; i < 2; ++i) {
        auto owner = addOwner(*document, QStringLiteral("O%1").arg(i + 1));
        owner->KZ_KodVlasnF6Zem = QString::fromUtf8(GetParam().categories[i]);
        owner->setPZO_L(QString::fromUtf8(GetParam().bases[i]).split(u','));
    }
    const QString text = Cp1251::decode(save());
    EXPECT_EQ(text.contains(QStringLiteral("NM=\"O1|O2\",")), GetParam().joined);

    const auto read = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(path(QStringLiteral("Квартал.in4")));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->colPolygons.Count(), 1);
    ASSERT_EQ(read->colDocuments.Count(), 1);
    const mDocument& back = *read->colDocuments.Item(1);
    ASSERT_EQ(back.LinkOwner.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto owner = read->colOwners.Item(back.LinkOwner.keyAt(i + 1));
        EXPECT_EQ(owner->NM_PibVlasn, QStringLiteral("O%1").arg(i + 1));
        EXPECT_EQ(owner->KZ_KodVlasnF6Zem.toStdString(), GetParam().categories[i]);
        EXPECT_EQ(owner->PZO_L().toStdString(), GetParam().bases[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CoOwnerRecordsTest,
    ::testing::Values(CoOwnersCase{"OneCategoryFirstBasisJoined", {"1", "1"}, {"2,01.07.2010,401,-", ""}, true},
                      CoOwnersCase{"OtherCategoriesPerOwner", {"1", "3"}, {"", ""}, false},
                      CoOwnersCase{"BasisOfTheSecondPerOwner", {"1", "1"}, {"2,01.07.2010,401,-", "3,10.09.2016,403,-"},
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavingIn4Test, MissingOwnersParcelsAndLandUsesArePassedOver)
{
    auto document = addDocument();
    document->LinkOwner.Add(QStringLiteral("O_gone"), QStringLiteral("O_gone"));
    addOwner(*document, QStringLiteral("Є"));
    document->LinkPolygon.Add(QStringLiteral("P_gone"), QStringLiteral("P_gone"));
    auto parcel = addParcel(*document, QStringLiteral("1"));
    parcel->ColUgodie.Add(QStringLiteral("U_gone"), QStringLiteral("U_gone"));
    project->xmlLoad = true;

    const QString text = Cp1251::decode(save());
    EXPECT_EQ(lastError, QString());
    EXPECT_EQ(text.count(QStringLiteral("SR,\r\n")), 1);
    EXPECT_EQ(text.count(QStringLiteral("CL,\r\n")), 0);
}

}  // namespace
