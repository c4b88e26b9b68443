#include "base/clsIn4Rec.h"

#include <QFile>
#include <QFileInfo>

#include "base/In4RecordSink.h"
#include "formats/in4/In4LineParser.h"
#include "formats/in4/In4LineSplitter.h"
#include "platform/text/Cp1251.h"

namespace {

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

}  // namespace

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
    ListName = QFileInfo(path).fileName();
    FilePath = path;
    return true;
}

BaseRecord::SearchFields clsIn4Rec::searchFields() const
{
    SearchFields fields;
    fields.owner = FieldValue(QStringLiteral("NM"), false);
    fields.address = FieldValue(QStringLiteral("AD"), true);
    fields.firm = m_content.part(QStringLiteral("TD"), 2);
    fields.executor = m_content.part(QStringLiteral("TD"), 3);
    for (const char* code : {"DS", "SD", "BC", "SC"})
        fields.cadastralNumber += withoutBlanks(FieldValue(QString::fromLatin1(code), false));
    fields.fieldList = FieldList();
    return fields;
}
