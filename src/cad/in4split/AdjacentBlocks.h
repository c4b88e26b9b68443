#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class In4TextSink;
class SavingIn4;
class mPoint;
class mPolygon;
class mProj;

// The adjacent-parcel (NB) blocks of a split file, from the adjacency determination just
// run for its document (mdlGAkt::DefineSmegNoDraw): one block per stretch of the boundary
// that one neighbour borders, named by the stretch's row.
//
// The blocks follow the boundary the determination worked on (the parcel's contour made
// clockwise, with the neighbours' vertices that lie on its sides), from the first stretch's
// start around and back to it. A block runs: "NB,", the neighbour's name (quoted as every
// IN4 record, `NM="-",` when empty), a line "0000" at the outer point of its start, the
// boundary vertices from its start to the next stretch's start, both included, and a
// closing "0000" line at the outer point of that next start. A start that repeats the one
// before it opens no block of its own. Places are compared as the coordinate format
// prints them.
//
// A vertex is written under the parcel's own point at its place, an inserted one under the
// first point of the pool at its place.
class AdjacentBlocks {
public:
    AdjacentBlocks(const SavingIn4& writer, const mProj& project);

    // Nothing when the determination gave no rows. Throws std::runtime_error when a vertex
    // of the boundary has no point of the pool at its place.
    void write(In4TextSink& out, const mPolygon& parcel);

private:
    struct Vertex {
        QString place;
        const mPoint* point = nullptr;
    };
    struct Change {
        QString place;
        double outerX = 0;
        double outerY = 0;
    };

    QString placeOf(double x, double y) const;
    std::vector<Vertex> boundaryOf(const mPolygon& parcel);
    const mPoint* poolPointAt(const QString& place);
    void takeChanges();

    // The walk along the boundary.
    void visit(const Vertex& vertex);
    void open(const Vertex& vertex);
    void close();
    void vertexLine(const Vertex& vertex);
    void outerLine(const Change& change, bool last);

    const SavingIn4& m_writer;
    const mProj& m_project;
    const QString m_mask;
    // Every place of the pool with its first point; made when an inserted vertex needs it.
    QHash<QString, const mPoint*> m_poolPlaces;

    In4TextSink* m_out = nullptr;
    std::vector<Change> m_changes;
    QStringList m_names;
    int m_line = 0;      // the last point line of the open block; 0 with none open
    size_t m_change = 0;  // the change the walk looks for next
    qsizetype m_name = 0;
};
