#include "base/BaseConnection.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace {

QString nextName()
{
    static QAtomicInteger<int> counter;
    return QStringLiteral("sartol-base-%1").arg(counter.fetchAndAddRelaxed(1));
}

// SQLite's primary result codes that a base meets on a user's disk, with their words.
struct Reason {
    int code;
    const char* words;
};
constexpr Reason kReasons[] = {
    {3, "нет прав на запись в файл базы"},                   // SQLITE_PERM
    {5, "база занята другой программой, повторите позже"},   // SQLITE_BUSY
    {6, "база занята другой программой, повторите позже"},   // SQLITE_LOCKED
    {7, "не хватает памяти"},                                // SQLITE_NOMEM
    {8, "диск или файл базы доступен только для чтения"},    // SQLITE_READONLY
    {10, "ошибка чтения или записи на диске"},               // SQLITE_IOERR
    {11, "файл базы поврежден"},                             // SQLITE_CORRUPT
    {13, "на диске нет места"},                              // SQLITE_FULL
    {14, "файл базы или его журнал не открывается"},         // SQLITE_CANTOPEN
    {23, "нет прав на запись в файл базы"},                  // SQLITE_AUTH
    {26, "файл базы поврежден"},                             // SQLITE_NOTADB
};

}  // namespace

// SQLite's own texts ("database or disk is full") are English: a code of the table is told
// in its words, any other by its number with SQLite's text.
QString BaseConnection::reason(const QSqlError& error)
{
    bool known = false;
    const int code = error.nativeErrorCode().toInt(&known) & 0xff;  // the primary code of an extended one
    for (const Reason& reason : kReasons)
        if (known && reason.code == code) return QString::fromUtf8(reason.words);
    const QString number = error.nativeErrorCode();
    if (number.isEmpty()) return QStringLiteral("ошибка SQLite (%1)").arg(error.text());
    return QStringLiteral("ошибка SQLite %1 (%2)").arg(number, error.text());
}

BaseConnection::BaseConnection() : m_name(nextName()) {}

BaseConnection::~BaseConnection()
{
    close();
}

bool BaseConnection::open(const QString& path)
{
    close();
    return QFileInfo(path).isFile() && openFile(path);
}

bool BaseConnection::create(const QString& path)
{
    close();
    return !QFileInfo::exists(path) && openFile(path);
}

bool BaseConnection::openFile(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            return false;
        }
    }
    m_path = path;
    return true;
}

void BaseConnection::close()
{
    if (!QSqlDatabase::contains(m_name)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_path.clear();
}

QString BaseConnection::failure(const QSqlError& error) const
{
    return QStringLiteral("База %1 не изменена: %2.").arg(QDir::toNativeSeparators(m_path), reason(error));
}
