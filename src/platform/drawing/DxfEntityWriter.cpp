/*
 * Writes entities through a DxfSink, using handles that a DxfHandles has already assigned. For
 * each entity, write emits the common groups, then the type's body, then the xdata, and then, for
 * a foreign entity, each kept follower as a record of its own that the entity owns. Groups holding
 * a default value (colour 256, lineweight -1, extrusion 0,0,1, zero thickness) are left out,
 * mirroring the defaults in the reader's Parts. Angles the engine holds in radians are written in
 * degrees.
 */
#include "platform/drawing/DxfEntityWriter.h"

#include <cmath>
#include <numbers>

#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadForeignEntity.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadLayer.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadLinetype.h"
#include "platform/drawing/CadPointEntity.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadText.h"
#include "platform/drawing/CadTextStyle.h"
#include "platform/drawing/DxfHandles.h"
#include "platform/drawing/DxfSink.h"

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
// The format's limit for a text of extended data.
constexpr int XDataTextBytes = 255;

}  // namespace

void DxfEntityWriter::write(const CadEntity& entity, quint64 owner)
{
    common(entity, owner);
    body(entity);
    xdata(entity);
    // Followers come last because each is a separate record, and each gives the entity's handle as
    // its owner.
    if (const auto* foreign = dynamic_cast<const CadForeignEntity*>(&entity))
        for (const DxfRecord& follower : foreign->record().followers) writeRecord(follower, m_handles.of(&entity));
}

void DxfEntityWriter::common(const CadEntity& entity, quint64 owner)
{
    // The 102 groups kept from the source are passed to begin along with the handle and the owner.
    m_sink.begin(entity.dxfName(), m_handles.of(&entity), owner, 5, entity.keptGroups);
    m_sink.ascii(100, "AcDbEntity");
    m_sink.text(8, entity.Layer());
    const CadLinetype* linetype = entity.linetypeRecord();
    // There is no 6 group when there is no linetype record or when its name is ByLayer in any
    // case.
    if (linetype && linetype->Name().compare(QLatin1String("ByLayer"), Qt::CaseInsensitive) != 0)
        m_sink.text(6, linetype->Name());
    if (entity.Color() != 256) m_sink.integer(62, entity.Color());
    if (entity.Lineweight() != -1) m_sink.integer(370, entity.Lineweight());
    m_sink.kept(entity.keptCommonTags);
}

void DxfEntityWriter::body(const CadEntity& entity)
{
    if (const auto* line = dynamic_cast<const CadLine*>(&entity)) {
        m_sink.ascii(100, "AcDbLine");
        if (entity.thickness != 0) m_sink.real(39, entity.thickness);
        m_sink.point(10, line->StartPoint());
        m_sink.point(11, line->EndPoint());
        extrusion(entity);
    } else if (const auto* circle = dynamic_cast<const CadCircle*>(&entity)) {
        m_sink.ascii(100, "AcDbCircle");
        if (entity.thickness != 0) m_sink.real(39, entity.thickness);
        m_sink.point(10, circle->Center());
        m_sink.real(40, circle->Radius());
        extrusion(entity);
    } else if (const auto* point = dynamic_cast<const CadPointEntity*>(&entity)) {
        m_sink.ascii(100, "AcDbPoint");
        m_sink.point(10, point->Coordinates());
        if (entity.thickness != 0) m_sink.real(39, entity.thickness);
        extrusion(entity);
    } else if (const auto* text = dynamic_cast<const CadText*>(&entity)) {
        this->text(*text);
    } else if (const auto* polyline = dynamic_cast<const CadPolyline*>(&entity)) {
        this->polyline(*polyline);
    } else if (const auto* hatch = dynamic_cast<const CadHatch*>(&entity)) {
        this->hatch(*hatch);
    } else if (const auto* foreign = dynamic_cast<const CadForeignEntity*>(&entity)) {
        // A foreign entity's body tags are written as read, including its own subclass markers.
        m_sink.kept(foreign->record().tags);
    }
}

