/*
 * Exercises XmlDoc's reading and writing through loadBytes, loadFile, saveBytes and saveFile. A
 * load accepts UTF-8 and windows-1251, chosen by declaration or byte-order mark, and refuses other
 * encodings, entities from a document type, and input that is not well formed. Each refusal gives
 * a reason and a byte offset in the program's own words, and leaves the previous tree in place. A
 * successful load replaces the tree but keeps elements made detached. takeTreeAsFile marks the
 * current elements as the file's for heldByFile and keepsWhatFileHeld. A save writes only the
 * attached tree, after a declaration, in the document's own encoding.
 */
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <vector>

#include "platform/text/Cp1251.h"
#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlOps.h"

namespace {

// Returns the text of the first node the path selects, searching from the document root.
QString textAt(XmlDoc& doc, const char* path)
{
    return XmlOps::text(XmlOps::selectSingle(doc.root(), QString::fromUtf8(path)));
}

// One input for the encoding test: a label for failure messages and the bytes to load.
struct EncodingCase {
    const char* label;
    QByteArray bytes;
};

// Puts prolog before <R><N>nameBytes</N></R>. An empty prolog gives a document with no declaration
// at all.
QByteArray withName(const QByteArray& prolog, const QByteArray& nameBytes)
{
    return prolog + "<R><N>" + nameBytes + "</N></R>";
}

// Non-ASCII letters that windows-1251 holds, whose bytes differ from their UTF-8 form, so reading
// with the wrong encoding would change the text.
const QString kName = QStringLiteral("Ґрунт Їжак");

}  // namespace

TEST(XmlDocEncoding, ReadsUtf8AndWindows1251ByTheirDeclarationOrMark)
{
    const QByteArray utf8 = kName.toUtf8();
    const QByteArray cp1251 = Cp1251::encode(kName);
    // Covers a declared UTF-8 file, a UTF-8 mark with and without a declaration, a bare document
    // read as UTF-8, and windows-1251 named in capitals with single-quoted pseudo-attributes.
    const EncodingCase cases[] = {
        {"utf-8 declared", withName("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", utf8)},
        {"utf-8 with mark", withName("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>", utf8)},
        {"utf-8 mark, no declaration", withName("\xEF\xBB\xBF", utf8)},
        {"no declaration", withName("", utf8)},
        {"windows-1251", withName("<?xml version=\"1.0\" encoding=\"windows-1251\"?>", cp1251)},
        {"windows-1251 in capitals, single quotes",
         withName("<?xml version='1.0' encoding='WINDOWS-1251' standalone='yes'?>", cp1251)},
    };
    for (const EncodingCase& c : cases) {
        XmlDoc doc;
        QString error;
        // ASSERT inside the loop stops at the first case that fails to load and reports its label
        // and error.
        ASSERT_TRUE(doc.loadBytes(c.bytes, &error)) << c.label << ": " << error.toStdString();
        EXPECT_EQ(textAt(doc, "//N"), kName) << c.label;
    }
}

TEST(XmlDocEncoding, RefusesOtherEncodingsAndKeepsTheDocument)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<Old/>"));
    // Two inputs: a declared encoding other than the two supported ones, and UTF-16 little-endian
    // content behind its byte-order mark.
    const QByteArray refused[] = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-5\"?><R/>",
        QByteArray("\xFF\xFE<\0R\0/\0>\0", 10),
    };
    for (const QByteArray& bytes : refused) {
        QString error;
        EXPECT_FALSE(doc.loadBytes(bytes, &error));
        EXPECT_FALSE(error.isEmpty());
        // After each refusal the earlier <Old/> tree is still the document.
        EXPECT_EQ(XmlOps::name(doc.root()), "Old");
    }
}

