#pragma once

#include <QString>
#include <optional>

#include "editors/PersonBlock.h"

class mSmejnik;

// What the adjacent-parcel editor shows: the description (the IN4 field NM), the choice
// between a natural person and a legal entity (none made yet: nothing), the cadastral
// number and the proprietor with the address and, for a person, the passport.
struct SmejnikValues {
    QString description;
    std::optional<bool> legalEntity;
    QString cadastralNumber;
    PersonValues proprietor;

    bool operator==(const SmejnikValues&) const = default;
};

// The adjacent parcel's two stores, moved to and from the editor's values: its members
// (the description, the name, the code and the person/entity choice) and its
// AdjacentUnitInfo block. The choice is read from the member alone, never from the XML.
namespace SmejnikFields {

// The members: the description, the code as stored, the name trimmed, the choice.
SmejnikValues readMembers(const mSmejnik& adjacent);
// The element the block lacks, so that the proprietor's address and passport cannot be
// written: a Proprietor; nothing when writing has a place (a branch or a part not there
// yet is made when typed into). Nothing for a block not made yet.
std::optional<QString> missingPlace(const mSmejnik& adjacent);
// The block, over what readMembers gave: only what the block holds is read, and no block
// is made. Without a
// Proprietor neither the proprietor nor the address is read; the person's or the
// entity's data only when its element exists; the address from the first Address.
void readBlock(const mSmejnik& adjacent, SmejnikValues& values);

// The choice (when one is made) into shown, whose block the editor was filled from (none:
// the choice is not stored); the description as typed, the code as typed and the name
// trimmed into target. Of edited values only those that changed.
void writeMembers(mSmejnik& target, mSmejnik* shown, const Edited<SmejnikValues>& values);
// The block of shown: the cadastral number (CadastralNumber made as the first child
// when missing), then, with a Proprietor, the chosen branch (made when missing, the
// other one removed) and the address. Nothing else is made. Of edited values only those
// that changed: the proprietor's branch is made or changed only when the choice or a
// value of the proprietor changed.
void writeBlock(mSmejnik& shown, const Edited<SmejnikValues>& values);

}  // namespace SmejnikFields
