#pragma once

#include <QString>
#include <array>

class mDocument;
class mOwner;
class mPolygon;

// A column of the exchange table whose cell holds several members of one object joined
// by "," in a fixed order. The readers cut the cell, the writers join the members: both
// take the order from here.
template <class T>
struct ExcelJoinedColumn {
    const QString* header;
    std::array<QString T::*, 5> members;
    int count;
    unsigned trimmedOnWrite = 0;       // bit i set: part i is written trimmed, else as stored
    int cleanedPart = -1;              // reading: the part (from 0) that `removed` is taken out of
    const QString* removed = nullptr;

    // The members, each trimmed or not as the column writes it, joined by "," with nothing
    // around it.
    QString join(const T& object) const;
    // Only when the trimmed text is not empty: its parts, cut at every "," and trimmed, go
    // to the members in order; a member without a part keeps its value.
    void split(const QString& text, T& object) const;
};

// The joined columns of the new layout.
namespace ExcelJoinedColumns {

extern const ExcelJoinedColumn<mDocument> Basis;          // "основание(PZ)"
extern const ExcelJoinedColumn<mDocument> TechnicalDocs;  // "тип тд(TD)"
extern const ExcelJoinedColumn<mDocument> TitleDocument;  // "тип га(GA)"
extern const ExcelJoinedColumn<mPolygon> ParcelAddress;   // "адрес участка"
extern const ExcelJoinedColumn<mPolygon> Terms;           // "право(PV)"
extern const ExcelJoinedColumn<mPolygon> Purpose;         // "цел исп(CV)"
extern const ExcelJoinedColumn<mOwner> OwnerAddress;      // "адрес владельца"; "кв." leaves the flat
extern const ExcelJoinedColumn<mOwner> Passport;          // "паспорт": series and number first

}  // namespace ExcelJoinedColumns
