/*
 * Holds the state the package-based documents share: the ZipPackage, a cache of parsed XML parts
 * keyed by part name, the names flagged as changed, the full path and the last error. part()
 * parses a part on first request and keeps it. newPart() and markChanged() flag parts, and
 * saveAs() serializes only the flagged parts into the package before writing it.
 */
#include "platform/wordproc/PackageDocument.h"

#include <QFileInfo>

#include "platform/XmlNesting.h"

namespace {
// Declarations, whitespace-only text, comments and processing instructions are kept as nodes, so
// saving writes them back.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;

// Straight into the bytes of the part: a long document is not copied on its way.
class BytesWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
    QByteArray bytes;
};

QByteArray serialize(const pugi::xml_document& document)
{
    BytesWriter out;
    // Raw format adds no indentation or line breaks, so whitespace text is written as it was
    // parsed.
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.bytes;
}
}  // namespace

PackageDocument::~PackageDocument() = default;

QString PackageDocument::fileName() const
{
    return QFileInfo(m_fullName).fileName();
}

void PackageDocument::setFullName(const QString& path)
{
    m_fullName = QFileInfo(path).absoluteFilePath();
}

int PackageDocument::replaceAll(const QString& placeholder, const QString& value)
{
    PlaceholderMatcher one;
    one.add(placeholder, value);
    return replace(one);
}

bool PackageDocument::fail(const QString& error)
{
    m_lastError = error;
    return false;
}

void PackageDocument::clearPackage()
{
    m_package = ZipPackage();
    m_parts.clear();
    m_changed.clear();
}

bool PackageDocument::loadPackage(const QString& path)
{
    m_lastError.clear();
    // Parts and flags are dropped before loading, so nothing parsed from an earlier package
    // outlives it, even when loading fails.
    m_parts.clear();
    m_changed.clear();
    if (!m_package.load(path)) return fail(m_package.lastError());
    setFullName(path);
    return true;
}

pugi::xml_document* PackageDocument::part(const QString& name)
{
    if (auto found = m_parts.find(name); found != m_parts.end()) return found->second.get();
    const QByteArray* bytes = m_package.data(name);
    if (!bytes) return nullptr;
    auto document = std::make_unique<pugi::xml_document>();
    // A part that does not parse gives null without setting lastError() and is not cached, so a
    // later call parses it again.
    if (!document->load_buffer(bytes->constData(), size_t(bytes->size()), kParseOptions)) return nullptr;
    if (XmlNesting::tooDeep(*document)) {
        fail(XmlNesting::tooDeepMessage(name));
        return nullptr;
    }
    return m_parts.emplace(name, std::move(document)).first->second.get();
}

pugi::xml_document& PackageDocument::newPart(const QString& name)
{
    auto& slot = m_parts[name];
    slot = std::make_unique<pugi::xml_document>();
    if (!m_package.contains(name)) m_package.setData(name, {});  // keeps the order parts are made in
    markChanged(name);
    return *slot;
}

bool PackageDocument::saveAs(const QString& path)
{
    m_lastError.clear();
    for (const auto& [name, changed] : m_changed)
        if (changed) m_package.setData(name, serialize(*m_parts.at(name)));
    m_changed.clear();
    if (!m_package.save(path)) return fail(m_package.lastError());
    setFullName(path);
    return true;
}
