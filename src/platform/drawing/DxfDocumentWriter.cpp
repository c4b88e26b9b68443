/*
 * Writes a drawing as an ASCII DXF. The constructor runs plan, which gives every object a handle
 * in write order, reusing the handle an object was read with or taking a free one. write then
 * emits HEADER, CLASSES, TABLES, BLOCKS, ENTITIES and the objects through a DxfSink that looks
 * handles up in that same map. Layers, linetypes, text styles, applications and model-space
 * entities are written from the live document; other records are replayed from its kept data.
 * Objects are keyed by address, so the document must not change between construction and write.
 */
#include "platform/drawing/DxfDocumentWriter.h"

#include <dl_writer_ascii.h>

#include <numbers>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadEntity.h"
#include "platform/drawing/CadForeignEntity.h"
#include "platform/drawing/DxfEntityWriter.h"
#include "platform/drawing/DxfSink.h"
#include "platform/drawing/DxfText.h"

namespace {

// Degrees per radian: DXF stores angles such as group 50 in degrees.
constexpr double Degree = 180.0 / std::numbers::pi;
// The two font style bits are ORed with the charset shifted left 8 and with pitchAndFamily in the
// 1071 group of a style.
constexpr int ItalicBit = 0x01000000;
constexpr int BoldBit = 0x02000000;

bool isNamed(const DxfRecord& record, const char* name)
{
    // Only the first group 2 decides, compared case-insensitively. A record with no group 2 never
    // matches.
    for (const DxfTag& tag : record.tags)
        if (tag.code == 2) return tag.value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    return false;
}

void symbolRecord(DxfSink& sink, const char* type, const char* subclass, quint64 handle, quint64 table, const QString& name,
                  int flags = 0, const std::vector<DxfTag>& groups = {})
{
    // Every symbol table entry opens with the same two subclass markers, then its name (2) and
    // flags (70), with the table's handle as owner.
    sink.begin(type, handle, table, 5, groups);
    sink.ascii(100, "AcDbSymbolTableRecord");
    sink.ascii(100, subclass);
    sink.text(2, name);
    sink.integer(70, flags);
}

}  // namespace

using namespace DxfOwn;

DxfDocumentWriter::DxfDocumentWriter(const CadDocument& document)
    : m_document(document)
    , m_handles(document.kept().handleFloor)
    , m_objects(document.kept())
{
    // Handles are planned once, at construction, so header can write $HANDSEED before any table is
    // emitted.
    plan();
}

void DxfDocumentWriter::planRecord(const DxfRecord& record)
{
    // Each follower is planned right after its record, depth-first, so the handles follow the
    // order in which they are written.
    m_handles.assign(&record, record.sourceHandle);
    for (const DxfRecord& follower : record.followers) planRecord(follower);
}

