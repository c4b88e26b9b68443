#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QTimer>
#include <array>

#include "app/ShellWindow.h"

class QLabel;
class QMdiArea;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QTabBar;
class QToolBar;
class QTreeWidget;
class SplitterBar;

// The program's one top-level window: the main toolbar, the tool pane on the left with the
// file navigator above the object tree, the attribute panel and, beside it across a
// movable border, the client area where the plan and the other child windows live, and the
// status bar of nine panels.
class MDIfrmMain : public QMainWindow, public ShellWindow {
    Q_OBJECT
public:
    // Designed sizes, in twips.
    static constexpr int firstToolPaneWidth = 4185;
    static constexpr int minimumNavigatorHeight = 3000;  // also the least left for the tree below it
    static constexpr int minimumToolPaneWidth = 3300;
    static constexpr int splitterThickness = 120;
    static constexpr int statusPanelCount = 9;

    explicit MDIfrmMain(QWidget* parent = nullptr);
    ~MDIfrmMain() override;

    // Places the panes and the window (from the stored layout or as on a first start) and shows it.
    void load();
    void statusUpdate() override;
    void setWorkingControlsEnabled(bool enabled) override;

    int toolPaneWidth() const { return m_toolPaneWidth; }
    int navigatorHeight() const { return m_navigatorHeight; }
    void setToolPaneWidth(int twips);
    void setNavigatorHeight(int twips);
    // The attribute panel's width, stored with the window's layout.
    int attributePanelWidth() const;
    void setAttributePanelWidth(int twips);

    QLabel* statusPanel(int number) const { return m_panels.at(number - 1); }  // 1 to 9
    QString statusIcon(int number) const;
    QStatusBar* statusBarMain() const { return m_statusBar; }
    QToolBar* toolbar() const { return m_toolbar; }
    QProgressBar* progressBar() const { return m_progress; }
    QTimer& progressTimer() { return m_progressTimer; }
    SplitterBar* paneSplitter() const { return m_splitterV; }
    SplitterBar* edgeSplitter() const { return m_splitter; }
    QWidget* toolPane() const { return m_toolPane; }
    QWidget* attributePanel() const { return m_attributePanel; }
    QMdiArea* clientArea() const { return m_clientArea; }

signals:
    // The settings are stored: the program ends.
    void unloaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolPane();
    void buildStatusBar();
    void restoreLayout();
    void makeFirstLayout();
    void storeLayout();
    bool unload();
    bool toolbarButtonPressed(const QString& key) const;

    void layoutToolPane();
    void layoutNavigator();
    void layoutNavigatorContents();
    void layoutTreePane();
    void placeSplitters();
    void onPaneSplitterDragged(int step);
    void onEdgeSplitterDragged(int step);
    void onHistoryTab(int index);
    void showProgress();
    void showClock();
    void setPanelIcon(int number, const QString& key);

    QToolBar* m_toolbar = nullptr;
    QStatusBar* m_statusBar = nullptr;
    std::array<QLabel*, statusPanelCount> m_panels{};
    QWidget* m_toolPane = nullptr;
    QWidget* m_picProj = nullptr;
    QWidget* m_picTre = nullptr;
    QLabel* m_navigatorTitle = nullptr;
    QLabel* m_treeTitle = nullptr;
    QToolBar* m_toolProj = nullptr;
    QToolBar* m_toolBase = nullptr;
    QToolBar* m_toolTreStyle = nullptr;
    QTreeWidget* m_lstProj = nullptr;
    QTreeWidget* m_lstHist = nullptr;
    QTreeWidget* m_treUni = nullptr;
    QTabBar* m_histTab = nullptr;
    QProgressBar* m_progress = nullptr;
    SplitterBar* m_splitterV = nullptr;
    SplitterBar* m_splitter = nullptr;
    QSplitter* m_attributeSplitter = nullptr;
    QWidget* m_attributePanel = nullptr;
    QMdiArea* m_clientArea = nullptr;
    QTimer m_progressTimer;
    QTimer m_clockTimer;
    QMap<QString, QPixmap> m_statusImages;

    int m_toolPaneWidth = firstToolPaneWidth;
    int m_navigatorHeight = 4500;
};
