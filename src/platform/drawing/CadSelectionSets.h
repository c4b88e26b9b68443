#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/drawing/CadRef.h"

class CadDocument;
class CadSelectionSet;

// The document's named selection sets. They live with the open drawing and are not saved.
class CadSelectionSets {
public:
    explicit CadSelectionSets(CadDocument& document) : m_document(document) {}
    CadSelectionSets(const CadSelectionSets&) = delete;
    CadSelectionSets& operator=(const CadSelectionSets&) = delete;

    int Count() const { return int(m_sets.size()); }
    // From 0.
    CadRef<CadSelectionSet> Item(int index) const;
    CadRef<CadSelectionSet> Item(const QString& name) const;
    // A new empty set; a name already used is refused.
    CadRef<CadSelectionSet> Add(const QString& name);

    void remove(const CadSelectionSet& set);

private:
    CadDocument& m_document;
    std::vector<std::shared_ptr<CadSelectionSet>> m_sets;
};
