#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "geometry/mdlRaschet.h"
#include "support/ModelFixture.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "office/KatalogToWriter.h"
#include "office/KatalogToWriterCommand.h"
#include "platform/wordproc/OdtDocument.h"
#include "support/LibreOffice.h"

namespace {

// One cell of a table as LibreOffice's flat export gives it.
struct FlatCell {
    QString text;
    int columns = 1;
    int rows = 1;
    bool covered = false;
    std::string style;
};

QString flatText(pugi::xml_node node)
{
    QString text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata)
            text += QString::fromUtf8(child.value());
        else if (std::string_view(child.name()) == "text:s")
            text += QString(std::max(1, child.attribute("text:c").as_int(1)), u' ');
        else
            text += flatText(child);
    }
    return text;
}

// The table as LibreOffice reads what we wrote: rows of cells, the cell styles' borders, and
// the paragraphs that follow the table.
class FlatDocument {
public:
    bool load(const QString& path) { return m_xml.load_file(path.toLocal8Bit().constData()); }

    std::vector<std::vector<FlatCell>> rows(const char* tableName) const
    {
        std::vector<std::vector<FlatCell>> rows;
        for (pugi::xpath_node row : table(tableName).select_nodes(".//table:table-row")) {
            rows.emplace_back();
            for (pugi::xml_node cell : row.node().children()) {
                const std::string_view name = cell.name();
                if (name != "table:table-cell" && name != "table:covered-table-cell") continue;
                rows.back().push_back({flatText(cell), cell.attribute("table:number-columns-spanned").as_int(1),
                                       cell.attribute("table:number-rows-spanned").as_int(1),
                                       name == "table:covered-table-cell", cell.attribute("table:style-name").value()});
            }
        }
        return rows;
    }

    // Whether the cell style draws the side ("top", "bottom", "left", "right").
    bool draws(const std::string& style, const char* side) const
    {
        const pugi::xml_node properties =
            m_xml.select_node(("//style:style[@style:name='" + style + "']/style:table-cell-properties").c_str()).node();
        const pugi::xml_attribute own = properties.attribute((std::string("fo:border-") + side).c_str());
        const std::string_view border = own ? own.value() : properties.attribute("fo:border").value();
        return !border.empty() && border != "none";
    }

    QStringList paragraphsAfter(const char* tableName) const
    {
        QStringList texts;
        for (pugi::xml_node next = table(tableName).next_sibling(); next; next = next.next_sibling())
            if (std::string_view(next.name()) == "text:p") texts << flatText(next);
        return texts;
    }

    int tableCount() const { return int(m_xml.select_nodes("//table:table").size()); }

private:
    pugi::xml_node table(const char* name) const
    {
        return m_xml.select_node((std::string("//table:table[@table:name='") + name + "']").c_str()).node();
    }
    pugi::xml_document m_xml;
};

// A triangle of three points, the parcel it bounds selected, its owner a citizen.
class KatalogToWriterTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        for (const auto& [easting, northing] : {std::pair{3300000.0, 5600000.0}, {3300030.0, 5600040.0}, {3300060.0, 5600000.0}})
            contour << project->colPoints.Add(easting, northing)->p_Id;
        auto document = project->colDocuments.Add();
        auto owner = project->colOwners.Add();
        owner->NM_PibVlasn = QStringLiteral("Шевченко Тарас Григорович");
        document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
        auto parcel = project->colPolygons.Add();
        parcel->LinkDoc = document->Doc_ID;
        parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Гребінки");
        parcel->StreetType = QStringLiteral("вул.");
        parcel->AD_AdressUch4_PrNazva = QStringLiteral("Лісова");
        parcel->AD_AdressUch5_NomBud = QStringLiteral("12");
        app().colSelected.push_back(parcel);
        app().settings.Ispoln = QStringLiteral("Іваненко І.І.");
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        ModelFixture::TearDown();
    }

    // Writes the catalogue into the document, saves it and reads LibreOffice's flat export.
    void writeAndRead(OdtDocument& document)
    {
        app().katalog = mdlRaschet::RaschetKatalog(app().curProj.get(), contour);
        ASSERT_TRUE(mdlPrintExcel::KatalogToWriter(document, contour));
        ASSERT_TRUE(document.saveAs(document.fullName())) << document.lastError().toStdString();
        const QString flatPath = office.convert(document.fullName(), QStringLiteral("fodt"));
        ASSERT_FALSE(flatPath.isEmpty());
        ASSERT_TRUE(flat.load(flatPath));
    }

    QStringList contour;
    LibreOffice office;
    FlatDocument flat;
};

