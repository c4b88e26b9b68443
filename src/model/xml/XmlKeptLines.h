#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The boundary lines of an exchange file, each kept as the points it runs through. A save
// numbers the points and lines anew: a line the model draws a contour for is written from
// that contour, and every other one (a neighbour's conflicts and its further stretches,
// the further pieces of an outline, the zone's outline) names the points kept here, so
// that it runs where it ran. A line carries the number it is kept under as a mark in the
// project's document; no written file carries it. A line the file cannot place (its ULID
// names no polyline, its FP or TP is off that polyline) is marked with why: under the
// save's numbers it would name another line.
class XmlKeptLines {
public:
    // Keeps the points (pool keys, in order) a line runs through and marks the line.
    void keep(XmlElem line, const QStringList& keys);
    // Marks a line the file cannot place, with why.
    void markUnplaced(XmlElem line, const QString& why);
    // The points of a marked line; null for a line without the mark.
    const QStringList* pointsOf(XmlElem line) const;
    // Every line kept, whether its line is still in the project or not: their points stay
    // in the pool (cPoints::positionsInUse).
    const std::vector<QStringList>& all() const { return m_lines; }
    // No line was kept or marked unplaced.
    bool empty() const { return m_lines.empty() && !m_unplaced; }

    // The marked lines at and below element, of each kind.
    struct Marked {
        std::vector<XmlElem> kept;
        std::vector<XmlElem> unplaced;
    };
    static Marked markedBelow(XmlElem element);
    // Why the file cannot place a line marked so.
    static QString whyUnplaced(XmlElem line);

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
    bool m_unplaced = false;
};
