/*
 * Keeps the open drawings as shared pointers and the active one as a weak pointer, and tells
 * registered listeners when drawings, views or the list change. New and opened drawings both pass
 * through adopt, which links them to this host and to the shared text measurer, appends them and
 * makes them active. Zoom and update calls act on the active drawing and fail with a refusal when
 * there is none.
 */
#include "platform/drawing/CadApplication.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/DxfReader.h"
#include "platform/drawing/FreeTypeTextMeasurer.h"

// adopt calls shared_from_this, so every instance has to be owned by a shared_ptr from the start.
std::shared_ptr<CadApplication> CadApplication::create(const QString& name)
{
    return std::shared_ptr<CadApplication>(new CadApplication(name));
}

CadRef<CadDocument> CadApplication::ActiveDocument() const
{
    // Empty when no drawing has been made active, or when the last open one was closed.
    const std::shared_ptr<CadDocument> active = m_active.lock();
    if (!active) throw CadError::refused(QStringLiteral("Нет открытого чертежа"));
    return CadRef<CadDocument>(active);
}

void CadApplication::setActiveDocument(const CadRef<CadDocument>& document)
{
    const std::shared_ptr<CadDocument> object = document.get();
    // Only a drawing in the open list can become active. Membership is checked by object address,
    // so a closed drawing is refused.
    if (!holds(*object)) throw CadError::refused(QStringLiteral("Чертеж не открыт: %1").arg(object->Name()));
    m_active = object;
    notifyDocumentsChanged();
}

void CadApplication::ZoomExtents()
{
    const std::shared_ptr<CadDocument> drawing = ActiveDocument().get();
    const CadBox box = drawing->extents();
    if (box.isEmpty()) return;
    // Centres the view on the extents. Each side is floored at 1e-6 so a flat box still gives a
    // nonzero size: (0,0)–(10,0) gives centre (5,0) and 10 by 1e-6.
    drawing->setView({(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, std::max(box.max.x - box.min.x, 1e-6),
                      std::max(box.max.y - box.min.y, 1e-6)});
}

void CadApplication::ZoomWindow(const CadPoint& lowerLeft, const CadPoint& upperRight)
{
    const std::shared_ptr<CadDocument> drawing = ActiveDocument().get();
    const double width = std::abs(upperRight.x - lowerLeft.x);
    const double height = std::abs(upperRight.y - lowerLeft.y);
    // Corners may come in any order because of abs. Only a frame that is empty both ways is
    // refused; a flat frame gets its zero side raised to 1e-6.
    if (width == 0 && height == 0) throw CadError::refused(QStringLiteral("Рамка показа пуста"));
    drawing->setView({(lowerLeft.x + upperRight.x) / 2, (lowerLeft.y + upperRight.y) / 2, std::max(width, 1e-6),
                      std::max(height, 1e-6)});
}

void CadApplication::Update()
{
    ActiveDocument()->notifyUpdated();
}

CadRef<CadDocument> CadApplication::document(int index) const
{
    // Indices are zero-based.
    if (index < 0 || index >= documentCount()) throw CadError::refused(QStringLiteral("Нет чертежа с номером %1").arg(index));
    return CadRef<CadDocument>(m_documents[size_t(index)]);
}

CadRef<CadDocument> CadApplication::NewDocument()
{
    if (!m_newAllowed) throw CadError::refused(QStringLiteral("Новый чертеж создать нельзя"));
    // The counter increments before use, so the first name is "Чертеж1.dxf", and a number is not
    // reused after its drawing closes.
    return adopt(CadDocument::create(QStringLiteral("Чертеж%1.dxf").arg(++m_newNumber)));
}

CadRef<CadDocument> CadApplication::OpenDocument(const QString& path)
{
    const QString fullName = QFileInfo(path).absoluteFilePath();
    // A path already open, compared as absolute path text, is made active again instead of being
    // read a second time.
    for (const auto& open : m_documents)
        if (open->FullName() == fullName) {
            setActiveDocument(CadRef<CadDocument>(open));
            return CadRef<CadDocument>(open);
        }
    DxfReader::Result read = DxfReader::read(fullName);
    if (!read.document) throw CadError::refused(read.error);
    return adopt(std::move(read.document));
}

CadRef<CadDocument> CadApplication::adopt(std::shared_ptr<CadDocument> document)
{
    // Host and measurer are set before the drawing joins the list and listeners hear of it, so a
    // listener always sees it ready.
    document->setHost(shared_from_this());
    document->setTextMeasurer(textMeasurer());
    m_documents.push_back(document);
    m_active = document;
    notifyDocumentsChanged();
    return CadRef<CadDocument>(document);
}

void CadApplication::CloseDocument(const CadRef<CadDocument>& document)
{
    const std::shared_ptr<CadDocument> object = document.lock();
    const auto found = std::find(m_documents.begin(), m_documents.end(), object);
    // A reference that has expired, or one to a drawing no longer listed, is ignored.
    if (!object || found == m_documents.end()) return;
    m_documents.erase(found);
    // When the active drawing closes, the last one in the list takes its place.
    if (m_active.lock() == object) m_active = m_documents.empty() ? std::weak_ptr<CadDocument>() : m_documents.back();
    notifyDocumentsChanged();
}

bool CadApplication::holds(const CadDocument& document) const
{
    return std::any_of(m_documents.begin(), m_documents.end(), [&](const auto& d) { return d.get() == &document; });
}

std::shared_ptr<TextMeasurer> CadApplication::textMeasurer()
{
    // Created on first need and then shared by every drawing.
    if (!m_measurer) m_measurer = std::make_shared<FreeTypeTextMeasurer>();
    return m_measurer;
}

void CadApplication::setTextMeasurer(std::shared_ptr<TextMeasurer> measurer)
{
    m_measurer = std::move(measurer);
    // A new measurer reaches every drawing already open, not only later ones.
    for (const auto& document : m_documents) document->setTextMeasurer(m_measurer);
}

void CadApplication::addListener(CadHostListener* listener)
{
    m_listeners.push_back(listener);
}

void CadApplication::removeListener(CadHostListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void CadApplication::notifyUpdated(CadDocument& document)
{
    // Loops over a copy, so a listener that adds or removes listeners during the call does not
    // disturb the loop. Listeners are not owned and must be removed before they are destroyed.
    for (CadHostListener* listener : std::vector<CadHostListener*>(m_listeners)) listener->drawingUpdated(document);
}

void CadApplication::notifyViewChanged(CadDocument& document)
{
    for (CadHostListener* listener : std::vector<CadHostListener*>(m_listeners)) listener->viewChanged(document);
}

void CadApplication::notifyDocumentsChanged()
{
    for (CadHostListener* listener : std::vector<CadHostListener*>(m_listeners)) listener->documentsChanged();
}
