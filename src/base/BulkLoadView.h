#pragma once

#include <QString>
#include <QStringList>

// What the bulk loading shows as it goes; the loading window implements it. Every call
// has a default that shows nothing, for a run without a window.
class BulkLoadView {
public:
    virtual ~BulkLoadView() = default;

    // The walk: folders walked so far, files collected so far.
    virtual void foldersWalked(int /*count*/) {}
    virtual void filesCollected(int /*count*/) {}
    // The list file was read back: its paths, each once, in order, all "готов к загрузке".
    virtual void listRead(const QStringList& /*paths*/) {}
    // A listed file changed its state ("Обрабатывается", "Загружен", "Ошибка загрузки").
    virtual void fileState(const QString& /*path*/, const QString& /*state*/) {}
    // Pending window events run here; a click on the stop button reaches the run so.
    virtual void letEventsRun() {}
};
