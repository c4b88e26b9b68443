#pragma once

#include <QStringList>

#include "office/ExcelFixture.h"

class Worksheet;

// The catalogue and land-use list in Excel: a parcel of four points listed closed (five
// keys, the first repeated at the end), its document's owner "Шевченко Тарас Григорович",
// the parcel selected and its contour chosen for the catalogue.
class PrintExcelFixture : public ExcelFixture {
protected:
    void SetUp() override;

    // The workbook the commands are given.
    QString book() const { return folder.filePath(QStringLiteral("katalog.xlsx")); }
    // The report manager's catalogue command on the workbook.
    bool runKatalog(const QString& workbook);
    // The block of the contour at katRow on a sheet of a workbook in memory, as the command
    // writes it: the catalogue computed first.
    std::optional<int> writeBlock(Worksheet& sheet, const QStringList& keys);
    // The cell's text as the sheet holds it (a number in its general form).
    static QString text(const Worksheet& sheet, const QString& address);

    QStringList contour;
    mPolygon* parcel = nullptr;
    mOwner* owner = nullptr;
    mDocument* document = nullptr;
    std::unique_ptr<Workbook> memory = Workbook::create(QStringLiteral("Лист1"));
};
