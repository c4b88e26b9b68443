#include <QFile>
#include <algorithm>
#include <cstring>
#include <sstream>

#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "platform/xml/XmlOps.h"

class SchemaValidityRoundTripTest : public XmlRoundTripFixture {
protected:
    void SetUp() override
    {
        XmlRoundTripFixture::SetUp();
        app().settings.flag1051 = true;
    }

    QStringList errorsOf(const QString& file)
    {
        const auto errors = schemaErrors(file);
        EXPECT_TRUE(errors) << "xmllint or the schema is missing";
        return errors.value_or(QStringList{QStringLiteral("xmllint or the schema is missing")});
    }

    // Opens the file and saves it again under name; the errors of the saved file.
    QStringList errorsAfterOpenAndSave(const QString& file, const QString& name)
    {
        const auto read = reader.OpenXml(file, &outcome);
        EXPECT_TRUE(read) << outcome.error.toStdString();
        if (!read) return {QStringLiteral("not opened")};
        saveXml(name);
        EXPECT_TRUE(lastError.isEmpty()) << lastError.toStdString();
        return errorsOf(path(name));
    }
};

// A valid file that leaves out what the reader fills in for the editors stays valid
// after open and save.
TEST_F(SchemaValidityRoundTripTest, AValidFileWithoutOptionalPartsStaysValid)
{
    const struct {
        const char* label;
        QStringList leftOut;
    } cases[] = {
        {"no parcel address", {QStringLiteral("//ParcelLocationInfo/ParcelAddress")}},
        {"no approval act date", {QStringLiteral("//TechnicalDocumentationInfo/ApprovalActDate")}},
        {"no shares", {QStringLiteral("//ProprietorInfo/ParcelPart")}},
        {"no owners", {QStringLiteral("//ParcelInfo/Proprietors")}},
        {"no regional heads",
         {QStringLiteral("//RegionalContacts/LocalAuthorityHead"), QStringLiteral("//RegionalContacts/DKZRHead")}},
    };
    QStringList everything;
    for (const auto& c : cases) everything << c.leftOut;
    const QByteArray complete = readFile(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"));
    const auto check = [&](const char* label, const QStringList& leftOut) {
        SCOPED_TRACE(label);
        XmlDoc doc;
        ASSERT_TRUE(doc.loadBytes(complete));
        for (const QString& xpath : leftOut) {
            const auto found = XmlOps::selectNodes(doc.root(), xpath);
            ASSERT_FALSE(found.empty()) << xpath.toStdString();
            for (const XmlElem element : found) XmlOps::remove(element);
        }
        ASSERT_TRUE(doc.saveFile(path(QStringLiteral("valid.xml"))));
        ASSERT_EQ(errorsOf(path(QStringLiteral("valid.xml"))).join(u'\n').toStdString(), "");
        const QStringList after = errorsAfterOpenAndSave(path(QStringLiteral("valid.xml")), QStringLiteral("saved.xml"));
        EXPECT_EQ(after.join(u'\n').toStdString(), "");
    };
    for (const auto& c : cases) check(c.label, c.leftOut);
    check("all of them", everything);
}

namespace {

// One way a valid file is varied: one of its elements emptied, left out, or given a
// single blank for all its content.
enum class Variation { Emptied, LeftOut, OneBlank };

struct Variant {
    QString file;
    std::string what;  // the element's path and the variation
};

const char* const kVariationNames[] = {"emptied", "left out", "one blank"};

std::string pathOf(pugi::xml_node element)
{
    std::string path;
    for (pugi::xml_node at = element; at && at.type() == pugi::node_element; at = at.parent())
        path = std::string("/") + at.name() + path;
    return path;
}

// The point and line lists are printed from the model, each element alike: the first of
// each stands for the others.
bool standsForOthers(pugi::xml_node element)
{
    for (pugi::xml_node at = element; at.parent(); at = at.parent()) {
        const char* name = at.name();
        if ((std::strcmp(name, "Point") == 0 || std::strcmp(name, "PL") == 0) && at.previous_sibling(name)) return false;
    }
    return true;
}

void vary(pugi::xml_node element, Variation variation)
{
    switch (variation) {
    case Variation::LeftOut: element.parent().remove_child(element); break;
    case Variation::Emptied: element.remove_children(); break;
    case Variation::OneBlank:
        element.remove_children();
        element.append_child(pugi::node_pcdata).set_value(" ");
        break;
    }
}

}  // namespace

// Files made from complete valid ones by varying one element at a time, those of them the
// schema takes, stay valid through an open and a save: nothing the file held is lost or
// emptied, and nothing the reader adds for the editors is written unfilled.
TEST_F(SchemaValidityRoundTripTest, EveryValidVariantOfACompleteFileStaysValid)
{
    std::vector<Variant> variants;
    for (const char* source : {SARTOL_TEST_DATA "/xmlsave/complete.xml", SARTOL_TEST_DATA "/xmlexchange/surveyed_parcel.xml"}) {
        const QByteArray bytes = readFile(QString::fromUtf8(source));
        pugi::xml_document original;
        ASSERT_TRUE(original.load_buffer(bytes.constData(), size_t(bytes.size())));
        const std::size_t count = original.document_element().select_nodes("//*").size();
        for (std::size_t k = 1; k < count; ++k) {
            for (const Variation variation : {Variation::Emptied, Variation::LeftOut, Variation::OneBlank}) {
                pugi::xml_document copy;
                copy.reset(original);
                const pugi::xml_node element = copy.document_element().select_nodes("//*")[k].node();
                if (!standsForOthers(element)) break;
                Variant variant{path(QStringLiteral("variant%1.xml").arg(variants.size())),
                                pathOf(element) + " " + kVariationNames[int(variation)]};
                vary(element, variation);
                std::ostringstream out;
                copy.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
                QFile file(variant.file);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray::fromStdString(out.str()));
                variants.push_back(variant);
            }
        }
    }
    QStringList written;
    for (const Variant& variant : variants) written << variant.file;
    const QHash<QString, QSet<QString>> before = schemaErrorsOfEach(written);
    std::erase_if(variants, [&](const Variant& variant) { return !before.value(variant.file).isEmpty(); });
    ASSERT_GE(variants.size(), 300U);

    // A variant whose open says what it could not keep (a line naming a point the file
    // lacks) is one the user was told of; the others must come out valid.
    QStringList saved;
    std::vector<bool> told;
    for (const Variant& variant : variants) {
        const QString name = QFileInfo(variant.file).completeBaseName() + QStringLiteral("_saved.xml");
        if (!reader.OpenXml(variant.file, &outcome)) ADD_FAILURE() << variant.what << ": " << outcome.error.toStdString();
        told.push_back(!outcome.warnings.isEmpty());
        saveXml(name);
        saved << path(name);
    }
    EXPECT_GE(std::count(told.begin(), told.end(), false), 300);
    const QHash<QString, QSet<QString>> after = schemaErrorsOfEach(saved);
    for (std::size_t k = 0; k < variants.size(); ++k) {
        if (told[k]) continue;
        const QSet<QString>& errors = after.value(saved[qsizetype(k)]);
        EXPECT_TRUE(errors.isEmpty()) << variants[k].what << ":\n" << QStringList(errors.values()).join(u'\n').toStdString();
    }
}
