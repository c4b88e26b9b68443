#pragma once

#include <QList>
#include <QString>

#include "formats/in4/CoOwnerJoin.h"

// How a co-owner record's joined owner texts are shared out: the owner fields of a
// parcel record that stands for several owners hold every owner's value joined by "|".
// This works on the texts alone; the reader creates the owners and applies the result.
class CoOwnerSplit {
public:
    // The owner's texts as the record gave them, the co-owners' values joined by "|".
    struct Texts {
        QString address;    // AU: nine parts, each joined by "|"
        QString privilege;  // EV: seven parts, each joined by "|"
        QString legalCodes; // KU: joined by "|"
        QString taxNumbers; // KF: joined by "|"
        QString category;   // KZ: one value for all
        QString names;      // NM: joined by "|"
        QString passport;   // PP: three parts, each joined by "|"
        QString shares;     // VP: joined by "|"
    };

    // The address parts (0-based) that name the region and the district.
    static constexpr int kRegionPart = 2;
    static constexpr int kDistrictPart = 3;

    enum class Member {
        Name,
        Address,    // part index 0..8; the region and the district with the words the file gave
        Privilege,  // part index 0..6
        Passport,   // part index 0..2
        LegalCode,
        TaxNumber,  // also makes the co-owner a natural person
        Category,
        Share,
    };

    // One member of one co-owner (0 is the owner that was read, then the new ones).
    struct Assignment {
        int coOwner = 0;
        Member member = Member::Name;
        int part = 0;
        QString value;
        friend bool operator==(const Assignment&, const Assignment&) = default;
    };

    struct Plan {
        int coOwnerCount = 0;
        QList<Assignment> assignments;  // in the order they are to be made
    };

    // The texts of an owner that holds the joined values the reader gave it: each record's
    // values as read, its parts joined by "," with "-" for an empty one.
    static Texts textsOf(const CoOwnerJoin::Owner& owner);

    // The names decide how many co-owners there are. A field with more values than
    // there are names cannot be shared out: throws In4LineError.
    static Plan plan(const Texts& texts);

    // The sub-parts of a joined text; an empty text has none.
    static QStringList subParts(const QString& text);
    // A sub-part "-" (blanks aside) stands for an empty value.
    static QString cleaned(const QString& subPart);

private:
    class Planner;
};
