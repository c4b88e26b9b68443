#include "platform/xml/XmlUtf8Text.h"

#include <algorithm>

XmlUtf8Text::XmlUtf8Text(const QString& text)
{
    // A null character would end the text early either way; it goes the long way.
    const auto ascii = [](QChar c) { return c.unicode() < 0x80 && c.unicode() != 0; };
    if (text.size() < kShort && std::all_of(text.cbegin(), text.cend(), ascii)) {
        std::transform(text.cbegin(), text.cend(), m_short, [](QChar c) { return char(c.unicode()); });
        m_short[text.size()] = '\0';
        m_view = std::string_view(m_short, size_t(text.size()));
        return;
    }
    m_long = text.toUtf8();
    m_view = std::string_view(m_long.constData(), size_t(m_long.size()));
}
