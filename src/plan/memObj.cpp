/*
 * Holds the plan's back buffer and the two linear mappings between world metres and bitmap pixels,
 * and chooses between copying the shown part and a full redraw. The size setters fix mExt,
 * ResizeMem allocates and fits all parcels, and the zoom commands set WinOrg and WinExt. Redraw
 * then runs CalcKsc, CalcDevPoints and CalcKpromD before PlanRedraw draws, and Refresh copies the
 * part at (mCurX, mCurY) into the screen image.
 */
#include "plan/memObj.h"

#include <cmath>
#include <cstring>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mProj.h"
#include "plan/ObjectExtents.h"
#include "plan/PlanRedraw.h"
#include "plan/PlanScreen.h"
#include "plan/PlanSelection.h"
#include "plan/PlanZoom.h"

memObj& memPlan()
{
    return app().feature<memObj>([] { return std::make_shared<memObj>(); });
}

void setMemPlan(std::shared_ptr<memObj> canvas)
{
    app().setFeature(std::move(canvas));
}

namespace {

constexpr int kRefreshMilliseconds = 1000;

}  // namespace

memObj::memObj()
{
    m_refTmr.setInterval(kRefreshMilliseconds);
    // Each tick calls Refresh, copying what the buffer holds so far into the screen image.
    QObject::connect(&m_refTmr, &QTimer::timeout, [this] { Refresh(); });
}

memObj::~memObj() = default;

// --- View and bitmap -------------------------------------------------------------------

void memObj::setViewExtX(qint32 width)
{
    m_viewExtX = width;
    const qint32 height = m_viewExtY;
    // A 640 x 480 view gives mExt = 1920 and IsoExt = 480.
    mExt = 3 * std::max(width, height);
    m_isoExt = height > width ? width : height;
}

void memObj::setViewExtY(qint32 height)
{
    m_viewExtY = height;
    mExt = 3 * std::max(m_viewExtX, height);
    m_isoExt = m_viewExtX < height ? m_viewExtX : height;
}

void memObj::InitMem(PlanScreen* screen)
{
    m_plan = screen;
}

void memObj::ResizeMem()
{
    // A zero mExt (no view size yet) leaves a null buffer, which paintAll skips and copyToScreen
    // treats as empty.
    m_buffer = mExt > 0 ? QImage(mExt, mExt, QImage::Format_RGB32) : QImage();
    m_buffer.fill(app().planColors.back);
    // Dropping the screen image makes copyToScreen allocate one of the current view size.
    m_screen = QImage();
    cmndViewZoomAll();
}

// --- Showing the visible part ----------------------------------------------------------

void memObj::Refresh(qint32 Xstep, qint32 Ystep)
{
    // Subtracting moves the copied window the opposite way: dragging right by 10 lowers mCurX by
    // 10, so content further left comes into view.
    mCurX -= Xstep;
    mCurY -= Ystep;
    Refresh();
}

void memObj::Refresh()
{
    // Out of range, the world point at the current top-left pixel becomes the new origin through
    // the old offsets, the offset returns to mExt/3 and the whole buffer is redrawn around it.
    if (!offsetValid()) {
        WinOrgX = mCurX * KscInvX + KpromXd;
        WinOrgY = mCurY * KscInvY + KpromYd;
        mCurX = mCurY = mExt / 3;
        Redraw();
        return;
    }
    copyToScreen();
}

bool memObj::offsetValid() const
{
    // With mExt = 1920 the offset may run from 0 to 1280 on each axis, where a view of at most
    // mExt/3 still lies inside the buffer.
    const double last = (2 * mExt) / 3.0;
    return mCurX >= 0 && mCurX <= last && mCurY >= 0 && mCurY <= last;
}

void memObj::copyToScreen()
{
    const QSize view(std::max(m_viewExtX, 0), std::max(m_viewExtY, 0));
    // An empty view leaves a null screen image and nothing is copied.
    if (m_screen.size() != view) m_screen = view.isEmpty() ? QImage() : QImage(view, QImage::Format_RGB32);
    if (m_screen.isNull()) return;
    const QRect source = QRect(QPoint(mCurX, mCurY), view).intersected(m_buffer.rect());
    // When the view overhangs the buffer, the background colour fills the screen first, so the
    // part outside shows as background.
    if (source.size() != view) m_screen.fill(app().planColors.back);
    // Four bytes per pixel in Format_RGB32; buffer row y goes to screen row y - mCurY, starting at
    // column source.left() - mCurX.
    const qsizetype rowBytes = qsizetype(source.width()) * 4;
    for (int y = source.top(); y <= source.bottom(); ++y)
        std::memcpy(m_screen.scanLine(y - mCurY) + (source.left() - mCurX) * 4,
                    m_buffer.constScanLine(y) + source.left() * 4, rowBytes);
    if (m_plan) m_plan->screenCopied();
}

// --- Redraw ------------------------------------------------------------------------------

// A redraw asked for while one runs (from an event handled while a drawing step yields)
// is made once that one ends.
void memObj::Redraw()
{
    if (m_painting) {
        m_redrawAgain = true;
        return;
    }
    m_painting = true;
    do {
        m_redrawAgain = false;
        paintAll();
    } while (m_redrawAgain);
    m_painting = false;
}

void memObj::paintAll()
{
    if (m_plan) m_plan->redrawing(true);
    m_refTmr.start();
    CalcKsc();
    CalcDevPoints();
    CalcKpromD();
    if (!m_buffer.isNull()) PlanRedraw::drawAll(*this, m_buffer, m_contourPoints);
    // Should the offset be out of range here, Refresh re-centres and its Redraw only sets
    // m_redrawAgain, so the loop in Redraw paints once more.
    Refresh();
    m_refTmr.stop();
    if (m_plan) m_plan->redrawing(false);
}

