/*
 * Shared fixture for the workbook tests. SetUp switches the default locale to C and gives the app
 * a fresh project; TearDown restores the locale it saved. table() builds a one-sheet workbook from
 * headers and rows. readRows, updateRows and writeRows queue a file answer and a row answer, then
 * run the matching command on excel. linkedDocument makes a document, a parcel and an owner linked
 * to each other. reopen, messages and lastFileRequest read the results back.
 */
#include "office/ExcelFixture.h"

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "platform/sheet/Worksheet.h"

namespace {

CellValue cellValue(const QVariant& cell)
{
    if (cell.typeId() != QMetaType::QString) return CellValue::number(cell.toDouble());
    const QString text = cell.toString();
    // A string starting with the \x1 marker becomes an error cell holding the rest, so "\x1X"
    // gives error X.
    if (text.startsWith(u'\x1')) return CellValue::error(text.mid(1));
    return CellValue::text(text);
}

}  // namespace

void ExcelFixture::SetUp()
{
    FreshApp::SetUp();
    // Kept so TearDown can put back the locale that was in force before the test.
    m_locale = QLocale();
    // With the C locale, numbers are written and parsed with a '.' decimal point, whatever the
    // machine's settings.
    QLocale::setDefault(QLocale::c());
    project = std::make_shared<mProj>(&app());
    app().curProj = project;
}

void ExcelFixture::TearDown()
{
    QLocale::setDefault(m_locale);
    FreshApp::TearDown();
}

QString ExcelFixture::table(const QStringList& headers, const QList<Row>& rows, const QString& name)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    Worksheet& sheet = *book->activeSheet();
    for (int column = 0; column < headers.size(); ++column) sheet.setValue({1, column + 1}, CellValue::text(headers[column]));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            if (rows[row][column].isValid()) sheet.setValue({row + 2, column + 1}, cellValue(rows[row][column]));
    const QString path = folder.filePath(name);
    QString failure;
    // EXPECT rather than ASSERT, so the path is still returned after a failed save.
    EXPECT_TRUE(book->save(path, &failure)) << failure.toStdString();
    return path;
}

void ExcelFixture::readRows(const QString& workbook, const QString& rows)
{
    prompts.answerFile(workbook);
    prompts.answerText(rows);
    excel.Read_Excel_new();
}

void ExcelFixture::updateRows(const QString& workbook, const QString& rows)
{
    prompts.answerFile(workbook);
    prompts.answerText(rows);
    excel.Read_Excel_new_DiapSuj();
}

void ExcelFixture::writeRows(const QString& workbook, const QString& rows)
{
    prompts.answerFile(workbook);
    prompts.answerText(rows);
    excel.Write_Excel_new();
}

ExcelFixture::Linked ExcelFixture::linkedDocument()
{
    const auto document = project->colDocuments.Add();
    const auto parcel = project->colPolygons.Add();
    const auto owner = project->colOwners.Add();
    // The document lists the parcel and the owner by ID, and each of them points back through
    // LinkDoc with Linked set.
    document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
    parcel->LinkDoc = owner->LinkDoc = document->Doc_ID;
    parcel->Linked = owner->Linked = true;
    return {document.get(), parcel.get(), owner.get()};
}

std::unique_ptr<Workbook> ExcelFixture::reopen(const QString& path)
{
    QString failure;
    std::unique_ptr<Workbook> book = Workbook::open(path, &failure);
    // On failure the reader's own reason is printed.
    EXPECT_TRUE(book) << failure.toStdString();
    return book;
}

QStringList ExcelFixture::messages() const
{
    QStringList texts;
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Kind::Message) texts << shown.text;
    return texts;
}

Prompts::FileRequest ExcelFixture::lastFileRequest() const
{
    // Walks from the newest prompt back, so the latest file request wins; if there was none, a
    // default FileRequest is returned.
    for (auto shown = prompts.shown().rbegin(); shown != prompts.shown().rend(); ++shown)
        if (shown->kind == ScriptedPrompts::Kind::File) return shown->file;
    return {};
}
