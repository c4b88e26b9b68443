#include "app/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <map>
#include <variant>
#include <vector>

#include "app/RecentFiles.h"
#include "app/StoredValue.h"
#include "app/UserDataFile.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/ChosenLinks.h"
#include "platform/io/UnreadableFile.h"
#include "platform/ui/Prompts.h"

namespace {

using namespace StoredValue;

using Slot = std::variant<bool*, qint16*, qint32*, float*, double*, QString*>;
struct Entry {
    QString key;
    Slot slot;
};

// Every key but the recent files, in the order they are read.
std::vector<Entry> entries(Settings& s)
{
    std::vector<Entry> list = {
        {"PO_Sartol", &s.PO_Sartol}, {"numVer_GIS", &s.numVer_GIS}, {"flagSaveForms", &s.flagSaveForms},
        {"okrSquare", &s.okrSquare}, {"okrCoord", &s.okrCoord}, {"HeightText", &s.HeightText},
        {"HeightProm", &s.HeightProm}, {"HeightSmeg", &s.HeightSmeg}, {"HeightSquare", &s.HeightSquare},
        {"HeightPoints", &s.HeightPoints}, {"RadiusA", &s.RadiusA}, {"Dotr", &s.Dotr},
        {"SnapPlan", &s.SnapPlan}, {"flagPovtor", &s.flagPovtor}, {"flagScaleAuto", &s.flagScaleAuto},
        {"flagSklFio", &s.flagSklFio}, {"flagSmegAsOF", &s.flagSmegAsOF}, {"prznSqokr", &s.prznSqokr},
        {"flagShtrihObmeg", &s.flagShtrihObmeg}, {"autoDate", &s.autoDate}, {"maxSumj", &s.maxSumj},
        {"razrIdDubl", &s.razrIdDubl}, {"Chuvstvit", &s.Chuvstvit}, {"flagAnalizSave", &s.flagAnalizSave},
        {"flagUgod", &s.flagUgod}, {"flagTablKoord", &s.flagTablKoord},
        {"flagTablCoord_Lenght", &s.flagTablCoord_Lenght}, {"flagNumPoints", &s.flagNumPoints},
        {"flagNumPointsVnutr", &s.flagNumPointsVnutr}, {"flagUgodToExcel", &s.flagUgodToExcel},
        {"flagProveril", &s.flagProveril}, {"Proveril", &s.Proveril}, {"flagSostavil", &s.flagSostavil},
        {"Sostavil", &s.Sostavil}, {"PorNomInNamePnt", &s.PorNomInNamePnt},
        {"Purpose_Value", &s.Purpose_Value}, {"Use_Value", &s.Use_Value}, {"SectionSave", &s.SectionSave},
        {"flagUgKVZU", &s.flagUgKVZU}, {"flag1051", &s.flag1051}, {"XmlKOATUU", &s.xmlKoatuu},
        {"prznOtr", &s.prznOtr},
    };
    for (int i = 0; i < int(s.DefUgod.size()); ++i)
        list.push_back({QStringLiteral("DefUgod%1").arg(i + 1), &s.DefUgod[i]});
    const std::vector<Entry> executor = {
        {"NazvOrganiz", &s.NazvOrganiz}, {"Ispoln", &s.Ispoln}, {"LicenseSeries", &s.LicenseSeries},
        {"LicenseNumber", &s.LicenseNumber}, {"LicenseIssuedDate", &s.LicenseIssuedDate},
        {"ChiefName", &s.ChiefName}, {"ChiefPosition", &s.ChiefPosition},
        {"ChiefQualificationNumber", &s.ChiefQualificationNumber},
        {"ChiefQualificationDate", &s.ChiefQualificationDate},
        {"ExecutorQualificationNumber", &s.ExecutorQualificationNumber},
        {"ExecutorQualificationDate", &s.ExecutorQualificationDate}, {"ExecutorPosition", &s.ExecutorPosition},
        {"EDRPOU", &s.EDRPOU}, {"ZIP", &s.ZIP}, {"Region", &s.Region}, {"District", &s.District},
        {"Settlement", &s.Settlement}, {"Street", &s.Street}, {"Building", &s.Building}, {"Block", &s.Block},
        {"BuildingUnit", &s.BuildingUnit}, {"ContactInfoPhone", &s.ContactInfoPhone},
        {"ContactInfoFax", &s.ContactInfoFax}, {"ContactInfoEmail", &s.ContactInfoEmail},
        {"PathBase", &s.PathBase}, {"optAdrUch", &s.optAdrUch}, {"autoUpdate", &s.autoUpdate},
        {"flagNanoCad", &s.flagNanoCad}, {"pathFolder", &s.pathFolder}, {"FileName", &s.FileName},
        {"FullFileName", &s.FullFilename}, {"VerGoogle", &s.VerGoogle},
        {"SatelliteTileServer", &s.SatelliteTileServer}, {"OrthoTileServer", &s.OrthoTileServer},
        {"TileTimeoutMs", &s.TileTimeoutMs}, {"TileLoadTimeoutMs", &s.TileLoadTimeoutMs},
        {"UpdateInfoMaxBytes", &s.UpdateInfoMaxBytes},
        {"UpdatePackageMaxBytes", &s.UpdatePackageMaxBytes}, {"UpdateUnpackMaxBytes", &s.UpdateUnpackMaxBytes},
        {"UpdateUnpackMaxRatio", &s.UpdateUnpackMaxRatio}, {"TileMaxBytes", &s.TileMaxBytes},
        {"NetQueueMaxBytes", &s.NetQueueMaxBytes}, {"ImageMaxSide", &s.ImageMaxSide},
        {"ImageMaxMegapixels", &s.ImageMaxMegapixels},
    };
    list.insert(list.end(), executor.begin(), executor.end());
    return list;
}

QString fileKey(int n) { return QStringLiteral("File%1").arg(n); }

// The numbers that bound what comes from outside and how long the program waits, with the
// values they may take: outside them a bound would let everything through, refuse
// everything, or end every wait at once.
struct Range {
    const char* key;
    qint32 least;
};
constexpr qint32 kMost = std::numeric_limits<qint32>::max();
const Range kRanges[] = {
    {"TileTimeoutMs", 100},       {"TileLoadTimeoutMs", 1000},   {"UpdateInfoMaxBytes", 1},
    {"UpdatePackageMaxBytes", 1}, {"UpdateUnpackMaxBytes", 1},   {"UpdateUnpackMaxRatio", 1},
    {"TileMaxBytes", 1},          {"NetQueueMaxBytes", 1},       {"ImageMaxSide", 1},
    {"ImageMaxMegapixels", 1},
};

qint32* numberOf(std::vector<Entry>& list, const char* key)
{
    for (Entry& e : list)
        if (e.key == QLatin1String(key)) return std::get<qint32*>(e.slot);
    return nullptr;
}

struct Convert {
    const QString& text;
    bool operator()(bool* v) const { return toBool(text, *v); }
    bool operator()(qint16* v) const { return toInteger(text, *v); }
    bool operator()(qint32* v) const { return toInteger(text, *v); }
    bool operator()(float* v) const
    {
        double d = 0;
        if (!toNumber(text, d) || std::abs(d) > std::numeric_limits<float>::max()) return false;
        *v = float(d);
        return true;
    }
    bool operator()(double* v) const { return toNumber(text, *v); }
    bool operator()(QString* v) const
    {
        *v = text;
        return true;
    }
};

struct Format {
    QString operator()(const bool* v) const { return fromBool(*v); }
    QString operator()(const qint16* v) const { return QString::number(*v); }
    QString operator()(const qint32* v) const { return QString::number(*v); }
    QString operator()(const float* v) const { return QString::number(double(*v), 'g', 7); }
    QString operator()(const double* v) const { return QString::number(*v, 'g', 15); }
    QString operator()(const QString* v) const { return *v; }
};

void copySlot(const Slot& from, Slot& to)
{
    std::visit([&](auto* source) { *std::get<decltype(source)>(to) = *source; }, from);
}

// The folder the settings file is written in: its own, or that of the file its link leads to.
QString writtenFolder(const QString& path)
{
    const QString written = AtomicFile::isLink(path) ? ChosenLinks::resolved(path) : path;
    return QFileInfo(written.isEmpty() ? path : written).absolutePath();
}

QString notComposed(const QString& folder, const QString& reason)
{
    return QStringLiteral("текст настроек не составлен в папке %1%2")
        .arg(QDir::toNativeSeparators(folder), reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
}

// QSettings does not say why it could not write its text. Whatever kept the text from the
// disk keeps as many bytes from it too: writing as many as the text can have brings the
// system's own words ("No space left on device", however little room was left). Empty
// when even that went through; nothing of it stays.
QString reasonOfDisk(const QString& folder, qint64 textBytes)
{
    AtomicFile probe(QDir(folder).filePath(QStringLiteral(".settings-room")));
    probe.setSyncToDisk(false);
    if (probe.open()) probe.write(QByteArray(textBytes, ' '));
    const QString reason = probe.errorString();
    probe.discard();
    return reason;
}

// Whether the settings file at path holds every value expected and nothing else.
bool holdsEvery(const QString& path, const std::map<QString, QVariant>& expected)
{
    const QSettings text(path, QSettings::IniFormat);
    if (text.status() != QSettings::NoError || text.allKeys().size() != qsizetype(expected.size())) return false;
    return std::all_of(expected.begin(), expected.end(),
                       [&](const auto& each) { return text.value(each.first) == each.second; });
}

// The name after the last folder separator.
QString fileNamePart(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return path.mid(cut + 1);
}

}  // namespace

const QString SettingsStore::section = QStringLiteral("Startup");

SettingsStore::SettingsStore(QSettings& backend, QString defaultPathBase)
    : m_backend(backend), m_defaultPathBase(std::move(defaultPathBase))
{
}

void SettingsStore::load(Settings& settings, RecentFiles& recent, Prompts& prompts)
{
    if (const QString why = unreadable(); !why.isEmpty()) {
        UserDataFile::setAside(m_backend.fileName(), why);
        m_backend.sync();  // the store forgets what it read from the file set aside
    }
    if (!initialised()) {
        if (const QString error = writeDefaults(settings); !error.isEmpty()) tellUnwritten(prompts, error);
        return;
    }
    const QStringList failed = read(settings, recent);
    if (!failed.isEmpty())
        prompts.message(QStringLiteral("Ошибка чтения данных: ") + failed.join(QStringLiteral(", ")), QStringLiteral("Внимание"),
                        Prompts::Icon::Critical);
    const QStringList outside = keepInRange(settings);
    if (!outside.isEmpty())
        prompts.message(QStringLiteral("Значения настроек вне допустимых пределов, вместо них взяты значения по умолчанию:\n")
                            + outside.join(u'\n'),
                        QStringLiteral("Внимание"), Prompts::Icon::Warning);
}

QStringList SettingsStore::keepInRange(Settings& settings)
{
    Settings defaults;
    std::vector<Entry> fallback = entries(defaults);
    std::vector<Entry> values = entries(settings);
    QStringList outside;
    for (const Range& range : kRanges) {
        qint32* value = numberOf(values, range.key);
        if (!value || *value >= range.least) continue;
        const qint32 used = *numberOf(fallback, range.key);
        outside << QStringLiteral("%1 = %2 (допустимо от %3 до %4), взято %5")
                       .arg(QString::fromLatin1(range.key))
                       .arg(*value)
                       .arg(range.least)
                       .arg(kMost)
                       .arg(used);
        *value = used;
    }
    return outside;
}

void SettingsStore::tellUnwritten(Prompts& prompts, const QString& error)
{
    prompts.message(QStringLiteral("Настройки не сохранены\n") + error, QStringLiteral("Внимание"), Prompts::Icon::Critical);
}

bool SettingsStore::isFile() const
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return m_backend.format() == QSettings::IniFormat;
#else
    return m_backend.format() == QSettings::IniFormat || m_backend.format() == QSettings::NativeFormat;
#endif
}

