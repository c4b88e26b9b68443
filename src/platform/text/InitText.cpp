#include "platform/text/InitText.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include "platform/text/FileExtension.h"

namespace Init {

namespace {

// Day, month and year of a text the date boxes produce, or an invalid date.
QDate readDottedDate(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{4})$)"));
    static const QRegularExpression digits(QStringLiteral(R"(^(\d{2})(\d{2})(\d{4})$)"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    QRegularExpressionMatch match = dotted.match(trimmed);
    if (!match.hasMatch()) match = digits.match(trimmed);
    if (!match.hasMatch()) return {};
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

// The three pieces of "yyyy-mm-dd" as day, month, year; empty for fewer than three.
QStringList xmlDatePieces(const QString& date)
{
    const QStringList pieces = date.split(u'-');
    if (pieces.size() < 3) return {};
    return {pieces[2], pieces[1], pieces[0]};
}

}  // namespace

QString AppTitle()
{
    return QStringLiteral("Сартол");
}

QString ChangeExt(const QString& name, const QString& ext, bool addIfNone)
{
    const qsizetype dot = DopFunction::ExtensionDot(name);
    if (dot >= 0) return name.left(dot + 1) + ext;
    return addIfNone ? name + u'.' + ext : name;
}

QString DateToXml(QString& date)
{
    const QDate read = readDottedDate(date);
    date.remove(u'.');
    if (!read.isValid()) return {};
    date = read.toString(QStringLiteral("ddMMyyyy"));
    return read.toString(Qt::ISODate);
}

QString DateFromXml(const QString& date)
{
    return xmlDatePieces(date).join(QString());
}

QString DateXmlToDots(const QString& date)
{
    return xmlDatePieces(date).join(u'.');
}

}  // namespace Init
