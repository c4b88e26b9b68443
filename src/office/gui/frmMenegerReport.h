#pragma once

#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The report manager: the sizes and drawing options of the state act sheet on tab "План",
// the coordinate catalogue's options on tab "Каталоги". Each control mirrors a setting in
// memory (or, the row field, numStrokExcel). "Формировать" stores them all, then starts the
// output of the open tab and closes the dialog once that has been made; "Отмена" stores
// nothing. The outputs are the shell's hooks makeGAkt and makeKatalog.
class frmMenegerReport : public QDialog {
    Q_OBJECT
public:
    enum Tab { PlanTab = 0, KatalogTab = 1 };

    // The report manager of the owner shown modeless on the tab: made, loaded and centred
    // on the screen when none is open, else the open one as the user left it. The metrics
    // editor shows it on KatalogTab.
    static frmMenegerReport* showOn(Tab tab, QWidget* owner);

    // Loads the settings into the controls. Loading also sets autoDate and optAdrUch from
    // the hidden frames, which makes both true.
    explicit frmMenegerReport(QWidget* owner = nullptr);
    ~frmMenegerReport() override;

    // The controls, named as in the layout, for the dialog's own use and for tests.
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtSizeText = nullptr;
    QLineEdit* txtSizeProm = nullptr;
    QLineEdit* txtSizeSquare = nullptr;
    QLineEdit* txtSizeSmeg = nullptr;
    QLineEdit* txtHeightPoints = nullptr;
    QLineEdit* txtRadiusA = nullptr;
    QLineEdit* txtDotr = nullptr;
    QPushButton* cmdDef = nullptr;
    QCheckBox* chkUgod = nullptr;
    QCheckBox* chkShtrihObmeg = nullptr;
    QCheckBox* chkNumPoints = nullptr;
    QCheckBox* chkNumPointsVnutr = nullptr;
    QCheckBox* chkTablCoord = nullptr;
    QCheckBox* ChkScaleAuto = nullptr;
    QCheckBox* chkSnapShablon = nullptr;
    QCheckBox* chkPovtor = nullptr;
    QCheckBox* chkSklFio = nullptr;
    QCheckBox* chkSmegAsOF = nullptr;
    QGroupBox* fraTablCoord = nullptr;
    QCheckBox* chkTablCoord_Lenght = nullptr;
    QLineEdit* txtNumStrok = nullptr;
    QCheckBox* chkSostavil = nullptr;
    QLineEdit* txtSostavil = nullptr;
    QCheckBox* chkProveril = nullptr;
    QLineEdit* txtProveril = nullptr;
    QCheckBox* chkPorNomInNamePnt = nullptr;
    QCheckBox* chkUgodToExcel = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    // The hidden frames "Карточка" and "Госакт", never shown.
    QGroupBox* fraCard = nullptr;
    QCheckBox* chkAutoDate = nullptr;
    QGroupBox* fraGAkt = nullptr;
    QRadioButton* optAdr1 = nullptr;
    QRadioButton* optAdr2 = nullptr;

    // "По умолчанию": the default sizes into the size boxes; nothing is stored.
    void cmdDef_Click();
    // "Формировать".
    void cmdOK_Click();
    // The coordinate table's frame follows "таблица координат"; its tick stays.
    void chkTablCoord_Click();

private:
    void createOptionBoxes();
    QWidget* buildPlanTab();
    QWidget* buildKatalogTab();
    QGroupBox* buildSizesFrame();
    QGroupBox* buildOptionsFrame();
    QGroupBox* buildCoordinateTableFrame();
    QWidget* buildHiddenFrames();
    void Load();
    // The controls into the settings; false, with nothing stored, when a size is no number.
    bool store();
    // The seven sizes, or nothing after the user was told which one is no size.
    std::optional<std::vector<double>> typedSizes();
    void refuseSize(QLineEdit& box, const QString& label);
    // The open tab's output; true once it has been made.
    bool formPlan();
    bool formKatalog();
    void centreOnScreen();
};
