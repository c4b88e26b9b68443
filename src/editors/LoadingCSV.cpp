/*
 * Fills code lists and dictionaries from the dictionary files under the program folder: CSV files
 * in Base and XML files in Base/xml. OpenCSV walks both assignment tables, asks the resolver for
 * each target control's list and reads the assigned file into it with the row's reader. Every
 * reader ends in readCsv or readXml, which find the columns by name and hand each item's shown
 * text and code to a sink. shownText builds that text from the rule and the hierarchy flag.
 * Land-use lists also get the statistical form's codes, titled from a second read of the same file
 * without hierarchy.
 */
#include "editors/LoadingCSV.h"

#include <QDir>
#include <algorithm>

#include "app/AppState.h"
#include "editors/CodeListText.h"
#include "editors/DictionaryAssignments.h"
#include "editors/LandUseLists.h"
#include "formats/mIOfile.h"
#include "platform/text/CsvDictionaryFile.h"
#include "platform/ui/CodeListSink.h"
#include "platform/xml/XmlDictionaryFile.h"

namespace {

bool isOn(qint16 hierarchical)
{
    // Only a value equal to kHierarchical turns hierarchy on; any other value, zero included,
    // gives bare titles.
    return hierarchical == LoadingCSV::kHierarchical;
}

QString dictionaryPath(const QString& folder, const QString& fileName)
{
    // The folder texts end in "/", so plain concatenation gives a path relative to the program
    // folder.
    return QDir(app().programFolder).filePath(folder + fileName);
}

// The bare titles of a dictionary by code, as a list read without its hierarchy gets them.
class TitlesByCode : public CodeListSink {
public:
    // insert replaces an earlier entry, so a code listed twice keeps its last title.
    void AddItem(const QString& shown, const QString& code) override { titles.insert(code, shown); }
    QHash<QString, QString> titles;
};

}  // namespace

// The members are references to the caller's strings, so a request is valid only inside the call
// that builds it, as each loader builds it straight from its arguments.
struct LoadingCSV::CsvRequest {
    const QString& fileName;
    const QString& textColumn;
    const QString& codeColumn;
    const QString& shownCodeColumn;
    Rule rule;
    qint16 hierarchical;
    // A null prefix means that no rows are filtered out.
    const QString* prefix = nullptr;
};

void LoadingCSV::LoadCsvList(const QString& fileName, CodeListSink& list, const QString& textColumn,
                             const QString& codeColumn, qint16 hierarchical) const
{
    // The same column serves as both the stored code and the shown code.
    readCsv({fileName, textColumn, codeColumn, codeColumn, Rule::Dotted, hierarchical}, list);
}

void LoadingCSV::LoadCsvListSpaced(const QString& fileName, CodeListSink& list, const QString& textColumn,
                                   const QString& codeColumn, qint16 hierarchical) const
{
    readCsv({fileName, textColumn, codeColumn, codeColumn, Rule::DottedSpaced, hierarchical}, list);
}

void LoadingCSV::LoadCsvListTwoCodes(const QString& fileName, CodeListSink& list, const QString& textColumn,
                                     const QString& storedCodeColumn, const QString& shownCodeColumn,
                                     qint16 hierarchical) const
{
    readCsv({fileName, textColumn, storedCodeColumn, shownCodeColumn, Rule::Dotted, hierarchical}, list);
}

void LoadingCSV::ZapolnSprPoz_Filtr(const QString& fileName, CodeListSink& list, const QString& textColumn,
                                    const QString& codeColumn, const QString& prefix, qint16 hierarchical) const
{
    readCsv({fileName, textColumn, codeColumn, codeColumn, Rule::Dotted, hierarchical, &prefix}, list);
}

