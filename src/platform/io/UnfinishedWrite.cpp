#include "platform/io/UnfinishedWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <optional>

#include "platform/io/CompanionFile.h"
#include "platform/io/FileNameLimit.h"
#include "platform/io/FileRights.h"
#include "platform/io/SystemReason.h"
#include "platform/io/WriteFaults.h"

namespace {

// A note names one copy; anything longer is not one.
constexpr qint64 kLongestNote = 16 * 1024;

const QByteArray kHeading = QByteArrayLiteral("unfinished-write");

// Whether the noted name is one this program gives a copy of path.
bool isCopyOf(const QString& path, const QString& noted, const QString& backup)
{
    if (!backup.isEmpty() && noted == QFileInfo(backup).absoluteFilePath()) return true;
    if (noted == UnfinishedWrite::copyName(path, 0)) return true;
    static const QRegularExpression numbered(QStringLiteral("\\.(\\d{1,6})\\.bak$"));
    const QRegularExpressionMatch match = numbered.match(noted);
    return match.hasMatch() && noted == UnfinishedWrite::copyName(path, match.captured(1).toInt());
}

QString placeTakenBy(const QString& notePath, const QString& what)
{
    return QStringLiteral("на месте отметки о незавершённой записи %1 находится %2").arg(QDir::toNativeSeparators(notePath), what);
}

const QString& strangeFile()
{
    static const QString text = QStringLiteral("посторонний файл");
    return text;
}

QByteArray identityOf(const struct stat& file)
{
    return QByteArray::number(qulonglong(file.st_dev)) + ':' + QByteArray::number(qulonglong(file.st_ino));
}

// Until its write knows what it left in the file, a note holds this in place of that digest:
// as long as one, so that recording the digest later takes no more room than the note has.
QByteArray unknownDigest()
{
    return QByteArray(QCryptographicHash::hashLength(QCryptographicHash::Sha256) * 2, '-');
}

}  // namespace

QByteArray UnfinishedWrite::Fields::text() const
{
    return kHeading + "\ncopy=" + copy.toUtf8() + "\ncopy-sha256=" + copyDigest + "\nwritten-sha256=" + writtenDigest
           + "\nfile=" + file + "\nleft-sha256=" + (leftDigest.isEmpty() ? unknownDigest() : leftDigest) + '\n';
}

// An empty note names nothing, and neither does one of the earlier form, the copy's path
// alone, which no digest backs.
std::optional<UnfinishedWrite::Fields> UnfinishedWrite::Fields::of(const QByteArray& text)
{
    Fields fields;
    if (text.isEmpty()) return fields;
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() == 1 && QDir::isAbsolutePath(QString::fromUtf8(text))) return fields;
    if (lines.first() != kHeading) return std::nullopt;
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (key == "copy") fields.copy = QString::fromUtf8(value);
        if (key == "copy-sha256") fields.copyDigest = value;
        if (key == "written-sha256") fields.writtenDigest = value;
        if (key == "file") fields.file = value;
        if (key == "left-sha256" && value != unknownDigest()) fields.leftDigest = value;
    }
    return fields;
}

QString UnfinishedWrite::noteOf(const QString& path)
{
    return noteOf(FileNameLimit::placeOf(path));
}

QString UnfinishedWrite::noteOf(const FileNameLimit::Place& place)
{
    return FileNameLimit::beside(place, QStringLiteral("."), QStringLiteral(".unfinished"));
}

QString UnfinishedWrite::copyName(const QString& path, int number)
{
    const QString ending = number == 0 ? QStringLiteral(".bak") : QStringLiteral(".%1.bak").arg(number);
    return FileNameLimit::beside(path, QString(), ending);
}

void UnfinishedWrite::read(const FileNameLimit::Place& place, const QString& backup)
{
    *this = UnfinishedWrite();
    if (place.file.isEmpty()) return;
    m_path = place.file;
    m_backup = backup;
    m_notePath = noteOf(place);
    m_self = FileRights::user();
    QString found;
    m_note = PlainFile::open(m_notePath, PlainFile::Access::Read, &found);
    if (!m_note.isOpen()) {
        if (!found.isEmpty()) m_placeTaken = placeTakenBy(m_notePath, found);
        return;
    }
    const std::optional<Fields> fields = Fields::of(m_note.read(kLongestNote));
    if (!fields) {
        m_note = PlainFile();
        m_placeTaken = placeTakenBy(m_notePath, strangeFile());
        return;
    }
    readCopy(*fields);
}

// The copy counts only when it holds what the note says. The note governs only while it
// counts, the file is the same file, and the note shows that its write ended with the file
// holding that copy's content again: it records what the write left, and the file still holds
// that. A note that cannot show it (a write killed, or one whose end could not be recorded)
// may lie beside a broken file, so the copy it names may hold the last whole content: it
// keeps its name, and the backup goes elsewhere. A note whose file changed since its write
// ended is stale: its copy is an older content, which a backup may replace. The copy a note
// that does not count names is only kept from harm.
void UnfinishedWrite::readCopy(const Fields& fields)
{
    if (fields.copy.isEmpty() || !isCopyOf(m_path, fields.copy, m_backup)) return;
    const PlainFile copy = PlainFile::open(fields.copy);
    if (!copy.isOpen() || fields.copyDigest.isEmpty() || copy.digest() != fields.copyDigest) return;
    const PlainFile file = PlainFile::open(m_path);
    const bool sameFile = file.isOpen() && identityOf(file.status()) == fields.file;
    if (!noteCounts()) {
        if (sameFile) m_leftAlone = fields.copy;
        return;
    }
    m_copyPath = fields.copy;
    if (!sameFile) return;
    const QByteArray now = file.digest();
    const bool asItsWriteLeftIt = fields.leftDigest.isEmpty() || now == fields.leftDigest;
    m_governs = !fields.leftDigest.isEmpty() && now == fields.leftDigest && now == fields.copyDigest;
    m_keepsItsCopy = asItsWriteLeftIt && !m_governs;
    if (m_governs) m_fields = fields;
}

