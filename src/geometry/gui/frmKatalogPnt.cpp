/*
 * Builds the point picker as a fixed-size dialog: the pool's points in a flat list, with OK and
 * Cancel below, all sized from twips. A click on a row stores that row's pool position in
 * numPoint. OK sets prznOk and accepts. Cancel, Esc or the frame go through reject, which clears
 * numPoint and sets prznCan. showEvent resets all three and hands the current project to the
 * model, so each showing starts with no choice and the pool as it is at that moment.
 */
#include "geometry/gui/frmKatalogPnt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/Twips.h"
#include "geometry/gui/PoolPointsModel.h"

namespace {
constexpr int kColumnWidths[] = {700, 2100, 2100, 1500};  // twips
constexpr int kWidth = 6765;
constexpr int kHeight = 8070;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
}  // namespace

frmKatalogPnt::frmKatalogPnt(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKatalogPnt"));
    setWindowTitle(QStringLiteral("Каталог точек проекта"));
    setFixedSize(Twips::toPixels(kWidth), Twips::toPixels(kHeight));
    auto* layout = new QVBoxLayout(this);
    m_points = new PoolPointsModel(this);
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("lstKat"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setModel(m_points);
    // The four widths follow the model's columns in order: number, X, Y, name.
    for (int column = 0; column < 4; ++column) m_list->setColumnWidth(column, Twips::toPixels(kColumnWidths[column]));
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* button : {m_ok, m_cancel}) {
        button->setFixedSize(Twips::toPixels(kButtonWidth), Twips::toPixels(kButtonHeight));
        buttons->addWidget(button);
    }
    m_ok->setDefault(true);
    layout->addLayout(buttons);
    connect(m_list, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { numPoint = index.data(PoolPointsModel::PositionRole).toInt(); });
    CommandSeam::bind(m_ok, this, [this] {
        // prznOk is set before accept, so the caller sees it once the dialog returns. OK without
        // any click still gives chosenPosition 0, because numPoint stays −1.
        prznOk = true;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &frmKatalogPnt::reject);
}

void frmKatalogPnt::reject()
{
    // A row clicked before cancelling is forgotten.
    numPoint = -1;
    prznCan = true;
    QDialog::reject();
}

void frmKatalogPnt::showEvent(QShowEvent* event)
{
    numPoint = -1;
    prznOk = false;
    prznCan = false;
    // Resetting the model here lists the pool as it is now. When there is no current project, the
    // list shows no rows.
    m_points->setProject(app().curProj);
    QDialog::showEvent(event);
}
