#pragma once

#include <QString>
#include <memory>

#include "model/KeyedList.h"

class mProj;
class ProjectListView;
class ProjectRow;

// The list of open projects (app().colProjs): it owns the open projects, numbers them
// "p1", "p2", ... (a number is never given twice in one run) and keeps the file
// navigator in step with them. The list holds which project's row is selected; the
// navigator only shows it, so the list works the same with no navigator bound.
class cProjs {
public:
    using Project = std::shared_ptr<mProj>;
    using const_iterator = KeyedList<Project>::const_iterator;

    cProjs() = default;
    ~cProjs();
    cProjs(const cProjs&) = delete;
    cProjs& operator=(const cProjs&) = delete;

    // Binds the navigator (null unbinds it) and fills it with the open projects.
    void setListViewCtl(ProjectListView* view);

    // Appends the project (a new empty one when null) with its row, selects the row and
    // returns the project. The current project is not changed.
    Project Add(Project project = nullptr);
    // By position (from 1) or key; a position or key that is not in the list fails with
    // ModelError.
    Project Item(int position) const;
    Project Item(const QString& key) const;
    int Count() const { return m_projects.Count(); }
    const_iterator begin() const { return m_projects.begin(); }
    const_iterator end() const { return m_projects.end(); }

    // Closes the project whose row is selected (any other is left alone): its row goes,
    // and the project after it in the list (the one before it when it was the last)
    // becomes current and selected; when none is left, no project is current and the
    // views are emptied.
    void Remove(const Project& project);
    // Empties the list and the navigator; the numbering goes on and the current project
    // is the caller's.
    void Clear();

    // A click on a row, or on an object of another project in the plan: that project
    // becomes current, the views follow and the tree node it had last is selected again.
    void lList_ItemClick(const ProjectRow* row);
    // Makes the project current (none for null) and rebuilds the views.
    void ActivProj(const Project& project);

    // Whether the project's row is the selected one.
    bool isSelected(const mProj& project) const;
    bool contains(const mProj& project) const;
    // The open project of the file, reached by this path or another (a link to it, another
    // link, a hard link): the same file on the same device. Null when none has it.
    Project projectOfFile(const QString& path) const;
    Project lastProj() const { return m_lastProj; }
    qint32 keyCounter() const { return m_keyCounter; }

    // Whether the file is there and its length can be read.
    static bool FileExists(const QString& path);

private:
    static QString keyOf(const mProj& project);
    Project projectOfRow(const ProjectRow* row) const;
    void select(const Project& project);
    void showCount();
    void showBaseState();
    void makeCurrent(const Project& project);
    void forgetSelection();
    void tellClosed(const mProj& project);
    void refrList();

    KeyedList<Project> m_projects;
    qint32 m_keyCounter = 0;
    ProjectListView* m_view = nullptr;
    Project m_lastProj;
    Project m_selected;
    // Set while a row click is handled; clicks and activations meanwhile are dropped.
    bool m_busy = false;
};