QString UnfinishedWrite::keptCopy() const
{
    if (!m_leftAlone.isEmpty()) return m_leftAlone;
    return m_keepsItsCopy ? m_copyPath : QString();
}

QString UnfinishedWrite::copyLeft(const QString& named) const
{
    if (!m_leftAlone.isEmpty())
        return QStringLiteral("отметке о незавершённой записи %1 нельзя верить: её мог написать другой пользователь; "
                              "названная в ней копия %2 оставлена как есть")
            .arg(QDir::toNativeSeparators(m_notePath), QDir::toNativeSeparators(m_leftAlone));
    if (m_copyPath.isEmpty() || (!named.isEmpty() && QFileInfo(named).absoluteFilePath() == m_copyPath)) return {};
    // The backup is the save's own business: made afresh, or kept holding what the file holds.
    if (isBackup(m_copyPath) && !m_keepsItsCopy) return {};
    return QStringLiteral("копия %1, названная в отметке о незавершённой записи %2, оставлена как есть")
        .arg(QDir::toNativeSeparators(m_copyPath), QDir::toNativeSeparators(m_notePath));
}

bool UnfinishedWrite::isBackup(const QString& path) const
{
    return !m_backup.isEmpty() && path == QFileInfo(m_backup).absoluteFilePath();
}

bool UnfinishedWrite::noteCounts() const
{
    return m_note.isOpen() && FileRights::isOwnersAlone(m_note.status(), m_self);
}

QString UnfinishedWrite::begin(const PlainFile& target, const CompanionFile& copy, const PlainFile& fresh,
                               const struct stat& like, const ExtendedAttributes& attributes)
{
    Fields fields;
    fields.copy = QFileInfo(copy.name()).absoluteFilePath();
    fields.copyDigest = copy.file().digest();
    fields.writtenDigest = fresh.digest();
    fields.file = identityOf(target.status());
    return write(fields, like, attributes);
}

// A new note is made whole before it gets the name, replacing a note found there. Another's
// note that may not be replaced (in a sticky folder) stays: one written through it would be
// his, and count for nobody. Anything else at the name is left alone.
QString UnfinishedWrite::write(const Fields& fields, const struct stat& like, const ExtendedAttributes& attributes)
{
    QString found;
    const PlainFile existing = PlainFile::open(m_notePath, PlainFile::Access::Read, &found);
    if (!existing.isOpen() && !found.isEmpty()) return placeTakenBy(m_notePath, found);
    if (existing.isOpen() && !Fields::of(existing.read(kLongestNote))) return placeTakenBy(m_notePath, strangeFile());
    CompanionFile note;
    QString reason = note.create(m_notePath);
    if (reason.isEmpty()) reason = note.takeRightsAsNoteOf(like, attributes);
    if (reason.isEmpty()) reason = note.fill(fields.text());
    const int code = reason.isEmpty() ? note.giveName(m_notePath, existing.isOpen()) : 0;
    if (code == EPERM && existing.isOpen() && existing.status().st_uid != m_self) return {};
    if (code != 0) reason = systemReason(code);
    if (!reason.isEmpty())
        return QStringLiteral("отметка о незавершённой записи %1 не записана: %2").arg(QDir::toNativeSeparators(m_notePath), reason);
    m_note = note.take();
    m_noteWritable = true;
    m_fields = fields;
    return {};
}

QString UnfinishedWrite::noteWhatIsLeft(const PlainFile& target)
{
    if (m_fields.copy.isEmpty() || !noteCounts()) return {};
    Fields fields = m_fields;
    fields.leftDigest = target.digest();
    int code = fields.leftDigest.isEmpty() ? EIO : 0;
    if (code == 0 && WriteFaults::failsAt(WriteFaults::Stage::Note, m_path)) code = ENOSPC;
    if (code == 0) code = writeInPlace(fields.text());
    if (code != 0)
        return QStringLiteral("в отметку о незавершённой записи %1 не записано, что осталось в файле: %2")
            .arg(QDir::toNativeSeparators(m_notePath), systemReason(code));
    m_fields = fields;
    return {};
}

// The note this write made is written through the descriptor it made it under; the note found,
// only while no other name leads to it. errno of the call that failed, or 0.
int UnfinishedWrite::writeInPlace(const QByteArray& content)
{
    if (m_noteWritable) return PlainFile::writeContent(content, m_note.fd());
    const PlainFile note = PlainFile::open(m_notePath, PlainFile::Access::ReadWrite);
    if (!note.isOpen()) return errno != 0 ? errno : ENOENT;
    if (!note.isSameAs(m_note.status()) || note.status().st_nlink != 1) return ESTALE;
    return PlainFile::writeContent(content, note.fd());
}

// Where the note may not be removed (another's, in a folder where only owners remove), it is
// emptied where it may be: an empty note governs nothing.
void UnfinishedWrite::end()
{
    if (!m_note.isOpen() || m_note.removeName(m_notePath) || !m_note.isNamedBy(m_notePath)) return;
    writeInPlace({});
}
