#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <span>

struct ShpRecord;

// One column of a shapefile's dBase table that an import reads: its exact name, how its
// value becomes the parts of an IN4 record, and the record property (or member) of the
// record's objects that takes them. A column the table lacks, or of a type the reader does
// not read, gives the empty text.
struct ShpColumn {
    enum class Conversion {
        List,         // LoadingShp::DbfList
        DecimalList,  // every "," made "." (a number's decimal comma), then DbfList
        Text,         // LoadingShp::DbfText, unsplit, as the only part
        Fields,       // LoadingShp::DbfText split as an IN4 record's fields: the blanks around each part dropped
    };
    QStringView name;
    Conversion conversion;
    void (*store)(ShpRecord& record, const QStringList& parts);

    // Stores the column's value, as its table gave it, into the record's objects.
    void read(const QVariant& value, ShpRecord& record) const;
    // The parts that a value of the column gives.
    QStringList parts(const QString& value) const;

    // A value as the imports take it: text as stored, an integer in decimals, a real in
    // the general number form, no value as the empty text.
    static QString text(const QVariant& value);

    // The columns named by IN4 field codes, in reading order: SC, AD, NM, TX, PF, VP, AU,
    // KZ, FL, CM, TM, EV, KF, KU, PV, PZ, CV, TD, PP, GA, LM, LS, LE, MO, MP, AS, PS, MS,
    // each into the record property of the same code of the parcel, owner or document.
    static std::span<const ShpColumn> parcelFields();
    // The owner columns of GIS tables: NAME (parcel address), FAMILY (owner name), HOUSE
    // (owner address), NUMBER (parcel comment), IDCODE (tax number), DECNUM (decision
    // number) and EXECUTOR (executor of the documentation).
    static std::span<const ShpColumn> ownerFields();
    // The columns of a shapefile converted into IN4 files: BC, SD and DS into the
    // project's quarter records, then parcelFields() with DAS (area, decimal comma
    // allowed) in the place of AS, then DAS again as the quarter's area and PS as the
    // quarter's perimeter.
    static std::span<const ShpColumn> converterFields();
};
