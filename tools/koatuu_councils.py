"""The councils of the KOATUU, named as a decision of theirs names them ("Бахмацька міська").

The KOATUU names a village council by its adjective and its seat ("БАХМАЦЬКА/С.БАХМАЧ"), but
a town or a settlement of urban type only by the place ("БАХМАЧ", kind letter М or Т), and a
city of a region or of special status by the place alone too. The adjective of such a place
is taken, in this order, from what the KOATUU itself says of it:

1. the adjective the KOATUU's own names of it give most often: the headings of the places
   its council governs ("… ПІДПОРЯДКОВАНІ БОРИСЛАВСЬКІЙ МІСЬКРАДІ"), each a vote; the seat of a
   district or a region named after it ("БАХМАЦЬКИЙ РАЙОН/М.БАХМАЧ"), when the two names begin
   alike (a seat that lends no name, "ПОЛІСЬКИЙ РАЙОН/СМТ КРАСЯТИЧІ", gives none); a district
   of its region named after it, though seated elsewhere ("ПРИЛУЦЬКИЙ РАЙОН/СМТ ЛАДАН" for
   "ПРИЛУКИ"): all but the last two letters of the name begin the district's; the village
   councils seated in places of the same name ("БАХМАЦЬКА/С.БАХМАЧ"). A tie goes to the
   source named first. So one heading in an older spelling ("ЛОЗОВСЬКІЙ МІСЬКРАДІ", beside
   "ЛОЗІВСЬКІЙ" and the village councils "ЛОЗІВСЬКА/С.ЛОЗОВА") does not name the council;
2. the name itself when it is an adjective already ("АЕРОФЛОТСЬКИЙ", "ЛУЦЬК");
3. a name of two words joined into one ("НОВА КАХОВКА" gives "НОВОКАХОВСЬКА", "ЧАСІВ ЯР"
   "ЧАСОВОЯРСЬКА"), its second word made as a name of one word;
4. the endings whose adjective the KOATUU's own pairs give by a wide majority (ENDINGS:
   "КОРОЛЕВО" "КОРОЛІВСЬКА", "ГРИШКІВЦІ" "ГРИШКОВЕЦЬКА", "ДНІПРОРУДНЕ" "ДНІПРОРУДНЕНСЬКА");
5. else by analogy with the names that end alike among the KOATUU's pairs of 1; a name
   that is a masculine adjective in "-ИЙ" as its neuter form ("МИРНИЙ" as "МИРНЕ").

The analogy follows the longest ending it knows, so a single pair of a rare ending can
outvote the rule ("ЗОЛОТЕ" after "БІЛЬЧЕ-ЗОЛОТЕЦЬКА"): the names no rule fits stand in
EXCEPTIONS, with the adjective their councils use, and so do the few councils that every
name of the KOATUU spells otherwise than the council itself ("МАРГАНЦЕВСЬКІЙ МІСЬКРАДІ" of
the Марганецька міська рада).
"""

import collections
import re

SEAT = re.compile(r"^(С\.|С-ЩЕ |СМТ |М\.)(.+)$")
SEAT_KINDS = {"С.": "СІЛЬСЬКА", "С-ЩЕ ": "СЕЛИЩНА", "СМТ ": "СЕЛИЩНА", "М.": "МІСЬКА"}
# The kind letter of a town (М) or a settlement of urban type (Т) that has a council of its own.
PLACE_KINDS = {"М": "МІСЬКА", "Т": "СЕЛИЩНА"}
CITY_DISTRICT = "Р"

# Adjectives that neither the list nor a rule gives, of whole names and of the second word
# of a name of two ("СТАРИЙ КРИМ").
EXCEPTIONS = {
    "КЕРЧ": "КЕРЧЕНСЬКА", "ВИННИКИ": "ВИННИКІВСЬКА", "ЗОЛОТЕ": "ЗОЛОТІВСЬКА", "КРИМ": "КРИМСЬКА",
    "ГОЛОБИ": "ГОЛОБСЬКА", "ЗАЛІЗЦІ": "ЗАЛОЗЕЦЬКА", "ДЕСНА": "ДЕСНЯНСЬКА", "ЯЛТА": "ЯЛТИНСЬКА",
    "КАЧА": "КАЧИНСЬКА", "МЕРЕФА": "МЕРЕФ'ЯНСЬКА", "ФОРОС": "ФОРОСЬКА", "ТЕРЕСВА": "ТЕРЕСВЯНСЬКА",
    "ЖЕЛАННЕ": "ЖЕЛАННЕНСЬКА", "РУБІЖНЕ": "РУБІЖАНСЬКА", "ЩАСТЯ": "ЩАСТИНСЬКА",
    # The KOATUU's headings keep the letters of the name, against the alternation of the
    # adjective (Марганець, Марганецька; Єнакієве, Єнакіївська).
    "МАРГАНЕЦЬ": "МАРГАНЕЦЬКА", "ЄНАКІЄВЕ": "ЄНАКІЇВСЬКА",
}

