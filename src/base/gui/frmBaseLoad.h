#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

#include "base/BulkLoad.h"
#include "base/BulkLoadView.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Загрузка данных в базу": loads every exchange file of a chosen folder tree into the base
// (BulkLoad does the work). A top-level window of its own, made once and kept for the
// program's run, so that closing it keeps what is left to load. While the tree is walked
// both buttons wait; while files are stored "Обзор..." waits and "Загрузить в базу"
// becomes "Остановить".
class frmBaseLoad : public QWidget, private BulkLoadView {
    Q_OBJECT
public:
    explicit frmBaseLoad(QWidget* parent = nullptr);

    // The window, made on first use, shown without blocking (mdlBaseRefr.FillBase).
    static frmBaseLoad* FillBase();

    // "Обзор...": choose a folder and build the list.
    void Command1_Click();
    // "Загрузить в базу", during a run "Остановить".
    void Command2_Click();
    // The folder dialog; empty when none was chosen.
    QString PickFolder();

    BulkLoad& loading() { return m_loading; }

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QTreeWidget* lstV = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void foldersWalked(int count) override;
    void filesCollected(int count) override;
    void listRead(const QStringList& paths) override;
    void fileState(const QString& path, const QString& state) override;
    void letEventsRun() override;

    QPushButton* button(const char* name, const QString& caption, const QRect& twips);
    QLabel* label(const char* name, const QString& caption, int top);

    BulkLoad m_loading{*this};
    QHash<QString, QTreeWidgetItem*> m_rows;
    QElapsedTimer m_sinceEvents;
};
