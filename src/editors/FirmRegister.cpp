/*
 * Keeps the executor-firm register as one XML document and stores each edit back to the user's
 * register file. load gets the file through UserDataFile, and loadFrom replaces the document and
 * sets m_loaded; save and remove check m_loaded before touching anything. firms() is rebuilt on
 * every call, so a position always means the current document order. After an edit, write saves
 * the whole file, restores the document from disk through takeBackUnwritten when the save fails,
 * and then runs the post-processor on the file.
 */
#include "editors/FirmRegister.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "app/UserDataFile.h"
#include "editors/FirmElements.h"
#include "editors/ProgramPostProcessor.h"
#include "platform/io/UnreadableFile.h"
#include "platform/xml/XmlOps.h"

namespace {

const QString kRelativePath = QStringLiteral("Template/SpravFirms.xml");

}  // namespace

FirmRegister& firmRegister()
{
    // The factory runs only on first use; every later call returns the same instance held by the
    // application state.
    return app().feature<FirmRegister>([] { return std::make_shared<FirmRegister>(); });
}

FirmRegister::FirmRegister() : m_doc(std::make_unique<XmlDoc>()) {}

FirmRegister::~FirmRegister() = default;

QString FirmRegister::path()
{
    return UserDataFile::seeded(kRelativePath);
}

// A register that cannot be read is set aside and the user told; the shipped one, seeded
// afresh, takes its place, so the next save has a register to go into.
bool FirmRegister::load()
{
    m_path = path();
    // The fallback runs only when the load failed and the file exists; a missing file is not
    // reseeded, and load then returns false.
    if (const QString why = loadFrom(m_path); !why.isEmpty() && QFileInfo::exists(m_path)) {
        m_path = UserDataFile::reseeded(kRelativePath, why);
        // The second reason is not looked at: m_loaded alone tells the caller whether the reseeded
        // file loaded.
        loadFrom(m_path);
    }
    return m_loaded;
}

QString FirmRegister::loadFrom(const QString& file)
{
    // A fresh document each time, so a failed load keeps no tree from an earlier file.
    m_doc = std::make_unique<XmlDoc>();
    QString error = UnreadableFile::tooLarge(file);
    // A non-empty tooLarge reason short-circuits loadFile, so an oversized file is never parsed.
    m_loaded = error.isEmpty() && m_doc->loadFile(file, &error);
    // Set whether or not the load worked, so the document this object keeps is always in UTF-8.
    m_doc->setEncoding(XmlDoc::Encoding::Utf8);
    if (m_loaded) return {};
    // An empty result is the only sign of success that load relies on, so a failure must never
    // come back empty.
    return error.isEmpty() ? QStringLiteral("файл не читается") : error;
}

std::vector<XmlElem> FirmRegister::firms() const
{
    const XmlElem root = m_doc->root();
    if (!root) return {};
    std::vector<XmlElem> found;
    // selectNodes with ".//Firm" yields descendants only, so a root that is itself a Firm is added
    // here first and gets position 0.
    if (XmlOps::name(root) == QLatin1String("Firm")) found.push_back(root);
    for (const XmlElem firm : XmlOps::selectNodes(root, QStringLiteral(".//Firm"))) found.push_back(firm);
    return found;
}

std::vector<FirmRegister::Entry> FirmRegister::companyNames() const
{
    std::vector<Entry> entries;
    const std::vector<XmlElem> all = firms();
    for (int position = 0; position < int(all.size()); ++position)
        if (const auto name = FirmElements::companyName(all[std::size_t(position)])) entries.push_back({position, *name});
    return entries;
}

int FirmRegister::positionOf(const QString& company) const
{
    int selected = 0;
    // There is no early exit, so a later match overwrites an earlier one and the last duplicate
    // wins; no match gives 0, the first Firm's position.
    for (const Entry& entry : companyNames())
        if (entry.companyName.trimmed() == company.trimmed()) selected = entry.position;
    return selected;
}

std::optional<FirmFields> FirmRegister::firmNamed(const QString& shown) const
{
    for (const XmlElem firm : firms())
        if (FirmElements::companyName(firm) == shown) return FirmElements::read(firm);
    return std::nullopt;
}

FirmFields FirmRegister::read(XmlElem firm)
{
    return FirmElements::read(firm);
}

FirmRegister::Change FirmRegister::save(const QString& name, const FirmFields& fields)
{
    if (!m_loaded) return notLoaded();
    const std::vector<XmlElem> all = firms();
    for (int position = 0; position < int(all.size()); ++position) {
        const auto stored = FirmElements::companyName(all[std::size_t(position)]);
        // Names are matched trimmed; the first match is updated and returned at once, so later
        // Firms with the same name stay untouched.
        if (!stored || stored->trimmed() != name.trimmed()) continue;
        FirmElements::update(*m_doc, all[std::size_t(position)], fields);
        // storedName is the text already in the file, untrimmed, not the name that was passed in.
        Change change{Change::Kind::Updated, position, *stored, {}};
        write(change);
        return change;
    }
    // Example: a blank name with Firms present gives Change{} (kind None, nothing written); with
    // no Firms, even a blank name is appended.
    return all.empty() || !name.trimmed().isEmpty() ? append(name, fields) : Change{};
}

FirmRegister::Change FirmRegister::append(const QString& name, const FirmFields& fields)
{
    const XmlElem root = m_doc->root();
    // Only a root named Firms takes new Firms; a register whose root is a lone Firm gets no
    // append.
    if (XmlOps::name(root) != QLatin1String("Firms")) return {};
    // The count taken before appending is reported as the new Firm's position.
    const int position = count();
    if (!FirmElements::append(*m_doc, root, name, fields)) return {};
    Change change{Change::Kind::Appended, position, name.trimmed(), {}};
    write(change);
    return change;
}

FirmRegister::Change FirmRegister::remove(int position)
{
    if (!m_loaded) return notLoaded();
    const std::vector<XmlElem> all = firms();
    const XmlElem root = m_doc->root();
    // Only direct children of the root can be removed; a nested Firm or a root Firm gives an empty
    // Change.
    if (position < 0 || position >= int(all.size()) || all[std::size_t(position)].parent() != root) return {};
    XmlOps::remove(all[std::size_t(position)]);
    // The file is saved directly rather than through write, so no post-processor runs after a
    // removal.
    Change change{Change::Kind::Removed, position, {}, saveFile()};
    if (!change.writeError.isEmpty()) takeBackUnwritten(change);
    return change;
}

FirmRegister::Change FirmRegister::notLoaded()
{
    return {Change::Kind::None, -1, {}, QStringLiteral("справочник не прочитан, изменение не записано")};
}

// A failed write leaves the old file whole; the post-processor runs all the same, as it
// does after every save.
void FirmRegister::write(Change& change)
{
    // When the save fails, the reload restores the in-memory document from the file left on disk.
    change.writeError = saveFile();
    if (!change.writeError.isEmpty()) takeBackUnwritten(change);
    ProgramPostProcessor::runOn(m_path);
}

// The register in memory goes back to what the file holds, so nothing claims a change
// that was not stored.
void FirmRegister::takeBackUnwritten(Change& change)
{
    // Kind, position and name are cleared, so the caller sees only writeError.
    change.kind = Change::Kind::None;
    change.position = -1;
    change.storedName.clear();
    loadFrom(m_path);
}

QString FirmRegister::saveFile() const
{
    QString error;
    if (m_doc->saveFile(m_path, &error)) return {};
    return error.isEmpty() ? QStringLiteral("файл не записан") : error;
}
