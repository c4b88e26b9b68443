#include "SchemaWants.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "support/ExternalReader.h"

namespace SchemaWants {

namespace {

constexpr unsigned kParse = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
// Each step moves, adds or leaves out a child; a file needs far fewer.
constexpr int kMostSteps = 300;
// Stand-ins of one name in one parent, enough for the most the schema asks of one child.
constexpr int kMostStandIns = 3;

// One of xmllint's complaints, at the element it names.
struct Complaint {
    pugi::xml_node element;
    QString message;
    QStringList expected;  // in xmllint's order

    bool missing() const { return message.contains(QLatin1String("Missing child element(s)")); }
    bool unexpected() const { return message.contains(QLatin1String("This element is not expected")); }
    bool emptyValue() const
    {
        return message.contains(QLatin1String("The value ''")) ||
               message.contains(QLatin1String("The value has a length of '0'")) ||
               message.startsWith(QLatin1String("'' is not a valid value"));
    }
};

QByteArray printed(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

QStringList xmllintErrors(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("checked.xml"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return {QStringLiteral("not written")};
    out.close();
    const ExternalReader::Run run = ExternalReader::xmllint(
        {QStringLiteral("--noout"), QStringLiteral("--schema"), QStringLiteral(SARTOL_SCHEMA_FILE), file});
    return run.errors.split(u'\n').filter(QStringLiteral("Schemas validity error"));
}

QStringList expectedIn(const QString& message)
{
    static const QRegularExpression expected(QStringLiteral("Expected is (?:one of )?\\( (.*) \\)"));
    const QRegularExpressionMatch match = expected.match(message);
    return match.hasMatch() ? match.captured(1).split(QStringLiteral(", ")) : QStringList();
}

QSet<QString> asSet(const QStringList& names)
{
    return QSet<QString>(names.begin(), names.end());
}

// xmllint's complaints about the document as it stands, each at the element whose start
// tag is on the line it names.
std::vector<Complaint> complaintsOf(const pugi::xml_document& doc)
{
    const QByteArray bytes = printed(doc);
    pugi::xml_document read;
    read.load_buffer(bytes.constData(), std::size_t(bytes.size()), kParse);
    const pugi::xpath_node_set mine = doc.select_nodes("//*");
    const pugi::xpath_node_set theirs = read.select_nodes("//*");
    std::map<std::pair<int, QString>, pugi::xml_node> byLine;
    int line = 1;
    qsizetype counted = 0;
    for (std::size_t k = 0; k < theirs.size() && k < mine.size(); ++k) {
        const qsizetype offset = qsizetype(theirs[k].node().offset_debug());
        line += int(bytes.mid(counted, offset - counted).count('\n'));
        counted = offset;
        byLine.emplace(std::make_pair(line, QString::fromUtf8(mine[k].node().name())), mine[k].node());
    }
    static const QRegularExpression pattern(
        QStringLiteral("^.*:([0-9]+): element ([^:]+): Schemas validity error : Element '[^']*': (.*)$"));
    std::vector<Complaint> complaints;
    for (const QString& error : xmllintErrors(bytes)) {
        const QRegularExpressionMatch match = pattern.match(error);
        if (!match.hasMatch()) continue;
        const auto at = byLine.find({match.captured(1).toInt(), match.captured(2)});
        if (at != byLine.end()) complaints.push_back({at->second, match.captured(3), expectedIn(match.captured(3))});
    }
    return complaints;
}

class Unmasking {
public:
    explicit Unmasking(pugi::xml_document& doc) : m_doc(doc) {}

    // Checks the document again; false once xmllint expects every child.
    bool step()
    {
        std::vector<Complaint> unexpected;
        for (const Complaint& complaint : complaintsOf(m_doc)) {
            if (standsIn(complaint.element) && !complaint.unexpected()) continue;
            if (complaint.missing())
                m_wants[complaint.element].unite(asSet(complaint.expected));
            else if (complaint.emptyValue())
                m_wants[complaint.element];
            else if (complaint.unexpected())
                unexpected.push_back(complaint);
        }
        for (const Complaint& complaint : unexpected) unmask(complaint);
        return !unexpected.empty();
    }

    // The parents whose stand-ins the file cannot be without lack what they stood for.
    void keepNeededStandIns()
    {
        for (StandIn& standIn : m_standIns) {
            pugi::xml_node parent = standIn.node.parent();
            const QSet<QString> before = saidAt(parent, complaintsOf(m_doc));
            const pugi::xml_node next = standIn.node.next_sibling();
            const std::string name = standIn.node.name();
            parent.remove_child(standIn.node);
            if (!saidAt(parent, complaintsOf(m_doc)).subtract(before).isEmpty())
                m_wants[parent].unite(asSet(standIn.expected));
            standIn.node = next ? parent.insert_child_before(name.c_str(), next) : parent.append_child(name.c_str());
        }
    }

    std::vector<Want> wants() const
    {
        std::vector<Want> wants;
        for (const auto& [element, lacks] : m_wants) {
            const pugi::xml_node parent = element.parent();
            const QString name = QString::fromUtf8(element.name());
            wants.push_back(
                {parent.type() == pugi::node_element ? QString::fromUtf8(parent.name()) + u'/' + name : name, lacks});
        }
        return wants;
    }

private:
    struct StandIn {
        pugi::xml_node node;
        QStringList expected;
    };

    bool standsIn(pugi::xml_node element) const
    {
        for (const StandIn& standIn : m_standIns)
            if (standIn.node == element) return true;
        return false;
    }

    void unmask(const Complaint& complaint)
    {
        const pugi::xml_node element = complaint.element;
        pugi::xml_node parent = element.parent();
        for (pugi::xml_node later = element.next_sibling(); later; later = later.next_sibling()) {
            if (complaint.expected.contains(QString::fromUtf8(later.name()))) {
                parent.insert_move_before(later, element);
                return;
            }
        }
        if (const QString name = standInName(parent, complaint.expected); !name.isEmpty()) {
            ++m_standInsMade[{parent, name}];
            m_standIns.push_back({parent.insert_child_before(name.toUtf8().constData(), element), complaint.expected});
            return;
        }
        forget(element);
        parent.remove_child(element);
    }

    // The child a stand-in takes the place of: the first expected the parent has none of;
    // else one it may want more of, while stand-ins of that name are not yet many there.
    QString standInName(pugi::xml_node parent, const QStringList& expected) const
    {
        for (const QString& name : expected)
            if (!parent.child(name.toUtf8().constData())) return name;
        for (const QString& name : expected) {
            const auto made = m_standInsMade.find({parent, name});
            if (made == m_standInsMade.end() || made->second < kMostStandIns) return name;
        }
        return {};
    }

    static bool within(pugi::xml_node node, pugi::xml_node element)
    {
        for (pugi::xml_node above = node; above; above = above.parent())
            if (above == element) return true;
        return false;
    }

    // What was said of an element left out, and of what it holds, goes with it.
    void forget(pugi::xml_node element)
    {
        std::erase_if(m_wants, [&](const auto& want) { return within(want.first, element); });
        std::erase_if(m_standIns, [&](const StandIn& standIn) { return within(standIn.node, element); });
    }

    // What xmllint says of the parent missing a child, or of a child it does not expect there.
    static QSet<QString> saidAt(pugi::xml_node parent, const std::vector<Complaint>& complaints)
    {
        QSet<QString> said;
        for (const Complaint& complaint : complaints) {
            if ((complaint.element == parent && complaint.missing())
                || (complaint.element.parent() == parent && complaint.unexpected()))
                said << complaint.message;
        }
        return said;
    }

    pugi::xml_document& m_doc;
    std::vector<StandIn> m_standIns;
    std::map<std::pair<pugi::xml_node, QString>, int> m_standInsMade;
    std::map<pugi::xml_node, QSet<QString>> m_wants;
};

}  // namespace

std::vector<Want> of(const QByteArray& bytes)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), std::size_t(bytes.size()), kParse))
        return {{QStringLiteral("not XML"), {}}};
    Unmasking unmasking(doc);
    int steps = 0;
    while (unmasking.step())
        if (++steps == kMostSteps) return {{QStringLiteral("never unmasked"), {}}};
    unmasking.keepNeededStandIns();
    return unmasking.wants();
}

}  // namespace SchemaWants
