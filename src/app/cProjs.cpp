/*
 * Keeps the open projects in a keyed list under keys "p" plus the project id. It mirrors them as
 * rows of an optional ProjectListView, reached through each project's iList. It also tracks the
 * selected project and works through AppState's current project. Add, Remove, Clear and row clicks
 * keep list, view, caption count and current project in step. m_busy makes row clicks ignore each
 * other while one is handled.
 */
#include "app/cProjs.h"

#include <QFileInfo>
#include <utility>

#include "app/AppState.h"
#include "app/ProjectViews.h"
#include "app/ShellWindow.h"
#include "model/ProjectListView.h"
#include "model/mProj.h"
#include "platform/io/SameFile.h"

cProjs::~cProjs()
{
    // Projects held elsewhere through shared_ptr keep no pointer to rows of a view this list stops
    // managing.
    for (const Project& project : m_projects) project->iList = nullptr;
}

void cProjs::setListViewCtl(ProjectListView* view)
{
    if (m_view == view) return;
    // The old view's row pointers are dropped; refrList then builds rows in the new view.
    for (const Project& project : m_projects) project->iList = nullptr;
    m_view = view;
    refrList();
}

cProjs::Project cProjs::Add(Project project)
{
    // A null argument makes a new empty project for the application.
    if (!project) project = std::make_shared<mProj>(&app());
    // Ids only rise, so keys are never reused: after p1, p2 and p3, removing p2 and adding again
    // gives p4.
    ++m_keyCounter;
    project->p_Id = m_keyCounter;
    const QString key = keyOf(*project);
    m_projects.Add(key, project);
    m_lastProj = project;
    if (m_view) project->iList = m_view->addRow(key, project->iFileName, project->iFullFileName());
    select(project);
    project->refrState();
    showCount();
    showBaseState();
    return project;
}

cProjs::Project cProjs::Item(int position) const
{
    Project project = m_projects.Item(position);
    if (!project) throw ModelError::notFound(QString::number(position));
    return project;
}

cProjs::Project cProjs::Item(const QString& key) const
{
    Project project = m_projects.Item(key);
    if (!project) throw ModelError::notFound(key);
    return project;
}

void cProjs::Remove(const Project& project)
{
    // Only the selected project is removed; any other call does nothing.
    if (!project || project != m_selected) return;
    const QString key = keyOf(*project);
    const int position = m_projects.indexOf(key);
    // When indexOf gives 0, Remove returns with list and view untouched.
    if (position == 0) return;
    if (m_view) m_view->removeRow(key);
    project->iList = nullptr;
    m_projects.Remove(position);
    m_selected = nullptr;
    forgetSelection();
    tellClosed(*project);
    // The row that took the closed one's place, or the last row when the closed one was last,
    // shown as a click on its row shows it: with the object it had on show in its editor.
    ActivProj(m_projects.Item(std::min(position, Count())));
    if (const Project shown = app().curProj) ProjectViews::clickTreeNode(shown->old_State);
    // m_busy ends cleared, whatever state click handling left it in.
    m_busy = false;
}

void cProjs::Clear()
{
    m_busy = false;
    // The list is emptied before the hooks run, so contains() is already false for each project
    // they are told about.
    const KeyedList<Project> closed = std::exchange(m_projects, {});
    for (const Project& project : closed) {
        project->iList = nullptr;
        tellClosed(*project);
    }
    m_lastProj = nullptr;
    m_selected = nullptr;
    forgetSelection();
    refrList();
}

void cProjs::lList_ItemClick(const ProjectRow* row)
{
    // A click that arrives while another is still handled is ignored.
    if (m_busy) return;
    m_busy = true;
    if (const Project project = projectOfRow(row)) {
        app().settings.FullFilename = project->iFullFileName();
        // A click on the current project's row only records its file name in the settings.
        if (project != app().curProj) {
            const ProjectViews::WaitPointer wait;
            makeCurrent(project);
            showCount();
            ProjectViews::clickTreeNode(project->old_State);
        }
    }
    m_busy = false;
}

void cProjs::ActivProj(const Project& project)
{
    if (m_busy) return;
    showCount();
    if (project) app().settings.FullFilename = project->iFullFileName();
    // When project and current project are both null, nothing is selected.
    if (project == app().curProj) {
        if (project) select(project);
    } else {
        const ProjectViews::WaitPointer wait;
        makeCurrent(project);
    }
    m_busy = false;
}

void cProjs::makeCurrent(const Project& project)
{
    app().setCurrentProject(project);
    m_lastProj = project;
    select(project);
    ProjectViews::rebuildForCurrent();
    if (project) project->refrState();
}

void cProjs::tellClosed(const mProj& project)
{
    for (const auto& closed : app().hooks.projectClosed) closed(project);
}

// The selection is of the project on show, the one a close takes away: it would keep that
// project alive.
void cProjs::forgetSelection()
{
    app().colSelected.clear();
}

bool cProjs::isSelected(const mProj& project) const
{
    return m_selected.get() == &project;
}

bool cProjs::contains(const mProj& project) const
{
    // Identity is compared, not just the key, so another object with the same id does not count as
    // contained.
    return m_projects.Item(keyOf(project)).get() == &project;
}

cProjs::Project cProjs::projectOfFile(const QString& path) const
{
    for (const Project& project : m_projects)
        if (SameFile::leadToOneFile(path, project->iFullFileName())) return project;
    return nullptr;
}

bool cProjs::FileExists(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString cProjs::keyOf(const mProj& project)
{
    // A project whose p_Id is 7 gets the key "p7".
    return QStringLiteral("p") + QString::number(project.p_Id);
}

cProjs::Project cProjs::projectOfRow(const ProjectRow* row) const
{
    if (!row) return nullptr;
    for (const Project& project : m_projects)
        if (project->iList == row) return project;
    return nullptr;
}

void cProjs::select(const Project& project)
{
    m_selected = project;
    // A null project clears the selection in the view.
    if (m_view) m_view->selectRow(project ? project->iList : nullptr);
}

void cProjs::showCount()
{
    if (m_view) m_view->setCaption(QStringLiteral("Навигатор файлов (всего - %1)").arg(Count()));
}

void cProjs::showBaseState()
{
    // The base flag and status bar are refreshed after every list change.
    app().flagBaseExists = FileExists(app().settings.PathBase);
    if (app().mainWindow) app().mainWindow->statusUpdate();
}

void cProjs::refrList()
{
    if (m_view) {
        m_view->clearRows();
        for (const Project& project : m_projects) {
            project->iList = m_view->addRow(keyOf(*project), project->iFileName, project->iFullFileName());
            project->refrState();
        }
        // The selection is put back onto the freshly built row of the selected project.
        m_view->selectRow(m_selected ? m_selected->iList : nullptr);
    }
    showCount();
    showBaseState();
    m_busy = false;
}
