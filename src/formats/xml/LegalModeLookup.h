#pragma once

#include <cstddef>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The legal mode each owner of a file refers to: the first "LegalModeInfo" of the
// document at the time the owner is read. The owners read before it have left the
// document by then, with any legal mode inside their own "ProprietorInfo". The legal
// modes are found once for the file, so that reading the owners stays linear.
class LegalModeLookup {
public:
    // proprietors: the "ProprietorInfo" elements in the order they are read, which is
    // document order.
    LegalModeLookup(XmlElem root, const std::vector<XmlElem>& proprietors);

    // For the owner read from proprietors[index]; called with rising indexes. No
    // element when the document holds no legal mode by then.
    XmlElem forOwner(std::size_t index);

private:
    struct Candidate {
        XmlElem element;
        // The first proprietor whose reading takes the legal mode out of the document;
        // none when it stays there.
        std::size_t leavesWith;
    };
    std::vector<Candidate> m_candidates;
    std::size_t m_next = 0;
};
