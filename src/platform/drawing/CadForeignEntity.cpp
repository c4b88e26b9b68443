/*
 * Gives a kept foreign DXF record extents and a selection shape: the shape ForeignShapeBuilder
 * builds from its groups is used when it shows anything, otherwise the bare coordinate pairs found
 * among the groups.
 */
#include "platform/drawing/CadForeignEntity.h"

#include "platform/drawing/ForeignShapeBuilder.h"

CadForeignEntity::CadForeignEntity(CadDocument& document, DxfRecord record, QString objectName)
    : CadEntity(document)
    , m_record(std::move(record))
    , m_objectName(std::move(objectName))
{
}

// Points are groups 10 to 18 followed by their y (20 to 28); z is left at 0.
std::vector<CadPoint> CadForeignEntity::points() const
{
    std::vector<CadPoint> out;
    const std::vector<DxfTag>& tags = m_record.tags;
    for (size_t i = 0; i + 1 < tags.size(); ++i) {
        // A pair counts only when the next group has exactly the y code: 10 "1.5" then 20 "2"
        // gives (1.5, 2, 0), while 10 followed by 30 is skipped; both values must parse.
        if (tags[i].code < 10 || tags[i].code > 18 || tags[i + 1].code != tags[i].code + 10) continue;
        bool okX = false, okY = false;
        const double x = tags[i].value.toDouble(&okX);
        const double y = tags[i + 1].value.toDouble(&okY);
        if (okX && okY) out.push_back({x, y, 0.0});
    }
    return out;
}

const ShownShape& CadForeignEntity::shown() const
{
    if (!m_shown) m_shown = ForeignShapeBuilder(document()).build(m_record);
    return *m_shown;
}

CadBox CadForeignEntity::extents() const
{
    if (!shown().isEmpty()) return shown().box();
    CadBox box;
    for (const CadPoint& p : points()) box.add(p);
    return box;
}

SelectionShape CadForeignEntity::selectionShape() const
{
    SelectionShape shape;
    if (shown().isEmpty()) {
        for (const CadPoint& p : points()) shape.paths.push_back({QPointF(p.x, p.y)});
        return shape;
    }
    shape.paths = shown().paths;
    for (const ShownText& text : shown().texts) {
        const auto& c = text.corners;
        // Each text becomes a closed outline of its four corners, five points ending back at the
        // first.
        shape.paths.push_back({c[0], c[1], c[2], c[3], c[0]});
    }
    shape.filled = !shown().texts.empty() && shown().paths.empty();
    return shape;
}
