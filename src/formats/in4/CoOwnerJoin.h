#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "model/In4Record.h"

class mOwner;

// Builds the owner fields of a parcel record that stands for all co-owners of a document:
// every owner's value joined with "|" in the order of the document's owner list, so that
// reading the record back gives each co-owner its own values by position. Each value is
// carried as its record's part (In4Record::carried), a "|" of its own replaced, so that
// no value takes another co-owner's place.
class CoOwnerJoin {
public:
    // One owner's member fields, as stored (not escaped).
    struct Owner {
        QString name;                      // NM
        QString share;                     // VP
        // AU: country, index, region, district, settlement, street, building, block, flat; the
        // region and the district as the owner writes them (with or without their words).
        std::array<QString, 9> address;
        QString category;                  // KZ
        std::array<QString, 7> privilege;  // EV
        std::array<QString, 3> passport;   // PP
        QString taxNumber;                 // KF of a natural person
        QString entityCode;                // KU of a legal entity
        QString basis;                     // PZ, the record's text
        std::vector<In4Record::Alteration> basisChanges;  // what the rule changed in it
    };
    // The record values. KF and KU each hold every co-owner's code by position ("-" for
    // a co-owner without one), so that the reader gives each its own: a tax number, an
    // entity code or both; either is empty when no co-owner has such a code. PZ is not
    // joined: it is the first basis an owner holds (the reader gives a record's basis to
    // its first owner), empty when none holds one.
    struct Joined {
        QString NM, VP, AU, KZ, EV, KF, KU, PP, PZ;
        // What the rule changed in the owners' values, by the record's code ("AU").
        QHash<QString, std::vector<In4Record::Alteration>> changed;
    };

    // The owner's member fields, as they are held (the basis left empty).
    static Owner valuesOf(const mOwner& owner);

    // An owner key without an owner is given as nothing: it adds nothing, not even a "|".
    static Joined join(const std::vector<std::optional<Owner>>& owners);
};
