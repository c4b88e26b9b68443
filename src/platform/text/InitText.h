#pragma once

#include <QString>

// The start module's helpers that need nothing of the program: the title of its
// messages, file-name extensions and the date forms of the editors ("dd.mm.yyyy"), the
// masked date boxes (eight digits) and XML ("yyyy-mm-dd").
namespace Init {

// The title every message box without a title of its own carries.
QString AppTitle();

// Replaces the extension (the text after the last "." of the file name; "/", "\" and ":"
// end the file name) with ext, whatever the case of the old one. A name without an
// extension gets "." + ext when addIfNone is set and is returned unchanged otherwise.
QString ChangeExt(const QString& name, const QString& ext, bool addIfNone);

// "25.03.2013", "1.2.2013" or the eight digits "25032013" to "2013-03-25"; "" for an
// empty text or one that is not a date. The caller's text loses its dots: it becomes the
// eight digits of the date ("01022013"), or the dot-free text when it is not a date.
QString DateToXml(QString& date);

// "2013-03-25" to the eight digits of a masked date box, "25032013"; "" when the text
// has fewer than three "-"-separated pieces (pieces beyond the third are ignored).
QString DateFromXml(const QString& date);

// "2013-03-25" to "25.03.2013"; "" when the text has fewer than three pieces.
QString DateXmlToDots(const QString& date);

}  // namespace Init
