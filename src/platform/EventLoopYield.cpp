/*
 * Yields to the event loop at most once every 40 ms; the first call, whose timer is not yet valid,
 * always yields.
 */
#include "platform/EventLoopYield.h"

#include <QCoreApplication>

namespace {
constexpr qint64 kIntervalMs = 40;
}

void EventLoopYield::operator()()
{
    if (m_since.isValid() && m_since.elapsed() < kIntervalMs) return;
    QCoreApplication::processEvents(m_input == Input::Held ? QEventLoop::ExcludeUserInputEvents
                                                          : QEventLoop::AllEvents);
    m_since.start();
}
