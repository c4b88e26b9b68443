#pragma once

#include <QString>
#include <span>
#include <vector>

#include "platform/xml/XmlDoc.h"

// DOM operations with the semantics the project's data relies on:
// - a path that begins with "//" on a detached element searches only the tree of its
//   top-most detached ancestor (that ancestor included); on an attached element it
//   searches the whole exchange tree; other paths are relative to the element;
// - the text of an element is the text of its whole subtree, and setting it replaces
//   all its children with one text node;
// - appending and inserting move the same node, so every holder of a handle keeps it.
// A path that does not compile finds nothing.
namespace XmlOps {

XmlElem selectSingle(XmlElem context, const QString& path);
std::vector<XmlElem> selectNodes(XmlElem context, const QString& path);
// The first element below context (or context itself) that the relative path names.
XmlElem selectDescendant(XmlElem context, const QString& path);

QString name(XmlElem element);
QString text(XmlElem element);
// Whether a text node at or below the node holds any character, passing over the subtrees
// of the nodes in passedOver; no text is gathered for it.
bool holdsText(XmlElem node, std::span<const XmlElem> passedOver = {});
void setText(XmlElem element, const QString& value);

QString attribute(XmlElem element, const QString& name);
void setAttribute(XmlElem element, const QString& name, const QString& value);

// True when the element is part of the exchange tree (not in the holder).
bool isAttached(XmlElem element);
// isAttached of each element, for many at once: their climbs to the top go in step, so
// that the loads of ancestors far apart in memory overlap instead of waiting on each other.
std::vector<char> attachedEach(const std::vector<XmlElem>& elements);

// Move child (detached or attached anywhere in the same document) under parent.
// Returns the moved element, or no element when the move is impossible (another
// document, or parent inside child).
XmlElem appendChild(XmlElem parent, XmlElem child);
XmlElem insertBefore(XmlElem parent, XmlElem child, XmlElem reference);
// Move the element into the holder of detached elements.
void detach(XmlElem element);
// Delete the element and everything below it; handles to it become invalid.
void remove(XmlElem element);
// A detached deep copy.
XmlElem cloneDetached(XmlElem element);

// A new detached element in the same document as the given node; no element for a
// name that is not a valid XML name.
XmlElem createElementBeside(XmlElem anyNode, const QString& name);

bool isValidName(const QString& name);

// The first child that is an element; no element when there is none.
XmlElem firstElementChild(XmlElem parent);
// The holder's first element child goes and an element named name comes last, with an
// empty child childName when one is given; an empty or invalid name adds nothing.
void replaceFirstChild(XmlElem holder, const QString& name, const QString& childName = {});

}  // namespace XmlOps
