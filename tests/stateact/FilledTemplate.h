#pragma once

#include <QJsonObject>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

class CadDocument;

// Template fields as a sheet author places them: a single-line text whose Z is its code.
struct TemplateField {
    double code;
    double x;
    double y;
    const char* layer = "Шаблон";
};

inline const QString Placeholder = QStringLiteral("поле");

// The fields (text Placeholder) and the template's own layer added to the drawing.
void addTemplate(CadDocument& drawing, const QString& templateLayer, std::initializer_list<TemplateField> fields);

// The fields of a saved sheet as ezdxf reads them: the layer and text of every text whose
// Z is the code, in drawing order.
class ReadFields {
public:
    explicit ReadFields(const QJsonObject& sheet);
    std::vector<std::pair<QString, QString>> of(double code) const;
    // The one field of the code: its layer and text.
    std::pair<QString, QString> one(double code) const;

private:
    QJsonObject m_sheet;
};
