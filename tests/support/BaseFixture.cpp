#include "support/BaseFixture.h"

#include <QDir>
#include <QFile>

#include "base/BaseShared.h"
#include "base/OwnRecord.h"
#include "base/clsMenBase.h"
#include "platform/text/Cp1251.h"
#include "support/ExternalReader.h"

void BaseFixture::SetUp()
{
    FreshApp::SetUp();
    basePath = baseFolder.filePath(QStringLiteral("main.mdb"));
    ASSERT_EQ(clsMenBase::CreateBase(basePath), QString());
    ASSERT_TRUE(menBase().CheckBase(basePath));
    app().settings.PathBase = basePath;
    app().baseFolder = baseFolder.path();
}

QString BaseFixture::makeIn4(const QString& name, const std::vector<std::pair<QString, QString>>& replaced)
{
    QFile fixture(QStringLiteral(SARTOL_TEST_DATA "/base/plan.in4"));
    EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
    QString text = Cp1251::decode(fixture.readAll());
    for (const auto& [from, to] : replaced) text.replace(from, to);
    const QString path = work.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Cp1251::encode(text));
    return path;
}

QString BaseFixture::copyFixture(const QString& fixture, const QString& name)
{
    const QString path = work.filePath(name);
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/") + fixture, path));
    return path;
}

std::shared_ptr<BaseRecord> BaseFixture::recordOf(const QString& path)
{
    return OwnRecord::read(path);
}

qint32 BaseFixture::store(const QString& path)
{
    const auto record = recordOf(path);
    EXPECT_TRUE(record);
    if (!record) return 0;
    EXPECT_TRUE(menBase().SaveRecord(*record, 0)) << menBase().LastError().toStdString();
    return menBase().LastId().toInt();
}

QString BaseFixture::sql(const QString& statement) const
{
    const ExternalReader::Run run = ExternalReader::sqlite3(basePath, statement);
    EXPECT_TRUE(run.ok()) << run.errors.toStdString();
    return run.output.trimmed();
}

QString BaseFixture::storedPath(const QString& storedName) const
{
    return QDir(baseFolder.path()).filePath(storedName);
}

QByteArray BaseFixture::bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
