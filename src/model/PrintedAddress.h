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
// district may name several places, parted by commas ("Сумська обл., Роменський р-н"):
// each is printed in its own words, ", " between them, and a comma with nothing after it
// leaves nothing. A place of the region or the district is left out where a part after
// it names the same place, however each spells it ("м.Київ" as the region and "м. Київ"
// as the settlement print "м. Київ" once, and so do "Роменський р-н" in the region and
// "Роменський район" as the district); a place named by nothing after it stays. Documents
// differ only in how they write the kind's words (the card abbreviates the region's) and
// where they break the line (the act).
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

    // The part as the document prints it; empty when the owner has none, or when later
    // parts name each of its places.
    const QString& part(Part part) const { return m_parts[index(part)]; }
    // The parts from first to last that are printed, joined by ", ".
    QString joined(Part first = Part::Region, Part last = Part::Flat) const;

private:
    static std::size_t index(Part part) { return static_cast<std::size_t>(part); }

    std::array<QString, 7> m_parts;
};
