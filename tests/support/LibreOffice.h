#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// LibreOffice run headless: the reader that checks the files the program writes for office
// programs. The conversions of a test program go to its one LibreOffice, started once and
// driven over UNO by support/libreoffice_server.py (see support/ScriptServer.h), with a
// profile of its own so that test programs convert at the same time. A conversion that
// fails (LibreOffice missing, crashing or not finishing, nothing written) fails the test,
// with what LibreOffice said.
class LibreOffice {
public:
    // The converted files go to outputFolder; without one, to a folder of this instance's
    // own that lives as long as it.
    explicit LibreOffice(const QString& outputFolder = QString());

    // Converts input with a --convert-to filter ("pdf", "xlsx", "fods", "fodt",
    // "txt:Text (encoded):UTF8", "csv:..."); the path of the file written, empty when none.
    QString convert(const QString& input, const QString& filter);
    // Every file the run wrote (a CSV of every sheet gives one per sheet), by name.
    QStringList convertAll(const QString& input, const QString& filter);
    // The document as UTF-8 text; empty when the conversion failed.
    QString text(const QString& document);

    // Every sheet of a workbook as CSV (UTF-8, "," between fields, texts quoted where
    // needed), by sheet name, each sheet's lines joined with "\n".
    static QMap<QString, QString> sheetsAsCsv(const QString& workbook);

private:
    std::optional<QTemporaryDir> m_ownFolder;
    QString m_outputFolder;
};
