/*
 * Builds the outline's rows by walking the ColMetric keys in order and looking each point up in
 * colPoints.
 */
#include "editors/OutlineRows.h"

#include "model/mProj.h"
#include "platform/text/VbNumber.h"

namespace OutlineRows {

std::vector<Row> rows(const mProj& project, const QString& coordinateMask, const QLocale& locale)
{
    std::vector<Row> rows;
    rows.reserve(std::size_t(project.ColMetric.size()));
    for (const QString& key : project.ColMetric) {
        const auto point = project.colPoints.Item_ID(key);
        if (!point) break;
        // The number is the row's one-based position; Y_Full fills the northing and X_Full the
        // easting.
        rows.push_back({QString::number(rows.size() + 1), VbNumber::FormatLocale(point->Y_Full(), coordinateMask, locale),
                        VbNumber::FormatLocale(point->X_Full(), coordinateMask, locale), point->p_Id});
    }
    return rows;
}

}  // namespace OutlineRows