TEST(XmlDocEncoding, SavesWindows1251FileInItsOwnEncoding)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes(
        withName("<?xml version=\"1.0\" encoding=\"windows-1251\"?>", Cp1251::encode(kName))));
    // A character the code page lacks must survive as a character reference.
    const QString mixed = kName + QStringLiteral(" 中");
    XmlOps::setText(XmlOps::selectSingle(doc.root(), "//N"), mixed);

    const QByteArray saved = doc.saveBytes();
    // The written declaration names windows-1251 again, and the Cyrillic is stored as code-page
    // bytes.
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"windows-1251\"?>"));
    EXPECT_TRUE(saved.contains(Cp1251::encode(kName)));
    // 20013 is the decimal code point of the one character windows-1251 lacks, written as a
    // reference.
    EXPECT_TRUE(saved.contains("&#20013;"));

    XmlDoc reread;
    ASSERT_TRUE(reread.loadBytes(saved));
    // The reference reads back as the character, so the whole text survives the round trip.
    EXPECT_EQ(textAt(reread, "//N"), mixed);
}

// Entities of a document type are never expanded: a file that uses one is refused, since
// its texts would otherwise be read wrong. A document type alone does no harm.
TEST(XmlDocParsing, NeverLoadsDtdsOrEntities)
{
    // A real file for the external entity to point at. Its content would appear somewhere if the
    // entity were ever resolved.
    QTemporaryDir dir;
    const QString secretPath = dir.filePath("secret.txt");
    QFile secret(secretPath);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET");
    secret.close();

    // Declares an external entity, a plain internal one, and one that expands to four copies of
    // the internal one. The same block comes before each use below.
    const QByteArray doctype = "<?xml version=\"1.0\"?>\n<!DOCTYPE R [\n"
                               "<!ENTITY ext SYSTEM \"file://" + secretPath.toUtf8() + "\">\n"
                               "<!ENTITY inner \"expanded\">\n"
                               "<!ENTITY a \"&inner;&inner;&inner;&inner;\">\n"
                               "]>\n";
    XmlDoc doc;
    QString error;
    for (const char* use : {"<E>&ext;</E>", "<I>&inner;</I>", "<A>&a;</A>"}) {
        EXPECT_FALSE(doc.loadBytes(doctype + "<R>" + use + "</R>", &error)) << use;
        // The error must name the reference used, taken as the text between the tags: from
        // "<E>&ext;</E>" that is "&ext;".
        EXPECT_TRUE(error.contains(QString::fromLatin1(use).section(u'>', 1).section(u'<', 0, 0))) << error.toStdString();
        // The file's content never shows in the error, which shows the external entity was not
        // read.
        EXPECT_FALSE(error.contains("TOP-SECRET"));
    }
    // The same document type, with only predefined entities in use, loads, and those entities
    // still decode to & and <.
    ASSERT_TRUE(doc.loadBytes(doctype + "<R><P>&amp;&lt;</P></R>", &error)) << error.toStdString();
    EXPECT_EQ(textAt(doc, "//P"), "&<");
    // The document type is not written back out on save.
    EXPECT_FALSE(doc.saveBytes().contains("DOCTYPE"));
}

// Blanks that lay the markup out go; blanks on one line that are an element's only text
// are its value, as a file written elsewhere may give a name of one blank.
TEST(XmlDocParsing, DropsLayoutButKeepsBlankValues)
{
    XmlDoc doc;
    // Per element: A is blanks on one line and is kept, B keeps its surrounding blanks, and C's
    // blanks contain a line end and are dropped. D's blanks around its child are dropped, F's tab
    // is kept, and G's text that spans two lines is kept.
    ASSERT_TRUE(doc.loadBytes("<R>\n  <A>   </A>\n  <B> x </B>\n  <C>\n  </C>\n  <D> <E/> </D>\n  <F>\t</F>\n"
                              "  <G>two\nlines</G>\n</R>"));
    EXPECT_EQ(XmlOps::name(doc.root().first_child()), "A");
    EXPECT_EQ(textAt(doc, "A"), "   ");
    EXPECT_EQ(textAt(doc, "B"), " x ");
    EXPECT_FALSE(XmlOps::selectSingle(doc.root(), "C").first_child());
    EXPECT_EQ(XmlOps::name(XmlOps::selectSingle(doc.root(), "D").first_child()), "E");
    EXPECT_FALSE(XmlOps::selectSingle(doc.root(), "D").first_child().next_sibling());
    EXPECT_EQ(textAt(doc, "F"), "\t");
    EXPECT_EQ(textAt(doc, "G"), "two\nlines");
    // Indentation around a lone child is dropped, leaving only that child.
    ASSERT_TRUE(doc.loadBytes("<R>\n  <A/>\n</R>"));
    EXPECT_FALSE(doc.root().first_child().next_sibling());
}

