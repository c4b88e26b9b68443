/*
 * Shows and edits the program's raster container in a modal dialog with a toolbar and a grid. The
 * grid is set up once with four columns: a check icon, a hidden key, the path and a shown/not
 * shown text. InitAllRows refills it from contRastr(), and the toolbar buttons call it after
 * acting on the container. Clicking a row passes its hidden key to the container as the active
 * raster. "rem" and "save" then act on that active raster. Saving asks for a file name through the
 * shared dialog in app().dlgFiles and reports a failed write with the raster's error.
 */
#include "plan/gui/frmMenedRastr.h"

#include <QAction>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/Twips.h"
#include "plan/contRastrov.h"
#include "plan/mGeoRastr.h"
#include "plan/gui/PlanArtwork.h"
#include "platform/text/InitText.h"
#include "platform/ui/Prompts.h"

namespace {

// The initial size in twips, converted to pixels for the screen.
constexpr int kWidthTwips = 9165;
constexpr int kHeightTwips = 6945;
// Column indices; kColumns is their count and sizes kGridColumns.
enum Column { kSelect, kKey, kPath, kShown, kColumns };

struct GridColumn {
    const char* key;
    const char* header;
    int width;
    Qt::Alignment alignment;
};

// Entries must stay in Column order. Each key is stored in its header item's UserRole data.
constexpr GridColumn kGridColumns[kColumns] = {
    {"selectV", "Выбор", 20, Qt::AlignCenter},
    {"key_G", "Код", 50, Qt::AlignCenter},
    {"fPath", "Путь", 300, Qt::AlignLeft | Qt::AlignVCenter},
    {"fVisible", "Отображать", 100, Qt::AlignLeft | Qt::AlignVCenter},
};

struct ToolButton {
    const char* key;
    const char* tooltip;
    const char* picture;
};

constexpr ToolButton kToolButtons[] = {
    {"add", "Добавить растр", "image"},
    {"rem", "Удалить растр", "rastrRem"},
    {"save", "Сохранить растр с привязкой", "rastrSave"},
};

QIcon checkIcon(bool on)
{
    return PlanArtwork::picture(on ? QStringLiteral("onchk") : QStringLiteral("offchk"));
}

// The file of the raster, or for a raster made in memory and not saved yet, its name.
QString shownPath(const mGeoRastr& raster)
{
    // A raster with a file shows the file. One with only a memory name shows that name plus the
    // in-memory suffix, e.g. "A" becomes "A (в памяти)". With neither, the empty file name is
    // returned.
    if (!raster.vntFileName.isEmpty() || raster.memoryName.isEmpty()) return raster.vntFileName;
    return raster.memoryName + QStringLiteral(" (в памяти)");
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    // Cells are enabled and selectable but not editable, so the grid only displays what the
    // container holds.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

frmMenedRastr::frmMenedRastr(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMenedRastr"));
    setWindowTitle(QStringLiteral("Менеджер растров"));
    setModal(true);
    resize(Twips::toPixels(kWidthTwips), Twips::toPixels(kHeightTwips));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    layout->addWidget(tlbrRastr);
    RastrGrid = new QTableWidget(this);
    RastrGrid->setObjectName(QStringLiteral("RastrGrid"));
    layout->addWidget(RastrGrid, 1);
    stsBar = new QStatusBar(this);
    stsBar->setObjectName(QStringLiteral("stsBar"));
    layout->addWidget(stsBar);
    initGrid();
    InitAllRows();
    connect(RastrGrid, &QTableWidget::cellClicked, this, &frmMenedRastr::RastrGridSelect);
}

void frmMenedRastr::buildToolbar()
{
    tlbrRastr = new QToolBar(this);
    tlbrRastr->setObjectName(QStringLiteral("tlbrRastr"));
    for (const ToolButton& button : kToolButtons) {
        const QString key = QString::fromLatin1(button.key);
        QAction* action = tlbrRastr->addAction(PlanArtwork::picture(QString::fromLatin1(button.picture)),
                                               QString::fromUtf8(button.tooltip));
        action->setObjectName(key);
        CommandSeam::bind(action, this, [this, key] { buttonPressed(key); });
    }
}

void frmMenedRastr::initGrid()
{
    RastrGrid->setColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        const GridColumn& grid = kGridColumns[column];
        auto* header = new QTableWidgetItem(QString::fromUtf8(grid.header));
        header->setData(Qt::UserRole, QString::fromLatin1(grid.key));
        RastrGrid->setHorizontalHeaderItem(column, header);
        RastrGrid->setColumnWidth(column, grid.width);
    }
    // The select column shows an unchecked icon in place of its title, and the title moves to the
    // tooltip.
    RastrGrid->horizontalHeaderItem(kSelect)->setIcon(checkIcon(false));
    RastrGrid->horizontalHeaderItem(kSelect)->setText(QString());
    RastrGrid->horizontalHeaderItem(kSelect)->setToolTip(QString::fromUtf8(kGridColumns[kSelect].header));
    // Hidden, but it still holds each raster's ObjectID for RastrGridSelect to read.
    RastrGrid->setColumnHidden(kKey, true);
    // Overrides the width of 20 given in kGridColumns for this column.
    RastrGrid->setColumnWidth(kSelect, 28);
    RastrGrid->horizontalHeader()->setSectionsMovable(false);
    RastrGrid->horizontalHeader()->setStretchLastSection(true);
    RastrGrid->verticalHeader()->setVisible(false);
    RastrGrid->setShowGrid(true);
    RastrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    RastrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    RastrGrid->setWordWrap(false);
}

void frmMenedRastr::InitAllRows()
{
    const contRastrov& rasters = contRastr();
    // Updates are paused while every row is rebuilt. The row count is set first so setItem has
    // rows to fill, and the new items replace the old ones.
    RastrGrid->setUpdatesEnabled(false);
    RastrGrid->setRowCount(rasters.nabRastr.Count());
    int row = 0;
    for (const auto& raster : rasters.nabRastr) fillRow(row++, *raster);
    RastrGrid->setUpdatesEnabled(true);
}

void frmMenedRastr::fillRow(int row, const mGeoRastr& raster)
{
    auto* check = cell(QString(), kGridColumns[kSelect].alignment);
    check->setIcon(checkIcon(raster.Visible()));
    // The UserRole text records the state that the icon shows.
    check->setData(Qt::UserRole, raster.Visible() ? QStringLiteral("CHECK") : QStringLiteral("UNCHECK"));
    RastrGrid->setItem(row, kSelect, check);
    RastrGrid->setItem(row, kKey, cell(raster.ObjectID(), kGridColumns[kKey].alignment));
    RastrGrid->setItem(row, kPath, cell(shownPath(raster), kGridColumns[kPath].alignment));
    RastrGrid->setItem(row, kShown, cell(raster.Visible() ? QStringLiteral("Отображается") : QStringLiteral("Не Отображается"),
                                         kGridColumns[kShown].alignment));
}

void frmMenedRastr::RastrGridSelect(int row, int /*column*/)
{
    // A row without a key item is ignored.
    if (const QTableWidgetItem* key = RastrGrid->item(row, kKey)) contRastr().setActiveRastrGuid(key->text());
}

void frmMenedRastr::buttonPressed(const QString& key)
{
    contRastrov& rasters = contRastr();
    // Each key is tested on its own, and at most one matches. Every path except the early return
    // of "save" without an active raster ends in InitAllRows, so the grid then matches the
    // container.
    if (key == QLatin1String("add")) rasters.rastrAdd();
    if (key == QLatin1String("rem")) rasters.rastrRemActive();
    if (key == QLatin1String("save")) {
        // Saving needs an active raster. Without one the user is told, and the grid is left as it
        // is.
        if (!rasters.ActiveRastr()) {
            app().prompts().message(QStringLiteral("Нет выбранной записи"), Init::AppTitle());
            return;
        }
        saveActive();
    }
    InitAllRows();
}

void frmMenedRastr::saveActive()
{
    contRastrov& rasters = contRastr();
    const auto raster = rasters.ActiveRastr();
    // The shared file dialog is filled on every call. Its filter is given in "description|pattern"
    // pairs, and the default name is the raster's file or, failing that, its memory name.
    CdlgEx& dialog = app().dlgFiles;
    dialog.DialogTitle = QStringLiteral("Сохранить растр с привязкой");
    dialog.Filter = QStringLiteral("Файлы tiff (*.tif)|*.tif|Файлы jpg  (*.jpg)|*.jpg|Файлы png  (*.png)|*.png");
    dialog.InitDir = app().settings.pathFolder;
    dialog.FileName = raster->vntFileName.isEmpty() ? raster->memoryName : raster->vntFileName;
    dialog.ShowSave();
    // CancelError marks a cancelled dialog; the raster then keeps its old file name.
    if (dialog.CancelError) return;
    // The new name is stored before the save. It stays on the raster even when the save fails, and
    // the error message shows it.
    raster->vntFileName = dialog.FileName;
    if (!rasters.rastrSaveActive())
        app().prompts().message(QStringLiteral("Не удалось сохранить растр\n%1\n%2").arg(raster->vntFileName, raster->saveError()),
                                Init::AppTitle(), Prompts::Icon::Critical);
}
