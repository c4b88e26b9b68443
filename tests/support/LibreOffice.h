#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// LibreOffice run headless as the reader of the files the program writes for office
// programs. Every run gets a profile folder of its own, so tests run in parallel. A
// missing LibreOffice fails the test.
namespace LibreOffice {

// Converts input into outputFolder with a --convert-to filter ("xlsx", "fods", "csv:...").
// The converted files (one per sheet for a CSV of every sheet); empty, with the test
// failed, when the conversion did not run.
QStringList convert(const QString& input, const QString& filter, const QString& outputFolder);

// Every sheet of a workbook as CSV (UTF-8, "," between fields, texts quoted where needed),
// by sheet name, each sheet's lines joined with "\n".
QMap<QString, QString> sheetsAsCsv(const QString& workbook);

}  // namespace LibreOffice
