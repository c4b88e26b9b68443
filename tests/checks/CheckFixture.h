#pragma once

#include <QStringList>
#include <ostream>

#include "app/AppState.h"
#include "checks/CheckStore.h"
#include "support/ModelFixture.h"

// Texts in failure messages as they read.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A current project with the findings window counted as loaded, and the findings of the
// store as "key|name|text" lines in the order reported.
class CheckFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        app().flagStatLoaded = true;
    }

    static QStringList findings()
    {
        QStringList lines;
        for (const CheckMessage& m : app().checkStore().messages()) lines << m.msgKey + '|' + m.msgName + '|' + m.msgText;
        return lines;
    }

    // The findings since the last take, and an empty store.
    static QStringList take()
    {
        const QStringList lines = findings();
        app().checkStore().clear();
        return lines;
    }
};
