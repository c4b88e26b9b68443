// The toolbar commands of the metrics editor (frmMetrics); the window itself is in
// frmMetrics.cpp.
#include <QCoreApplication>
#include <QDir>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/ServiceDialogs.h"
#include "geometry/ContourOrder.h"
#include "geometry/gui/MetricsGrid.h"
#include "geometry/gui/MetricsGridModel.h"
#include "geometry/gui/frmKatalogPnt.h"
#include "geometry/gui/frmMetrics.h"
#include "geometry/mdlRaschet.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "platform/ui/Prompts.h"

namespace {

constexpr quint32 kLandUseHoleColour = 0xFF00;  // green

}  // namespace

void frmMetrics::buttonClick(const QString& key)
{
    AppState& state = app();
    // What the command meets again and again (the plan's redraw, a box per contour) is
    // told once when it is done.
    const Prompts::Gathering oneMessageEach(state.prompts());
    // The contour of a project no longer current is not changed: the current project's
    // points would enter it under keys its own pool does not hold.
    if (m_colKoord && !contourProject() && key != QLatin1String("excellall")) return;
    static const QHash<QString, void (frmMetrics::*)()> commands{
        {"newpoint", &frmMetrics::addNewPoint}, {"addpoint", &frmMetrics::addExPoint},
        {"delpoint", &frmMetrics::delPoint},    {"chClock", &frmMetrics::chClock},
        {"makeF", &frmMetrics::makeF},          {"Writer", &frmMetrics::toWriter},
        {"Control_Add", &frmMetrics::ControlAdd}, {"Control_Del", &frmMetrics::ControlDel},
        {"Kont_Add", &frmMetrics::KontAdd},     {"Kont_Open", &frmMetrics::KontOpen},
        {"Kont_AddDir", &frmMetrics::OpenVnConturGr}, {"Kont_Del", &frmMetrics::KontDel},
        {"Kont_Sav", &frmMetrics::KontSav},
    };
    if (const auto command = commands.value(key)) {
        (this->*command)();
        return;
    }
    if (key == QLatin1String("comput")) {
        comput();
        toStatusbar();
    } else if (key == QLatin1String("excell")) {
        toStatusbar();
        state.colKatalog = m_colKoord;
    }
    if ((key == QLatin1String("excell") || key == QLatin1String("excellall")) && m_outlets.showExcelKatalog)
        m_outlets.showExcelKatalog();
}

void frmMetrics::comput()
{
    if (!m_colKoord) return;
    app().katalog = mdlRaschet::RaschetKatalog(contourProject().get(), *m_colKoord);
    m_model->showKatalog(app().katalog);
    m_grid->setCursor(m_model->rowCount(), m_grid->cursorColumn());
}

// Every new row gets a point of its own, so typing the coordinates of one never moves
// another new row's point.
void frmMetrics::addNewPoint()
{
    const auto project = contourProject();
    if (!m_colKoord || !project) return;
    m_model->ensureRow();
    if (m_grid->cursorRow() < 1) m_grid->setCursor(1, MetricsGridModel::North);
    const auto point = project->colPoints.AddApart(0, 0);
    ContourOrder::insertAt(*m_colKoord, m_colKoord->isEmpty() ? 0 : m_grid->cursorRow(), point->p_Id);
    refillKeepingCursor();
    markModified();
}

void frmMetrics::addExPoint()
{
    const auto project = contourProject();
    if (!m_colKoord || !project) return;
    frmKatalogPnt picker(this);
    picker.exec();
    const auto point = project->colPoints.Item_ID(picker.chosenPosition());
    if (!point) return;
    ContourOrder::insertAt(*m_colKoord, m_colKoord->isEmpty() ? 0 : m_grid->cursorRow(), point->p_Id);
    refillKeepingCursor();
    markModified();
}

void frmMetrics::delPoint()
{
    const int r = m_grid->cursorRow();
    if (!m_colKoord || r < 1 || r > m_colKoord->size() || m_model->numberText(r).isEmpty()) return;
    m_colKoord->removeAt(r - 1);
    m_model->removeRow(r);
    markModified();
    if (const auto project = contourProject()) project->colPoints.Garbej();
}

void frmMetrics::chClock()
{
    if (!m_colKoord) return;
    ContourOrder::reverse(*m_colKoord);
    refillKeepingCursor();
    markModified();
}

void frmMetrics::makeF()
{
    const auto project = contourProject();
    if (!m_colKoord || !project) return;
    ContourOrder::makeFirst(*m_colKoord, m_grid->cursorRow(), project->xmlLoad);
    refillKeepingCursor();
    markModified();
}

void frmMetrics::toWriter()
{
    if (m_colKoord && m_outlets.writerKatalog) m_outlets.writerKatalog(*m_colKoord);
}

