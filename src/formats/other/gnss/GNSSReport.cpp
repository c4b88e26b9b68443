/*
 * Writes the survey report as a Word document beside the LandXML file. `cmdGNSSToWord` derives the
 * report path and refuses one inside the program folder. It picks the template by `flagRotation`,
 * replaces the placeholders in one pass, fills the tables and saves. Every failure returns the
 * report path with a message for the user; success returns an empty message.
 */
#include "formats/other/gnss/GNSSReport.h"

#include <QDir>
#include <QFileInfo>
#include <utility>
#include <vector>

#include "formats/other/gnss/GNSSReceiverData.h"
#include "formats/other/gnss/GNSSReportTables.h"
#include "formats/other/gnss/GNSSTimeStamp.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"
#include "platform/wordproc/DocxDocument.h"

namespace GNSSReport {

namespace {

using Placeholders = std::vector<std::pair<QString, QString>>;

QString reportDate(const GNSSStructure& record)
{
    // The date comes from the first CG point's timeStamp. There is no date without points, and "
    // р." is added only to a date that exists.
    if (record.cgPoints.empty()) return {};
    const QString date = GNSSTimeStamp::dateInWords(record.cgPoints.front().timeStamp);
    return date.isEmpty() ? date : date + QStringLiteral(" р.");
}

// The equipment text of the first survey (or, with `last`, the last one) that has it.
QString equipment(const std::vector<GNSSSurvey>& surveys, QString GNSSSurvey::*member, bool last)
{
    QString found;
    for (const GNSSSurvey& survey : surveys) {
        // Empty texts are skipped. Without `last` the first non-empty text wins; with it the last
        // one does. Serials "", "A", "B" give "A" and "B" respectively.
        if ((survey.*member).isEmpty()) continue;
        found = survey.*member;
        if (!last) break;
    }
    return found;
}

// Without a point list, the largest RMS is that of the last survey's setups.
double largestRms(GNSSReceiverData& data)
{
    // With a point list, its maximum is used as it stands. Otherwise the setups' maximum is
    // computed and stored in `data.txt.maxRMS`, changing the reading.
    if (data.txt.flagTXT) return data.txt.maxRMS;
    data.txt.maxRMS = 0;
    for (const GNSSSetup& setup : data.arrSetups())
        data.txt.maxRMS = std::max(data.txt.maxRMS, clsTextUtil().LeadingNumber(setup.RMS));
    return data.txt.maxRMS;
}

QString heightKind(const std::vector<GNSSProperty>& transformation)
{
    // The thirteenth property is taken by position, not by label. A shorter list or an empty value
    // gives "ellipsoidal".
    const QString value = transformation.size() > 12 ? transformation[12].value : QString();
    return value.isEmpty() ? QStringLiteral("ellipsoidal") : value;
}

Placeholders placeholders(GNSSReceiverData& data, const QLocale& locale)
{
    const GNSSStructure& record = data.structGNSS;
    // Rounded to three decimals before it is written in general form, so 0.0126 is written as
    // 0.013.
    const double rms = VbNumber::Val(VbNumber::Format(largestRms(data), QStringLiteral("0.000")));
    return {
        {QStringLiteral("dateStamp"), reportDate(record)},
        {QStringLiteral("company"), record.authorCompany},
        {QStringLiteral("manufacturer"), equipment(record.surveys, &GNSSSurvey::manufacturer, false)},
        {QStringLiteral("model"), equipment(record.surveys, &GNSSSurvey::model, false)},
        {QStringLiteral("serialNumber"), equipment(record.surveys, &GNSSSurvey::serialNumber, true)},
        {QStringLiteral("maxRMS"), VbNumber::GeneralNumberLocale(rms, locale)},
        {QStringLiteral("CoordinateSystem_Name"), record.csName},
        {QStringLiteral("projectedCoordinateSystemName"), record.projectedCoordinateSystemName},
        {QStringLiteral("ellipsoidName"), record.ellipsoidName},
        {QStringLiteral("app_ver"), record.appName + QLatin1Char(' ') + record.appVersion},
        {QStringLiteral("heightKind"), heightKind(record.datumTransformation)},
    };
}

// One pass over the text, so a value that holds another placeholder's word ("Geomodel" and
// "model") is written as it is.
void replacePlaceholders(DocxDocument& document, const Placeholders& values)
{
    PlaceholderMatcher matcher;
    for (const auto& [placeholder, value] : values) matcher.add(placeholder, value);
    document.replace(matcher);
}

bool inFolder(const QString& path, const QString& folder)
{
    // A folder that does not resolve gives an empty canonical path and counts as not matching.
    // Both sides are canonical, so links to the program folder are caught too.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() == canonical;
}

}  // namespace

Outcome cmdGNSSToWord(GNSSReceiverData& data, const QString& programFolder, const QLocale& locale,
                      const GNSSReportTables::Progress& progress)
{
    const QString reportPath = GNSSReceiverData::sidePath(data.fileNameXML, QStringLiteral(".docx"));
    // Checked before the template is opened, so nothing is read or written for a refused path.
    if (inFolder(reportPath, programFolder))
        return {reportPath, QStringLiteral("Отчет не записывается в папку программы:\n%1").arg(reportPath)};
    const QString name = data.flagRotation ? QStringLiteral("shablon_GNSS1.docx") : QStringLiteral("shablon_GNSS2.docx");
    const QString templatePath = QDir(programFolder).filePath(name);
    DocxDocument document;
    if (!document.open(templatePath))
        return {reportPath, QStringLiteral("Не удалось открыть шаблон отчета\n%1\n%2").arg(templatePath, document.lastError())};
    // The placeholders are replaced before the tables are filled, so values written into cells are
    // never matched as placeholders.
    replacePlaceholders(document, placeholders(data, locale));
    GNSSReportTables::fill(document, data, locale, progress);
    if (!document.saveAs(reportPath))
        return {reportPath, QStringLiteral("Не удалось записать отчет\n%1\n%2").arg(reportPath, document.lastError())};
    // An empty error marks success (`Outcome::ok`).
    return {reportPath, {}};
}

}  // namespace GNSSReport
