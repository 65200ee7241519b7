#!/usr/bin/env python3
"""Checks the built-in card tables (model/catalogue/cards.tsv and tutorial.tsv)
against the catalogue's fixed figures and prints every mismatch.

Usage: tools/check_catalogue.py [--require-translations] [--export LANG]
Exit status 0 when everything matches, 1 otherwise. A missing translation is
reported but only fails with --require-translations. The languages and their
columns are read from the game's language table (model/catalogue/GameLanguages.cpp).
"""
import argparse
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CARDS = os.path.join(ROOT, "model", "catalogue", "cards.tsv")
TUTORIAL = os.path.join(ROOT, "model", "catalogue", "tutorial.tsv")

LANGUAGE_TABLE = os.path.join(ROOT, "model", "catalogue", "GameLanguages.cpp")


def read_language_table():
    """(code, script) of every offered language, in column order."""
    with open(LANGUAGE_TABLE, encoding="utf-8") as source:
        rows = re.findall(r'\{ VestrelLanguage::\w+, "(\w+)", (\d+), "[^"]*", TextScript::(\w+),', source.read())
    by_column = sorted((int(column), code, script) for code, column, script in rows)
    if [column for column, _, _ in by_column] != list(range(len(by_column))) or not by_column:
        sys.exit(f"{LANGUAGE_TABLE}: the language rows must number their columns 0, 1, 2, ...")
    return [(code, script) for _, code, script in by_column]


LANGUAGE_ROWS = read_language_table()
LANGUAGES = [code for code, _ in LANGUAGE_ROWS]
# Texts broken by characters (Chinese, Japanese) rather than at spaces.
CHARACTER_LANGUAGES = {code for code, script in LANGUAGE_ROWS if script != "Latin"}
HEADER = ["year", "icon", "category", "subcategory"] + LANGUAGES
MAX_ENGLISH_LENGTH = 60
# Chinese and Japanese card texts are wrapped at 12 characters; four lines is
# what a card face holds.
MAX_CHARACTER_TEXT_LENGTH = 48
# A number this close to the card's year would give the year away.
YEAR_HINT_DISTANCE = 5

ICONS = """adn airplane americanfootball ancient android atom atomic_bomb basketball
berlinwall boatrace bodybuilding book boxing cannon caravel cassette cd chess
cinemacamera circuit comic company construction cuba cycling death divorce dvd
dove eiffeltower empirestate engaged evolution film flask formula1 fountainpen
gamecontroller golf grave history ipod justice kingdom lightbulb locomotive
magazine menina microphone microscope mobilegame mobilemessagingapp money
moonlanding motogp music olympics oscar pacifier paint paintbrushes pisatower
racingflag razzie sculpture signeddocument soccer soccerworldcup socialwork
spartans statueofliberty sydneyoperahouse syringe tajmahal tank tennis testtube
ticket titanic skatero tv usa vinyl warplane""".split()

SUBCATEGORIES = """Formula1 Olympics Soccer Golf Basketball Boxing Chess BoatRace BodyBuilding
Skateboard Cycling MotoGP RacingCars AmericanFootball Tennis MovieShowRelease
ConsoleGameRelease Books Documents Death Wedding Divorce Birth Fortunes
MagazineCover Music Painting Sculpture Architecture Comic CivilEngineering Nobel
Oscar Razzie WWI WWII AmericaIndependenceWar AmericanCivilWar Battle ColdWar
VietnamWar GulfWarI FrenchRevolution Catastrophe Inventions Discoveries Space
Presentations Foundation Airlines ComputerScience Apps Spain Cuba France USA
SocialWork Politics""".split()

CATEGORY_FIGURES = {
    "Art": {"Music": 20, "Painting": 14, "Nobel": 9, "Comic": 7, "Architecture": 6,
            "Foundation": 3, "Sculpture": 1},
    "Celebrities": {"Death": 19, "Birth": 13, "Divorce": 3, "Wedding": 3, "MagazineCover": 2,
                    "USA": 2, "Formula1": 1, "Fortunes": 1, "Painting": 1, "Politics": 1},
    "Cinema": {"MovieShowRelease": 42, "Oscar": 11, "Razzie": 3},
    "ScienceTechnology": {"ConsoleGameRelease": 14, "Foundation": 7, "Inventions": 5,
                          "CivilEngineering": 4, "Catastrophe": 3, "Airlines": 2, "Apps": 2,
                          "ComputerScience": 2, "Discoveries": 2, "Space": 2, "Books": 1,
                          "Nobel": 1, "Presentations": 1},
    "Sports": {"Formula1": 11, "Olympics": 11, "Soccer": 10, "Golf": 4, "Basketball": 3,
               "Boxing": 2, "MotoGP": 2, "Tennis": 2, "AmericanFootball": 1, "BoatRace": 1,
               "BodyBuilding": 1, "Chess": 1, "Cycling": 1, "RacingCars": 1, "Skateboard": 1},
    "WarAndPeace": {"WWII": 15, "Nobel": 6, "AmericaIndependenceWar": 4, "Battle": 3,
                    "AmericanCivilWar": 2, "Cuba": 2, "GulfWarI": 2, "VietnamWar": 2,
                    "ColdWar": 1, "Death": 1, "Documents": 1, "FrenchRevolution": 1},
}
CATEGORY_TOTALS = {"Art": 60, "Celebrities": 46, "Cinema": 56, "ScienceTechnology": 46,
                   "Sports": 52, "WarAndPeace": 40}
