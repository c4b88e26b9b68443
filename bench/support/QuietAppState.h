#pragma once

#include <QString>
#include <memory>

#include "app/AppState.h"
#include "formats/mIOfile.h"
#include "support/CountingPrompts.h"

// A fresh application state for a benchmark of the adjacency work: the readers and
// writers, messages counted instead of shown, and "-" for a stretch without a neighbour
// so none is asked for. The state installed before comes back when this one ends; what
// was read under it must be released first.
class QuietAppState {
public:
    QuietAppState() : m_previous(AppState::install(std::make_unique<AppState>()))
    {
        app().setPrompts(&prompts);
        app().ioFiles = std::make_unique<mIOfile>();
        app().UnSmeg = QStringLiteral("-");
    }
    ~QuietAppState() { AppState::install(std::move(m_previous)); }
    QuietAppState(const QuietAppState&) = delete;
    QuietAppState& operator=(const QuietAppState&) = delete;

    CountingPrompts prompts;

private:
    std::unique_ptr<AppState> m_previous;
};
