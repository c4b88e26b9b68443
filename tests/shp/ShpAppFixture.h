#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include "support/FreshApp.h"

// A fresh application with its readers and its list of open projects, no current project,
// a folder of files made by the test (the dialogs' last folder), and the open parcel
// navigator, owner navigator and plan recording their refreshes in views.
class ShpAppFixture : public FreshApp {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return folder.filePath(name); }
    // The texts of the message boxes shown, in order.
    QStringList messages() const;

    QTemporaryDir folder;
    QStringList views;
};
