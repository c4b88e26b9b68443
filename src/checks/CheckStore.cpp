/*
 * Keeps the findings in arrival order, together with a compact copy of their statuses and three
 * status counters. addMessage fills all of these together, clear empties them together, and
 * filtered reads only the status copy.
 */
#include "checks/CheckStore.h"

#include "app/AppState.h"

CheckStore& checkStore()
{
    return app().feature<CheckStore>([] { return std::make_shared<CheckStore>(); });
}

bool CheckStore::windowLoaded()
{
    return app().flagStatLoaded;
}

void CheckStore::addMessage(const QString& msg_id, const QString& msgObj, qint32 err_id, const QString& msgName,
                            const QString& msgText, qint32 msgStatus)
{
    // The first finding after a clear ties the store to the project that is current at that
    // moment.
    if (m_messages.empty()) m_project = app().curProj;
    // Statuses outside 1 to 3 are stored but counted nowhere, and they are kept as 0 in the status
    // copy, so no filter ever shows them.
    if (msgStatus >= 1 && msgStatus <= 3) ++m_counts[msgStatus - 1];
    CheckMessage message;
    message.msgNum = msgCount() + 1;
    // The copy held in the set is assigned, so equal texts share one string.
    message.msgObj = *m_sharedTexts.insert(msgObj);
    message.msgName = msgName;
    message.msgStatus = msgStatus;
    message.msgText = *m_sharedTexts.insert(msgText);
    message.msgId = msg_id;
    message.msgErr = err_id;
    m_messages.push_back(std::move(message));
    m_statuses.push_back(qint8(msgStatus >= 1 && msgStatus <= 3 ? msgStatus : 0));
}

void CheckStore::clear()
{
    // Assigned rather than cleared: a cleared vector keeps its capacity, which for a large
    // quarter is tens of megabytes.
    m_messages = std::vector<CheckMessage>();
    m_statuses = std::vector<qint8>();
    m_sharedTexts = QSet<QString>();
    m_project.reset();
    m_counts[0] = m_counts[1] = m_counts[2] = 0;
}

std::vector<qint32> CheckStore::filtered(bool flagRed, bool flagYellow, bool flagGreen, bool flagSort) const
{
    const bool wanted[3] = {flagRed, flagYellow, flagGreen};
    std::vector<qint32> rows;
    rows.reserve(m_statuses.size());
    // Example: statuses 2, 1, 3, 1 with every status wanted give rows 0, 1, 2, 3 unsorted, and 1,
    // 3, 0, 2 sorted, with one scan per wanted status.
    const auto scan = [&](qint32 onlyStatus) {
        for (qint32 i = 0; i < msgCount(); ++i) {
            const qint32 status = m_statuses[size_t(i)];
            if (status == 0 || !wanted[status - 1]) continue;
            if (onlyStatus == 0 || status == onlyStatus) rows.push_back(i);
        }
    };
    if (!flagSort) {
        scan(0);
        return rows;
    }
    for (qint32 status = 1; status <= 3; ++status)
        if (wanted[status - 1]) scan(status);
    return rows;
}

QString CheckStore::totalText(qint64 rowsShown)
{
    return QStringLiteral("Всего по фильтру: ") + QString::number(rowsShown);
}
