#!/usr/bin/env python3
"""Writes the code dictionaries shipped in data/Base and data/Base/xml.

The classifiers come from the public reference data (the KOATUU of 2019, the state
classifiers, the document list, and the codes the published IN4 format lists for its
fields); dictionaries for which no list is published hold a few rows marked as
placeholders ("Note" column of a CSV file, a comment in an XML file), so that every list of
the editors works until the full classifier is put in.

    python3 tools/make_dictionaries.py [reference folder] [data folder]

The three KOATUU dictionaries carry, in their column "Rada", the name of each unit's council
("Бахмацька міська"; tools/koatuu_councils.py), empty where the unit has none of its own.

CSV files are Windows-1251 with CR LF line ends; no cell holds ";" or outer blanks, so
both the list readers (which trim) and the card's dictionaries (which do not) find the
same codes. XML files are UTF-8 XmlDictionary files.
"""

import csv
import os
import re
import sys
from xml.sax.saxutils import escape

from koatuu_councils import Councils

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCE = os.path.normpath(os.path.join(HERE, "..", "..", "shared", "reference"))
DATA = os.path.normpath(os.path.join(HERE, "..", "data"))

PLACEHOLDER = "placeholder"

# The last chapter of each section letter of the land-purpose classifier, as the
# program's purpose-section table has them.
PURPOSE_SECTIONS = [(1, "A"), (3, "B"), (5, "C"), (6, "D"), (7, "E"), (8, "G"),
                    (9, "H"), (10, "I"), (15, "J"), (19, "K")]


# --- Reading the reference -----------------------------------------------------------------

def read_ini(path):
    """Sections of "code = title" lines, in file order; titles trimmed."""
    sections, current = {}, None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\r\n")
            header = re.match(r"^\[(.+)\]\s*$", line)
            if header:
                current = sections.setdefault(header.group(1), [])
                continue
            if current is None or not line.strip() or line.lstrip().startswith("#"):
                continue
            code, _, title = line.partition("=")
            current.append((code.strip(), title.strip()))
    return sections


def in4_section(codes, descriptor):
    """The rows of the section whose name begins with the descriptor ("PV.1", "HS")."""
    found = [rows for name, rows in codes.items() if name.split(" ", 1)[0] == descriptor]
    if len(found) != 1:
        raise ValueError("no single section for IN4 field " + descriptor)
    return found[0]


