#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The fields an IN4 save's warning names as written with characters replaced: each line
// after its heading is "<field> (<what changed>): <object>; <object>.".
namespace In4ChangedFields {

struct Named {
    QString field;
    QString changes;
    QStringList objects;
};

// The fields the warnings name; none when no warning names any.
std::vector<Named> in(const QStringList& warnings);

// Whether they name the field of an object whose name starts with one of the starts.
bool names(const std::vector<Named>& named, const QString& field, const QStringList& objectStarts);

}  // namespace In4ChangedFields
