#pragma once

#include <QLocale>
#include <QTranslator>

// Qt's own translations (the texts of its standard dialogs and buttons) for a locale, in
// force for the application while the object lives. The system's Qt translations are
// used; a locale they do not cover leaves Qt's English.
class QtTranslations {
public:
    // The language of the program's own captions and messages, which its dialogs' buttons
    // and labels must share whatever language the system is set to.
    static QLocale programLocale();

    explicit QtTranslations(const QLocale& locale = programLocale());
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
