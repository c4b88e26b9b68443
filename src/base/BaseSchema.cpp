/*
 * Builds the tables and indexes of a new base and recognises an existing base by its format row.
 * create runs every statement and the format insert inside one transaction, so a failure at any
 * step rolls everything back. isOurs reads that row back.
 */
#include "base/BaseSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "base/BaseTransaction.h"

namespace BaseSchema {

namespace {

// These run in order: each index needs the records table made above it.
const char* const kStatements[] = {
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE records(id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, stored_name TEXT UNIQUE,"
    " owner TEXT, address TEXT, executor TEXT, firm TEXT, cadastral_number TEXT, field_list TEXT,"
    " min_x REAL, min_y REAL, max_x REAL, max_y REAL, saved_at TEXT)",
    "CREATE INDEX records_box ON records(min_x, max_x, min_y, max_y)",
    "CREATE INDEX records_owner ON records(owner)",
    "CREATE INDEX records_address ON records(address)",
    "CREATE INDEX records_executor ON records(executor)",
    "CREATE INDEX records_firm ON records(firm)",
    "CREATE INDEX records_cadastral_number ON records(cadastral_number)",
};

}  // namespace

QString format()
{
    return QStringLiteral("sartol-base 1");
}

QSqlError create(QSqlDatabase& db)
{
    BaseTransaction transaction(db);
    // A failed BEGIN returns its own error before any statement runs.
    if (!transaction.isOpen()) return transaction.error();
    QSqlQuery query(db);
    for (const char* statement : kStatements)
        if (!query.exec(QString::fromLatin1(statement))) return query.lastError();
    query.prepare(QStringLiteral("INSERT INTO meta(key, value) VALUES('format', ?)"));
    query.addBindValue(format());
    if (!query.exec()) return query.lastError();
    if (!transaction.commit()) return transaction.error();
    return {};
}

bool isOurs(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // False when the meta table or the row is missing, or the value names another format.
    return query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'format'")) && query.next()
           && query.value(0).toString() == format();
}

}  // namespace BaseSchema
