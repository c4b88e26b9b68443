/*
 * Tests DxfReader and the DXF round trip. A file is read into a CadDocument and checked through
 * its model, then saved and, where it holds parts the engine does not model, opened by ezdxf
 * through ExternalReader to confirm those parts come back. Helpers find fixtures under the test
 * data folder, read raw bytes for byte-for-byte comparison, read a file while failing the test on
 * any reader error, and filter model space by entity type. The embedded Python scripts print one
 * JSON object that the tests compare with expected arrays. Malformed byte streams and a bad file
 * on disk check the reader's messages and that no document is produced.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SampleDrawing.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadForeignEntity.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadPointEntity.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadText.h"
#include "platform/drawing/DxfReader.h"
#include "support/ExternalReader.h"
#include "support/FixedTextMeasurer.h"

namespace {

// SARTOL_TEST_DATA is a string literal macro pasted in front of the drawing subfolder; the fixture
// name is appended as UTF-8.
QString fixture(const char* name)
{
    return QStringLiteral(SARTOL_TEST_DATA "/drawing/") + QString::fromUtf8(name);
}

// A file that cannot be opened gives an empty array rather than an error.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records a test failure for any reader error but still returns the document. On an error that
// document is null, so callers must ASSERT on it before using it.
std::shared_ptr<CadDocument> readOrFail(const QString& path)
{
    DxfReader::Result read = DxfReader::read(path);
    EXPECT_EQ(read.error, QString());
    return read.document;
}

// Keeps the model space entities of the requested type in model space order; tests index the
// result by that order.
template <typename Entity>
std::vector<std::shared_ptr<Entity>> entitiesOf(const CadDocument& drawing)
{
    std::vector<std::shared_ptr<Entity>> out;
    for (const auto& entity : drawing.ModelSpace().entities())
        if (auto typed = std::dynamic_pointer_cast<Entity>(entity)) out.push_back(typed);
    return out;
}

// What ezdxf finds of the parts of a sheet template the engine does not model.
const char* const EzdxfTemplate = R"(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
out = {'errors': [e.message for e in auditor.errors], 'types': sorted(e.dxftype() for e in msp)}
for e in msp.query('INSERT'):
  out['insert'] = [e.dxf.name, [[a.dxf.tag, a.dxf.text] for a in e.attribs]]
  out['block'] = sorted(x.dxftype() for x in doc.blocks[e.dxf.name])
for e in msp.query('MTEXT'):
  out['mtext'] = [e.text, e.dxf.layer]
for e in msp.query('DIMENSION'):
  out['dimension'] = [e.dxf.layer, round(e.get_measurement(), 6), len(list(e.virtual_entities())) > 0]
for e in msp.query('TEXT'):
  out['text'] = [e.dxf.text, e.dxf.insert.z]
for e in msp.query('ARC'):
  out['arc'] = [e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle]
out['locked'] = [l.dxf.name for l in doc.layers if l.is_locked()]
print(json.dumps(out, ensure_ascii=False))
)";

// Runs the template script on a saved file and parses its printed JSON. The script overwrites each
// key for every match, so only the last entity of each kind is reported. A failed run records a
// failure and parses to an empty object, which makes the later field checks fail rather than
// crash.
QJsonObject ezdxfTemplate(const QString& path)
{
    const ExternalReader::Run run = ExternalReader::ezdxf(QString::fromUtf8(EzdxfTemplate), {path});
    EXPECT_TRUE(run.ok()) << run.errors.toStdString();
    return QJsonDocument::fromJson(run.output.toUtf8()).object();
}

// Each test writes into its own QTemporaryDir, which removes itself when the fixture is destroyed.
class DxfReadTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
};

// Read back, the sample writes the same bytes again: nothing the engine writes is lost.
TEST_F(DxfReadTest, OwnFileReadsBackToTheSameFile)
{
    // Both files go into the same temporary folder so that their bytes can be compared directly.
    const QString first = folder.filePath(QStringLiteral("first.dxf"));
    const QString second = folder.filePath(QStringLiteral("second.dxf"));
    makeSampleDrawing()->SaveAs(first);
    auto read = readOrFail(first);
    // The rest of the test needs a document, so a failed read stops the test here.
    ASSERT_TRUE(read);
    // The read document is given a FixedTextMeasurer before it is saved again, and the byte
    // comparison below relies on that measurement being fixed.
    read->setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    read->SaveAs(second);
    EXPECT_EQ(bytesOf(second), bytesOf(first));
}

// Reading the sample back restores what the engine models: layer colours, lineweights, on and
// locked states, the active layer, a text style's font, the polyline's extended data, three texts
// in model space order, and the hatch with its boundary loop.
TEST_F(DxfReadTest, OwnFileGivesTheModelBack)
{
    const QString path = folder.filePath(QStringLiteral("sample.dxf"));
    makeSampleDrawing()->SaveAs(path);
    auto drawing = readOrFail(path);
    ASSERT_TRUE(drawing);
    // Item finds a layer under either letter case, so both lookups reach the layer saved as
    // "Квартал", with colour 6 and lineweight 50.
    EXPECT_EQ(drawing->Layers().Item(QStringLiteral("КВАРТАЛ"))->Color(), 6);
    EXPECT_EQ(drawing->Layers().Item(QStringLiteral("Квартал"))->Lineweight(), 50);
    EXPECT_FALSE(drawing->Layers().Item(QStringLiteral("Выключенный"))->LayerOn());
    EXPECT_TRUE(drawing->Layers().Item(QStringLiteral("Шаблон"))->Lock());
    // The active layer comes from the file rather than being reset to a default.
    EXPECT_EQ(drawing->ActiveLayer()->Name(), "Штриховка ограничений");
    QString typeface;
    // The out parameters start at the opposite of the expected values (bold true, italic false,
    // charset and pitch -1), so the checks prove that GetFont wrote them.
    bool bold = true, italic = false;
    int charset = -1, pitch = -1;
    drawing->TextStyles().Item(QStringLiteral("Рукописный"))->GetFont(typeface, bold, italic, charset, pitch);
    EXPECT_EQ(typeface, "Times New Roman");
    EXPECT_FALSE(bold);
    EXPECT_TRUE(italic);
    const auto polylines = entitiesOf<CadPolyline>(*drawing);
    ASSERT_EQ(polylines.size(), 1u);
    std::vector<int> codes;
    QVariantList values;
    // Given an application name, GetXData returns only that application's group, starting with its
    // 1001 code.
    polylines[0]->GetXData(QStringLiteral("Участок"), codes, values);
    EXPECT_EQ(codes, (std::vector<int>{1001, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(values[2].toString(), "Петренко Петро Петрович");
    // The writer cut this value to 255 encoded bytes, and it reads back with that length.
    EXPECT_EQ(values[4].toString().size(), 255);
    const auto texts = entitiesOf<CadText>(*drawing);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->InsertionPoint().z, 25.0);
    EXPECT_EQ(texts[1]->TextAlignmentPoint(), (CadPoint{60, 45, 0}));
    // The third text holds a character outside the file's code page. The writer stores it as an
    // escape, and the reader turns the escape back into the character.
    EXPECT_EQ(texts[2]->TextString(), "Ω знак");
    const auto hatches = entitiesOf<CadHatch>(*drawing);
    ASSERT_EQ(hatches.size(), 1u);
    EXPECT_EQ(hatches[0]->PatternName(), "ANSI31");
    EXPECT_EQ(hatches[0]->loops()[0].vertices.size(), 4u);
}

// A sheet template from another writer keeps its block reference, multiline text and rotated
// dimension as foreign entities named by their class. The one text is modelled. After a save,
// ezdxf must find every part intact and the audit clean.
TEST_F(DxfReadTest, SheetTemplateKeepsWhatTheEngineDoesNotModel)
{
    auto drawing = readOrFail(fixture("template2013.dxf"));
    ASSERT_TRUE(drawing);
    QStringList foreign;
    for (const auto& entity : entitiesOf<CadForeignEntity>(*drawing)) foreign << entity->EntityName();
    // Sorting makes the check independent of the order the entities have in the file.
    foreign.sort();
    EXPECT_EQ(foreign, (QStringList{"AcDbBlockReference", "AcDbMText", "AcDbRotatedDimension"}));
    const auto texts = entitiesOf<CadText>(*drawing);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->TextString(), "Кадастровий номер");
    EXPECT_EQ(texts[0]->InsertionPoint().z, 25.0);
    EXPECT_TRUE(drawing->Layers().Item(QStringLiteral("Шаблон"))->Lock());

    const QString saved = folder.filePath(QStringLiteral("шаблон.dxf"));
    // The save uses a Cyrillic file name, and the file is then read again by ezdxf.
    drawing->SaveAs(saved);
    const QJsonObject found = ezdxfTemplate(saved);
    // On failure the whole JSON is printed so the audit messages can be read.
    EXPECT_EQ(found["errors"].toArray().size(), 0) << QJsonDocument(found).toJson().toStdString();
    EXPECT_EQ(found["types"].toArray(), QJsonArray({"CIRCLE", "DIMENSION", "INSERT", "LWPOLYLINE", "MTEXT", "TEXT"}));
    EXPECT_EQ(found["insert"].toArray(), QJsonArray({"Штамп", QJsonArray({QJsonArray({"ВИКОНАВЕЦЬ", "ТОВ Геодезист"})})}));
    EXPECT_EQ(found["block"].toArray(), QJsonArray({"ATTDEF", "LINE"}));
    EXPECT_EQ(found["mtext"].toArray(), QJsonArray({"Державний акт\\Pна право власності", "Шаблон"}));
    // The script rounds the measurement to six places, so it compares as exactly 100. The final
    // true means ezdxf can still break the dimension into entities.
    EXPECT_EQ(found["dimension"].toArray(), QJsonArray({"Шаблон", 100.0, true}));
    EXPECT_EQ(found["text"].toArray(), QJsonArray({"Кадастровий номер", 25.0}));
    EXPECT_EQ(found["locked"].toArray(), QJsonArray({"Шаблон"}));
}

// A Release 12 file in the Windows-1251 code page is decoded on reading and saved again. ezdxf
// then finds the arc, the block reference with its one-circle block, the line and the text.
TEST_F(DxfReadTest, R12FileInWindows1251OpensAndSavesAsR2000)
{
    auto drawing = readOrFail(fixture("template_r12.dxf"));
    ASSERT_TRUE(drawing);
    const auto texts = entitiesOf<CadText>(*drawing);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->TextString(), "Ділянка 1");
    EXPECT_EQ(texts[0]->Layer(), "Контур");
    EXPECT_EQ(drawing->Layers().Item(QStringLiteral("Контур"))->Color(), 5);

    const QString saved = folder.filePath(QStringLiteral("r12.dxf"));
    drawing->SaveAs(saved);
    const QJsonObject found = ezdxfTemplate(saved);
    EXPECT_EQ(found["errors"].toArray().size(), 0) << QJsonDocument(found).toJson().toStdString();
    EXPECT_EQ(found["types"].toArray(), QJsonArray({"ARC", "INSERT", "LINE", "TEXT"}));
    // Radius 20 and start and end angles of 0 and 90 degrees survive the save unchanged.
    EXPECT_EQ(found["arc"].toArray(), QJsonArray({20.0, 0.0, 90.0}));
    EXPECT_EQ(found["insert"].toArray()[0].toString(), "Знак");
    EXPECT_EQ(found["block"].toArray(), QJsonArray({"CIRCLE"}));
}

// Points made by another writer: a plain one becomes the engine's point, one turned by its
// own x axis (which the engine does not model) is kept as read; both are written back.
TEST_F(DxfReadTest, PointsOfAnotherWriterReadAndWriteBack)
{
    const QString made = folder.filePath(QStringLiteral("points.dxf"));
    const ExternalReader::Run make = ExternalReader::ezdxf(QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.new('R2000')
doc.layers.add('Пункт')
msp = doc.modelspace()
msp.add_point((6300150.25, 5400100.5, 1.5), dxfattribs={'layer': 'Пункт', 'thickness': 2})
msp.add_point((-4, 8), dxfattribs={'angle': 30})
doc.saveas(sys.argv[1])
)"), {made});
    // If ezdxf cannot make the file, the test stops and shows its error output.
    ASSERT_TRUE(make.ok()) << make.errors.toStdString();
    auto drawing = readOrFail(made);
    ASSERT_TRUE(drawing);
    const auto points = entitiesOf<CadPointEntity>(*drawing);
    ASSERT_EQ(points.size(), 1u);
    // The large coordinates compare exactly, so reading must not lose precision on them.
    EXPECT_EQ(points[0]->Coordinates(), (CadPoint{6300150.25, 5400100.5, 1.5}));
    EXPECT_EQ(points[0]->Layer(), "Пункт");
    EXPECT_EQ(points[0]->thickness, 2.0);
    ASSERT_EQ(entitiesOf<CadForeignEntity>(*drawing).size(), 1u);

    const QString saved = folder.filePath(QStringLiteral("saved.dxf"));
    drawing->SaveAs(saved);
    const ExternalReader::Run check = ExternalReader::ezdxf(QStringLiteral(R"(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
errors = [e.message for e in doc.audit().errors]
points = [[e.dxf.layer, list(e.dxf.location), e.dxf.thickness, e.dxf.angle] for e in doc.modelspace().query('POINT')]
print(json.dumps({'errors': errors, 'points': points}, ensure_ascii=False))
)"), {saved});
    ASSERT_TRUE(check.ok()) << check.errors.toStdString();
    const QJsonObject found = QJsonDocument::fromJson(check.output.toUtf8()).object();
    EXPECT_EQ(found["errors"].toArray().size(), 0) << check.output.toStdString();
    // The plain point keeps its layer, exact coordinates and thickness 2, with an angle of 0. The
    // turned point stays on layer "0" with thickness 0 and its 30-degree angle.
    EXPECT_EQ(found["points"].toArray(),
              (QJsonArray{QJsonArray{"Пункт", QJsonArray{6300150.25, 5400100.5, 1.5}, 2.0, 0.0},
                          QJsonArray{"0", QJsonArray{-4.0, 8.0, 0.0}, 0.0, 30.0}}))
        << check.output.toStdString();
}

// What a user's template holds beyond the engine's model, made by ezdxf: a second layout and
// paper space, a group, an image and its definition, extension dictionaries on an entity and
// on a layer.
const char* const EzdxfKeptTemplate = R"(
import sys, ezdxf
doc = ezdxf.new('R2013')
doc.layers.add('Рамка', color=1)
msp = doc.modelspace()
first = msp.add_line((0, 0), (100, 0), dxfattribs={'layer': 'Рамка'})
second = msp.add_line((100, 0), (100, 50), dxfattribs={'layer': 'Рамка'})
msp.add_circle((50, 25), 5)
first.new_extension_dict().add_xrecord('SARTOL_NOTE').reset([(1, 'межа'), (40, 3.5)])
doc.layers.get('Рамка').new_extension_dict().add_xrecord('LAYER_NOTE').reset([(1, 'шар')])
doc.groups.new('РАМКА').extend([first, second])
definition = doc.add_image_def(filename='план.png', size_in_pixel=(640, 480))
msp.add_image(definition, insert=(10, 10), size_in_units=(64, 48))
doc.layout('Layout1').add_circle((20, 20), 3)
sheet = doc.layouts.new('Аркуш 2')
sheet.add_line((0, 0), (10, 10))
sheet.add_text('підпис', dxfattribs={'insert': (5, 5), 'height': 2.5})
doc.saveas(sys.argv[1])
)";

// The same parts as ezdxf finds them, each entity and object by its handle.
const char* const EzdxfKeptParts = R"(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
def records(entity):
    if not entity.has_extension_dict:
        return None
    return {key: [[code, value] for code, value in value.tags] if value.dxftype() == 'XRECORD' else value.dxftype()
            for key, value in entity.get_extension_dict().items()}
print(json.dumps({
    'errors': [e.message for e in doc.audit().errors],
    'layouts': [[l.name, [[e.dxftype(), e.dxf.handle, e.dxf.layer] for e in l]] for l in doc.layouts],
    'groups': [[name, sorted(e.dxf.handle for e in group)] for name, group in doc.groups],
    'images': [[e.dxf.handle, e.image_def.dxf.filename, e.image_def.dxf.handle, list(e.dxf.insert)]
               for e in doc.modelspace().query('IMAGE')],
    'xdicts': [[e.dxf.handle, records(e)] for e in list(doc.modelspace()) + list(doc.layers) if records(e)]},
    ensure_ascii=False))
)";

// Serialises an array or an object compactly so that whole structures compare as one string and a
// mismatch prints readably. Any other value is read as an object and gives "{}".
std::string compact(const QJsonValue& value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Compact).toStdString();
}

// Runs the kept-parts script on a file and parses its JSON. A failed run records a failure and
// yields an empty object.
QJsonObject keptParts(const QString& path)
{
    const ExternalReader::Run run = ExternalReader::ezdxf(QString::fromUtf8(EzdxfKeptParts), {path});
    EXPECT_TRUE(run.ok()) << run.errors.toStdString();
    return QJsonDocument::fromJson(run.output.toUtf8()).object();
}

// Read and saved, the template keeps every part with its handle; an erased group member
// leaves the group and a new entity takes a handle of its own.
TEST_F(DxfReadTest, LayoutsGroupsImagesAndExtensionDictionariesAreWrittenBackAsRead)
{
    const QString made = folder.filePath(QStringLiteral("шаблон.dxf"));
    const ExternalReader::Run make = ExternalReader::ezdxf(QString::fromUtf8(EzdxfKeptTemplate), {made});
    ASSERT_TRUE(make.ok()) << make.errors.toStdString();
    // The parts and handles of the file exactly as ezdxf made it are the baseline for both saves.
    const QJsonObject original = keptParts(made);
    // Three layouts: model space, listed first, plus the two paper layouts the script fills.
    ASSERT_EQ(original["layouts"].toArray().size(), 3);

    auto drawing = readOrFail(made);
    ASSERT_TRUE(drawing);
    const QString saved = folder.filePath(QStringLiteral("збережений.dxf"));
    drawing->SaveAs(saved);
    // Saving without changes must reproduce every layout, group, image and dictionary with the
    // same handles.
    EXPECT_EQ(compact(keptParts(saved)), compact(original));

    // Each model space entry is [type, handle, layer]. Entry 1 is the second line, which shares
    // the group with the first.
    const QJsonArray lines = original["layouts"][0][1].toArray();
    const QString secondLine = lines[1][1].toString();
    // The loop walks a copy of the list, because erasing an entity changes model space's own list.
    for (const auto& entity : std::vector(drawing->ModelSpace().entities()))
        if (entity->sourceHandle == secondLine) entity->Erase();
    drawing->ModelSpace().AddLine({0, 50, 0}, {100, 50, 0});
    const QString changed = folder.filePath(QStringLiteral("змінений.dxf"));
    drawing->SaveAs(changed);
    const QJsonObject parts = keptParts(changed);
    // The audit still finds nothing wrong after a group member is erased.
    EXPECT_EQ(compact(parts["errors"]), "[]");
    // The group keeps its name and now holds only the first line's handle.
    EXPECT_EQ(compact(parts["groups"]), compact(QJsonArray({QJsonArray({original["groups"][0][0], QJsonArray({lines[0][1]})})})));
    // Images and extension dictionaries still match the original, handles included.
    for (const char* kept : {"images", "xdicts"}) EXPECT_EQ(compact(parts[kept]), compact(original[kept])) << kept;
    EXPECT_EQ(compact(parts["layouts"][1]), compact(original["layouts"][1]));
    EXPECT_EQ(compact(parts["layouts"][2]), compact(original["layouts"][2]));
    const QJsonArray model = parts["layouts"][0][1].toArray();
    // Four model space entities remain after erasing one of four and adding one, and the new line
    // comes last.
    ASSERT_EQ(model.size(), 4);
    const QString added = model[3][1].toString();
    EXPECT_EQ(model[3][0], "LINE");
    // The new handle is searched for as a quoted JSON string, so it must match no value anywhere
    // in the original parts.
    EXPECT_FALSE(QJsonDocument(original).toJson().contains(('"' + added + '"').toUtf8())) << added.toStdString();
}

// A file that cannot be read gives a message naming the line; it never crashes the program.
TEST_F(DxfReadTest, MalformedFilesGiveAMessage)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"empty", QByteArray(), "EOF"},
        {"not a group code", "  0\nSECTION\nabc\nHEADER\n  0\nEOF\n", "строка 3"},
        {"cut off", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n", "EOF"},
        {"section not closed", "  0\nSECTION\n  2\nENTITIES\n  0\nEOF\n", "ENDSEC"},
        {"number expected", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\nдесять\n  0\nENDSEC\n  0\nEOF\n", "строка 10"},
        {"block not closed", "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nA\n  0\nENDSEC\n  0\nEOF\n", "ENDBLK"},
        {"binary", "AutoCAD Binary DXF\r\n\x1a", "двоичный"},
        {"code out of range", "  0\nSECTION\n99999\nx\n  0\nEOF\n", "строка 3"},
    };
    for (const auto& c : cases) {
        // The file name passed here must appear in every message.
        const DxfReader::Result read = DxfReader::readBytes(c.bytes, QStringLiteral("лист.dxf"));
        // A failed read returns no document at all.
        EXPECT_FALSE(read.document) << c.what;
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.message))) << c.what << ": " << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(QStringLiteral("лист.dxf"))) << c.what;
    }
}

// OpenDocument on a file holding only the start of a section throws CadError whose message names
// the file, and the host is left with no document.
TEST_F(DxfReadTest, OpeningABadFileIsRefusedWithTheReadersMessage)
{
    const QString path = folder.filePath(QStringLiteral("плохой.dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("  0\nSECTION\n");
    file.close();
    auto host = CadApplication::create();
    try {
        host->OpenDocument(path);
        ADD_FAILURE() << "opened";
    } catch (const CadError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("плохой.dxf")));
    }
    EXPECT_EQ(host->documentCount(), 0);
}

}  // namespace