def read_koatuu(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = csv.reader(f)
        next(rows)
        return [(code, kind, name) for code, kind, name, _ in rows]


# --- Names -------------------------------------------------------------------------------------

ABBREVIATIONS = [(re.compile(r"(?<![^\s/(])([СМ])\."), lambda m: m.group(1).lower() + "."),
                 (re.compile(r"(?<![^\s/(])С-Ще(?=\s)"), lambda m: "с-ще"),
                 (re.compile(r"(?<![^\s/(])Смт(?=\s)"), lambda m: "смт")]


def normal_capitals(name):
    """ "КАМ'ЯНЕЦЬ-ПОДІЛЬСЬКИЙ/С.ВЕРХНЯ" -> "Кам'янець-Подільський/с.Верхня"."""
    out, word_start = [], True
    for ch in name:
        if ch.isalpha():
            out.append(ch.upper() if word_start else ch.lower())
            word_start = False
        else:
            out.append(ch)
            word_start = ch not in "'’`"
    text = "".join(out)
    for pattern, replace in ABBREVIATIONS:
        text = pattern.sub(replace, text)
    return text


def unit_name(name, word):
    """A region's or district's name without what follows "/" and without its kind word."""
    main = name.split("/", 1)[0]
    main = re.sub(r"\s*\b%s\b\s*" % word, " ", main).strip()
    return normal_capitals(main)


# --- KOATUU dictionaries -------------------------------------------------------------------------
# Each row: the unit's code, its name, and the name of its council ("Бахмацька міська"), empty
# for a unit without a council of its own.

def council_name(council):
    """ ("БАХМАЦЬКА", "МІСЬКА") as "Бахмацька міська"."""
    return normal_capitals(council[0]) + " " + council[1].lower() if council else ""


def regions(koatuu, named):
    return [(code[:2], unit_name(name, "ОБЛАСТЬ"), council_name(named.region(code, name)))
            for code, _, name in koatuu if code[2:] == "0" * 8]


def is_district(code):
    return code[5:] == "0" * 5 and code[3:5] != "00"


def districts(koatuu, named):
    rows = []
    for code, kind, name in koatuu:
        if not is_district(code):
            continue
        # A district whose third digit is 1 is a city of the region.
        title = "м. " + unit_name(name, "РАЙОН") if code[2] == "1" else unit_name(name, "РАЙОН")
        rows.append((code[:5], title, council_name(named.district(code, kind, name))))
    return rows


def is_grouping_heading(kind, name, code):
    return not kind and "/" not in name and code[7] == "0"


def councils(koatuu, named):
    return [(code[:8], normal_capitals(name), council_name(named.council(code, kind, name)))
            for code, kind, name in koatuu
            if code[8:] == "00" and code[5:8] != "000" and not is_grouping_heading(kind, name, code)]


# --- Classifiers ----------------------------------------------------------------------------------

def section_letter(chapter):
    number = int(chapter)
    for last, letter in PURPOSE_SECTIONS:
        if number <= last:
            return letter
    raise ValueError("no section for chapter " + chapter)


def purposes(ini, lettered=True):
    """Chapters, each followed by its subchapters; the codes carry the section letter
    ("A.01.01") or stand bare ("01.01"), as the parcel's purpose code is stored."""
    subchapters = ini["LandPurposeSubchapters"]
    rows = []
    for chapter, title in ini["LandPurposeChapters"]:
        prefix = section_letter(chapter) + "." if lettered else ""
        rows.append((prefix + chapter, title))
        rows += [(prefix + code, sub) for code, sub in subchapters if code.split(".")[0] == chapter]
    if len(rows) != len(ini["LandPurposeChapters"]) + len(subchapters):
        raise ValueError("a land-purpose subchapter has no chapter")
    return rows


# --- Dictionaries of IN4 codes ---------------------------------------------------------------------

# The dictionaries whose codes feed IN4 fields: file, code column, the section of the IN4
# codes (its descriptor and part, as the section's name begins). The restriction record's
# type (LS.2) is also the letter the XML reader gives a restriction's document kind.
IN4_CODE_CSV = [
    ("UmovNad.csv", "Kod_umovi", "PV.1"),
    ("PidstNad.csv", "Kod_pidstav", "PZ.1"),
    ("TipPasport.csv", "Kod_tippasp", "PP.2"),
    ("PravDok.csv", "Kod_pravdok", "GA.1"),
    ("TipTehDok.csv", "Kod_tiptehdok", "TD.1"),
    ("TipOcenki.csv", "Kod_ocinki", "TM.1"),
    ("TipPilg.csv", "Kod_tip", "EV.1"),
    ("Pilgi.csv", "Kod_pilgi", "EV.4"),
    ("TipServitut.csv", "Kod_serv", "LM.2"),
    ("PidstServ.csv", "Kod_pidstserv", "LM.3"),
    ("TipObmeg.csv", "Kod_tipobmeg", "LS.2"),
    ("OrendaDoc.csv", "Kod_Orenda", "LE.3"),
    ("SystKoord.csv", "Kod_sys", "CS.1"),
    ("SystVisot.csv", "Kod_Vis", "HS"),
    ("UzliKoor.csv", "Kod_sposib", "MP"),
]

# Codes beyond the published list that the XML reader gives a coordinate system.
XML_COORDINATE_SYSTEMS = [("4", "УСК-2000"), ("5", "WGS-84")]

# --- Placeholder dictionaries ------------------------------------------------------------------

RESTRICTIONS = [("01", "Охоронна зона"),
                ("01.01", "Охоронна зона навколо об'єкта транспорту"),
                ("01.02", "Охоронна зона навколо об'єкта зв'язку"),
                ("01.03", "Охоронна зона навколо об'єкта енергетичної системи"),
                ("02", "Зона санітарної охорони"),
                ("03", "Водоохоронна зона"),
                ("04", "Прибережна захисна смуга")]

# Codes that the XML reader's document-kind letter knows: "01" gives "З", "02" to "04" "Д".
ENTITLEMENT_TYPES = [("01", "Закон, прийняті відповідно до нього нормативно-правові акти"),
                     ("02", "Договір"),
                     ("03", "Рішення суду"),
                     ("04", "Рішення органу виконавчої влади або органу місцевого самоврядування")]

# file, text column, code column, rows (code, text)
PLACEHOLDER_CSV = [
    ("Obmeg.csv", "Kod_tipObmeg", RESTRICTIONS),
    ("Servituty.csv", "Kod_Serv", [("01", "Право проходу та проїзду на велосипеді"),
                                   ("02", "Право проїзду на транспортному засобі по наявному шляху"),
                                   ("03", "Право прокладання та експлуатації ліній електропередачі, зв'язку, трубопроводів"),
                                   ("04", "Право прогону худоби по наявному шляху")]),
    ("Country.csv", "CN_ID", [("804", "Україна"), ("112", "Білорусь"), ("498", "Молдова"), ("616", "Польща"),
                              ("642", "Румунія"), ("703", "Словаччина"), ("348", "Угорщина"), ("276", "Німеччина")]),
]

# file, rows (code, text); the schema types these codes reach are int where they count from 1.
PLACEHOLDER_XML = [
    ("ExpertiseRequired.xml", [("1", "Обов'язкова державна експертиза"), ("2", "Добровільна державна експертиза")]),
    ("ExpertOpinion.xml", [("1", "Позитивний висновок"), ("2", "Негативний висновок")]),
    ("RestrictionEntitlementTypeDictionary.xml", ENTITLEMENT_TYPES),
    ("RestrictionCodeDictionary.xml", RESTRICTIONS),
    ("LegalModeType.xml", [("1", "Власність"), ("2", "Постійне користування"), ("3", "Оренда"),
                           ("4", "Суборенда"), ("5", "Емфітевзис")]),
]

# The owner categories of the form 6-zem: the shown number carries the level, the stored
# code goes into the owner's record.
OWNER_CATEGORIES = [("1", "100", "Сільськогосподарські підприємства"),
                    ("1.1", "110", "Державні сільськогосподарські підприємства"),
                    ("1.2", "120", "Недержавні сільськогосподарські підприємства"),
                    ("2", "200", "Громадяни"),
                    ("3", "300", "Інші землекористувачі")]


# --- Writing --------------------------------------------------------------------------------------

def check_cell(cell):
    if ";" in cell or cell != cell.strip() or "\n" in cell:
        raise ValueError("a dictionary cell cannot hold this: %r" % cell)
    return cell


def write_csv(folder, name, header, rows):
    lines = [";".join(check_cell(c) for c in row) for row in [header] + list(rows)]
    with open(os.path.join(folder, name), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))


