#pragma once

#include <QLocale>
#include <QString>
#include <vector>

class mProj;

// The quarter's two read-only summaries, computed from the project: counts and area
// sums, and the land-use areas either grouped into the classes of their codes
// (LandUseLists) or listed code by code. Areas are formatted by the area mask in the
// locale's form.
namespace QuarterStats {

struct Row {
    QString label;
    QString value;
};

struct Summary {
    std::vector<Row> totals;   // the list "Свойства"
    std::vector<Row> classes;  // the land-use list, class view
};

// Counts of parcels, owners and adjacent parcels; the quarter's area; the sums of the
// parcels' areas, of the land uses' areas, of restrictions, leases and subleases; and the
// class view, whose agricultural sum is rounded to the mask before it enters the total.
Summary summary(const mProj& project, const QString& areaMask, const QLocale& locale = QLocale());

// The code view: one row per code of the land uses (LandUseLists::codeOf; the code of the
// first land use of any kind first, with no count of its own unless a land use has it),
// then the total row.
std::vector<Row> byCode(const mProj& project, const QString& areaMask, const QLocale& locale = QLocale());

}  // namespace QuarterStats
