#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadRef.h"

class CadDocument;
class CadEntity;
class SelectionArea;
class SelectionFilter;

// A named selection of entities. Every selection adds to what the set holds. Entities on a
// layer that is off or frozen are never selected.
class CadSelectionSet {
public:
    CadSelectionSet(CadDocument& document, const QString& name) : m_document(document), m_name(name) {}

    QString Name() const { return m_name; }
    int Count() const;
    // From 0.
    CadRef<CadEntity> Item(int index) const;
    void Clear();
    // Removes the set from the document; later calls through a reference are refused.
    void Delete();
    // Erases the selected entities and empties the set; entities on a locked layer are left
    // in the drawing and in the set.
    void Erase();
    // Mode 0 window (wholly inside), 1 crossing (inside or crossing); two corners.
    void Select(int mode, const CadPoint& corner1, const CadPoint& corner2, const std::vector<int>& filterType = {},
                const QVariantList& filterData = {});
    // Mode 6 window polygon, 7 crossing polygon; at least three vertices.
    void SelectByPolygon(int mode, const std::vector<CadPoint>& points, const std::vector<int>& filterType = {},
                         const QVariantList& filterData = {});

    // Engine side: the entities held, in the order they were selected.
    std::vector<std::shared_ptr<CadEntity>> entities() const;

private:
    void selectIn(const SelectionArea& area, bool window, const SelectionFilter& filter);
    void add(const std::shared_ptr<CadEntity>& entity);
    void compact() const;

    CadDocument& m_document;
    QString m_name;
    mutable std::vector<std::weak_ptr<CadEntity>> m_items;
    mutable std::unordered_set<const CadEntity*> m_held;
};
