#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "platform/drawing/CadError.h"
#include "platform/drawing/CadNames.h"
#include "platform/drawing/CadRef.h"

class CadDocument;

// One of the document's named tables: entries keep the order they were added in and are
// found by name without regard to case.
template <typename Record>
class CadSymbolTable {
public:
    CadSymbolTable(CadDocument& document, const QString& what) : m_document(document), m_what(what) {}
    CadSymbolTable(const CadSymbolTable&) = delete;
    CadSymbolTable& operator=(const CadSymbolTable&) = delete;

    // The entry of that name, made when missing; an invalid name is refused.
    CadRef<Record> Add(const QString& name)
    {
        CadNames::checkSymbolName(name, m_what);
        return CadRef<Record>(insertShared(name));
    }
    int Count() const { return int(m_records.size()); }
    // From 0.
    CadRef<Record> Item(int index) const
    {
        if (index < 0 || index >= Count())
            throw CadError::refused(QStringLiteral("Нет элемента %1 (%2)").arg(index).arg(m_what));
        return CadRef<Record>(m_records[size_t(index)]);
    }
    CadRef<Record> Item(const QString& name) const
    {
        Record* record = find(name);
        if (!record) throw CadError::refused(QStringLiteral("Не найдено (%1): %2").arg(m_what, name));
        return CadRef<Record>(m_records[size_t(m_index.value(CadNames::key(name)))]);
    }

    // Engine side: look-up without refusal, and adding a name as a file has it.
    Record* find(const QString& name) const
    {
        const auto found = m_index.constFind(CadNames::key(name));
        return found == m_index.cend() ? nullptr : m_records[size_t(*found)].get();
    }
    Record& insert(const QString& name) { return *insertShared(name); }
    const std::vector<std::shared_ptr<Record>>& records() const { return m_records; }

private:
    std::shared_ptr<Record> insertShared(const QString& name)
    {
        const QString key = CadNames::key(name);
        const auto found = m_index.constFind(key);
        if (found != m_index.cend()) return m_records[size_t(*found)];
        m_index.insert(key, int(m_records.size()));
        m_records.push_back(std::make_shared<Record>(m_document, name));
        return m_records.back();
    }

    CadDocument& m_document;
    QString m_what;
    std::vector<std::shared_ptr<Record>> m_records;
    QHash<QString, int> m_index;
};
