#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

#include "base/BaseConnection.h"

class BaseRecord;
class QSqlQuery;

// The base of exchange files: a SQLite file ("main.mdb", "arkhin4.mdb" and the like, the
// names of the program's settings) with one row per stored file, and the folder "files"
// beside it that holds the stored copies as "<id>-<file name>". Every statement binds what
// comes from outside; one transaction per stored file. One shared instance
// (AppState::menBase()); a test or a benchmark may make its own.
class clsMenBase : public QObject {
    Q_OBJECT
public:
    // The search kinds, as the base manager lists them.
    enum Kind { General, Owner, Executor, Firm, Address, CadastralNumber };

    explicit clsMenBase(QObject* parent = nullptr);
    ~clsMenBase() override;

    // Makes an empty base at path; never over an existing file. The error, or empty.
    static QString CreateBase(const QString& path);

    // True when the file at path is a base of this program; only then it becomes the base
    // the other operations work on and FolderBase its folder. Otherwise no base is open.
    bool CheckBase(const QString& path);
    // The folder of the base file; stored names are relative to it.
    QString FolderBase;

    // Stores the record's file as a new record (id 0) or again under its id (the record
    // and its copy replaced). False when nothing was stored; LastError says why.
    bool SaveRecord(const BaseRecord& rec, qint32 id);
    // Stores the record as a new one and deletes the record replacedId, in one
    // transaction: a store that fails keeps the old record.
    bool SaveRecordReplacing(const BaseRecord& rec, qint32 replacedId);
    // The id of the last record stored, as text; empty when the last store failed.
    QString LastId() const { return m_lastId; }
    QString LastError() const { return m_lastError; }

    // Deletes the record and its stored copy; false when there is no such record or its
    // stored name is not of the base's own form (LastError says why).
    bool DeleteRecord(qint32 id);

    // Fill the parallel arrays, from index 0, with the stored names (relative to
    // FolderBase) and ids as text of the records found, in the order of their ids. The
    // text is found anywhere in the kind's texts, without regard to case; for the
    // cadastral number blanks and colons do not count. The box finds every record whose
    // box meets it.
    void SearchByText(const QString& text, QStringList& names, QStringList& ids, int kind);
    void SearchByBox(const QRectF& box, QStringList& ids, QStringList& names);

signals:
    void ProgresSearch(qint32 Progr, qint32 ProgrMax);
    void ProgresSearchCompl(qint32 Progr, qint32 ProgrMax);

private:
    struct Statements;

    bool store(const BaseRecord& rec, qint32 id, qint32 replacedId);
    bool storeRow(const BaseRecord& rec, qint64& id, QString& previousName);
    bool dropReplaced(qint64 id, QString& storedName);
    bool nameRow(qint64 id, const QString& listName, QString& storedName);
    static bool execWithId(QSqlQuery& query, qint64 id);
    bool fail(const QString& error);
    QString storedNameOf(qint64 id);
    void removeStored(const QString& storedName, qint64 id, const QString& keep) const;
    void collect(QSqlQuery& query, QStringList& names, QStringList& ids);
    qint32 recordCount();

    BaseConnection m_connection;
    std::unique_ptr<Statements> m_statements;
    QString m_lastId;
    QString m_lastError;
};
