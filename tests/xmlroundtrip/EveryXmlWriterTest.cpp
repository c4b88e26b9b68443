#include <QDir>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <string>

#include "CamelCased.h"
#include "SchemaToldMatch.h"
#include "app/cProjs.h"
#include "base/mdlBaseRefr.h"
#include "formats/mIOfile.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"
#include "shell/FileCommands.h"
#include "support/BaseFixture.h"

// The complete quarter's file opened as the user opens it, with a lease added that carries
// values but has no point, and a restriction added that holds nothing, and the commands
// that write it as an XML exchange file.
class EveryXmlWriterTest : public BaseFixture {
public:
    using BaseFixture::prompts;

    FileCommands commands;
    QString quarter;

protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        app().ioFiles = std::make_unique<mIOfile>();
        app().colProjs = std::make_unique<cProjs>();
        app().settings.pathFolder = work.path() + u'/';
        quarter = copyFixture(QStringLiteral("xmlsave/complete.xml"), QStringLiteral("quarter.xml"));
        ASSERT_TRUE(commands.OpenIn4(quarter));
        const std::shared_ptr<mProj> project = app().curProj;
        ASSERT_TRUE(project);
        const auto lease = added(*project);
        lease->LE_Or1_PIB = QStringLiteral("ТОВ Новий орендар");
        lease->LE_Or2_Ink = QStringLiteral("34567891");
        lease->LE_Or9_PlosIzm = QStringLiteral("0.3");
        lease->LE_Or10_OplDen = QStringLiteral("500");
        added(*project)->StrOpis = mUgodie::kRestriction;
        prompts.clear();
    }
    void TearDown() override
    {
        app().curProj.reset();
        app().colProjs.reset();
        BaseFixture::TearDown();
    }

    // A land use of the project's parcel without a point.
    static std::shared_ptr<mUgodie> added(mProj& project)
    {
        const auto parcel = project.colPolygons.Item(1);
        const auto landUse = project.colUgodies.Add();
        landUse->LinkPol = parcel->Pol_ID;
        parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
        return landUse;
    }
};

namespace {

// A command that writes the current project as an XML file (File > Save, Save As, "все файлы
// в XML", the base's save), run as the user runs it: the file it wrote.
struct XmlWriter {
    std::string what;
    std::function<QString(EveryXmlWriterTest&)> write;
};

const XmlWriter kWriters[] = {
    {"File Save",
     [](EveryXmlWriterTest& t) {
         t.commands.Save();
         return t.quarter;
     }},
    {"Save As",
     [](EveryXmlWriterTest& t) {
         const QString target = QFileInfo(t.quarter).dir().filePath(QStringLiteral("saved_as.xml"));
         t.prompts.answerFile(target);
         t.commands.SaveAs();
         return target;
     }},
    {"all files to XML",
     [](EveryXmlWriterTest& t) {
         t.prompts.answer(Prompts::Answer::Yes);
         t.commands.saveAllFromIn4Toxml();
         return t.quarter;
     }},
    {"the base save",
     [](EveryXmlWriterTest& t) {
         mdlBaseRefr::SaveProjToBase();
         return t.quarter;
     }},
};

class EveryXmlWriterRows : public EveryXmlWriterTest, public ::testing::WithParamInterface<XmlWriter> {};

void PrintTo(const XmlWriter& writer, std::ostream* out)
{
    *out << writer.what;
}

const QString kEmptyLeftOut = QStringLiteral("так как в них нет ни одного значения и ни одной точки границы, а схема "
                                             "обменного файла не допускает их без границы: ограничение 2.");

}  // namespace

// Each command that writes an XML exchange file writes the lease without a point with its
// values, names it by its lessee in the warning that the file will not pass the schema,
// as xmllint finds, and leaves out the restriction that holds nothing, and names it.
TEST_P(EveryXmlWriterRows, WritesWhatCarriesValuesAndLeavesOutOnlyWhatHoldsNothing)
{
    const QByteArray bytes = bytesOf(GetParam().write(*this));
    XmlDoc written;
    ASSERT_TRUE(written.loadBytes(bytes));
    const QStringList told = prompts.lines();
    EXPECT_EQ(XmlOps::selectNodes(written.root(), QStringLiteral("//LeaseInfo[not(Externals)][.//Leasee//Name='ТОВ "
                                                                "Новий орендар'][LeaseAgreement/Area='0.3']"
                                                                "[LeaseAgreement/Rent/MoneyRent='500']"))
                  .size(),
              1u);
    EXPECT_TRUE(SchemaToldMatch::toldWithoutBoundary(told, QStringLiteral("аренда «ТОВ Новий орендар»")))
        << told.join(u'\n').toStdString();
    EXPECT_EQ(told.filter(kEmptyLeftOut).size(), 1) << told.join(u'\n').toStdString();
    const SchemaToldMatch::Mismatch mismatch = SchemaToldMatch::of(told, bytes);
    EXPECT_EQ(mismatch.untold, std::vector<std::string>{}) << "xmllint finds these, the save does not name them";
    EXPECT_EQ(mismatch.unfounded, std::vector<std::string>{}) << "the save names these, xmllint does not find them";
}

INSTANTIATE_TEST_SUITE_P(Table, EveryXmlWriterRows, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return camelCased(info.param.what); });
