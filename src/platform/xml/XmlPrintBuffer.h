#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>

#include "platform/xml/XmlDoc.h"

// Elements printed as pugixml's indented print has them (XmlPrintedChildren), gathered in
// a buffer of its own and handed to the writer in large pieces. Each element starts with
// a line end and its depth in tabs.
class XmlPrintBuffer {
public:
    explicit XmlPrintBuffer(pugi::xml_writer& out);
    ~XmlPrintBuffer();
    XmlPrintBuffer(const XmlPrintBuffer&) = delete;
    XmlPrintBuffer& operator=(const XmlPrintBuffer&) = delete;

    void open(unsigned depth, std::string_view name);
    void close(unsigned depth, std::string_view name);
    // An element without content.
    void empty(unsigned depth, std::string_view name);
    // An element whose only content is the text, printed already (XmlSavedForm::printedText);
    // an empty text gives an element without content.
    void leaf(unsigned depth, std::string_view name, std::string_view printed);
    void leaf(unsigned depth, std::string_view name, qint64 number);

private:
    void startLine(unsigned depth);
    void put(std::string_view bytes) { m_buffer.append(bytes); }
    void putTag(std::string_view opening, std::string_view name, char last);
    void flushWhenFull();

    pugi::xml_writer& m_out;
    std::string m_buffer;
};
