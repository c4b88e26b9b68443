#pragma once

#include <QByteArray>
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

// The quarter of that many parcels (100 a row, a multiple of 100) written to a temporary
// file and read by the IN4 reader, as a user opens it.
std::shared_ptr<mProj> readSyntheticQuarter(int parcels);
