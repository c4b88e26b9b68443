/*
 * Finds every distinct schema complaint a file holds by validating it, rearranging the elements
 * xmllint did not expect, and validating again until a round changes nothing or the bytes do not
 * parse. Each round's complaints lose their place and pool into one set, so a complaint repeated
 * across rounds counts once. Unmasking keeps two pieces of state between rounds: which
 * parent/element pairs were already moved back, never cleared, and which children the latest round
 * left out, which ownComplaint uses to drop the complaints that leaving out caused.
 */
#include "SchemaErrorsHeld.h"

#include <QMultiHash>
#include <QRegularExpression>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace SchemaErrorsHeld {

namespace {

// An element xmllint did not expect: its name, the line of its start tag and the names
// it expected there.
struct Unexpected {
    QString name;
    int line = 0;
    QStringList expected;
};

// Captures the start tag's line, the element name and the comma-separated expected names; with no
// "Expected is" part the third capture is empty.
std::optional<Unexpected> unexpectedIn(const QString& error)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^[^:]*:([0-9]+): element ([^:]+): .*This element is not expected\\.(?: Expected is (?:one of )?\\( (.*) \\))?"));
    const QRegularExpressionMatch match = pattern.match(error);
    if (!match.hasMatch()) return std::nullopt;
    return Unexpected{match.captured(2), match.captured(1).toInt(), match.captured(3).split(QStringLiteral(", "))};
}

// Stripping "file:line: " lets a complaint seen again on another line after rearranging pool as
// the same message.
QString withoutPlace(const QString& error)
{
    static const QRegularExpression place(QStringLiteral("^[^:]*:[0-9]+: "));
    return QString(error).remove(place);
}

class Unmasking {
public:
    explicit Unmasking(const QByteArray& bytes) : m_bytes(bytes) {}

    bool done() const { return m_bytes.isEmpty(); }
    const QByteArray& bytes() const { return m_bytes; }
    // Whether the message is a parent's complaint that a child left out is missing.
    bool ownComplaint(const QString& message) const
    {
        // From "element Foo: … Missing child …" the first colon section is "element Foo", and its
        // second word, Foo, is the parent complaining.
        const QString element = message.section(u':', 0, 0).section(u' ', 1);
        if (!message.contains(QLatin1String("Missing child"))) return false;
        for (const QString& child : m_leftOut.values(element))
            if (message.contains(QStringLiteral(" %1 ").arg(child))) return true;
        return false;
    }

    // Moves or leaves out the elements; the bytes are empty when none was found.
    void rearrange(const std::vector<Unexpected>& elements)
    {
        pugi::xml_document doc;
        const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
        m_leftOut.clear();
        bool changed = false;
        if (doc.load_buffer(m_bytes.constData(), size_t(m_bytes.size()), options)) {
            // Putting the call first keeps the || from skipping it, so every element is rearranged
            // even after an earlier change.
            for (const Unexpected& element : elements) changed = rearrange(doc, element) || changed;
        }
        // Cleared only after the loop, because at() counts lines in these bytes to find each
        // element.
        m_bytes.clear();
        if (!changed) return;
        std::ostringstream out;
        doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
        m_bytes = QByteArray::fromStdString(out.str());
    }

private:
    bool rearrange(pugi::xml_document& doc, const Unexpected& unexpected)
    {
        const pugi::xml_node element = at(doc, unexpected);
        if (!element) return false;
        pugi::xml_node parent = element.parent();
        // When a later sibling has a name xmllint expected here, that sibling is moved in front of
        // the element.
        for (pugi::xml_node later = element.next_sibling(); later; later = later.next_sibling()) {
            if (unexpected.expected.contains(QString::fromUtf8(later.name()))) return parent.insert_move_before(later, element);
        }
        const QString key = QString::fromUtf8(parent.name()) + u'/' + unexpected.name;
        const pugi::xml_node elder = element.previous_sibling();
        // m_movedBack is never cleared, so each parent/element pair is moved back at most once
        // over all rounds; after that the element is left out.
        if (elder && !m_movedBack.contains(key)) {
            m_movedBack.insert(key);
            return parent.insert_move_before(element, elder);
        }
        m_leftOut.insert(QString::fromUtf8(parent.name()), unexpected.name);
        return parent.remove_child(element);
    }

    pugi::xml_node at(pugi::xml_document& doc, const Unexpected& unexpected) const
    {
        for (const pugi::xpath_node& node : doc.select_nodes(("//" + unexpected.name.toUtf8()).constData())) {
            if (m_bytes.left(node.node().offset_debug()).count('\n') + 1 == unexpected.line) return node.node();
        }
        return {};
    }

    QByteArray m_bytes;
    QMultiHash<QString, QString> m_leftOut;  // by parent, the children the last round left out
    QSet<QString> m_movedBack;
};

}  // namespace

QSet<QString> of(const QByteArray& bytes, const std::function<QStringList(const QByteArray&)>& validate)
{
    QSet<QString> held;
    Unmasking unmasking(bytes);
    while (!unmasking.done()) {
        std::vector<Unexpected> unexpected;
        for (const QString& error : validate(unmasking.bytes())) {
            const QString message = withoutPlace(error);
            if (!unmasking.ownComplaint(message)) held.insert(message);
            if (const auto found = unexpectedIn(error)) unexpected.push_back(*found);
        }
        unmasking.rearrange(unexpected);
    }
    return held;
}

}  // namespace SchemaErrorsHeld
