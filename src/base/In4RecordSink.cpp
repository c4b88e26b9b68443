/*
 * Turns parser callbacks into the record. Section keys and fields go into its content. Points of
 * parcel-record sections are gathered into a polygon, which is handed to the record when the next
 * section opens or the lines end.
 */
#include "base/In4RecordSink.h"

#include "base/clsIn4Rec.h"

namespace {

// "SR,SC" carries the section's first field: the code is the part after the comma.
QString fieldCode(QStringView key)
{
    // "SR,SC" gives "SC"; a key with no comma gives lastIndexOf −1, plus 1 is 0, so the key is
    // returned whole.
    return key.sliced(key.lastIndexOf(u',') + 1).toString();
}

}  // namespace

void In4RecordSink::sectionOpened(In4Section section)
{
    closeOutline();
    m_record.m_content.addSection(In4SectionKey(section));
}

void In4RecordSink::fieldLine(In4Section, const In4Line& line)
{
    m_record.m_content.addField(fieldCode(line.key()), line.partList());
}

void In4RecordSink::pointLine(In4Section section, const In4Line::Point& point)
{
    if (section == In4Section::ParcelRecord) m_outline.append(QPointF(point.east, point.north));
}

void In4RecordSink::linesEnded()
{
    closeOutline();
}

void In4RecordSink::closeOutline()
{
    if (!m_outline.isEmpty()) m_record.addOutline(std::move(m_outline));
    m_outline = QPolygonF();
}
