/*
 * Acts on decoded base messages: code 10 items are screened and queued with their byte count, and
 * code 999 resets the once-only warnings and starts draining. Draining loads one text per step and
 * re-arms the single-shot m_next timer after each text (0 ms) or while the loader is busy
 * (busyRetryMs), so events run between texts. Unplaced records are gathered over the whole drain
 * and told once the queue is empty.
 */
#include "base/net/mdlToBase.h"

#include <exception>
#include <utility>

#include "base/net/NetIn4Loader.h"
#include "base/net/NetIn4Text.h"

namespace {
constexpr qint32 kQueueCode = 10;
constexpr qint32 kLoadCode = 999;
}  // namespace

mdlToBase::mdlToBase(NetIn4Loader& loader, Tell tell) : m_loader(loader), m_tell(std::move(tell))
{
    m_next.setSingleShot(true);
    m_next.callOnTimeout([this] { LoadQueuedIn4(); });
}

void mdlToBase::OnBaseMessage(qint32 code, const QString& item)
{
    if (code == kQueueCode) {
        queue(item);
    } else if (code == kLoadCode) {
        // Clearing both flags lets a later batch warn again about a full queue or a text that is
        // not IN4.
        m_toldFull = m_toldNotIn4 = false;
        LoadQueuedIn4();
    }
}

void mdlToBase::queue(const QString& item)
{
    if (!NetIn4Text::isIn4(item)) {
        tellOnce(m_toldNotIn4, QStringLiteral("Текст, полученный из сетевой базы, не является текстом IN4 (он пуст "
                                              "или двоичный) и не будет загружен."));
        return;
    }
    // A text is appended only when the total after it stays within the limit. Example: with a
    // limit of 100 bytes and 60 queued, a 25-character text takes 50 bytes, and 110 is over the
    // limit, so it is dropped.
    if (m_queuedBytes + bytesOf(item) > m_maxQueuedBytes) {
        tellOnce(m_toldFull, QStringLiteral("Очередь текстов из сетевой базы заполнена: в ней не более %1 байт "
                                            "(настройка NetQueueMaxBytes). Тексты сверх этого отброшены.")
                                 .arg(m_maxQueuedBytes));
        return;
    }
    m_queue.append(item);
    m_queuedBytes += bytesOf(item);
}

// Set before telling: while the message is shown, events run and more texts may come.
void mdlToBase::tellOnce(bool& told, const QString& text)
{
    if (told) return;
    told = true;
    if (m_tell) m_tell(text);
}

void mdlToBase::LoadQueuedIn4()
{
    if (m_queue.isEmpty()) return;
    if (m_loader.Busy()) {
        m_next.start(busyRetryMs);
        return;
    }
    loadNext();
    if (!m_queue.isEmpty())
        m_next.start(0);
    else
        tellUnplaced();
}

void mdlToBase::loadNext()
{
    const QString text = m_queue.takeFirst();
    // The count goes down before the text is loaded, so texts arriving while the loader runs are
    // measured against the room this one freed.
    m_queuedBytes -= bytesOf(text);
    ++m_textsLoaded;
    try {
        if (const QStringList unplaced = m_loader.addData(text); !unplaced.isEmpty())
            m_unplaced << QStringLiteral("текст %1:").arg(m_textsLoaded) << unplaced;
    } catch (const std::exception&) {
        // The loader tells its own failures; the queue goes on with the next text.
    }
}

// Cleared before telling: while the message is shown, events run and another load may start.
void mdlToBase::tellUnplaced()
{
    const QStringList unplaced = std::exchange(m_unplaced, {});
    m_textsLoaded = 0;
    if (unplaced.isEmpty() || !m_tell) return;
    m_tell(QStringLiteral("Не все записи текстов из сетевой базы размещены:\n") + unplaced.join(u'\n'));
}
