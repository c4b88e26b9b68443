/*
 * Turns entity records into the document's entities or into records kept as they are. readEntities
 * pairs each owner with the VERTEX, ATTRIB and SEQEND records after it, then readOne splits each
 * record into Parts: the common groups, the 102 groups, the body tags and the xdata. Paper-space
 * records are kept whole in the document's kept paper space. Model-space records become a modelled
 * entity when they have no followers and DxfModelledEntities gives one back; otherwise they become
 * a CadForeignEntity that keeps its body tags. finish then gives both kinds their layer, linetype,
 * colour, lineweight, source handle, kept tags and xdata. For legacy input, keepWhole and bodyTags
 * add the subclass markers.
 */
#include "platform/drawing/DxfEntityReader.h"

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadEntity.h"
#include "platform/drawing/CadForeignEntity.h"
#include "platform/drawing/DxfLegacy.h"
#include "platform/drawing/DxfModelledEntities.h"

namespace {

// Linetype scale, visibility, colours, transparency, shadows, the layout's name, and the
// material, visual and plot styles the entity points to.
bool isCommonKept(int code)
{
    // These are copied as text into Parts::keptCommon, and the entity writer writes them back
    // after the other common groups.
    return code == 48 || code == 60 || code == 420 || code == 430 || code == 440 || code == 284 || code == 410
        || code == 347 || code == 348 || code == 390;
}

// Proxy graphics, which would show the entity as it was before the program changed it.
bool isCommonDropped(int code)
{
    // split puts these neither in keptCommon nor in the body, so they are not written back.
    return code == 92 || code == 160 || code == 310;
}

bool isFollower(QByteArrayView type)
{
    return type == "VERTEX" || type == "ATTRIB" || type == "SEQEND";
}

bool hasFollowers(const DxfSpan& record)
{
    const QByteArrayView type = record[0].value;
    // A POLYLINE always owns followers. An INSERT owns them only when group 66, trimmed, is "1".
    return type == "POLYLINE" || (type == "INSERT" && record.valueOf(66).trimmed() == "1");
}

// Calls back with every record and the VERTEX or ATTRIB records up to the SEQEND that follow
// a POLYLINE or an INSERT with attributes; such records without their owner are dropped.
template <typename Visit>
void forEachWithFollowers(const std::vector<DxfSpan>& records, Visit visit)
{
    for (size_t i = 0; i < records.size(); ++i) {
        // Only a follower with no owner before it reaches this point, so it is dropped. For
        // example, an ATTRIB after an INSERT with no 66 group.
        if (isFollower(records[i][0].value)) continue;
        const size_t owner = i;
        std::vector<DxfSpan> followers;
        // For POLYLINE, VERTEX, VERTEX, SEQEND, LINE, the visits are (POLYLINE, [VERTEX, VERTEX,
        // SEQEND]) and then (LINE, []). Without a SEQEND, collecting stops at the first record
        // that is not a follower.
        if (hasFollowers(records[owner]))
            while (i + 1 < records.size() && isFollower(records[i + 1][0].value)) {
                followers.push_back(records[++i]);
                if (followers.back()[0].value == "SEQEND") break;
            }
        visit(records[owner], std::move(followers));
    }
}

}  // namespace

// The kind of value comes from the code range: up to 1009 it is text, from 1010 to 1059 it is a
// real, and above that it is an integer.
static XDataItem xdataItem(const DxfReadContext& context, const DxfRawTag& tag)
{
    if (tag.code <= 1009) return {tag.code, context.text(tag)};
    if (tag.code <= 1059) return {tag.code, context.real(tag)};
    return {tag.code, context.integer(tag)};
}

// The order of the checks matters. Codes of 1000 and above always go to xdata. A 102 whose value
// starts with "{" opens a group, and every tag up to and including the closing 102 goes to groups.
// The first 100 marker other than AcDbEntity sends every later tag to the body. The AcDbEntity
// marker itself is never kept. Body entries point into the record, so Parts must not outlive it.
DxfEntityReader::Parts DxfEntityReader::split(const DxfSpan& record) const
{
    Parts parts;
    parts.type = m_context.text(record[0]);
    bool common = true;
    bool inGroup = false;
    for (size_t i = 1; i < record.size(); ++i) {
        const DxfRawTag& tag = record[i];
        if (tag.code >= 1000) {
            parts.xdata.push_back(xdataItem(m_context, tag));
            continue;
        }
        if (tag.code == 102 || inGroup) {
            if (tag.code == 102) inGroup = tag.value.startsWith("{");
            parts.groups.push_back({tag.code, m_context.text(tag)});
            continue;
        }
        if (tag.code == 100 && tag.value != "AcDbEntity") common = false;
        if (!common || tag.code == 100) {
            if (tag.code != 100 || tag.value != "AcDbEntity") parts.body.push_back(&tag);
            continue;
        }
        switch (tag.code) {
        case 5: parts.handle = m_context.text(tag); break;
        // The owner is dropped; the writer writes the owner it is given.
        case 330: break;
        case 67: parts.paperSpace = m_context.integer(tag) == 1; break;
        // An empty layer name is read as layer "0".
        case 8: parts.layer = m_context.text(tag).isEmpty() ? QStringLiteral("0") : m_context.text(tag); break;
        case 6: parts.linetype = m_context.text(tag); break;
        case 62: parts.color = m_context.integer(tag); break;
        case 370: parts.lineweight = m_context.integer(tag); break;
        default:
            if (isCommonKept(tag.code)) parts.keptCommon.push_back({tag.code, m_context.text(tag)});
            else if (!isCommonDropped(tag.code)) parts.body.push_back(&tag);
        }
    }
    return parts;
}

