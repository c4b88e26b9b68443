/*
 * Implements the drawing: create builds it, then adds the standard records and sets the active
 * layer, linetype and text style pointers that later calls rely on. The active records are raw
 * pointers into the symbol tables, turned back into references by searching the table. System
 * variables are read and written by upper-cased name. Changes reach the host only through
 * notifyUpdated and setView, which lock the weak host pointer and do nothing once it is gone.
 */
#include "platform/drawing/CadDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadEntity.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadUtility.h"
#include "platform/drawing/DxfWriter.h"
#include "platform/drawing/FreeTypeTextMeasurer.h"

namespace {

const QString Orthomode = QStringLiteral("ORTHOMODE");
const QString Osmode = QStringLiteral("OSMODE");

// Case-insensitive: "plan.DXF" is kept as it is, and "plan" becomes "plan.dxf".
QString withDxfSuffix(const QString& fullName)
{
    return fullName.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive) ? fullName : fullName + QStringLiteral(".dxf");
}

}  // namespace

std::shared_ptr<CadDocument> CadDocument::create(const QString& name)
{
    // Standard records are added after construction, so every drawing made by create has a
    // non-null active layer, linetype and text style.
    std::shared_ptr<CadDocument> document(new CadDocument(name));
    document->addStandardRecords();
    return document;
}

CadDocument::CadDocument(const QString& name)
    : m_name(name)
    , m_linetypes(*this, QStringLiteral("тип линий"))
    , m_layers(*this, QStringLiteral("слой"))
    , m_textStyles(*this, QStringLiteral("текстовый стиль"))
    , m_modelSpace(*this)
    , m_selectionSets(*this)
    , m_utility(std::make_shared<CadUtility>(*this))
{
    // Keys are upper case because GetVariable and SetVariable upper-case the name before looking
    // it up; both variables start at 0.
    m_intVariables = {{Orthomode, 0}, {Osmode, 0}};
}

CadDocument::~CadDocument() = default;

void CadDocument::addStandardRecords()
{
    for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) m_linetypes.insert(QLatin1String(name));
    m_linetypes.find(QStringLiteral("Continuous"))->setDescription(QStringLiteral("Solid line"));
    m_activeLayer = &m_layers.insert(QStringLiteral("0"));
    m_activeLinetype = m_linetypes.find(QStringLiteral("ByLayer"));
    m_activeTextStyle = &m_textStyles.insert(QStringLiteral("Standard"));
    m_activeTextStyle->SetFont(QStringLiteral("Arial"), false, false, 0, 34);
    registerApplication(QStringLiteral("ACAD"));
}

