/*
 * Walks the records of the TABLES section and dispatches each by type. Layers, linetypes and text
 * styles become document objects, and APPID entries are registered. Block records are collected by
 * name, and views, UCSs, dimension styles and non-active viewports are stored among the kept
 * records. TABLE heads contribute only their handle to the kept own-handle map. Every entry first
 * passes through the context's keep, which turns the span into a record with its handle and
 * application groups.
 */
#include "platform/drawing/DxfTableReader.h"

#include <numbers>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadNames.h"

namespace {

// Bits of the ACAD extended-data 1071 font flags; the two low bytes go separately to restoreFont.
constexpr int ItalicBit = 0x01000000;
constexpr int BoldBit = 0x02000000;

// First group with the code, or an empty string if there is none.
QString valueOf(const DxfRecord& record, int code)
{
    for (const DxfTag& tag : record.tags)
        if (tag.code == code) return tag.value;
    return {};
}

// Subclass markers (100) and the name (2) are never put into kept tags; the name is read on its
// own.
bool isStructural(int code)
{
    return code == 100 || code == 2;
}

}  // namespace

void DxfTableReader::read(const DxfSpan& section)
{
    for (const DxfSpan& span : section.records()) {
        const QByteArrayView type = span[0].value;
        // A table head gives only its handle; it and ENDTAB hold no entry.
        if (type == "TABLE") noteTableHandle(span);
        if (type == "TABLE" || type == "ENDTAB") continue;
        const DxfRecord record = m_context.keep(span);
        DxfKept& kept = m_context.document.kept();
        // In legacy files VIEW, UCS and DIMSTYLE entries are dropped, while the earlier types are
        // still read. Unlisted types are ignored. A later block record with the same name key
        // replaces the earlier one in the hash.
        if (type == "LAYER") readLayer(record);
        else if (type == "LTYPE") readLinetype(record);
        else if (type == "STYLE") readStyle(record);
        else if (type == "APPID") m_context.document.registerApplication(valueOf(record, 2), record.sourceHandle);
        else if (type == "BLOCK_RECORD") blockRecords.insert(CadNames::key(valueOf(record, 2)), record);
        else if (type == "VPORT") readViewport(record);
        else if (m_context.legacy) continue;
        else if (type == "VIEW") kept.views.push_back(record);
        else if (type == "UCS") kept.ucs.push_back(record);
        else if (type == "DIMSTYLE") kept.dimensionStyles.push_back(record);
    }
}

void DxfTableReader::readLayer(const DxfRecord& record) const
{
    const QString name = valueOf(record, 2);
    // An unnamed layer entry is skipped entirely.
    if (name.isEmpty()) return;
    CadLayer& layer = m_context.document.Layers().insert(name);
    for (const DxfTag& tag : record.tags) {
        switch (tag.code) {
        // Bit 1 freezes and bit 4 locks; other bits are ignored.
        case 70:
            layer.setFreeze(tag.value.toInt() & 1);
            layer.setLock(tag.value.toInt() & 4);
            break;
        case 62:
            // A negative color switches the layer off, and its magnitude is still the color: -7
            // gives an off layer of color 7. A value of 0 or beyond 255 leaves the color as it
            // was.
            layer.setLayerOn(tag.value.toInt() >= 0);
            if (const int color = std::abs(tag.value.toInt()); color >= 1 && color <= 255) layer.setColor(color);
            break;
        // The linetype comes from the linetype table's insert, the same call readLinetype uses for
        // the entry itself.
        case 6: layer.setLinetypeRecord(&m_context.document.Linetypes().insert(tag.value)); break;
        case 290: layer.setPlottable(tag.value.toInt() != 0); break;
        case 370:
            if (CadNames::isLineweight(tag.value.toInt(), false)) layer.setLineweight(tag.value.toInt());
            break;
        default:
            // Every other group is kept to be written back with the layer.
            if (!isStructural(tag.code)) layer.keptTags.push_back(tag);
        }
    }
    layer.sourceHandle = record.sourceHandle;
    layer.keptGroups = record.groups;
}

void DxfTableReader::readLinetype(const DxfRecord& record) const
{
    const QString name = valueOf(record, 2);
    if (name.isEmpty()) return;
    CadLinetype& linetype = m_context.document.Linetypes().insert(name);
    // Cleared first, so the pattern is exactly this entry's groups even if the linetype already
    // existed.
    linetype.patternTags.clear();
    // Group 70 gives the flags and 3 the description; all remaining non-structural groups form the
    // pattern in file order.
    for (const DxfTag& tag : record.tags) {
        if (tag.code == 70) linetype.flags = tag.value.toInt();
        else if (tag.code == 3) linetype.setDescription(tag.value);
        else if (!isStructural(tag.code)) linetype.patternTags.push_back(tag);
    }
    linetype.sourceHandle = record.sourceHandle;
    linetype.keptGroups = record.groups;
}

