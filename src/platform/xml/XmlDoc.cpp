#include "platform/xml/XmlDoc.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <future>
#include <utility>

#include "platform/io/AtomicFile.h"
#include "platform/text/Cp1251.h"
#include "platform/xml/XmlChars.h"
#include "platform/xml/XmlHolder.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlPageMemory.h"
#include "platform/xml/XmlSplicedPrinter.h"
#include "platform/xml/XmlWalk.h"
#include "platform/xml/XmlWellFormedness.h"

namespace {

// From about this size the well-formedness check has its own thread: below it a thread
// costs more than it saves.
constexpr qsizetype kCheckedBesideFrom = 1 << 20;

struct DecodedText {
    QByteArray utf8;
    XmlDoc::Encoding encoding = XmlDoc::Encoding::Utf8;
    QString error;
    // Bytes of the file before the text (a byte-order mark).
    qsizetype skipped = 0;

    // The offset in the file of a position in the UTF-8 text: windows-1251 has one byte
    // per character.
    qsizetype fileOffset(qsizetype utf8Offset) const
    {
        if (encoding == XmlDoc::Encoding::Utf8) return skipped + utf8Offset;
        return QString::fromUtf8(utf8.left(utf8Offset)).toUcs4().size();
    }

    QString failure(const QString& reason, qsizetype utf8Offset) const
    {
        return QStringLiteral("%1 (смещение %2 байт от начала файла)").arg(reason).arg(fileOffset(utf8Offset));
    }
};

QString declaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    static const QRegularExpression pattern(
        QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch match =
        pattern.match(QString::fromLatin1(bytes.left(end)));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// The file's text as UTF-8, by its byte-order mark or else by its declaration.
DecodedText decode(const QByteArray& bytes)
{
    DecodedText result;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.utf8 = bytes.mid(3);
        result.skipped = 3;
        return result;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        result.error = QStringLiteral("неподдерживаемая кодировка: UTF-16");
        return result;
    }
    const QString declared = declaredEncoding(bytes);
    if (declared.isEmpty() || declared == u"utf-8" || declared == u"utf8") {
        result.utf8 = bytes;
    } else if (declared == u"windows-1251" || declared == u"cp1251") {
        result.utf8 = Cp1251::decode(bytes).toUtf8();
        result.encoding = XmlDoc::Encoding::Windows1251;
    } else {
        result.error = QStringLiteral("неподдерживаемая кодировка: %1").arg(declared);
    }
    return result;
}

// windows-1251 text; a character the code page lacks becomes a character reference,
// which is valid wherever the writer puts text.
QByteArray toWindows1251(const QString& text)
{
    const QByteArray whole = Cp1251::encode(text);
    if (Cp1251::decode(whole) == text)
        return whole;
    QByteArray out;
    for (const char32_t code : text.toUcs4()) {
        const QString one = QString::fromUcs4(&code, 1);
        const QByteArray encoded = Cp1251::encode(one);
        out += Cp1251::decode(encoded) == one ? encoded
                                               : QByteArray("&#") + QByteArray::number(code) + ';';
    }
    return out;
}

// Whether some element's only text may be blanks on one line ("<a> </a>"): a value the
// parser would drop unless asked to keep it.
bool mayHoldBlankValue(QByteArrayView text)
{
    for (qsizetype end = text.indexOf("</"); end > 0; end = text.indexOf("</", end + 2)) {
        qsizetype start = end;
        while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
        if (start < end && start > 0 && text[start - 1] == '>') return true;
    }
    return false;
}

// The parser keeps the blank only texts of elements without other children; those with
// a line end go.
void dropLayoutTexts(XmlElem root)
{
    for (XmlElem node = root; node; node = XmlWalk::nextInSubtree(node, root)) {
        const XmlElem only = node.first_child();
        if (node.type() == pugi::node_element && only.type() == pugi::node_pcdata && !only.next_sibling()
            && XmlChars::isLayout(only.value(), true))
            node.remove_child(only);
    }
}

// Gathers the elements of the subtree without text below them; whether the element
// itself has text below it.
bool gatherEmpty(XmlElem element, QSet<const void*>& empty)
{
    bool text = false;
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_element) text = gatherEmpty(child, empty) || text;
        else if ((type == pugi::node_pcdata || type == pugi::node_cdata) && *child.value()) text = true;
    }
    if (!text) empty.insert(element.internal_object());
    return text;
}

