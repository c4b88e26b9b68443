#pragma once

#include <functional>
#include <vector>

#include "platform/xml/XmlDoc.h"

// Elements out of an exchange tree for as long as an object lives, each with the elements
// above it that the schema cannot have without it (XmlSchemaRule) and that may go with it;
// all are back in their places afterwards, the last taken first, so that every save decides
// again.
class XmlTakenOut {
public:
    XmlTakenOut() = default;
    ~XmlTakenOut() { putBack(0); }
    XmlTakenOut(const XmlTakenOut&) = delete;
    XmlTakenOut& operator=(const XmlTakenOut&) = delete;

    // What taking an element out came to: the outermost element taken out; or, where the
    // file cannot be without it, nothing taken out, the element that cannot (keptBy) and
    // the one it would lack.
    struct Outcome {
        XmlElem outermost;
        XmlElem keptBy;
        XmlElem lacking;
        bool taken() const { return !keptBy; }
    };
    // Takes element out, and each element above it that was valid and lacks a child it
    // cannot be without once the one below is out, while mayGo says that one may go too.
    Outcome takeOut(XmlElem element, const std::function<bool(XmlElem)>& mayGo);
    // Takes element alone out, whatever its parent then lacks.
    void takeOutAlone(XmlElem element) { takenOut(element); }

private:
    // Takes element out; whether its parent, valid before, lacks a child it requires now.
    bool takenOut(XmlElem element);
    // Puts back what was taken out since the count of taken elements was start.
    void putBack(std::size_t start);

    struct Taken {
        XmlElem element;
        XmlElem parent;
        XmlElem before;
    };
    std::vector<Taken> m_taken;
};
