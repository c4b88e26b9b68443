/*
 * Checks OdtDocument and OdtTable. It covers a new document saved as a valid OpenDocument package,
 * table naming, how cell names shift after merges and inserted columns, placeholder replacement in
 * a file written by LibreOffice, border clearing, and refusal of other package kinds.
 * OdtTableNames builds a fresh 3×4 table in memory and writes each cell's own name into it, so a
 * cell's text after an edit shows which original cell a name now reaches. Saved output is read
 * back through partOf and LibreOffice's text export.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/wordproc/OdtDocument.h"
#include "platform/wordproc/ZipPackage.h"
#include "support/LibreOffice.h"

namespace {

// Returns marker text instead of failing when the package or the part cannot be read, so a
// comparison shows the cause.
QByteArray partOf(const QString& file, const QString& name)
{
    ZipPackage package;
    if (!package.load(file)) return "<unreadable>";
    const QByteArray* data = package.data(name);
    return data ? *data : QByteArray("<missing>");
}

OdtTable tableNamed(OdtDocument& document, const QString& name)
{
    auto found = document.table(name);
    // EXPECT rather than ASSERT, because the function returns a value; the name is printed with
    // the failure.
    EXPECT_TRUE(found.has_value()) << name.toStdString();
    return *found;
}

TEST(OdtDocumentTest, NewDocumentIsAValidPackage)
{
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("new.odt"));
    OdtDocument document;
    // create only records the path. Nothing is written until saveAs, as the QFile::exists check
    // confirms.
    document.create(path);
    EXPECT_EQ(document.fullName(), path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(document.tableCount(), 0);
    document.insertText(QStringLiteral("Перший  рядок"), 3, 10);
    ASSERT_TRUE(document.saveAs(path)) << document.lastError().toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In a ZIP local file header the name starts at offset 30, and byte 8 holds the low byte of
    // the compression method, where 0 means stored. With the 8-byte name and no extra field, the
    // stored content starts at 38: the 39 bytes of the mime type.
    const QByteArray head = file.read(96);
    // OpenDocument: the first entry is "mimetype", stored without compression.
    EXPECT_EQ(head.mid(30, 8), "mimetype");
    EXPECT_EQ(head.at(8), 0);
    EXPECT_EQ(head.mid(38, 39), "application/vnd.oasis.opendocument.text");
    // The double blank comes back in LibreOffice's text, so runs of spaces are written in a form
    // it reads back.
    EXPECT_TRUE(LibreOffice().text(path).contains(QStringLiteral("Перший  рядок")));
}

TEST(OdtDocumentTest, TablesAreNamedAndCountedAndANameIsNeverTakenTwice)
{
    OdtDocument document;
    document.create(QStringLiteral("unused.odt"));
    document.addTable(2, 2, QStringLiteral("numb0"));
    // Asking for numb0 a second time gives the suffix _1. The first table keeps its name and its
    // two rows.
    const OdtTable second = document.addTable(3, 1, QStringLiteral("numb0"));
    EXPECT_EQ(second.name(), QStringLiteral("numb0_1"));
    EXPECT_EQ(second.rowCount(), 3);
    EXPECT_EQ(document.tableCount(), 2);
    EXPECT_EQ(tableNamed(document, QStringLiteral("numb0")).rowCount(), 2);
    EXPECT_FALSE(document.table(QStringLiteral("numb9")).has_value());
}

// Four grid columns and three rows; each cell holds its own name, so what a name reaches
// after the merges shows which cell it is.
class OdtTableNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.create(QStringLiteral("unused.odt"));
        table = std::make_unique<OdtTable>(document.addTable(3, 4, QStringLiteral("T")));
        for (const char* name : {"A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2", "A3", "B3", "C3", "D3"})
            ASSERT_TRUE(table->setCellText(QLatin1String(name), QLatin1String(name), 0, 10));
    }
    // A name that reaches no cell reads as "none", which tells it apart from an empty cell.
    std::string text(const char* name) const { return table->cellText(QLatin1String(name)).value_or("none").toStdString(); }
    bool merge(const char* from, const char* to) { return table->merge(QLatin1String(from), QLatin1String(to)); }

    OdtDocument document;
    std::unique_ptr<OdtTable> table;
};

TEST_F(OdtTableNames, CellsRightOfAHorizontalMergeTakeTheNextLetters)
{
    ASSERT_TRUE(merge("A1", "B1"));
    EXPECT_EQ(text("A1"), "A1\nB1");  // the merged cell keeps the text of both
    // After A1 and B1 become one cell, the row holds three cells and the later names move left: B1
    // now reaches the old C1, C1 the old D1, and D1 nothing. Row 2 is unaffected.
    EXPECT_EQ(text("B1"), "C1");
    EXPECT_EQ(text("C1"), "D1");
    EXPECT_EQ(text("D1"), "none");
    EXPECT_EQ(text("B2"), "B2");
}

TEST_F(OdtTableNames, ACellCoveredFromAboveKeepsItsName)
{
    // Merging C2 to D3 joins four cells. D2 and D3 then reach nothing, while C3 reaches the
    // covered part of row 3.
    ASSERT_TRUE(merge("C2", "D3"));
    EXPECT_EQ(text("C2"), "C2\nD2\nC3\nD3");
    EXPECT_EQ(text("D2"), "none");
    EXPECT_EQ(text("C3"), "");  // the covered stretch of two columns is one cell
    EXPECT_EQ(text("D3"), "none");
    ASSERT_TRUE(merge("A3", "B3"));
    // After A3 and B3 merge, B3 reaches the covered cell from the C2 merge, the one C3 reached
    // before.
    EXPECT_EQ(text("B3"), "");
    // A rectangle that would cut a merge is refused, and nothing changes.
    EXPECT_FALSE(merge("B2", "C2"));
    EXPECT_FALSE(merge("A3", "C3"));
    // Z9 lies outside the table's four columns and three rows.
    EXPECT_FALSE(merge("A1", "Z9"));
    EXPECT_EQ(text("B2"), "B2");
}

TEST_F(OdtTableNames, InsertedColumnsWidenASpanningCell)
{
    ASSERT_TRUE(merge("A1", "B1"));
    // The two new columns go in before the second grid column. A1 spans them too, so B1 still
    // reaches the old C1. Row 2 gets empty cells at B2 and C2, and its old B2 moves to D2.
    ASSERT_TRUE(table->insertColumns(1, 2));
    EXPECT_EQ(table->columnCount(), 6);
    EXPECT_EQ(text("B1"), "C1");  // the merged cell grew over the new columns
    EXPECT_EQ(text("B2"), "");    // below it, new cells
    EXPECT_EQ(text("D2"), "B2");
    // Position 6 equals the column count, so the column is appended as G. Position 9 lies beyond
    // the seven columns and is refused.
    ASSERT_TRUE(table->insertColumns(6, 1));
    EXPECT_EQ(text("G2"), "");
    EXPECT_FALSE(table->insertColumns(9, 1));
}

// The fixture, written by LibreOffice, holds two tables and placeholders split over spans.
class OdtFromLibreOffice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Unlike the Docx suite, this conversion runs before every test, so each test opens a file
        // of its own.
        odt = office.convert(QStringLiteral(SARTOL_TEST_DATA "/wordproc/placeholders.fodt"), QStringLiteral("odt"));
        ASSERT_FALSE(odt.isEmpty());
        ASSERT_TRUE(document.open(odt)) << document.lastError().toStdString();
    }
    LibreOffice office;
    QString odt;
    OdtDocument document;
};

TEST_F(OdtFromLibreOffice, ReplacesAcrossSpansInTheBodyOnly)
{
    EXPECT_EQ(document.tableCount(), 2);
    const QByteArray styles = partOf(odt, QStringLiteral("styles.xml"));
    // Runs of blanks in the value survive into LibreOffice's text. The count of two leaves out the
    // header and the text box.
    EXPECT_EQ(document.replaceAll(QStringLiteral("fio_fam"), QStringLiteral("Шевченко   Т.")), 2);
    EXPECT_EQ(document.replaceAll(QStringLiteral("v1"), QStringLiteral("перше")), 1);
    // An empty value removes v10, leaving "і ." in the exported sentence.
    EXPECT_EQ(document.replaceAll(QStringLiteral("v10"), QString()), 1);
    // The tab in the value comes out as a tab in the exported text.
    EXPECT_EQ(document.replaceAll(QStringLiteral("adr_full"), QStringLiteral("вул.\tЛісова")), 1);
    ASSERT_TRUE(document.saveAs(odt));

    const QString text = LibreOffice().text(odt);
    EXPECT_TRUE(text.contains(QStringLiteral("Власник: Шевченко   Т., значення перше і ."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ще раз Шевченко   Т.."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Адреса вул.\tЛісова"))) << text.toStdString();
    EXPECT_TRUE(QString::fromUtf8(partOf(odt, QStringLiteral("content.xml"))).contains(QStringLiteral("У рамці fio_fam")));
    EXPECT_EQ(partOf(odt, QStringLiteral("styles.xml")), styles);  // the header's placeholder stays
}

TEST_F(OdtFromLibreOffice, ClearsABorderOfAnotherProgramsCellStyle)
{
    OdtTable owners = tableNamed(document, QStringLiteral("Owners"));
    // Sides 2 and 5 are accepted, and side 6 and cell D2 are refused. Clearing borders leaves the
    // cell's text as it was.
    ASSERT_TRUE(owners.clearBorder(QStringLiteral("B2"), 2));
    ASSERT_TRUE(owners.clearBorder(QStringLiteral("B2"), 5));
    EXPECT_FALSE(owners.clearBorder(QStringLiteral("B2"), 6));
    EXPECT_FALSE(owners.clearBorder(QStringLiteral("D2"), 1));
    EXPECT_EQ(owners.cellText(QStringLiteral("B2")), QStringLiteral("Адреса adr_full"));
    ASSERT_TRUE(document.saveAs(odt));
    EXPECT_TRUE(LibreOffice().text(odt).contains(QStringLiteral("Адреса adr_full")));
}

TEST(OdtDocumentOpenTest, RefusesWhatIsNoTextDocument)
{
    QTemporaryDir work;
    ZipPackage sheet;
    // A package whose mimetype names a spreadsheet is refused, even though it holds a content.xml.
    sheet.setData(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet");
    sheet.setData(QStringLiteral("content.xml"), "<office:document-content/>");
    const QString path = work.filePath(QStringLiteral("sheet.odt"));
    ASSERT_TRUE(sheet.save(path));
    OdtDocument document;
    EXPECT_FALSE(document.open(path));
    EXPECT_FALSE(document.lastError().isEmpty());
}

TEST(OdtDocumentOpenTest, NeverLoadsAnEntityFromOutside)
{
    QTemporaryDir work;
    ZipPackage hostile;
    hostile.setData(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text");
    // The DOCTYPE declares an external entity and the paragraph uses it. The document must still
    // open, and "root" must not be found, so no text from the referenced file enters the document.
    hostile.setData(QStringLiteral("content.xml"),
                    R"(<?xml version="1.0"?><!DOCTYPE d [<!ENTITY e SYSTEM "file:///etc/passwd">]>)"
                    R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
                    R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">)"
                    R"(<office:body><office:text><text:p>&e; fio</text:p></office:text></office:body></office:document-content>)");
    const QString path = work.filePath(QStringLiteral("hostile.odt"));
    ASSERT_TRUE(hostile.save(path));
    OdtDocument document;
    ASSERT_TRUE(document.open(path)) << document.lastError().toStdString();
    EXPECT_EQ(document.replaceAll(QStringLiteral("root"), QStringLiteral("X")), 0);
    EXPECT_EQ(document.replaceAll(QStringLiteral("fio"), QStringLiteral("Шевченко")), 1);
    ASSERT_TRUE(document.saveAs(path));
    // The saved content.xml holds no text from the referenced file either.
    EXPECT_FALSE(partOf(path, QStringLiteral("content.xml")).contains("root:"));
}

}  // namespace
