#pragma once

#include "support/FixedTextMeasurer.h"
#include "support/FreshApp.h"
#include "support/RecordingDesktop.h"
#include "support/ScriptedCadInput.h"

// A fresh application whose CAD measures texts at half a height per character, answers from
// a script, and whose wait window and window activation record what they are asked.
class CadFixture : public FreshApp {
protected:
    void SetUp() override;

    RecordingWaitWindow wait;
    RecordingWindowActivation windows;
    ScriptedCadInput input;
};