// Every object gets its handle in the order it is written: the one it had in the file it came
// from, or a free one.
void DxfDocumentWriter::plan()
{
    const DxfKept& kept = m_document.kept();
    const auto own = [&](Fixed f) { m_fixed[f] = m_handles.assign(nullptr, kept.ownHandles[f]); };
    // The loop relies on the Fixed values from ViewportTable to ActiveViewport being consecutive.
    for (int f = ViewportTable; f <= ActiveViewport; ++f) own(Fixed(f));
    // A handle for the Standard dimension style is reserved only when dimensionStyles will have to
    // write one.
    if (kept.dimensionStyles.empty()) own(StandardDimensionStyle);
    for (const DxfRecord& record : kept.viewports)
        if (!isNamed(record, "*Active")) planRecord(record);
    for (const auto* list : {&kept.views, &kept.ucs, &kept.dimensionStyles, &kept.shapeStyles})
        for (const DxfRecord& record : *list) planRecord(record);
    for (const auto& linetype : m_document.Linetypes().records()) m_handles.assign(linetype.get(), linetype->sourceHandle);
    for (const auto& layer : m_document.Layers().records()) m_handles.assign(layer.get(), layer->sourceHandle);
    for (const auto& style : m_document.TextStyles().records()) m_handles.assign(style.get(), style->sourceHandle);
    // Applications are keyed by their address in registeredApplications, which applications looks
    // up again, so that list must stay where it is until write finishes.
    for (const auto& application : m_document.registeredApplications())
        m_handles.assign(&application, application.sourceHandle);
    for (int f = ModelRecord; f <= PaperEnd; ++f) own(Fixed(f));
    for (const DxfBlock& block : kept.blocks) {
        for (const DxfRecord* record : {&block.blockRecord, &block.begin, &block.end}) planRecord(*record);
        for (const DxfRecord& entity : block.entities) planRecord(entity);
    }
    for (const auto& entity : m_document.ModelSpace().entities()) {
        m_handles.assign(entity.get(), entity->sourceHandle);
        // A foreign entity's trailing records get handles right after the entity itself.
        if (const auto* foreign = dynamic_cast<const CadForeignEntity*>(entity.get()))
            for (const DxfRecord& follower : foreign->record().followers) planRecord(follower);
    }
    for (const DxfRecord& record : kept.paperSpace) planRecord(record);
    // The objects section is planned last and gets the fixed handles, so it can refer to tables
    // and layouts.
    m_objects.plan(m_handles, m_fixed);
}

void DxfDocumentWriter::write(DL_WriterA& out)
{
    DxfSink sink(out, m_handles);
    header(sink);
    sink.section("CLASSES");
    // Class definitions are replayed exactly as they were read: their type, then their stored
    // tags.
    for (const DxfRecord& definition : m_document.kept().classes) {
        sink.text(0, definition.type);
        sink.kept(definition.tags);
    }
    sink.endSection();
    tables(sink);
    blocks(sink);
    entities(sink);
    m_objects.write(sink, m_fixed);
    sink.ascii(0, "EOF");
}

void DxfDocumentWriter::header(DxfSink& sink) const
{
    sink.section("HEADER");
    sink.variable("$ACADVER");
    sink.ascii(1, "AC1015");
    sink.variable("$DWGCODEPAGE");
    sink.ascii(3, DxfText::CodePage);
    sink.variable("$HANDSEED");
    // The seed is the next free handle after everything planned, so a reader adding objects avoids
    // every handle written here.
    sink.handle(5, m_handles.seed());
    const CadBox box = m_document.extents();
    sink.variable("$EXTMIN");
    // An empty drawing writes the origin for both extents instead of an empty box's values.
    sink.point(10, box.isEmpty() ? CadPoint{} : box.min);
    sink.variable("$EXTMAX");
    sink.point(10, box.isEmpty() ? CadPoint{} : box.max);
    currentSettings(sink);
    keptHeader(sink);
    sink.endSection();
}

void DxfDocumentWriter::currentSettings(DxfSink& sink) const
{
    sink.variable("$CLAYER");
    sink.text(8, m_document.activeLayerRecord().Name());
    sink.variable("$CELTYPE");
    sink.text(6, m_document.activeLinetypeRecord().Name());
    sink.variable("$TEXTSTYLE");
    sink.text(7, m_document.activeTextStyleRecord().Name());
    sink.variable("$ORTHOMODE");
    sink.integer(70, m_document.intVariable(QStringLiteral("ORTHOMODE")));
    sink.variable("$OSMODE");
    sink.integer(70, m_document.intVariable(QStringLiteral("OSMODE")));
}

// The variables of the file the drawing came from; a drawing of the program's own is in
// millimetres of the sheet.
void DxfDocumentWriter::keptHeader(DxfSink& sink) const
{
    bool units = false;
    for (const DxfKept::Variable& kept : m_document.kept().header) {
        // $INSUNITS is noticed even when its tags are then skipped, so the defaults below are not
        // added on top of a kept units variable.
        units = units || kept.name.compare(QLatin1String("$INSUNITS"), Qt::CaseInsensitive) == 0;
        // A kept variable is written only when sink.pointersHold accepts its tags.
        if (!sink.pointersHold(kept.tags)) continue;
        sink.text(9, kept.name);
        sink.kept(kept.tags);
    }
    if (units) return;
    sink.variable("$MEASUREMENT");
    sink.integer(70, 1);
    sink.variable("$INSUNITS");
    sink.integer(70, 4);
}

