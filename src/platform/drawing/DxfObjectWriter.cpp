/*
 * Writes the OBJECTS section. plan must run first. It gives each kept object a handle once its
 * owner has one and lists the written ones in file order. When the file had no objects, it
 * reserves handles instead for the writer's own root, groups and layout dictionaries and its two
 * layouts. write then emits either those five objects or the kept ones, dropping dictionary
 * entries whose target was not written. writeKept reads m_handles, which only plan sets.
 */
#include "platform/drawing/DxfObjectWriter.h"

#include "platform/drawing/DxfHandles.h"
#include "platform/drawing/DxfReadContext.h"
#include "platform/drawing/DxfSink.h"

using namespace DxfOwn;

// The owner is the 330 group before the first subclass marker, outside the application groups.
QString DxfObjectWriter::ownerOf(const DxfRecord& object)
{
    // A 102 group opening with "{" enters an application group and its closing 102 leaves it, so a
    // 330 inside is not taken for the owner. The result is empty when a marker comes before any
    // such 330.
    bool inGroup = false;
    for (const DxfTag& tag : object.tags) {
        if (tag.code == 102) inGroup = tag.value.startsWith(u'{');
        else if (tag.code == 100) break;
        else if (tag.code == 330 && !inGroup) return tag.value;
    }
    return {};
}

// An object is written when its owner is: objects owned by objects further on wait for them.
void DxfObjectWriter::plan(DxfHandles& handles, DxfOwnHandles& own)
{
    m_handles = &handles;
    if (m_kept.objects.empty()) {
        // Five fresh handles, RootDictionary to PaperLayout, none tied to a kept record.
        for (int f = RootDictionary; f <= PaperLayout; ++f) own[f] = handles.assign(nullptr);
        return;
    }
    std::vector<const DxfRecord*> waiting;
    for (const DxfRecord& object : m_kept.objects) waiting.push_back(&object);
    // Passes repeat until one assigns nothing. An object is assigned when its owner is empty, "0"
    // or already holds a handle. A dictionary listed before its owner waits one pass, and an
    // object whose owner never gets a handle is never assigned and so never written.
    for (bool progress = true; progress;) {
        progress = false;
        for (const DxfRecord*& object : waiting) {
            if (!object) continue;
            const QString owner = ownerOf(*object).trimmed();
            if (!owner.isEmpty() && owner != QLatin1String("0") && !handles.translate(owner)) continue;
            handles.assign(object, object->sourceHandle);
            object = nullptr;
            progress = true;
        }
    }
    for (const DxfRecord& object : m_kept.objects)
        if (handles.of(&object)) m_written.push_back(&object);
    for (const Object layout : {ModelLayout, PaperLayout})
        own[layout] = handles.translate(m_kept.ownHandles[layout]).value_or(0);
}

void DxfObjectWriter::write(DxfSink& sink, const DxfOwnHandles& own) const
{
    sink.section("OBJECTS");
    if (m_kept.objects.empty()) writeOwn(sink, own);
    for (const DxfRecord* object : m_written) writeKept(sink, *object);
    sink.endSection();
}

// A dictionary's entry is its name (3) and the pointer that follows (350 or 360): the name
// goes when the pointer does.
void DxfObjectWriter::writeKept(DxfSink& sink, const DxfRecord& object) const
{
    sink.text(0, object.type);
    sink.handle(5, m_handles->of(&object));
    const std::vector<DxfTag>& tags = object.tags;
    for (size_t i = 0; i < tags.size(); ++i) {
        // A 3 group directly followed by a 350 or 360 is a dictionary entry; when the sink does
        // not hold that pointer both groups are skipped.
        const bool entry = tags[i].code == 3 && i + 1 < tags.size() && (tags[i + 1].code == 350 || tags[i + 1].code == 360);
        if (entry && !sink.holds(tags[i + 1])) {
            ++i;
            continue;
        }
        if (tags[i].code == 102 && tags[i].value.startsWith(u'{')) {
            // The whole application group goes to the sink at once, from its opening 102 to the
            // next 102 inclusive. Without a closing 102 it runs to the end of the tags and the
            // loop ends.
            const size_t end = std::find_if(tags.begin() + long(i) + 1, tags.end(), [](const DxfTag& t) { return t.code == 102; }) - tags.begin();
            sink.applicationGroups({tags.begin() + long(i), tags.begin() + long(std::min(end + 1, tags.size()))});
            i = end;
            continue;
        }
        sink.kept(tags[i]);
    }
}

void DxfObjectWriter::writeOwn(DxfSink& sink, const DxfOwnHandles& own) const
{
    sink.begin("DICTIONARY", own[RootDictionary], 0);
    sink.ascii(100, "AcDbDictionary");
    sink.integer(281, 1);
    sink.ascii(3, "ACAD_GROUP");
    sink.handle(350, own[GroupDictionary]);
    sink.ascii(3, "ACAD_LAYOUT");
    sink.handle(350, own[LayoutDictionary]);
    // The groups dictionary (entries 0) stays empty; the layout dictionary lists Layout1 and Model
    // with the two layouts' handles.
    for (const auto& [dictionary, entries] : {std::pair{GroupDictionary, 0}, std::pair{LayoutDictionary, 2}}) {
        sink.begin("DICTIONARY", own[dictionary], own[RootDictionary]);
        sink.ascii(100, "AcDbDictionary");
        sink.integer(281, 1);
        if (entries == 0) continue;
        sink.ascii(3, "Layout1");
        sink.handle(350, own[PaperLayout]);
        sink.ascii(3, "Model");
        sink.handle(350, own[ModelLayout]);
    }
    layout(sink, own, ModelLayout, "Model", ModelRecord, 0);
    layout(sink, own, PaperLayout, "Layout1", PaperRecord, 1);
}

void DxfObjectWriter::layout(DxfSink& sink, const DxfOwnHandles& own, Object layout, const char* name, Object record,
                             int order) const
{
    // Plot settings, limits and flags are fixed values. Only the name, the order and the handles
    // vary, with the final 330 pointing back to the space's block record.
    sink.begin("LAYOUT", own[layout], own[LayoutDictionary]);
    sink.ascii(100, "AcDbPlotSettings");
    for (int code : {1, 2, 4, 6}) sink.ascii(code, "");
    for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) sink.real(code, 0.0);
    sink.real(142, 1.0);
    sink.real(143, 1.0);
    // The first 70 value is picked by order alone, 0 being the model layout.
    sink.integer(70, order == 0 ? 1712 : 688);
    for (int code : {72, 73, 74}) sink.integer(code, 0);
    sink.ascii(7, "");
    sink.integer(75, 0);
    sink.real(147, 1.0);
    sink.real(148, 0.0);
    sink.real(149, 0.0);
    sink.ascii(100, "AcDbLayout");
    sink.ascii(1, name);
    sink.integer(70, 1);
    sink.integer(71, order);
    for (const auto& [code, value] : {std::pair{10, 0.0}, {20, 0.0}, {11, 420.0}, {21, 297.0}}) sink.real(code, value);
    sink.point(12, {});
    sink.point(14, {});
    sink.point(15, {});
    sink.real(146, 0.0);
    sink.point(13, {});
    sink.point(16, {1.0, 0.0, 0.0});
    sink.point(17, {0.0, 1.0, 0.0});
    sink.integer(76, 0);
    sink.handle(330, own[record]);
}
