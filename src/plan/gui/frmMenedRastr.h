#pragma once

#include <QDialog>

class QStatusBar;
class QTableWidget;
class QToolBar;

// "Менеджер растров": every raster of the program in a grid (shown or not, its file), and the
// buttons "add" (a raster from an image with its world file), "rem" (the chosen raster) and
// "save" (the chosen raster with its world file). It holds nothing of its own: the grid is
// refilled from the container after every button, and choosing a row sets the container's
// active raster.
class frmMenedRastr : public QDialog {
    Q_OBJECT
public:
    explicit frmMenedRastr(QWidget* parent = nullptr);

    QToolBar* tlbrRastr = nullptr;
    QTableWidget* RastrGrid = nullptr;
    QStatusBar* stsBar = nullptr;

    void InitAllRows();
    // The raster of the row becomes the active one.
    void RastrGridSelect(int row, int column);
    // The toolbar's buttons by key: "add", "rem", "save".
    void buttonPressed(const QString& key);

private:
    void initGrid();
    void buildToolbar();
    void fillRow(int row, const class mGeoRastr& raster);
    void saveActive();
};