void DxfDocumentWriter::tableHead(DxfSink& sink, const char* name, Fixed table, int count) const
{
    sink.ascii(0, "TABLE");
    sink.ascii(2, name);
    sink.handle(5, fixed(table));
    sink.ascii(330, "0");
    sink.ascii(100, "AcDbSymbolTable");
    sink.integer(70, count);
}

void DxfDocumentWriter::tables(DxfSink& sink) const
{
    const DxfKept& kept = m_document.kept();
    sink.section("TABLES");
    viewports(sink);
    linetypes(sink);
    layers(sink);
    styles(sink);
    keptTable(sink, "VIEW", ViewTable, kept.views);
    keptTable(sink, "UCS", UcsTable, kept.ucs);
    applications(sink);
    dimensionStyles(sink);
    blockRecords(sink);
    sink.endSection();
}

void DxfDocumentWriter::viewports(DxfSink& sink) const
{
    const std::vector<DxfRecord>& kept = m_document.kept().viewports;
    // The *Active record built here adds one to the count.
    tableHead(sink, "VPORT", ViewportTable, int(kept.size()) + 1);
    const CadView& view = m_document.view();
    symbolRecord(sink, "VPORT", "AcDbViewportTableRecord", fixed(ActiveViewport), fixed(ViewportTable), QStringLiteral("*Active"));
    sink.point(10, {0.0, 0.0, 0.0});
    sink.point(11, {1.0, 1.0, 0.0});
    sink.real(12, view.centreX);
    sink.real(22, view.centreY);
    sink.real(40, view.height);
    // Group 41 is the aspect ratio: a 420 × 297 view gives about 1.414.
    sink.real(41, view.width / view.height);
    for (const DxfRecord& record : kept)
        if (!isNamed(record, "*Active")) writeKept(sink, record, ViewportTable);
    sink.ascii(0, "ENDTAB");
}

void DxfDocumentWriter::linetypes(DxfSink& sink) const
{
    const auto& records = m_document.Linetypes().records();
    tableHead(sink, "LTYPE", LinetypeTable, int(records.size()));
    for (const auto& linetype : records) {
        symbolRecord(sink, "LTYPE", "AcDbLinetypeTableRecord", m_handles.of(linetype.get()), fixed(LinetypeTable),
                     linetype->Name(), linetype->flags, linetype->keptGroups);
        sink.text(3, linetype->Description());
        // A linetype with no stored pattern gets a pattern of zero elements and zero length, so
        // the record still carries these groups.
        if (linetype->patternTags.empty()) {
            sink.integer(72, 65);
            sink.integer(73, 0);
            sink.real(40, 0.0);
        }
        sink.kept(linetype->patternTags);
        sink.kept(linetype->keptTags);
    }
    sink.ascii(0, "ENDTAB");
}

void DxfDocumentWriter::layers(DxfSink& sink) const
{
    const auto& records = m_document.Layers().records();
    tableHead(sink, "LAYER", LayerTable, int(records.size()));
    for (const auto& layer : records) {
        // Flag 1 marks a frozen layer and 4 a locked one: a frozen, locked layer writes 5.
        const int flags = (layer->Freeze() ? 1 : 0) | (layer->Lock() ? 4 : 0);
        symbolRecord(sink, "LAYER", "AcDbLayerTableRecord", m_handles.of(layer.get()), fixed(LayerTable), layer->Name(), flags,
                     layer->keptGroups);
        // A layer that is off stores its colour negated, so colour 7 off is written as −7.
        sink.integer(62, layer->LayerOn() ? layer->Color() : -layer->Color());
        sink.text(6, layer->Linetype());
        // The plot flag is written only when it is off.
        if (!layer->Plottable()) sink.integer(290, 0);
        sink.integer(370, layer->Lineweight());
        sink.kept(layer->keptTags);
    }
    sink.ascii(0, "ENDTAB");
}

