/*
 * Checks DocxDocument against a .docx that LibreOffice writes from a flat source. It covers
 * placeholder replacement across runs, removing protection, reading and editing tables by 1-based
 * row and column, hiding a table, and refusing files that are no Word document. The suite converts
 * the source once. Before each test the result is copied into a fresh temporary folder, so every
 * test edits its own copy. Results are checked in three ways: through the document's getters, by
 * reading raw parts from the saved package with partOf, and through LibreOffice's text, PDF or
 * flat export of the saved file.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/wordproc/DocxDocument.h"
#include "platform/wordproc/ZipPackage.h"
#include "support/LibreOffice.h"

namespace {

// The fixture is written by LibreOffice from a flat source once for all tests: placeholders
// split over runs of different formatting, one in the header and one in a text box, a
// protected section (which makes LibreOffice protect the document) and two tables, the
// second with a horizontal and a vertical merge.
class DocxDocumentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The converter lives for the whole suite and is released in TearDownTestSuite. An empty
        // s_docx is taken as a failed conversion, and SetUp then fails every test.
        s_converter = std::make_unique<LibreOffice>();
        s_docx = s_converter->convert(QStringLiteral(SARTOL_TEST_DATA "/wordproc/placeholders.fodt"),
                                      QStringLiteral("docx"));
    }
    static void TearDownTestSuite() { s_converter.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(s_docx.isEmpty());
        path = work.filePath(QStringLiteral("filled.docx"));
        // Copying leaves the converted original untouched, so one test's edits and saves never
        // reach the next test.
        ASSERT_TRUE(QFile::copy(s_docx, path));
        ASSERT_TRUE(document.open(path)) << document.lastError().toStdString();
    }

    // Saves and reads the file again, as the next command would.
    void reopen()
    {
        // Saving to the same path and opening it again means later checks see only what survived
        // writing the package, not the in-memory state.
        ASSERT_TRUE(document.saveAs(path)) << document.lastError().toStdString();
        ASSERT_TRUE(document.open(path)) << document.lastError().toStdString();
    }

    DocxTable table(int n)
    {
        auto found = document.table(n);
        // ASSERT cannot be used in a function that returns a value, so a missing table is recorded
        // with EXPECT instead.
        EXPECT_TRUE(found.has_value());
        return *found;
    }

    static std::unique_ptr<LibreOffice> s_converter;
    static QString s_docx;
    QTemporaryDir work;
    QString path;
    DocxDocument document;
};
std::unique_ptr<LibreOffice> DocxDocumentTest::s_converter;
QString DocxDocumentTest::s_docx;

// Reads one part straight from the file on disk, so before reopen it shows the file as it was
// opened, not the pending edits. The marker strings make a comparison fail visibly when the
// package or part cannot be read.
QByteArray partOf(const QString& file, const QString& name)
{
    ZipPackage package;
    if (!package.load(file)) return "<unreadable>";
    const QByteArray* data = package.data(name);
    return data ? *data : QByteArray("<missing>");
}

TEST_F(DocxDocumentTest, ReplacesAcrossRunsInTheBodyOnly)
{
    EXPECT_EQ(document.fileName(), QStringLiteral("filled.docx"));
    EXPECT_EQ(document.fullName(), path);
    // The count of two covers body paragraphs only; the placeholders in the header and in the text
    // box are not counted.
    EXPECT_EQ(document.replaceAll(QStringLiteral("fio_fam"), QStringLiteral("Шевченко")), 2);
    EXPECT_EQ(document.replaceAll(QStringLiteral("v1"), QStringLiteral("перше")), 1);
    // v1 matched once and v10 once, so a placeholder is not found inside a longer one that goes on
    // with digits.
    EXPECT_EQ(document.replaceAll(QStringLiteral("v10"), QStringLiteral("десяте")), 1);
    EXPECT_EQ(document.replaceAll(QStringLiteral("adr_full"), QStringLiteral("вул. Шевченка, 1")), 1);
    // The upper-case spelling matches nothing, so matching is case-sensitive.
    EXPECT_EQ(document.replaceAll(QStringLiteral("FIO_FAM"), QStringLiteral("x")), 0);
    // Taken before the save, so the header part can be compared byte for byte afterwards.
    const QByteArray header = partOf(path, QStringLiteral("word/header1.xml"));
    reopen();

    const QString text = LibreOffice().text(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Власник: Шевченко, значення перше і десяте."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ще раз Шевченко."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Адреса вул. Шевченка, 1"))) << text.toStdString();
    // The header and the text box keep their placeholder; the header's part is not even rewritten.
    EXPECT_EQ(partOf(path, QStringLiteral("word/header1.xml")), header);
    EXPECT_TRUE(QString::fromUtf8(partOf(path, QStringLiteral("word/document.xml"))).contains(QStringLiteral("У рамці fio_fam")));
    // A non-empty PDF shows that LibreOffice still loads the rewritten package.
    EXPECT_FALSE(LibreOffice().convert(path, QStringLiteral("pdf")).isEmpty());
}

TEST_F(DocxDocumentTest, TheValueTakesTheFormatOfTheFirstCharacter)
{
    // The blanks around the value must survive, which needs xml:space="preserve" on the run's
    // text.
    document.replaceAll(QStringLiteral("fio_fam"), QStringLiteral("  Шевченко  "));
    // An empty value deletes the matched text; here that is the words between the placeholder and
    // " v1".
    document.replaceAll(QStringLiteral(", значення"), QString());
    reopen();
    const QString xml = QString::fromUtf8(partOf(path, QStringLiteral("word/document.xml")));
    // The bold "fio" run holds the whole value, blanks kept; the run after it lost "_fam".
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:b/></w:rPr><w:t xml:space=\"preserve\">  Шевченко  </w:t>"))) << xml.left(3000).toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:t xml:space=\"preserve\"> v1 і v10.</w:t>")));
}

TEST_F(DocxDocumentTest, RemovesTheProtection)
{
    // The body part is read before unprotect. Its equality after the save shows the protection is
    // removed without rewriting document.xml.
    EXPECT_TRUE(document.isProtected());
    const QByteArray body = partOf(path, QStringLiteral("word/document.xml"));
    document.unprotect();
    EXPECT_FALSE(document.isProtected());
    reopen();
    EXPECT_FALSE(document.isProtected());
    EXPECT_EQ(partOf(path, QStringLiteral("word/document.xml")), body);
    document.unprotect();  // nothing left to remove
    EXPECT_FALSE(document.isProtected());
}

TEST_F(DocxDocumentTest, ReadsCellsWhereTheyStand)
{
    ASSERT_EQ(document.tableCount(), 2);
    // Indexes 0 and 3 both return no value for a document with two tables, so table() is 1-based
    // and reports a bad index rather than failing.
    EXPECT_FALSE(document.table(0).has_value());
    EXPECT_FALSE(document.table(3).has_value());
    DocxTable merged = table(2);
    EXPECT_EQ(merged.rowCount(), 3);
    EXPECT_EQ(merged.columnCount(), 3);
    struct Cell {
        int row, column;
        std::optional<QString> text;
    };
    // std::nullopt means no cell stands at that place (a short row, a cell covered by a vertical
    // merge, or a row past the end). An empty QString is a real cell that is empty.
    const Cell cells[] = {
        {1, 1, QStringLiteral("Разом")}, {1, 2, QStringLiteral("Вниз")}, {1, 3, std::nullopt},  // short row
        {2, 3, std::nullopt},                                                                  // merged from above
        {3, 2, QString()},               {3, 3, QStringLiteral("d")},   {4, 1, std::nullopt},
    };
    for (const Cell& c : cells) EXPECT_EQ(merged.cellText(c.row, c.column), c.text) << c.row << "," << c.column;
    // Writing to a covered cell is refused because it has no cell of its own.
    EXPECT_FALSE(merged.setCellText(2, 3, QStringLiteral("x")));
}

TEST_F(DocxDocumentTest, ChangesTablesAsWordDoes)
{
    DocxTable owners = table(1);
    // The appended row holds empty cells: cellText(3, 2) returns an empty string, not no value.
    ASSERT_TRUE(owners.appendRow());
    EXPECT_EQ(owners.rowCount(), 3);
    EXPECT_EQ(owners.cellText(3, 2), QString());
    EXPECT_TRUE(owners.setCellText(3, 1, QStringLiteral("2")));
    // The carriage return stays inside the one cell and reads back as the same character after the
    // save.
    EXPECT_TRUE(owners.setCellText(3, 2, QStringLiteral("Рядок один\rРядок два")));
    EXPECT_TRUE(owners.setCellText(2, 3, QStringLiteral("150,5")));
    EXPECT_TRUE(owners.clearCell(1, 3));
    // Written as 340 in w:trHeight, twenty times the value passed, with the atLeast rule.
    EXPECT_TRUE(owners.setRowHeight(3, 17));
    EXPECT_TRUE(owners.setRowBottomBorder(1));

    DocxTable merged = table(2);
    // Row 1 held the start of the vertical merge. Once it is gone, the cell below is no longer
    // covered, so it reads as an empty string instead of no value.
    ASSERT_TRUE(merged.deleteRow(1));
    EXPECT_EQ(merged.rowCount(), 2);
    EXPECT_EQ(merged.cellText(1, 3), QString());  // the merge below starts anew
    // Row 5 lies beyond the two remaining rows, so nothing is deleted and false is returned.
    EXPECT_FALSE(merged.deleteRow(5));
    reopen();

    owners = table(1);
    EXPECT_EQ(owners.cellText(3, 2), QStringLiteral("Рядок один\rРядок два"));
    EXPECT_EQ(owners.cellText(1, 3), QString());
    const QString xml = QString::fromUtf8(partOf(path, QStringLiteral("word/document.xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:trHeight w:val=\"340\" w:hRule=\"atLeast\"/>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>")));

    const QString text = LibreOffice().text(path);
    for (const char* shown : {"Рядок один", "Рядок два", "150,5", "Адреса adr_full"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Значення")));
    // "Разом" stood in row 1 of the second table, which deleteRow(1) removed before the save.
    EXPECT_FALSE(text.contains(QStringLiteral("Разом")));
}

// LibreOffice's text export keeps hidden text, so its flat export tells: a hidden run gets a
// character style that is not displayed.
bool shownByLibreOffice(const QString& docx, const char* text)
{
    LibreOffice office;
    const QString flat = office.convert(docx, QStringLiteral("fodt"));
    pugi::xml_document parsed;
    if (flat.isEmpty() || !parsed.load_file(flat.toLocal8Bit().constData())) return false;
    // The text must not contain a single quote, because it is pasted into the XPath string
    // literal. Only an element whose text equals it exactly is found, and finding none counts as
    // not shown.
    const pugi::xml_node holder = parsed.select_node((std::string("//*[text()='") + text + "']").c_str()).node();
    if (!holder) return false;
    // Walks from the element up to the root. Any ancestor whose text:style-name names a style with
    // text:display="none" hides the text. A node without that attribute gives an empty name, which
    // selects no properties, so it does not hide.
    for (pugi::xml_node at = holder; at; at = at.parent()) {
        const std::string style = at.attribute("text:style-name").value();
        const pugi::xml_node properties =
            parsed.select_node(("//style:style[@style:name='" + style + "']/style:text-properties").c_str()).node();
        if (std::string_view(properties.attribute("text:display").value()) == "none") return false;
    }
    return true;
}

TEST_F(DocxDocumentTest, HidesAndShowsATable)
{
    // Each change is saved and reopened before the check, because shownByLibreOffice reads the
    // file on disk.
    table(1).setHidden(true);
    reopen();
    EXPECT_FALSE(shownByLibreOffice(path, "Назва"));
    table(1).setHidden(false);
    reopen();
    EXPECT_TRUE(shownByLibreOffice(path, "Назва"));
}

TEST_F(DocxDocumentTest, DeletingTheLastRowRemovesTheTable)
{
    DocxTable owners = table(1);
    // Deleting row 2 and then row 1 leaves the first table with no rows. The count then drops from
    // two to one, both in memory and after the save.
    EXPECT_TRUE(owners.deleteRow(2));
    EXPECT_TRUE(owners.deleteRow(1));
    EXPECT_EQ(document.tableCount(), 1);
    reopen();
    EXPECT_EQ(document.tableCount(), 1);
    EXPECT_FALSE(LibreOffice().convert(path, QStringLiteral("pdf")).isEmpty());
}

TEST(DocxDocumentOpenTest, RefusesWhatIsNoWordDocument)
{
    QTemporaryDir work;
    const QString notZip = work.filePath(QStringLiteral("a.docx"));
    QFile file(notZip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain text");
    file.close();
    DocxDocument document;
    // A file that is not a ZIP archive is refused with a message. A path where no file exists is
    // refused as well.
    EXPECT_FALSE(document.open(notZip));
    EXPECT_FALSE(document.lastError().isEmpty());
    EXPECT_FALSE(document.open(work.filePath(QStringLiteral("missing.docx"))));
}

}  // namespace
