#pragma once

#include <QLocale>
#include <QString>
#include <vector>

class mProj;

// The quarter outline as its list shows it: a running number, the northing under "X",
// the easting under "Y" (the surveyors' axes), both formatted by the coordinate mask in
// the locale's form, and the point's key.
namespace OutlineRows {

struct Row {
    QString number;
    QString northing;
    QString easting;
    QString key;
};

// One row per key of the outline, in order; the first key without a point in the pool
// ends the rows, so those before it are kept.
std::vector<Row> rows(const mProj& project, const QString& coordinateMask, const QLocale& locale = QLocale());

}  // namespace OutlineRows
