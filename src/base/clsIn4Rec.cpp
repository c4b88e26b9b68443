/*
 * Reads an IN4 file, decoded from CP1251, through the line splitter and parser; the sink fills
 * this record as the lines arrive. It also derives the search fields from the content.
 */
#include "base/clsIn4Rec.h"

#include <QFile>
#include <QFileInfo>

#include "base/In4RecordSink.h"
#include "formats/in4/In4LineParser.h"
#include "formats/in4/In4LineSplitter.h"
#include "platform/text/Cp1251.h"

bool clsIn4Rec::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString text = Cp1251::decode(file.readAll());
    In4RecordSink sink(*this);
    try {
        In4LineParser(sink).parse(In4LineSplitter::splitFileText(text));
    } catch (const std::exception&) {
        return false;
    }
    // ListName and FilePath are set only after a successful parse.
    ListName = QFileInfo(path).fileName();
    FilePath = path;
    return true;
}

BaseRecord::SearchFields clsIn4Rec::searchFields() const
{
    SearchFields fields;
    fields.owner = FieldValue(QStringLiteral("NM"), false);
    fields.address = FieldValue(QStringLiteral("AD"), true);
    // The firm and the executor are the third and fourth parts (indices 2 and 3) of the first TD
    // field.
    fields.firm = m_content.part(QStringLiteral("TD"), 2);
    fields.executor = m_content.part(QStringLiteral("TD"), 3);
    fields.cadastralNumber = cadastralNumber(FieldValue(QStringLiteral("DS"), false), FieldValue(QStringLiteral("SD"), false),
                                             FieldValue(QStringLiteral("BC"), false), FieldValue(QStringLiteral("SC"), false))
                                 .remove(u':');
    fields.fieldList = FieldList();
    return fields;
}