void DxfDocumentWriter::styles(DxfSink& sink) const
{
    const auto& records = m_document.TextStyles().records();
    const std::vector<DxfRecord>& shapes = m_document.kept().shapeStyles;
    tableHead(sink, "STYLE", StyleTable, int(records.size() + shapes.size()));
    for (const auto& style : records) {
        symbolRecord(sink, "STYLE", "AcDbTextStyleTableRecord", m_handles.of(style.get()), fixed(StyleTable), style->Name(),
                     0, style->keptGroups);
        sink.real(40, style->Height());
        sink.real(41, style->Width());
        // Radians become degrees: 0.2618 is written as 15.
        sink.real(50, style->ObliqueAngle() * Degree);
        sink.integer(71, style->generationFlags);
        sink.real(42, style->lastHeight);
        sink.text(3, style->fontFile());
        sink.text(4, style->BigFontFile());
        const FontSpec font = style->fontSpec();
        // Only a style with a typeface writes ACAD extended data; a style set by file alone writes
        // none.
        if (!font.typeface.isEmpty()) {
            sink.ascii(1001, "ACAD");
            sink.text(1000, font.typeface);
            // For example, bold with charset 1 and pitchAndFamily 2 gives 0x02000000 | 0x100 | 2 =
            // 0x02000102.
            sink.integer(1071, (font.italic ? ItalicBit : 0) | (font.bold ? BoldBit : 0) | (style->charset() << 8)
                                   | style->pitchAndFamily());
        }
        sink.kept(style->keptTags);
    }
    // Kept shape styles follow the text styles in the same table, and the count above includes
    // both.
    for (const DxfRecord& shape : shapes) writeKept(sink, shape, StyleTable);
    sink.ascii(0, "ENDTAB");
}

// A table entry kept from the file the drawing came from.
void DxfDocumentWriter::writeKept(DxfSink& sink, const DxfRecord& record, Fixed table, int handleCode) const
{
    // The record's handle comes from the plan by its address, and the table is its owner.
    sink.begin(record.type, m_handles.of(&record), fixed(table), handleCode, record.groups);
    sink.kept(record.tags);
}

void DxfDocumentWriter::keptTable(DxfSink& sink, const char* name, Fixed table, const std::vector<DxfRecord>& records) const
{
    tableHead(sink, name, table, int(records.size()));
    for (const DxfRecord& record : records) writeKept(sink, record, table);
    sink.ascii(0, "ENDTAB");
}

void DxfDocumentWriter::applications(DxfSink& sink) const
{
    const auto& applications = m_document.registeredApplications();
    tableHead(sink, "APPID", AppTable, int(applications.size()));
    for (const auto& application : applications)
        symbolRecord(sink, "APPID", "AcDbRegAppTableRecord", m_handles.of(&application), fixed(AppTable), application.name);
    sink.ascii(0, "ENDTAB");
}

// A drawing read without dimension styles gets "Standard", which a reader expects.
void DxfDocumentWriter::dimensionStyles(DxfSink& sink) const
{
    const std::vector<DxfRecord>& kept = m_document.kept().dimensionStyles;
    // The count is at least 1, because Standard is written when no style is kept.
    tableHead(sink, "DIMSTYLE", DimensionStyleTable, std::max<int>(int(kept.size()), 1));
    sink.ascii(100, "AcDbDimStyleTable");
    // Dimension style records carry their handle under group 105 rather than 5.
    for (const DxfRecord& record : kept) writeKept(sink, record, DimensionStyleTable, 105);
    if (kept.empty()) {
        sink.begin("DIMSTYLE", fixed(StandardDimensionStyle), fixed(DimensionStyleTable), 105);
        sink.ascii(100, "AcDbSymbolTableRecord");
        sink.ascii(100, "AcDbDimStyleTableRecord");
        sink.ascii(2, "Standard");
        sink.integer(70, 0);
    }
    sink.ascii(0, "ENDTAB");
}

