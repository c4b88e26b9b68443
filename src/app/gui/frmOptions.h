#pragma once

#include <QDialog>
#include <array>

#include "app/FileAssociation.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

// The options dialog: edits the in-memory settings. "ОК" copies the controls into the
// settings; the land-use column texts and the base file path change them while typing and
// are not undone by "Отмена". Nothing reaches the store before the program ends.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* owner = nullptr);
    ~frmOptions() override;

    // Where the association command writes; the user's own folders unless set.
    void setAssociation(const FileAssociation& association) { m_association = association; }

    // The controls, named as in the layout, for the window's own use and for tests.
    QTabWidget* tabs = nullptr;
    QCheckBox* chkSaveForms = nullptr;
    QCheckBox* chkAutoUpdate = nullptr;
    QCheckBox* chkInitNano = nullptr;
    std::array<QRadioButton*, 3> optOkr{};
    QRadioButton* optOkrKoord_00 = nullptr;
    QRadioButton* optOkrKoord_000 = nullptr;
    QLineEdit* txtChuvstv = nullptr;
    QLineEdit* txtSumj = nullptr;
    QCheckBox* CheckDubl = nullptr;
    QRadioButton* optPO_Sartol = nullptr;
    QRadioButton* optPO_GIS = nullptr;
    QLineEdit* txtVerGis = nullptr;
    QCheckBox* chkUgKVZU = nullptr;
    QCheckBox* chk1051 = nullptr;
    QCheckBox* chkPrznOtr = nullptr;
    QCheckBox* chk_prznSqokr = nullptr;
    QCheckBox* chkAnaliz = nullptr;
    QButtonGroup* optPurpose = nullptr;  // ids 1, 2, 3
    QButtonGroup* optUse = nullptr;      // ids 1, 2, 3
    QCheckBox* chkSectionSave = nullptr;
    QLineEdit* txtUnSmeg = nullptr;
    std::array<QLabel*, 5> lblArea{};  // land-use columns 1 to 5 at 0 to 4
    QLineEdit* txtDefUgod = nullptr;
    QLineEdit* txtServName = nullptr;
    QLineEdit* txtPathBase = nullptr;
    QLabel* lblBrowseBase = nullptr;

    // "ОК": the controls into the settings, then the dialog closes.
    void cmdOK_Click();
    // The association of ".in4" and ".xml" with the program; the dialog stays open.
    void cmdAssoc_Click();
    // A click on the land-use label of column 1 to 5.
    void lblArea_Click(int column);
    // A click on "...": the base file picked in a file dialog.
    void lblBrowseBase_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGeneralTab();
    QWidget* buildComputationTab();
    QWidget* buildIn4Tab();
    QWidget* buildXmlTab();
    QWidget* buildAutoReplaceTab();
    QWidget* buildBasesTab();
    void Load();
    void checkBase();
    int boldArea() const;

    FileAssociation m_association;
};