std::string texts(const std::vector<FlatCell>& row)
{
    QStringList parts;
    for (const FlatCell& cell : row)
        if (!cell.covered) parts << QStringLiteral("%1[%2x%3]").arg(cell.text).arg(cell.columns).arg(cell.rows);
    return parts.join(u'|').toStdString();
}

TEST_F(KatalogToWriterTest, ThreePointsIntoADocumentWithTwoTables)
{
    const QString odt = office.convert(QStringLiteral(SARTOL_TEST_DATA "/wordproc/placeholders.fodt"), QStringLiteral("odt"));
    OdtDocument document;
    ASSERT_TRUE(document.open(odt)) << document.lastError().toStdString();
    writeAndRead(document);

    EXPECT_EQ(flat.tableCount(), 3);
    const auto rows = flat.rows("numb2");
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(texts(rows[0]), "Каталог поворотних точок[9x1]");
    EXPECT_EQ(texts(rows[1]), "зовнішних меж земельної ділянки гр. Шевченка Тараса Григоровича,[9x1]");
    EXPECT_EQ(texts(rows[2]), "розташованої за адресою: с. Гребінки, вул. Лісова, 12[9x1]");
    EXPECT_EQ(texts(rows[3]), "№№     п/п[1x3]|Кути[4x1]|Довжина лінії[1x3]|Координати[2x2]|Назва пункту[1x3]");
    EXPECT_EQ(texts(rows[4]), "праві[2x1]|дирекційні[2x1]");
    EXPECT_EQ(texts(rows[5]), "град.[1x1]|хв.[1x1]|град.[1x1]|хв.[1x1]|X[1x1]|Y[1x1]");
    for (size_t r = 6; r < 12; ++r) {
        EXPECT_EQ(rows[r].size(), 9u) << r;
        for (const FlatCell& cell : rows[r]) EXPECT_FALSE(cell.covered || cell.columns > 1 || cell.rows > 1) << r;
    }
    // Point 1: its number, angle and coordinates in its own row, its side's values below.
    EXPECT_EQ(rows[6][0].text, QStringLiteral("1"));
    EXPECT_EQ(rows[6][6].text, QStringLiteral("5600000,00"));
    EXPECT_EQ(rows[6][7].text, QStringLiteral("3300000,00"));
    EXPECT_EQ(rows[6][8].text, contour[0]);
    EXPECT_EQ(rows[6][3].text, QString());
    EXPECT_EQ(rows[7][5].text, QStringLiteral("50,00"));  // 30 by 40 m
    EXPECT_EQ(rows[7][3].text, QStringLiteral("36"));
    EXPECT_EQ(rows[7][4].text, QStringLiteral("52,19"));
    EXPECT_EQ(rows[7][0].text, QString());

    // The title shows only the line under row 3; the body no lines between its rows.
    for (const char* side : {"top", "bottom", "left", "right"}) EXPECT_FALSE(flat.draws(rows[0][0].style, side)) << side;
    EXPECT_TRUE(flat.draws(rows[2][0].style, "bottom"));
    EXPECT_FALSE(flat.draws(rows[2][0].style, "left"));
    for (size_t c = 0; c < 9; ++c) {
        EXPECT_TRUE(flat.draws(rows[6][c].style, "right")) << c;
        EXPECT_FALSE(flat.draws(rows[6][c].style, "bottom")) << c;
        for (size_t r = 7; r < 11; ++r) {
            EXPECT_FALSE(flat.draws(rows[r][c].style, "top")) << r << "," << c;
            EXPECT_FALSE(flat.draws(rows[r][c].style, "bottom")) << r << "," << c;
        }
        EXPECT_FALSE(flat.draws(rows[11][c].style, "top")) << c;
        EXPECT_TRUE(flat.draws(rows[11][c].style, "bottom")) << c;
    }
    EXPECT_EQ(flat.paragraphsAfter("numb2"),
              QStringList({QString(), QStringLiteral("Периметр: 160,00 м                Площа :0,1200 га"), QString(),
                           QString(), QStringLiteral("Склав: _____________ Іваненко І.І.")}));
}