void DxfEntityReader::readEntities(const DxfSpan& section) const
{
    forEachWithFollowers(section.records(), [&](const DxfSpan& owner, std::vector<DxfSpan> followers) {
        readOne(owner, std::move(followers));
    });
}

void DxfEntityReader::readOne(const DxfSpan& record, std::vector<DxfSpan> followers) const
{
    const Parts parts = split(record);
    // A paper-space entity never becomes an engine entity. It is kept whole with its followers so
    // that it can be written back as it was read.
    if (parts.paperSpace) {
        DxfRecord kept = keepWhole(record);
        for (const DxfSpan& follower : followers) kept.followers.push_back(keepWhole(follower));
        m_context.document.kept().paperSpace.push_back(std::move(kept));
        return;
    }
    // A record with followers always goes to foreign, so that the followers are kept with it.
    std::shared_ptr<CadEntity> entity = followers.empty() ? modelled(parts) : nullptr;
    if (!entity) entity = foreign(parts, std::move(followers));
    // Both kinds of entity get the same common state.
    finish(*entity, parts);
    m_context.document.ModelSpace().append(std::move(entity));
}

// A CadError thrown while the record is read makes this return nullptr, and readOne then keeps the
// record as a foreign entity.
std::shared_ptr<CadEntity> DxfEntityReader::modelled(const Parts& parts) const
{
    try {
        return DxfModelledEntities::read(m_context, parts.type, parts.body);
    } catch (const CadError&) {
        return nullptr;  // a value the engine refuses: kept as it is
    }
}

std::vector<DxfTag> DxfEntityReader::bodyTags(const Parts& parts) const
{
    std::vector<DxfTag> tags;
    for (const DxfRawTag* tag : parts.body) tags.push_back({tag->code, m_context.text(*tag)});
    // For legacy input, DxfLegacy adds the markers that the type's body lacks.
    return m_context.legacy ? DxfLegacy::withMarkers(parts.type, tags) : tags;
}

std::shared_ptr<CadEntity> DxfEntityReader::foreign(const Parts& parts, std::vector<DxfSpan> followers) const
{
    // The record starts with no followers and keeps the 102 groups taken from the source.
    DxfRecord record{parts.type, parts.handle, bodyTags(parts), {}, parts.groups};
    for (const DxfSpan& follower : followers) record.followers.push_back(keepWhole(follower));
    QString objectName;
    // The last 100 marker in the body names the object. When the body has none, DxfLegacy derives
    // the name from the type and the tags.
    for (const DxfTag& tag : record.tags)
        if (tag.code == 100) objectName = tag.value;
    if (objectName.isEmpty()) objectName = DxfLegacy::objectName(parts.type, record.tags);
    return std::make_shared<CadForeignEntity>(m_context.document, std::move(record), objectName);
}

void DxfEntityReader::finish(CadEntity& entity, const Parts& parts) const
{
    CadDocument& document = m_context.document;
    entity.restoreLayer(document.Layers().insert(parts.layer));
    // An empty linetype means the document's ByLayer record. Any other name is inserted into the
    // linetype table.
    entity.restoreLinetype(parts.linetype.isEmpty() ? document.Linetypes().find(QStringLiteral("ByLayer"))
                                                    : &document.Linetypes().insert(parts.linetype));
    entity.restoreColor(parts.color);
    entity.restoreLineweight(parts.lineweight);
    entity.sourceHandle = parts.handle;
    entity.keptCommonTags = parts.keptCommon;
    entity.keptGroups = parts.groups;
    for (const XDataItem& item : parts.xdata) {
        entity.xdata().append(item);
        // Each application named by a 1001 item is registered with the document.
        if (item.code == 1001) document.registerApplication(item.value.toString());
    }
}

// A record kept whole: an R12 one gets the markers of the entity and of its type.
DxfRecord DxfEntityReader::keepWhole(const DxfSpan& record) const
{
    // Legacy records are rebuilt in this order: an AcDbEntity marker, then 67 only in paper space,
    // the layer, then the linetype and the colour only when they are not the defaults, then the
    // body with its markers, and the xdata as text last.
    if (!m_context.legacy) return m_context.keep(record);
    const Parts parts = split(record);
    DxfRecord kept{parts.type, parts.handle, {{100, QStringLiteral("AcDbEntity")}}, {}, {}};
    if (parts.paperSpace) kept.tags.push_back({67, QStringLiteral("1")});
    kept.tags.push_back({8, parts.layer});
    if (!parts.linetype.isEmpty()) kept.tags.push_back({6, parts.linetype});
    if (parts.color != 256) kept.tags.push_back({62, QString::number(parts.color)});
    for (const DxfTag& tag : bodyTags(parts)) kept.tags.push_back(tag);
    for (const XDataItem& item : parts.xdata) kept.tags.push_back({item.code, item.value.toString()});
    return kept;
}

// The grouping is the same as in readEntities, but every record is kept whole and paper space is
// not set apart.
std::vector<DxfRecord> DxfEntityReader::keepEntities(const std::vector<DxfSpan>& records) const
{
    std::vector<DxfRecord> kept;
    forEachWithFollowers(records, [&](const DxfSpan& owner, const std::vector<DxfSpan>& followers) {
        kept.push_back(keepWhole(owner));
        for (const DxfSpan& follower : followers) kept.back().followers.push_back(keepWhole(follower));
    });
    return kept;
}
