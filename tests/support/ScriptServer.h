#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>

// A Python helper of the test program (a script in tests/support, run by Debian's
// /usr/bin/python3), started on the first request and kept for all the others, so that a
// reader that takes seconds to start (LibreOffice, ezdxf) starts once per test program.
// Requests and replies are JSON objects, one a line. The helper gets a scratch folder of
// its own as its argument. A line {"group": id} from it names a process group it started:
// when the helper ends without a reply, those groups are killed, and the next request starts
// the helper again. A reply is waited for however long a busy machine takes: ctest's time-out
// ends a test whose reply never comes. The helper ends when its input closes (the program
// ended).
class ScriptServer {
public:
    // The program's one server of the script (a file name in tests/support), ended with
    // the application.
    static ScriptServer& of(const QString& script);
    ~ScriptServer();
    ScriptServer(const ScriptServer&) = delete;
    ScriptServer& operator=(const ScriptServer&) = delete;

    // The reply to request; none, with error set, when the helper did not start or ended.
    std::optional<QJsonObject> request(const QJsonObject& request, QString& error);

private:
    explicit ScriptServer(QString script);
    QString start();
    // The next line from the helper; empty, with error set, when the helper ended.
    QByteArray nextLine(QString& error);
    void stop();
    void kill();

    QString m_script;
    QProcess m_helper;
    std::optional<QTemporaryDir> m_folder;
    QList<qint64> m_groups;
};