class ByteArrayWriter : public pugi::xml_writer {
public:
    explicit ByteArrayWriter(QByteArray& target) : m_target(target) {}
    void write(const void* data, size_t size) override
    {
        m_target.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }

private:
    QByteArray& m_target;
};

}  // namespace

XmlDoc::XmlDoc()
{
    static const bool treesMemoryInstalled = (XmlPageMemory::install(), true);
    (void)treesMemoryInstalled;
    m_doc.append_child(XmlHolder::holderName);
}

bool XmlDoc::loadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return loadBytes(file.readAll(), error);
}

bool XmlDoc::loadBytes(const QByteArray& bytes, QString* error)
{
    const DecodedText decoded = decode(bytes);
    if (!decoded.error.isEmpty()) {
        if (error)
            *error = decoded.error;
        return false;
    }
    // The parser is lenient where XML is not; what it would let through is refused. A
    // large text is checked beside the parse, which it takes about as long as.
    std::future<std::optional<XmlWellFormedness::Fault>> check = std::async(
        decoded.utf8.size() >= kCheckedBesideFrom ? std::launch::async : std::launch::deferred,
        [&utf8 = decoded.utf8] { return XmlWellFormedness::check(utf8); });
    // Parsed apart, so that a broken file leaves the document as it was, and in place, so
    // that its nodes point into the text (heldByFile). The default options skip the
    // DOCTYPE and expand no entity but the predefined ones.
    // A copy of its own: the reasons count the bytes of the text as decoded, and the
    // check reads them meanwhile.
    QByteArray text(decoded.utf8.constData(), decoded.utf8.size());
    const bool blankValues = mayHoldBlankValue(text);
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer_inplace(
        text.data(), size_t(text.size()), pugi::parse_default | (blankValues ? pugi::parse_ws_pcdata_single : 0),
        pugi::encoding_utf8);
    if (const auto fault = check.get()) {
        if (error)
            *error = decoded.failure(fault->reason, fault->offset);
        return false;
    }
    if (!result || !parsed.document_element()) {
        if (error) {
            *error = result ? QStringLiteral("нет корневого элемента")
                            : decoded.failure(XmlWellFormedness::parseFailure(result), result.offset);
        }
        return false;
    }
    if (blankValues) dropLayoutTexts(parsed.document_element());
    adopt(parsed, std::move(text));
    m_encoding = decoded.encoding;
    return true;
}

bool XmlDoc::saveFile(const QString& path, QString* error) const
{
    const QString reason = AtomicFile::writeWhole(path, saveBytes());
    if (error)
        *error = reason;
    return reason.isEmpty();
}

QByteArray XmlDoc::saveBytes() const
{
    return saveBytes(XmlSplices());
}

QByteArray XmlDoc::saveBytes(const XmlSplices& splices) const
{
    // UTF-8 is printed straight after its declaration, into a buffer the size of the last
    // save: a large file is then written into memory once, not copied as it grows.
    QByteArray out;
    out.reserve(m_lastSavedSize + m_lastSavedSize / 8);
    ByteArrayWriter writer(out);
    if (m_encoding == Encoding::Windows1251) {
        printTree(writer, splices);
        out = QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n") + toWindows1251(QString::fromUtf8(out));
    } else {
        printUtf8(writer, splices);
    }
    m_lastSavedSize = out.size();
    return out;
}