// A file with something in it that gives no key of the section is no store of ours: its
// defaults would be written over it.
QString SettingsStore::unreadable() const
{
    if (!isFile() || QFileInfo(m_backend.fileName()).size() == 0) return {};
    if (QString large = UnreadableFile::tooLarge(m_backend.fileName()); !large.isEmpty()) return large;
    switch (m_backend.status()) {
    case QSettings::AccessError: return QStringLiteral("нет доступа к файлу");
    case QSettings::FormatError: return QStringLiteral("нарушен формат файла настроек");
    case QSettings::NoError: break;
    }
    return initialised() ? QString() : QStringLiteral("в файле нет раздела %1").arg(section);
}

// The store counts as initialised once any key of the section exists.
bool SettingsStore::initialised() const
{
    m_backend.beginGroup(section);
    const bool any = !m_backend.childKeys().isEmpty();
    m_backend.endGroup();
    return any;
}

QString SettingsStore::writeDefaults(Settings& settings)
{
    if (settings.PathBase.isEmpty()) settings.PathBase = m_defaultPathBase;
    Values values;
    for (int n = 1; n <= RecentFiles::capacity; ++n) values.push_back({fileKey(n), QString()});
    for (Entry& e : entries(settings)) {
        if (e.key == QLatin1String("autoUpdate")) continue;  // stays absent: the next start takes its default
        values.push_back({e.key, std::visit(Format{}, e.slot)});
    }
    return write(values);
}

