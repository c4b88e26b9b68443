#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <initializer_list>
#include <memory>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "geometry/PlanePoint.h"
#include "geometry/gui/MetricsEditorBinder.h"
#include "geometry/gui/MetricsGrid.h"
#include "geometry/gui/MetricsGridModel.h"
#include "geometry/gui/frmMetrics.h"
#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "support/FreshApp.h"

// A main window with the metrics editor bound and open, over one current project; the
// editor's outlets are fakes that record what they were given.
class MetricsEditorFixture : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        app().settings.flagSaveForms = false;
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        MetricsEditorBinder::bind(window.get());
        editor = window->findChild<frmMetrics*>();
        editor->setOutlets(fakeOutlets());
        window->resize(1800, 900);  // a client area wider than the editor's default
        window->show();
        editorItem()->trigger();
        app().hooks.redrawPlan = [this] { ++redraws; };
    }
    void TearDown() override
    {
        window.reset();
        FreshApp::TearDown();
    }

    MetricsOutlets fakeOutlets()
    {
        MetricsOutlets outlets;
        outlets.loadContour = [this](mVnutrKontur& contour, const ContourObject&) { return load(contour); };
        outlets.loadContourFrom = [this](mVnutrKontur& contour, const ContourObject&, const QString& path) {
            loadedPaths << path;
            const bool read = !path.contains(QStringLiteral("unreadable")) && load(contour);
            return read ? QString() : QStringLiteral("unreadable ") + path;
        };
        outlets.saveContour = [this](mVnutrKontur* contour) { saved << (contour ? contour->Vn_ID : QStringLiteral("none")); };
        outlets.showExcelKatalog = [this] { ++excelShown; };
        outlets.writerKatalog = [this](const QStringList& contour) { writer << contour.join(','); };
        return outlets;
    }
    // The fake loader gives the contour the points of `fileRing` (cancelled while empty).
    bool load(mVnutrKontur& contour)
    {
        if (fileRing.isEmpty()) return false;
        contour.ColMetric = fileRing;
        return true;
    }

    QStringList addPoints(std::initializer_list<PlanePoint> points)
    {
        QStringList keys;
        for (const PlanePoint& p : points) keys << project->colPoints.Add(p.x, p.y)->p_Id;
        return keys;
    }
    // A parcel with the square (100,100) (100,110) (110,110) (110,100): clockwise, x east,
    // y north.
    std::shared_ptr<mPolygon> squareParcel()
    {
        auto parcel = project->colPolygons.Add();
        parcel->ColMetric = addPoints({{100, 100}, {100, 110}, {110, 110}, {110, 100}});
        return parcel;
    }
    void show(const std::shared_ptr<mPolygon>& parcel) { editor->ReadKoordPolygon(contourKeysOf(parcel), parcel); }

    QString cell(int row, int column) const { return editor->gridModel()->index(row - 1, column).data().toString(); }
    int rows() const { return editor->gridModel()->rowCount(); }
    QString panel(int number) const { return editor->statusPanel(number)->text(); }
    QPair<int, int> cursor() const { return {editor->mGrid()->cursorRow(), editor->mGrid()->cursorColumn()}; }
    void press(const char* key) { editor->button(QString::fromLatin1(key))->trigger(); }

    // Types the text into the cell as the user does: editor opened, text, Enter.
    void type(int row, int column, const QString& text)
    {
        MetricsGrid* grid = editor->mGrid();
        grid->setCursor(row, column);
        grid->edit(grid->currentIndex());
        auto* line = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->setText(text);
        QTest::keyClick(line, Qt::Key_Return);
        // The delegate commits after the key has been handled; the closed editor then goes
        // for good, so the next typing finds its own.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QAction* editorItem() { return commands->commands().action("mnuViewToolsAdd", 5); }
    QAction* editorButton() { return commands->commands().button("Toolbar1", "metric"); }

    std::shared_ptr<mProj> project;
    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
    frmMetrics* editor = nullptr;
    QStringList fileRing;
    QStringList loadedPaths;
    QStringList saved;
    QStringList writer;
    int excelShown = 0;
    int redraws = 0;
};