# Endings and the adjectives they give, as most of the KOATUU's village councils seated in
# places of such an ending make them: "-ОВЕ", "-ЕВЕ", "-ЬОВО" give "-ІВСЬКА" (Ь dropped), "-ЄВЕ",
# "-ЙОВО" give "-ЇВСЬКА"; "-ІВЦІ" gives "-ОВЕЦЬКА", "-ИНЦІ" "-ИНЕЦЬКА"; "-АНИ", "-ЯНИ" lose
# the "-И"; an adjectival "-НЕ" gives "-НЕНСЬКА" ("-ИНЕ", "-ІНЕ" and "-ННЕ" go their own ways);
# "-Я" after a vowel is the "Й" of the stem ("ЗУЯ", "ЗУЙСЬКА").
ENDINGS = [
    (re.compile(r"(?<=[АЕЄИІЇОУЮЯ])Я$"), "ЙСЬКА"),
    (re.compile(r"(?:Є|ЙО)В[ЕО]$"), "ЇВСЬКА"),
    (re.compile(r"Ь?[ОЕ]В[ЕО]$"), "ІВСЬКА"),
    (re.compile(r"ІВЦІ$"), "ОВЕЦЬКА"),
    (re.compile(r"ИНЦІ$"), "ИНЕЦЬКА"),
    (re.compile(r"(?<=[АЯ]Н)И$"), "СЬКА"),
    (re.compile(r"(?<=[^ИІН]НЕ)$"), "НСЬКА"),
]

SUFFIX = r"(?:С|Ц|З)ЬК"
GOVERNED_BY = re.compile(r"ПІДП\w+ ([\w'’-]+?%s)ІЙ (?:МІСЬКРАДІ|МІСЬКІЙ РАДІ|СЕЛИЩНІЙ РАДІ|СЕЛИЩРАДІ)" % SUFFIX)
UNIT_SEAT = re.compile(r"^([\w'’ -]+?%s)(?:ИЙ|А) (?:РАЙОН|ОБЛАСТЬ)/(?:М\.|СМТ )(.+)$" % SUFFIX)
ADJECTIVE = re.compile(r"^(.*%s)(?:ИЙ|Е|А)?$" % SUFFIX)
# The endings of a first word that is an adjective ("НОВА", "КРИВИЙ", "НИЖНІ") or a
# possessive ("ЧАСІВ").
FIRST_WORD = re.compile(r"^(.+?)(ИЙ|ІЙ|А|Я|Е|Є|І|ІВ|ЇВ)$")
# What the first word's ending becomes when the two words are joined.
JOINING = {"ІЙ": "ЬО", "Я": "ЬО", "Є": "ЬО", "ІВ": "ОВО", "ЇВ": "ЄВО"}


def is_city_of_region(code):
    """A city of a region (or of the autonomous republic) and what lies in it: the third
    digit of its code is 1."""
    return code[2] == "1"


def begin_alike(one, other):
    return one[:3] == other[:3]


def transform(name, adjective):
    """How the adjective is made of the name: letters cut off its end, the ending put on."""
    common = 0
    while common < min(len(name), len(adjective)) and name[common] == adjective[common]:
        common += 1
    return len(name) - common, adjective[common:]


class Analogy:
    """Adjectives of names made as those of the known names with the longest common ending."""

    def __init__(self, pairs):
        self.votes = collections.defaultdict(collections.Counter)
        for name, adjective in pairs:
            cut, ending = transform(name, adjective)
            self.votes["^" + name][(cut, ending)] += 1
            for length in range(cut + 1, len(name) + 1):
                self.votes[name[-length:]][(cut, ending)] += 1

    def adjective(self, name):
        for key in ["^" + name] + [name[-length:] for length in range(len(name), 0, -1)]:
            if key in self.votes:
                (cut, ending), _ = self.votes[key].most_common(1)[0]
                return name[:len(name) - cut] + ending
        return name + "СЬКА"


class Adjectives:
    """The adjective of each place of the KOATUU that has a council, in capitals."""

    def __init__(self, koatuu):
        self.governed = governing_adjectives(koatuu)
        self.seats = seat_adjectives(koatuu)
        self.districts = district_adjectives(koatuu)
        self.villages = village_adjectives(koatuu)
        pairs = [(name, adjective) for name, adjective in self.villages.items() if " " not in name]
        pairs += [(name, adjective) for name, adjective in self.seats.items() if " " not in name]
        self.analogy = Analogy(pairs)

    def of(self, code, name):
        place = name.strip()
        if place in EXCEPTIONS:
            return EXCEPTIONS[place]
        governed = self.governed.get(code[:5], []) if code[5:] == "00000" else []
        named = governed + [self.seats.get(place), self.namesake(code, place), self.villages.get(place)]
        votes = collections.Counter(adjective for adjective in named if adjective)
        if votes:
            most = max(votes.values())
            return next(adjective for adjective in named if votes.get(adjective) == most)
        return as_adjective(place) or self.joined(place) or self.made(place)

    def made(self, word):
        """The adjective of a name no source gives: its ending's, else by analogy."""
        return by_ending(word) or self.analogy.adjective(re.sub("ИЙ$", "Е", word))

    def namesake(self, code, place):
        shared = max(4, len(place) - 2)
        for adjective in self.districts.get(code[:2], []):
            if len(place) >= 4 and adjective[:shared] == place[:shared]:
                return adjective
        return None

    def joined(self, place):
        words = place.split(" ")
        first = FIRST_WORD.match(words[0])
        if len(words) != 2 or not first:
            return None
        stem, ending = first.groups()
        soft = ending == "І" and stem.endswith("Н")
        joining = "ЬО" if soft else JOINING.get(ending, "О")
        second = EXCEPTIONS.get(words[1]) or as_adjective(words[1]) or self.villages.get(words[1])
        return stem + joining + (second or self.made(words[1]))


