#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "card/CardDocumentFixture.h"
#include "model/mSmejnik.h"
#include "office/RegCardState.h"
#include "office/TemplToWord.h"
#include "platform/xml/XmlOps.h"
#include "support/LibreOffice.h"
#include "tree/mTreManipulate.h"

namespace {

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A complete project read from XML: a woman owner with stored genitive and dative names,
// passport data and a council's decision as her basis; a KOATUU code the small dictionaries
// know; V1 to V10 partly blank; two land-use groups; three neighbours, two of them citizens.
// The template is written by LibreOffice from the flat source once for all tests.
class TemplToWordTest : public CardDocumentFixture {
protected:
    static void SetUpTestSuite()
    {
        s_converter = std::make_unique<LibreOffice>();
        s_template = s_converter->convert(QStringLiteral(SARTOL_TEST_DATA "/card/template.fodt"), QStringLiteral("docx"));
    }
    static void TearDownTestSuite() { s_converter.reset(); }

    void SetUp() override
    {
        CardDocumentFixture::SetUp();
        ASSERT_FALSE(s_template.isEmpty());
        templ = userFolder.filePath(QStringLiteral("шаблон.docx"));
        ASSERT_TRUE(QFile::copy(s_template, templ));
        project->setIFullFileName(userFolder.filePath(QStringLiteral("ділянка.xml")));
        project->xmlLoad = true;
        project->DS_KodKOATU = QStringLiteral("3223155400");
        project->SD_ZonaCadastr = QStringLiteral("01");
        project->BC_KvartalCadastr = QStringLiteral("001");
        app().koatuNames.add(QStringLiteral("32231554"), QStringLiteral("Гірська сільська рада"));
        app().raionNames.add(QStringLiteral("32231"), QStringLiteral("Обухівський"));
        app().regionNames.add(QStringLiteral("32"), QStringLiteral("Київська"));
        fillParcel();
        fillOwner();
        fillDocument();
        for (const char* name : {"землі гр. Коваль Іван Петрович", "землі запасу", "гр. Мельник Олена"})
            project->colSmejnik.Add()->NM_PibVlasn = QString::fromUtf8(name);
        app().treMan().Refresh();
        app().treMan().noteSelectedItem(parcel->Pol_ID);
    }

    void fillParcel()
    {
        parcel->SC_NomUch = QStringLiteral("0010123");
        parcel->AS_PlosadUch = 2.5;
        parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Гора");
        parcel->StreetType = QStringLiteral("вул.");
        parcel->AD_AdressUch4_PrNazva = QStringLiteral("Садова");
        parcel->AD_AdressUch5_NomBud = QStringLiteral("12");
        parcel->TX_OpisUch = QStringLiteral("Для ведення особистого селянського господарства");
        parcel->ColMetric = QStringList{"1", "2", "3", "4"};
        addLandUse("001", 1.0);
        addLandUse("002", 0.5);
        addLandUse("003", 0.25);
        app().settings.DefUgod = {QStringLiteral("001, 002:рілля"), QStringLiteral("003"), QStringLiteral("999:пасовища"),
                                  QString(), QString()};
    }

    void fillOwner()
    {
        owner = addOwner(document, QStringLiteral("Петренко Марія Іванівна"));
        owner->NM_rad = QStringLiteral("Петренко Марії Іванівни");
        owner->NM_dat = QStringLiteral("Петренко Марії Іванівні");
        owner->KF_INKfizOsobi = QStringLiteral("1234567890");
        owner->KU_INKUredOsobi = QStringLiteral("87654321");
        owner->PP_Pasport3_SeriaNom = QStringLiteral(" МА 123456 ");
        owner->AU_AdressVlasn3_Oblast = QStringLiteral("Київська область");
        owner->AU_AdressVlasn4_Raion = QStringLiteral("Обухівський район");
        owner->AU_AdressVlasn51_SeloNazva = QStringLiteral("с. Гора");
        owner->AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Садова");
        owner->AU_AdressVlasn7_NomBud = QStringLiteral("1");
        owner->AU_AdressVlasn9_NomKv = QStringLiteral("5");
        setOwnerXml(".//Document", "001");
        setOwnerXml(".//DocumentNumber", "15");
        setOwnerXml(".//DocumentDate", "2004-03-12");
        setOwnerXml(".//Passport/IssuanceAuthority", "Обухівським РВ");
        setOwnerXml(".//Passport/PassportIssuedDate", "1990-05-17");
    }

    void fillDocument()
    {
        document->V1 = QStringLiteral("перше");
        document->V2 = QStringLiteral("друге");
        document->V4 = QStringLiteral("четверте");
        document->V10 = QStringLiteral("десяте");
    }

