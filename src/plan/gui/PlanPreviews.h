#pragma once

#include <QPoint>
#include <QtGlobal>

struct PlanWindowState;
class mPoint;

// What the plan shows under the cursor while an operation waits for its last point: the
// rubber band of a vertex move, the selected parcel shifted with the cursor, or turned
// about the base point. Each is drawn onto the screen image in invert mode and erased by
// drawing it again; the model and the back buffer stay untouched.
class PlanPreviews {
public:
    explicit PlanPreviews(PlanWindowState& state) : m_state(state) {}

    // Lines from the vertex's neighbours (solid) and from the vertex itself (dotted) to
    // the cursor (picture pixels).
    void LineDynMulPoint(const mPoint& mPnt, float XD, float YD);
    // The first selected parcel's outline with mPnt under the cursor (picture pixels);
    // nothing when the first selected object is no parcel.
    void ObjDynPointMove(const mPoint& mPnt, float XD, float YD);
    // The first selected parcel's outline turned about the drag point, by the whole
    // degrees between the reference point and the cursor (bitmap pixels) seen from it.
    void ObjDynPointRot(float XD, float YD);
    // Forgets the figure on screen and the hovered point (which refreshes the view).
    void ClearDynamic();

private:
    void band(const mPoint& mPnt, QPoint end);

    PlanWindowState& m_state;
    QPoint m_lastBandEnd;
    qint32 m_lastDy = 0;
    qint32 m_lastDx = 0;
    double m_lastAngle = 0;
    bool m_moving = false;
    bool m_rotating = false;
};
