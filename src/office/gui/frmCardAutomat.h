#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Печать карточек": the user types an interval of document numbers of the current project
// and "Печать" prints the parcel card of each (app().hooks.cardAutomat, skipped while no card
// filler is installed); the dialog stays open. "Отмена" only hides it, so the next opening
// shows the same interval and option.
class frmCardAutomat : public QDialog {
    Q_OBJECT
public:
    // The owner's dialog, made on first use and kept, shown modal over the owner.
    static frmCardAutomat* showOver(QWidget* owner);

    explicit frmCardAutomat(QWidget* owner = nullptr);

    QLineEdit* txtInterval = nullptr;
    QCheckBox* chkDoubleSide = nullptr;  // "печать с двух сторон"
    QPushButton* cmdRunAutomat = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdRunAutomat_Click();
    void cmdCancel_Click();

private:
    QWidget* buildIntervalFrame();
};
