#include "base/net/NetBaseClient.h"

#include <QScopeGuard>

#include "app/AppState.h"
#include "app/In4Opening.h"
#include "app/InitShell.h"
#include "app/ShellWindow.h"
#include "base/net/NetFrame.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "platform/text/Cp1251.h"
#include "platform/text/InitText.h"
#include "platform/ui/Prompts.h"

namespace {

constexpr qint32 kProjectCode = 3;
// What the socket itself reads ahead of the client: past it, the peer waits (TCP's own
// flow control) rather than filling memory while a message box is open.
constexpr qint64 kSocketReadAheadBytes = 1 << 20;

// The program's IN4 loader: a text read becomes a project, or marks the open project it
// matches as coming from the base.
class ProgramIn4Loader : public NetIn4Loader {
public:
    bool Busy() const override { return app().ioFiles->LoadingIn4().Busy(); }
    QStringList addData(const QString& text) override
    {
        return In4Opening(app().ioFiles->LoadingIn4()).addData(text).unplaced;
    }
};

void refreshStatus()
{
    if (app().mainWindow) app().mainWindow->statusUpdate();
}

void tell(const QString& text, Prompts::Icon icon)
{
    app().prompts().message(text, Init::AppTitle(), icon);
}

}  // namespace

NetBaseClient::NetBaseClient(std::unique_ptr<NetIn4Loader> loader, QObject* parent)
    : QObject(parent),
      m_loader(loader ? std::move(loader) : std::make_unique<ProgramIn4Loader>()),
      m_toBase(*m_loader, [](const QString& text) { tell(text, Prompts::Icon::Warning); }),
      m_service([this](qint32 code, const QString& item) { m_toBase.OnBaseMessage(code, item); })
{
    TimerConnect.setInterval(connectIntervalMs);
    wskClient.setReadBufferSize(kSocketReadAheadBytes);
    connect(&wskClient, &QTcpSocket::readyRead, this, &NetBaseClient::wskClient_DataArrival);
    connect(&wskClient, &QTcpSocket::connected, this, [this] { m_service.clear(); });
    connect(&wskClient, &QTcpSocket::disconnected, this, &NetBaseClient::wskClient_Close);
}

NetBaseClient::~NetBaseClient()
{
    // Closing here must not reach the application state, which may be going away.
    wskClient.disconnect(this);
}

void NetBaseClient::connectToBase()
{
    wskClient.abort();
    m_service.clear();
    wskClient.connectToHost(RemoteHost, RemotePort);
}

bool NetBaseClient::SendIn4ToBase(const QString& text, qint32 code)
{
    if (wskClient.state() != QAbstractSocket::ConnectedState) return false;
    if (text.contains(u'~')) {
        tell(QStringLiteral("Текст не отправлен в сетевую базу: в нем есть знак \"~\", которым сетевая база "
                            "разделяет поля сообщения."),
             Prompts::Icon::Warning);
        return false;
    }
    wskClient.write(NetFrame::build(code, Cp1251::encode(text)));
    return true;
}

void NetBaseClient::SaveIN4toBase()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    Init::SetBusy(true);
    const auto idle = qScopeGuard([] { Init::SetBusy(false); });
    QString text;
    const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().In4Text(*project, text);
    if (!outcome.ok()) {
        tell(QStringLiteral("Ошибка сохранения!\n") + outcome.error, Prompts::Icon::Critical);
        return;
    }
    if (!text.isEmpty()) SendIn4ToBase(text, kProjectCode);
}

void NetBaseClient::SetOnline(bool flag)
{
    app().flagOnline = flag;
    refreshStatus();
}

void NetBaseClient::FlushNetQueue()
{
    if (app().flagOnline) m_toBase.LoadQueuedIn4();
}

// Handling a frame may let events run; what arrives meanwhile is read here afterwards,
// as the socket does not announce it a second time.
void NetBaseClient::wskClient_DataArrival()
{
    m_toBase.setMaxQueuedBytes(app().settings.NetQueueMaxBytes);
    while (wskClient.bytesAvailable() > 0) m_service.OnSocketData(wskClient.readAll());
}

void NetBaseClient::wskClient_Close()
{
    // A frame cut by the close is not completed by the next connection's bytes.
    m_service.clear();
    app().flagOnline = false;
    TimerConnect.start();
    wskClient.close();
    refreshStatus();
}

// The base's part of the application state: the network client, made on first use.
NetBaseClient& netClient()
{
    return app().feature<NetBaseClient>([] { return std::make_shared<NetBaseClient>(); });
}
