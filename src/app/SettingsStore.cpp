#include "app/SettingsStore.h"

#include <QSettings>
#include <limits>
#include <variant>
#include <vector>

#include "app/RecentFiles.h"
#include "app/StoredValue.h"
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
        {"TileTimeoutMs", &s.TileTimeoutMs},
    };
    list.insert(list.end(), executor.begin(), executor.end());
    return list;
}

QString fileKey(int n) { return QStringLiteral("File%1").arg(n); }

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
    if (!initialised()) {
        writeDefaults(settings);
        return;
    }
    if (!read(settings, recent).isEmpty())
        prompts.message(QStringLiteral("Ошибка чтения данных"), QStringLiteral("Внимание"), Prompts::Icon::Critical);
}

// The store counts as initialised once any key of the section exists.
bool SettingsStore::initialised() const
{
    m_backend.beginGroup(section);
    const bool any = !m_backend.childKeys().isEmpty();
    m_backend.endGroup();
    return any;
}

void SettingsStore::writeDefaults(Settings& settings)
{
    if (settings.PathBase.isEmpty()) settings.PathBase = m_defaultPathBase;
    for (int n = 1; n <= RecentFiles::capacity; ++n) write(fileKey(n), QString());
    for (Entry& e : entries(settings)) {
        if (e.key == QLatin1String("autoUpdate")) continue;  // stays absent: the next start takes its default
        write(e.key, std::visit(Format{}, e.slot));
    }
    m_backend.sync();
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

void SettingsStore::save(const Settings& settings, const RecentFiles& recent)
{
    const QStringList& list = recent.entries();
    for (int i = 0; i < list.size() && i < RecentFiles::capacity; ++i)
        write(fileKey(RecentFiles::capacity - i), list[i]);
    Settings copy = settings;
    copy.FileName = fileNamePart(copy.FullFilename);
    for (Entry& e : entries(copy)) write(e.key, std::visit(Format{}, e.slot));
    m_backend.sync();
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

void SettingsStore::write(const QString& key, const QString& value)
{
    const QString stored = storedKey(key);
    m_backend.setValue(section + '/' + (stored.isEmpty() ? key : stored), value);
}
