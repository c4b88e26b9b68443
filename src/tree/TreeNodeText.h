#pragma once

#include <QString>

class mDocument;
class mPolygon;
class mUgodie;

// The texts the object tree (and the navigators) show for objects.
namespace TreeNodeText {

// "Док. № " and the document's key.
QString document(const mDocument& document);
// The parcel number read as a number in its shortest form ("0012" gives "12"); without
// a number the parcel's file name, without that its key.
QString parcel(const mPolygon& parcel);
// The text the parcel's node shows with number in place of its own (an editor shows the
// number being typed).
QString parcelNumbered(const mPolygon& parcel, const QString& number);
// A land use: kind, number and code ("Угодье 3 (16.00)"), the KVZU code while the
// setting flagUgKVZU is on; a lease, sublease or restriction: its kind alone.
QString landUse(const mUgodie& landUse);

}  // namespace TreeNodeText
