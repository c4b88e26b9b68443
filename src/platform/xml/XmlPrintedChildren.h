#pragma once

#include <QStringList>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The children of an element written straight into the printed file instead of into the
// tree: a list of many thousand elements costs far less printed from what it is made of
// than built as nodes and printed from them. They are printed exactly as the tree's
// printer (XmlSplicedPrinter) would print them, and in the form a written file is read
// back in (XmlSavedForm).
class XmlPrintedChildren {
public:
    virtual ~XmlPrintedChildren() = default;
    // How many children are printed.
    virtual std::size_t size() const = 0;
    bool empty() const { return size() == 0; }
    // Each child as a line end, depth tabs and the child printed; nothing after the last.
    virtual void print(pugi::xml_writer& out, unsigned depth) const = 0;
    // The fields ("parent/element") whose texts lose characters XML forbids when printed,
    // each once, in the order the file has them.
    virtual QStringList lostFields() const = 0;
    // The one list each child holds, for a judgement of the printed file against its
    // schema without printing it: the list's name ("Points" of a line), null where the
    // children hold none; and how many entries each child's list holds, in their order.
    // The rest of a child is whole.
    virtual const char* listName() const { return nullptr; }
    virtual void eachListSize(const std::function<void(std::size_t)>& /*size*/) const {}
};

// An element of the tree whose children are printed by others.
struct XmlSplice {
    XmlElem element;
    const XmlPrintedChildren* children = nullptr;
};
using XmlSplices = std::vector<XmlSplice>;

// The children printed in place of the element's own, null where the tree's are printed.
inline const XmlPrintedChildren* splicedChildren(const XmlSplices& splices, XmlElem element)
{
    for (const XmlSplice& splice : splices)
        if (splice.element == element) return splice.children;
    return nullptr;
}