TEST_F(KatalogToWriterTest, OnePointIntoANewDocument)
{
    contour = contour.mid(0, 1);
    app().settings.okrCoord = QStringLiteral("0.000");
    app().colSelected.clear();
    OdtDocument document;
    document.create(userFolder.filePath(QStringLiteral("new.odt")));
    writeAndRead(document);

    const auto rows = flat.rows("numb0");
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(texts(rows[0]), "[9x1]");
    EXPECT_EQ(texts(rows[2]), "гр. _______________________[9x1]");
    EXPECT_EQ(rows[6][6].text, QStringLiteral("5600000,00"));  // two decimals whatever the coordinate setting
    EXPECT_TRUE(flat.draws(rows[6][4].style, "top"));
    EXPECT_FALSE(flat.draws(rows[6][4].style, "bottom"));
    EXPECT_FALSE(flat.draws(rows[7][4].style, "top"));
    EXPECT_TRUE(flat.draws(rows[7][4].style, "bottom"));
}

TEST_F(KatalogToWriterTest, CommandWritesTheCurrentDocumentAndShowsIt)
{
    const QString path = userFolder.filePath(QStringLiteral("каталог"));
    prompts.answerFile(path);
    KatalogToWriterCommand::run(contour);
    EXPECT_EQ(prompts.shownDocuments(), QStringList({path + QStringLiteral(".odt")}));
    prompts.answerFile(path + QStringLiteral(".odt"));  // the same document again
    KatalogToWriterCommand::run(contour);
    ASSERT_EQ(prompts.shown().size(), 4u);
    EXPECT_EQ(prompts.shown()[2].file.proposedName, path + QStringLiteral(".odt"));

    OdtDocument written;
    ASSERT_TRUE(written.open(path + QStringLiteral(".odt")));
    EXPECT_EQ(written.tableCount(), 2);
    EXPECT_TRUE(written.table(QStringLiteral("numb1")).has_value());
}

// What is written is OpenDocument text, so its name says so: a name of another format gets
// ".odt", and a file of that other name is left alone.
TEST_F(KatalogToWriterTest, ANameOfAnotherFormatGetsTheOpenDocumentExtension)
{
    const QString asked = userFolder.filePath(QStringLiteral("каталог.docx"));
    prompts.answerFile(asked);
    KatalogToWriterCommand::run(contour);
    EXPECT_EQ(prompts.shownDocuments(), QStringList{asked + QStringLiteral(".odt")});
    EXPECT_FALSE(QFile::exists(asked));
    const QString text = LibreOffice().text(asked + QStringLiteral(".odt"));
    EXPECT_TRUE(text.contains(QStringLiteral("5600000,00"))) << text.toStdString();

    // An OpenDocument text kept under a Word name is read, and written under its own name.
    ASSERT_TRUE(QFile::copy(asked + QStringLiteral(".odt"), asked));
    const QByteArray kept = [&] {
        QFile file(asked);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    prompts.clear();
    QFile::remove(asked + QStringLiteral(".odt"));
    prompts.answerFile(asked);
    KatalogToWriterCommand::run(contour);
    EXPECT_EQ(prompts.shownDocuments(), QStringList{asked + QStringLiteral(".odt")});
    QFile left(asked);
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    EXPECT_EQ(left.readAll(), kept);
    OdtDocument written;
    ASSERT_TRUE(written.open(asked + QStringLiteral(".odt")));
    EXPECT_EQ(written.tableCount(), 2);
}

TEST_F(KatalogToWriterTest, CommandEndsSilentlyWithoutWriterAndRefusesAContourTooLong)
{
    prompts.answerCancel();
    KatalogToWriterCommand::run(contour);
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());

    prompts.clear();
    KatalogToWriterCommand::run({});
    EXPECT_TRUE(prompts.shown().empty());

    QStringList tooLong;
    for (int i = 0; i <= mdlPrintExcel::kMaxWriterKatalogPoints; ++i) tooLong << contour[i % 3];
    KatalogToWriterCommand::run(tooLong);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].kind, ScriptedPrompts::Kind::Message);
    OdtDocument document;
    document.create(QStringLiteral("unused.odt"));
    EXPECT_FALSE(mdlPrintExcel::KatalogToWriter(document, tooLong));
    EXPECT_EQ(document.tableCount(), 0);
}

TEST_F(KatalogToWriterTest, AFailedSaveIsReportedWithTheFile)
{
    const QString path = userFolder.filePath(QStringLiteral("no/such/folder/k.odt"));
    prompts.answerFile(path);
    KatalogToWriterCommand::run(contour);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_TRUE(prompts.shown()[1].text.contains(path));
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
}

}  // namespace
