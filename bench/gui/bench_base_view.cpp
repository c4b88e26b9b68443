/*
 * Measures the IN4 base window on 10,000 one-parcel files in two ways: listing the records with
 * frmBase::refreshSp, and drawing the set into an 800 x 800 image. fillSet writes the files once
 * and loads each into the shared in4Set, which every later step reads. The listing floor puts the
 * same row texts into a bare QTreeWidget. The drawing floor paints only pre-mapped outlines that
 * meet the image. Each result is printed as a ratio to its floor and stored in ratio_listing and
 * ratio_draw.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "app/AppState.h"
#include "base/BaseListRow.h"
#include "base/BaseShared.h"
#include "base/clsIn4Set.h"
#include "base/gui/frmBase.h"
#include "platform/text/Cp1251.h"
#include "support/BenchTiming.h"

namespace {

using BenchTiming::bestOf;
using BenchTiming::Clock;
using BenchTiming::secondsSince;

constexpr int kRecords = 10000;
constexpr int kPerRow = 100;
constexpr double kSide = 20.0;

// One parcel's IN4 file: a square on a 100-a-row grid, its owner, address and executor.
QByteArray parcelFile(int number)
{
    // Rows of 100 squares, so neighbours share edges. Parcel 250 has row 2 and column 50, giving x
    // = 5460000 + 2*20 = 5460040 and y = 231000 + 50*20 = 232000.
    const double x = 5460000.0 + (number / kPerRow) * kSide, y = 231000.0 + (number % kPerRow) * kSide;
    QString text = QStringLiteral("BL,\r\nDS=\"3221810100\",\r\nSR,\r\nSC=\"%1\",\r\n").arg(number);
    text += QStringLiteral("AD=\"с. Красилівка,вул. Лісова,%1,-\",\r\nNM=\"Власник %1\",\r\n").arg(number);
    text += QStringLiteral("TD=\"1,2024,ТОВ Геодезист,Петренко П.П.\",\r\n");
    // Five corners close the ring on the first one; NP runs 1, 2, 3, 4, 1, so the closing vertex
    // reuses point name 1.
    const double corners[][2] = {{0, 0}, {0, kSide}, {kSide, kSide}, {kSide, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i)
        text += QStringLiteral("N=%1,NP=\"%2\",X=%3,Y=%4,\r\n")
                    .arg(i + 1)
                    .arg(i % 4 + 1)
                    .arg(x + corners[i][0], 0, 'f', 2)
                    .arg(y + corners[i][1], 0, 'f', 2);
    return Cp1251::encode(text);
}

// The shared IN4 set filled with the records of files written once for the run.
void fillSet()
{
    // Static, so the folder and its files last for the whole run instead of being removed when
    // fillSet returns.
    static QTemporaryDir folder;
    AppState::install(std::make_unique<AppState>());
    for (int i = 0; i < kRecords; ++i) {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("p%1.in4").arg(i)));
        // If a file cannot be opened, the set keeps only the records added so far.
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(parcelFile(i));
        file.close();
        in4Set().RecordFromFile(file.fileName());
    }
}

double listingSeconds(frmBase& form)
{
    return bestOf(3, [&] {
        const auto start = Clock::now();
        form.refreshSp();
        return secondsSince(start);
    });
}

// The floor of the listing: the same texts into a bare list, sorting off.
double bareListSeconds()
{
    std::vector<QStringList> rows;
    // An empty first cell is put before each record's texts. The rows are built before timing, so
    // only the clearing and filling of the list is measured.
    for (const auto& record : in4Set().Records) rows.push_back(QStringList{QString()} + BaseListRow::texts(*record));
    QTreeWidget list;
    list.setColumnCount(5);
    return bestOf(3, [&] {
        const auto start = Clock::now();
        list.clear();
        for (const QStringList& row : rows) list.addTopLevelItem(new QTreeWidgetItem(row));
        return secondsSince(start);
    });
}

// A view of 800 x 800 pixels over 32 x 32 parcels: about a tenth of them.
struct View {
    // 800 pixels over 32 parcels of 20 units gives KscX = 800 / 640 = 1.25. KscY is negative, so
    // the second coordinate grows upward. The offsets map 231000 to pixel 0 and 5460000 to pixel
    // 800.
    double KscX = 800.0 / (32 * kSide), KscY = -KscX;
    double KpromXl = -231000.0 * KscX, KpromYl = 5460000.0 * KscX + 800;
};

double drawSeconds()
{
    QImage image(800, 800, QImage::Format_RGB32);
    const View view;
    return bestOf(5, [&] {
        const auto start = Clock::now();
        in4Set().Draw(image, view.KscX, view.KscY, view.KpromXl, view.KpromYl);
        return secondsSince(start);
    });
}

// The floor of the drawing: only the outlines in the view, mapped beforehand.
double floorDrawSeconds()
{
    const View view;
    const QRectF bitmap(0, 0, 800, 800);
    std::vector<QPolygonF> shown;
    for (const auto& record : in4Set().Records)
        for (const QPolygonF& outline : record->outlines()) {
            QPolygonF device;
            for (const QPointF& p : outline) device << QPointF(p.x() * view.KscX + view.KpromXl, p.y() * view.KscY + view.KpromYl);
            // Only outlines whose mapped bounding box meets the image are kept, so the floor
            // paints just what is in view.
            if (device.boundingRect().intersects(bitmap)) shown.push_back(device);
        }
    QImage image(800, 800, QImage::Format_RGB32);
    return bestOf(5, [&] {
        const auto start = Clock::now();
        QPainter painter(&image);
        painter.setPen(Qt::blue);
        for (const QPolygonF& outline : shown) painter.drawPolygon(outline);
        return secondsSince(start);
    });
}

void BM_BaseView(benchmark::State& state)
{
    fillSet();
    frmBase form;
    double listing = 0, bare = 0, drawn = 0, floor = 0;
    // Each measurement already takes the best of several runs, so one iteration is enough.
    for (auto _ : state) {
        listing = listingSeconds(form);
        bare = bareListSeconds();
        drawn = drawSeconds();
        floor = floorDrawSeconds();
    }
    std::printf("Listing %d records: %.1f ms, bare list %.1f ms: ratio %.2f (goal within 3)\n", kRecords, listing * 1e3,
                bare * 1e3, listing / bare);
    std::printf("Drawing with a tenth in view: %.2f ms, floor %.2f ms: ratio %.2f (goal within 2)\n", drawn * 1e3,
                floor * 1e3, drawn / floor);
    state.counters["ratio_listing"] = listing / bare;
    state.counters["ratio_draw"] = drawn / floor;
}
BENCHMARK(BM_BaseView)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
