#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <set>

class cPolygons;
class mPolygon;

// The parcels of a project by their number (SC_NomUch), so that a table read finds the
// first parcel in collection order with a row's number without going through them all.
// It stays current while the read adds parcels at the end of the collection and
// renumbers them; nothing else may change the parcels meanwhile.
class ParcelNumberIndex {
public:
    explicit ParcelNumberIndex(const cPolygons& parcels);

    // The first parcel with exactly that number; null when there is none.
    std::shared_ptr<mPolygon> first(const QString& number) const;
    // A parcel just added at the end of the collection.
    void added(const mPolygon& parcel);
    // Gives the parcel the number.
    void renumber(mPolygon& parcel, const QString& number);

private:
    const cPolygons& m_parcels;
    QHash<QString, std::set<int>> m_positions;  // 1-based positions in the collection
};
