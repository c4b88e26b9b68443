#pragma once

#include <memory>

class LoadingIn4;
class LoadingXML;
class SavingIn4;
class SavingXML;

// The one holder of the readers and writers of the exchange formats (the application
// state's ioFiles): every command asks it for the reader or writer it needs, so all
// commands share one instance of each and its state. The IN4 writer hands XML targets to
// the XML writer held here.
//
// Each reader and writer joins as a std::unique_ptr member with a getter of the class's
// name, made in the constructor in this order: LoadingIn4, SavingIn4, LoadingCSV,
// LoadingZvk, LoadExcel, SavingZvk, LoadingShp, SavingXML; and let go in the destructor
// in this order: LoadingShp, SavingZvk, LoadExcel, LoadingCSV, SavingIn4, LoadingZvk,
// LoadingIn4, SavingXML.
class mIOfile {
public:
    mIOfile();
    ~mIOfile();
    mIOfile(const mIOfile&) = delete;
    mIOfile& operator=(const mIOfile&) = delete;

    class LoadingIn4& LoadingIn4() const { return *m_loadingIn4; }
    class SavingIn4& SavingIn4() const { return *m_savingIn4; }
    // The XML reader; SavingXML::LoadXml forwards here once the writer is in.
    class LoadingXML& LoadingXML() const { return *m_loadingXml; }
    class SavingXML& SavingXML() const { return *m_savingXml; }

private:
    std::unique_ptr<class LoadingIn4> m_loadingIn4;
    std::unique_ptr<class SavingIn4> m_savingIn4;
    std::unique_ptr<class LoadingXML> m_loadingXml;
    std::unique_ptr<class SavingXML> m_savingXml;
};
