#pragma once

#include <QString>
#include <QStringBuilder>

// One finding of a check run, as the findings window lists it.
struct CheckMessage {
    qint32 msgNum = 0;   // position in the store, 1 for the first
    QString msgObj;      // kind word: "Участок", "Владелец", "Квартал", ...
    QString msgName;     // the name column
    QString msgText;
    qint32 msgStatus = 0;  // 1 critical, 2 possible, 3 recommendation; the key's third part
    QString msgId;       // the object's key, shared with the object
    qint32 msgErr = 0;   // the error's number

    // "object key;error number;status;kind word": made when asked, since a large check
    // holds a hundred thousand findings.
    QString msgKey() const
    {
        return msgId % QLatin1Char(';') % QString::number(msgErr) % QLatin1Char(';') % QString::number(msgStatus)
               % QLatin1Char(';') % msgObj;
    }
};