UNUSED_SUBCATEGORIES = ["WWI", "Spain", "France", "SocialWork"]

RECORD_COUNT = 300
YEAR_COUNT = 125
FIRST_YEAR = 1173
LAST_YEAR = 2018
# cards in a year -> number of years with that many cards
YEAR_HISTOGRAM = {1: 64, 2: 21, 3: 9, 4: 12, 5: 9, 6: 2, 7: 3, 8: 4, 9: 1}
NINE_CARD_YEAR = 2016
CENTURY_COUNTS = {1100: 1, 1200: 1, 1400: 1, 1500: 4, 1600: 3, 1700: 7, 1800: 22,
                  1900: 164, 2000: 97}
USED_ICON_COUNT = 65

SAMPLES = [
    (1173, "The building of the Leaning Tower of Pisa begins", "pisatower", "Art", "Architecture"),
    (1571, "The Battle of Lepanto takes place", "cannon", "WarAndPeace", "Battle"),
    (1877, "The first Wimbledon Championship is held", "tennis", "Sports", "Tennis"),
    (1891, "Basketball is invented", "basketball", "Sports", "Basketball"),
    (1912, "The RMS Titanic sinks", "titanic", "ScienceTechnology", "Catastrophe"),
    (1989, "The Berlin Wall falls", "berlinwall", "WarAndPeace", "ColdWar"),
    (1969, "The Woodstock festival takes place", "microphone", "Art", "Music"),
    (2009, "Instant messaging app WhatsApp is released", "mobilemessagingapp",
     "ScienceTechnology", "Apps"),
]

# (1-based catalogue record, year, icon, category, subcategory) of the tutorial cards, in deal order.
TUTORIAL_RECORDS = [
    (127, 1980, "death", "Celebrities", "Death"),
    (236, 2007, "ipod", "ScienceTechnology", "Presentations"),
    (259, 2011, "tv", "Cinema", "MovieShowRelease"),
]


class Record:
    def __init__(self, line_number, columns):
        self.line = line_number
        self.year = int(columns[0])
        self.icon, self.category, self.subcategory = columns[1], columns[2], columns[3]
        self.texts = dict(zip(LANGUAGES, columns[4:]))

    def key(self):
        return (self.year, self.icon, self.category, self.subcategory)


def read_table(path, problems):
    records = []
    with open(path, encoding="utf-8", newline="") as table:
        lines = table.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    name = os.path.relpath(path, ROOT)
    if not lines or lines[0].split("\t") != HEADER:
        problems.append(f"{name}: header must be {' '.join(HEADER)}")
    for number, line in enumerate(lines[1:], start=2):
        if "\r" in line:
            problems.append(f"{name}:{number}: carriage return in line")
        columns = line.split("\t")
        if len(columns) != len(HEADER):
            problems.append(f"{name}:{number}: {len(columns)} columns instead of {len(HEADER)}")
            continue
        try:
            records.append(Record(number, columns))
        except ValueError:
            problems.append(f"{name}:{number}: year {columns[0]!r} is not a number")
    return records


def compare(problems, what, actual, expected):
    if actual != expected:
        problems.append(f"{what}: found {actual}, expected {expected}")


def check_records(records, problems, notes, where):
    for r in records:
        at = f"{where}:{r.line}"
        if r.icon not in ICONS:
            problems.append(f"{at}: unknown icon {r.icon!r}")
        if r.category not in CATEGORY_TOTALS:
            problems.append(f"{at}: unknown category {r.category!r}")
        if r.subcategory not in SUBCATEGORIES:
            problems.append(f"{at}: unknown subcategory {r.subcategory!r}")
        for language, text in r.texts.items():
            if text != text.strip() or "  " in text:
                problems.append(f"{at}: stray spaces in the {language} text")
        english = r.texts["en"]
        if not english:
            problems.append(f"{at}: English text is empty")
        elif len(english) > MAX_ENGLISH_LENGTH:
            problems.append(f"{at}: English text has {len(english)} characters "
                            f"(at most {MAX_ENGLISH_LENGTH}): {english}")
        for language in CHARACTER_LANGUAGES:
            text = r.texts[language]
            if len(text) > MAX_CHARACTER_TEXT_LENGTH:
                problems.append(f"{at}: {language} text has {len(text)} characters "
                                f"(at most {MAX_CHARACTER_TEXT_LENGTH})")
        for language, text in r.texts.items():
            for number in re.findall(r"\d+", text.replace(",", "").replace(".", "")):
                if abs(int(number) - r.year) <= YEAR_HINT_DISTANCE:
                    problems.append(f"{at}: the {language} text names {number}, too near the year {r.year}")
        missing = [language for language in LANGUAGES[1:] if not r.texts[language]]
        if missing:
            notes[tuple(missing)] += 1


