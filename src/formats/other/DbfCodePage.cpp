#include "formats/other/DbfCodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

#include "platform/text/Cp1251.h"

namespace {

constexpr int kUtf8CodePage = 65001;
constexpr qint64 kLongestName = 64;

// The encoding Qt knows a code-page number by: Windows code pages 874 and 1250 to 1258,
// the DOS ones, KOI8 and the ISO 8859 parts by their ".cpg" numbers.
QByteArray encodingOfNumber(int number)
{
    if (number == kUtf8CodePage) return "UTF-8";
    if (number == 874 || (number >= 1250 && number <= 1258)) return "windows-" + QByteArray::number(number);
    if (number >= 437 && number <= 869) return "IBM" + QByteArray::number(number);
    if (number == 20866) return "KOI8-R";
    if (number == 21866) return "KOI8-U";
    if (number >= 28591 && number <= 28606) return "ISO-8859-" + QByteArray::number(number - 28590);
    return {};
}

// "CP1251", "ANSI 1251", "windows-1251", "1251", "UTF-8", "ISO-8859-5" …; empty when Qt
// cannot decode it.
QByteArray encodingOfName(const QString& name)
{
    static const QRegularExpression numbered(
        QStringLiteral("^(?:CP|WINDOWS-?|ANSI\\s*|IBM|OEM\\s*)?(\\d{3,5})$"), QRegularExpression::CaseInsensitiveOption);
    QByteArray encoding = name.toLatin1();
    if (const QRegularExpressionMatch match = numbered.match(name); match.hasMatch())
        encoding = encodingOfNumber(match.captured(1).toInt());
    if (encoding.isEmpty() || !QStringDecoder(encoding.constData()).isValid()) return {};
    return encoding;
}

struct Cpg {
    QString path;  // empty: no ".cpg"
    QString name;
};

Cpg cpgBeside(const QString& tablePath)
{
    const QString stem = QFileInfo(tablePath).path() + u'/' + QFileInfo(tablePath).completeBaseName();
    for (const char* extension : {".cpg", ".CPG"}) {
        QFile file(stem + QLatin1String(extension));
        if (file.open(QIODevice::ReadOnly))
            return {file.fileName(), QString::fromLatin1(file.read(kLongestName)).section(u'\n', 0, 0).trimmed()};
    }
    return {};
}

bool isWindows1251(const QByteArray& encoding)
{
    return encoding.compare("windows-1251", Qt::CaseInsensitive) == 0;
}

bool beyondAsciiIn(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x80; });
}

// Every byte decodes, but for a character a writer cut at the field's width; such a cut
// counts only after a whole character beyond ASCII, which shows the text is UTF-8. A text
// whose only such byte is its last would lose it: a one-letter Windows-1251 code ("Н") fills
// its field with what is also a UTF-8 lead byte.
bool readsAsUtf8(const QByteArray& text)
{
    QStringDecoder whole(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString complete = whole.decode(text);
    if (!whole.hasError()) return true;
    // A decoder that keeps what it has not finished holds the cut character without
    // calling it an error.
    QStringDecoder cut(QStringDecoder::Utf8);
    const QString decoded = cut.decode(text);
    return !cut.hasError() && beyondAsciiIn(decoded);
}

}  // namespace

DbfCodePage DbfCodePage::besideTable(const QString& tablePath)
{
    DbfCodePage page;
    const Cpg cpg = cpgBeside(tablePath);
    const QString& name = cpg.name;
    if (name.isEmpty()) {
        page.m_emptyCpg = cpg.path;
        return page;
    }
    const QByteArray encoding = encodingOfName(name);
    if (encoding.isEmpty())
        page.m_unknownName = name;
    else if (!isWindows1251(encoding))
        page.m_encoding = encoding;
    return page;
}

QString DbfCodePage::decode(QByteArrayView bytes) const
{
    if (m_encoding.isEmpty()) return Cp1251::decode(bytes);
    QStringDecoder decoder(m_encoding.constData());
    return decoder.decode(bytes);
}

bool DbfCodePage::beyondAscii(const std::vector<QByteArray>& texts)
{
    return std::any_of(texts.cbegin(), texts.cend(), [](const QByteArray& text) {
        return std::any_of(text.cbegin(), text.cend(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    });
}

bool DbfCodePage::textsReadAsUtf8(const std::vector<QByteArray>& texts)
{
    return beyondAscii(texts) && std::all_of(texts.cbegin(), texts.cend(), readsAsUtf8);
}
