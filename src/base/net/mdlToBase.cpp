#include "base/net/mdlToBase.h"

#include <exception>

#include "base/net/NetIn4Loader.h"

namespace {
constexpr qint32 kQueueCode = 10;
constexpr qint32 kLoadCode = 999;
}  // namespace

mdlToBase::mdlToBase(NetIn4Loader& loader) : m_loader(loader)
{
    m_next.setSingleShot(true);
    m_next.callOnTimeout([this] { LoadQueuedIn4(); });
}

void mdlToBase::OnBaseMessage(qint32 code, const QString& item)
{
    if (code == kQueueCode)
        m_queue.append(item);
    else if (code == kLoadCode)
        LoadQueuedIn4();
}

void mdlToBase::LoadQueuedIn4()
{
    if (m_queue.isEmpty()) return;
    if (m_loader.Busy()) {
        m_next.start(busyRetryMs);
        return;
    }
    const QString text = m_queue.takeFirst();
    try {
        m_loader.addData(text);
    } catch (const std::exception&) {
        // The loader tells its own failures; the queue goes on with the next text.
    }
    if (!m_queue.isEmpty()) m_next.start(0);
}
