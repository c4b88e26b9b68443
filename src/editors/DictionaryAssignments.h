#pragma once

#include <vector>

// Which dictionary fills which code list of which editor, read once when the attribute
// panel is prepared (LoadingCSV::OpenCSV): every list of the CSV table, then every list
// of the XML table. A list is named by its form and its control, a control array's
// element as "name(index)".
namespace DictionaryAssignments {

// The reader of LoadingCSV a row goes through.
enum class Reader { CsvList, CsvLandUseList, CsvListSpaced, CsvListTwoCodes, XmlList, XmlCodeList };

struct Target {
    const char* form;
    const char* control;
};

struct Assignment {
    const char* file;
    const char* textColumn;
    const char* codeColumn;       // the stored code column of CsvListTwoCodes
    const char* shownCodeColumn;  // CsvListTwoCodes only; null for the other readers
    Reader reader;
    bool hierarchical;
    std::vector<Target> targets;
};

const std::vector<Assignment>& csvLists();
const std::vector<Assignment>& xmlLists();

}  // namespace DictionaryAssignments
