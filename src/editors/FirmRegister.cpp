#include "editors/FirmRegister.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppState.h"
#include "platform/xml/XmlOps.h"

namespace {

const QString kRelativePath = QStringLiteral("Template/SpravFirms.xml");

}  // namespace

FirmRegister& AppState::firmRegister()
{
    if (!m_firmRegister) m_firmRegister = std::make_shared<FirmRegister>();
    return *m_firmRegister;
}

FirmRegister::FirmRegister() : m_doc(std::make_unique<XmlDoc>()) {}

FirmRegister::~FirmRegister() = default;

QString FirmRegister::path()
{
    const QString user = QDir(app().userDataFolder()).filePath(kRelativePath);
    if (!QFile::exists(user)) {
        QDir().mkpath(QFileInfo(user).absolutePath());
        QFile::copy(QDir(app().programFolder).filePath(kRelativePath), user);
        QFile(user).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return user;
}

bool FirmRegister::load()
{
    m_doc = std::make_unique<XmlDoc>();
    return m_doc->loadFile(path());
}

std::vector<XmlElem> FirmRegister::firms() const
{
    const XmlElem root = m_doc->root();
    if (!root) return {};
    std::vector<XmlElem> found;
    if (XmlOps::name(root) == QLatin1String("Firm")) found.push_back(root);
    for (const XmlElem firm : XmlOps::selectNodes(root, QStringLiteral(".//Firm"))) found.push_back(firm);
    return found;
}

std::vector<FirmRegister::Entry> FirmRegister::companyNames() const
{
    std::vector<Entry> entries;
    const std::vector<XmlElem> all = firms();
    for (int position = 0; position < int(all.size()); ++position) {
        const XmlElem name = XmlOps::selectSingle(all[std::size_t(position)], QStringLiteral(".//CompanyName"));
        if (name) entries.push_back({position, XmlOps::text(name)});
    }
    return entries;
}
