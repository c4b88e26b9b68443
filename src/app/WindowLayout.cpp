/*
 * Holds Options.xml as one pugixml document that lives in memory for the whole run. loadFile
 * parses a whole file into m_doc, and LoadOptionsXml chooses the user's or the shipped file.
 * Readers and writers find an element either by a Form whose first child names the window or by an
 * XPath plus a child name. Writes change only the text of elements that already exist, and
 * SaveOptionsXml serialises into memory before one whole-file write.
 */
#include "app/WindowLayout.h"

#include <QFile>

#include "app/StoredValue.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/UnreadableFile.h"

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

QString textOf(const pugi::xml_node& node) { return QString::fromUtf8(node.text().get()); }

}  // namespace

const QString WindowLayout::fileName = QStringLiteral("Options.xml");

// A file larger than the program's own files ever are is taken as damaged, not read.
bool WindowLayout::loadFile(const QString& path)
{
    // Resetting first means any failure below leaves an empty document, which loaded() reports as
    // false.
    m_doc.reset();
    // tooLarge returns a non-empty reason for an oversized file, which is then refused unread.
    if (!UnreadableFile::tooLarge(path).isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const pugi::xml_parse_result result = m_doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    // A file that parses but has no root element counts as unreadable too.
    if (!result || !m_doc.document_element()) {
        m_doc.reset();
        return false;
    }
    return true;
}

bool WindowLayout::LoadOptionsXml(const QString& userFile, const QString& shippedFile)
{
    if (QFile::exists(userFile)) {
        if (loadFile(userFile)) return true;
        loadFile(shippedFile);
        return false;
    }
    return loadFile(shippedFile);
}

bool WindowLayout::loaded() const
{
    return bool(m_doc.document_element());
}

bool WindowLayout::SaveOptionsXml(const QString& path, QString* reason) const
{
    if (!loaded()) return false;
    struct Writer : pugi::xml_writer {
        QByteArray bytes;
        void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
    } writer;
    // The text is collected in memory with a two-space indent as UTF-8, so that AtomicFile gets
    // the complete text at once.
    m_doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    const QString failure = AtomicFile::writeWhole(path, writer.bytes);
    if (reason) *reason = failure;
    return failure.isEmpty();
}

pugi::xml_node WindowLayout::formProperty(const QString& window, const QString& property) const
{
    const std::string name = utf8(property);
    for (const pugi::xpath_node& hit : m_doc.select_nodes("//Form")) {
        const pugi::xml_node form = hit.node();
        const pugi::xml_node first = form.first_child();
        if (!first) continue;
        // The window name may be an element's text or a bare text node directly inside Form;
        // either kind is compared.
        const QString firstText = first.type() == pugi::node_element ? textOf(first) : QString::fromUtf8(first.value());
        if (firstText != window) continue;
        // A matching Form that lacks the property does not end the search; a later Form with the
        // same window name can still supply it.
        if (pugi::xml_node child = form.child(name.c_str())) return child;
    }
    return {};
}

std::optional<qint32> WindowLayout::findFormProp(const QString& window, const QString& property) const
{
    const pugi::xml_node node = formProperty(window, property);
    if (!node) return std::nullopt;
    qint32 value = 0;
    // A present but unparsable property gives 0, not missingValue, so callers can tell it apart
    // from a missing one.
    if (!StoredValue::toInteger(textOf(node), value)) return 0;
    return value;
}

qint32 WindowLayout::ReadFormProp(const QString& window, const QString& property) const
{
    // A window or property not in the file reads 777.
    return findFormProp(window, property).value_or(missingValue);
}

void WindowLayout::WriteFormProp(const QString& window, const QString& property, qint32 value)
{
    // When the element is absent nothing is added, so the value is lost at save.
    if (pugi::xml_node node = formProperty(window, property)) node.text().set(utf8(QString::number(value)).c_str());
}

pugi::xml_node WindowLayout::optionFlag(const QString& path, const QString& child) const
{
    try {
        const pugi::xml_node parent = m_doc.select_node(utf8(path).c_str()).node();
        return parent ? parent.child(utf8(child).c_str()) : pugi::xml_node();
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

bool WindowLayout::ReadOptionFlag(const QString& path, const QString& child) const
{
    const pugi::xml_node node = optionFlag(path, child);
    bool value = false;
    // True only when the element exists, its text parses as a Boolean and that Boolean is true.
    return node && StoredValue::toBool(textOf(node), value) && value;
}

void WindowLayout::WriteOptionFlag(const QString& path, const QString& child, bool value)
{
    if (pugi::xml_node node = optionFlag(path, child)) node.text().set(utf8(StoredValue::fromBool(value)).c_str());
}
