#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "model/KeyedList.h"
#include "tree/CurSem.h"
#include "tree/NodeKind.h"

class AttributePanel;
class ModelObject;
class mProj;

// What the attribute pane shows for the object tree: one node's object, a group of nodes,
// or nothing, always of one project. It is the only way the tree changes the pane, so
// that an edit goes back into exactly what it was made for: before anything else is
// shown, the editor is written into the object or the group's members it showed, as far
// as they still belong to the current project (never into a project closed or no longer
// current, nor into an object removed since), and then cleared.
class ShownInPane {
public:
    ShownInPane();
    ~ShownInPane();
    ShownInPane(const ShownInPane&) = delete;
    ShownInPane& operator=(const ShownInPane&) = delete;

    // The pane driven; null while there is none, and nothing is then read or written.
    void setPanel(AttributePanel* panel) { m_panel = panel; }
    AttributePanel* panel() const { return m_panel; }
    // Enables or disables the commands that act on the parcel on show (card, state act).
    void setParcelCommandsEnabled(std::function<void(bool)> enable) { m_parcelCommands = std::move(enable); }
    // The object on show; its kind is empty while a group is.
    const CurSem& curSem() const { return m_curSem; }

    // The pane shows just this selection of the current project: the group while it has
    // members, else the node's object. False once the editors were emptied by other means,
    // so the selection is then read again.
    bool shows(const QString& key, const KeyedList<QString>& group) const;
    // Writes the editor into what it shows, then clears it: the pane shows nothing.
    void WriteAndClearSem();
    // Clears the editor without writing it back (it was written when the pane was hidden).
    void clearShown();
    // Brings the kind's editor forward and reads the node's object into it. For no node
    // (the tree is empty or not built yet) the quarter's editor comes forward with nothing
    // read, and so it does with no project open.
    void showObject(const QString& key);
    // The group's kind (of its first member) brings its editor forward with the values
    // every member shares; members that cannot be edited together leave it empty and
    // locked, so nothing can be typed where it would reach no object.
    void ShowGroupSem(const KeyedList<QString>& members);

private:
    // The object still is what the current project holds under its key.
    bool objectStillThere(const std::shared_ptr<mProj>& project) const;
    void openInPane(NodeKind kind);
    // Writes the editor (group values) into every member still in the project.
    void WriteGroupSem(const std::shared_ptr<mProj>& project);
    void clearEditor(NodeKind kind);
    void enableParcelCommands(bool enabled);

    AttributePanel* m_panel = nullptr;
    std::function<void(bool)> m_parcelCommands;
    // The project of what is on show; expired or another than the current one, nothing
    // is written.
    std::weak_ptr<mProj> m_project;
    CurSem m_curSem;
    // The group on show: its kind (None while the pane shows no group), its members as
    // they were when it was shown, and the merged object its editor was given (null when
    // the members cannot be edited together and the editor is left empty).
    NodeKind m_groupKind = NodeKind::None;
    std::vector<QString> m_members;
    std::shared_ptr<ModelObject> m_groupValues;
};
