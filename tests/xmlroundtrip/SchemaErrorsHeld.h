#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// The schema errors an exchange file holds. Once xmllint meets a child it does not expect
// where it stands, it checks no more of that parent's children; a save that puts the
// file's sections in the schema's order, or leaves out an element the schema does not
// know (a "KOATUU"), shows errors the file held all along. They are found here the same
// way: each element xmllint does not expect is moved after the sibling it expects there
// (or once before its elder sibling), else left out, and the file checked again, until
// xmllint expects everything. A parent's complaint that it misses a child just left out
// is the leaving out's own, not the file's. Messages are without their place.
namespace SchemaErrorsHeld {

// validate gives xmllint's complaints about a file's bytes, with their places.
QSet<QString> of(const QByteArray& bytes, const std::function<QStringList(const QByteArray&)>& validate);

}  // namespace SchemaErrorsHeld
