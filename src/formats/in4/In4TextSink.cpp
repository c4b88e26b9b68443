#include "formats/in4/In4TextSink.h"

#include <QDir>

#include "platform/io/AtomicFile.h"
#include "platform/text/Cp1251.h"
#include "platform/text/VbNumber.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString headerDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString escapeQuotes(QString text)
{
    return text.replace(u'"', QStringLiteral("\\\""));
}

}  // namespace

void In4TextSink::line(const QString& text)
{
    m_text += text;
    m_text += kLineEnd;
}

void In4TextSink::executorLine(const QString& organisation, const QDate& date)
{
    line(QStringLiteral("## ") + escapeQuotes(organisation) + QStringLiteral(" # ") + headerDate(date) + QStringLiteral(" #"));
}

void In4TextSink::creatorLine(const QDate& date, const QString& versionText)
{
    line(QStringLiteral("#### ") + headerDate(date) + QStringLiteral(" ##Файл создан программой <Сартол ") + versionText +
         QStringLiteral(">#"));
}

void In4TextSink::record(const In4EmptyForms::Record& record, const QString& value)
{
    if (value.isEmpty()) {
        m_text += QLatin1StringView(record.emptyLine.data(), qsizetype(record.emptyLine.size()));
        m_text += kLineEnd;
        return;
    }
    const QLatin1StringView code(record.code.data(), qsizetype(record.code.size()));
    if (record.form == In4EmptyForms::Form::Quoted)
        quoted(code, value);
    else
        number(code, value);
}

void In4TextSink::quoted(QLatin1StringView code, const QString& value)
{
    recordLine(code, value, u"\"");
}

void In4TextSink::number(QLatin1StringView code, const QString& value)
{
    recordLine(code, value, {});
}

void In4TextSink::recordLine(QLatin1StringView code, const QString& value, QStringView quote)
{
    m_text += code;
    m_text += u'=';
    m_text += quote;
    m_text += value;
    m_text += quote;
    m_text += u',';
    m_text += kLineEnd;
}

const QString& In4TextSink::formatted(double value, const QString& mask)
{
    if (mask != m_formattedMask) {
        m_formatted.clear();
        m_formattedMask = mask;
    }
    const auto found = m_formatted.constFind(value);
    if (found != m_formatted.cend()) return found.value();
    return *m_formatted.insert(value, VbNumber::Format(value, mask));
}

void In4TextSink::point(int position, const In4Line::Point& point, const QString& mask, bool last)
{
    const auto item = [&](QStringView label, double value) {
        m_text += label;
        m_text += formatted(value, mask);
    };
    m_text += u"N=";
    m_text += QString::number(position);
    m_text += u",NP=\"";
    m_text += point.key;
    m_text += u'"';
    item(u",X=", point.north);
    item(u",Y=", point.east);
    if (point.hasHeight()) item(u",H=", point.height);
    item(u",MX=", point.northAccuracy);
    item(u",MY=", point.eastAccuracy);
    if (point.hasHeight()) item(u",MH=", point.heightAccuracy);
    if (!last) m_text += u',';
    m_text += kLineEnd;
}

QByteArray In4TextSink::bytes() const
{
    return Cp1251::encode(m_text);
}

QString In4TextSink::saveTo(const QString& path) const
{
    AtomicFile file(path);
    return saveTo(file);
}

QString In4TextSink::saveTo(AtomicFile& file) const
{
    if (file.open() && file.write(bytes()) && file.commit()) return {};
    return QStringLiteral("Ошибка записи файла %1: %2").arg(QDir::toNativeSeparators(file.target()), file.errorString());
}
