#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <pugixml.hpp>
#include <vector>

// Elements are handles into their project's document; a handle stays valid while the
// element moves between the exchange tree and the holder of detached elements.
using XmlElem = pugi::xml_node;

struct XmlSplice;
using XmlSplices = std::vector<XmlSplice>;

// One project's XML document. Its top level holds the exchange tree and a holder
// element that is never saved: model objects create their blocks there (detached)
// and the writer moves them into the tree. Loading replaces the exchange tree only,
// so detached elements survive a load.
class XmlDoc {
public:
    enum class Encoding { Utf8, Windows1251 };

    XmlDoc();
    XmlDoc(const XmlDoc&) = delete;
    XmlDoc& operator=(const XmlDoc&) = delete;

    // Read a file in the encoding it declares (UTF-8 or windows-1251, with or without
    // a byte-order mark). DTDs and external entities are never loaded. A file that is
    // not well-formed XML 1.0 in that encoding is refused (XmlWellFormedness). On
    // failure the document keeps what it held and the reason is given, with the byte
    // of the file where it stands. Text that only lays the markup out (blanks with a
    // line end, blanks beside elements) is dropped; an element whose only text is
    // blanks on one line ("<a> </a>") keeps it, as a value.
    bool loadFile(const QString& path, QString* error = nullptr);
    bool loadBytes(const QByteArray& bytes, QString* error = nullptr);

    // Write the exchange tree only, with its declaration, in the encoding the loaded
    // file declared (UTF-8 when nothing was loaded).
    bool saveFile(const QString& path, QString* error = nullptr) const;
    QByteArray saveBytes() const;
    // The children of the spliced elements printed by their XmlPrintedChildren.
    QByteArray saveBytes(const XmlSplices& splices) const;
    // The same bytes, streamed into the writer, for a document saved in UTF-8; false (and
    // nothing written) for one saved in windows-1251, which saveBytes converts whole.
    bool printUtf8(pugi::xml_writer& writer, const XmlSplices& splices) const;
    Encoding encoding() const { return m_encoding; }
    // The encoding the next save writes in.
    void setEncoding(Encoding encoding) { m_encoding = encoding; }

    // The root element of the exchange tree; empty when the document holds none.
    XmlElem root() const;
    bool hasTree() const;
    // Drops the exchange tree; detached elements stay.
    void clearTree();

    // A new element, detached (in the holder), with the given name.
    XmlElem createElement(const QString& name);
    // How many elements createElement has made: every block of a model object starts
    // as one, so this tells whether some work made blocks at all.
    quint64 createdElements() const { return m_createdElements; }

    // The tree just loaded is an exchange file the user opened: its elements, and the
    // copies made of them, are the file's (heldByFile). Every other tree (the template,
    // one built or loaded otherwise) and every element made later is the program's.
    void takeTreeAsFile();
    // The element stood in the file the tree was taken from (or is a copy of one that did).
    bool heldByFile(XmlElem element) const;
    // The element stood in that file and holds what it held there, as far as emptiness
    // tells: some text below it, or none as in the file. One the program emptied since is
    // the program's to leave out.
    bool keepsWhatFileHeld(XmlElem element) const;

    // Placeholders: elements a reader adds, empty, where the file has none, so that an
    // editor has a place to write into. While a placeholder holds no text it stands for
    // the element the file lacks (a check reports it absent); once it holds text it is
    // an element like any other. Loading a file forgets every mark.
    void markPlaceholder(XmlElem element);
    // The element, or one of its ancestors, is a placeholder without text.
    bool standsForMissing(XmlElem element) const;
    // The nearest placeholder among the element and its ancestors, whatever it holds
    // now; no element when there is none.
    XmlElem nearestPlaceholder(XmlElem element) const;

    pugi::xml_document& raw() { return m_doc; }
    const pugi::xml_document& raw() const { return m_doc; }

private:
    XmlElem holder() const;
    void printTree(pugi::xml_writer& writer, const XmlSplices& splices) const;
    void adopt(pugi::xml_document& parsed, QByteArray&& text);
    pugi::xml_document m_doc;
    // The texts the trees were parsed from in place: their nodes' names and values point
    // into them, so each lives as long as a node parsed from it may.
    std::vector<QByteArray> m_texts;
    bool m_treeIsFile = false;
    // The file's elements without text below them, as the file gave them.
    QSet<const void*> m_emptyInFile;
    Encoding m_encoding = Encoding::Utf8;
    quint64 m_createdElements = 0;
    // Each placeholder with its name, so that an element made later in a freed one's
    // place is not taken for it.
    QHash<const void*, QByteArray> m_placeholders;
    mutable qsizetype m_lastSavedSize = 0;
};
