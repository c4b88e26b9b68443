#pragma once

#include <QDialog>

class PlanLayerList;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// "Загрузка растров": the web map to lay under the plan (satellite imagery, orthophoto or
// the cadastral map), the satellite imagery version and the detail level. Its choices live on
// in app().mapType, app().tileLevel and the setting VerGoogle; each showing starts at the
// finest level of the remembered map. "Указать область" switches the raster layer on and
// closes with rezLoadRastr set: the plan window then lets the user drag the area.
class frmLoadRastr : public QDialog {
    Q_OBJECT
public:
    // layers: the plan's layer list, whose "Растр" is ticked on acceptance (may be null).
    frmLoadRastr(QWidget* parent, PlanLayerList* layers);

    bool rezLoadRastr = false;

    QRadioButton* OptGogleSat = nullptr;
    QRadioButton* OptOrtoph = nullptr;
    QRadioButton* OptReestr = nullptr;
    QLineEdit* txtVerGoogle = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* SliderZoomLevel = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOk = nullptr;

private:
    void buildControls();
    void chooseMap(int type);
    void levelChanged(int level);
    void versionEdited(const QString& text);
    void accepted();

    PlanLayerList* m_layers;
};
