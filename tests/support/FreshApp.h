#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/AppState.h"
#include "support/ScriptedPrompts.h"

// A test fixture with a fresh application state: scripted prompts, a fixed clock,
// version 1.2.3, the shipped data beside the test program and a temporary user folder.
class FreshApp : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedPrompts prompts;
    QTemporaryDir userFolder;

private:
    std::unique_ptr<AppState> m_previous;
};
