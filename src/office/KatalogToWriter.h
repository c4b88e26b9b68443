#pragma once

#include <QStringList>

class OdtDocument;

namespace mdlPrintExcel {

// Row numbers of the table are 16-bit: 2n + 6 rows must stay within 32767.
constexpr int kMaxWriterKatalogPoints = (32767 - 6) / 2;

// Adds the coordinate catalogue of turning points of `contour` (point keys of the current
// project, in boundary order, whose catalogue app().katalog holds from the computation just
// before) to the document: a new table named "numb" and the document's table count, with
// three title rows naming the first selected object, three header rows and two rows per
// point, then the perimeter and area line and the compiler's line after it. Numbers are
// written in the user's locale. An empty contour, or one of more than
// kMaxWriterKatalogPoints points, writes nothing and gives false.
bool KatalogToWriter(OdtDocument& document, const QStringList& contour);

}  // namespace mdlPrintExcel
