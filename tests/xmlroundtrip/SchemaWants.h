#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <vector>

// What xmllint finds missing or empty in an exchange file, element by element: each
// element it says lacks a child ("Missing child element(s)", or "This element is not
// expected. Expected is …" at a child where what it expects is absent from the element),
// and each empty element whose value it refuses ("The value ''", "'' is not a valid
// value"). Once xmllint meets a child it does not expect, it checks nothing more of that
// parent, so the file is unmasked step by step and checked again until xmllint expects
// every child: a child it expects later is moved before the one it did not expect (an
// order the file got wrong); where what it expects is absent, an empty stand-in of that
// name goes there, and the parent counts as lacking it only if the file with that stand-in
// alone taken out again fails at that parent; a child it expects nowhere is left out.
// What xmllint says of a stand-in is the stand-in's own.
namespace SchemaWants {

struct Want {
    QString field;  // the element with its parent ("Passport/PassportIssuedDate")
    QSet<QString> lacks;  // the children xmllint expects there; empty for an empty value
};

// xmllint's wants in the file's bytes, in no particular order.
std::vector<Want> of(const QByteArray& bytes);

}  // namespace SchemaWants
