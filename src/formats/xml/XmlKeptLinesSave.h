#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "formats/xml/XmlUnplacedBoundaries.h"
#include "model/xml/XmlKeptLineLines.h"
#include "model/xml/XmlKeptLines.h"

class SavingXmlMetric;
class mProj;

// The kept lines of an exchange file (XmlKeptLines) in a save: which of them the project
// still holds, and, for as long as an object of this class lives, what each one names.
class XmlKeptLinesSave {
public:
    // The kept lines in the project's document and in the blocks of its parcels, land
    // uses and adjacent parcels, each once in each form it is written in.
    static std::vector<XmlKeptLineLines::Kept> inProject(const mProj& project);

    // Every kept line of the document's tree names what the save gave its points (the
    // save's metric, which numbers the points and lines anew; null where the file's own
    // stand as they were): the ULID in its first child and, in the segment form, the
    // numbers of its ends in its second and last ("FP", "TP"). A line the save gives
    // nothing stays as it was. Where the save numbers anew, every line the file cannot
    // place, of whichever boundary, is judged here: the boundaries that still hold one are
    // left out or stood in for meanwhile (XmlUnplacedBoundaries), and a boundary written
    // for a contour read from one is named with it; under the file's own numbers such a
    // line names what it named. No line carries its mark meanwhile.
    XmlKeptLinesSave(mProj& project, const SavingXmlMetric* metric);

    // Each line the file cannot place, where it stands and why, and what the save wrote
    // instead.
    const QStringList& unplaced() const { return m_named; }

private:
    std::optional<XmlUnplacedBoundaries> m_unplaced;
    QStringList m_named;
    std::optional<XmlKeptLines::Unmarked> m_unmarked;
};