void DxfEntityWriter::extrusion(const CadEntity& entity)
{
    // Only an extrusion other than the default 0,0,1 is written.
    if (entity.extrusion != CadPoint{0.0, 0.0, 1.0}) m_sink.point(210, entity.extrusion);
}

void DxfEntityWriter::text(const CadText& text)
{
    m_sink.ascii(100, "AcDbText");
    if (text.thickness != 0) m_sink.real(39, text.thickness);
    m_sink.point(10, text.InsertionPoint());
    m_sink.real(40, text.Height());
    m_sink.text(1, text.TextString());
    // The rotation is held in radians. For example, π/2 is written as 90.
    if (text.Rotation() != 0) m_sink.real(50, text.Rotation() * DegreesPerRadian);
    if (text.ScaleFactor() != 1) m_sink.real(41, text.ScaleFactor());
    if (text.ObliqueAngle() != 0) m_sink.real(51, text.ObliqueAngle() * DegreesPerRadian);
    m_sink.text(7, text.StyleName());
    if (text.generationFlags != 0) m_sink.integer(71, text.generationFlags);
    if (text.HorizontalAlignment() != 0) m_sink.integer(72, text.HorizontalAlignment());
    if (text.hasAlignmentPoint()) m_sink.point(11, text.TextAlignmentPoint());
    extrusion(text);
    // A TEXT record carries a second AcDbText marker, and the vertical alignment follows it.
    m_sink.ascii(100, "AcDbText");
    if (text.VerticalAlignment() != 0) m_sink.integer(73, text.VerticalAlignment());
}

void DxfEntityWriter::polyline(const CadPolyline& polyline)
{
    m_sink.ascii(100, "AcDbPolyline");
    m_sink.integer(90, int(polyline.vertices().size()));
    // The closed bit 1 is ORed into the kept flags. For example, a closed polyline with plineFlags
    // 128 is written with 129.
    m_sink.integer(70, (polyline.Closed() ? 1 : 0) | polyline.plineFlags);
    if (polyline.ConstantWidth() != 0) m_sink.real(43, polyline.ConstantWidth());
    if (polyline.Elevation() != 0) m_sink.real(38, polyline.Elevation());
    if (polyline.thickness != 0) m_sink.real(39, polyline.thickness);
    for (const PolyVertex& v : polyline.vertices()) {
        m_sink.real(10, v.x);
        m_sink.real(20, v.y);
        // The widths are written as a pair when either one is nonzero. A bulge is written only
        // when it is nonzero.
        if (v.startWidth != 0 || v.endWidth != 0) {
            m_sink.real(40, v.startWidth);
            m_sink.real(41, v.endWidth);
        }
        if (v.bulge != 0) m_sink.real(42, v.bulge);
    }
    extrusion(polyline);
}

// Loops are written as polyline paths; the hatch keeps no link to boundary objects.
void DxfEntityWriter::hatch(const CadHatch& hatch)
{
    m_sink.ascii(100, "AcDbHatch");
    // Only z carries data here: the x and y of the elevation point are written as 0.
    m_sink.point(10, {0.0, 0.0, hatch.elevation});
    m_sink.point(210, hatch.extrusion);
    m_sink.text(2, hatch.PatternName());
    m_sink.integer(70, hatch.isSolid() ? 1 : 0);
    // The hatch is always written as not associative, since no boundary objects are linked.
    m_sink.integer(71, 0);
    m_sink.integer(91, hatch.NumberOfLoops());
    for (const CadHatch::Loop& loop : hatch.loops()) {
        bool bulged = false;
        for (const PolyVertex& v : loop.vertices) bulged = bulged || v.bulge != 0;
        // Bit 2 marks a polyline path. The hatch reader clears it when it stores the loop, so it
        // is never held twice.
        m_sink.integer(92, loop.flags | 2);
        // When any vertex bulges, every vertex gets a 42 group, including the zero ones.
        m_sink.integer(72, bulged ? 1 : 0);
        m_sink.integer(73, 1);
        m_sink.integer(93, int(loop.vertices.size()));
        for (const PolyVertex& v : loop.vertices) {
            m_sink.real(10, v.x);
            m_sink.real(20, v.y);
            if (bulged) m_sink.real(42, v.bulge);
        }
        // Zero source boundary objects.
        m_sink.integer(97, 0);
    }
    // 75 and 76 are always written as 0 and 1. A solid hatch gets no pattern groups, and the seed
    // count 98 is always 0.
    m_sink.integer(75, 0);
    m_sink.integer(76, 1);
    if (!hatch.isSolid()) hatchPattern(hatch);
    m_sink.integer(98, 0);
}

