#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "office/ExcelApp.h"
#include "office/ExcelBlankTable.h"
#include "office/ExcelHeaderMap.h"

class ExcelRow;
class ExcelRowCells;
class mDocument;
class ParcelNumberIndex;
class Worksheet;
class mPolygon;
class mProj;

// The Excel exchange object: what the table commands share. The one instance lives as
// long as the program (mIOfile::LoadExcel()), so what one command leaves here (the
// attached workbook and its active sheet, the header map, the row count and the chosen
// rows) is there when the next command starts.
//
// The commands work on the current project. The new-layout readers read the rows chosen in
// the row dialog, and a row ends the reading when its "номер пп" cell is empty; the
// old-layout reader reads the rows down to the "-u" mark. A reader that applied a row
// marks the project modified. Afterwards the object tree, the navigators and the plan
// (fitted to all data) are refreshed.
//
// The writers write one row per document: its first parcel and its first owner. A
// document whose parcel or owner cannot be had stops the writing there: the rows before it
// stay, and the user is told which document it was and why. A command that wrote into the
// workbook saves it and shows it.
class LoadExcel {
public:
    LoadExcel();
    ~LoadExcel();
    LoadExcel(const LoadExcel&) = delete;
    LoadExcel& operator=(const LoadExcel&) = delete;

    // "Читать данные из Excel": each chosen row becomes a new document with a new owner,
    // linked to the first parcel with the row's "номер уч" or to a new parcel. A row whose
    // "номер пп" or "номер уч" cell holds an error value is skipped.
    void Read_Excel_new();
    // "Читать данные из Excel (режим обновления)": each chosen row overwrites the first
    // parcel with its "номер уч", that parcel's document and the document's first owner.
    // A row naming no parcel of the project stops the update there, and the user is told
    // which row and number it was.
    void Read_Excel_new_DiapSuj();
    // "Записать данные в Excel": the documents go to consecutive rows from the first row of
    // the row dialog's answer (row 2 at the least), in the new layout. An open range "a-"
    // ends at the number of documents.
    void Write_Excel_new();
    // "Создать таблицу": the blank table of the new layout (ExcelBlankTable); nothing is
    // changed on a sheet whose row 1 already holds "номер пп" (old-layout header search).
    void MakeTable_new();
    // The same with the old layout's blank table.
    void MakeTable();
    // The owner navigator's "Загрузить из Excel": every row of the old layout (down to the
    // "-u" mark or the sheet's last row with a value, at most 5001) becomes a new owner;
    // the default linking then links the owners by their catalogue file names, unless no
    // row was read. Releases the workbook.
    void ReadExcel();
    // The owner navigator's "Выгрузить в Excel": the old layout's blank table unless the
    // sheet has one, then rows 2 on, one per document, in the old layout.
    void Write_Excel();

    // --- Steps the table commands share -----------------------------------------------
    // Attaches the workbook the user names and takes its active sheet. False when there is
    // none (the user cancelled: nothing said; a file that cannot be read: its reason)
    // or the active sheet is no worksheet ("Excel не найден").
    bool ConnectExcel(ExcelApp::Access access = ExcelApp::Access::Read);
    void DisconnectExcel();
    // The column letters "A" to "AZ" of the header searches.
    void InitColNames();
    // The header searches of the old and the new layout (ExcelHeaderMap::search).
    void Define_Col();
    void Define_Col_new();
    // The row count of the old layout: the rows from row 2 down to the row above the first
    // "номер уч" cell holding "-u" (blanks around it allowed), or to the sheet's last row
    // that holds a value, at most 5001; 0 without that header. A cell that cannot be read
    // ends the count.
    void Define_NumStr();
    // The row dialog ("Укажите номер строки или интервал:"); the row list becomes the rows
    // of the answer (ExcelRowRange), an open range "a-" ending at openEnd (RowCount when
    // not given). Cancel leaves the list empty.
    void Define_NumU_new();
    void Define_NumU_new(int openEnd);

    // --- What the commands leave -------------------------------------------------------
    Worksheet* sheet() const { return xlSheet; }
    const std::shared_ptr<ExcelApp>& excel() const { return xlApp; }
    const ExcelHeaderMap& headers() const { return HeaderCol; }
    qint16 rowCount() const { return RowCount; }
    void setRowCount(qint16 count) { RowCount = count; }
    const std::vector<qint16>& rowList() const { return RowList; }

private:
    enum class RowStep { Read, Skipped, Stop };
    struct RowOutcome {
        RowStep step = RowStep::Read;
        QString stopReason;  // for the user, when the command stops on the row
    };
    struct RowsOutcome {
        int applied = 0;
        QString stopReason;
        bool linked = false;  // the default linking linked something after the rows
    };
    using RowFunction = std::function<RowOutcome(const ExcelRow&, ParcelNumberIndex&)>;

    bool startRowsCommand();
    RowsOutcome eachChosenRow(mProj& project, const RowFunction& step) const;
    static RowStep rowStart(const ExcelRow& row);
    static RowOutcome readRow(const ExcelRow& row, mProj& project, ParcelNumberIndex& parcels);
    static RowOutcome updateRow(const ExcelRow& row, mProj& project, ParcelNumberIndex& parcels);
    static std::shared_ptr<mPolygon> rowParcel(const ExcelRow& row, mProj& project, ParcelNumberIndex& parcels);
    static void finish(const RowsOutcome& outcome);

    struct WriteOutcome {
        int written = 0;
        QString stopReason;  // for the user, when a document stopped the writing
    };
    using RowWriter = std::function<QString(ExcelRowCells&, const mProj&, const mDocument&)>;
    static qint16 documentCount(const mProj* project);
    void layOutUnlessTable(ExcelBlankTable::Layout layout);
    void makeTable(ExcelBlankTable::Layout layout);
    WriteOutcome writeDocumentRows(const mProj& project, int firstRow, const RowWriter& write);
    void finishWrite(const WriteOutcome& outcome);
    int readOldRows(mProj& project);

    std::shared_ptr<ExcelApp> xlApp;  // the attached workbook
    Worksheet* xlSheet = nullptr;     // its sheet that was active when attached
    QStringList ColNames;
    ExcelHeaderMap HeaderCol;
    qint16 RowCount = 0;
    std::vector<qint16> RowList;
};
