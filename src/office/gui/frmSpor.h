#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Укажите правильный вариант": offers the dative of the owner's surname that the last
// declension gave (app().fioFam, its second form app().fioFam2) for correction. "Принять"
// closes it and takes nothing over; no command opens it yet.
class frmSpor : public QDialog {
    Q_OBJECT
public:
    // ownerName: the full name of the owner of the document in hand (the state act's
    // docOwnerName of that document).
    explicit frmSpor(const QString& ownerName, QWidget* owner = nullptr);

    QLabel* lblNameSpor = nullptr;
    QLabel* lblSpor = nullptr;
    QLineEdit* txt1 = nullptr;
    QPushButton* cmd1 = nullptr;
    // The second form and its button, kept out of sight; the button does nothing.
    QLineEdit* txt2 = nullptr;
    QPushButton* cmd2 = nullptr;

    void cmd1_Click();

private:
    QWidget* buildFrame();
};
