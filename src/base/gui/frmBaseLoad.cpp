/*
 * Builds and drives the bulk-loading window. The widget is also the BulkLoadView that its own
 * BulkLoad member reports to, so folder and file counts, the read path list and each file's state
 * come back through the private overrides into the two labels and the three-column list.
 * "Обзор..." has BulkLoad list a chosen folder. The second button starts loading, or asks a
 * running load to stop. letEventsRun keeps the window answering during these blocking calls, which
 * is how a click can reach Command2_Click while load() is still running. m_rows maps each path to
 * its row so that a state report finds the row by path.
 */
#include "base/gui/frmBaseLoad.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

#include "app/gui/CommandSeam.h"
#include "app/gui/Twips.h"
#include "base/mdlApidop.h"

namespace {

const QString kCaption = QStringLiteral("Загрузка данных в базу");
const QString kLoad = QStringLiteral("Загрузить в базу");
// All sizes and positions here are in twips and become pixels through Twips::toPixels when the
// widgets are placed.
constexpr int kInnerWidth = 7575;   // twips
constexpr int kInnerHeight = 7125;
constexpr int kListTop = 720;
// letEventsRun runs the event queue at most once per 40 ms: adding 1000 rows over 200 ms runs it
// about six times, not 1000.
constexpr int kEventsIntervalMs = 40;

}  // namespace

frmBaseLoad::frmBaseLoad(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmBaseLoad"));
    setWindowTitle(kCaption);
    resize(Twips::toPixels(kInnerWidth), Twips::toPixels(kInnerHeight));
    Command1 = button("Command1", QStringLiteral("Обзор..."), QRect(120, 120, 1215, 495));
    Command1->setToolTip(QStringLiteral("Укажите папку с in4"));
    CommandSeam::bind(Command1, this, [this] { Command1_Click(); });
    Label1 = label("Label1", QStringLiteral("Количество папок"), 120);
    Label2 = label("Label2", QStringLiteral("Количество файлов"), 360);
    Command2 = button("Command2", kLoad, QRect(5640, 120, 1815, 495));
    CommandSeam::bind(Command2, this, [this] { Command2_Click(); });
    lstV = new QTreeWidget(this);
    lstV->setObjectName(QStringLiteral("lstV"));
    lstV->setRootIsDecorated(false);
    lstV->setHeaderLabels({QStringLiteral("Имя файла"), QStringLiteral("Статус"), QStringLiteral("Время")});
    lstV->setGeometry(Twips::toPixels(QRect(120, kListTop, 7335, 5655)));
    // The state "Ошибка загрузки" shown whole; the path takes the rest.
    lstV->header()->resizeSection(0, Twips::toPixels(4500));
    lstV->header()->resizeSection(1, Twips::toPixels(1800));
}

QPushButton* frmBaseLoad::button(const char* name, const QString& caption, const QRect& twips)
{
    auto* made = new QPushButton(caption, this);
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(Twips::toPixels(twips));
    return made;
}

QLabel* frmBaseLoad::label(const char* name, const QString& caption, int top)
{
    auto* made = new QLabel(caption, this);
    made->setObjectName(QString::fromLatin1(name));
    made->move(Twips::toPixels(1440), Twips::toPixels(top));
    made->adjustSize();
    return made;
}

frmBaseLoad* frmBaseLoad::FillBase()
{
    static QPointer<frmBaseLoad> form;
    // The QPointer turns null once the window is destroyed, so the next call makes a fresh one
    // instead of using a dangling pointer.
    if (!form) form = new frmBaseLoad;
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

QString frmBaseLoad::PickFolder()
{
    return mdlApidop::BrowseFolderEx(QStringLiteral("Укажите папку с обменными файлами"), QString());
}

void frmBaseLoad::Command1_Click()
{
    const QString folder = PickFolder();
    // An empty result means no folder was chosen, and the window is left as it was.
    if (folder.isEmpty()) return;
    setWindowTitle(QStringLiteral("Пожалуйста, подождите..."));
    // Resets a "Готово" or "Остановить" text left by an earlier run, so the new list can be
    // loaded.
    Command2->setText(kLoad);
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    // The guard enables both buttons and restores the caption however listFolder returns,
    // including by an exception.
    const auto done = qScopeGuard([this] {
        Command1->setEnabled(true);
        Command2->setEnabled(true);
        setWindowTitle(kCaption);
    });
    m_loading.listFolder(folder);
}

void frmBaseLoad::Command2_Click()
{
    // A click during a load arrives here through letEventsRun while the outer load() is still on
    // the stack. It only asks BulkLoad to stop, and the outer call then sets "Готово".
    if (m_loading.isLoading()) return m_loading.requestStop();
    Command2->setText(QStringLiteral("Остановить"));
    Command1->setEnabled(false);
    // Command2 stays enabled during the blocking load so that it can be clicked as the stop
    // button.
    m_loading.load();
    Command1->setEnabled(true);
    Command2->setText(QStringLiteral("Готово"));
}

void frmBaseLoad::foldersWalked(int count)
{
    Label1->setText(QStringLiteral("Количество папок: %1").arg(count));
    Label1->adjustSize();
}

void frmBaseLoad::filesCollected(int count)
{
    Label2->setText(QStringLiteral("Количество файлов: %1").arg(count));
    Label2->adjustSize();
}

// Hidden while the rows are added.
void frmBaseLoad::listRead(const QStringList& paths)
{
    // m_rows is emptied together with the list, because the rows it points to are deleted by
    // clear().
    lstV->clear();
    m_rows.clear();
    lstV->hide();
    for (const QString& path : paths) {
        // When a path appears twice, the hash keeps the later row, and only that row receives
        // state updates.
        auto* row = new QTreeWidgetItem(lstV, {path, BulkLoad::Ready});
        m_rows.insert(path, row);
        letEventsRun();
    }
    lstV->show();
}

void frmBaseLoad::fileState(const QString& path, const QString& state)
{
    QTreeWidgetItem* row = m_rows.value(path);
    // A path that is not in the list is ignored.
    if (!row) return;
    row->setText(1, state);
    lstV->scrollToItem(row);
}

// The stop click is user input, so every event runs; not more often than the eye needs.
void frmBaseLoad::letEventsRun()
{
    // The first call always runs events, because the timer is invalid until it is started here.
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < kEventsIntervalMs) return;
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

void frmBaseLoad::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // lstV stays null until the constructor creates it, so a resize before that skips the layout.
    if (!lstV) return;
    // The list keeps 120 twips on each side and 140 twips below, and it is not shrunk to zero or a
    // negative size.
    const int listWidth = width() - Twips::toPixels(240);
    const int listHeight = height() - Twips::toPixels(140) - lstV->y();
    if (listWidth > 0 && listHeight > 0) lstV->resize(listWidth, listHeight);
}

void frmBaseLoad::closeEvent(QCloseEvent* event)
{
    m_loading.windowClosed();
    QWidget::closeEvent(event);
}
