#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <functional>

#include "model/KeyedList.h"

class CodeListSink;
namespace DictionaryAssignments {
struct Assignment;
}

// The dictionary loader of the code lists: its readers turn the rows of one dictionary
// file into the items (shown text, code) of one list, appending to what the list holds.
// CSV dictionaries lie in the folder "Base" of the program folder (app().programFolder),
// XML dictionaries in "Base/xml"; a reader is given the file name alone.
//
// Columns are chosen by header name, exactly (CsvDictionaryFile::column); XML children by
// the positions of the first item's children (XmlDictionaryFile::childPosition). Every
// cell and element text is taken without its outer blanks. The item's code is always the
// bare code; only the shown text carries the hierarchy.
//
// Hierarchical mode (the flag of each reader: -1 on, any other value off) shows the code
// before the text, indented by its level:
// - dotted rule (CSV readers and LoadXmlList): k dots in a code that does not end with
//   "." give 4·k blanks for k from 1 to 4, none else, and the code is joined to the text
//   with ". "; a code that ends with "." gets 4·(k−1) blanks for k from 2 to 4 and is
//   joined with one blank. LoadCsvListSpaced always joins with one blank.
// - "00" rule (LoadXmlCodeList, ZapSprPozXmlSlovar): a code ending in "00" is shown as
//   code, ". " and text; any other code is indented by four blanks.
//
// Failures are silent: a file that cannot be opened, has no header or is not well-formed
// adds nothing. A CSV reader stops at the first row that lacks a selected column (a blank
// line among them) and keeps the rows before it. Nothing is cached: each call reads its
// file anew. The loader has no state; the program's one instance is mIOfile::LoadingCSV().
class LoadingCSV {
public:
    static constexpr qint16 kHierarchical = -1;

    // The list control of an editor form by the form's and the control's names
    // ("frmUgodie", "jTBenef(1)"); null when that editor or control is not built.
    using ListResolver = std::function<CodeListSink*(const QString& form, const QString& control)>;

    // Fills every code list of the editors once (DictionaryAssignments): all lists of
    // the CSV dictionaries, then those of the XML dictionaries, each by the reader, the
    // columns and the mode of its row. A list not built is skipped like a missing
    // file; every list is filled on its own. Returns 0.
    qint16 OpenCSV(const ListResolver& lists) const;

    void LoadCsvList(const QString& fileName, CodeListSink& list, const QString& textColumn,
                     const QString& codeColumn, qint16 hierarchical) const;
    void LoadCsvListSpaced(const QString& fileName, CodeListSink& list, const QString& textColumn,
                           const QString& codeColumn, qint16 hierarchical) const;
    // The shown code column gives the code the shown text carries (and its level); the
    // stored code column the item's code.
    void LoadCsvListTwoCodes(const QString& fileName, CodeListSink& list, const QString& textColumn,
                             const QString& storedCodeColumn, const QString& shownCodeColumn, qint16 hierarchical) const;
    // As LoadCsvList, keeping only the rows whose code begins with the prefix: the first
    // n characters of the code, n the prefix's length with any blanks, equal the prefix
    // without its outer blanks. An empty prefix keeps every row. (ЗаполнСпрПоз_Фильтр)
    void ZapolnSprPoz_Filtr(const QString& fileName, CodeListSink& list, const QString& textColumn,
                            const QString& codeColumn, const QString& prefix, qint16 hierarchical) const;

    // The land-use codes: LoadCsvList, then each code of the statistical form
    // (LandUseLists::formCodes) titled as the dictionary titles the classifier's code it
    // stands for, shown by the same rule; a form code whose classifier code the dictionary
    // lacks is left out.
    void LoadLandUseList(const QString& fileName, CodeListSink& list, const QString& textColumn,
                         const QString& codeColumn, qint16 hierarchical) const;

    void LoadXmlList(const QString& fileName, CodeListSink& list, const QString& textElement,
                     const QString& codeElement, qint16 hierarchical) const;
    void LoadXmlCodeList(const QString& fileName, CodeListSink& list, const QString& textElement,
                         const QString& codeElement, qint16 hierarchical) const;
    // As LoadXmlCodeList, into a dictionary of shown texts by code; of two items with one
    // code the first stays. (ЗапСпрПозXmlСловарь)
    void ZapSprPozXmlSlovar(const QString& fileName, KeyedList<QString>& dictionary, const QString& textElement,
                            const QString& codeElement, qint16 hierarchical) const;

    // The titles of the land-use codes: ZapSprPozXmlSlovar, then the codes of the
    // statistical form titled as in LoadLandUseList.
    void LandUseTitles(const QString& fileName, KeyedList<QString>& dictionary, const QString& textElement,
                       const QString& codeElement, qint16 hierarchical) const;

private:
    void FillCsvLists(const ListResolver& lists) const;
    void FillXmlLists(const ListResolver& lists) const;
    void fill(const DictionaryAssignments::Assignment& row, const ListResolver& lists) const;
    void read(const DictionaryAssignments::Assignment& row, CodeListSink& list) const;

    enum class Rule { Dotted, DottedSpaced, Hundreds };
    struct CsvRequest;
    static QString shownText(Rule rule, bool hierarchical, QStringView code, QStringView text);
    void readCsv(const CsvRequest& request, CodeListSink& list) const;
    // Each form code whose classifier code has a title among titles (bare titles by code).
    template <typename Add>
    static void addFormCodes(const QHash<QString, QString>& titles, Rule rule, bool hierarchical, Add add);
    template <typename Add>
    void readXml(const QString& fileName, const QString& textElement, const QString& codeElement, Rule rule,
                 qint16 hierarchical, Add add) const;
};
