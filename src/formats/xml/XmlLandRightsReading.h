#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/xml/XmlDoc.h"

class mUgodie;
class XmlReadContext;

// What reading land uses, restrictions, leases and subleases from an XML exchange file
// shares: each block of the file becomes a land use of the file's parcel that keeps the
// block (detached) as its info element of that kind, with its outline and inner
// contours; and the field rules for numbers, dates and the lessee.
namespace XmlLandRightsReading {

// One kind of block: the kind text, the land use's setter that adopts the block, where
// the block's inner contours are, and whether the block's first "Area" is its area.
struct BlockKind {
    QString kind;
    void (mUgodie::*adopt)(XmlElem);
    QString internalsPath;
    bool areaFromBlock;
};

// Reads every block of the list, in order, as a land use of the kind; readFields gets
// the new land use, the block (detached by then) and the block's position in the list.
using FieldReader = std::function<void(mUgodie&, XmlElem, int)>;
void readBlocks(XmlReadContext& ctx, const std::vector<XmlElem>& blocks, const BlockKind& kind,
                const FieldReader& readFields);

// The lessee or sublessee of a block into the name and code, from its first holder
// (tenant, "Leasee" or "Subleasee"; further ones stay in the block as the file gave
// them): a legal entity's "Name" and "EDRPOU", then a natural person's names and
// "TaxNumber", which take over unless the person's block is blank beside an entity. A
// missing "EDRPOU" or "TaxNumber" is added, empty, before the entity's "Address" or the
// person's "Passport" (last without one).
void readLessee(XmlReadContext& ctx, XmlElem block, const char* tenant, QString& name, QString& code);

// Field rules; each leaves the field unchanged when the path finds nothing. A number
// may use "." or "," as its decimal separator and must be a number throughout; a date "yyyy-mm-dd" becomes the
// eight digits ddmmyyyy (fewer than three pieces give the empty text).
bool readNumber(XmlElem context, const QString& path, double& field);
bool readDate(XmlElem context, const QString& path, QString& field);
bool readTrimmed(XmlElem context, const QString& path, QString& field);

// Where the block lacks the element at path, an empty one named name is appended to
// parent; returns the element found or made.
XmlElem ensure(XmlReadContext& ctx, XmlElem block, const QString& path, XmlElem parent, const QString& name);

}  // namespace XmlLandRightsReading
