#pragma once

#include <QString>
#include <QStringList>

// Where the network base hands the IN4 texts it received: the IN4 loader in the program,
// a recording one in tests.
class NetIn4Loader {
public:
    virtual ~NetIn4Loader() = default;
    // True while a text is being read; no other text is handed over meanwhile.
    virtual bool Busy() const = 0;
    // Reads one text; a failure is the loader's to tell. Gives the lines naming the records
    // of the text that no object took, none when every record found its place: the base
    // reports them with its own warnings.
    virtual QStringList addData(const QString& text) = 0;
};
