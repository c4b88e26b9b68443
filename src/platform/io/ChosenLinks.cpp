#include "platform/io/ChosenLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMostSteps = 40;

QMutex& guard()
{
    static QMutex mutex;
    return mutex;
}

// Every living object's names, a name once for each object that holds it.
QStringList& chosen()
{
    static QStringList names;
    return names;
}

QString normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

ChosenLinks::ChosenLinks(const QStringList& paths)
{
    for (const QString& path : paths)
        if (!path.isEmpty()) m_paths << normalised(path);
    const QMutexLocker lock(&guard());
    chosen() << m_paths;
}

ChosenLinks::~ChosenLinks()
{
    const QMutexLocker lock(&guard());
    for (const QString& path : m_paths) chosen().removeOne(path);
}

bool ChosenLinks::holds(const QString& path)
{
    const QString name = normalised(path);
    const QMutexLocker lock(&guard());
    return chosen().contains(name);
}

QString ChosenLinks::resolved(const QString& path)
{
    QFileInfo step(normalised(path));
    for (int i = 0; i < kMostSteps && step.isSymLink(); ++i) step = QFileInfo(step.symLinkTarget());
    return step.isSymLink() ? QString() : QDir::cleanPath(step.absoluteFilePath());
}