def check_catalogue(cards, tutorial, problems):
    compare(problems, "records", len(cards), RECORD_COUNT)
    years = [r.year for r in cards]
    for previous, current in zip(cards, cards[1:]):
        if current.year < previous.year:
            problems.append(f"cards.tsv:{current.line}: year {current.year} after {previous.year}; "
                            "the table must be sorted by year")
    per_year = collections.Counter(years)
    compare(problems, "distinct years", len(per_year), YEAR_COUNT)
    if years:
        compare(problems, "first year", min(years), FIRST_YEAR)
        compare(problems, "last year", max(years), LAST_YEAR)
    histogram = collections.Counter(per_year.values())
    for size in sorted(set(histogram) | set(YEAR_HISTOGRAM)):
        compare(problems, f"years with {size} cards", histogram.get(size, 0),
                YEAR_HISTOGRAM.get(size, 0))
    compare(problems, f"cards in {NINE_CARD_YEAR}", per_year.get(NINE_CARD_YEAR, 0), 9)
    centuries = collections.Counter(year // 100 * 100 for year in years)
    for century in sorted(set(centuries) | set(CENTURY_COUNTS)):
        compare(problems, f"cards in the {century}s", centuries.get(century, 0),
                CENTURY_COUNTS.get(century, 0))

    per_category = collections.Counter(r.category for r in cards)
    per_pair = collections.Counter((r.category, r.subcategory) for r in cards)
    for category, total in CATEGORY_TOTALS.items():
        compare(problems, f"{category} cards", per_category.get(category, 0), total)
        expected = CATEGORY_FIGURES[category]
        found = {sub: n for (cat, sub), n in per_pair.items() if cat == category}
        for sub in sorted(set(found) | set(expected)):
            compare(problems, f"{category}/{sub} cards", found.get(sub, 0), expected.get(sub, 0))
    used_subcategories = {r.subcategory for r in cards}
    for sub in UNUSED_SUBCATEGORIES:
        if sub in used_subcategories:
            problems.append(f"subcategory {sub} must not be used")

    icons = {r.icon for r in cards}
    compare(problems, "distinct icons", len(icons), USED_ICON_COUNT)

    texts = collections.Counter(r.texts["en"] for r in cards)
    for text, count in texts.items():
        if count > 1:
            problems.append(f"English text used {count} times: {text}")

    for year, text, icon, category, subcategory in SAMPLES:
        matches = [r for r in cards if r.texts["en"] == text]
        if len(matches) != 1:
            problems.append(f"sample {text!r} found {len(matches)} times")
        elif matches[0].key() != (year, icon, category, subcategory):
            problems.append(f"sample {text!r}: found {matches[0].key()}, "
                            f"expected {(year, icon, category, subcategory)}")

    compare(problems, "tutorial records", len(tutorial), len(TUTORIAL_RECORDS))
    for index, (number, year, icon, category, subcategory) in enumerate(TUTORIAL_RECORDS):
        expected = (year, icon, category, subcategory)
        if number <= len(cards) and cards[number - 1].key() != expected:
            problems.append(f"catalogue record {number}: found {cards[number - 1].key()}, "
                            f"expected the tutorial event {expected}")
        if index < len(tutorial) and number <= len(cards):
            if tutorial[index].key() != expected or tutorial[index].texts != cards[number - 1].texts:
                problems.append(f"tutorial.tsv:{tutorial[index].line}: must copy catalogue record "
                                f"{number} exactly")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--require-translations", action="store_true",
                        help="fail when any language's text is missing")
    parser.add_argument("--export", metavar="LANG", choices=LANGUAGES,
                        help="print year, English and LANG text of every card, for review")
    args = parser.parse_args()

    problems = []
    notes = collections.Counter()
    cards = read_table(CARDS, problems)
    tutorial = read_table(TUTORIAL, problems)
    check_records(cards, problems, notes, "cards.tsv")
    check_records(tutorial, problems, notes, "tutorial.tsv")
    check_catalogue(cards, tutorial, problems)

    if args.export:
        for r in cards:
            print(f"{r.year}\t{r.texts['en']}\t{r.texts[args.export]}")
        return 0

    for missing, count in sorted(notes.items()):
        line = f"{count} records lack their {', '.join(missing)} text"
        if args.require_translations:
            problems.append(line)
        else:
            print(f"note: {line}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} mismatches")
        return 1
    print(f"catalogue OK: {len(cards)} records, {len({r.year for r in cards})} years, "
          f"{len({r.icon for r in cards})} icons")
    return 0


if __name__ == "__main__":
    sys.exit(main())
