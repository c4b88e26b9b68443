#pragma once

#include <QLocale>
#include <functional>

class DocxDocument;
class GNSSReceiverData;

// The tables of the survey report, counted in document order: the transformation (only in
// the template with rotations), the projection, the ellipsoid, one left as it is, and the
// measured points under a header row. A table or cell the template lacks is skipped.
namespace GNSSReportTables {

// Told the points written so far and their number, now and then while the points go in.
using Progress = std::function<void(int done, int total)>;

void fill(DocxDocument& document, const GNSSReceiverData& data, const QLocale& locale, const Progress& progress = {});

}  // namespace GNSSReportTables