void LoadingCSV::LoadLandUseList(const QString& fileName, CodeListSink& list, const QString& textColumn,
                                 const QString& codeColumn, qint16 hierarchical) const
{
    LoadCsvList(fileName, list, textColumn, codeColumn, hierarchical);
    TitlesByCode bare;
    // The second read passes 0 so that the titles come without codes; addFormCodes then builds
    // each form code's text with the real hierarchy setting.
    LoadCsvList(fileName, bare, textColumn, codeColumn, 0);
    addFormCodes(bare.titles, Rule::Dotted, isOn(hierarchical),
                 [&list](const QString& shown, const QString& code) { list.AddItem(shown, code); });
}

void LoadingCSV::LandUseTitles(const QString& fileName, KeyedList<QString>& dictionary, const QString& textElement,
                               const QString& codeElement, qint16 hierarchical) const
{
    // The dictionary is filled first; the form codes are offered through TryAdd afterwards.
    ZapSprPozXmlSlovar(fileName, dictionary, textElement, codeElement, hierarchical);
    TitlesByCode bare;
    // The same Hundreds rule as the first read, with no hierarchy, so the titles stay bare.
    readXml(fileName, textElement, codeElement, Rule::Hundreds, 0,
            [&bare](const QString& shown, const QString& code) { bare.AddItem(shown, code); });
    addFormCodes(bare.titles, Rule::Hundreds, isOn(hierarchical),
                 [&dictionary](const QString& shown, const QString& code) { dictionary.TryAdd(code, shown); });
}

template <typename Add>
void LoadingCSV::addFormCodes(const QHash<QString, QString>& titles, Rule rule, bool hierarchical, Add add)
{
    for (const LandUseLists::FormCode& form : LandUseLists::formCodes()) {
        const auto title = titles.constFind(QString::fromUtf16(form.classifierCode));
        const QString code = QString::fromUtf16(form.code);
        // A form code whose classifier code is not in the file is skipped. Example: when "001.01"
        // is titled there, "05" is added with that title, built around "05".
        if (title != titles.cend()) add(shownText(rule, hierarchical, code, *title), code);
    }
}

void LoadingCSV::LoadXmlList(const QString& fileName, CodeListSink& list, const QString& textElement,
                             const QString& codeElement, qint16 hierarchical) const
{
    readXml(fileName, textElement, codeElement, Rule::Dotted, hierarchical,
            [&list](const QString& shown, const QString& code) { list.AddItem(shown, code); });
}

void LoadingCSV::LoadXmlCodeList(const QString& fileName, CodeListSink& list, const QString& textElement,
                                 const QString& codeElement, qint16 hierarchical) const
{
    readXml(fileName, textElement, codeElement, Rule::Hundreds, hierarchical,
            [&list](const QString& shown, const QString& code) { list.AddItem(shown, code); });
}

void LoadingCSV::ZapSprPozXmlSlovar(const QString& fileName, KeyedList<QString>& dictionary,
                                   const QString& textElement, const QString& codeElement, qint16 hierarchical) const
{
    readXml(fileName, textElement, codeElement, Rule::Hundreds, hierarchical,
            [&dictionary](const QString& shown, const QString& code) { dictionary.TryAdd(code, shown); });
}

qint16 LoadingCSV::OpenCSV(const ListResolver& lists) const
{
    FillCsvLists(lists);
    FillXmlLists(lists);
    // The result is always 0.
    return 0;
}

void LoadingCSV::FillCsvLists(const ListResolver& lists) const
{
    for (const auto& row : DictionaryAssignments::csvLists()) fill(row, lists);
}

void LoadingCSV::FillXmlLists(const ListResolver& lists) const
{
    for (const auto& row : DictionaryAssignments::xmlLists()) fill(row, lists);
}

void LoadingCSV::fill(const DictionaryAssignments::Assignment& row, const ListResolver& lists) const
{
    for (const auto& target : row.targets) {
        // A missing resolver or an unresolved control is skipped silently; each target that
        // resolves reads the file anew.
        CodeListSink* list = lists ? lists(QLatin1String(target.form), QLatin1String(target.control)) : nullptr;
        if (list) read(row, *list);
    }
}