QStringList SettingsStore::read(Settings& settings, RecentFiles& recent)
{
    Settings missing;
    missing.PathBase = m_defaultPathBase;
    std::vector<Entry> defaults = entries(missing);
    std::vector<Entry> targets = entries(settings);

    QStringList failed;
    for (size_t i = 0; i < targets.size(); ++i) {
        const QString& key = targets[i].key;
        if (!has(key)) {
            copySlot(defaults[i].slot, targets[i].slot);
            continue;
        }
        if (!std::visit(Convert{text(key)}, targets[i].slot)) failed << key;
    }
    for (int n = 1; n <= RecentFiles::capacity; ++n) recent.add(text(fileKey(n)));
    applyCorrections(settings);
    return failed;
}

void SettingsStore::applyCorrections(Settings& s) const
{
    if (s.maxSumj == 0) s.maxSumj = 3;
    if (s.Chuvstvit == 0) s.Chuvstvit = 1;
    // Both heights at zero mean a store that never held working plot values.
    if (s.HeightProm == 0 && s.HeightSquare == 0) {
        s.okrSquare = QStringLiteral("0.0000");
        s.okrCoord = QStringLiteral("0.000");
        s.HeightText = 2;
        s.HeightProm = 2;
        s.HeightSmeg = 3;
        s.HeightSquare = 2.5f;
        s.HeightPoints = 1.8f;
        s.RadiusA = 0.5;
        s.Dotr = 5;
        s.SnapPlan = s.flagPovtor = s.flagScaleAuto = s.autoDate = true;
    }
}

