/*
 * Builds an IN4 quarter as text in Windows-1251: a block header and outline, a section per parcel
 * with its boundary and land uses, then adjacent stretches. Writer gathers lines and numbers each
 * contour's points. Grid maps node indices to point keys and metres on a half-side grid, so every
 * contour naming a node uses the same key. syntheticQuarterOf keeps each quarter it reads for the
 * whole run.
 */
#include "support/SyntheticQuarter.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"

namespace {

// Offsets added to every grid position: east plus kOriginEast is written as Y, and north plus
// kOriginNorth as X.
constexpr double kOriginEast = 231000.0;
constexpr double kOriginNorth = 5460000.0;

struct Writer {
    QString text;
    int pointPosition = 0;
    QStringList pending;

    void line(const QString& l) { text += l; text += QLatin1String("\r\n"); }

    // Point keys follow the grid so that neighbours share them, as a real quarter does.
    void point(int key, double east, double north)
    {
        // N counts points within the current contour from 1 and endContour resets it; NP carries
        // the grid key after an underscore.
        ++pointPosition;
        pending << QStringLiteral("N=%1,NP=\"_%2\",X=%3,Y=%4,MX=0.00,MY=0.00")
                       .arg(pointPosition)
                       .arg(key)
                       .arg(north + kOriginNorth, 0, 'f', 2)
                       .arg(east + kOriginEast, 0, 'f', 2);
    }
    void endContour()
    {
        for (int i = 0; i < pending.size(); ++i) line(i + 1 < pending.size() ? pending[i] + ',' : pending[i]);
        pending.clear();
        pointPosition = 0;
    }
};

// Grid nodes at half-side steps: corners and mid-side points of every parcel.
struct Grid {
    const SyntheticQuarterSpec& spec;
    int columns() const { return spec.parcelsPerRow * 2 + 1; }
    // Keys run row by row from 1. With 100 parcels a row there are 201 columns, so node (3, 2)
    // gets key 2*201+3+1 = 406.
    int key(int i, int j) const { return j * columns() + i + 1; }
    double east(int i) const { return i * spec.side / 2; }
    double north(int j) const { return j * spec.side / 2; }
    void put(Writer& w, int i, int j) const { w.point(key(i, j), east(i), north(j)); }
};

// Corners and mid-side points of a parcel, closed; and of its southern half.
constexpr int kParcelRing[][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
// The half ring's northern edge runs straight from (2,1) to (0,1), without the node between them.
constexpr int kHalfRing[][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};

// One land use: the parcel's southern (0) or northern (1) half, or the whole parcel (-1).
void writeLandUse(Writer& w, const Grid& g, int i0, int j0, int number, int half)
{
    // Parcel n gets CI 2n for its southern half or whole, and 2n+1 for its northern half, so
    // parcel 3 gives 6 and 7; LC is the half plus one.
    const bool whole = half < 0;
    half = std::max(half, 0);
    w.line(QStringLiteral("CL,CI=%1,").arg(number * 2 + half));
    w.line(QStringLiteral("LC=\"%1\",").arg(half + 1));
    w.line(QStringLiteral("CN=\"001.01\","));
    // These are constants, the values of a 20-metre parcel: 0.04 ha and 80 m for the whole, 0.02
    // ha and 60 m for a half, whatever spec.side is.
    w.line(whole ? QStringLiteral("AL=0.0400,") : QStringLiteral("AL=0.0200,"));
    w.line(whole ? QStringLiteral("PL=80.00,") : QStringLiteral("PL=60.00,"));
    w.line(QStringLiteral("ML=0.00,"));
    if (whole)
        for (const auto& p : kParcelRing) g.put(w, i0 + p[0], j0 + p[1]);
    else
        for (const auto& p : kHalfRing) g.put(w, i0 + p[0], j0 + half + p[1]);
    w.endContour();
}

void writeParcel(Writer& w, const Grid& g, int column, int row, int number)
{
    const int i0 = column * 2, j0 = row * 2;
    w.line(QStringLiteral("SR,SC=\"%1\",").arg(number));
    w.line(QStringLiteral("AD=\"вул. Синтетична,%1,-,-\",").arg(number));
    w.line(QStringLiteral("NM=\"Власник %1 Тестович\",").arg(number));
    w.line(QStringLiteral("TX=\"-\","));
    w.line(QStringLiteral("PF=\"1\","));
    w.line(QStringLiteral("VP=\"1\","));
    w.line(QStringLiteral("AU=\"Україна,-,Область,Район,Село,Вулиця,%1,-,-\",").arg(number));
    w.line(QStringLiteral("KZ=\"100\","));
    w.line(QStringLiteral("FL=\"ТД-%1\",").arg(number));
    w.line(QStringLiteral("CM=\"1\","));
    w.line(QStringLiteral("TM=\"01.001,-,-,-\","));
    w.line(QStringLiteral("EV=\"-,-,-,-,-,-,-\","));
    w.line(QStringLiteral("KF=\"%1\",").arg(1000000000 + number));
    w.line(QStringLiteral("PV=\"-,-\","));
    w.line(QStringLiteral("PZ=\"-,-,-,-\","));
    w.line(QStringLiteral("CV=\"-\","));
    w.line(QStringLiteral("TD=\"1,-,ТОВ Виконавець,-\","));
    w.line(QStringLiteral("PP=\"-,-,-\","));
    w.line(QStringLiteral("GA=\"-,-,-,-,-\","));
    w.line(QStringLiteral("LM=\"-,-,-,-,-,-,-\","));
    w.line(QStringLiteral("LS=\"-,-,-,-,-,-\","));
    w.line(QStringLiteral("LE=\"-,-,-,-,-,-,-,-,-,-,-,-,-\","));
    w.line(QStringLiteral("SL=\"-,-,-,-,-,-,-,-,-,-\","));
    w.line(QStringLiteral("MO=\"-,-,-,-\","));
    w.line(QStringLiteral("MP=\"-\","));
    w.line(QStringLiteral("AS=0.0400,"));
    w.line(QStringLiteral("PS=80.00,"));
    w.line(QStringLiteral("MS=0.00,"));
    // Boundary: corners and mid-side points, closed.
    for (const auto& p : kParcelRing) g.put(w, i0 + p[0], j0 + p[1]);
    w.endContour();
    // A landUsesPerParcel of 1 gives one whole-parcel land use; any other value gives both halves.
    if (g.spec.landUsesPerParcel == 1) {
        writeLandUse(w, g, i0, j0, number, -1);
        return;
    }
    for (int half = 0; half < 2; ++half) writeLandUse(w, g, i0, j0, number, half);
}

}  // namespace

QByteArray makeSyntheticIn4(const SyntheticQuarterSpec& spec)
{
    Writer w;
    Grid g{spec};
    const int maxI = spec.parcelsPerRow * 2, maxJ = spec.rows * 2;
    w.line(QStringLiteral("#### 05.03.2024 ##Файл создан программой <Сартол 1.2.3>#"));
    w.line(QStringLiteral("BL,BC=\"001\","));
    w.line(QStringLiteral("DS=\"Синтетичний квартал\","));
    w.line(QStringLiteral("SD=\"-\","));
    w.line(QStringLiteral("SZ=\"01\","));
    w.line(QStringLiteral("CS=\"СК-63,3\","));
    w.line(QStringLiteral("HS=\"Балтійська\","));
    w.line(QStringLiteral("GL=\"-\","));
    w.line(QStringLiteral("ZM=\"-\","));
    // The declared area in hectares: 100 by 100 parcels of 20 metres give 10000*400/10000 =
    // 400.0000.
    w.line(QStringLiteral("AB=%1,").arg(spec.parcelsPerRow * spec.rows * spec.side * spec.side / 10000.0, 0, 'f', 4));
    w.line(QStringLiteral("PB=0.00,"));
    w.line(QStringLiteral("MB=0.00,"));
    // The outline goes east along row 0, north up the last column, west along the top row and
    // south down column 0, closing on key 1.
    for (int i = 0; i <= maxI; ++i) g.put(w, i, 0);
    for (int j = 1; j <= maxJ; ++j) g.put(w, maxI, j);
    for (int i = maxI - 1; i >= 0; --i) g.put(w, i, maxJ);
    for (int j = maxJ - 1; j >= 0; --j) g.put(w, 0, j);
    w.endContour();

    int number = 0;
    for (int row = 0; row < spec.rows; ++row)
        for (int column = 0; column < spec.parcelsPerRow; ++column) writeParcel(w, g, column, row, ++number);

    // Adjacent parcels: stretches of the southern edge, outside the quarter.
    for (int a = 0; a < spec.adjacentParcels; ++a) {
        w.line(QStringLiteral("NB,"));
        w.line(QStringLiteral("NM=\"Суміжник %1\",").arg(a + 1));
        // Each neighbour is a half-side stretch of the southern edge sharing the outline's keys.
        // Past maxI the stretches wrap, so with 100 a row neighbour 201 lies where neighbour 1
        // does.
        const int i = a % maxI;
        w.point(g.key(i, 0), g.east(i), 0);
        w.point(g.key(i + 1, 0), g.east(i + 1), 0);
        w.endContour();
    }
    return Cp1251::encode(w.text);
}

bool writeSyntheticIn4(const QString& path, const SyntheticQuarterSpec& spec)
{
    QFile file(path);
    const QByteArray bytes = makeSyntheticIn4(spec);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::shared_ptr<mProj> readSyntheticQuarter(const SyntheticQuarterSpec& spec)
{
    // The folder and its file are removed when this returns, after the reader has finished.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("quarter.in4"));
    if (!writeSyntheticIn4(path, spec)) return nullptr;
    return LoadingIn4().OpenIn4(path, ReaderOptions::in4()).project;
}

std::shared_ptr<mProj> syntheticQuarterOf(int parcels)
{
    // Keyed by parcel count for the life of the process; a null result from a failed read is
    // stored too and returned afterwards.
    static std::map<int, std::shared_ptr<mProj>> read;
    auto found = read.find(parcels);
    if (found != read.end()) return found->second;
    // Rows are parcels/100 by integer division, so 25050 gives 250 rows of 100 parcels.
    return read.emplace(parcels, readSyntheticQuarter({100, parcels / 100, 200, 20.0})).first->second;
}