void LoadingCSV::read(const DictionaryAssignments::Assignment& row, CodeListSink& list) const
{
    using Reader = DictionaryAssignments::Reader;
    const QString file = QString::fromUtf8(row.file);
    const QString text = QString::fromUtf8(row.textColumn);
    const QString code = QString::fromUtf8(row.codeColumn);
    // The assignment's flag becomes the qint16 mode that the loaders take.
    const qint16 mode = row.hierarchical ? kHierarchical : 0;
    switch (row.reader) {
    case Reader::CsvList: LoadCsvList(file, list, text, code, mode); break;
    case Reader::CsvLandUseList: LoadLandUseList(file, list, text, code, mode); break;
    case Reader::CsvListSpaced: LoadCsvListSpaced(file, list, text, code, mode); break;
    case Reader::CsvListTwoCodes:
        LoadCsvListTwoCodes(file, list, text, code, QString::fromUtf8(row.shownCodeColumn), mode);
        break;
    case Reader::XmlList: LoadXmlList(file, list, text, code, mode); break;
    case Reader::XmlCodeList: LoadXmlCodeList(file, list, text, code, mode); break;
    }
}

QString LoadingCSV::shownText(Rule rule, bool hierarchical, QStringView code, QStringView text)
{
    // A flat list gets the bare text; the code is not used.
    if (!hierarchical) return text.toString();
    switch (rule) {
    case Rule::Dotted: return CodeListText::dotted(code, text, u". ");
    case Rule::DottedSpaced: return CodeListText::dotted(code, text, u" ");
    // Hundreds leaves the switch and is handled by the return below.
    case Rule::Hundreds: break;
    }
    return CodeListText::hundreds(code, text);
}

void LoadingCSV::readCsv(const CsvRequest& request, CodeListSink& list) const
{
    CsvDictionaryFile file;
    if (!file.load(dictionaryPath(QStringLiteral("Base/"), request.fileName))) return;
    const int text = file.column(request.textColumn);
    const int code = file.column(request.codeColumn);
    const int shownCode = file.column(request.shownCodeColumn);
    // needed is the highest column index that a row must reach.
    const int needed = std::max({text, code, shownCode});
    const QString prefix = request.prefix ? request.prefix->trimmed() : QString();
    const qsizetype prefixLength = request.prefix ? request.prefix->size() : 0;
    const bool hierarchical = isOn(request.hierarchical);
    file.forEachRow([&](const CsvDictionaryFile::Cells& cells) {
        // A row too short for that index returns false, where every other row returns true.
        if (cells.size() <= needed) return false;
        const QStringView codeCell = cells[code].trimmed();
        // Only codes whose leading characters equal the prefix are kept: prefix "01" keeps "01.02"
        // and drops "02.01". With no prefix, both sides are empty and every row passes.
        if (codeCell.left(prefixLength) != prefix) return true;
        // The shown-code column goes into the text, while the code column is what the list stores.
        list.AddItem(shownText(request.rule, hierarchical, cells[shownCode].trimmed(), cells[text].trimmed()),
                     codeCell.toString());
        return true;
    });
}

template <typename Add>
void LoadingCSV::readXml(const QString& fileName, const QString& textElement, const QString& codeElement, Rule rule,
                         qint16 hierarchical, Add add) const
{
    XmlDictionaryFile file;
    if (!file.load(dictionaryPath(QStringLiteral("Base/xml/"), fileName))) return;
    const int text = file.childPosition(textElement);
    const int code = file.childPosition(codeElement);
    for (const XmlElem item : file.items()) {
        // One code serves both the shown text and the stored key.
        const QString itemCode = XmlDictionaryFile::childText(item, code);
        add(shownText(rule, isOn(hierarchical), itemCode, XmlDictionaryFile::childText(item, text)), itemCode);
    }
}

LoadingCSV& mIOfile::LoadingCSV() const
{
    // The loader is made on the first call and shared after it.
    if (!m_loadingCsv) m_loadingCsv = std::make_shared<class LoadingCSV>();
    return *m_loadingCsv;
}
