/*
 * Exports synthetic quarters to DXF through the program's own drawing path, and times the export
 * against dxflib writing the same polylines. It also times the scaling from 1,000 to 10,000
 * parcels and the repaint of the exported drawing. quarter installs one application state for the
 * whole run. exportQuarter resets the project list and closes every open drawing before each
 * export, so each run starts alike. rawPolylines copies the exported document into plain data, and
 * dxflibSeconds writes that data as the floor.
 */
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <memory>

#include "app/AppState.h"
#include "cad/AcadExport.h"
#include "cad/mdlNanoCad.h"
#include "app/cProjs.h"
#include "model/mProj.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadRenderer.h"
#include "platform/drawing/CadViewport.h"
#include "platform/text/Cp1251.h"
#include "support/BenchTiming.h"
#include "support/SyntheticQuarter.h"

namespace {

using BenchTiming::bestOf;
using BenchTiming::Clock;
using BenchTiming::secondsSince;

// One application for the whole run; the quarters are read once per size.
std::shared_ptr<mProj> quarter(int parcels)
{
    // A static local initialises once, on the first call, so later calls reuse the installed
    // state.
    static const bool installed = [] {
        AppState::install(std::make_unique<AppState>());
        app().colProjs = std::make_unique<cProjs>();
        return true;
    }();
    (void)installed;
    return syntheticQuarterOf(parcels);
}

// The command's work on one open quarter: a new drawing, the export, the DXF file.
CadDocument& exportQuarter(int parcels, const QString& path)
{
    const auto project = quarter(parcels);
    // Only this quarter stays in the list, and earlier drawings are closed so that exports do not
    // pile up.
    app().colProjs->Clear();
    app().colProjs->Add(project);
    CadApplication& host = app().cadHost();
    while (host.documentCount() > 0) host.CloseDocument(host.document(0));
    mdlNanoCad::InitNanoCad();
    mdlAcad::AcadExportProj();
    app().cad.acadDoc->SaveAs(path);
    // The reference stays valid only until the next export closes this drawing.
    return *app().cad.acadDoc;
}

// The exported polylines as dxflib takes them: layer, vertices and texts in Windows-1251.
struct RawPolyline {
    std::string layer;
    bool closed = false;
    // Interleaved x, y pairs, so a square's four corners take eight doubles.
    std::vector<double> xy;
    std::vector<std::string> xdata;
};

std::vector<RawPolyline> rawPolylines(const CadDocument& drawing)
{
    std::vector<RawPolyline> out;
    for (const auto& entity : drawing.ModelSpace().entities()) {
        const auto& polyline = static_cast<const CadPolyline&>(*entity);
        // Encoding happens here, outside the timed floor, so dxflib gets ready-made bytes.
        RawPolyline raw{Cp1251::encode(polyline.Layer()).toStdString(), polyline.Closed(), polyline.Coordinates(), {}};
        for (const XDataItem& item : polyline.xdata().items())
            raw.xdata.push_back(Cp1251::encode(item.value.toString()).toStdString());
        out.push_back(std::move(raw));
    }
    return out;
}

// The floor: the same polylines and strings written straight through dxflib.
double dxflibSeconds(const std::vector<RawPolyline>& lines, const std::string& path)
{
    const auto start = Clock::now();
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> out(dxf.out(path.c_str(), DL_Codes::AC1015));
    // The header section is closed before the entities section opens.
    dxf.writeHeader(*out);
    out->sectionEnd();
    out->sectionEntities();
    for (const RawPolyline& line : lines) {
        // In DXF, colour 256 means BYLAYER.
        const DL_Attributes attributes(line.layer, 256, -1, "BYLAYER", 1.0);
        // The vertex count is half the coordinates: eight doubles give 4. Flag 1 marks a closed
        // polyline.
        dxf.writePolyline(*out, DL_PolylineData(int(line.xy.size() / 2), 0, 0, line.closed ? 1 : 0), attributes);
        for (size_t k = 0; k < line.xy.size(); k += 2) dxf.writeVertex(*out, DL_VertexData(line.xy[k], line.xy[k + 1], 0, 0));
        dxf.writePolylineEnd(*out);
        // The first extended-data string goes out under group code 1001, the application name, and
        // the rest under 1000, plain strings.
        for (size_t t = 0; t < line.xdata.size(); ++t) out->dxfString(t == 0 ? 1001 : 1000, line.xdata[t]);
    }
    out->sectionEnd();
    out->dxfEOF();
    out->close();
    return secondsSince(start);
}

double renderSeconds(CadRenderer& renderer, const CadDocument& drawing, QImage& image)
{
    const auto start = Clock::now();
    // Clearing first makes every pass paint the whole image from the same start.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The viewport maps the drawing's current view onto the image's size, so a zoom changes what
    // gets painted.
    renderer.render(drawing, CadViewport(drawing.view(), QSizeF(image.size())), painter);
    return secondsSince(start);
}

}  // namespace

