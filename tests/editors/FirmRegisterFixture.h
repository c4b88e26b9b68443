/*
 * Gives each test a fresh program with an I/O file object. It places the user's register of
 * executor firms at Template/SpravFirms.xml in the user data folder. writeRegister first creates
 * the Template folder, and bytes reads the file back.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <memory>

#include "app/AppState.h"
#include "formats/mIOfile.h"
#include "support/FreshApp.h"

// A fresh program with the user's register of executor firms written by the test.
class FirmRegisterFixture : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().ioFiles = std::make_unique<mIOfile>();
    }

    QString file() const { return QDir(app().userDataFolder()).filePath(QStringLiteral("Template/SpravFirms.xml")); }

    void writeRegister(const QByteArray& xml)
    {
        QDir(app().userDataFolder()).mkpath(QStringLiteral("Template"));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xml);
    }

    QByteArray bytes() const
    {
        QFile in(file());
        // A missing or unreadable file gives empty bytes.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};
