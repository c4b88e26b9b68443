/*
 * Implements the SheetFixture helpers: paths in a temporary folder, fixture paths under the test
 * data folder, workbooks converted by LibreOffice, and small xlsx packages assembled part by part
 * from fixed XML. The four constants below give a package of one sheet with a shared-strings part;
 * handMadeWorkbook wraps the rows and shared texts a test passes into the sheet and strings parts.
 * handMadeWorkbook, open and partOf report failures as non-fatal expectations and still return, so
 * callers need their own ASSERT on what comes back.
 */
#include "sheet/SheetFixture.h"

#include <QFileInfo>

#include "platform/sheet/XlsxPackage.h"
#include "support/LibreOffice.h"

namespace {

// Names the content type of the workbook, the sheet and the shared-strings part by path, and of
// every other .rels or .xml part by extension.
const char kTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
    R"(</Types>)";
// The package's one relationship leads to xl/workbook.xml as the main document.
const char kPackageRelations[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";
// The single sheet's r:id of rId1 is resolved through kWorkbookRelations below.
const char kWorkbook[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
    R"(<sheet name="Лист1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
// rId1 targets the sheet by a path relative to xl/, while rId2 targets the shared strings by an
// absolute path from the package root, so every hand-made workbook exercises both forms of target.
const char kWorkbookRelations[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="/xl/sharedStrings.xml"/>)"
    R"(</Relationships>)";

}  // namespace

QString SheetFixture::fixture(const QString& name)
{
    // SARTOL_TEST_DATA must expand to a string literal, since it is joined to the next literal by
    // the preprocessor; the name is not checked to exist.
    return QStringLiteral(SARTOL_TEST_DATA "/sheet/") + name;
}

QString SheetFixture::libreOfficeWorkbook(const QString& fodsName) const
{
    // The converted file lands in this fixture's temporary folder; the path returned is whatever
    // LibreOffice::convert gives.
    return LibreOffice(folder.path()).convert(fixture(fodsName), QStringLiteral("xlsx"));
}

QString SheetFixture::handMadeWorkbook(const QString& name, const QByteArray& rows, const QByteArray& sharedStrings) const
{
    // The sheet part always declares the dimension A1:XFD1048576, the whole sheet, whatever rows
    // holds, so the declared size never matches the cells present.
    XlsxPackage package;
    package.setPart(QStringLiteral("[Content_Types].xml"), kTypes);
    package.setPart(QStringLiteral("_rels/.rels"), kPackageRelations);
    package.setPart(QStringLiteral("xl/workbook.xml"), kWorkbook);
    package.setPart(QStringLiteral("xl/_rels/workbook.xml.rels"), kWorkbookRelations);
    package.setPart(QStringLiteral("xl/worksheets/sheet1.xml"),
                    R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                    R"(<dimension ref="A1:XFD1048576"/><sheetData>)" + rows + "</sheetData></worksheet>");
    package.setPart(QStringLiteral("xl/sharedStrings.xml"),
                    R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
                        sharedStrings + "</sst>");
    QString error;
    // A failed write only marks the test failed; the path is returned anyway, so a later open
    // reports the missing or broken file.
    EXPECT_TRUE(package.write(path(name), &error)) << error.toStdString();
    return path(name);
}

std::unique_ptr<Workbook> SheetFixture::open(const QString& path)
{
    QString error;
    std::unique_ptr<Workbook> book = Workbook::open(path, &error);
    // The reader's error text goes to the test output next to the failed expectation, and a null
    // workbook is still returned.
    EXPECT_TRUE(book) << error.toStdString();
    return book;
}

QByteArray SheetFixture::partOf(const QString& workbook, const QString& part)
{
    QString error;
    const std::optional<XlsxPackage> package = XlsxPackage::read(workbook, &error);
    EXPECT_TRUE(package) << error.toStdString();
    // A package that could not be read yields an empty byte array instead of a part.
    return package ? package->part(part) : QByteArray();
}
