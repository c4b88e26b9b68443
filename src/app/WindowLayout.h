#pragma once

#include <QString>
#include <optional>
#include <pugixml.hpp>

// The window-layout document "Options.xml": kept in memory for the whole run, read by the
// windows as they load, changed as they close and saved at exit. Only elements already in
// the file are read and changed; the shipped copy holds every element the windows use.
class WindowLayout {
public:
    static const QString fileName;
    static constexpr qint32 missingValue = 777;

    // Loads the user's file; with none, the shipped copy is loaded so that the exit seeds
    // the user's file from it. A user's file that is damaged is replaced in memory by the
    // shipped copy too, but the load reports false: the run then keeps no layout.
    bool LoadOptionsXml(const QString& userFile, const QString& shippedFile);
    // Replaces the file with the document; a document that never loaded is not written,
    // so an empty or half-written file never replaces a good one. Why a write failed goes
    // to reason when one is given.
    bool SaveOptionsXml(const QString& path, QString* reason = nullptr) const;
    bool loaded() const;

    // The property of the first "Form" whose first child holds the window name and that has
    // the property; a text that is no number reads 0.
    std::optional<qint32> findFormProp(const QString& window, const QString& property) const;
    qint32 ReadFormProp(const QString& window, const QString& property) const;
    void WriteFormProp(const QString& window, const QString& property, qint32 value);
    // The child of the first element the path selects; false when either is missing or
    // the text is no Boolean.
    bool ReadOptionFlag(const QString& path, const QString& child) const;
    void WriteOptionFlag(const QString& path, const QString& child, bool value);

private:
    pugi::xml_node formProperty(const QString& window, const QString& property) const;
    pugi::xml_node optionFlag(const QString& path, const QString& child) const;
    bool loadFile(const QString& path);

    pugi::xml_document m_doc;
};
