#pragma once

#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

#include "model/mProj.h"
#include "office/LoadExcel.h"
#include "platform/sheet/Workbook.h"
#include "support/FreshApp.h"

// A fresh application with an empty current project, the C locale, and workbooks of the
// exchange table made in the test: a header row and rows of cells, each a text
// (QString), a number (double or int) or an error value (ExcelFixture::error).
class ExcelFixture : public FreshApp {
protected:
    using Row = QList<QVariant>;

    void SetUp() override;
    void TearDown() override;

    // A workbook whose only sheet holds the headers in row 1 and the rows below; its path.
    QString table(const QStringList& headers, const QList<Row>& rows, const QString& name = QStringLiteral("table.xlsx"));
    // An error value in a cell, as a failed formula leaves it.
    static QVariant error() { return QString(QChar(1)) + QStringLiteral("#DIV/0!"); }

    // Runs a command of the exchange object on the workbook with the answer to the row
    // dialog.
    void readRows(const QString& workbook, const QString& rows);
    void updateRows(const QString& workbook, const QString& rows);
    void writeRows(const QString& workbook, const QString& rows);

    // A new document of the current project linked to a new parcel and a new owner.
    struct Linked {
        mDocument* document;
        mPolygon* parcel;
        mOwner* owner;
    };
    Linked linkedDocument();
    // The workbook as saved, read afresh.
    static std::unique_ptr<Workbook> reopen(const QString& path);

    mDocument& document(int position) const { return *project->colDocuments.Item(position); }
    mOwner& owner(int position) const { return *project->colOwners.Item(position); }
    mPolygon& parcel(int position) const { return *project->colPolygons.Item(position); }
    // The messages shown (not the dialogs).
    QStringList messages() const;
    // What the last file dialog asked.
    Prompts::FileRequest lastFileRequest() const;

    std::shared_ptr<mProj> project;
    LoadExcel excel;
    QTemporaryDir folder;

private:
    QLocale m_locale;
};
