#pragma once

#include <vector>

#include "platform/xml/XmlDoc.h"

// Elements taken out of the exchange tree for a while. They wait in one element of the
// holder of detached elements, so handles to them stay valid; when the log ends, however
// it ends, they all go back to where they stood, the last taken first. Nothing else may
// move in the tree meanwhile.
class XmlRemovalLog {
public:
    // With a document given, an element its file held is never taken out while it holds
    // what it held there (XmlDoc::keepsWhatFileHeld): what a file held is written back.
    explicit XmlRemovalLog(const XmlDoc* keepingFileOf = nullptr) : m_keepingFileOf(keepingFileOf) {}
    ~XmlRemovalLog();
    XmlRemovalLog(const XmlRemovalLog&) = delete;
    XmlRemovalLog& operator=(const XmlRemovalLog&) = delete;

    // Takes an attached element out, remembering its place; false when it stays.
    bool remove(XmlElem element);

private:
    struct Place {
        XmlElem element;
        XmlElem parent;
        XmlElem next;
    };
    const XmlDoc* m_keepingFileOf;
    std::vector<Place> m_places;
    // Where the removed elements wait; made with the first.
    XmlElem m_waiting;
};
