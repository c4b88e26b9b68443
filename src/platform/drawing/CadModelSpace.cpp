/*
 * Keeps the drawing's entities in one ordered vector of shared pointers and hands out CadRef
 * handles that do not keep them alive. Each Add builds an entity and passes it to add, which
 * appends it, touches the document and returns the reference. append alone, used for entities read
 * from a file, does not touch the document. remove leaves a null hole instead of erasing from the
 * vector, and entities() closes the holes and renumbers slots before returning. Count and Item go
 * through entities(), so their indices never see a hole.
 */
#include "platform/drawing/CadModelSpace.h"

#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadPointEntity.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadText.h"

template <typename Entity>
CadRef<Entity> CadModelSpace::add(std::shared_ptr<Entity> entity)
{
    append(entity);
    m_document.touch();
    return CadRef<Entity>(entity);
}

CadRef<CadPolyline> CadModelSpace::AddPolyline(const std::vector<double>& vertices)
{
    // Needs whole x, y, z triples and at least two of them. For example, {0,0,5, 10,0,9} gives
    // vertices (0,0) and (10,0) at elevation 5; only the first z is used.
    if (vertices.size() % 3 != 0 || vertices.size() < 6)
        throw CadError::refused(QStringLiteral("Массив вершин полилинии должен содержать тройки x, y, z"));
    std::vector<PolyVertex> plan;
    plan.reserve(vertices.size() / 3);
    for (size_t i = 0; i < vertices.size(); i += 3) plan.push_back({vertices[i], vertices[i + 1]});
    return add(std::make_shared<CadPolyline>(m_document, std::move(plan), vertices[2]));
}

CadRef<CadLine> CadModelSpace::AddLine(const CadPoint& start, const CadPoint& end)
{
    return add(std::make_shared<CadLine>(m_document, start, end));
}

CadRef<CadCircle> CadModelSpace::AddCircle(const CadPoint& centre, double radius)
{
    return add(std::make_shared<CadCircle>(m_document, centre, radius));
}

CadRef<CadPointEntity> CadModelSpace::AddPoint(const CadPoint& location)
{
    return add(std::make_shared<CadPointEntity>(m_document, location));
}

CadRef<CadText> CadModelSpace::AddText(const QString& text, const CadPoint& insertion, double height)
{
    return add(std::make_shared<CadText>(m_document, text, insertion, height));
}

CadRef<CadHatch> CadModelSpace::AddHatch(int patternType, const QString& patternName, bool associativity)
{
    return add(std::make_shared<CadHatch>(m_document, patternType, patternName, associativity));
}

int CadModelSpace::Count() const
{
    return int(entities().size());
}

CadRef<CadEntity> CadModelSpace::Item(int index) const
{
    const auto& all = entities();
    if (index < 0 || size_t(index) >= all.size())
        throw CadError::refused(QStringLiteral("Нет объекта с номером %1").arg(index));
    // Indices run from 0 to Count()-1 of the compacted list, so they shift after a removal.
    return CadRef<CadEntity>(all[size_t(index)]);
}

const std::vector<std::shared_ptr<CadEntity>>& CadModelSpace::entities() const
{
    compact();
    return m_entities;
}

void CadModelSpace::append(std::shared_ptr<CadEntity> entity)
{
    // slot records the entity's index so that remove can find it without a search; compact keeps
    // it current.
    entity->slot = m_entities.size();
    m_entities.push_back(std::move(entity));
}

void CadModelSpace::remove(CadEntity& entity)
{
    // An index past the end, or a slot holding another entity, means this entity is not held
    // there. A second remove therefore does nothing and adds no extra hole.
    if (entity.slot >= m_entities.size() || m_entities[entity.slot].get() != &entity) return;
    // The vector slot becomes null, and the entity is released when this call ends unless another
    // shared owner still holds it.
    std::shared_ptr<CadEntity> gone = std::move(m_entities[entity.slot]);
    ++m_holes;
    m_document.touch();
}

void CadModelSpace::compact() const
{
    if (m_holes == 0) return;
    size_t kept = 0;
    // Survivors keep their order and are renumbered from 0. With holes at positions 1 and 3 out of
    // five, entities 0, 2 and 4 move to slots 0, 1 and 2.
    for (auto& entity : m_entities) {
        if (!entity) continue;
        entity->slot = kept;
        m_entities[kept++] = std::move(entity);
    }
    m_entities.resize(kept);
    m_holes = 0;
}
