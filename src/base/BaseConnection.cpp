#include "base/BaseConnection.h"

#include <QAtomicInteger>
#include <QFileInfo>

namespace {

QString nextName()
{
    static QAtomicInteger<int> counter;
    return QStringLiteral("sartol-base-%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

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
