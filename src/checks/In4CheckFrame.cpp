/*
 * Holds an object's error flags for the length of one IN4 check: it clears them on construction
 * and derives the object mark from them on destruction.
 */
#include "checks/In4CheckFrame.h"

#include <algorithm>

#include "app/AppState.h"
#include "checks/CheckStore.h"

In4CheckFrame::In4CheckFrame(std::span<bool> flags, bool& errObj, QString msgId, QString msgObj)
    : m_flags(flags), m_errObj(errObj), m_msgId(std::move(msgId)), m_msgObj(std::move(msgObj))
{
    std::fill(m_flags.begin(), m_flags.end(), false);
    m_errObj = false;
}

In4CheckFrame::~In4CheckFrame()
{
    m_errObj = std::find(m_flags.begin(), m_flags.end(), true) != m_flags.end();
}

void In4CheckFrame::check(bool failed, qint32 err, const QString& name, const char* text, qint32 status)
{
    // Flag err - 1 is written, so error numbers start at 1 and must stay within the span; a
    // passing check also clears its flag.
    m_flags[size_t(err - 1)] = failed;
    if (failed) checkStore().addMessage(m_msgId, m_msgObj, err, name, QString::fromUtf8(text), status);
}
