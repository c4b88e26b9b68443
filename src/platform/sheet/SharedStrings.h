#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "platform/sheet/XmlPartBudget.h"

// The workbook's table of shared texts (sharedStrings.xml). Texts are only ever added, so
// the indices that unchanged sheets hold stay valid; an entry with formatted runs keeps
// its runs.
class SharedStrings {
public:
    SharedStrings();

    // Reads the table; false, with the reason, when the part is not well-formed or holds
    // more than maxCount entries.
    bool load(const QByteArray& xml, int maxCount, QString* error);

    int count() const { return int(m_texts.size()); }
    // The plain text of an entry (its runs joined); empty for an index outside the table.
    const QString& text(int index) const;
    // The index of the first entry with exactly that text, added when there is none.
    int indexOf(const QString& text);

    bool changed() const { return m_changed; }
    QByteArray xml() const;

    // What reading the table keeps beside its tree: a text for each entry.
    static std::vector<XmlPartBudget::Kept> keptElements();

private:
    void indexTexts();

    pugi::xml_document m_document;
    pugi::xml_node m_table;
    std::vector<QString> m_texts;
    QHash<QString, int> m_index;  // made on the first indexOf
    bool m_indexed = false;
    bool m_changed = false;
};
