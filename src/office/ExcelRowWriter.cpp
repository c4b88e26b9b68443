/*
 * Writes one document's row. It checks the document's first links, writes the row number, then
 * writes the parcel's, the owner's and the document's columns, each only where row 1 holds its
 * header. Joined columns come from the same ExcelJoinedColumn tables the reader splits with. write
 * returns an empty text on success, or the reason it stopped.
 */
#include "office/ExcelRowWriter.h"

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "office/DocumentFirstLinks.h"
#include "office/ExcelJoinedColumn.h"
#include "office/ExcelLayout.h"
#include "office/ExcelRowCells.h"

namespace ExcelRowWriter {

namespace {

using namespace ExcelHeader;

const QString kText = QStringLiteral("@");
const QString kArea = QStringLiteral("0.0000");
const QString kCityMark = QStringLiteral("м.");

template <class T>
void joined(ExcelRowCells& row, const ExcelJoinedColumn<T>& column, const T& object, const QString& format = QString())
{
    // An absent column skips the join altogether.
    if (row.has(*column.header)) row.writeText(*column.header, column.join(object), format);
}

// KOATUU:zone:quarter:parcel; a number of any length but 7 stands whole after an empty
// quarter part.
QString cadastralNumber(const mProj& project, const QString& number)
{
    // "0020003" gives "5123456789:01:002:0003"; "15" gives "5123456789:01::15".
    const bool full = number.size() == 7;
    return QStringList{project.DS_KodKOATU, project.SD_ZonaCadastr, full ? number.left(3) : QString(),
                       full ? number.right(4) : number}
        .join(u':');
}

void writeParcel(ExcelRowCells& row, const mProj& project, const mPolygon& parcel)
{
    row.writeText(CadastralNumber, cadastralNumber(project, parcel.SC_NomUch));
    row.writeText(ParcelNumber, parcel.SC_NomUch, kText);
    row.writeNumber(Area, parcel.AS_PlosadUch, kArea);
    joined(row, ExcelJoinedColumns::ParcelAddress, parcel);
    joined(row, ExcelJoinedColumns::Terms, parcel);
    joined(row, ExcelJoinedColumns::Purpose, parcel, kText);
    row.writeText(OwnershipForm, parcel.PF_KodUKFVZ.trimmed(), kText);
    row.writeText(SurveyMethod, parcel.MP_SposViznKoordUzlov.trimmed(), kText);
    row.writeText(Comment, parcel.CM_Comment.trimmed(), kText);
}

// A city as the district and no settlement: the city goes to "район" once more and
// "место жит" is left alone; otherwise "место жит" gets the settlement.
void writeSettlement(ExcelRowCells& row, const mOwner& owner)
{
    const QString district = owner.AU_AdressVlasn4_Raion.trimmed();
    const QString settlement = owner.AU_AdressVlasn51_SeloNazva.trimmed();
    // A district of "м.Одеса" with no settlement writes the district cell a second time and leaves
    // "место жит" unwritten. In every other case the settlement is written even when empty, which
    // clears the cell.
    if (!district.startsWith(kCityMark) || !settlement.isEmpty())
        row.writeText(Settlement, settlement);
    else
        row.writeText(District, district);
}

// A legal entity's code wins over a tax number; with neither the cell is left alone.
void writeTaxNumber(ExcelRowCells& row, const mOwner& owner)
{
    // The personal code is written first and the legal code second, so a non-empty legal code
    // overwrites the personal one.
    for (const QString* code : {&owner.KF_INKfizOsobi, &owner.KU_INKUredOsobi})
        if (!code->trimmed().isEmpty()) row.writeText(TaxNumber, code->trimmed());
}

void writeOwner(ExcelRowCells& row, mOwner& owner)
{
    row.writeText(Region, owner.AU_AdressVlasn3_Oblast.trimmed());
    row.writeText(District, owner.AU_AdressVlasn4_Raion.trimmed());
    writeSettlement(row, owner);
    row.writeText(FullName, owner.NM_PibVlasn.trimmed());
    joined(row, ExcelJoinedColumns::Passport, owner);
    writeTaxNumber(row, owner);
    joined(row, ExcelJoinedColumns::OwnerAddress, owner);
    row.writeText(OwnerCode, owner.KZ_KodVlasnF6Zem, kText);
    // VP_L() is called only when the share column is present.
    if (row.has(Share)) row.writeText(Share, owner.VP_L(), kText);
}

void writeDocument(ExcelRowCells& row, const mDocument& document)
{
    joined(row, ExcelJoinedColumns::Basis, document);
    joined(row, ExcelJoinedColumns::TechnicalDocs, document);
    joined(row, ExcelJoinedColumns::TitleDocument, document);
    // The ten extra values are written as text; each one whose header is absent is skipped.
    for (int number = 1; number <= 10; ++number) row.writeText(extraValue(number), document.freeValue(number));
}

}  // namespace

QString write(ExcelRowCells& row, const mProj& project, const mDocument& document)
{
    const DocumentFirstLinks links(project, document);
    // A missing link returns before any cell is written. A parcel failure below returns after the
    // row number has been written, and an owner failure returns after the parcel cells have been
    // written too.
    if (QString missing = links.missingLink(); !missing.isEmpty()) return missing;
    // Row 2, the first row below the header, gets number 1.
    row.writeNumber(RowNumber, row.number() - 1);
    QString reason;
    const auto parcel = links.parcel(reason);
    if (!parcel) return reason;
    writeParcel(row, project, *parcel);
    const auto owner = links.owner(reason);
    if (!owner) return reason;
    writeOwner(row, *owner);
    writeDocument(row, document);
    return {};
}

}  // namespace ExcelRowWriter
