#pragma once

#include <QStringList>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The boundary lines of an exchange file, each kept as the points it runs through. A save
// numbers the points and lines anew: a line the model draws a contour for is written from
// that contour, and every other one (a neighbour's conflicts and its further stretches,
// the further pieces of an outline, the zone's outline) names the points kept here, so
// that it runs where it ran. A line carries the number it is kept under as a mark in the
// project's document; no written file carries it.
class XmlKeptLines {
public:
    // Keeps the points (pool keys, in order) a line runs through and marks the line.
    void keep(XmlElem line, const QStringList& keys);
    // The points of a marked line; null for a line without the mark.
    const QStringList* pointsOf(XmlElem line) const;
    // Every line kept, whether its line is still in the project or not: their points stay
    // in the pool (cPoints::positionsInUse).
    const std::vector<QStringList>& all() const { return m_lines; }

    // The marked lines at and below element.
    static std::vector<XmlElem> markedBelow(XmlElem element);

    // Takes the marks off the lines for as long as it lives: the file printed meanwhile
    // carries none.
    class Unmarked {
    public:
        explicit Unmarked(std::vector<XmlElem> lines);
        ~Unmarked();
        Unmarked(const Unmarked&) = delete;
        Unmarked& operator=(const Unmarked&) = delete;

    private:
        std::vector<XmlElem> m_lines;
        std::vector<QString> m_marks;
    };

private:
    std::vector<QStringList> m_lines;
};
