#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <Qt>
#include <string>

#include "support/StartedProgram.h"

class MainCommands;
class QLineEdit;
class QTreeWidget;

// The program as a user works it, on a quarter of three parcels, 12, 13 and 14, each under
// its own document (tests/data/in4/three_parcels.in4), opened from the File menu: the
// object tree and the parcel navigator clicked with the mouse, the parcel editor's
// "опис цільового використання" typed into, and the file as the program saved it.
class ThreeParcelsWindow : public StartedProgram {
protected:
    // The description each parcel has in the fixture.
    static const QString kHomestead;
    static const QString kGarden;

    void SetUp() override;

    QTreeWidget* tree() const;
    QTreeWidget* navigator() const;

    // A click on a node of either tree (both keep the key in the same role) with the keys
    // held; the keys go down and come up wherever the keyboard focus is, as they do for a
    // user typing, so the trees see them only at the press.
    void clickNode(QTreeWidget* view, const QString& key, Qt::KeyboardModifiers held = {},
                   Qt::MouseButton button = Qt::LeftButton);
    // The button of that key on a toolbar of the main window, clicked.
    void pressButton(const char* toolbar, const char* key);

    // "опис цільового використання" of the parcel editor.
    QLineEdit* description() const;
    // The name of the attribute editor on show; empty when none is.
    std::string shownEditor() const;
    // The user clicks into the box and types over its text; Tab then moves on to the next box.
    void typeDescription(const QString& text, bool tab = false);
    // The object tree's group, in the order taken.
    QStringList members() const;

    // The description of each parcel number as the file holds it.
    QMap<QString, QString> savedDescriptions() const;
    // File > Save, then savedDescriptions().
    QMap<QString, QString> saveAndReadDescriptions();

    MainCommands* commands = nullptr;
    QTemporaryDir work;
    QString file;
};
