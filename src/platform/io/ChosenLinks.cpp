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

// The names picked in the last save dialog.
QStringList& picked()
{
    static QStringList names;
    return names;
}

QString normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList normalisedEach(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        if (!path.isEmpty()) names << normalised(path);
    return names;
}

}  // namespace

ChosenLinks::ChosenLinks(const QStringList& paths) : m_paths(normalisedEach(paths))
{
    const QMutexLocker lock(&guard());
    chosen() << m_paths;
}

ChosenLinks::~ChosenLinks()
{
    const QMutexLocker lock(&guard());
    for (const QString& path : m_paths) chosen().removeOne(path);
}

void ChosenLinks::pickedInSaveDialog(const QStringList& paths)
{
    const QStringList names = normalisedEach(paths);
    const QMutexLocker lock(&guard());
    picked() = names;
}

bool ChosenLinks::holds(const QString& path)
{
    const QString name = normalised(path);
    const QMutexLocker lock(&guard());
    return chosen().contains(name) || picked().contains(name);
}

QString ChosenLinks::resolved(const QString& path)
{
    QFileInfo step(normalised(path));
    for (int i = 0; i < kMostSteps && step.isSymLink(); ++i) step = QFileInfo(step.symLinkTarget());
    return step.isSymLink() ? QString() : QDir::cleanPath(step.absoluteFilePath());
}
