#pragma once

#include <QByteArray>

// The last touch of a saved exchange file: the escaped quotes and apostrophes of
// element texts become plain characters again, and the file ends with one carriage
// return and line feed.
// Markup (tags and their attribute values, comments, CDATA sections, processing
// instructions) stays byte for byte.
namespace XmlQuoteUnescape {

QByteArray unescapeTextQuotes(QByteArray xml);

}  // namespace XmlQuoteUnescape
