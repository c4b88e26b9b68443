#pragma once

#include <QString>
#include <array>

#include "model/PlaceWords.h"

class mOwner;

// An owner's address as every document prints it: the filled Word and Writer documents,
// the registration card and the state act read the owner's address through this one rule,
// so that one owner's address reads the same in each of them. The parts, in this order:
// region and district, each with its kind's word once where it takes one (PlaceWords),
// the settlement, the street, the building, "корп." and the block, "кв." and the flat;
// each trimmed, and a part that is blank is left out with its separator. A region or
// district that names a city is left out where a place after it names the same city
// ("м.Київ" as the region and "м. Київ" as the settlement print "м. Київ" once); a city
// named by nothing after it stays. Documents differ only in how they write the kind's
// words (the card abbreviates the region's) and where they break the line (the act).
class PrintedAddress {
public:
    enum class Part { Region, District, Settlement, Street, Building, Block, Flat };

    // How a document writes the kind's word of a region and of a district.
    struct KindWords {
        QString region = PlaceWords::Region;
        QString district = PlaceWords::District;
    };

    // The kind's words written in full.
    explicit PrintedAddress(const mOwner& owner);
    PrintedAddress(const mOwner& owner, const KindWords& words);

    // The part as the document prints it; empty when the owner has none, or when a later
    // place names the same city.
    const QString& part(Part part) const { return m_parts[index(part)]; }
    // The parts from first to last that are printed, joined by ", ".
    QString joined(Part first = Part::Region, Part last = Part::Flat) const;

private:
    static std::size_t index(Part part) { return static_cast<std::size_t>(part); }
    void leaveOutCitiesNamedAgain();

    std::array<QString, 7> m_parts;
};
