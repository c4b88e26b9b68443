#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "editors/GroundsRows.h"
#include "editors/OwnerXmlFields.h"
#include "editors/gui/SemForm.h"

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QTreeWidget;
class MaskEdBox;
class SemPages;
class jTComboD;
class mOwner;
struct GroundsFields;

// The owner editor "Власник": the owner's IN4 fields (name, share, address, codes,
// passport, category, privilege) on the pages "Власник" and "Пільги", the grounds
// documents as a list with its edit boxes on "Підстава", and the right of use with its
// grantee on "Право користування" (OwnerXmlFields). In group mode the IN4 fields each
// keep in their control's tag the value shown, and writing changes only the fields the
// user changed: grounds and XML-only data of the owners of a group stay as they are.
// Controls are named as the dictionary assignments and the jump to a field name them.
class frmZemVla : public SemForm {
    Q_OBJECT
public:
    explicit frmZemVla(QWidget* parent = nullptr);

    void ClearSemVlasnik();
    void ReadSemVlasnik(mOwner& owner, bool selMode);
    void WriteSemVlasnik(mOwner& owner, bool selMode);

    SemPages* pages() const { return m_pages; }

private:
    // --- Building (frmZemVlaPages.cpp) ---
    void buildPages();
    void buildOwnerPage(QFrame& page);
    void buildGroundsPage(QFrame& page);
    void buildLegalModePage(QFrame& page);
    void buildPrivilegePage(QFrame& page);
    void separator(QGridLayout& grid);
    void connectEvents();

    // --- Values ---
    template <class Control>
    Control* named(const QString& name) const
    {
        return findChild<Control*>(name);
    }
    void readIn4(const mOwner& owner, bool keepTags);
    // The members it stored.
    OwnerXmlFields::Members writeIn4(mOwner& owner, bool selMode);
    bool groundsEdited() const;
    OwnerXmlValues xmlValues() const;
    void showXml(const OwnerXmlValues& values);
    void clearControls(const QStringList& names);

    // --- Grounds ---
    void fillGrounds(const mOwner& owner);
    GroundsFields groundsToWrite(const mOwner& owner) const;
    void showGroundsBoxes(const GroundsFields& shown);
    void showRows();
    void showRow(int row);
    void selectRow(int row);
    void toolbarAction(const QString& key);

    // --- Events ---
    void nameChanged();

    SemPages* m_pages = nullptr;
    // The controls of the IN4 fields, in the order of their bindings: a group writes them
    // into every owner, so they are looked up once.
    std::vector<QWidget*> m_in4Controls;
    QTreeWidget* m_lstVDocPid = nullptr;
    QToolBar* m_tlbDoc = nullptr;
    QPlainTextEdit* m_additionalInfo = nullptr;
    GroundsRows m_rows;
    bool m_fillingRows = false;
    // What the XML controls showed after the last read.
    std::unique_ptr<OwnerXmlValues> m_shownXml;
    int m_separators = 0;
};
