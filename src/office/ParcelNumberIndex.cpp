/*
 * Maps each parcel number to the sorted set of 1-based positions that carry it, so first returns
 * the lowest position. The constructor indexes the collection once, and added and renumber keep
 * the map current.
 */
#include "office/ParcelNumberIndex.h"

#include "model/cPolygons.h"

ParcelNumberIndex::ParcelNumberIndex(const cPolygons& parcels)
    : m_parcels(parcels)
{
    for (int position = 1; position <= parcels.Count(); ++position)
        m_positions[parcels.Item(position)->SC_NomUch].insert(position);
}

std::shared_ptr<mPolygon> ParcelNumberIndex::first(const QString& number) const
{
    const auto found = m_positions.constFind(number);
    // A set emptied by renumber counts as no parcel.
    if (found == m_positions.cend() || found->empty()) return nullptr;
    return m_parcels.Item(*found->begin());
}

void ParcelNumberIndex::added(const mPolygon& parcel)
{
    m_positions[parcel.SC_NomUch].insert(m_parcels.indexOf(parcel.Pol_ID));
}

void ParcelNumberIndex::renumber(mPolygon& parcel, const QString& number)
{
    const int position = m_parcels.indexOf(parcel.Pol_ID);
    // The position leaves its old number's set before joining the new one; for example, the parcel
    // at position 4 moves from "12" to "15".
    m_positions[parcel.SC_NomUch].erase(position);
    parcel.SC_NomUch = number;
    m_positions[number].insert(position);
}