// The elements of a file the user opened are the file's; those the program makes, and
// those of another tree, are not. One the program emptied is no longer as the file held it.
TEST(XmlDocFile, TellsTheFilesElementsFromTheProgramsOwn)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<R><A>1</A><B/><C><D/></C></R>"));
    const XmlElem a = XmlOps::selectSingle(doc.root(), "A");
    // Before takeTreeAsFile, no element counts as the file's, even right after a load.
    EXPECT_FALSE(doc.heldByFile(a));
    doc.takeTreeAsFile();
    const XmlElem b = XmlOps::selectSingle(doc.root(), "B");
    // Made after takeTreeAsFile, so it is not the file's.
    const XmlElem made = doc.root().append_child("E");
    EXPECT_TRUE(doc.heldByFile(a));
    EXPECT_TRUE(doc.heldByFile(XmlOps::selectSingle(doc.root(), "C/D")));
    EXPECT_FALSE(doc.heldByFile(made));
    EXPECT_TRUE(doc.keepsWhatFileHeld(b));
    EXPECT_TRUE(doc.keepsWhatFileHeld(a));
    // Emptying a text the file held counts as a change. Giving B, which the file held empty, a
    // text does not.
    XmlOps::setText(a, QString());
    EXPECT_FALSE(doc.keepsWhatFileHeld(a));
    XmlOps::setText(b, QStringLiteral("2"));
    EXPECT_TRUE(doc.keepsWhatFileHeld(b));
    // A new load clears the marking until takeTreeAsFile is called again.
    ASSERT_TRUE(doc.loadBytes("<R><A>1</A></R>"));
    EXPECT_FALSE(doc.heldByFile(XmlOps::selectSingle(doc.root(), "A")));
}

