#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// One SQLite connection of the base through Qt Sql, under a connection name of its own so
// that several bases (a test's, a benchmark's) can be open at once.
class BaseConnection {
public:
    BaseConnection();
    ~BaseConnection();
    BaseConnection(const BaseConnection&) = delete;
    BaseConnection& operator=(const BaseConnection&) = delete;

    // Opens the file, which must exist (a missing file is never made here); closes
    // whatever was open before. False when the file cannot be opened.
    bool open(const QString& path);
    // Opens a new file at path for a base being made; false when a file is there.
    bool create(const QString& path);
    void close();

    bool isOpen() const { return !m_path.isEmpty(); }
    const QString& path() const { return m_path; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    // A statement or a transaction that failed, told in the program's words and naming the
    // base file: "База …/main.mdb не изменена: на диске нет места."
    QString failure(const QSqlError& error) const;
    // Why SQLite refused, in the program's words ("на диске нет места").
    static QString reason(const QSqlError& error);

private:
    bool openFile(const QString& path);

    QString m_name;
    QString m_path;
};