    void setOwnerXml(const char* path, const char* text)
    {
        const XmlElem element = XmlOps::selectSingle(owner->ProprietorInfo(), QString::fromUtf8(path));
        ASSERT_TRUE(element) << path;
        XmlOps::setText(element, QString::fromUtf8(text));
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Shown& shown : prompts.shown())
            if (shown.kind == ScriptedPrompts::Kind::Message) texts << shown.text;
        return texts;
    }

    QString filledPath() const { return userFolder.filePath(QStringLiteral("ділянка.docx")); }

    static std::unique_ptr<LibreOffice> s_converter;
    static QString s_template;
    QString templ;
    std::shared_ptr<mOwner> owner;
};
std::unique_ptr<LibreOffice> TemplToWordTest::s_converter;
QString TemplToWordTest::s_template;

TEST_F(TemplToWordTest, FillsACopyNamedAfterTheExchangeFileAndShowsIt)
{
    const QByteArray before = fileHash(templ);
    prompts.answerFile(templ);
    mdlRegCard::ToWord();
    EXPECT_EQ(prompts.shownDocuments(), QStringList{filledPath()});
    EXPECT_EQ(fileHash(templ), before) << "the user's template is unchanged";
    EXPECT_EQ(app().regCard().wordDoc, nullptr);
    EXPECT_EQ(app().fioFam, QStringLiteral("Петренко")) << "the nominative split is left";

    LibreOffice office;
    const QString text = office.text(filledPath());
    EXPECT_EQ(text.trimmed(), readText(QStringLiteral(SARTOL_TEST_DATA "/card/template-filled.txt")).trimmed());
}

TEST_F(TemplToWordTest, TablesLoseTheirEmptyLastRowsAndOneRowTablesGetTheirLine)
{
    prompts.answerFile(templ);
    mdlRegCard::ToWord();
    DocxDocument filled;
    ASSERT_TRUE(filled.open(filledPath()));
    // Adjacent rows 3 to 5 emptied and dropped; the gap above a filled row and a last row
    // with a cell merged away stay.
    const std::pair<int, int> rowCounts[] = {{1, 3}, {2, 1}, {3, 1}, {4, 3}, {5, 2}};
    for (const auto& [table, rows] : rowCounts) EXPECT_EQ(filled.table(table)->rowCount(), rows) << table;
    LibreOffice office;
    const QString html = readText(office.convert(filledPath(), QStringLiteral("html")));
    const QString signature = html.mid(html.indexOf(QStringLiteral("Підпис")), 600);
    const QString full = html.mid(html.indexOf(QStringLiteral(">A<")), 600);
    EXPECT_TRUE(signature.contains(QStringLiteral("border-bottom: 1px solid"))) << signature.toStdString();
    EXPECT_FALSE(full.left(full.indexOf(QStringLiteral("</table>"))).contains(QStringLiteral("border-bottom: 1px solid")));
}

TEST_F(TemplToWordTest, WithoutWordNothingIsCopied)
{
    prompts.answerCancel();
    mdlRegCard::ToWord();
    EXPECT_EQ(messages(), QStringList{"MS Word не найден"});
    EXPECT_FALSE(QFile::exists(filledPath()));
}

TEST_F(TemplToWordTest, ACopyThatCannotBeWrittenStopsTheFillAndSparesTheTemplate)
{
    const QByteArray before = fileHash(templ);
    project->setIFullFileName(userFolder.filePath(QStringLiteral("шаблон.xml")));
    prompts.answerFile(templ);
    mdlRegCard::ToWord();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(templ)) << messages().first().toStdString();
    EXPECT_EQ(fileHash(templ), before);

    prompts.clear();
    project->setIFullFileName(userFolder.filePath(QStringLiteral("нема/ділянка.xml")));
    prompts.answerFile(templ);
    mdlRegCard::ToWord();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(userFolder.filePath(QStringLiteral("нема/ділянка.docx"))));
    EXPECT_EQ(fileHash(templ), before);
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
}

TEST_F(TemplToWordTest, AnExistingCopyIsOverwrittenAndTheQuarterNodeDoesNothing)
{
    QFile old(filledPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    prompts.answerFile(templ);
    mdlRegCard::ToWord();
    EXPECT_EQ(prompts.shownDocuments(), QStringList{filledPath()});
    EXPECT_NE(fileHash(filledPath()), fileHash(templ));

    prompts.clear();
    app().treMan().noteSelectedItem(QStringLiteral("Root"));
    mdlRegCard::ToWord();
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
