#pragma once

#include <QString>

// Where the network base hands the IN4 texts it received: the IN4 loader in the program,
// a recording one in tests.
class NetIn4Loader {
public:
    virtual ~NetIn4Loader() = default;
    // True while a text is being read; no other text is handed over meanwhile.
    virtual bool Busy() const = 0;
    // Reads one text; a failure is the loader's to tell.
    virtual void addData(const QString& text) = 0;
};
