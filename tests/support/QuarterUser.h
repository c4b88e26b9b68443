#pragma once

#include <QString>
#include <Qt>

#include "support/ThreeParcelsWindow.h"

class mProj;

// The quarter's window as the user works it, with the files the commands take and write: the
// rows of a table of commands act through it as the user does, with the program's parts at hand.
class QuarterUser : public ThreeParcelsWindow {
public:
    using ThreeParcelsWindow::clickNode;
    using ThreeParcelsWindow::commands;
    using ThreeParcelsWindow::description;
    using ThreeParcelsWindow::file;
    using ThreeParcelsWindow::navigator;
    using ThreeParcelsWindow::pressButton;
    using ThreeParcelsWindow::prompts;
    using ThreeParcelsWindow::savedDescriptions;
    using ThreeParcelsWindow::tree;
    using ThreeParcelsWindow::typeDescription;
    using ThreeParcelsWindow::window;
    using ThreeParcelsWindow::work;

    // The menu item of that name, chosen.
    void trigger(const char* item);
    // Ctrl and the key, where the keyboard focus is.
    void keys(Qt::Key key);
    // The fixture copied into the work folder under name; its path.
    QString copied(const QString& fixture, const QString& name) const;
    // The shapefile of two parcels GDAL wrote, beside the quarter; its table's path.
    QString shapefile() const;
    // The document template whose text names the parcel's description, in that format.
    static QString templateOf(const char* format);
    static QString documentText(const QString& path);
    QString lastShownDocument() const;
    // Every IN4 file of the folder but the quarter's, as text.
    QString otherIn4Files() const;
    static QString utf8File(const QString& path);
    QString workbook() const;
    // The exchange table made as workbook() ("Создать таблица"), and the quarter's parcels
    // written into it ("Записать данные в Excel", from row 2).
    void tableCreated();
    void tableWritten();
    // The prompts shown so far begin, one each, with these texts, and every answer scripted
    // was taken.
    void expectAsked(const QStringList& beginnings) const;
    // The main window active again, whichever window a command showed.
    void backToTheMainWindow();
    // The file navigator's row of the file, clicked.
    void showInNavigator(const QString& fileName);
    static bool isOpen(const mProj& project);
};