QString SettingsStore::save(const Settings& settings, const RecentFiles& recent)
{
    Values values;
    const QStringList& list = recent.entries();
    for (int i = 0; i < list.size() && i < RecentFiles::capacity; ++i)
        values.push_back({fileKey(RecentFiles::capacity - i), list[i]});
    Settings copy = settings;
    copy.FileName = fileNamePart(copy.FullFilename);
    for (Entry& e : entries(copy)) values.push_back({e.key, std::visit(Format{}, e.slot)});
    return write(values);
}

QString SettingsStore::storedKey(const QString& key) const
{
    m_backend.beginGroup(section);
    const QStringList keys = m_backend.childKeys();
    m_backend.endGroup();
    for (const QString& stored : keys)
        if (stored.compare(key, Qt::CaseInsensitive) == 0) return stored;
    return QString();
}

bool SettingsStore::has(const QString& key) const
{
    return !storedKey(key).isEmpty();
}

QString SettingsStore::text(const QString& key) const
{
    const QString stored = storedKey(key);
    if (stored.isEmpty()) return QString();
    const QVariant value = m_backend.value(section + '/' + stored);
    // An unquoted text with commas comes back from an INI file as a list.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',');
    return value.toString();
}

QString SettingsStore::fullKey(const QString& key) const
{
    const QString stored = storedKey(key);
    return section + '/' + (stored.isEmpty() ? key : stored);
}

