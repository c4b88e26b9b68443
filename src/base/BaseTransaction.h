#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// One transaction on a base, rolled back unless committed. It is begun and ended by
// statements of its own: a commit through QSqlDatabase keeps only SQLite's English text of
// a failure, not its result code, so a full disk could not be told in the program's words.
class BaseTransaction {
public:
    explicit BaseTransaction(const QSqlDatabase& db);
    ~BaseTransaction();
    BaseTransaction(const BaseTransaction&) = delete;
    BaseTransaction& operator=(const BaseTransaction&) = delete;

    bool isOpen() const { return m_open; }
    bool commit();
    // Why the begin or the commit failed.
    QSqlError error() const { return m_query.lastError(); }

private:
    QSqlQuery m_query;
    bool m_open;
};
