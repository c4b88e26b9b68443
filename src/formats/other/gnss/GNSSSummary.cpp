/*
 * Builds the lines shown to the user after a read and sets `data.flagRotation`. The report reads
 * that flag to choose its template and fill the transformation table. So `PreLoadInfo` is to run
 * after `read` and before the report.
 */
#include "formats/other/gnss/GNSSSummary.h"

#include "formats/other/gnss/GNSSReceiverData.h"
#include "formats/other/gnss/GNSSTimeStamp.h"
#include "platform/text/clsTextUtil.h"

namespace GNSSSummary {

namespace {

QString dateLine(const QString& stamp)
{
    const QString date = GNSSTimeStamp::dateInWords(stamp);
    // A stamp that gives no date adds no line at all, not even the time.
    if (date.isEmpty()) return {};
    return QStringLiteral("Дата создания: ") + date + QStringLiteral(" р., время: ") + GNSSTimeStamp::time(stamp);
}

void addCount(QStringList& lines, const char16_t* text, std::size_t count)
{
    // The label is followed directly by the count, so the label ends in its own separator.
    lines << QString::fromUtf16(text) + QString::number(count);
}

bool isRotation(const QString& label)
{
    return label == u"rotationX" || label == u"rotationY" || label == u"rotationZ";
}

// The last property is never looked at: a list of one gives no rotation.
bool hasRotation(const std::vector<GNSSProperty>& transformation)
{
    const clsTextUtil util;
    for (std::size_t i = 0; i + 1 < transformation.size(); ++i)
        if (isRotation(transformation[i].label) && util.LeadingNumber(transformation[i].value) != 0) return true;
    return false;
}

}  // namespace

QStringList PreLoadInfo(GNSSReceiverData& data, bool loaded)
{
    // After a failed read only these two lines are returned, and `flagRotation` keeps its previous
    // value.
    if (!loaded) return {QStringLiteral("Ошибка чтения файла:"), data.fileNameXML};
    const GNSSStructure& record = data.structGNSS;
    QStringList lines{QStringLiteral("Чтение файла:"), data.fileNameXML};
    if (const QString date = dateLine(record.authorTimeStamp); !date.isEmpty()) lines << date;
    if (!record.cgPoints.empty())
        addCount(lines, u"Всего найдено точек в блоке короткой информации: ", record.cgPoints.size());
    // The setups of all surveys are counted and shown even when there are none.
    addCount(lines, u"Всего найдено точек в блоках описания: ", data.setupCount());
    if (data.txt.flagTXT && !data.txt.points.empty())
        addCount(lines, u"Всего найдено точек в текстовом файле: ", data.txt.points.size());
    const std::vector<GNSSProperty>& transformation = record.datumTransformation;
    // The transformation counts as described only when its first property has a label.
    const bool described = !transformation.empty() && !transformation.front().label.isEmpty();
    if (!described) lines << QStringLiteral("Информация о параметрах пересчета СК не найдена");
    // Set on every successful call, so the flag follows the latest record.
    data.flagRotation = described && hasRotation(transformation);
    return lines;
}

}  // namespace GNSSSummary
