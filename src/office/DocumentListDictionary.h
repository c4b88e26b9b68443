#pragma once

#include <QString>
#include <vector>

// The document dictionary the document-list dialog offers: "DocumentListDictionary.xml" in
// the folder "Base/xml" beside the program, in the XML dictionary format.
namespace DocumentListDictionary {

// One dictionary item as a row of the list.
struct Entry {
    QString key;
    QString title;
    // "b" and the key, by which stored sets find the row; empty for a key that an earlier
    // item already holds, so that such a row is never checked by key.
    QString rowKey;
};

QString path();

// The items in file order; none when the file is missing or not XML.
std::vector<Entry> entries(const QString& path);

}  // namespace DocumentListDictionary
