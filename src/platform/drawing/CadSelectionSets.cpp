/*
 * Holds the document's selection sets in the order they were added. They are found by index or by
 * comparing CadNames keys, and removed by identity.
 */
#include "platform/drawing/CadSelectionSets.h"

#include <algorithm>

#include "platform/drawing/CadError.h"
#include "platform/drawing/CadNames.h"
#include "platform/drawing/CadSelectionSet.h"

CadRef<CadSelectionSet> CadSelectionSets::Item(int index) const
{
    if (index < 0 || index >= Count()) throw CadError::refused(QStringLiteral("Нет набора с номером %1").arg(index));
    return CadRef<CadSelectionSet>(m_sets[size_t(index)]);
}

CadRef<CadSelectionSet> CadSelectionSets::Item(const QString& name) const
{
    for (const auto& set : m_sets)
        if (CadNames::key(set->Name()) == CadNames::key(name)) return CadRef<CadSelectionSet>(set);
    throw CadError::refused(QStringLiteral("Набор не найден: %1").arg(name));
}

CadRef<CadSelectionSet> CadSelectionSets::Add(const QString& name)
{
    // The name is validated before existing names are checked, so an invalid name is refused
    // before any duplicate test.
    CadNames::checkSymbolName(name, QStringLiteral("набор"));
    for (const auto& set : m_sets)
        if (CadNames::key(set->Name()) == CadNames::key(name))
            throw CadError::refused(QStringLiteral("Набор уже существует: %1").arg(name));
    m_sets.push_back(std::make_shared<CadSelectionSet>(m_document, name));
    return CadRef<CadSelectionSet>(m_sets.back());
}

void CadSelectionSets::remove(const CadSelectionSet& set)
{
    // Removal is by address; a set not held here leaves the list unchanged.
    m_sets.erase(std::remove_if(m_sets.begin(), m_sets.end(), [&](const auto& s) { return s.get() == &set; }), m_sets.end());
}
