#include "formats/other/gnss/GNSSReportTables.h"

#include <QRegularExpression>

#include "formats/other/gnss/GNSSReceiverData.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"
#include "platform/wordproc/DocxDocument.h"

namespace GNSSReportTables {

namespace {

struct TransformationRow {
    const char16_t* label;
    int row;
    bool tenThousandths;
    double offset;  // subtracted first: a scale of 1 is no change
};

const TransformationRow kTransformationRows[] = {
    {u"shiftdX", 1, false, 0},   {u"shiftdY", 2, false, 0},   {u"shiftdZ", 3, false, 0}, {u"rotationX", 4, true, 0},
    {u"rotationY", 5, true, 0}, {u"rotationZ", 6, true, 0}, {u"scale", 10, true, 1},
};

// The decimals a number's text is written with; none for an exponent form.
std::optional<int> writtenDecimals(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(QLatin1Char('e'), Qt::CaseInsensitive)) return std::nullopt;
    const qsizetype point = std::max(trimmed.indexOf(QLatin1Char('.')), trimmed.indexOf(QLatin1Char(',')));
    return point < 0 ? 0 : int(trimmed.size() - point - 1);
}

// (value - offset) × 10000 in general form. The product keeps no more decimals than the
// text allows, so a scale of 1.0000021 gives 0.021 and not the double's 0.0210000000000875.
QString tenThousandths(const QString& value, double offset, const QLocale& locale)
{
    double result = (clsTextUtil().LeadingNumber(value) - offset) * 10000;
    if (const std::optional<int> decimals = writtenDecimals(value)) {
        const int kept = std::max(*decimals - 4, 0);
        const QString mask = kept ? QStringLiteral("0.") + QString(kept, QLatin1Char('0')) : QStringLiteral("0");
        result = VbNumber::Val(VbNumber::Format(result, mask));
    }
    return VbNumber::GeneralNumberLocale(result, locale);
}

// A value the file writes as a decimal number ("25.0", "-9214.69", "1.5e-6") keeps its
// digits and takes the locale's separator, so the report writes every number alike; any
// other text stays as it is.
QString inLocale(const QString& value, const QLocale& locale)
{
    static const QRegularExpression decimal(QStringLiteral(R"(^\s*[-+]?\d*\.\d+([eE][-+]?\d+)?\s*$)"));
    if (!decimal.match(value).hasMatch()) return value;
    return QString(value).replace(QLatin1Char('.'), locale.decimalPoint());
}

void fillTransformation(DocxTable table, const std::vector<GNSSProperty>& properties, const QLocale& locale)
{
    for (std::size_t i = 0; i + 1 < properties.size(); ++i)
        for (const TransformationRow& row : kTransformationRows) {
            if (properties[i].label != row.label) continue;
            const QString& value = properties[i].value;
            table.setCellText(row.row, 2,
                              row.tenThousandths ? tenThousandths(value, row.offset, locale) : inLocale(value, locale));
        }
}

// Rows first, first..first+count-1 of the list, by position; rows past the list's end stay.
void fillValues(DocxTable table, const std::vector<GNSSProperty>& properties, std::size_t first, int count,
                const QLocale& locale)
{
    for (int row = 1; row <= count && first + std::size_t(row - 1) < properties.size(); ++row)
        table.setCellText(row, 2, inLocale(properties[first + std::size_t(row - 1)].value, locale));
}

// Points written between two reports of progress.
constexpr int kProgressStep = 500;

struct PointRow {
    QString name;
    double coord1, coord2, coord3, rms;
};

std::vector<PointRow> pointRows(const GNSSReceiverData& data)
{
    std::vector<PointRow> rows;
    if (data.flagHeadCut || !data.txt.flagTXT) {
        const clsTextUtil util;
        for (const GNSSSetup& setup : data.arrSetups())
            rows.push_back({setup.targetName, util.LeadingNumber(setup.targetCoord1), util.LeadingNumber(setup.targetCoord2),
                            util.LeadingNumber(setup.targetCoord3), util.LeadingNumber(setup.RMS)});
        return rows;
    }
    for (const GNSSTxtPoint& point : data.txt.points)
        rows.push_back({point.txtName, point.txtCoord1, point.txtCoord2, point.txtCoord3, point.txtRMS});
    return rows;
}

void fillPoints(DocxTable table, const GNSSReceiverData& data, const QLocale& locale, const Progress& progress)
{
    const auto fixed = [&locale](double value) { return VbNumber::FormatLocale(value, QStringLiteral("0.000"), locale); };
    const std::vector<PointRow> points = pointRows(data);
    const int count = int(points.size());
    table.fillRows(2, count, [&](int i) {
        if (progress && i % kProgressStep == 0) progress(i, count);
        const PointRow& point = points[std::size_t(i)];
        return QStringList{point.name, fixed(point.coord1), fixed(point.coord2), fixed(point.coord3), fixed(point.rms)};
    });
    if (progress) progress(count, count);
}

}  // namespace

void fill(DocxDocument& document, const GNSSReceiverData& data, const QLocale& locale, const Progress& progress)
{
    const GNSSStructure& record = data.structGNSS;
    const int shift = data.flagRotation ? 1 : 0;
    if (data.flagRotation)
        if (auto table = document.table(1)) fillTransformation(*table, record.datumTransformation, locale);
    if (auto table = document.table(1 + shift)) fillValues(*table, record.projection, 2, 6, locale);
    if (auto table = document.table(2 + shift)) fillValues(*table, record.ellipsoid, 1, 2, locale);
    if (auto table = document.table(4 + shift)) fillPoints(*table, data, locale, progress);
}

}  // namespace GNSSReportTables
