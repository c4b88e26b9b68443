/*
 * Holds the four parts written for a new document. The mimetype text is checked on opening and
 * written on creation. The manifest lists the root, content.xml and styles.xml. The styles part
 * has a default paragraph style, a "Standard" paragraph style, and a master page named "Standard"
 * tied to its page layout. The content part's body holds one empty paragraph in the Standard
 * style. Both XML parts declare the same namespaces through a macro, which is undefined at the end
 * so it goes no further.
 */
#include "platform/wordproc/OdtBlank.h"

namespace OdtBlank {

// Compared with the trimmed mimetype entry when a document is opened, and written as that entry
// when one is created; the manifest's root entry names the same type.
const char* const kMimeType = "application/vnd.oasis.opendocument.text";

const char* const kManifest =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">)"
    R"(<manifest:file-entry manifest:full-path="/" manifest:version="1.3" manifest:media-type="application/vnd.oasis.opendocument.text"/>)"
    R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
    R"(<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>)"
    R"(</manifest:manifest>)";

// The bindings include style, table and fo, which the table and style code write, so addTable
// finds them already present in a new document.
#define SARTOL_ODF_NAMESPACES                                                              \
    R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"                  \
    R"( xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0")"                    \
    R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"                      \
    R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"                    \
    R"( xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0")"           \
    R"( xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")"             \
    R"( office:version="1.3")"

const char* const kStyles =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<office:document-styles)" SARTOL_ODF_NAMESPACES R"(>)"
    R"(<office:font-face-decls><style:font-face style:name="Liberation Serif")"
    R"( svg:font-family="'Liberation Serif'" style:font-family-generic="roman" style:font-pitch="variable"/>)"
    R"(</office:font-face-decls>)"
    R"(<office:styles>)"
    R"(<style:default-style style:family="paragraph"><style:text-properties style:font-name="Liberation Serif")"
    R"( fo:font-size="12pt" fo:language="uk" fo:country="UA"/></style:default-style>)"
    R"(<style:style style:name="Standard" style:family="paragraph" style:class="text"/>)"
    R"(</office:styles>)"
    R"(<office:automatic-styles><style:page-layout style:name="SartolPage"><style:page-layout-properties)"
    R"( fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="2cm")"
    R"( fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/></style:page-layout>)"
    R"(</office:automatic-styles>)"
    R"(<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="SartolPage"/>)"
    R"(</office:master-styles>)"
    R"(</office:document-styles>)";

// The empty office:automatic-styles element gives the style code a place for the styles it adds;
// the body ends in an empty paragraph, before which addTable places a new table.
const char* const kContent =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<office:document-content)" SARTOL_ODF_NAMESPACES R"(>)"
    R"(<office:automatic-styles/>)"
    R"(<office:body><office:text><text:p text:style-name="Standard"/></office:text></office:body>)"
    R"(</office:document-content>)";

#undef SARTOL_ODF_NAMESPACES

}  // namespace OdtBlank
