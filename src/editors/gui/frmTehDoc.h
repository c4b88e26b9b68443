#pragma once

#include <QHash>
#include <QString>
#include <memory>

#include "editors/GroundsRows.h"
#include "editors/gui/SemForm.h"

class QTreeWidget;
class SemPages;
struct DocumentationXmlValues;
class mDocument;

// The documentation editor "Документація": the document's IN4 fields (FL, TD, GA), and
// the technical documentation, the state act with its delivery person and the state
// expertise of the ParcelInfo of the document's first parcel (DocumentationXmlFields),
// on five pages. The grounds of the grant and the executor lie on a frame outside the
// form's visible area: they take the focus from the Enter loop, and reading, writing and
// clearing leave them alone. Only the fields the user changed are written, and in group
// mode no XML: the group view shows no parcel's own values.
class frmTehDoc : public SemForm {
    Q_OBJECT
public:
    // The item data of a document-list row: the chooser's tag (the code) and key ("b"
    // and the code); a row read from the exchange file has neither.
    static constexpr int TagRole = Qt::UserRole;
    static constexpr int KeyRole = Qt::UserRole + 1;

    explicit frmTehDoc(QWidget* parent = nullptr);
    ~frmTehDoc() override;

    void ReadSemDoc(mDocument& document, bool selMode);
    void WriteSemDoc(mDocument& document, bool selMode);
    // Empties the IN4 and XML controls, their tags and the document list; the grounds,
    // the executor, the code lists and the page in front stay.
    void ClearSemDoc();

    SemPages* pages() const { return m_pages; }

    // "Читать данные из владельца": the delivery person from the first owner of the
    // document of the tree's selected node, then shown.
    void readDeliveryFromOwner();

private:
    QWidget* control(const char* name) const;
    void readIn4(const mDocument& document, bool keepTags);
    // True when it stored a value.
    bool writeIn4(mDocument& document, bool selMode) const;
    DocumentationXmlValues xmlValues() const;
    void showXml(DocumentationXmlValues& values, bool deliveryOnly);
    void showDocumentList(const QStringList& codes);

    void documentListAction(const QString& key);
    void groundsAction(const QString& key);
    void selectGroundsRow(int row);
    void showGroundsRow();
    void connectGrounds();

    SemPages* m_pages = nullptr;
    QTreeWidget* m_documentList = nullptr;
    QTreeWidget* m_groundsList = nullptr;
    QHash<QString, QWidget*> m_byName;
    GroundsRows m_grounds;
    // What the XML controls showed after the last read.
    std::unique_ptr<DocumentationXmlValues> m_shownXml;
};
