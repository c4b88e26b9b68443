/*
 * Converts a CSV dictionary into XML dictionary items in two steps that share the converter's key
 * and title lists. Convert checks the name first, then reads, and writes only when the read
 * succeeded. ReadCsvSpr fills both lists through the file loader and a collecting sink.
 * WriteReestrXML then appends one item for each pair of entries and saves the target in place.
 * Because the lists are members, a WriteReestrXML call on its own writes whatever the last read
 * left in them.
 */
#include "editors/CsvToXmlConversion.h"

#include <QDir>
#include <QFileInfo>

#include "app/AppState.h"
#include "editors/LoadingCSV.h"
#include "editors/ProgramPostProcessor.h"
#include "formats/mIOfile.h"
#include "platform/ui/CodeListSink.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace {

using XmlElementHelpers::cXMLelem;
using XmlElementHelpers::ParentRule;

// Receives each row that the loader emits and appends the shown text and the code to the two
// referenced lists, which must outlive the collector, as the converter's members do here.
class RowCollector : public CodeListSink {
public:
    RowCollector(QStringList& keys, QStringList& titles) : m_keys(keys), m_titles(titles) {}
    void AddItem(const QString& shown, const QString& code) override
    {
        m_titles.append(shown);
        m_keys.append(code);
    }

private:
    QStringList& m_keys;
    QStringList& m_titles;
};

XmlElem itemsOf(const XmlDoc& doc)
{
    const XmlElem root = doc.root();
    // Any root of another name gives a null element, so no items are found.
    return XmlOps::name(root) == QLatin1String("XmlDictionary") ? root.child("Items") : XmlElem();
}

}  // namespace

void CsvToXmlConversion::Convert(const QString& name)
{
    if (isBareName(name) && ReadCsvSpr(name)) WriteReestrXML(name);
}

bool CsvToXmlConversion::ReadCsvSpr(const QString& name)
{
    m_keys.clear();
    m_titles.clear();
    // The function returns true once the source is readable, whatever LoadCsvList then finds in
    // it.
    if (!app().ioFiles || !QFileInfo(sourcePath(name)).isReadable()) return false;
    RowCollector rows(m_keys, m_titles);
    // The loader is given the file name alone, not the full path that sourcePath builds.
    app().ioFiles->LoadingCSV().LoadCsvList(name + QStringLiteral(".csv"), rows, QStringLiteral("Name"),
                             QStringLiteral("TER_CODE_Koatu"), 0);
    return true;
}

bool CsvToXmlConversion::WriteReestrXML(const QString& name) const
{
    const QString target = targetPath(name);
    XmlDoc doc;
    if (!doc.loadFile(target)) return false;
    const XmlElem items = itemsOf(doc);
    // Both lists have the same length, because RowCollector appends to both on each row.
    for (qsizetype row = 0; row < m_keys.size(); ++row) {
        const XmlElem item = cXMLelem(doc, items, QStringLiteral("XmlDictionaryItem"), ParentRule::Required);
        XmlOps::setText(cXMLelem(doc, item, QStringLiteral("Key"), ParentRule::Required), m_keys.at(row));
        XmlOps::setText(cXMLelem(doc, item, QStringLiteral("Title"), ParentRule::Required), m_titles.at(row));
    }
    if (!doc.saveFile(target)) return false;
    // The post-processor runs only after a successful save.
    ProgramPostProcessor::runOn(target);
    return true;
}

bool CsvToXmlConversion::isBareName(const QString& name)
{
    // An empty name is rejected, and so is any name that could reach outside "Base" or "Template".
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral(".."));
}

QString CsvToXmlConversion::sourcePath(const QString& name)
{
    return QDir(app().programFolder).filePath(QStringLiteral("Base/") + name + QStringLiteral(".csv"));
}

QString CsvToXmlConversion::targetPath(const QString& name)
{
    return QDir(app().userDataFolder()).filePath(QStringLiteral("Template/") + name + QStringLiteral(".xml"));
}