void DxfDocumentWriter::blockRecords(DxfSink& sink) const
{
    const std::vector<DxfBlock>& blocks = m_document.kept().blocks;
    tableHead(sink, "BLOCK_RECORD", BlockRecordTable, int(blocks.size()) + 2);
    // The model and paper block records have no kept data, so they are built from their fixed
    // handles.
    for (const auto& [record, name, layoutObject] : {std::tuple{ModelRecord, "*Model_Space", ModelLayout},
                                               std::tuple{PaperRecord, "*Paper_Space", PaperLayout}}) {
        sink.begin("BLOCK_RECORD", fixed(record), fixed(BlockRecordTable));
        sink.ascii(100, "AcDbSymbolTableRecord");
        sink.ascii(100, "AcDbBlockTableRecord");
        sink.ascii(2, name);
        // The layout pointer (340) is written only when the plan gave the layout a handle.
        if (fixed(layoutObject) != 0) sink.handle(340, fixed(layoutObject));
    }
    for (const DxfBlock& block : blocks) writeKept(sink, block.blockRecord, BlockRecordTable);
    sink.ascii(0, "ENDTAB");
}

void DxfDocumentWriter::emptyBlock(DxfSink& sink, const char* name, Fixed begin, Fixed end, Fixed record, bool paper) const
{
    sink.begin("BLOCK", fixed(begin), fixed(record));
    sink.ascii(100, "AcDbEntity");
    // Group 67 set to 1 places the block's begin and end in paper space.
    if (paper) sink.integer(67, 1);
    sink.ascii(8, "0");
    sink.ascii(100, "AcDbBlockBegin");
    sink.ascii(2, name);
    sink.integer(70, 0);
    sink.point(10, {});
    sink.ascii(3, name);
    sink.ascii(1, "");
    sink.begin("ENDBLK", fixed(end), fixed(record));
    sink.ascii(100, "AcDbEntity");
    if (paper) sink.integer(67, 1);
    sink.ascii(8, "0");
    sink.ascii(100, "AcDbBlockEnd");
}

void DxfDocumentWriter::blocks(DxfSink& sink) const
{
    sink.section("BLOCKS");
    // Both space blocks are written empty; model-space entities go to ENTITIES, and the kept
    // paper-space records are written there too.
    emptyBlock(sink, "*Model_Space", ModelBegin, ModelEnd, ModelRecord, false);
    emptyBlock(sink, "*Paper_Space", PaperBegin, PaperEnd, PaperRecord, true);
    DxfEntityWriter writer(sink, m_handles);
    for (const DxfBlock& block : m_document.kept().blocks) {
        // Every entity of a kept block, including its BLOCK and ENDBLK, is owned by the block
        // record's handle.
        const quint64 owner = m_handles.of(&block.blockRecord);
        writer.writeRecord(block.begin, owner);
        for (const DxfRecord& entity : block.entities) writer.writeRecord(entity, owner);
        writer.writeRecord(block.end, owner);
    }
    sink.endSection();
}

void DxfDocumentWriter::entities(DxfSink& sink) const
{
    sink.section("ENTITIES");
    DxfEntityWriter writer(sink, m_handles);
    // Live model-space entities are owned by the model block record.
    for (const auto& entity : m_document.ModelSpace().entities()) writer.write(*entity, fixed(ModelRecord));
    // Kept paper-space records follow the model-space entities and are owned by the paper block
    // record.
    for (const DxfRecord& record : m_document.kept().paperSpace) writer.writeRecord(record, fixed(PaperRecord), true);
    sink.endSection();
}
