#pragma once

#include <memory>

class SavingIn4;

// The one holder of the readers and writers of the exchange formats (app().ioFiles):
// every command asks it for the reader or writer it needs, so all commands share one
// instance of each and its state.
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

    class SavingIn4& SavingIn4() const { return *m_savingIn4; }

private:
    std::unique_ptr<class SavingIn4> m_savingIn4;
};
