#pragma once

#include <QString>
#include <QtGlobal>

// The post-processor every saved XML file of the program goes through: two operations,
// always run in this order on the finished file, each given its full path (for an
// exchange file, the finished file beside the one it replaces once both have run). Callers rely
// on nothing they return or change. This default leaves the file as it is; a site that
// needs its own treatment of the files derives from it.
class clsXmlPostProcess {
public:
    clsXmlPostProcess() = default;
    virtual ~clsXmlPostProcess() = default;
    clsXmlPostProcess(const clsXmlPostProcess&) = delete;
    clsXmlPostProcess& operator=(const clsXmlPostProcess&) = delete;

    virtual qint32 firstPass(const QString& fullPath);
    virtual qint32 secondPass(const QString& fullPath);

    // Both operations, in their order; what they return is ignored and a failure of one
    // does not stop the other. Why they failed (what they threw), or empty.
    QString runOn(const QString& fullPath);
};