QString CadDocument::Path() const
{
    if (!m_folder.isEmpty()) return m_folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString CadDocument::FullName() const
{
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(m_name);
}

void CadDocument::SaveAs(const QString& fullName)
{
    const QString path = QFileInfo(withDxfSuffix(fullName)).absoluteFilePath();
    const QString error = DxfWriter::write(*this, path);
    // The writer returns an empty string on success; on failure the name and folder stay as they
    // were, because setFileName is not reached.
    if (!error.isEmpty()) throw CadError::refused(error);
    setFileName(path);
}

void CadDocument::setFileName(const QString& fullName)
{
    const QFileInfo file(fullName);
    m_folder = file.absolutePath();
    m_name = file.fileName();
}

CadRef<CadUtility> CadDocument::Utility() const
{
    return CadRef<CadUtility>(m_utility);
}

template <typename Record>
Record* CadDocument::ownRecord(const CadRef<Record>& record) const
{
    const std::shared_ptr<Record> object = record.get();
    // Ownership is compared by drawing address, so a record of another drawing is refused even
    // when it has the same name.
    if (&object->document() != this) throw CadError::refused(QStringLiteral("Объект другого чертежа: %1").arg(object->Name()));
    return object.get();
}

template <typename Record>
static CadRef<Record> refOf(const CadSymbolTable<Record>& table, Record* record)
{
    // A linear search turns a raw active pointer back into a shared reference; an empty reference
    // comes back when no record matches.
    for (const auto& entry : table.records())
        if (entry.get() == record) return CadRef<Record>(entry);
    return {};
}

CadRef<CadLayer> CadDocument::ActiveLayer() const
{
    return refOf(m_layers, m_activeLayer);
}

void CadDocument::setActiveLayer(const CadRef<CadLayer>& layer)
{
    m_activeLayer = ownRecord(layer);
}

CadRef<CadLinetype> CadDocument::ActiveLinetype() const
{
    return refOf(m_linetypes, m_activeLinetype);
}

void CadDocument::setActiveLinetype(const CadRef<CadLinetype>& linetype)
{
    m_activeLinetype = ownRecord(linetype);
}

CadRef<CadTextStyle> CadDocument::ActiveTextStyle() const
{
    return refOf(m_textStyles, m_activeTextStyle);
}

void CadDocument::setActiveTextStyle(const CadRef<CadTextStyle>& style)
{
    m_activeTextStyle = ownRecord(style);
}

QVariant CadDocument::GetVariable(const QString& name) const
{
    const QString key = name.toUpper();
    if (m_intVariables.contains(key)) return m_intVariables.value(key);
    if (key == QLatin1String("CLAYER")) return m_activeLayer->Name();
    if (key == QLatin1String("CELTYPE")) return m_activeLinetype->Name();
    if (key == QLatin1String("TEXTSTYLE")) return m_activeTextStyle->Name();
    if (key == QLatin1String("DWGNAME")) return m_name;
    if (key == QLatin1String("DWGPREFIX")) return Path() + QLatin1Char('/');
    throw CadError::refused(QStringLiteral("Системная переменная не поддерживается: %1").arg(name));
}

void CadDocument::SetVariable(const QString& name, const QVariant& value)
{
    const QString key = name.toUpper();
    bool ok = false;
    // Read-only DWGNAME and DWGPREFIX fall through to the final refusal; CLAYER, CELTYPE and
    // TEXTSTYLE look the record up by name and pass it through the same ownership check as the
    // setters.
    if (m_intVariables.contains(key)) {
        const int number = value.toInt(&ok);
        // SetVariable("orthomode", 2) is refused because ORTHOMODE takes only 0 or 1, while OSMODE
        // takes any non-negative integer such as 7; a value that does not convert to an integer is
        // refused too.
        if (!ok || number < 0 || (key == Orthomode && number > 1))
            throw CadError::refused(QStringLiteral("Недопустимое значение %1: %2").arg(name, value.toString()));
        m_intVariables[key] = number;
    } else if (key == QLatin1String("CLAYER"))
        setActiveLayer(m_layers.Item(value.toString()));
    else if (key == QLatin1String("CELTYPE"))
        setActiveLinetype(m_linetypes.Item(value.toString()));
    else if (key == QLatin1String("TEXTSTYLE"))
        setActiveTextStyle(m_textStyles.Item(value.toString()));
    else
        throw CadError::refused(QStringLiteral("Системную переменную нельзя изменить: %1").arg(name));
}

void CadDocument::Regen()
{
    notifyUpdated();
}

CadBox CadDocument::extents() const
{
    CadBox box;
    // Only entities whose layer record reports itself visible add to the box; an empty box comes
    // back when none do.
    for (const auto& entity : m_modelSpace.entities())
        if (entity->layerRecord().isVisible()) box.add(entity->extents());
    return box;
}

void CadDocument::setView(const CadView& view)
{
    m_view = view;
    if (const auto application = host()) application->notifyViewChanged(*this);
}

void CadDocument::notifyUpdated()
{
    if (const auto application = host()) application->notifyUpdated(*this);
}

TextMeasurer& CadDocument::textMeasurer() const
{
    // The measurer is created on first use, which is why the member is mutable; setTextMeasurer
    // replaces it.
    if (!m_measurer) m_measurer = std::make_shared<FreeTypeTextMeasurer>();
    return *m_measurer;
}

// A file's entry for an application already known (ACAD) brings its handle along.
void CadDocument::registerApplication(const QString& name, const QString& sourceHandle)
{
    // Names are matched through CadNames::key, so no application is listed twice; an existing
    // entry keeps its first non-empty handle, e.g. ACAD, registered with no handle at creation,
    // takes the handle a file gives it.
    for (RegisteredApplication& known : m_applications)
        if (CadNames::key(known.name) == CadNames::key(name)) {
            if (known.sourceHandle.isEmpty()) known.sourceHandle = sourceHandle;
            return;
        }
    m_applications.push_back({name, sourceHandle});
}
