#pragma once

#include <QDialog>

class QLabel;

// The wait window: two centred lines set by the caller, shown without waiting while a long
// operation runs and closed by it; Esc closes it.
class frmMess : public QDialog {
    Q_OBJECT
public:
    explicit frmMess(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
