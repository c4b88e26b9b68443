#pragma once

#include <QLocale>
#include <QString>

#include "formats/other/gnss/GNSSReportTables.h"

class GNSSReceiverData;

// The survey report: one of the two templates of the program folder ("shablon_GNSS1.docx"
// with the transformation table, when the transformation has a rotation; else
// "shablon_GNSS2.docx") filled with the reading's values and written beside the LandXML file
// with ".docx" for its last four characters. The document is filled first and written once
// (a temporary file, then replaced), so a failure leaves no half-made report behind.
namespace GNSSReport {

struct Outcome {
    QString path;   // the report written
    QString error;  // what failed, for the user; empty when the report was written
    bool ok() const { return error.isEmpty(); }
};

// cmdGNSSToWord. Numbers take the locale's decimal separator, those copied from the file
// as written included. Without a point list the largest RMS of the setups becomes the
// reading's maxRMS. Progress is told the points of the table written so far, now and then,
// and lets the window breathe.
Outcome cmdGNSSToWord(GNSSReceiverData& data, const QString& programFolder, const QLocale& locale = QLocale(),
                      const GNSSReportTables::Progress& progress = {});

}  // namespace GNSSReport