bool XmlDoc::printUtf8(pugi::xml_writer& writer, const XmlSplices& splices) const
{
    if (m_encoding == Encoding::Windows1251) return false;
    static constexpr char declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    writer.write(declaration, sizeof declaration - 1);
    printTree(writer, splices);
    return true;
}

void XmlDoc::printTree(pugi::xml_writer& writer, const XmlSplices& splices) const
{
    const XmlElem tree = root();
    if (!tree) return;
    if (splices.empty())
        tree.print(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    else
        XmlSplicedPrinter(writer, splices).print(tree);
}

// The parsed tree replaces the exchange tree. With no detached element to keep, the
// parsed document itself becomes the document: its tree stays in the order it was
// parsed in, which a walk over a large file reads much faster than a copy, and no
// earlier text is pointed into any more. A copy takes its texts along, and the detached
// elements still point into the earlier texts.
void XmlDoc::adopt(pugi::xml_document& parsed, QByteArray&& text)
{
    m_placeholders.clear();
    m_treeIsFile = false;
    m_emptyInFile.clear();
    if (!holder().first_child()) {
        m_doc = std::move(parsed);
        m_doc.append_child(XmlHolder::holderName);
        m_texts.clear();
        m_texts.push_back(std::move(text));
        return;
    }
    clearTree();
    m_doc.insert_copy_before(parsed.document_element(), holder());
    // The copied tree points into no text.
    m_texts.emplace_back();
}

XmlElem XmlDoc::root() const
{
    for (XmlElem top = m_doc.first_child(); top; top = top.next_sibling()) {
        if (top.type() == pugi::node_element && !XmlHolder::isHolder(top))
            return top;
    }
    return {};
}

bool XmlDoc::hasTree() const
{
    return bool(root());
}

void XmlDoc::clearTree()
{
    XmlElem top = m_doc.first_child();
    while (top) {
        XmlElem next = top.next_sibling();
        if (!XmlHolder::isHolder(top))
            m_doc.remove_child(top);
        top = next;
    }
}

XmlElem XmlDoc::createElement(const QString& name)
{
    ++m_createdElements;
    return XmlOps::createElementBeside(m_doc, name);
}

void XmlDoc::takeTreeAsFile()
{
    m_treeIsFile = true;
    m_emptyInFile.clear();
    if (const XmlElem top = root()) gatherEmpty(top, m_emptyInFile);
}

bool XmlDoc::keepsWhatFileHeld(XmlElem element) const
{
    return heldByFile(element) && (XmlOps::holdsText(element) || m_emptyInFile.contains(element.internal_object()));
}

// The parser names an element by a pointer into the text, and a copy made in the same
// document shares it; an element made or renamed since has a name of its own. Only
// the last text parsed in place can hold the current tree.
bool XmlDoc::heldByFile(XmlElem element) const
{
    if (!m_treeIsFile || m_texts.empty() || element.type() != pugi::node_element) return false;
    const QByteArray& text = m_texts.back();
    const char* name = element.name();
    return std::less_equal<const char*>()(text.constData(), name)
           && std::less<const char*>()(name, text.constData() + text.size());
}

void XmlDoc::markPlaceholder(XmlElem element)
{
    if (element) m_placeholders.insert(element.internal_object(), QByteArray(element.name()));
}

bool XmlDoc::standsForMissing(XmlElem element) const
{
    const XmlElem placeholder = nearestPlaceholder(element);
    return placeholder && XmlOps::text(placeholder).isEmpty();
}

XmlElem XmlDoc::nearestPlaceholder(XmlElem element) const
{
    if (m_placeholders.isEmpty()) return {};
    for (XmlElem at = element; at && at.type() == pugi::node_element; at = at.parent()) {
        const auto marked = m_placeholders.constFind(at.internal_object());
        if (marked != m_placeholders.cend() && *marked == at.name()) return at;
    }
    return {};
}

XmlElem XmlDoc::holder() const
{
    return XmlHolder::holderOf(m_doc);
}
