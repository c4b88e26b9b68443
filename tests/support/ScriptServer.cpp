/*
 * Runs one Python helper per script for the whole test program, talking in newline-separated JSON
 * over its standard input and output. request() starts the helper when it is not running and reads
 * lines until one without a group key arrives; if the helper ends meanwhile, it and every process
 * group it reported are killed.
 */
#include "support/ScriptServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <map>
#include <memory>
#include <signal.h>

namespace {

// How long stop() waits after closing the helper's input before killing it.
constexpr int kStopMs = 15000;
const QString kPython = QStringLiteral("/usr/bin/python3");

std::map<QString, std::unique_ptr<ScriptServer>>& servers()
{
    static std::map<QString, std::unique_ptr<ScriptServer>> running;
    return running;
}

}  // namespace

ScriptServer& ScriptServer::of(const QString& script)
{
    auto& running = servers();
    // Ended while the application still exists, so that the helpers end in order.
    if (running.empty()) qAddPostRoutine([] { servers().clear(); });
    std::unique_ptr<ScriptServer>& server = running[script];
    // Made on the first call for a script; later calls return the same server.
    if (!server) server.reset(new ScriptServer(script));
    return *server;
}

ScriptServer::ScriptServer(QString script)
    : m_script(std::move(script))
{
}

ScriptServer::~ScriptServer()
{
    stop();
}

std::optional<QJsonObject> ScriptServer::request(const QJsonObject& request, QString& error)
{
    if (m_helper.state() != QProcess::Running) {
        error = start();
        if (!error.isEmpty()) return std::nullopt;
    }
    m_helper.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    for (;;) {
        const QByteArray line = nextLine(error);
        if (!error.isEmpty()) {
            kill();
            return std::nullopt;
        }
        const QJsonObject reply = QJsonDocument::fromJson(line).object();
        if (!reply.contains(QStringLiteral("group"))) return reply;
        // Group notices may come before the reply; they are kept for kill() and reading goes on.
        m_groups.append(reply.value(QStringLiteral("group")).toInteger());
    }
}

QString ScriptServer::start()
{
    if (!QFileInfo(kPython).isExecutable()) return kPython + QStringLiteral(" is not installed");
    m_folder.emplace();
    if (!m_folder->isValid()) return QStringLiteral("no temporary folder for ") + m_script;
    m_groups.clear();
    m_helper.start(kPython, {QStringLiteral(SARTOL_TEST_SUPPORT "/") + m_script, m_folder->path()});
    if (!m_helper.waitForStarted(-1)) return m_script + QStringLiteral(" did not start: ") + m_helper.errorString();
    return {};
}

QByteArray ScriptServer::nextLine(QString& error)
{
    while (!m_helper.canReadLine()) {
        if (m_helper.state() != QProcess::Running) {
            error = m_script + QStringLiteral(" ended: ") + QString::fromUtf8(m_helper.readAllStandardError());
            return {};
        }
        m_helper.waitForReadyRead(-1);
    }
    return m_helper.readLine();
}

void ScriptServer::stop()
{
    if (m_helper.state() == QProcess::NotRunning) return;
    m_helper.closeWriteChannel();
    // Closing its input is the helper's cue to end; a helper still running after kStopMs is
    // killed.
    if (!m_helper.waitForFinished(kStopMs)) kill();
    m_folder.reset();
}

void ScriptServer::kill()
{
    for (const qint64 group : std::as_const(m_groups))
        if (group > 0) ::kill(pid_t(-group), SIGKILL);
    m_groups.clear();
    m_helper.kill();
    m_helper.waitForFinished();
    m_folder.reset();
}
