#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "model/KeyedList.h"
#include "model/PointGrid.h"
#include "model/mPoint.h"

class mProj;

// The point pool of a project: every contour of the project holds keys into it, so a
// vertex shared by several contours exists once. Points are kept in the order of
// adding under their key p_Id. Keys the pool makes are "_" and a number (_1, _2 …);
// keys a reader passes in are used unchanged.
class cPoints {
public:
    using Point = std::shared_ptr<mPoint>;
    using const_iterator = KeyedList<Point>::const_iterator;

    cPoints() : m_grid(this) {}
    ~cPoints();
    cPoints(const cPoints&) = delete;
    cPoints& operator=(const cPoints&) = delete;

    // The project that owns the pool; set by the project, a back link.
    mProj* linkProj = nullptr;

    // Removes the points that no contour of the owning project uses (its parcels, land
    // uses, their inner contours, its adjacent parcels and the quarter outline) and no
    // line of the exchange file read names (mProj::keptLines). Every point is deselected
    // and hidden first; the nets of the remaining points are released.
    void Garbej() { Garbej(positionsInUse(true)); }
    // The same with the positions (from 1) of the points in use given, by a caller that
    // has looked the contours' keys up anyway. True when a point went, and with it the
    // positions of those after it.
    bool Garbej(const std::vector<bool>& used);
    // Whether a contour of the owning project names a point of the pool.
    bool anyInUse() const;
    // Removes every point; the numbering starts again at _1.
    void Clear();
    // Returns the first point, in the order of adding, whose squared distance to (x, y)
    // is below 1e-6, unchanged (the given key is then ignored); otherwise a new point
    // under the given key. A key of the form "_" and a number raises the numbering past
    // it; a key already used, or an empty one, is replaced by the next free "_" key (a
    // used one stays the point's fileNumber and description).
    Point Add(double X_Full, double Y_Full, double H = 0, double My = 0, double Mx = 0, double MH = 0,
              const QString& p_Id = QString());
    // The point Add would return for (x, y) instead of making one: the first, in the order of
    // adding, within the tolerance; null when Add would make a new point. Nothing is added.
    const mPoint* coincident(double x, double y) const { return m_grid.firstWithin(x, y); }
    // A new point even when another lies within the tolerance, under the given key as Add
    // keys it (the next free "_" key for none): a vertex still to be placed that must not be
    // shared with one waiting at the same spot, or one already known to join no point.
    Point AddApart(double X_Full, double Y_Full, const QString& p_Id = QString());
    // For the XML reader: a new empty point stored under UnikN; when that key is already
    // used, the point is still returned but is not in the pool. p_Id is left to the reader.
    Point AddXML(const QString& UnikN);
    // The point at a position (from 1) or under a key; null when absent.
    Point Item_ID(int position) const { return m_points.Item(position); }
    Point Item_ID(const QString& key) const { return m_points.Item(key); }
    // The position (from 1) of the point under a key; 0 when there is none.
    int indexOf(const QString& key) const { return m_points.indexOf(key); }
    int Count() const { return m_points.Count(); }
    // Removes the point there; nothing happens when there is none. Contours keep its key.
    void Remove(int position);
    void Remove(const QString& key) { Remove(m_points.indexOf(key)); }

    // Shows or hides the vertex markers of a contour (mVisible of each point it holds);
    // keys without a point are skipped.
    void setVisible(const QStringList& keys, bool visible) const;

    // The largest point number made or seen in a given key.
    qint32 keyCounter() const { return m_keyCounter; }
    // Grows whenever a point joins or leaves the pool or moves: who remembers points found
    // by key or their extents (the plan) looks again once it has changed.
    quint64 changeCount() const { return m_grid.changeCount(); }

    const_iterator begin() const { return m_points.begin(); }
    const_iterator end() const { return m_points.end(); }

private:
    void noteGivenKey(const QString& key);
    QString addUnderFreshKey(const Point& point);
    // The positions of the points the contours use, and with withKeptLines those the
    // exchange file's kept lines name.
    std::vector<bool> positionsInUse(bool withKeptLines = false) const;
    Point made(double X_Full, double Y_Full, double H, double My, double Mx, double MH, const QString& p_Id);

    KeyedList<Point> m_points;
    PointGrid m_grid;
    qint32 m_keyCounter = 0;
    quint64 m_addCounter = 0;
};
