#pragma once

#include <memory>

class LoadExcel;
class LoadingCSV;
class LoadingIn4;
class LoadingShp;
class LoadingXML;
class SavingIn4;
class SavingXML;
class LoadingZvk;
class SavingZvk;

// The one holder of the readers and writers of the exchange formats (the application
// state's ioFiles): every command asks it for the reader or writer it needs, so all
// commands share one instance of each and its state. The IN4 writer hands XML targets to
// the XML writer held here.
//
// Each reader and writer joins as a std::unique_ptr member with a getter of the class's
// name (one of a higher layer as a shared member its own layer makes on first use), made in
// the constructor in this order: LoadingIn4, SavingIn4, LoadingCSV,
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
    // The Excel exchange object of the table commands.
    // The Excel table reader belongs to a higher layer (office), which makes it on first use.
    class LoadExcel& LoadExcel() const;
    // The dictionary loader of the code lists; it belongs to the editors' layer, which
    // makes it on first use.
    class LoadingCSV& LoadingCSV() const;
    // The XML reader; SavingXML::LoadXml forwards here once the writer is in.
    class LoadingXML& LoadingXML() const { return *m_loadingXml; }
    class SavingXML& SavingXML() const { return *m_savingXml; }

    // The shapefile reader, with the shape table of the shapefile read last.
    class LoadingShp& LoadingShp() const { return *m_loadingShp; }
    // Coordinate catalogues: the loader and the writer.
    class LoadingZvk& LoadingZvk() const { return *m_loadingZvk; }
    class SavingZvk& SavingZvk() const { return *m_savingZvk; }

private:
    std::unique_ptr<class LoadingIn4> m_loadingIn4;
    std::unique_ptr<class SavingIn4> m_savingIn4;
    mutable std::shared_ptr<class LoadExcel> m_loadExcel;
    mutable std::shared_ptr<class LoadingCSV> m_loadingCsv;
    std::unique_ptr<class LoadingXML> m_loadingXml;
    std::unique_ptr<class SavingXML> m_savingXml;

    std::unique_ptr<class LoadingShp> m_loadingShp;
    std::unique_ptr<class LoadingZvk> m_loadingZvk;
    std::unique_ptr<class SavingZvk> m_savingZvk;
};
