#pragma once

// The list of open projects (app().colProjs): it owns the open projects and keeps the
// file navigator in step with them.
class cProjs {
public:
    cProjs() = default;
    cProjs(const cProjs&) = delete;
    cProjs& operator=(const cProjs&) = delete;
};
