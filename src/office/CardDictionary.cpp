#include "office/CardDictionary.h"

#include <algorithm>

#include "platform/text/CsvDictionaryFile.h"

namespace {

bool isBlank(const CsvDictionaryFile::Cells& cells)
{
    return std::all_of(cells.cbegin(), cells.cend(), [](QStringView cell) { return cell.trimmed().isEmpty(); });
}

}  // namespace

bool CardDictionary::load(const QString& path, QStringView keyColumn, QStringView valueColumn)
{
    CsvDictionaryFile file;
    if (!file.load(path)) return false;
    const int key = file.column(keyColumn);
    const int value = file.column(valueColumn);
    const int needed = std::max(key, value);
    bool complete = true;
    file.forEachRow([&](const CsvDictionaryFile::Cells& cells) {
        if (isBlank(cells)) return true;
        complete = cells.size() > needed;
        if (complete) m_entries.push_back({cells[key].toString(), cells[value].toString()});
        return complete;
    });
    return complete;
}
