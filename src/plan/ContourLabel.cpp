#include "plan/ContourLabel.h"

#include <QPainter>

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "plan/ObjectExtents.h"
#include "plan/PlanDrawContext.h"
#include "plan/PlanZoom.h"
#include "plan/memObj.h"

namespace ContourLabel {

namespace {

// Pixels between the parcel's centre and the middle of each of its two lines.
constexpr int kLineShift = 10;

// The label's centre on the bitmap; nothing when it lies beyond 32-bit pixels.
template <typename Contour>
std::optional<QPoint> centreOf(Contour& contour, const memObj& canvas)
{
    if (contour.mCntX == 0 || contour.flagMod) PlanExtents::getCenterKoord(contour, contour.mCntX, contour.mCntY);
    QPoint centre;
    if (!canvas.DevKoord(contour.mCntX, contour.mCntY, centre.rx(), centre.ry())) return std::nullopt;
    return centre;
}

// The text centred on (cx, cy + shift), its top left rounded to whole pixels.
void writeCentred(const QString& text, QPoint centre, int shift, PlanDrawContext& context)
{
    const QFontMetrics& metrics = context.textMetrics();
    qint32 left = 0;
    qint32 top = 0;
    PlanZoom::assignNearest(left, centre.x() - metrics.horizontalAdvance(text) / 2.0);
    PlanZoom::assignNearest(top, centre.y() - metrics.height() / 2.0 + shift);
    context.painter.drawText(left, top + metrics.ascent(), text);
}

// The name of the first owner of the parcel's document; empty when any link is missing.
QString ownerName(const mPolygon& parcel)
{
    const mProj* project = parcel.linkProj();
    const auto document = project ? project->colDocuments.Item(parcel.LinkDoc) : nullptr;
    if (!document || document->LinkOwner.isEmpty()) return {};
    const auto owner = project->colOwners.Item(document->LinkOwner.Item(1));
    return owner ? owner->NM_PibVlasn : QString();
}

}  // namespace

void draw(mPolygon& parcel, const QColor& colour, PlanDrawContext& context)
{
    const std::optional<QPoint> centre = centreOf(parcel, context.canvas);
    if (!centre) return;
    context.painter.setPen(colour);
    writeCentred(parcel.SC_NomUch, *centre, kLineShift, context);
    const QString owner = ownerName(parcel);
    if (!owner.isEmpty()) writeCentred(owner, *centre, -kLineShift, context);
}

void draw(mUgodie& landUse, const QColor& colour, PlanDrawContext& context)
{
    const std::optional<QPoint> centre = centreOf(landUse, context.canvas);
    if (!centre) return;
    context.painter.setPen(colour);
    writeCentred(landUse.LC_NomBudKv + QStringLiteral(" (") + landUse.CN_KodUgF6Zem + QLatin1Char(')'), *centre, 0,
                 context);
}

}  // namespace ContourLabel
