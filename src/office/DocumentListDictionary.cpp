/*
 * Locates the document dictionary beside the program and reads its items into list rows. Only the
 * first item of each key gets a row key.
 */
#include "office/DocumentListDictionary.h"

#include <QDir>
#include <QSet>

#include "app/AppState.h"
#include "platform/xml/XmlDictionaryFile.h"

namespace DocumentListDictionary {

QString path()
{
    return QDir(app().programFolder).filePath(QStringLiteral("Base/xml/DocumentListDictionary.xml"));
}

std::vector<Entry> entries(const QString& path)
{
    XmlDictionaryFile dictionary;
    if (!dictionary.load(path)) return {};
    // Child positions are looked up once by tag name and then reused for every item.
    const int keyAt = dictionary.childPosition(u"Key");
    const int titleAt = dictionary.childPosition(u"Title");
    std::vector<Entry> rows;
    QSet<QString> keys;
    for (const XmlElem item : dictionary.items()) {
        const QString key = XmlDictionaryFile::childText(item, keyAt);
        // For keys A, B, A the row keys are "bA", "bB" and "". An empty key still gets "b" the
        // first time it appears.
        const bool repeated = keys.contains(key);
        keys.insert(key);
        rows.push_back({key, XmlDictionaryFile::childText(item, titleAt), repeated ? QString() : QStringLiteral("b") + key});
    }
    return rows;
}

}  // namespace DocumentListDictionary
