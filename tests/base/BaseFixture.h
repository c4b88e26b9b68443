#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "support/FreshApp.h"

class BaseRecord;

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A fresh application with an empty base "main.mdb" in a temporary folder, checked by the
// shared base manager, and a work folder for exchange files made from the fixture
// tests/data/base/plan.in4 (one parcel, owner "Іванов Іван Іванович").
class BaseFixture : public FreshApp {
protected:
    void SetUp() override;

    // plan.in4 written to the work folder under the name, each pair of texts replaced.
    QString makeIn4(const QString& name, const std::vector<std::pair<QString, QString>>& replaced = {});
    // A fixture file of tests/data copied to the work folder.
    QString copyFixture(const QString& fixture, const QString& name);
    // The record a store makes of the file.
    static std::shared_ptr<BaseRecord> recordOf(const QString& path);
    // Stores the file as a new record; its id.
    qint32 store(const QString& path);

    // The sqlite3 command's answer to the statement on the base, trimmed; a failed run
    // fails the test.
    QString sql(const QString& statement) const;
    QString storedPath(const QString& storedName) const;
    // A file's bytes; "<missing>" when it cannot be read.
    static QByteArray bytesOf(const QString& path);

    QTemporaryDir baseFolder;
    QTemporaryDir work;
    QString basePath;
};
