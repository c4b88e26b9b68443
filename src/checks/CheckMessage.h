#pragma once

#include <QString>

// One finding of a check run, as the findings window lists it.
struct CheckMessage {
    qint32 msgNum = 0;   // position in the store, 1 for the first
    QString msgObj;      // kind word: "Участок", "Владелец", "Квартал", ...
    QString msgName;     // the name column
    QString msgText;
    qint32 msgStatus = 0;  // 1 critical, 2 possible, 3 recommendation; the key's third part
    QString msgKey;      // object key;error number;status;kind word
};
