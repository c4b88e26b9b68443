#pragma once

#include <QString>
#include <span>

#include "platform/xml/XmlDoc.h"

class mProj;

// One XPath check of the XML run: the node's path, the error number, the datum's name,
// the word put before it when the node is present but empty and when it is absent, and
// the status. A row that runs only once its node is known to be absent has no word for
// an empty node (nullptr).
struct XmlCheck {
    const char* path;
    qint32 err;
    const char* text;
    const char* emptyWord;
    const char* absentWord;
    qint32 status;
};

// Where the checks of one object look and how they report: the base element the paths
// are evaluated from, the object's key, its kind word and the name column.
struct XmlCheckTarget {
    XmlElem base;
    QString msgId;
    QString msgObj;
    QString msgName;
    // A "//" path looks only inside the base. An object's block may be attached to the
    // document (a save leaves the first parcel's block there) or sit inside a larger
    // detached block; its checks must still read its own data, never a namesake before it.
    bool ownBlock = false;
    // The document the base lies in: a placeholder of its reader that holds no text
    // stands for an element the file lacks, and the checks take it as absent.
    const XmlDoc* doc = nullptr;

    // The first node the path selects from the base; none without a base, and none when
    // the node is an empty placeholder or lies in one.
    XmlElem select(const char* path) const;
    // No base, or a base that is an empty placeholder.
    bool absent() const;
    bool has(const char* path) const { return bool(select(path)); }
    // Present with text, the text of its whole subtree.
    static bool filled(XmlElem node);
    // The same target looking from another base (a node found below this one).
    XmlCheckTarget below(const char* path) const;

    // The check rule: the node passes when present with text (of its whole subtree);
    // otherwise one finding "<word> <datum>".
    void ErrorChecking(const XmlCheck& check) const;
    void ErrorChecking(std::span<const XmlCheck> checks) const;
    // The parts when the whole (the node of whole's path) is present, the whole otherwise.
    void ErrorCheckingParts(std::span<const XmlCheck> parts, const XmlCheck& whole) const;
    // The parts when the node of presentPath is there, the other row otherwise.
    void ErrorCheckingBranch(const char* presentPath, std::span<const XmlCheck> parts, const XmlCheck& otherwise) const;
    // A finding of the object's own, outside the rule.
    void report(qint32 err, const char* text, qint32 status) const;

    // The document of an object's project, for doc; none without a project.
    static const XmlDoc* documentOf(const mProj* project);
};