TEST(XmlDocLoad, BrokenOrMissingFileLeavesTheDocumentAsItWas)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<Old><Kept>1</Kept></Old>"));
    QString error;
    // An unclosed tag, empty input and a path that cannot be opened each fail with a non-empty
    // message.
    EXPECT_FALSE(doc.loadBytes("<R><unclosed></R>", &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(doc.loadBytes("", &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(doc.loadFile("/nonexistent/folder/file.xml", &error));
    EXPECT_FALSE(error.isEmpty());
    // After all three failures the first tree is still there.
    EXPECT_EQ(textAt(doc, "//Kept"), "1");
}

// An input that is not well formed, the text its error must contain, and the byte offset from the
// start of the input where the fault is reported.
struct StrictCase {
    const char* label;
    QByteArray bytes;
    const char* reason;
    int offset;
};

// What the parser alone would let through: each with its reason and the byte of the file
// where it stands.
std::vector<StrictCase> notWellFormed()
{
    const QByteArray utf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QByteArray cp1251Declaration = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
    // Offsets count bytes, not characters. Under the UTF-8 declaration, the 38-byte declaration
    // plus "<R>" puts the first windows-1251 byte at 41. In a text, "<R>" plus the two bytes of Ж
    // puts the broken byte at 5.
    return {
        {"invalid UTF-8 at the start", "\xC0<R/>", "UTF-8", 0},
        {"invalid UTF-8 in a text", "<R>Ж\xD0</R>", "UTF-8", 5},
        {"invalid UTF-8 at the end", "<R/>\xE2\x82", "UTF-8", 4},
        {"overlong UTF-8", "<R>\xC1\xBF</R>", "UTF-8", 3},
        {"UTF-8 surrogate", "<R>\xED\xA0\x80</R>", "UTF-8", 3},
        {"windows-1251 under a UTF-8 declaration", utf8Declaration + "<R>" + Cp1251::encode(kName) + "</R>", "UTF-8",
         41},
        {"windows-1251 after a mark", "\xEF\xBB\xBF<R>\xC0</R>", "UTF-8", 6},
        {"control character", "<R>a\x1A</R>", "U+001A", 4},
        {"control character in windows-1251", cp1251Declaration + "<R>\xC0\x01</R>", "U+0001", 49},
        {"U+FFFF", "<R>\xEF\xBF\xBF</R>", "U+FFFF", 3},
        {"reference to a control character", "<R>&#26;</R>", "&#26;", 3},
        {"hexadecimal reference to NUL", "<R a=\"&#x0;\"/>", "&#x0;", 6},
        {"two roots", "<R/>\n<S/>", "второй корневой", 5},
        {"two roots with content", "<R><A/></R><S>x</S>", "второй корневой", 11},
        {"text after the root", "<R/>tail", "вне корневого", 4},
        {"text before the root", "head<R/>", "вне корневого", 0},
        {"CDATA outside the root", "<R/><![CDATA[x]]>", "вне корневого", 4},
        {"undefined entity", "<R>&nbsp;</R>", "&nbsp;", 3},
        {"undefined entity in an attribute", "<R a='&x;'/>", "&x;", 6},
        {"bare ampersand", "<R>a & b</R>", "&", 5},
        {"less-than in an attribute", "<R a=\"<\"/>", "<", 6},
        {"]]> in text", "<R>a]]>b</R>", "]]>", 4},
        {"unclosed element", "<R><A></R>", "закрывающий тег", 8},
        {"no root", "<?xml version=\"1.0\"?>", "нет корневого элемента", 21},
        {"malformed declaration", "<?xml veencoding='UTF-8'?><R/>", "объявлении XML", 0},
        {"declaration of XML 2.0", "<?xml version=\"2.0\"?><R/>", "неподдерживаемая версия XML", 0},
        {"declaration after the root", "<R/><?xml version=\"1.0\"?>", "объявление XML не в начале", 4},
        {"declaration inside the root", "<R><?xml version=\"1.0\"?></R>", "объявление XML не в начале", 3},
        {"declaration after a comment", "<!-- c --><?xml version=\"1.0\"?><R/>", "объявление XML не в начале", 10},
        {"declaration twice", "<?xml version=\"1.0\"?><?xml version=\"1.0\"?><R/>", "объявление XML не в начале", 21},
        {"attribute twice", "<R a='1' a='2'/>", "повторяющийся атрибут a", 0},
        {"-- in a comment", "<R><!-- a -- b --></R>", "ошибка в комментарии", 3},
        {"two document types", "<!DOCTYPE R><!DOCTYPE R><R/>", "второе объявление типа документа", 12},
        {"blank in a character reference", "<R>&#x 41;</R>", "ошибка в ссылке &#x 41;", 3},
        {"entity the document type declares", "<!DOCTYPE R [<!ENTITY x \"abc\">]><R>&x;</R>", "неизвестная сущность &x;",
         35},
        {"unclosed root", "<R><A/>", "документ не завершён", 7},
        {"attribute without a value on the root", "<R a/>", "атрибут a без значения", 3},
        {"attribute without a value before another", "<R a b='1'/>", "атрибут a без значения", 3},
        {"standalone neither yes nor no", "<?xml version=\"1.0\" standalone=\"maybe\"?><R/>",
         "standalone может быть только yes или no", 0},
        {"declaration in capitals", "<?XML version=\"1.0\"?><R/>", "объявление XML пишется строчными", 0},
    };
}

// Each refused with its reason in the program's words, never the words of Qt's reader,
// and the document keeps what it held.
void expectRefusals()
{
    // These are words from Qt's reader's English and Russian messages. None may appear in an
    // error, so every reason must come from the program itself.
    static const QRegularExpression readersWords(
        QStringLiteral("Expected|Unexpected|expected|invalid|Invalid|not |Premature|accepts|must|Ожидал|ожидал|Неверн|неверн"));
    for (const StrictCase& c : notWellFormed()) {
        XmlDoc doc;
        // Each case starts from a document holding <Old/>, so the test can see that a refusal
        // keeps it.
        ASSERT_TRUE(doc.loadBytes("<Old/>"));
        QString error;
        EXPECT_FALSE(doc.loadBytes(c.bytes, &error)) << c.label;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.label << ": " << error.toStdString();
        // The offset must appear in bytes, inside the phrase the program formats its messages
        // with.
        EXPECT_TRUE(error.contains(QStringLiteral("смещение %1 байт").arg(c.offset))) << c.label << ": "
                                                                                       << error.toStdString();
        EXPECT_FALSE(error.contains(readersWords)) << c.label << ": " << error.toStdString();
        EXPECT_EQ(XmlOps::name(doc.root()), "Old") << c.label;
    }
}

TEST(XmlDocLoad, RefusesWhatIsNotWellFormed)
{
    expectRefusals();
}

// The program installs Qt's own Russian texts: the reader then words its faults in
// Russian, and the reasons stay the program's all the same.
TEST(XmlDocLoad, RefusesWhatIsNotWellFormedWithQtsRussianTexts)
{
    QTranslator russian;
    // Loads Qt's Russian qtbase texts from Qt's translations folder. The test fails, rather than
    // skips, when they are not installed.
    ASSERT_TRUE(russian.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&russian));
    expectRefusals();
    // Removed before russian goes out of scope, because the application keeps only a pointer to
    // the installed translator.
    QCoreApplication::removeTranslator(&russian);
}

namespace {

// A file of about 1.3 MB whose root holds, at byte "at", the markup given; Cyrillic texts
// around it, so that characters and bytes are counted apart.
QByteArray largeFileWith(const QByteArray& markup, qsizetype at)
{
    const QByteArray filler = QStringLiteral("<P><X>Житомир</X></P>\n").toUtf8();
    QByteArray bytes = "<R>";
    // Each filler copy is 29 bytes. For at = 700001 that gives (700001 − 3) / 29 = 24137 whole
    // copies, ending at byte 699976, and then 25 spaces so that the markup starts exactly at byte
    // at. This needs at ≥ 3.
    bytes += filler.repeated((at - bytes.size()) / filler.size());
    bytes += QByteArray(at - bytes.size(), ' ');
    // The filler after the markup makes the file about 1.3 MB whatever at is.
    return bytes + markup + filler.repeated(1300000 / filler.size()) + "</R>";
}

}  // namespace

// A large file is checked a part at a time beside its parse: a fault far into it, and one
// at every place against the end of the first part (64 KiB), has the same reason and
// byte as in a small file.
TEST(XmlDocLoad, RefusesAFaultInALargeFileAtItsByte)
{
    const StrictCase faults[] = {
        {"bare ampersand", "<A>a & b</A>", "&", 5},
        {"]]> in text", "<A>a]]>b</A>", "]]>", 4},
        {"unclosed element", "<A><B></A>", "закрывающий тег", 8},
        {"undefined entity", "<A>&nbsp;</A>", "&nbsp;", 3},
        {"attribute twice", "<A a='1' a='2'/>", "повторяющийся атрибут a", 0},
        {"attribute without a value", "<A a/>", "атрибут a без значения", 3},
        {"control character", "<A>a\x1A</A>", "U+001A", 4},
        {"invalid UTF-8", "<A>Ж\xD0</A>", "UTF-8", 5},
    };
    // The end of the first part that the large-file check reads.
    constexpr qsizetype kFirstPartEnd = 64 * 1024;
    for (const StrictCase& c : faults) {
        // One place lies far into the file. The others run from kFirstPartEnd back by the fault's
        // full length. For the 12-byte "<A>a & b</A>" that is 13 starts, 65536 down to 65524, so
        // the snippet meets the part boundary at every byte.
        std::vector<qsizetype> places{700001};
        for (qsizetype before = 0; before <= c.bytes.size(); ++before) places.push_back(kFirstPartEnd - before);
        for (const qsizetype at : places) {
            XmlDoc doc;
            QString error;
            EXPECT_FALSE(doc.loadBytes(largeFileWith(c.bytes, at), &error)) << c.label << " at " << at;
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.label << ": " << error.toStdString();
            // The expected offset is where the snippet starts plus the fault's offset within it.
            EXPECT_TRUE(error.contains(QStringLiteral("смещение %1 байт").arg(at + c.offset)))
                << c.label << " at " << at << ": " << error.toStdString();
        }
    }
    XmlDoc doc;
    QString error;
    // The markup starts at 65532, so the two bytes of Ж fall at 65535 and 65536, one on each side
    // of the part end, and the letter must still read whole.
    ASSERT_TRUE(doc.loadBytes(largeFileWith("<A>Ж</A>", kFirstPartEnd - 4), &error)) << error.toStdString();
    EXPECT_EQ(textAt(doc, "//A"), QStringLiteral("Ж"));
    // Chopping four bytes removes "</R>", so the root is left unclosed and the offset reported is
    // the input's length.
    const QByteArray unclosed = largeFileWith({}, 700001).chopped(4);
    EXPECT_FALSE(doc.loadBytes(unclosed, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("документ не завершён"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("смещение %1 байт").arg(unclosed.size()))) << error.toStdString();
}

TEST(XmlDocLoad, AcceptsWellFormedMarkupAroundTheRoot)
{
    // Well-formed markup that must load: a byte-order mark and declaration, an internal document
    // type, and comments and processing instructions holding & and ]]> both inside and outside the
    // root. It also has references in an attribute and in text, a bare > in text, and CDATA
    // holding what would otherwise be an undefined entity.
    const QByteArray bytes = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<!DOCTYPE R [<!ELEMENT R ANY>]>\n<!-- a & b ]]> -->\n"
                             "<R a=\"1 &amp; 2 &#x26; &gt;\" b='\"'>\t<A>&#1030;&#x1F600; &lt;a&gt; 5 > 4</A>"
                             "<B><![CDATA[&undefined; <x> ]]></B><?pi & < ?></R>\n<!-- after -->\n<?pi after?>\n";
    XmlDoc doc;
    QString error;
    ASSERT_TRUE(doc.loadBytes(bytes, &error)) << error.toStdString();
    // &amp; and &#x26; both give &, and &gt; gives >.
    EXPECT_EQ(XmlOps::attribute(doc.root(), QStringLiteral("a")), QStringLiteral("1 & 2 & >"));
    EXPECT_EQ(textAt(doc, "//A"), QStringLiteral("І\U0001F600 <a> 5 > 4"));
    EXPECT_EQ(textAt(doc, "//B"), QStringLiteral("&undefined; <x> "));
}

TEST(XmlDocLoad, ReplacesTheTreeButKeepsDetachedElements)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<First><X>tree</X></First>"));
    // createElement makes elements outside the tree. Unused is made and then never referred to
    // again.
    XmlElem block = doc.createElement("Block");
    XmlOps::setText(doc.createElement("Unused"), "u");
    XmlElem child = block.append_child("X");
    XmlOps::setText(child, "mine");

    ASSERT_TRUE(doc.loadBytes("<Second><Y/></Second>"));
    EXPECT_EQ(XmlOps::name(doc.root()), "Second");
    EXPECT_FALSE(XmlOps::selectSingle(doc.root(), "//X"));
    EXPECT_EQ(XmlOps::text(child), "mine");
    // A // search from a detached block covers only that block and finds its own child.
    EXPECT_EQ(XmlOps::selectSingle(block, "//X"), child);
    EXPECT_FALSE(XmlOps::isAttached(block));

    // clearTree drops the tree, while detached elements and their text remain.
    doc.clearTree();
    EXPECT_FALSE(doc.hasTree());
    EXPECT_EQ(XmlOps::text(block), "mine");
}

TEST(XmlDocSave, WritesOnlyTheExchangeTreeWithItsDeclaration)
{
    XmlDoc doc;
    // With no tree, a save gives only the UTF-8 declaration and a newline.
    EXPECT_EQ(doc.saveBytes(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

    ASSERT_TRUE(doc.loadBytes("<R><A>a</A></R>"));
    XmlOps::setText(doc.createElement("Detached"), "not written");
    const QByteArray saved = doc.saveBytes();
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>"));
    EXPECT_FALSE(saved.contains("Detached"));
    EXPECT_FALSE(saved.contains("not written"));
    // The bytes hold only the exchange tree: no detached element, none of its text, and not the
    // string "sartol".
    EXPECT_FALSE(saved.contains("sartol"));

    QTemporaryDir dir;
    const QString path = dir.filePath("out.xml");
    ASSERT_TRUE(doc.saveFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // saveFile writes exactly the bytes saveBytes returns.
    EXPECT_EQ(file.readAll(), saved);

    QString error;
    // A folder that does not exist makes the save fail, with a message.
    EXPECT_FALSE(doc.saveFile(dir.filePath("missing/folder/out.xml"), &error));
    EXPECT_FALSE(error.isEmpty());
}
