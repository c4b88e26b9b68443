#pragma once

#include <QHash>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "geometry/gui/MetricsOutlets.h"
#include "tree/MetricsEditor.h"

class MDIfrmMain;
class MetricsGrid;
class MetricsGridModel;
class QAction;
class QBoxLayout;
class QFrame;
class QLabel;
class QMdiSubWindow;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class mProj;
class mVnutrKontur;
template <class V>
class KeyedList;

// The metrics editor, "Редактор метрики": a child window of the main window's client area
// showing one contour of the current project as a grid of its points, edited in place.
// It works on the contour's own key list (colKoord) and on the pool's points, so a moved
// point moves in every contour using it. The list of inner contours holds those
// of the parcel or land use shown (objOwner), beside the grid or, in a window too narrow
// for both, below it; the toolbar's commands change the contour.
// The object outlives its closing; closing forgets the contour.
class frmMetrics : public QWidget, public MetricsEditor {
    Q_OBJECT
public:
    // closeByFrame is called when the user closes the window by its frame: it is to toggle
    // the window off as "Редактор метрики" does.
    frmMetrics(MDIfrmMain& main, std::function<void()> closeByFrame);
    ~frmMetrics() override;

    // Opens (load) or closes (unload) the window.
    void setShown(bool shown);
    bool isOpen() const { return m_open; }
    // The subsystems the commands hand on to; the buttons follow what is set.
    void setOutlets(MetricsOutlets outlets);

    // MetricsEditor
    void ReadKoordPolygon(ContourKeys contour, std::shared_ptr<ContourObject> owner) override;
    void ClearAll() override;

    // Refills the grid from colKoord: control marks, orientation, area and perimeter reset.
    void refreshKoor();
    void RefreshKontList();
    // Area and perimeter of the last catalogue run into the status bar, or their bare titles.
    void toStatusbar();
    void toStatusbar0();

    // The toolbar's dispatcher: the pending attribute edits written back first.
    void buttonClick(const QString& key);
    // The commands, on the grid's current row.
    void comput();
    void addNewPoint();
    void addExPoint();
    void delPoint();
    void chClock();
    void makeF();
    void toWriter();
    void ControlAdd() { setControl(true); }
    void ControlDel() { setControl(false); }
    void KontAdd();
    void KontOpen();
    void OpenVnConturGr();
    void KontDel();
    void KontSav();

    // The state and the controls, for the commands and for the tests.
    const ContourKeys& colKoord() const { return m_colKoord; }
    const std::shared_ptr<ContourObject>& objOwner() const { return m_objOwner; }
    MetricsGrid* mGrid() const { return m_grid; }
    MetricsGridModel* gridModel() const { return m_model; }
    QLabel* statusPanel(int number) const { return m_panels.at(std::size_t(number - 1)); }
    QTreeWidget* lstKont() const { return m_list; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    QAction* button(const QString& key) const { return m_buttons.value(key); }
    QMdiSubWindow* subWindow() const { return m_sub; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void arrangeForWidth(int width);
    void buildToolbar();
    QWidget* buildContourPane();
    void buildStatusBar();
    void enableOutletButtons();
    void listItemClicked(QTreeWidgetItem* item);
    void cellEdited(int row, int column);
    void afterEdit();
    void refillKeepingCursor();
    void setControl(bool control);
    void markModified();
    // The project of the contour shown, while it is the current one; null otherwise. The
    // contour is shown and changed only then: the points its keys name are that project's.
    std::shared_ptr<mProj> contourProject() const;
    // Inner contours: those of the parcel or land use shown; null for any other owner.
    KeyedList<std::shared_ptr<mVnutrKontur>>* innerContours() const;
    // A contour loaded for the owner joins its inner contours, shown as the last of them.
    void addInnerContour(const std::shared_ptr<mVnutrKontur>& contour);
    std::shared_ptr<mVnutrKontur> selectedInnerContour() const;
    std::shared_ptr<mVnutrKontur> innerContour(const QString& key) const;
    void showLastInnerContour(const std::shared_ptr<mVnutrKontur>& contour);
    bool kontAddFromFile(const QString& path, QStringList& failures);
    void afterLoading(bool loaded);
    void redraw();
    // Window place
    void placeWindow();
    void storePlace();

    MDIfrmMain& m_main;
    std::function<void()> m_closeByFrame;
    MetricsOutlets m_outlets;
    ContourKeys m_colKoord;
    std::weak_ptr<mProj> m_contourProject;
    std::shared_ptr<ContourObject> m_objOwner;
    std::shared_ptr<mVnutrKontur> m_selVnKontur;

    QToolBar* m_toolbar = nullptr;
    QHash<QString, QAction*> m_buttons;
    MetricsGridModel* m_model = nullptr;
    MetricsGrid* m_grid = nullptr;
    QBoxLayout* m_middle = nullptr;
    QFrame* m_separator = nullptr;
    QWidget* m_contourPane = nullptr;
    std::optional<bool> m_beside;
    QTreeWidget* m_list = nullptr;
    QStatusBar* m_statusBar = nullptr;
    std::array<QLabel*, 3> m_panels{};
    QMdiSubWindow* m_sub = nullptr;
    bool m_open = false;
    // The cell typed into, until its editor has closed.
    int m_editedRow = 0;
    int m_editedColumn = -1;
};
