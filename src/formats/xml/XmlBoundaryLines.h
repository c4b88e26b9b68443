#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/xml/XmlDoc.h"

class XmlReadContext;

// A contour read from the boundary lines of a file: the object number, the point keys
// in order and the length (0 where the file gives none).
struct XmlContour {
    qint32 UNIDPol = 0;
    QStringList keys;
    double length = 0;
};

// Turns the boundary "Line" elements of a file into contours. A line comes in two
// forms: the polyline form names a "PL" by its only child "ULID"; the segment form holds
// "ULID", "FP" and "TP". Points are looked up in the project's pool by their UIDP.
class XmlBoundaryLines {
public:
    explicit XmlBoundaryLines(XmlReadContext& ctx) : m_ctx(ctx) {}

    // The contour of a boundary. One line takes its number from its ULID; naming a
    // polyline (alone, by its first and last point, or by points it does not hold) it
    // takes the polyline whole with its "Length"; naming a stretch of one (FP and TP two
    // other points of it) it takes that stretch, whose length is the perimeter of its
    // closed chain; naming a polyline the file lacks it takes no point. Several lines are
    // chained: every vertex of every line, each line turned to continue where the
    // previous one ended (a line that meets neither end is taken as written); the
    // number is drawn from the project's object counter and the length is the
    // perimeter of the closed chain. One of them that gives no point gives the chain
    // none: the ring would be closed across its gap, along no line of the file. "what" names the contour in messages. A line marked
    // as one the file cannot place (XmlKeptLines) is told with what was read from it, and
    // keeps it with the contour (XmlKeptLines::readAs).
    XmlContour readLines(const std::vector<XmlElem>& lines, const QString& what);

    // Why the file cannot place a line: it has no ULID, its ULID names no polyline of the
    // file or one without points, its FP or TP is not on that polyline, or FP and TP are
    // one point of an open polyline that runs through others (on a ring they name the
    // whole ring); empty where it can.
    QString unplaced(XmlElem line) const;
    // Why the file cannot place a line a contour is read from, or place it whole: unplaced,
    // or some or all of the points it runs through are not in the file. A line that lacks
    // only some of them still gives the contour the others, and is named with the ones
    // missing wherever a save draws the contour without them.
    QString unplacedOfContour(XmlElem line) const;
    // The pool keys of the points a line runs through, in order; none, and why, where the
    // file lacks one of them.
    QStringList pointsOfLine(XmlElem line, QString& why) const;
    // The line is in the segment form: three children, ULID, FP and TP, read by their
    // places.
    static bool namesStretch(XmlElem line);

    // The line in the segment form into output: a line of three children is itself; a
    // line naming a polyline becomes a new detached "Line" with that ULID, "FP" the
    // polyline's first point and "TP" its last. False, output unchanged, for a line
    // without children or naming no polyline of the file.
    bool DetectAndCorrectSegment(XmlElem source, XmlElem& output) const;

    // The pool keys of every "P" below node, in document order, repetitions kept. A "P"
    // naming no point of the file is left out and reported with the file and "what".
    QStringList preobrXMLPoly(XmlElem node, const QString& what);

    // The node's child "Length" as a number rounded to two decimals; 0 without one.
    static double perimetrXMLPoly(XmlElem node);

private:
    // What a line gave the contour: the UIDPs of its points, and whether they are its
    // polyline whole.
    struct Taken {
        QStringList uidps;
        bool whole;
    };
    // Who tells of a point the file lacks: the contour (keysOf), or the line it is on
    // (tellReadAs).
    enum class Missing { Told, ToldWithTheLine };
    XmlContour readAlone(XmlElem line, const QString& what, Missing missing, std::vector<Taken>& taken);
    XmlContour readChain(const std::vector<XmlElem>& lines, const QString& what, Missing missing,
                         std::vector<Taken>& taken);
    void tellReadAs(const std::vector<XmlElem>& lines, const std::vector<Taken>& taken, const QStringList& ring);
    // What was read from a line, as the user is told: the points the file has.
    QString readText(XmlElem line, const Taken& taken) const;
    // Whether the file has one of the points.
    bool givesPoint(const QStringList& uidps) const;
    // The text of the line's first child, its ULID.
    static QString ulidOf(XmlElem line);
    // Every vertex UIDP of one line, in the line's own direction: its stretch from FP to
    // TP, or else its polyline whole; empty where the file has no polyline for it. Never
    // FP and TP alone: no line of the file runs straight from the one to the other, and a
    // save would draw that chord as the boundary.
    QStringList lineVertices(XmlElem line) const;
    // The UIDPs of a line in the segment form: from its FP along the polyline its ULID
    // names to its TP (forward, around a ring past its end, backward where TP comes
    // first; the whole ring where FP and TP are one point); none where the polyline does
    // not hold them both (the line is then its FP and TP alone).
    QStringList stretchOf(XmlElem line) const;
    double chainLength(const QStringList& keys) const;
    XmlElem polylineOf(XmlElem line) const;
    // The pool keys of the UIDPs the file has; one it lacks is told with "what" unless
    // it is told with its line.
    QStringList keysOf(const QStringList& uidps, const QString& what, Missing missing);

    XmlReadContext& m_ctx;
};
