#pragma once

#include <QStringList>
#include <gtest/gtest.h>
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
        for (const CheckMessage& m : checkStore().messages()) lines << m.msgKey() + '|' + m.msgName + '|' + m.msgText;
        return lines;
    }

    // The findings since the last take as "error;status|name|text", each checked to carry
    // the object's key and kind word; the store is emptied.
    static QStringList takeOf(const QString& id, const QString& kind)
    {
        QStringList lines;
        for (const QString& line : take()) {
            const QStringList key = line.section('|', 0, 0).split(';');
            EXPECT_EQ(key.value(0), id);
            EXPECT_EQ(key.value(3), kind);
            lines << key.value(1) + ';' + key.value(2) + '|' + line.section('|', 1);
        }
        return lines;
    }

    // The findings since the last take, and an empty store.
    static QStringList take()
    {
        const QStringList lines = findings();
        checkStore().clear();
        return lines;
    }
};