// --- Mapping -----------------------------------------------------------------------------

// Without a view size (or extent) the scale cannot be formed and the old one stays.
void memObj::CalcKsc()
{
    if (m_isoExt == 0 || WinExtX == 0) return;
    // WinExtX = 100 m over IsoExt = 480 px gives KscInvX ≈ 0.208 m per pixel and KscX = 4.8 px per
    // metre; WinExtY = -100 makes the Y pair negative.
    KscInvX = WinExtX / m_isoExt;
    KscInvY = WinExtY / m_isoExt;
    KscX = 1 / KscInvX;
    KscY = 1 / KscInvY;
}

void memObj::CalcDevPoints()
{
    // Chosen so that world WinOrgX lands at bitmap x = mExt/3 - ViewOrgX under x = KscX * X +
    // KpromXl.
    KpromXl = mExt / 3.0 - m_viewOrgX - KscX * WinOrgX;
    KpromYl = mExt / 3.0 - m_viewOrgY - KscY * WinOrgY;
    // Without a project collection the point positions are left as they were; only the offsets
    // change.
    if (!app().colProjs) return;
    m_pointPositions.dropClosed();
    const BitmapMapping mapping{KscX, KscY, KpromXl, KpromYl, mExt};
    for (const auto& project : *app().colProjs) m_pointPositions.update(*project, mapping);
}

void memObj::CalcKpromD()
{
    // The inverse of the offsets in CalcDevPoints: bitmap x = mExt/3 - ViewOrgX maps back to
    // WinOrgX.
    KpromXd = WinOrgX - (mExt / 3.0 - m_viewOrgX) * KscInvX;
    KpromYd = WinOrgY - (mExt / 3.0 - m_viewOrgY) * KscInvY;
}

void memObj::RealKoord(double x, double y, double& X, double& Y) const
{
    X = x * KscInvX + KpromXd;
    Y = y * KscInvY + KpromYd;
}

void memObj::RealKoord(double x, double y, qint32& X, qint32& Y) const
{
    PlanZoom::assignNearest(X, x * KscInvX + KpromXd);
    PlanZoom::assignNearest(Y, y * KscInvY + KpromYd);
}

bool memObj::DevKoord(double X, double Y, qint32& x, qint32& y) const
{
    const auto devX = VbNumber::CLng(X * KscX + KpromXl);
    const auto devY = VbNumber::CLng(Y * KscY + KpromYl);
    if (devX) x = *devX;
    if (devY) y = *devY;
    return devX && devY;
}

// --- Zoom --------------------------------------------------------------------------------

void memObj::cmndViewZoomAll()
{
    const PlanZoom::Extremes box = PlanZoom::parcelExtremes();
    const double extent = PlanZoom::allExtent(box);
    PlanZoom::assignNearest(WinOrgX, box.minX);
    PlanZoom::assignNearest(WinOrgY, box.maxY);
    PlanZoom::placeBox(*this, extent, box.minX, box.maxY, box.maxX, box.minY);
}

void memObj::cmndViewZoomPan(float vwX1, float vwX2, float vwY1, float vwY2)
{
    // With no IsoExt the command does nothing.
    if (m_isoExt == 0) return;
    const double extent = PlanZoom::windowExtent(*this, std::abs(vwX1 - vwX2), std::abs(vwY1 - vwY2));
    WinExtX = extent;
    WinExtY = -extent;
    // A rectangle giving the same extent as the last window zoom only sets WinExtX and WinExtY;
    // lastZoomExt keeps the rounded extent for the next comparison.
    if (lastZoomExt == extent) return;
    PlanZoom::assignNearest(lastZoomExt, extent);
    qint32 left = 0;
    qint32 top = 0;
    PlanZoom::assignNearest(left, std::min(vwX1, vwX2));
    PlanZoom::assignNearest(top, std::min(vwY1, vwY2));
    // The drawn rectangle's top-left corner, rounded to whole pixels, becomes the new world origin
    // under the current mapping.
    RealKoord(left, top, WinOrgX, WinOrgY);
    PlanZoom::placeBox(*this, extent, WinOrgX, WinOrgY, WinOrgX + extent, WinOrgY - extent);
}

void memObj::cmndViewZoomPl(qint32 vwX1, qint32 vwY1)
{
    PlanZoom::zoomAbout(*this, vwX1, vwY1, PlanZoom::inExtent(WinExtX));
}

void memObj::cmndViewZoomMn(double vwX1, double vwY1)
{
    PlanZoom::zoomAbout(*this, vwX1, vwY1, PlanZoom::outExtent(WinExtX));
}

void memObj::cmndViewZoomFigure(ContourObject& figure)
{
    const std::optional<BoundingBox> box = PlanExtents::boxOf(figure);
    if (!box) return;
    const auto [x1, y1, x2, y2] = *box;
    PlanZoom::assignNearest(WinOrgX, x1);
    PlanZoom::assignNearest(WinOrgY, y1);
    PlanZoom::placeBox(*this, PlanZoom::figureExtent(*box), x1, y1, x2, y2);
}

// --- Selection ---------------------------------------------------------------------------

void memObj::cmndSelDil(float vwX1, float vwX2, float vwY1, float vwY2)
{
    PlanSelection::parcelsInRectangle(*this, vwX1, vwX2, vwY1, vwY2);
}

void memObj::SelPnt(QPoint XYreal)
{
    PlanSelection::atPoint(*this, XYreal);
}
