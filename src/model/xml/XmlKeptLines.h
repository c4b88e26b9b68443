#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The boundary lines of an exchange file, each kept as the points it runs through. A save
// numbers the points and lines anew: a line the model draws a contour for is written from
// that contour, and every other one (a neighbour's conflicts and its further stretches,
// the further pieces of an outline, the zone's and the quarter's outlines) names the
// points kept here, so that it runs where it ran. A line carries the number it is kept
// under as a mark in the project's document; no written file carries it. A line the file
// cannot place (its ULID names no polyline, its FP or TP is off that polyline, a point it
// runs through is not in the file) is marked with where it stands and why: under the
// save's numbers it would name another line. A line of a boundary a contour is read from is marked so too, and
// with what the reader read from it, and so is one of which the file lacks only some
// points, which the contour goes without; the mark goes with the contour to the boundary
// a save writes for it, so that every save names it.
class XmlKeptLines {
public:
    // What the reader made of a line the file cannot place in a boundary a contour is read
    // from: where it stands and why (named), the points it read from it (read), and the
    // contour's points in the pool (ring).
    struct ReadAs {
        QString named;
        QString read;
        QStringList ring;
    };

    // Keeps the points (pool keys, in order) a line no contour is read from runs through,
    // and marks the line.
    void keep(XmlElem line, const QStringList& keys);
    // Marks a line the file cannot place, named by where it stands and why: one no contour
    // is read from (it counts in empty), or one a contour is read from, of which readAs
    // tells more.
    void markUnplaced(XmlElem line, const QString& named);
    void markUnplacedOfContour(XmlElem line, const QString& named);
    // What the reader read from a line markUnplacedOfContour marked, and the contour it is
    // part of.
    void readAs(XmlElem line, const QString& read, const QStringList& ring);
    // The points of a kept line; null for a line without the mark.
    const QStringList* pointsOf(XmlElem line) const;
    // The lines read as contours whose marks the element and those below it carry, by
    // their numbers here.
    std::vector<std::size_t> readAsBelow(XmlElem element) const;
    const ReadAs& readAsAt(std::size_t number) const { return m_readAs[number]; }
    // The reader read no point from the boundary: a line of it the file cannot place gave
    // its contour none.
    bool readAsNothing(XmlElem boundary) const;
    // Marks an element written for a contour with the lines read as that contour.
    static void markReadAs(XmlElem element, const std::vector<std::size_t>& numbers);
    // Every line kept, whether its line is still in the project or not: their points stay
    // in the pool (cPoints::positionsInUse).
    const std::vector<QStringList>& all() const { return m_lines; }
    // No line that no contour is read from was kept or marked unplaced.
    bool empty() const { return m_lines.empty() && !m_unplaced; }
    // No line was marked at all.
    bool unmarked() const { return empty() && !m_unplacedOfContour; }

    // The marked elements at and below element, of each kind: the lines kept, the lines that
    // cannot be placed, and the boundaries written for a contour read from such a line.
    struct Marked {
        std::vector<XmlElem> kept;
        std::vector<XmlElem> unplaced;
        std::vector<XmlElem> readAs;
    };
    static Marked markedBelow(XmlElem element);
    // Where a line marked unplaced stands and why.
    static QString namedUnplaced(XmlElem line);

    // Takes the marks off the lines for as long as it lives: the file printed meanwhile
    // carries none.
    class Unmarked {
    public:
        explicit Unmarked(const Marked& lines);
        ~Unmarked();
        Unmarked(const Unmarked&) = delete;
        Unmarked& operator=(const Unmarked&) = delete;

    private:
        struct Mark {
            XmlElem line;
            const char* name;
            std::string value;
        };
        std::vector<Mark> m_marks;
    };

private:
    std::vector<QStringList> m_lines;
    std::vector<ReadAs> m_readAs;
    bool m_unplaced = false;
    bool m_unplacedOfContour = false;
};
