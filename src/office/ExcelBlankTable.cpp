/*
 * Prepares an empty worksheet with the header row of a data table in one of two layouts. It sets
 * an 8-point font on every column and centres the header row up to the layout's last column. It
 * then writes each column's header and width, and gives column 2 the text format.
 */
#include "office/ExcelBlankTable.h"

#include <vector>

#include "office/ExcelLayout.h"
#include "platform/sheet/Worksheet.h"

namespace ExcelBlankTable {

namespace {

using namespace ExcelHeader;

struct Column {
    // Column numbers start at 1.
    int number;  // 1 for "A"
    QString header;
    double width;
};

constexpr double kFontSize = 8;
constexpr int kTextColumn = 2;  // "номер уч": numbers typed there keep their leading zeros

std::vector<Column> newColumns()
{
    // Widths are indexed by header position. There are 35 of them, so newHeaders() must not return
    // more than 35 headers.
    static const double widths[] = {7,  7,  12, 7,  12, 25, 10, 10, 15, 15, 9,  9,  10, 10, 10, 10, 10, 10,
                                    10, 10, 15, 15, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    const QStringList& headers = ExcelLayout::newHeaders();
    std::vector<Column> columns;
    // In the new layout, column numbers run consecutively from 1 in header order.
    for (int i = 0; i < headers.size(); ++i) columns.push_back({i + 1, headers[i], widths[i]});
    return columns;
}

std::vector<Column> oldColumns()
{
    // The old layout skips column 7 (G), which gets no header and keeps its default width.
    return {{1, RowNumber, 7},      {2, ParcelNumber, 7},         {3, Area, 10},
            {4, Settlement, 15},    {5, OwnerAddress, 15},        {6, ParcelAddress, 15},
            {8, FullName, 30},      {9, NameGenitive, 30},        {10, NameDative, 30},
            {11, FileName, 15},     {12, CadastralNumber, 12},    {13, CertificateNumber, 12},
            {14, TaxNumberOld, 12}, {15, Restrictions, 12},       {16, QStringLiteral("центр_X"), 10},
            {17, QStringLiteral("центр_Y"), 10}};
}

}  // namespace

void layOut(Worksheet& sheet, Layout layout)
{
    sheet.setFontSize(CellRange::columns(1, CellAddress::kMaxColumn), kFontSize);
    // The centred range ends at AH (34) for the new layout and at Z (26) for the old.
    const int lastCentred = layout == Layout::New ? CellAddress::columnNumber(u"AH") : CellAddress::columnNumber(u"Z");
    AlignmentChange centred;
    centred.horizontal = HorizontalAlignment::Center;
    sheet.setAlignment({1, 1, 1, lastCentred}, centred);
    for (const Column& column : layout == Layout::New ? newColumns() : oldColumns()) {
        sheet.setValue({1, column.number}, CellValue::text(column.header));
        // The text format covers the whole column, not just the header cell. Numbers typed later,
        // such as "007", then keep their leading zeros.
        if (column.number == kTextColumn)
            sheet.setNumberFormat(CellRange::columns(kTextColumn, kTextColumn), QStringLiteral("@"));
        sheet.setColumnWidth(column.number, column.number, column.width);
    }
}

}  // namespace ExcelBlankTable
