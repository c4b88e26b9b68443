/*
 * Both passes here do nothing and return 0. `runOn` calls them through pointers to virtual
 * members, so a derived class's overrides run, first then second. Whatever either pass throws is
 * caught and turned into one message per failed pass.
 */
#include "formats/xml/clsXmlPostProcess.h"

#include <QStringList>
#include <exception>

qint32 clsXmlPostProcess::firstPass(const QString& /*fullPath*/)
{
    return 0;
}

qint32 clsXmlPostProcess::secondPass(const QString& /*fullPath*/)
{
    return 0;
}

QString clsXmlPostProcess::runOn(const QString& fullPath)
{
    const struct {
        qint32 (clsXmlPostProcess::*pass)(const QString&);
        const char* name;
    } passes[] = {{&clsXmlPostProcess::firstPass, "первая операция"}, {&clsXmlPostProcess::secondPass, "вторая операция"}};
    QStringList failures;
    for (const auto& step : passes) {
        try {
            (this->*step.pass)(fullPath);
        } catch (const std::exception& failure) {
            // what() is read as UTF-8.
            failures << QStringLiteral("%1: %2").arg(QString::fromUtf8(step.name), QString::fromUtf8(failure.what()));
        } catch (...) {
            failures << QStringLiteral("%1: неизвестная ошибка").arg(QString::fromUtf8(step.name));
        }
    }
    // Empty when neither pass threw; otherwise, for example, "постобработка файла не выполнена
    // (вторая операция: <what>)".
    if (failures.isEmpty()) return {};
    return QStringLiteral("постобработка файла не выполнена (%1)").arg(failures.join(QStringLiteral("; ")));
}
