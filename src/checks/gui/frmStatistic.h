#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStatusBar;
class QToolBar;
class QTreeView;
class FindingsModel;

// The findings window, a child of the main window's client area: the status filters and
// the sort button (Toolrep), the list of findings (lstRep) and the counts (StatusBar1).
// While it is loaded the checks report (flagStatLoaded); closing it unloads it.
//
// The description column takes what the first three leave. In a window narrower than the
// designed one, all four give way (FittedColumns) down to what their headers need, so that
// nothing lies beyond the window's edge; otherwise the first three keep the widths the
// user gives them.
class frmStatistic : public QWidget {
    Q_OBJECT
public:
    // The loaded window, or null.
    static frmStatistic* instance();
    // Shows the window in the client area, loading it first when needed, at the front.
    static frmStatistic* showIn(QMdiArea& clientArea);

    ~frmStatistic() override;

    // Empties the list; the store keeps its findings.
    void clearList();
    // Adds the rows the flags let through and writes the status bar.
    void Fill_lstRep(bool flagRed, bool flagYellow, bool flagGreen, bool flagSort);
    // The end of a run: the three statuses pressed, sort released, every finding listed.
    void listAll();
    // The list filled again from the store as the buttons stand, after the store changed.
    void refill();

    QToolBar* toolbar() const { return m_toolbar; }
    QTreeView* list() const { return m_list; }
    QStatusBar* statusBar() const { return m_statusBar; }
    // The text of status-bar panel 1 to 4.
    QString panelText(int panel) const;
    // The state of toolbar button 1 to 4.
    bool isPressed(int button) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmStatistic();
    void buildToolbar();
    void buildList();
    void buildStatusBar();
    void openRow(const QModelIndex& index);
    void fitColumns();
    std::vector<int> fittedWidths(const std::vector<int>& designed, int room) const;

    QToolBar* m_toolbar = nullptr;
    QTreeView* m_list = nullptr;
    QStatusBar* m_statusBar = nullptr;
    FindingsModel* m_model = nullptr;
    std::array<QAction*, 4> m_buttons{};
    std::array<QLabel*, 4> m_panels{};
    QPointer<QMdiSubWindow> m_sub;
    // The first three columns have the widths the last fit gave them.
    bool m_columnsFitted = false;
};
