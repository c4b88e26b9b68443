#pragma once

#include <QHash>
#include <QMainWindow>

#include "editors/FirmFields.h"
#include "editors/FirmRegister.h"

class FirmRegister;
class MaskEdBox;
class QAction;
class QLineEdit;
class QPushButton;
class jTComboD;

// The register of executor firms ("Справочник фирм"): a free-standing window, shown
// without waiting, that edits the executor settings and keeps them as Firms of the
// register (firmRegister()). Opening lists every named Firm (code: its position)
// and selects the current company without filling the fields; choosing a name fills
// them from the first Firm of exactly that name. Save copies the fields into the
// executor settings, every time, then stores the Firm; OK saves and closes, Cancel and
// the title bar close without saving; Delete removes the selected Firm at once. A
// register file that cannot be written is the one thing the window reports.
//
// Its controls carry their names ("cboNazvOrganiz", "txtEDRPOU", "mskLicenseIssuedDate").
// The licence group lies below the buttons, outside the area the window opens with.
class frmFirm : public QMainWindow {
    Q_OBJECT
public:
    explicit frmFirm(QWidget* parent = nullptr);

    // The window, loaded on first use; an open one is shown again without reloading.
    static frmFirm* showTheOne();

    // The combo's shown text and the 23 fields, as the quarter editor fills them.
    QString companyName() const;
    void setCompanyName(const QString& name);
    FirmFields fields() const;
    void setFields(const FirmFields& fields);

    // The fields into the executor settings, then the entry into the register; false
    // when the register file could not be written (the user is told).
    bool WriteReestrXML();
    // The fields from the executor settings.
    void ReadReestrData();

    void mnuRead_Click();
    void mnuDelete_Click();
    void mnuClear_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cboNazvOrganiz_Click();

private:
    void LoadReestrXML();
    void selectCode(int code);
    bool reportWriteFailure(const QString& error);
    void buildMenu();
    void buildControls();
    static FirmRegister& reg();

    jTComboD* m_company = nullptr;
    QHash<QString, QLineEdit*> m_boxes;
};
