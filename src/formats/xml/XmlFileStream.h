#pragma once

#include <QByteArray>
#include <pugixml.hpp>

class AtomicFile;

// The printed exchange file streamed into its AtomicFile, in the form the file is left in:
// the line ends the printer leaves after the root become the one CR LF the file ends with.
// The printer escapes every "&" of a text, so a printed text never holds an escaped quote
// and the quotes need no other touch (XmlQuoteUnescape finds none to undo).
class XmlFileStream : public pugi::xml_writer {
public:
    explicit XmlFileStream(AtomicFile& file) : m_file(file) {}

    void write(const void* data, size_t size) override;
    // Writes the last bytes and the closing CR LF; false when any write failed (the file's
    // errorString() says why).
    bool finish();

private:
    void pass(const char* data, qsizetype size);
    void flush();

    AtomicFile& m_file;
    QByteArray m_buffer;
    // Line ends not yet known to be the last ones.
    QByteArray m_lineEnds;
    bool m_ok = true;
};
