#include "platform/text/mdlDopFuction.h"

#include <QStringList>

namespace mdlDopFuction {

namespace {

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.mid(begin, end - begin);
}

}  // namespace

QString GetWord(QString& text, int n, bool joinRest)
{
    text = trimBlanks(text);
    const QStringList pieces = text.split(u' ');
    if (text.isEmpty() || n < 0 || n >= pieces.size()) return {};
    QString word = pieces[n];
    if (!joinRest) return word;
    for (qsizetype i = n + 1; i < pieces.size(); ++i)
        if (!pieces[i].isEmpty()) word += u' ' + pieces[i];
    return word;
}

QString GetListItem(const QString& text, int n)
{
    if (text.trimmed().isEmpty()) return {};
    const QStringList items = text.split(u';');
    return n >= 0 && n < items.size() ? items[n] : QString();
}

}  // namespace mdlDopFuction
