#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

// Texts of DXF files. Files before AutoCAD 2007 are in the code page their header names
// ($DWGCODEPAGE, ANSI_1252 when missing) with "\U+XXXX" for characters beyond it; later ones
// are UTF-8. Control characters stand as "^" and the character 64 places on ("^J").
class DxfTextCodec {
public:
    // The codec of a file with that $DWGCODEPAGE and $ACADVER.
    static DxfTextCodec forFile(const QByteArray& codePage, const QByteArray& version);

    QString decode(QByteArrayView bytes) const;

private:
    enum class Kind { SingleByte, Utf8, MultiByte };
    QString decodeBytes(QByteArrayView bytes) const;

    Kind m_kind = Kind::SingleByte;
    QByteArray m_encoding;
    std::array<char16_t, 128> m_high{};
};

namespace DxfText {

// The text in Windows-1251, the code page the engine writes: other characters as "\U+XXXX",
// control characters in caret form.
QByteArray encode(const QString& text);
// The same cut to at most maxBytes bytes on a character boundary (an escape is never split).
QByteArray encodeCut(const QString& text, qsizetype maxBytes);
// The code page name the engine writes into the header.
inline constexpr char CodePage[] = "ANSI_1251";

}  // namespace DxfText