def by_ending(name):
    """The adjective ENDINGS give the name; None when none fits."""
    for ending, adjective in ENDINGS:
        if ending.search(name):
            return ending.sub(adjective, name, count=1)
    return None


def as_adjective(name):
    """ "АЕРОФЛОТСЬКИЙ", "КОМСОМОЛЬСЬКЕ", "ЛУЦЬК" as the feminine "…СЬКА"; None otherwise."""
    match = ADJECTIVE.match(name)
    return match.group(1) + "А" if match and " " not in name else None


def governing_adjectives(koatuu):
    """By the first five digits of a city of a region, the adjectives the headings of the
    places its council governs give it, one for each heading."""
    cities = {code[:5]: name for code, _, name in koatuu if code[5:] == "00000"}
    found = {}
    for code, _, name in koatuu:
        match = GOVERNED_BY.search(name)
        # A city renamed keeps its old adjective in the headings ("КОМСОМОЛЬСЬКІЙ МІСЬКРАДІ"
        # of Горішні Плавні): such a heading is not taken.
        if match and is_city_of_region(code) and begin_alike(match.group(1), cities.get(code[:5], "")):
            found.setdefault(code[:5], []).append(match.group(1) + "А")
    return found


def seat_adjectives(koatuu):
    """Seat to adjective of the districts and regions named after their seat."""
    found = {}
    for _, _, name in koatuu:
        match = UNIT_SEAT.match(name)
        if match and begin_alike(match.group(1), match.group(2)):
            found.setdefault(match.group(2), match.group(1) + "А")
    return found


def district_adjectives(koatuu):
    """By region, the adjectives of its districts ("ПРИЛУЦЬКИЙ РАЙОН" gives "ПРИЛУЦЬКА")."""
    found = collections.defaultdict(list)
    for code, _, name in koatuu:
        match = re.match(r"^([\w'’ -]+?%s)ИЙ РАЙОН\b" % SUFFIX, name)
        if match:
            found[code[:2]].append(match.group(1) + "А")
    return found


def village_adjectives(koatuu):
    """Seat to adjective of the village councils, the adjective most of them give."""
    votes = collections.defaultdict(collections.Counter)
    for code, _, name in koatuu:
        if "/" not in name or code[8:] != "00":
            continue
        adjective, seat = name.split("/", 1)
        place = SEAT.match(seat)
        if place and " " not in adjective and begin_alike(adjective, place.group(2)):
            votes[place.group(2)][adjective] += 1
    return {seat: counted.most_common(1)[0][0] for seat, counted in votes.items()}


def feminine(adjective):
    """ "БАХМАЦЬКИЙ" gives "БАХМАЦЬКА"; a feminine one stays."""
    return re.sub("ИЙ$", "А", adjective)


class Councils:
    """The council of a unit of the dictionaries, as its adjective and its kind in capitals
    ("БАХМАЦЬКА", "МІСЬКА"); None for a unit without a council of its own: the autonomous
    republic, whose council is no "… рада" of this form, and the districts of cities."""

    def __init__(self, koatuu):
        self.adjectives = Adjectives(koatuu)

    def region(self, code, name):
        if name.startswith("М."):
            return self.adjectives.of(code, name[2:].strip()), "МІСЬКА"
        unit = name.split("/", 1)[0]
        return (unit.replace(" ОБЛАСТЬ", ""), "ОБЛАСНА") if unit.endswith(" ОБЛАСТЬ") else None

    def district(self, code, kind, name):
        if kind == CITY_DISTRICT:
            return None
        unit = name.split("/", 1)[0]
        if is_city_of_region(code):
            return self.adjectives.of(code, unit), "МІСЬКА"
        return feminine(unit.replace(" РАЙОН", "")), "РАЙОННА"

    def council(self, code, kind, name):
        if "/" in name:
            adjective, seat = name.split("/", 1)
            place = SEAT.match(seat)
            return (feminine(adjective.strip()), SEAT_KINDS[place.group(1)]) if place else None
        return (self.adjectives.of(code, name), PLACE_KINDS[kind]) if kind in PLACE_KINDS else None