QString SettingsStore::write(const Values& values)
{
    if (!isFile()) {
        for (const auto& [key, value] : values) m_backend.setValue(fullKey(key), value);
        m_backend.sync();
        return m_backend.status() == QSettings::NoError ? QString() : QStringLiteral("раздел реестра не записан");
    }
    // Values set on the store by others go first, in QSettings' own way (the program sets
    // none: every write of its settings comes here).
    m_backend.sync();
    const QString path = m_backend.fileName();
    // A settings file kept as a link (a dotfile manager's) is the user's: the file it leads
    // to is written, and the link stays.
    const ChosenLinks usersOwn({path});
    QByteArray bytes;
    QString reason = QDir().mkpath(QFileInfo(path).absolutePath()) ? fileBytes(values, writtenFolder(path), bytes)
                                                                    : QStringLiteral("папка не создана");
    if (reason.isEmpty()) reason = AtomicFile::writeWhole(path, bytes);
    // The store takes the written file back; it holds no change of its own to write.
    if (reason.isEmpty()) m_backend.sync();
    return reason.isEmpty() ? reason : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// QSettings writes its own file through QSaveFile, which can leave it short on a full disk
// and say nothing; the text is made in a scratch file of the same format instead, and
// checked to read back whole, so that the write helper puts it in place. The scratch file
// lies where the settings are written, so nothing needs room elsewhere (a full temporary
// folder). The reason it could not be made, or empty.
QString SettingsStore::fileBytes(const Values& values, const QString& folder, QByteArray& bytes) const
{
    const QTemporaryDir scratch(QDir(folder).filePath(QStringLiteral(".settings-XXXXXX")));
    if (!scratch.isValid()) return notComposed(folder, scratch.errorString());
    const auto failed = [&] { return notComposed(folder, reasonOfDisk(folder, greatestTextBytes(values))); };
    std::map<QString, QVariant> expected;
    for (const QString& key : m_backend.allKeys()) expected[key] = m_backend.value(key);
    for (const auto& [key, value] : values) expected[fullKey(key)] = value;
    const QString path = scratch.filePath(QStringLiteral("settings.ini"));
    {
        QSettings text(path, QSettings::IniFormat);
        for (const auto& [key, value] : expected) text.setValue(key, value);
        text.sync();
        if (text.status() != QSettings::NoError) return failed();
    }
    // QSettings remembers what it wrote under the file's name: the text is read back from
    // the disk under another one.
    const QString readBack = scratch.filePath(QStringLiteral("read-back.ini"));
    if (!QFile::rename(path, readBack) || !holdsEvery(readBack, expected)) return failed();
    QFile file(readBack);
    if (!file.open(QIODevice::ReadOnly)) return notComposed(folder, file.errorString());
    bytes = file.readAll();
    return {};
}

// The stored text as it is, and each value set with its key as if every character took
// the six bytes of its escaped form, and the page QSettings' lock file takes.
qint64 SettingsStore::greatestTextBytes(const Values& values) const
{
    constexpr qint64 kEscapedCharacter = 6;
    constexpr qint64 kLockFile = 4096;
    qint64 bytes = QFileInfo(m_backend.fileName()).size() + kLockFile;
    for (const auto& [key, value] : values) bytes += kEscapedCharacter * (fullKey(key).size() + value.size() + 2);
    return bytes;
}
