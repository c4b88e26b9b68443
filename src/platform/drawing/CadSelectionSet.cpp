/*
 * Holds a named set of model-space entities as weak pointers in selection order, plus a set of raw
 * addresses used to refuse duplicates. Count, Item and selectIn first drop entities that have
 * expired and rebuild the address set. This keeps an erased entity's reused address from blocking
 * a new entity. Select and SelectByPolygon check the mode and turn the points into a plan-view
 * area. selectIn then tests each visible entity that passes the filter, first by its box and then
 * by its shape.
 */
#include "platform/drawing/CadSelectionSet.h"

#include <algorithm>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadEntity.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadLayer.h"
#include "platform/drawing/SelectionFilter.h"
#include "platform/drawing/SelectionGeometry.h"

namespace {

QPointF plan(const CadPoint& p)
{
    // z is dropped; selection works in plan.
    return {p.x, p.y};
}

bool overlaps(const CadBox& box, const SelectionArea& area)
{
    // A cheap box test runs before the exact shape test; an empty box never overlaps.
    return !box.isEmpty() && box.min.x <= area.maxX() && area.minX() <= box.max.x && box.min.y <= area.maxY()
        && area.minY() <= box.max.y;
}

}  // namespace

std::vector<std::shared_ptr<CadEntity>> CadSelectionSet::entities() const
{
    std::vector<std::shared_ptr<CadEntity>> live;
    for (const auto& item : m_items)
        if (auto entity = item.lock()) live.push_back(std::move(entity));
    return live;
}

// Entities erased since they were selected leave the set.
void CadSelectionSet::compact() const
{
    const auto gone = [&](const std::weak_ptr<CadEntity>& item) { return item.expired(); };
    // The address set is rebuilt only when some entity has expired.
    if (std::none_of(m_items.begin(), m_items.end(), gone)) return;
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), gone), m_items.end());
    m_held.clear();
    for (const auto& item : m_items) m_held.insert(item.lock().get());
}

int CadSelectionSet::Count() const
{
    compact();
    return int(m_items.size());
}

CadRef<CadEntity> CadSelectionSet::Item(int index) const
{
    compact();
    // Indices count only live entities, because compact runs first.
    if (index < 0 || size_t(index) >= m_items.size())
        throw CadError::refused(QStringLiteral("Нет объекта с номером %1 в наборе %2").arg(index).arg(m_name));
    return CadRef<CadEntity>(m_items[size_t(index)].lock());
}

void CadSelectionSet::Clear()
{
    m_items.clear();
    m_held.clear();
}

void CadSelectionSet::Delete()
{
    m_document.SelectionSets().remove(*this);
}

void CadSelectionSet::Erase()
{
    std::vector<std::weak_ptr<CadEntity>> locked;
    for (const auto& entity : entities()) {
        if (entity->layerRecord().Lock())
            locked.push_back(entity);
        else
            entity->Erase();
    }
    Clear();
    // Entities on locked layers come back after Clear, in their old relative order.
    for (const auto& entity : locked) add(entity.lock());
}

void CadSelectionSet::Select(int mode, const CadPoint& corner1, const CadPoint& corner2, const std::vector<int>& filterType,
                             const QVariantList& filterData)
{
    if (mode != 0 && mode != 1) throw CadError::refused(QStringLiteral("Режим выбора не поддерживается: %1").arg(mode));
    selectIn(SelectionArea::rectangle(plan(corner1), plan(corner2)), mode == 0, SelectionFilter(filterType, filterData));
}

void CadSelectionSet::SelectByPolygon(int mode, const std::vector<CadPoint>& points, const std::vector<int>& filterType,
                                      const QVariantList& filterData)
{
    if (mode != 6 && mode != 7) throw CadError::refused(QStringLiteral("Режим выбора не поддерживается: %1").arg(mode));
    if (points.size() < 3) throw CadError::refused(QStringLiteral("В многоугольнике выбора меньше трех вершин"));
    std::vector<QPointF> polygon;
    for (const CadPoint& p : points) polygon.push_back(plan(p));
    selectIn(SelectionArea(std::move(polygon)), mode == 6, SelectionFilter(filterType, filterData));
}

void CadSelectionSet::selectIn(const SelectionArea& area, bool window, const SelectionFilter& filter)
{
    compact();  // an erased entity's address may belong to a new one by now
    for (const auto& entity : m_document.ModelSpace().entities()) {
        if (!entity->layerRecord().isVisible() || !filter.matches(*entity)) continue;
        if (!overlaps(entity->extents(), area)) continue;
        const SelectionShape shape = entity->selectionShape();
        // Window mode needs the whole shape inside the area; crossing mode accepts any contact.
        if (window ? area.encloses(shape) : area.touches(shape)) add(entity);
    }
}

void CadSelectionSet::add(const std::shared_ptr<CadEntity>& entity)
{
    // Null and already-held entities are ignored, so repeated selections never add duplicates.
    if (!entity || !m_held.insert(entity.get()).second) return;
    m_items.push_back(entity);
}
