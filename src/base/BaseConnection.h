#pragma once

#include <QSqlDatabase>
#include <QString>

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

private:
    bool openFile(const QString& path);

    QString m_name;
    QString m_path;
};