void DxfTableReader::readStyle(const DxfRecord& record) const
{
    const QString name = valueOf(record, 2);
    // An entry without a name or with flag bit 1 set is not read as a text style; it is kept whole
    // among the shape styles.
    if (name.isEmpty() || (valueOf(record, 70).toInt() & 1)) {
        m_context.document.kept().shapeStyles.push_back(record);
        return;
    }
    CadTextStyle& style = m_context.document.TextStyles().insert(name);
    FontSpec font;
    QString bigFont;
    // Defaults for missing groups: height 0, width factor 1, no oblique. The oblique is held in
    // radians, so a group 50 of 15 degrees becomes about 0.2618.
    double height = 0.0, width = 1.0, oblique = 0.0;
    int fontFlags = 0;
    bool acad = false;
    for (const DxfTag& tag : record.tags) {
        // Each 1001 decides whether the following extended data belongs to ACAD. Only there is
        // 1000 the typeface and 1071 the font flags, and the ACAD 1001 itself is not kept. Another
        // application's 1001 and its groups fall through to the kept tags.
        if (tag.code == 1001) acad = tag.value == QLatin1String("ACAD");
        if (acad && tag.code == 1000) font.typeface = tag.value;
        else if (acad && tag.code == 1071) fontFlags = tag.value.toInt();
        else if (acad && tag.code == 1001) continue;
        else if (tag.code == 3) font.fontFile = tag.value;
        else if (tag.code == 4) bigFont = tag.value;
        else if (tag.code == 40) height = tag.value.toDouble();
        else if (tag.code == 41) width = tag.value.toDouble();
        else if (tag.code == 50) oblique = tag.value.toDouble() * std::numbers::pi / 180.0;
        else if (tag.code == 71) style.generationFlags = tag.value.toInt();
        else if (tag.code == 42) style.lastHeight = tag.value.toDouble();
        else if (tag.code != 70 && !isStructural(tag.code)) style.keptTags.push_back(tag);
    }
    // Example: flags 0x02000022 give bold, not italic, and 0x00 and 0x22 as the two bytes passed
    // to restoreFont.
    font.bold = fontFlags & BoldBit;
    font.italic = fontFlags & ItalicBit;
    style.restoreFont(font, bigFont, (fontFlags >> 8) & 0xFF, fontFlags & 0xFF);
    style.restoreSizes(height, width, oblique);
    style.sourceHandle = record.sourceHandle;
    style.keptGroups = record.groups;
}

// The writer makes the tables' heads anew, under the handles they had.
void DxfTableReader::noteTableHandle(const DxfSpan& head) const
{
    // Table names a head's group 2 may carry, each tied to the own-handle slot that receives its
    // group 5. A name not listed stores nothing.
    static const std::pair<QByteArrayView, DxfOwn::Object> Tables[] = {
        {"VPORT", DxfOwn::ViewportTable}, {"LTYPE", DxfOwn::LinetypeTable},     {"LAYER", DxfOwn::LayerTable},
        {"STYLE", DxfOwn::StyleTable},    {"VIEW", DxfOwn::ViewTable},          {"UCS", DxfOwn::UcsTable},
        {"APPID", DxfOwn::AppTable},      {"DIMSTYLE", DxfOwn::DimensionStyleTable},
        {"BLOCK_RECORD", DxfOwn::BlockRecordTable}};
    const QByteArrayView name = head.valueOf(2).trimmed();
    for (const auto& [table, object] : Tables)
        if (name == table)
            m_context.document.kept().ownHandles[object] = QString::fromLatin1(head.valueOf(5).trimmed());
}

// The active viewport is the engine's view; the writer makes it anew under its handle, so it
// is not kept.
void DxfTableReader::readViewport(const DxfRecord& record)
{
    // Any viewport other than *Active (case ignored) is kept, except in legacy files, where it is
    // dropped.
    if (valueOf(record, 2).compare(QLatin1String("*Active"), Qt::CaseInsensitive) != 0) {
        if (!m_context.legacy) m_context.document.kept().viewports.push_back(record);
        return;
    }
    // Once a view has been taken, later *Active entries are ignored. An *Active entry with a
    // missing or non-positive height or aspect records its handle but sets no view, so a later one
    // can still supply both.
    if (activeView) return;
    m_context.document.kept().ownHandles[DxfOwn::ActiveViewport] = record.sourceHandle;
    const double height = valueOf(record, 40).toDouble();
    const double aspect = valueOf(record, 41).toDouble();
    // Centered at 12/22, width is height × aspect: height 100 and aspect 1.5 give a 150 by 100
    // view.
    if (height > 0 && aspect > 0)
        activeView = CadView{valueOf(record, 12).toDouble(), valueOf(record, 22).toDouble(), height * aspect, height};
}
