#pragma once

#include <optional>
#include <vector>

#include "model/xml/XmlKeptLineLines.h"
#include "model/xml/XmlKeptLines.h"

class mProj;

// The kept lines of an exchange file (XmlKeptLines) in a save: which of them the project
// still holds, and, for as long as an object of this class lives, what each one names.
class XmlKeptLinesSave {
public:
    // The kept lines in the project's document and in the blocks of its parcels, land
    // uses and adjacent parcels, each once in each form it is written in.
    static std::vector<XmlKeptLineLines::Kept> inProject(const mProj& project);

    // Every kept line of the document's tree names what the save gave its points (lines;
    // null when the save writes no lines): the ULID in its first child and, in the segment
    // form, the numbers of its ends in its second and last ("FP", "TP"). A line the save
    // gives nothing stays as it was. Meanwhile no line carries its mark.
    XmlKeptLinesSave(const mProj& project, const XmlKeptLineLines* lines);

private:
    std::optional<XmlKeptLines::Unmarked> m_unmarked;
};
