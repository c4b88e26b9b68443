/*
 * Chooses the list's column texts by the record's actual kind, trying IN4 first and then XML.
 */
#include "base/BaseListRow.h"

#include "base/clsIn4Rec.h"
#include "base/clsXmlRec.h"

namespace BaseListRow {

QStringList texts(const BaseRecord& record)
{
    if (const auto* in4 = dynamic_cast<const clsIn4Rec*>(&record))
        return {in4->ListName, in4->FieldValue(QStringLiteral("NM"), false), in4->FieldValue(QStringLiteral("AD"), true),
                in4->FieldValue(QStringLiteral("TD"), true)};
    if (const auto* xml = dynamic_cast<const clsXmlRec*>(&record))
        return {xml->ListName, xml->OwnerText, xml->AddressText, xml->FirmText + u',' + xml->ExecutorText};
    // Any other kind shows only its name, with three empty columns.
    return {record.ListName, QString(), QString(), QString()};
}

}  // namespace BaseListRow
