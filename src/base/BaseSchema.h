#pragma once

#include <QSqlError>
#include <QString>

class QSqlDatabase;

// The tables of a base file: "meta" (key, value) with the format row, and "records", one
// row per stored file. The search columns hold their texts case-folded, since SQLite
// folds only Latin letters.
namespace BaseSchema {

// The value of the "format" row that marks a base of this program.
QString format();

// Creates the tables and indexes in an empty database, in one transaction; the error, or
// none (QSqlError::NoError) on success.
QSqlError create(QSqlDatabase& db);

// Whether the database holds the format row of this program.
bool isOurs(QSqlDatabase& db);

}  // namespace BaseSchema
