#include "platform/io/ExtendedAttributes.h"

#include <QFile>
#include <QtEndian>

#include <cerrno>

#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

constexpr char kAccessList[] = "system.posix_acl_access";
constexpr char kUsersOwnPrefix[] = "user.";

// The kernel's form of an access list: a four-byte version, then entries of a two-byte
// tag, two-byte rights and a four-byte user or group, all little-endian.
constexpr int kListHeaderBytes = 4;
constexpr int kListEntryBytes = 8;
constexpr quint16 kOwningGroupTag = 0x04;
constexpr quint16 kMaskTag = 0x10;
constexpr quint16 kNoRights = 0;
constexpr quint16 kAllRights = 07;

// What a call of the getxattr family gives, asked first for its size (call with no room);
// empty when it gives nothing.
template <class Call>
QByteArray sizedRead(Call call)
{
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size <= 0) return {};
        QByteArray bytes(size, Qt::Uninitialized);
        const ssize_t got = call(bytes.data(), std::size_t(bytes.size()));
        // ERANGE: it grew since its size was asked.
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return {};
        bytes.truncate(got);
        return bytes;
    }
}

// The attribute's value, or empty when it cannot be read.
QByteArray attributeValue(const QByteArray& path, const QByteArray& name)
{
    return sizedRead([&](char* into, std::size_t room) { return ::getxattr(path.constData(), name.constData(), into, room); });
}

// The names of the file's attributes, each ended by a zero byte.
QByteArray attributeNames(const QByteArray& path)
{
    return sizedRead([&](char* into, std::size_t room) { return ::listxattr(path.constData(), into, room); });
}

quint16 entryTag(const QByteArray& list, int at)
{
    return qFromLittleEndian<quint16>(list.constData() + at);
}

quint16 entryRights(const QByteArray& list, int at)
{
    return qFromLittleEndian<quint16>(list.constData() + at + 2);
}

// The rights of the list's entry of the tag; all when there is none.
quint16 rightsOfTag(const QByteArray& list, quint16 tag)
{
    for (int at = kListHeaderBytes; at + kListEntryBytes <= list.size(); at += kListEntryBytes)
        if (entryTag(list, at) == tag) return entryRights(list, at);
    return kAllRights;
}

bool setAttribute(int fd, const QByteArray& name, const QByteArray& value)
{
    return ::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0) == 0;
}

}  // namespace

ExtendedAttributes ExtendedAttributes::of(const QString& path)
{
    ExtendedAttributes attributes;
    const QByteArray encoded = QFile::encodeName(path);
    for (const QByteArray& name : attributeNames(encoded).split('\0')) {
        if (name == kAccessList)
            attributes.m_accessList = attributeValue(encoded, name);
        else if (name.startsWith(kUsersOwnPrefix))
            attributes.m_usersOwn.emplace_back(name, attributeValue(encoded, name));
    }
    return attributes;
}

bool ExtendedAttributes::giveTo(int fd) const
{
    if (!giveAccessList(fd, true)) return false;
    for (const auto& [name, value] : m_usersOwn)
        if (!setAttribute(fd, name, value)) return false;
    return true;
}

bool ExtendedAttributes::giveAccessList(int fd, bool sameGroup) const
{
    if (!hasAccessList()) return dropAccessList(fd);
    return setAttribute(fd, kAccessList, accessListFor(sameGroup));
}

void ExtendedAttributes::giveUsersOwn(int fd) const
{
    for (const auto& [name, value] : m_usersOwn) setAttribute(fd, name, value);
}

bool ExtendedAttributes::dropAccessList(int fd)
{
    // A file system without attributes has no list to drop.
    return ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA || errno == EOPNOTSUPP || errno == ENOSYS;
}

mode_t ExtendedAttributes::owningGroupRights(mode_t mode) const
{
    if (!hasAccessList()) return mode & S_IRWXG;
    const quint16 rights = rightsOfTag(m_accessList, kOwningGroupTag) & rightsOfTag(m_accessList, kMaskTag);
    return mode_t(rights & kAllRights) << 3;
}

QByteArray ExtendedAttributes::accessListFor(bool sameGroup) const
{
    QByteArray list = m_accessList;
    if (sameGroup) return list;
    for (int at = kListHeaderBytes; at + kListEntryBytes <= list.size(); at += kListEntryBytes)
        if (entryTag(list, at) == kOwningGroupTag) qToLittleEndian<quint16>(kNoRights, list.data() + at + 2);
    return list;
}
