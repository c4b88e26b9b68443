#pragma once

#include <QString>
#include <memory>

#include "formats/xml/LoadingXML.h"

class mProj;

// The XML reader as the program runs it: the options read from the settings at the start
// of each load, what the reader found told to the user (the error, or the warnings of a
// file that opened, titled "Открытие файла"), and the project that was read made current.
// The wait window, titled as the messages, shows how far the reading got.
class XmlOpening {
public:
    explicit XmlOpening(LoadingXML& reader) : m_reader(reader) {}

    // A new project named after the file, then current (the caller lists it); null on
    // failure, and the current project stays. The outcome, when asked for, is the reader's.
    std::shared_ptr<mProj> OpenXml(const QString& fileName, LoadingXML::Outcome* outcome = nullptr);

private:
    LoadingXML& m_reader;
};
