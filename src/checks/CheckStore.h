#pragma once

#include <QSet>
#include <QString>
#include <memory>
#include <vector>

#include "checks/CheckMessage.h"

class mProj;

// The findings of the check runs and their counters, application-wide: they outlive the
// findings window. They belong to the project that was current when the first of them was
// added (the checks run on the current project), and go when that project is closed.
// Counters and positions are 32-bit, so a large quarter keeps every finding.
class CheckStore {
public:
    // The checks report only while the findings window is loaded.
    static bool windowLoaded();

    // Appends one finding; the list shown is not touched.
    void addMessage(const QString& msg_id, const QString& msgObj, qint32 err_id, const QString& msgName,
                    const QString& msgText, qint32 msgStatus);
    // Forgets every finding and zeroes the counters; the memory they took goes back.
    void clear();
    // The project the findings belong to, while it lives; null with no finding.
    std::shared_ptr<mProj> project() const { return m_project.lock(); }

    const std::vector<CheckMessage>& messages() const { return m_messages; }
    qint32 msgCount() const { return qint32(m_messages.size()); }
    qint32 msgCountRed() const { return m_counts[0]; }
    qint32 msgCountYellow() const { return m_counts[1]; }
    qint32 msgCountGreen() const { return m_counts[2]; }

    // Positions (from 0) of the findings the filter lets through, in the order listed:
    // the store's order, or with sort by status 1, 2, 3, each in the store's order.
    std::vector<qint32> filtered(bool flagRed, bool flagYellow, bool flagGreen, bool flagSort) const;

    // The status-bar texts: "Всего по фильтру: n" for n rows shown, and a count as text.
    static QString totalText(qint64 rowsShown);

private:
    std::vector<CheckMessage> m_messages;
    std::weak_ptr<mProj> m_project;
    // The statuses again, side by side, so that a filter over many findings reads little.
    std::vector<qint8> m_statuses;
    qint32 m_counts[3] = {0, 0, 0};
    // The same few descriptions and kind words come back for thousands of objects: each
    // is held once, and the findings share it.
    QSet<QString> m_sharedTexts;
};

// The findings of the check runs, made on first use; kept while the application state lives.
CheckStore& checkStore();
