#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class BaseRecord;
class BaseRecordSet;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class SplitterBar;

// "Менеджер Базы данных": what the last search of the base found, from the two shared
// record sets the plan draws too. The user searches by a text and a kind, checks records,
// opens the checked ones as projects, drops them from the sets, or empties both sets.
//
// A listing lets events through after each record so that Esc stops it; meanwhile the
// window's own commands (toolbar, search box, header clicks) wait and run when it ends,
// and the listing walks a copy of each set, so nothing changes what it walks.
class frmBase : public QWidget {
    Q_OBJECT
public:
    explicit frmBase(QWidget* parent = nullptr);
    ~frmBase() override;

    // The window of the program, made on first use over the owner, shown and refilled
    // (the base operations' "show the base manager").
    static frmBase* ShowBaseManager(QWidget* owner);

    // Refills the list from both sets; 0 always.
    qint16 refreshSp();
    // Opens every checked record as a project of its own and drops it from its set.
    void toSartol();
    // Drops every checked record from its set; 0 always.
    qint16 delitSelOtobr();
    // Empties both sets, the list and the plan's base layer.
    void ClearAllOtobr();
    // Sets or removes every item's check mark.
    void SeleListLok(bool check);
    // The search box's Enter: empties the sets, then searches the base when there is a text.
    void searchFromBox();

    // The header image of a list column (0-based): "ch2", "ch1", "ch0", "up", "dw" or "".
    QString headerImage(int column) const { return m_headerImages.value(column); }
    bool listing() const { return m_listing; }

    QToolBar* ToolbarLok = nullptr;
    QAction* editAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* clearAction = nullptr;
    QWidget* PicS = nullptr;
    QLabel* mainL[3] = {};
    QComboBox* cmbS = nullptr;
    QLineEdit* mainT = nullptr;
    QWidget* PicLok = nullptr;
    QTreeWidget* lstV = nullptr;
    QLabel* lblLok = nullptr;
    SplitterBar* imgSplitterV = nullptr;
    QWidget* PicInt = nullptr;
    QTreeWidget* lstVIn = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* panels[3] = {};
    QProgressBar* ProgressBarLok = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class ListingScope;
    using Snapshot = std::vector<std::shared_ptr<BaseRecord>>;

    void buildToolbar();
    void buildSearchStrip();
    void buildUpperPane();
    void buildLowerPane();
    void buildStatusBar();
    QLabel* captionBar(QWidget* parent, const QString& text, bool active);

    void listSet(const Snapshot& records, QChar keyLetter);
    void addItem(const BaseRecord& record, const QString& key);
    void showCounts();
    void load();
    void layOut();
    void placeUpperPane(int heightPixels);
    void splitterStep(int stepTwips);

    void itemChanged(QTreeWidgetItem* item, int column);
    void headerClicked(int column);
    void checkColumnClicked();
    void sortColumnClicked(int column);
    void setHeaderImage(int column, const QString& key);
    void kindChosen(int index);
    // Runs the command now, or when the running listing ends.
    void whenIdle(std::function<void()> command);
    std::vector<QTreeWidgetItem*> checkedItems() const;
    void openRecord(BaseRecordSet& set, const QString& name);

    qint16 searchKind = 0;
    QStringList m_checked;  // keys of the checked items
    bool stopListing = false;
    qint32 listPos = 0;
    bool m_listing = false;
    bool m_settingMarks = false;
    bool m_loaded = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_belowSplitter = 0;  // pixels between the splitter and the status bar
    QHash<int, QString> m_headerImages;
    std::vector<std::function<void()>> m_waiting;
    QTimer tmrRefLok;
};
