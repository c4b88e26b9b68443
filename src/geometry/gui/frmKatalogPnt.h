#pragma once

#include <QDialog>

class PoolPointsModel;
class QPushButton;
class QTreeView;

// "Каталог точек проекта": every point of the current project's pool, for the metrics
// editor to pick one. It only reports the choice; the model is not touched. Each showing
// starts without a choice and lists the pool as it is then.
class frmKatalogPnt : public QDialog {
    Q_OBJECT
public:
    explicit frmKatalogPnt(QWidget* owner = nullptr);

    // The pool position (from 1) of the row clicked last, −1 for none; how it was closed.
    int numPoint = -1;
    bool prznOk = false;
    bool prznCan = false;

    // The position chosen: OK pressed after a row was clicked; 0 otherwise.
    int chosenPosition() const { return prznOk && !prznCan && numPoint > 0 ? numPoint : 0; }

    QTreeView* lstKat() const { return m_list; }
    PoolPointsModel* points() const { return m_points; }
    QPushButton* OKButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Closing by the frame or Esc counts as "Cancel".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PoolPointsModel* m_points = nullptr;
    QTreeView* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
