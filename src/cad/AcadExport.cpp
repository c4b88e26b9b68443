/*
 * Exports every open project to the CAD drawing. The six layers are added first. Each project's
 * block metric, land uses, parcels and adjacent parcels then go onto their own layers, and the
 * view is zoomed to the extents. Progress advances once per land use, parcel and adjacent parcel,
 * the same total that objectsExported sums beforehand. A CadError raised during the export is
 * shown as a critical message and goes no further.
 */
#include "cad/AcadExport.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "app/ProjectViews.h"
#include "cad/ExportAcad.h"
#include "cad/ExportRecord.h"
#include "app/cProjs.h"
#include "model/mProj.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/ui/ProgressCount.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitProgress.h"

namespace mdlAcad {

namespace {

struct ExportLayer {
    const char16_t* name;
    int colour;
};

// In the order they are made.
constexpr ExportLayer ExportLayers[] = {
    {u"Квартал", 6}, {u"Угодье", 3}, {u"Полигон", 1}, {u"Смежники", 2}, {u"Точки", 5}, {u"Информация", 7},
};

void addLayers()
{
    for (const ExportLayer& layer : ExportLayers)
        app().cad.acadDoc->Layers().Add(QString::fromUtf16(layer.name))->setColor(layer.colour);
}

void activate(const char16_t* layer)
{
    // Looks the layer up by the name given to it in addLayers, so addLayers must run first.
    CadDocument& drawing = *app().cad.acadDoc;
    drawing.setActiveLayer(drawing.Layers().Item(QString::fromUtf16(layer)));
}

template <typename Holder>
void exportInnerContours(const Holder& holder, const mPolygon* holdingParcel)
{
    // A holder's inner contours go out before the holder itself, each passed the parcel that holds
    // them.
    for (const auto& contour : holder.ColVn) ExportAcad(*contour, holdingParcel);
}

qint64 objectsExported(const cProjs& projects)
{
    qint64 objects = 0;
    for (const auto& project : projects)
        objects += project->colUgodies.Count() + project->colPolygons.Count() + project->colSmejnik.Count();
    return objects;
}

void exportProject(mProj& project, ProgressCount& count)
{
    activate(u"Квартал");
    if (!project.ColMetric.isEmpty()) ExportAcad(project);
    activate(u"Угодье");
    for (const auto& landUse : project.colUgodies) {
        // A land use's contours are tied to the parcel named by its LinkPol; a parcel's contours
        // are tied to the parcel itself.
        exportInnerContours(*landUse, ExportRecords::parcelOf(project, landUse->LinkPol));
        ExportAcad(*landUse);
        count.itemDone();
    }
    activate(u"Полигон");
    for (const auto& parcel : project.colPolygons) {
        exportInnerContours(*parcel, parcel.get());
        ExportAcad(*parcel);
        count.itemDone();
    }
    activate(u"Смежники");
    for (const auto& adjacent : project.colSmejnik) {
        ExportAcad(*adjacent);
        count.itemDone();
    }
}

std::vector<double> vertexArray(const std::vector<double>& x, const std::vector<double>& y, bool closed)
{
    const size_t count = std::min(x.size(), y.size());
    std::vector<double> vertices;
    // Empty input gives an empty array, with no closing point, since x[0] would not exist.
    if (count == 0) return vertices;
    // Example: three closed points give nine values plus the first point again, twelve in all,
    // which 3*(count+1) covers. Unequal x and y are cut to the shorter.
    vertices.reserve(3 * (count + 1));
    for (size_t i = 0; i < count; ++i) vertices.insert(vertices.end(), {x[i], y[i], 0.0});
    if (closed) vertices.insert(vertices.end(), {x[0], y[0], 0.0});
    return vertices;
}

}  // namespace

void AcadExport()
{
    try {
        const ProjectViews::WaitPointer wait;
        WaitProgress progress(app().waitWindow(), QStringLiteral("Экспорт в AutoCad/nanoCad"));
        AcadExportProj(progress.report());
    } catch (const CadError& error) {
        app().prompts().message(error.message(), Init::AppTitle(), Prompts::Icon::Critical);
    }
}

void AcadExportProj(const ProgressReport& progress)
{
    addLayers();
    const cProjs* projects = app().colProjs.get();
    ProgressCount count(projects ? objectsExported(*projects) : 0, progress);
    // Projects are addressed from position 1. With no project collection the loop never runs, but
    // the layers are still added and the view zoomed.
    for (int position = 1; projects && position <= projects->Count(); ++position)
        exportProject(*projects->Item(position), count);
    app().cad.acadApp->ZoomExtents();
}

std::vector<double> KoorToArrayClosed(const std::vector<double>& x, const std::vector<double>& y)
{
    return vertexArray(x, y, true);
}

std::vector<double> KoorToArrayOpen(const std::vector<double>& x, const std::vector<double>& y)
{
    return vertexArray(x, y, false);
}

}  // namespace mdlAcad
