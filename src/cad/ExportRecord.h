#pragma once

#include <QString>
#include <QVariantList>
#include <array>
#include <optional>
#include <vector>

class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;

// The extended data an exported object carries: its application name (group 1001) and nine
// texts (groups 1000). A text whose source is missing (no document, owner or holding
// parcel) stays empty.
struct ExportRecord {
    QString application;
    std::array<QString, 9> texts;

    std::vector<int> codes() const;
    QVariantList values() const;
};

// The records of the five kinds of exported objects. Q is the quarter's cadastral number
// (KOATUU ":" zone ":" quarter of the project) and N(parcel) is Q ":" with the last four
// characters of the parcel's number (the whole number when shorter). The texts are those of
// the objects' IN4 records, read without refreshing the objects' XML blocks: the export
// changes nothing in the model.
namespace ExportRecords {

QString quarterNumber(const mProj& project);
// Empty without a parcel.
QString parcelNumber(const mProj& project, const mPolygon* parcel);
// The parcel under the key in the project, or null.
mPolygon* parcelOf(const mProj& project, const QString& key);

ExportRecord quarter(const mProj& project);
ExportRecord parcel(mProj& project, mPolygon& parcel);
// Nothing for a kind other than a land use, a lease or a restriction (a sublease).
std::optional<ExportRecord> landUse(mProj& project, mUgodie& landUse);
ExportRecord innerContour(const mProj& project, const mPolygon* holdingParcel);
ExportRecord adjacent(mSmejnik& adjacent);

}  // namespace ExportRecords