// Pattern lines stand in the file scaled and turned as the hatch draws them.
void DxfEntityWriter::hatchPattern(const CadHatch& hatch)
{
    // The base of each line is turned by the pattern angle. Its offset (shift, spacing) is turned
    // by the line's own total angle. For example, with a pattern angle of 90°, scale 2, line angle
    // 0, base (1,0), shift 0 and spacing 1, the result is angle 90, base (0,2) and offset (-2,0).
    const double scale = hatch.PatternScale();
    const auto turn = [](double x, double y, double radians) {
        return QPointF(x * std::cos(radians) - y * std::sin(radians), x * std::sin(radians) + y * std::cos(radians));
    };
    m_sink.real(52, hatch.PatternAngle() * DegreesPerRadian);
    m_sink.real(41, scale);
    m_sink.integer(77, 0);
    m_sink.integer(78, int(hatch.patternLines().size()));
    for (const HatchPatternLine& line : hatch.patternLines()) {
        const double angle = line.angle / DegreesPerRadian + hatch.PatternAngle();
        const QPointF base = turn(line.baseX * scale, line.baseY * scale, hatch.PatternAngle());
        const QPointF offset = turn(line.shift * scale, line.spacing * scale, angle);
        m_sink.real(53, angle * DegreesPerRadian);
        m_sink.real(43, base.x());
        m_sink.real(44, base.y());
        m_sink.real(45, offset.x());
        m_sink.real(46, offset.y());
        m_sink.integer(79, int(line.dashes.size()));
        // Dash lengths are scaled just like the base and the offset.
        for (double dash : line.dashes) m_sink.real(49, dash * scale);
    }
}

void DxfEntityWriter::xdata(const CadEntity& entity)
{
    for (const XDataItem& item : entity.xdata().items()) {
        // Strings are cut to the format's byte limit. A 1005 handle goes through kept rather than
        // text. Codes 1010–1059 are written as reals and 1060–1071 as integers. Every other code
        // is written as text.
        if (item.code == 1000) m_sink.textCut(1000, item.value.toString(), XDataTextBytes);
        else if (item.code == 1005) m_sink.kept(DxfTag{1005, item.value.toString()});
        else if (item.code >= 1010 && item.code <= 1059) m_sink.real(item.code, item.value.toDouble());
        else if (item.code >= 1060 && item.code <= 1071) m_sink.integer(item.code, item.value.toInt());
        else m_sink.text(item.code, item.value.toString());
    }
}

void DxfEntityWriter::writeRecord(const DxfRecord& record, quint64 owner, bool paperSpace)
{
    // The kept record is written under the handle assigned to this DxfRecord's address, with its
    // tags in their order.
    m_sink.begin(record.type, m_handles.of(&record), owner, 5, record.groups);
    bool marked = false;
    for (const DxfTag& tag : record.tags) {
        m_sink.kept(tag);
        // In paper space, a 67 set to 1 is inserted right after the first AcDbEntity marker,
        // unless the record already has a 67 anywhere.
        if (paperSpace && !marked && tag.code == 100 && tag.value == QLatin1String("AcDbEntity")) {
            marked = true;
            bool has67 = false;
            for (const DxfTag& t : record.tags) has67 = has67 || t.code == 67;
            if (!has67) m_sink.integer(67, 1);
        }
    }
    // Followers are owned by this record's handle and inherit the paper-space flag.
    for (const DxfRecord& follower : record.followers) writeRecord(follower, m_handles.of(&record), paperSpace);
}
