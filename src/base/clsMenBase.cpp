/*
 * Keeps the base: an SQLite file with a records table of folded search columns and bounding boxes,
 * and a "files" folder beside it holding one copy per record. CheckBase opens the base and
 * prepares Statements; until then, stores fail and deletes and searches return nothing. store does
 * everything in one transaction: it writes the row, drops a replaced row, sets the stored name and
 * places the copy, then commits and removes copies that no row names any more. The searches match
 * folded text with LIKE, or test box overlap, and report progress through signals.
 */
#include "base/clsMenBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>

#include "app/AppState.h"
#include "base/BaseRecord.h"
#include "base/BaseSchema.h"
#include "base/BaseTransaction.h"
#include "base/StoredCopy.h"
#include "base/StoredName.h"

namespace {

const QString kFilesFolder = QStringLiteral("files");
constexpr int kProgressStep = 500;

// The column each search kind looks in; the general search looks through every field.
const char* columnOf(int kind)
{
    // Kinds 0 to 5 map to these columns in order. Any other kind gives null, so the search finds
    // nothing but still signals completion.
    static const char* const columns[] = {"field_list", "owner", "executor", "firm", "address", "cadastral_number"};
    return kind >= 0 && kind < 6 ? columns[kind] : nullptr;
}

QString fold(const QString& text)
{
    // Stored values and search text are both lowercased, so LIKE compares without regard to case
    // whatever the database collation is.
    return text.toLower();
}

// The text anywhere in the column: its LIKE wildcards and the escape character itself are
// escaped, so the text is compared as it is typed.
QString likePattern(const QString& text)
{
    QString escaped = fold(text);
    // The backslash is escaped first so that the backslashes added before % and _ are not doubled
    // again: "50%_a" becomes "%50\%\_a%".
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

QString cadastralDigits(QString text)
{
    // Cadastral numbers are stored and searched without spaces or colons, so "12:34 56" matches
    // "123456".
    return text.remove(u' ').remove(u':');
}

QVariant boxValue(const BaseRecord& rec, double value)
{
    // A record with no outlines gets NULL box columns, and these never satisfy the comparisons in
    // SearchByBox.
    return rec.outlines().empty() ? QVariant() : QVariant(value);
}

}  // namespace

// Prepared once per open base: a store runs them thousands of times in a bulk load.
struct clsMenBase::Statements {
    // Values are bound by position, so bindFields must add them in the order of the column list,
    // and update appends the id last.
    explicit Statements(const QSqlDatabase& db) : insert(db), update(db), setName(db), nameOf(db), remove(db)
    {
        const QString fields = QStringLiteral(
            "kind, owner, address, executor, firm, cadastral_number, field_list, min_x, min_y, max_x, max_y, saved_at");
        insert.prepare(QStringLiteral("INSERT INTO records(%1) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(fields));
        update.prepare(QStringLiteral("UPDATE records SET kind = ?, owner = ?, address = ?, executor = ?, firm = ?,"
                                      " cadastral_number = ?, field_list = ?, min_x = ?, min_y = ?, max_x = ?,"
                                      " max_y = ?, saved_at = ? WHERE id = ?"));
        setName.prepare(QStringLiteral("UPDATE records SET stored_name = ? WHERE id = ?"));
        nameOf.prepare(QStringLiteral("SELECT stored_name FROM records WHERE id = ?"));
        remove.prepare(QStringLiteral("DELETE FROM records WHERE id = ?"));
    }

    void bindFields(QSqlQuery& query, const BaseRecord& rec) const
    {
        const BaseRecord::SearchFields fields = rec.searchFields();
        query.addBindValue(rec.NameObject());
        for (const QString* text : {&fields.owner, &fields.address, &fields.executor, &fields.firm})
            query.addBindValue(fold(*text));
        query.addBindValue(cadastralDigits(fields.cadastralNumber));
        query.addBindValue(fold(fields.fieldList));
        const QRectF& box = rec.box();
        // Left, top, right and bottom fill min_x, min_y, max_x and max_y in that order.
        for (const double value : {box.left(), box.top(), box.right(), box.bottom()})
            query.addBindValue(boxValue(rec, value));
        query.addBindValue(app().now().toString(Qt::ISODate));
    }

    QSqlQuery insert, update, setName, nameOf, remove;
};

clsMenBase::clsMenBase(QObject* parent) : QObject(parent) {}

clsMenBase::~clsMenBase() = default;

QString clsMenBase::CreateBase(const QString& path)
{
    // The local db handle is cleared before close so that no copy of it is still alive when the
    // connection closes; if the schema fails, the new file is deleted.
    BaseConnection connection;
    if (!connection.create(path)) return QStringLiteral("Файл уже существует или не может быть создан: ") + path;
    QSqlDatabase db = connection.db();
    const QSqlError error = BaseSchema::create(db);
    db = QSqlDatabase();
    connection.close();
    if (error.type() == QSqlError::NoError) return {};
    QFile::remove(path);
    return QStringLiteral("База %1 не создана: %2.").arg(QDir::toNativeSeparators(path), BaseConnection::reason(error));
}

bool clsMenBase::CheckBase(const QString& path)
{
    // The statements of a base opened earlier are dropped first, so a failed check leaves none and
    // every store fails with the "not connected" message.
    m_statements.reset();
    if (!m_connection.open(path)) return false;
    QSqlDatabase db = m_connection.db();
    if (!BaseSchema::isOurs(db)) {
        db = QSqlDatabase();
        m_connection.close();
        return false;
    }
    // The result of switching to write-ahead logging is not checked.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    m_statements = std::make_unique<Statements>(db);
    // Stored names are resolved against the folder of the base file.
    FolderBase = QFileInfo(path).absolutePath();
    return true;
}

bool clsMenBase::SaveRecord(const BaseRecord& rec, qint32 id)
{
    // Id 0 inserts a new row; any other id updates that row. SaveRecordReplacing inserts a new row
    // and deletes replacedId in the same transaction.
    return store(rec, id, 0);
}

bool clsMenBase::SaveRecordReplacing(const BaseRecord& rec, qint32 replacedId)
{
    return store(rec, 0, replacedId);
}

bool clsMenBase::fail(const QString& error)
{
    m_lastError = error;
    return false;
}

bool clsMenBase::store(const BaseRecord& rec, qint32 id, qint32 replacedId)
{
    // The id is cleared first so that a failed store leaves it empty; m_lastError changes only
    // through fail.
    m_lastId.clear();
    if (!m_statements) return fail(QStringLiteral("База данных не подключена"));
    BaseTransaction transaction(m_connection.db());
    if (!transaction.isOpen()) return fail(m_connection.failure(transaction.error()));
    qint64 rowId = id;
    QString previousName, replacedName, storedName;
    // The row comes first because an insert yields the id that the stored name needs. Every return
    // before commit leaves the transaction uncommitted.
    if (!storeRow(rec, rowId, previousName) || !dropReplaced(replacedId, replacedName)
        || !nameRow(rowId, rec.ListName, storedName))
        return false;
    QString refusal;
    const QString target = StoredName::resolve(FolderBase, storedName, rowId, &refusal);
    if (target.isEmpty()) return fail(refusal);
    // The copy is placed before commit so that a failed commit lets the destructor undo it; keep
    // runs only after commit.
    StoredCopy copy;
    if (const QString reason = copy.place(rec.FilePath, target); !reason.isEmpty()) return fail(reason);
    if (!transaction.commit()) return fail(m_connection.failure(transaction.error()));
    copy.keep();
    // The old copy is removed only when the name changed. rec.FilePath is passed so that a file
    // stored from its own copy is not deleted. The empty replacedName from an id of 0 resolves to
    // nothing, so nothing is removed.
    if (previousName != storedName) removeStored(previousName, rowId, rec.FilePath);
    removeStored(replacedName, replacedId, rec.FilePath);
    m_lastId = QString::number(rowId);
    return true;
}

// A new row (id 0, which then takes the new id) or the row of the id with new fields; the
// row's stored name before the change goes to previousName.
bool clsMenBase::storeRow(const BaseRecord& rec, qint64& id, QString& previousName)
{
    if (id == 0) {
        QSqlQuery& insert = m_statements->insert;
        m_statements->bindFields(insert, rec);
        if (!insert.exec()) return fail(m_connection.failure(insert.lastError()));
        id = insert.lastInsertId().toLongLong();
        return true;
    }
    // The name is read before the update, for removal after commit.
    previousName = storedNameOf(id);
    QSqlQuery& update = m_statements->update;
    m_statements->bindFields(update, rec);
    update.addBindValue(id);
    if (!update.exec()) return fail(m_connection.failure(update.lastError()));
    // An id with no row fails instead of silently storing nothing.
    if (update.numRowsAffected() != 1) return fail(QStringLiteral("В базе нет записи ") + QString::number(id));
    return true;
}

bool clsMenBase::dropReplaced(qint64 id, QString& storedName)
{
    if (id == 0) return true;
    storedName = storedNameOf(id);
    return execWithId(m_statements->remove, id) || fail(m_connection.failure(m_statements->remove.lastError()));
}

// The stored copy is named "<id>-<file name>"; a file stored before already carries its id.
bool clsMenBase::nameRow(qint64 id, const QString& listName, QString& storedName)
{
    storedName = StoredName::of(id, listName);
    QSqlQuery& setName = m_statements->setName;
    setName.addBindValue(storedName);
    if (!execWithId(setName, id)) return fail(m_connection.failure(setName.lastError()));
    // mkpath also succeeds when the folder already exists.
    return QDir(FolderBase).mkpath(kFilesFolder)
           || fail(QStringLiteral("Не удалось создать папку ") + QDir::toNativeSeparators(QDir(FolderBase).filePath(kFilesFolder)));
}

bool clsMenBase::execWithId(QSqlQuery& query, qint64 id)
{
    // The id is bound after any values already added, which matches the "WHERE id = ?" placed last
    // in each statement.
    query.addBindValue(id);
    return query.exec();
}

QString clsMenBase::storedNameOf(qint64 id)
{
    QSqlQuery& query = m_statements->nameOf;
    const QString name = execWithId(query, id) && query.next() ? query.value(0).toString() : QString();
    // finish releases the select so the prepared statement can run again; a missing row gives an
    // empty name.
    query.finish();
    return name;
}

// A stored copy that no row names any more; the file being stored is never removed, nor
// anything a name not of the base's own form points at.
void clsMenBase::removeStored(const QString& storedName, qint64 id, const QString& keep) const
{
    const QString path = StoredName::resolve(FolderBase, storedName, id);
    // The copy is kept when it resolves to the same cleaned absolute path as keep.
    if (!path.isEmpty() && path != QDir::cleanPath(QFileInfo(keep).absoluteFilePath())) QFile::remove(path);
}

// A record whose stored name is not of the base's own form is refused whole: its name may
// point at the base file or at another record's copy.
bool clsMenBase::DeleteRecord(qint32 id)
{
    m_lastError.clear();
    // Id 0, or no open base, returns false without setting an error.
    if (!m_statements || id == 0) return false;
    BaseTransaction transaction(m_connection.db());
    const QString storedName = storedNameOf(id);
    QSqlQuery& remove = m_statements->remove;
    if (!execWithId(remove, id)) return fail(m_connection.failure(remove.lastError()));
    if (remove.numRowsAffected() != 1) return fail(QStringLiteral("В базе нет записи ") + QString::number(id));
    QString refusal;
    // The refusal comes after the DELETE but before commit, so a record with a refused name keeps
    // its row.
    if (StoredName::resolve(FolderBase, storedName, id, &refusal).isEmpty()) return fail(refusal);
    if (!transaction.commit()) return fail(m_connection.failure(transaction.error()));
    // The copy is removed only once the delete is committed.
    removeStored(storedName, id, QString());
    return true;
}

void clsMenBase::SearchByText(const QString& text, QStringList& names, QStringList& ids, int kind)
{
    names.clear();
    ids.clear();
    const char* column = columnOf(kind);
    if (m_statements && column) {
        QSqlQuery query(m_connection.db());
        query.setForwardOnly(true);
        // Only a column from columnOf is spliced into the SQL, and the ESCAPE character matches
        // likePattern.
        query.prepare(QStringLiteral("SELECT stored_name, id FROM records WHERE %1 LIKE ? ESCAPE '\\' ORDER BY id")
                          .arg(QLatin1String(column)));
        query.addBindValue(likePattern(kind == CadastralNumber ? cadastralDigits(text) : text));
        if (query.exec()) collect(query, names, ids);
    }
    // Completion is signalled even when no query ran, with the match count as both the count and
    // the total.
    emit ProgresSearchCompl(static_cast<qint32>(names.size()), static_cast<qint32>(names.size()));
}

void clsMenBase::SearchByBox(const QRectF& box, QStringList& ids, QStringList& names)
{
    names.clear();
    ids.clear();
    if (m_statements) {
        QSqlQuery query(m_connection.db());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT stored_name, id FROM records"
                                     " WHERE max_x >= ? AND min_x <= ? AND max_y >= ? AND min_y <= ? ORDER BY id"));
        // This is an overlap test: max_x >= left, min_x <= right, max_y >= top, min_y <= bottom,
        // so boxes that only touch at an edge also match.
        for (const double value : {box.left(), box.right(), box.top(), box.bottom()}) query.addBindValue(value);
        if (query.exec()) collect(query, names, ids);
    }
    emit ProgresSearchCompl(static_cast<qint32>(names.size()), static_cast<qint32>(names.size()));
}

void clsMenBase::collect(QSqlQuery& query, QStringList& names, QStringList& ids)
{
    const qint32 total = recordCount();
    while (query.next()) {
        names << query.value(0).toString();
        ids << query.value(1).toString();
        // The total is the number of all rows, not of matches; progress is signalled after 500,
        // 1000 and so on.
        if (names.size() % kProgressStep == 0) emit ProgresSearch(static_cast<qint32>(names.size()), total);
    }
}

qint32 clsMenBase::recordCount()
{
    QSqlQuery query(m_connection.db());
    // Gives 0 when the count query fails.
    return query.exec(QStringLiteral("SELECT count(*) FROM records")) && query.next() ? query.value(0).toInt() : 0;
}
