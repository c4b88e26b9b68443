#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadRef.h"

class CadDocument;
class CadEntity;
class CadPolyline;
class CadLine;
class CadCircle;
class CadPointEntity;
class CadText;
class CadHatch;

// The entities of the drawing, in the order they were made or read. Each Add returns the new
// entity on the document's active layer, linetype and (for texts) text style.
class CadModelSpace {
public:
    explicit CadModelSpace(CadDocument& document) : m_document(document) {}
    CadModelSpace(const CadModelSpace&) = delete;
    CadModelSpace& operator=(const CadModelSpace&) = delete;

    // One flat array of x, y, z triples, at least two vertices; the polyline lies at the z
    // of its first vertex.
    CadRef<CadPolyline> AddPolyline(const std::vector<double>& vertices);
    CadRef<CadLine> AddLine(const CadPoint& start, const CadPoint& end);
    CadRef<CadCircle> AddCircle(const CadPoint& centre, double radius);
    CadRef<CadPointEntity> AddPoint(const CadPoint& location);
    CadRef<CadText> AddText(const QString& text, const CadPoint& insertion, double height);
    CadRef<CadHatch> AddHatch(int patternType, const QString& patternName, bool associativity);
    int Count() const;
    // From 0.
    CadRef<CadEntity> Item(int index) const;

    // Engine side: the live entities in order, adding one read from a file, and erasing.
    const std::vector<std::shared_ptr<CadEntity>>& entities() const;
    void append(std::shared_ptr<CadEntity> entity);
    void remove(CadEntity& entity);

private:
    template <typename Entity>
    CadRef<Entity> add(std::shared_ptr<Entity> entity);
    void compact() const;

    CadDocument& m_document;
    // Erasing leaves a hole that the next walk closes, so erasing many entities stays linear.
    mutable std::vector<std::shared_ptr<CadEntity>> m_entities;
    mutable size_t m_holes = 0;
};
