#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadRef.h"

class CadDocument;
class CadInput;
class TextMeasurer;

// What a view of the drawings (the CAD workspace) is told. Routines update after every entity
// they draw, so a listener schedules its repaint rather than painting at once.
class CadHostListener {
public:
    virtual ~CadHostListener() = default;
    // A drawing was opened, made or closed, or another one became active.
    virtual void documentsChanged() {}
    // A routine asked for the drawing to be shown again (Update, Regen).
    virtual void drawingUpdated(CadDocument&) {}
    // The drawing was zoomed.
    virtual void viewChanged(CadDocument&) {}
};

// The program's own CAD: it holds the open drawings and the active one, and stands where the
// routines expect a running CAD application. A new drawing can be refused (tests make it
// so), which the attach takes for a CAD that is not there.
class CadApplication : public std::enable_shared_from_this<CadApplication> {
public:
    static std::shared_ptr<CadApplication> create(const QString& name = QStringLiteral("Сартол CAD"));
    CadApplication(const CadApplication&) = delete;
    CadApplication& operator=(const CadApplication&) = delete;

    // The title of the CAD's window.
    QString Name() const { return m_name; }
    // Refused when no drawing is open.
    CadRef<CadDocument> ActiveDocument() const;
    void setActiveDocument(const CadRef<CadDocument>& document);
    // Shows the whole drawing, or the window between two corners, in the active drawing.
    void ZoomExtents();
    void ZoomWindow(const CadPoint& lowerLeft, const CadPoint& upperRight);
    // Shows what changed in the active drawing.
    void Update();

    // The open drawings.
    int documentCount() const { return int(m_documents.size()); }
    CadRef<CadDocument> document(int index) const;
    // A new empty drawing, made active; refused when new drawings are not allowed.
    CadRef<CadDocument> NewDocument();
    // A DXF file, made active; a file already open is made active again. Refused with the
    // reader's message when the file cannot be read.
    CadRef<CadDocument> OpenDocument(const QString& path);
    // A drawing made elsewhere (a test, an import), opened and made active.
    CadRef<CadDocument> adopt(std::shared_ptr<CadDocument> document);
    void CloseDocument(const CadRef<CadDocument>& document);
    bool holds(const CadDocument& document) const;
    void setNewDocumentsAllowed(bool allowed) { m_newAllowed = allowed; }

    // Who answers the drawings' questions; none refuses them.
    CadInput* input() const { return m_input; }
    void setInput(CadInput* input) { m_input = input; }
    // The measurer every drawing of the host uses (FreeType unless replaced).
    std::shared_ptr<TextMeasurer> textMeasurer();
    void setTextMeasurer(std::shared_ptr<TextMeasurer> measurer);

    void addListener(CadHostListener* listener);
    void removeListener(CadHostListener* listener);
    void notifyUpdated(CadDocument& document);
    void notifyViewChanged(CadDocument& document);

private:
    explicit CadApplication(const QString& name) : m_name(name) {}
    void notifyDocumentsChanged();

    QString m_name;
    std::vector<std::shared_ptr<CadDocument>> m_documents;
    std::weak_ptr<CadDocument> m_active;
    CadInput* m_input = nullptr;
    std::shared_ptr<TextMeasurer> m_measurer;
    std::vector<CadHostListener*> m_listeners;
    bool m_newAllowed = true;
    int m_newNumber = 0;
};
