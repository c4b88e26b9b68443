#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

// The package's list of content types ("[Content_Types].xml"): the type of each part, by
// its own entry or by its extension.
class ContentTypes {
public:
    static inline const QString kPartName = QStringLiteral("[Content_Types].xml");

    ContentTypes();
    bool load(const QByteArray& xml, QString* error);
    QByteArray xml() const;
    bool changed() const { return m_changed; }

    // Gives the part its own entry (replacing one it had).
    void setType(const QString& part, const QString& type);
    void remove(const QString& part);

private:
    pugi::xml_document m_document;
    bool m_changed = false;
};
