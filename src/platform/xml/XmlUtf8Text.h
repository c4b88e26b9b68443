#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

// A text as null-terminated UTF-8 for the document. Most texts the writers make by the
// thousand (numbers, codes, keys) are short and ASCII: those are converted into a buffer
// on the stack, any other through a QByteArray.
class XmlUtf8Text {
public:
    explicit XmlUtf8Text(const QString& text);
    XmlUtf8Text(const XmlUtf8Text&) = delete;
    XmlUtf8Text& operator=(const XmlUtf8Text&) = delete;

    std::string_view view() const { return m_view; }

private:
    static constexpr qsizetype kShort = 64;

    char m_short[kShort];
    QByteArray m_long;
    std::string_view m_view;
};
