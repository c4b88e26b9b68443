/*
 * Tests DXF writing by saving the sample drawing into a temporary folder. The file is compared
 * with a stored golden file, audited and summarised by ezdxf, listed by ogrinfo and converted to
 * PDF by LibreOffice. Other cases check how SaveAs names the file and the drawing, that a failed
 * or refused save leaves no file and no change to an older one, and that a full temporary folder
 * does not stop a save. The last case checks how DxfText encodes strings for the file, including
 * escapes and cutting to a byte limit.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SampleDrawing.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/DxfText.h"
#include "support/ExternalReader.h"
#include "support/LibreOffice.h"
#include "support/FullFilesystem.h"
#include "support/GoldenFile.h"

namespace {

// What ezdxf finds in a file: the audit, the layers, the entities with their layer, the
// extended data of the polyline, the z of the texts and the hatch.
const char* const EzdxfSummary = R"(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
out = {
  'errors': [e.message for e in auditor.errors],
  'fixes': [f.message for f in auditor.fixes],
  'encoding': doc.encoding,
  'layers': {l.dxf.name: [l.color, l.dxf.lineweight, l.is_on(), l.is_locked()] for l in doc.layers},
  'entities': [[e.dxftype(), e.dxf.layer] for e in msp],
  'xdata': [],
  'texts': [],
  'styles': {s.dxf.name: s.dxf.font for s in doc.styles},
  'appids': [a.dxf.name for a in doc.appids],
}
for e in msp:
  if e.dxftype() == 'LWPOLYLINE' and e.has_xdata('Участок'):
    out['xdata'] = [[code, value, len(value.encode('cp1251'))] for code, value in e.get_xdata('Участок')]
  if e.dxftype() == 'TEXT':
    out['texts'].append([e.dxf.text, e.dxf.insert.z, e.dxf.style, e.dxf.halign])
  if e.dxftype() == 'HATCH':
    out['hatch'] = [e.dxf.pattern_name, len(e.paths), len(e.pattern.lines), e.pattern.lines[0].angle]
print(json.dumps(out, ensure_ascii=False))
)";

class DxfWriteTest : public ::testing::Test {
protected:
    // Writes a new sample drawing into the test's folder and returns its path; every call writes
    // the same file name.
    QString saveSample()
    {
        const QString path = folder.filePath(QStringLiteral("образец.dxf"));
        makeSampleDrawing()->SaveAs(path);
        return path;
    }

    QTemporaryDir folder;
};

// A file that cannot be opened gives empty bytes.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(DxfWriteTest, SampleDrawingMatchesItsGoldenFile)
{
    // goldenFile gets the written bytes along with the stored file's name, and the test passes
    // when what it returns equals them.
    const QByteArray written = fileBytes(saveSample());
    EXPECT_EQ(written, goldenFile(QStringLiteral("drawing/sample.dxf"), written));
}

TEST_F(DxfWriteTest, EzdxfAuditsTheFileAndFindsLayersDataAndFieldCodes)
{
    const ExternalReader::Run run = ExternalReader::ezdxf(QString::fromUtf8(EzdxfSummary), {saveSample()});
    ASSERT_TRUE(run.ok()) << run.errors.toStdString();
    const QJsonObject found = QJsonDocument::fromJson(run.output.toUtf8()).object();
    // Both lists must be empty: the audit neither reports errors nor has to repair anything.
    EXPECT_EQ(found["errors"].toArray().size(), 0) << run.output.toStdString();
    EXPECT_EQ(found["fixes"].toArray().size(), 0) << run.output.toStdString();
    EXPECT_EQ(found["encoding"].toString(), "cp1251");
    const QJsonObject layers = found["layers"].toObject();
    // Each layer reads as [colour, lineweight, on, locked].
    EXPECT_EQ(layers["Квартал"].toArray(), QJsonArray({6, 50, true, false}));
    EXPECT_EQ(layers["Участок"].toArray(), QJsonArray({1, -3, true, false}));
    EXPECT_EQ(layers["Пункт"].toArray(), QJsonArray({7, 15, true, false}));
    EXPECT_EQ(layers["Выключенный"].toArray(), QJsonArray({7, -3, false, false}));
    EXPECT_EQ(layers["Шаблон"].toArray(), QJsonArray({7, -3, true, true}));
    const QJsonArray xdata = found["xdata"].toArray();
    ASSERT_EQ(xdata.size(), 4);
    EXPECT_EQ(xdata[0].toArray()[1].toString(), "3222410100:01:002:0123");
    EXPECT_EQ(xdata[1].toArray()[1].toString(), "Петренко Петро Петрович");
    EXPECT_EQ(xdata[3].toArray()[2].toInt(), 255);  // cut to the format's limit
    const QJsonArray texts = found["texts"].toArray();
    ASSERT_EQ(texts.size(), 3);
    // The first text reads as string, insertion z, style and horizontal alignment 0; the second
    // text has alignment 1.
    EXPECT_EQ(texts[0].toArray(), QJsonArray({"Поле 25", 25.0, "Печатный", 0}));
    EXPECT_EQ(texts[1].toArray()[3].toInt(), 1);
    EXPECT_EQ(texts[2].toArray()[0].toString(), "\\U+03A9 знак");  // ezdxf leaves the escape as it stands
    EXPECT_EQ(found["styles"].toObject()["Рукописный"].toString(), "timesi.ttf");
    EXPECT_TRUE(found["appids"].toArray().contains("Участок"));
    EXPECT_EQ(found["hatch"].toArray(), QJsonArray({"ANSI31", 1, 1, 45.0}));
    int polylines = 0;
    // Each entity is [type, layer], and the comparison adds one for each polyline.
    for (const auto& entity : found["entities"].toArray()) polylines += entity.toArray()[0] == "LWPOLYLINE";
    EXPECT_EQ(polylines, 1);  // the hatch's boundary was erased
}

TEST_F(DxfWriteTest, OgrinfoReadsCyrillicLayersAndExtendedData)
{
    // ogrinfo lists every layer of the sample with raw group code values included. Its text output
    // must contain the Cyrillic layer names, the extended data strings and a text's content.
    const ExternalReader::Run run = ExternalReader::ogrinfo(
        {QStringLiteral("-al"), QStringLiteral("--config"), QStringLiteral("DXF_INCLUDE_RAW_CODE_VALUES"),
         QStringLiteral("TRUE"), saveSample()});
    ASSERT_TRUE(run.ok()) << run.errors.toStdString();
    for (const char* expected : {"Layer (String) = Квартал", "Layer (String) = Участок", "3222410100:01:002:0123",
                                 "Петренко Петро Петрович", "Поле 25"})
        EXPECT_TRUE(run.output.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(DxfWriteTest, LibreOfficeConvertsTheFileToPdf)
{
    // LibreOffice writes into the test's folder. An empty path means nothing was produced, and a
    // real PDF starts with %PDF.
    const QString pdf = LibreOffice(folder.path()).convert(saveSample(), QStringLiteral("pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
}

// SaveAs adds .dxf to a name without an extension and keeps an existing extension as written, as
// with "лист.DXF". Name becomes the file name and Path the folder.
TEST_F(DxfWriteTest, SaveAsAddsTheExtensionAndRenamesTheDrawing)
{
    auto drawing = makeSampleDrawing();
    drawing->SaveAs(folder.filePath(QStringLiteral("1234567890_01_002_0123")));
    EXPECT_EQ(drawing->Name(), "1234567890_01_002_0123.dxf");
    EXPECT_EQ(drawing->Path(), folder.path());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("1234567890_01_002_0123.dxf"))));
    drawing->SaveAs(folder.filePath(QStringLiteral("лист.DXF")));
    EXPECT_EQ(drawing->Name(), "лист.DXF");
}

// The file is written under a temporary name and put in place at the end; when that fails
// nothing is left behind and the drawing keeps its name.
TEST_F(DxfWriteTest, FailedSaveLeavesNothingBehind)
{
    // A folder takes the target name, so the file cannot be put in place there. The second save
    // aims at a folder that does not exist.
    QDir(folder.path()).mkdir(QStringLiteral("лист.dxf"));
    auto drawing = makeSampleDrawing();
    EXPECT_THROW(drawing->SaveAs(folder.filePath(QStringLiteral("лист.dxf"))), CadError);
    EXPECT_THROW(drawing->SaveAs(folder.filePath(QStringLiteral("нет/лист.dxf"))), CadError);
    // Neither failure leaves any file in the folder, temporary or final.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    // The drawing keeps its default name and still has no full path.
    EXPECT_EQ(drawing->Name(), "Чертеж1.dxf");
    EXPECT_EQ(drawing->FullName(), "");
}

// On a full or read-only disk a drawing saved over an older one leaves it byte for byte;
// the error names the file and the drawing keeps its name.
TEST_F(DxfWriteTest, ARefusingDiskKeepsTheOlderDrawing)
{
    // The loop runs once for a full disk and once for a read-only one, and SCOPED_TRACE tags any
    // failure with the refusal's number.
    for (const auto refusal : {FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        // Each case gets a new 256k filesystem and is skipped where that cannot be mounted.
        FullFilesystem disk(QStringLiteral("256k"));
        SKIP_UNLESS_MOUNTED(disk);
        const QString target = disk.filePath(QStringLiteral("лист.dxf"));
        auto drawing = makeSampleDrawing();
        // The first save succeeds, and the disk's state is recorded before it starts refusing.
        drawing->SaveAs(target);
        const FullFilesystem::Files before = disk.files();
        disk.refuse(refusal);
        auto other = makeSampleDrawing();
        try {
            other->SaveAs(target);
            ADD_FAILURE() << "the save went through";
        } catch (const CadError& error) {
            // The error text carries the target path and the system's reason for the refusal.
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(target)) << error.what();
            const char* reason = refusal == FullFilesystem::Refusal::Full ? "No space left on device" : "Read-only file system";
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(reason)) << error.what();
        }
        EXPECT_EQ(other->FullName(), "");
        // An empty report means the disk still matches the state recorded before the refused save.
        EXPECT_EQ(disk.changesSince(before), "");
    }
}

// The drawing needs room only where it is saved: a full temporary folder does not stop it.
TEST_F(DxfWriteTest, AFullTemporaryFolderDoesNotStopTheSave)
{
    FullFilesystem temporary;
    SKIP_UNLESS_MOUNTED(temporary);
    // TMPDIR points at a filled filesystem during the save and is restored afterwards.
    temporary.fill();
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString target = folder.filePath(QStringLiteral("лист.dxf"));
    auto drawing = makeSampleDrawing();
    EXPECT_NO_THROW(drawing->SaveAs(target));
    qputenv("TMPDIR", before);
    EXPECT_TRUE(QFileInfo(target).size() > 0);
    // Hidden files are listed too, so this shows that no temporary file was left beside the saved
    // one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"лист.dxf"});
}

// Plain text encodes to single bytes, and characters outside the code page become \U+ escapes. A
// newline becomes ^J. encodeCut never splits a character or an escape: for "аΩ", 5 bytes hold the
// first character but not the 7-byte escape, while 8 bytes hold both.
TEST(DxfTextTest, EncodesWindows1251EscapesTheRestAndCutsOnCharacterBoundaries)
{
    EXPECT_EQ(DxfText::encode(QStringLiteral("Квартал 5")), QByteArray("\xCA\xE2\xE0\xF0\xF2\xE0\xEB 5"));
    EXPECT_EQ(DxfText::encode(QStringLiteral("Ωі")), QByteArray("\\U+03A9\xB3"));
    EXPECT_EQ(DxfText::encode(QStringLiteral("a\nb")), QByteArray("a^Jb"));
    EXPECT_EQ(DxfText::encodeCut(QStringLiteral("абв"), 2), QByteArray("\xE0\xE1"));
    EXPECT_EQ(DxfText::encodeCut(QStringLiteral("аΩ"), 5), QByteArray("\xE0"));  // the escape does not fit
    EXPECT_EQ(DxfText::encodeCut(QStringLiteral("аΩ"), 8), QByteArray("\xE0\\U+03A9"));
}

}  // namespace
