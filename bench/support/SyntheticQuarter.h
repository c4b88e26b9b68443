#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class mProj;

// A large, plausible IN4 quarter for benchmarks: square parcels on a grid, each with one
// document, one owner and two land uses (its halves; or one over the whole parcel); neighbours share their corner and
// mid-side points; a quarter outline; adjacent parcels along the outline.
// Windows-1251 with CR LF, as the format has it.
struct SyntheticQuarterSpec {
    int parcelsPerRow = 100;
    int rows = 100;
    int adjacentParcels = 200;
    double side = 20.0;  // metres
    // 2: the southern and the northern half; 1: one land use over the whole parcel.
    int landUsesPerParcel = 2;
};

QByteArray makeSyntheticIn4(const SyntheticQuarterSpec& spec = {});

// The quarter written to a file; false when it could not be written whole.
bool writeSyntheticIn4(const QString& path, const SyntheticQuarterSpec& spec = {});

// The quarter written to a temporary file and read back as the program opens an IN4 file
// (with the reader options of the application state in force); null when it does not load.
std::shared_ptr<mProj> readSyntheticQuarter(const SyntheticQuarterSpec& spec = {});

// The quarter of that many parcels (100 a row, 200 adjacent parcels), read once per size
// for the whole run, with the reader options of the application state in force then.
std::shared_ptr<mProj> syntheticQuarterOf(int parcels);
