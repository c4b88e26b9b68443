#include "model/PlaceWords.h"

#include <QRegularExpression>
#include <QStringList>

namespace PlaceWords {
namespace {

bool isAbbreviationOf(const QString& token, const QString& word)
{
    if (word == Region) return token == u"обл." || token == u"обл";
    if (word == District) return token == u"р-н" || token == u"р-н.";
    return false;
}

}  // namespace

bool saysItsKind(const QString& name, const QString& word)
{
    if (name.contains(word, Qt::CaseInsensitive)) return true;
    static const QRegularExpression kSeparators(QStringLiteral("[\\s,]+"));
    const QStringList tokens = name.toLower().split(kSeparators, Qt::SkipEmptyParts);
    for (const QString& token : tokens)
        if (token.startsWith(u"м.") || isAbbreviationOf(token, word)) return true;
    return false;
}

QString withWord(const QString& name, const QString& word)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || saysItsKind(trimmed, word)) return trimmed;
    return trimmed + u' ' + word;
}

}  // namespace PlaceWords
