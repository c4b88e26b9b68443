#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/sheet/Workbook.h"

// A folder for workbooks, the fixtures of tests/data/sheet, and a maker of small packages
// written by hand, for what no spreadsheet program writes (inline texts, missing
// addresses, crafted sizes).
class SheetFixture : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    static QString fixture(const QString& name);
    // A fixture in LibreOffice's flat format, saved by LibreOffice as .xlsx into the folder.
    QString libreOfficeWorkbook(const QString& fodsName) const;
    // A package of one sheet whose sheetData element holds rows (and whose sheet part
    // otherwise is the usual), with the shared texts given; its path.
    QString handMadeWorkbook(const QString& name, const QByteArray& rows, const QByteArray& sharedStrings = {}) const;

    static std::unique_ptr<Workbook> open(const QString& path);
    static QByteArray partOf(const QString& workbook, const QString& part);

    QTemporaryDir folder;
};