def write_code_csv(folder, name, code_column, rows, note=False):
    header = ["Opis", code_column] + (["Note"] if note else [])
    write_csv(folder, name, header, [[text, code] + ([PLACEHOLDER] if note else []) for code, text in rows])


def write_xml(folder, name, rows, code_element="Key", note=False):
    parts = ['<?xml version="1.0" encoding="UTF-8"?>\n']
    if note:
        parts.append("<!-- Placeholder items: replace them with the full classifier. -->\n")
    parts.append("<XmlDictionary>\n\t<Items>\n")
    for code, title in rows:
        parts.append("\t\t<XmlDictionaryItem>\n\t\t\t<%s>%s</%s>\n\t\t\t<Title>%s</Title>\n\t\t</XmlDictionaryItem>\n"
                     % (code_element, escape(code), code_element, escape(title)))
    parts.append("\t</Items>\n</XmlDictionary>\n")
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(parts))


def write_all(reference, data):
    base, xml = os.path.join(data, "Base"), os.path.join(data, "Base", "xml")
    os.makedirs(xml, exist_ok=True)
    koatuu = read_koatuu(os.path.join(reference, "koatuu-2019.csv"))
    ini = read_ini(os.path.join(reference, "classifiers.ini"))
    documents = read_ini(os.path.join(reference, "document-list.ini"))
    in4_codes = read_ini(os.path.join(reference, "in4-codes.ini"))

    named = Councils(koatuu)
    write_csv(base, "Regions.csv", ["Name", "REG_CODE", "Rada"], [[n, c, r] for c, n, r in regions(koatuu, named)])
    write_csv(base, "Raions2.csv", ["Name", "TER_CODE_Koatu", "Rada"],
              [[n, c, r] for c, n, r in districts(koatuu, named)])
    write_csv(base, "KOATU2.csv", ["Opis", "Kod_koat", "Rada"], [[n, c, r] for c, n, r in councils(koatuu, named)])
    # One classifier in two forms: the parcel editor's purpose list gives the section letter
    # back to a purpose stored without it, so its codes carry the letter; the purpose-of-use
    # list and the card look up the IN4 code as stored, which has none.
    write_code_csv(base, "KVCPZ.csv", "Prizn_f", purposes(ini))
    write_code_csv(base, "UKFVZ.csv", "Kod_formvlas", ini["OwnershipForms"])
    write_code_csv(base, "UKCVZ.csv", "Prizn_f", purposes(ini, lettered=False))
    for name, column, descriptor in IN4_CODE_CSV:
        rows = in4_section(in4_codes, descriptor)
        write_code_csv(base, name, column, rows + (XML_COORDINATE_SYSTEMS if descriptor == "CS.1" else []))
    # The land-use code of a land use (IN4 CN) takes the published land-code classifier, as
    # the files of other programs write it ("001.01"): the editor's list, the land-use list
    # and the KVZU list hold the same codes and titles.
    write_code_csv(base, "UgodieF6zem.csv", "Kod_ugid", ini["LandsCode"])
    write_code_csv(base, "EdIzmerenia.csv", "Kod_ed", [("га", "гектари"), ("кв.м", "квадратні метри")])
    write_csv(base, "UsersF6zem.csv", ["Opis", "Shifr_str", "Nom_str", "Note"],
              [[text, stored, shown, PLACEHOLDER] for shown, stored, text in OWNER_CATEGORIES])
    for name, column, rows in PLACEHOLDER_CSV:
        write_code_csv(base, name, column, rows, note=True)

    write_xml(xml, "CategoryDictionary.xml", ini["LandCategories"])
    write_xml(xml, "OwnershipInfoDictionary.xml", ini["OwnershipInfo"])
    write_xml(xml, "UgodKVZU.xml", ini["LandsCode"], code_element="Code")
    write_xml(xml, "StateActTypeDictionary.xml", ini["StateActType"])
    write_xml(xml, "PropertyAcquisitionJustificationTypeDictionary.xml", ini["ReasonActDoc"])
    write_xml(xml, "DocumentListDictionary.xml", documents["DocsList"])
    write_xml(xml, "DocumentationTypeDictionary.xml", documents["DocumentationTypes"])
    write_xml(xml, "ParcelLocation.xml", [("Urban", "У межах населеного пункту"), ("Rural", "За межами населеного пункту")])
    for name, rows in PLACEHOLDER_XML:
        write_xml(xml, name, rows, note=True)
    # The land-use list in Excel titles the land-use codes from here.
    write_xml(xml, "LandCode6ZemDictionary.xml", ini["LandsCode"])


if __name__ == "__main__":
    write_all(sys.argv[1] if len(sys.argv) > 1 else REFERENCE, sys.argv[2] if len(sys.argv) > 2 else DATA)
