/*
 * Exports one model object as a polyline. It gathers the contour's coordinates from the project's
 * point pool, builds an open or closed vertex array and adds the polyline to the chosen drawing's
 * model space. It records the polyline in acadEnt, then attaches the object's ExportRecord as
 * extended data and closes the polyline when its shape is closed. Each CAD step that throws
 * CadError is swallowed on its own.
 */
#include "cad/ExportAcad.h"

#include "app/AppState.h"
#include "cad/AcadExport.h"
#include "cad/ExportRecord.h"
#include "model/mProj.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadPolyline.h"

namespace mdlAcad {

namespace {

enum class Shape { Closed, Open };
// Where a polyline goes: the attached CAD's drawing (acadDoc, or the typed nanoDoc), or
// whatever drawing is active in acadApp.
enum class Into { Attached, ActiveDocument };

struct Contour {
    std::vector<double> x;
    std::vector<double> y;
};

// Reads the full coordinates of each point key in contour order. The resulting x and y lists are
// always the same length.
Contour contourOf(const mProj& project, const QStringList& keys)
{
    Contour contour;
    contour.x.reserve(size_t(keys.size()));
    contour.y.reserve(size_t(keys.size()));
    for (const QString& key : keys) {
        const mPoint* point = project.colPoints.Item_ID(key).get();
        // A key missing from the pool is dropped rather than drawn at the origin.
        if (!point) continue;  // a vertex at (0, 0) would draw a spike kilometres long
        contour.x.push_back(point->X_Full());
        contour.y.push_back(point->Y_Full());
    }
    return contour;
}

CadModelSpace& modelSpace(Into into)
{
    const CadReferences& cad = app().cad;
    // An inner contour goes to whatever drawing is active, whether or not an attach flag is set.
    if (into == Into::ActiveDocument) return cad.acadApp->ActiveDocument()->ModelSpace();
    // AutoCAD takes precedence: nanoDoc is used only when flagAcadReady is false.
    if (cad.flagAcadReady) return cad.acadDoc->ModelSpace();
    if (app().settings.flagNanoCad) return cad.nanoDoc->ModelSpace();
    // Throwing CadError lets draw give up through its own catch, so nothing is drawn when no CAD
    // is ready.
    throw CadError::refused(QStringLiteral("CAD не подключен"));
}

template <typename Step>
void skipRefused(Step step)
{
    try {
        step();
    } catch (const CadError&) {
    }
}

void draw(const mProj& project, const QStringList& keys, Shape shape, Into into, const std::optional<ExportRecord>& record)
{
    const Contour contour = contourOf(project, keys);
    const std::vector<double> vertices =
        shape == Shape::Closed ? KoorToArrayClosed(contour.x, contour.y) : KoorToArrayOpen(contour.x, contour.y);
    CadRef<CadPolyline> polyline;
    try {
        // A polyline that cannot be added, including one into no drawing, ends the export of this
        // object silently.
        polyline = modelSpace(into).AddPolyline(vertices);
    } catch (const CadError&) {
        return;
    }
    // acadEnt changes only after a polyline is actually made.
    app().cad.acadEnt = polyline;
    // Extended data and closing are tried separately, so a refused XData call still lets the
    // polyline be closed.
    if (record) skipRefused([&] { polyline->SetXData(record->codes(), record->values()); });
    // The closed flag is set on top of the repeated first vertex in the array.
    if (shape == Shape::Closed) skipRefused([&] { polyline->setClosed(true); });
}

}  // namespace

void ExportAcad(mProj& project)
{
    // The quarter outline carries the quarter's record as its extended data.
    draw(project, project.ColMetric, Shape::Closed, Into::Attached, ExportRecords::quarter(project));
}

void ExportAcad(mPolygon& parcel)
{
    // A parcel with no linked project is not exported.
    if (mProj* project = parcel.linkProj())
        draw(*project, parcel.ColMetric, Shape::Closed, Into::Attached, ExportRecords::parcel(*project, parcel));
}

void ExportAcad(mUgodie& landUse)
{
    // An empty record, which is what landUse returns for a sublease, draws the polyline with no
    // extended data.
    if (mProj* project = landUse.linkProj())
        draw(*project, landUse.ColMetric, Shape::Closed, Into::Attached, ExportRecords::landUse(*project, landUse));
}

void ExportAcad(mSmejnik& adjacent)
{
    if (const mProj* project = adjacent.linkProj())
        draw(*project, adjacent.ColMetric, Shape::Open, Into::Attached, ExportRecords::adjacent(adjacent));
}

void ExportAcad(mVnutrKontur& contour, const mPolygon* holdingParcel)
{
    if (const mProj* project = contour.linkProj())
        draw(*project, contour.ColMetric, Shape::Closed, Into::ActiveDocument,
             ExportRecords::innerContour(*project, holdingParcel));
}

}  // namespace mdlAcad