void frmMetrics::setControl(bool control)
{
    const int r = m_grid->cursorRow();
    const auto project = contourProject();
    if (!m_colKoord || !project || r < 1 || r > m_colKoord->size()) return;
    const auto point = project->colPoints.Item_ID(m_colKoord->at(r - 1));
    if (!point) return;
    point->PrznCntrlPoint = control;
    m_model->markRow(r, control);
    markModified();
}

void frmMetrics::markModified()
{
    if (const auto project = contourProject()) project->setIPrModify(true);
}

// --- Inner contours ----------------------------------------------------------------------

// The new contour joins the owner's only once loaded: a cancel or a file refused leaves no
// empty inner contour behind.
void frmMetrics::KontAdd()
{
    if (!innerContours() || !m_outlets.loadContour) return;
    const auto contour = std::make_shared<mVnutrKontur>();
    const bool loaded = m_outlets.loadContour(*contour, *m_objOwner);
    if (loaded) addInnerContour(contour);
    afterLoading(loaded);
}

void frmMetrics::KontOpen()
{
    const auto contour = selectedInnerContour();
    if (!contour || !m_objOwner || !m_outlets.loadContour) return;
    const bool loaded = m_outlets.loadContour(*contour, *m_objOwner);
    m_colKoord = contourKeysOf(contour);
    refreshKoor();
    afterLoading(loaded);
}

void frmMetrics::OpenVnConturGr()
{
    if (!innerContours() || !m_outlets.loadContourFrom) return;
    const QString folder = mdlApiFunction::BrowseFolder(QStringLiteral("Укажите папку с каталогами участков..."));
    if (folder.isEmpty()) return;
    app().settings.pathFolder = folder;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.zvk")}, QDir::Files, QDir::Name);
    QStringList failures;
    bool lastLoaded = false;
    for (const QString& file : files) {
        QCoreApplication::processEvents();
        lastLoaded = kontAddFromFile(QDir(folder).filePath(file), failures);
    }
    if (!failures.isEmpty())
        app().prompts().message(failures.join(QLatin1Char('\n')), QStringLiteral("Открытие файла"), Prompts::Icon::Critical);
    if (files.isEmpty()) return;
    afterLoading(lastLoaded);
    // A contour loaded before a last file that failed is in the project all the same.
    if (failures.size() < files.size()) markModified();
}

bool frmMetrics::kontAddFromFile(const QString& path, QStringList& failures)
{
    const auto contour = std::make_shared<mVnutrKontur>();
    const QString failure = m_outlets.loadContourFrom(*contour, *m_objOwner, path);
    if (!failure.isEmpty()) {
        failures << failure;
        return false;
    }
    addInnerContour(contour);
    return true;
}

// The loaded contour is reversed (which shows it and marks the project modified); with
// nothing loaded it is only shown. The plan follows.
void frmMetrics::afterLoading(bool loaded)
{
    if (loaded)
        chClock();
    else
        refreshKoor();
    redraw();
}

void frmMetrics::KontDel()
{
    QTreeWidgetItem* row = m_list->currentItem();
    auto* inner = innerContours();
    if (!row || !inner) return;
    inner->Remove(row->data(0, Qt::UserRole).toString());
    RefreshKontList();
    markModified();
    redraw();
}

void frmMetrics::KontSav()
{
    if (m_outlets.saveContour) m_outlets.saveContour(selectedInnerContour().get());
}

// Keyed "c" and its serial, green for a land use.
void frmMetrics::addInnerContour(const std::shared_ptr<mVnutrKontur>& contour)
{
    auto* inner = innerContours();
    if (!inner) return;
    contour->setLinkProj(contourProject());
    contour->Vn_ID = QStringLiteral("c%1").arg(contour->UNIDPol);
    if (!inner->TryAdd(contour->Vn_ID, contour)) return;
    if (dynamic_cast<mUgodie*>(m_objOwner.get())) contour->colorZ = kLandUseHoleColour;
    RefreshKontList();
    showLastInnerContour(contour);
}

void frmMetrics::showLastInnerContour(const std::shared_ptr<mVnutrKontur>& contour)
{
    m_colKoord = contourKeysOf(contour);
    const int last = m_list->topLevelItemCount() - 1;
    m_list->clearSelection();
    if (last >= 0) m_list->setCurrentItem(m_list->topLevelItem(last));
    m_list->setFocus();
}

std::shared_ptr<mVnutrKontur> frmMetrics::selectedInnerContour() const
{
    const QTreeWidgetItem* row = m_list->currentItem();
    return row ? innerContour(row->data(0, Qt::UserRole).toString()) : nullptr;
}