// The export of the synthetic quarter with its DXF file, against dxflib writing the same.
static void BM_CadExport(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.dxf"));
    // One export outside the loop gives the polylines for the floor and warms the path up.
    const auto raw = rawPolylines(exportQuarter(int(state.range(0)), path));
    const std::string rawPath = folder.filePath(QStringLiteral("dxflib.dxf")).toStdString();
    // The floor is the best of three and is measured once, before the timed exports.
    const double floor = bestOf(3, [&] { return dxflibSeconds(raw, rawPath); });
    double best = 1e9;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Each timed export includes closing the previous drawing and saving the file again.
        exportQuarter(int(state.range(0)), path);
        best = std::min(best, secondsSince(start));
    }
    state.counters["polylines"] = double(raw.size());
    // A ratio of 3 means the export took three times dxflib's time, for example 150 ms against 50
    // ms.
    state.counters["ratio_to_dxflib"] = best / floor;
}
// state.range(0) takes each Arg in turn, so the table gets one row per size.
BENCHMARK(BM_CadExport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten times as many parcels.
static void BM_CadExportScaling(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.dxf"));
    double ratio = 0;
    // The lambda gets each parcel count from tenfoldRatio, and every export overwrites the same
    // file.
    for (auto _ : state) ratio = BenchTiming::tenfoldRatio(1000, [&](int parcels) { exportQuarter(parcels, path); });
    state.counters["10k_over_1k"] = ratio;
}
BENCHMARK(BM_CadExportScaling)->Unit(benchmark::kMillisecond)->Iterations(1);

// The workspace's paint of the exported 10k quarter: the whole drawing, then one parcel.
static void BM_CadRepaint(benchmark::State& state)
{
    QTemporaryDir folder;
    CadDocument& drawing = exportQuarter(10000, folder.filePath(QStringLiteral("export.dxf")));
    QImage image(1400, 900, QImage::Format_RGB32);
    CadRenderer renderer;
    // The only project in the list, the one exportQuarter added; its polygon 5050 and that
    // polygon's first vertex fix the zoom.
    const auto& parcel = *app().colProjs->Item(1)->colPolygons.Item(5050);
    const auto& corner = *app().colProjs->Item(1)->colPoints.Item_ID(parcel.ColMetric.front());
    double full = 0, zoomed = 0;
    for (auto _ : state) {
        app().cadHost().ZoomExtents();
        renderSeconds(renderer, drawing, image);  // the boxes are measured once per change
        full = bestOf(3, [&] { return renderSeconds(renderer, drawing, image); });
        // A window 24 m on a side, starting 2 m short of the corner in both directions.
        app().cadHost().ZoomWindow({corner.X_Full() - 2, corner.Y_Full() - 2, 0},
                                   {corner.X_Full() + 22, corner.Y_Full() + 22, 0});
        zoomed = bestOf(3, [&] { return renderSeconds(renderer, drawing, image); });
    }
    state.counters["full_ms"] = full * 1000;
    state.counters["zoomed_ms"] = zoomed * 1000;
    state.counters["zoomed_over_full"] = zoomed / full;
    // Set by the last render, the zoomed one.
    state.counters["painted_zoomed"] = renderer.paintedCount();
}
BENCHMARK(BM_CadRepaint)->Unit(benchmark::kMillisecond)->Iterations(1);
