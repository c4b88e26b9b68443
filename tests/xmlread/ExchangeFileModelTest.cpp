#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "XmlReadFixture.h"
#include "app/AppState.h"
#include "checks/CheckStore.h"
#include "formats/xml/SavingXML.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mUgodie.h"

namespace {

QString exchangeFile(const char* name)
{
    return QStringLiteral(SARTOL_TEST_DATA "/xmlexchange/") + QLatin1String(name);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::shared_ptr<mUgodie>> ofKind(const mProj& project, const QString& kind)
{
    std::vector<std::shared_ptr<mUgodie>> found;
    for (const auto& use : project.colUgodies)
        if (use->StrOpis == kind) found.push_back(use);
    return found;
}

class ExchangeFileModelTest : public XmlReadFixture {
protected:
    QTemporaryDir scratch;
};

}  // namespace

// What the IN4 fields, the card and the spreadsheet read of a parcel comes from the file.
TEST_F(ExchangeFileModelTest, TheModelHoldsWhatTheFileSaysOfParcelDocumentOwnerAndLandUse)
{
    const auto project = open(exchangeFile("surveyed_parcel.xml"));
    ASSERT_TRUE(project);
    const mPolygon& land = parcel(*project);
    EXPECT_EQ(land.CV_CelevoeIsp, QStringLiteral("01.01"));
    EXPECT_EQ(land.PF_KodUKFVZ, QStringLiteral("100"));
    const mDocument& document = *project->colDocuments.Item(1);
    EXPECT_EQ(document.TD_TipTechDok1_Tip, QStringLiteral("006"));
    EXPECT_EQ(document.TD_TipTechDok2_Data, QStringLiteral("10062025"));
    // Without an approval the basis is the first owner's first document.
    EXPECT_EQ(document.PZ_PidstNad1_Kod, QStringLiteral("1"));
    EXPECT_EQ(document.PZ_PidstNad2_Data, QStringLiteral("05.11.2024"));
    EXPECT_EQ(document.PZ_PidstNad3_NomRih, QStringLiteral("12-3"));
    // A passport type the dictionary does not know is kept as the file names it.
    EXPECT_EQ(project->colOwners.Item(1)->PP_Pasport2_TipDoc, QStringLiteral("ПВ"));
    EXPECT_EQ(project->colOwners.Item(1)->VP_PravVlasnDola, QStringLiteral("1/2"));
    EXPECT_EQ(ofKind(*project, mUgodie::kLandUse).at(0)->CN_KodUgF6Zem, QStringLiteral("001.01"));

    const auto described = open(exchangeFile("without_metric.xml"));
    ASSERT_TRUE(described);
    EXPECT_EQ(parcel(*described).CV_CelevoeIsp, QStringLiteral("02.01"));
    EXPECT_EQ(parcel(*described).TX_OpisUch, QStringLiteral("Для будівництва і обслуговування житлового будинку"));
    EXPECT_EQ(parcel(*described).PF_KodUKFVZ, QStringLiteral("300"));
}

// The IN4 checks of a project read from XML find what the file holds, and the quarter's
// check finds the zone where the files keep it.
TEST_F(ExchangeFileModelTest, ChecksFindWhatTheFileHolds)
{
    const auto project = open(exchangeFile("surveyed_parcel.xml"));
    ASSERT_TRUE(project);
    app().flagStatLoaded = true;
    parcel(*project).SemantikTest();
    project->colDocuments.Item(1)->SemantikTest();
    for (const auto& owner : project->colOwners) owner->SemantikTest();
    for (const auto& use : project->colUgodies) use->SemantikTest();
    project->SemantikTestXML();
    QStringList texts;
    for (const CheckMessage& message : checkStore().messages()) texts << message.msgText;
    for (const char* absent : {"Отсутствует целевое использование", "Отсутствует тип докуменации",
                               "Отсутствует тип паспорта", "Отсутствует Код угодия согласно формы 6 зем.",
                               "Отсутствует тип правоустанавливающего документа", "кадастровая зона"}) {
        for (const QString& text : texts) EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << text.toStdString();
    }
}

// A sublease some program wrapped in another is one sublease, counted once.
TEST_F(ExchangeFileModelTest, ANestedSubleaseIsOneSublease)
{
    const auto project = open(exchangeFile("leases_and_restrictions.xml"));
    ASSERT_TRUE(project);
    const auto subleases = ofKind(*project, mUgodie::kSublease);
    ASSERT_EQ(subleases.size(), 1u);
    EXPECT_EQ(subleases[0]->SL_SubOr6_PlosIzm, QStringLiteral("0.1250"));
    EXPECT_EQ(subleases[0]->SL_SubOr2_Ink, QStringLiteral("0000000303"));
    const auto restrictions = ofKind(*project, mUgodie::kRestriction);
    ASSERT_EQ(restrictions.size(), 1u);
    EXPECT_EQ(restrictions[0]->LS_ObmPravVlas1_Kod, QStringLiteral("01.05"));
    EXPECT_EQ(restrictions[0]->LS_ObmPravVlas3_Termin, QStringLiteral("безстроково"));
}

// A file of several parcels opens with its first and says so; writing over it asks
// first, writing elsewhere does not, and once written over it holds one parcel.
TEST_F(ExchangeFileModelTest, AFileOfSeveralParcelsSaysSoAndASaveOverItAsks)
{
    QByteArray bytes = bytesOf(exchangeFile("surveyed_parcel.xml"));
    const qsizetype start = bytes.indexOf("<ParcelInfo>");
    const qsizetype end = bytes.indexOf("</ParcelInfo>") + qsizetype(qstrlen("</ParcelInfo>"));
    bytes.insert(end, bytes.mid(start, end - start).replace("<ParcelID>0012</ParcelID>", "<ParcelID>0013</ParcelID>"));
    const QString file = scratch.filePath(QStringLiteral("two.xml"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const auto project = open(file);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->colPolygons.Count(), 1);
    ASSERT_EQ(outcome.warnings.size(), 1);
    EXPECT_TRUE(outcome.warnings[0].contains(QStringLiteral("участков в файле: 2, открыт только первый")));

    const QString question = SavingXML::lossQuestion(*project, file);
    EXPECT_TRUE(question.contains(QStringLiteral("участков: 2"))) << question.toStdString();
    EXPECT_TRUE(SavingXML::lossQuestion(*project, scratch.filePath(QStringLiteral("other.xml"))).isEmpty());

    SavingXML writer;
    writer.lProj = project;
    ASSERT_TRUE(writer.SaveXmlGis6(file).ok());
    EXPECT_EQ(bytesOf(file).count("<ParcelInfo>"), 1);
    EXPECT_TRUE(SavingXML::lossQuestion(*project, file).isEmpty());
}

// A project of several parcels saved as XML keeps only the first: asked before writing.
TEST_F(ExchangeFileModelTest, SavingSeveralParcelsAsXmlAsksFirst)
{
    const auto project = open(exchangeFile("surveyed_parcel.xml"));
    ASSERT_TRUE(project);
    project->colPolygons.Add();
    const QString question = SavingXML::lossQuestion(*project, scratch.filePath(QStringLiteral("new.xml")));
    EXPECT_TRUE(question.contains(QStringLiteral("только первый из 2"))) << question.toStdString();
}

// Each object draws the first boundary its block gives, a neighbour on a stretch of the
// parcel's outline that stretch alone; every legal mode stays in the parcel's block, in
// its place. The further pieces, boundaries and conflicts are kept with their points.
TEST_F(ExchangeFileModelTest, EachObjectDrawsItsFirstBoundaryAndTheRestIsKept)
{
    const auto project = open(QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml"));
    ASSERT_TRUE(project);
    ASSERT_EQ(project->colSmejnik.Count(), 2);
    EXPECT_EQ(project->colSmejnik.Item(1)->ColMetric, (QStringList{"2", "3"}));
    EXPECT_EQ(project->colSmejnik.Item(2)->ColMetric, (QStringList{"3", "4", "1"}));
    EXPECT_EQ(parcel(*project).ColMetric, (QStringList{"1", "2", "3", "4", "1"}));
    EXPECT_EQ(parcel(*project).ColVn.Count(), 2);
    const auto restrictions = ofKind(*project, mUgodie::kRestriction);
    ASSERT_EQ(restrictions.size(), 2u);
    EXPECT_EQ(restrictions[0]->ColMetric, (QStringList{"5", "2", "3", "6", "5"}));

    QStringList kept;
    for (const QStringList& line : project->keptLines.all()) kept << line.join(u'-');
    kept.sort();
    // Two conflicts and a second stretch of the first neighbour, a conflict of the second,
    // the second piece of the parcel, a land use, a lease and a restriction, and the
    // zone's two pieces and two holes.
    EXPECT_EQ(kept, (QStringList{"17-18-19-20-17", "17-18-19-20-17", "17-18-19-20-17", "17-18-19-20-17", "18-19", "2-3",
                                 "2-3", "21-22-23-24-21", "25-26-27-28-25", "29-30-31-32-29", "3-4", "3-6",
                                 "33-34-35-36-33"}));

    const XmlElem info = parcel(*project).ParcelInfo();
    QStringList modes;
    for (const XmlElem mode : XmlOps::selectNodes(info, QStringLiteral("LegalModeInfo/LegalModeType")))
        modes << XmlOps::text(mode);
    EXPECT_EQ(modes, (QStringList{"100", "200"}));
    EXPECT_EQ(XmlOps::name(info.child("LegalModeInfo").next_sibling()), QStringLiteral("LegalModeInfo"));
}
