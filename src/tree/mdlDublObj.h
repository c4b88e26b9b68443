#pragma once

class mDocument;
class mOwner;
class mPolygon;
class mUgodie;

// Copying the attribute fields of one object onto another of its kind, and reducing an
// object to the values it shares with another. Keys, links, contours, the kind text and
// the check flag are never touched.
namespace mdlDublObj {

// fullCopy also copies the fields that identify the object (number, name, codes) and
// its measured values.
void CopyDocAttr(const mDocument& source, mDocument& target, bool fullCopy);
void CopyPolygonAttr(const mPolygon& source, mPolygon& target, bool fullCopy);
void CopyUgodieAttr(const mUgodie& source, mUgodie& target, bool fullCopy);
void CopyOwnerAttr(const mOwner& source, mOwner& target, bool fullCopy);

// Every compared field of target that differs from other's becomes empty (0 for numbers).
void CommonDocAttr(mDocument& target, const mDocument& other);
void CommonPolygonAttr(mPolygon& target, const mPolygon& other);
void CommonUgodieAttr(mUgodie& target, const mUgodie& other);
void CommonOwnerAttr(mOwner& target, const mOwner& other);

}  // namespace mdlDublObj
