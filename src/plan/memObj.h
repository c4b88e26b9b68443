#pragma once

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <memory>

#include "plan/ContourPoints.h"
#include "plan/PointPositions.h"
#include "tree/PlanView.h"

class ContourObject;
class PlanScreen;

// The plan canvas: a square back buffer three times the larger side of the plan's picture,
// the mapping between world metres (X the easting, Y the northing) and its pixels, the pan
// offset of the visible part and the screen image that part is copied into. The plan
// window shows the screen image and forwards the mouse; everything that draws on the plan
// draws into the back buffer through this mapping, everything that picks converts through
// it. Panning by up to one view size only moves the copied part; the model is redrawn when
// the offset leaves the middle third.
//
// The program has one (memPlan()). Before a view size is set the canvas has no
// bitmap: it draws nothing and fails nowhere.
//
// Whole numbers are made from doubles by rounding halves to the even neighbour; where a
// result does not fit 32 bits the value it was to replace stays.
class memObj : public PlanView {
public:
    memObj();
    ~memObj() override;
    memObj(const memObj&) = delete;
    memObj& operator=(const memObj&) = delete;

    // Side in pixels of the square bitmap: 3 * max(ViewExtX, ViewExtY).
    qint32 mExt = 0;
    // Pan offset: the bitmap pixel shown at the top left of the picture.
    qint32 mCurX = 0;
    qint32 mCurY = 0;
    // The world point at bitmap pixel (mExt/3 - ViewOrgX, mExt/3 - ViewOrgY), and the world
    // width spanning IsoExt pixels; WinExtY is always -WinExtX (the bitmap's y points south).
    double WinOrgX = 0;
    double WinOrgY = 100;
    double WinExtX = 100;
    double WinExtY = -100;
    // Pixels per world unit and world units per pixel (the Y ones negative).
    double KscX = 0;
    double KscY = 0;
    double KscInvX = 0;
    double KscInvY = 0;
    // Offsets of the bitmap-to-world (d) and world-to-bitmap (l) mappings.
    double KpromXd = 0;
    double KpromYd = 0;
    double KpromXl = 0;
    double KpromYl = 0;
    // The extent of the last window zoom, a whole number.
    qint32 lastZoomExt = 0;

    // The view: its device origin (the window sets 0) and the picture's size in pixels.
    // The size setters change mExt and IsoExt only; ResizeMem must follow.
    qint32 ViewOrgX() const { return m_viewOrgX; }
    void setViewOrgX(qint32 value) { m_viewOrgX = value; }
    qint32 ViewOrgY() const { return m_viewOrgY; }
    void setViewOrgY(qint32 value) { m_viewOrgY = value; }
    qint32 ViewExtX() const { return m_viewExtX; }
    void setViewExtX(qint32 width);
    qint32 ViewExtY() const { return m_viewExtY; }
    void setViewExtY(qint32 height);
    qint32 memWidth() const { return mExt; }
    qint32 memHeight() const { return mExt; }
    // min(ViewExtX, ViewExtY): the pixels WinExtX world units span along both axes.
    qint32 IsoExt() const { return m_isoExt; }

    // The window the screen image is shown in (null for none); the refresh timer.
    void InitMem(PlanScreen* screen);
    // A new black bitmap of mExt x mExt and a screen image of the view's size, then the
    // view fitted to all parcels (which redraws).
    void ResizeMem();
    // Copies the visible part of the bitmap into the screen image, after panning it by
    // (Xstep, Ystep) pixels: dragging the picture d pixels to the right passes Xstep = d.
    // An offset that leaves 0 .. 2*mExt/3 re-centres the view on the world point at its
    // top left and redraws.
    void Refresh();
    void Refresh(qint32 Xstep, qint32 Ystep);
    // Repaints the whole bitmap from the open projects and shows it.
    void Redraw() override;

    // Bitmap position to world coordinates under the mapping of the bitmap's content (a
    // mouse position plus (mCurX, mCurY) is a bitmap position). The whole-number form
    // rounds each result; one that does not fit keeps its target.
    void RealKoord(double x, double y, double& X, double& Y) const;
    void RealKoord(double x, double y, qint32& X, qint32& Y) const;
    // World coordinates to the bitmap position; false when a result does not fit (that
    // target keeps its value).
    bool DevKoord(double X, double Y, qint32& x, qint32& y) const;

    // Fits the view to the boxes of all parcels of all open projects.
    void cmndViewZoomAll();
    // Zooms to the rectangle drawn on the plan (bitmap positions of two corners).
    void cmndViewZoomPan(float vwX1, float vwX2, float vwY1, float vwY2);
    // Zooms in (out) by 1.35 about a bitmap position, which keeps its world point.
    void cmndViewZoomPl(qint32 vwX1, qint32 vwY1);
    void cmndViewZoomMn(double vwX1, double vwY1);
    // Fits the view to a parcel, land use or inner contour; other objects leave it.
    void cmndViewZoomFigure(ContourObject& figure) override;

    // Selects the parcels with a vertex strictly inside the rectangle (bitmap positions).
    void cmndSelDil(float vwX1, float vwX2, float vwY1, float vwY2);
    // Selects the land uses and parcels of the shown layers under a bitmap position and
    // looks it up in the base records.
    void SelPnt(QPoint XYreal);

    // What the window shows; window marks and previews are drawn into it.
    const QImage& screenImage() const { return m_screen; }
    QImage& screenImage() { return m_screen; }
    // The back buffer, read by tests and the plan's own drawing.
    const QImage& backBuffer() const { return m_buffer; }

    // The steps that bring the mapping up to date at the start of every redraw, in this
    // order: the scale from WinExtX, the bitmap position (xyPak) of every point of every
    // open project (made again only for a project whose pool changed or when the mapping
    // did), the offsets of the bitmap-to-world mapping. The zoom commands use the last one
    // with a scale of their own.
    void CalcKsc();
    void CalcDevPoints();
    void CalcKpromD();
    // The points of a project whose marker or name may show, as of the last CalcDevPoints.
    const std::vector<mPoint*>& pointsNearBitmap(const mProj& project) const
    {
        return m_pointPositions.nearBitmap(project);
    }

private:
    void paintAll();
    void copyToScreen();
    bool offsetValid() const;

    qint32 m_viewOrgX = 0;
    qint32 m_viewOrgY = 0;
    qint32 m_viewExtX = 0;
    qint32 m_viewExtY = 0;
    qint32 m_isoExt = 0;
    QImage m_buffer;
    QImage m_screen;
    ContourPoints m_contourPoints;
    PointPositions m_pointPositions;
    PlanScreen* m_plan = nullptr;
    // Ticks only during a redraw: shows what is drawn so far while a drawing step yields.
    QTimer m_refTmr;
    bool m_painting = false;
    bool m_redrawAgain = false;
};

// The plan canvas: the plan window's while it is open, else a placeholder without a view that
// draws nothing, made on first use. setMemPlan puts the window's canvas in place; null releases it.
memObj& memPlan();
void setMemPlan(std::shared_ptr<memObj> canvas);
