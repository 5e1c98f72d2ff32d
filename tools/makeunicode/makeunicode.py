#!/usr/bin/env python3
"""Writes the tables of src/base/unicode_tables.h from the Unicode Character Database.

    makeunicode.py DATABASE OUTPUT

DATABASE is the folder of the database (/usr/share/unicode on Debian); OUTPUT the C++ file to write. The build
runs this, so that the desktop and the browser share one set of tables and nothing generated is kept.
"""

import sys
from pathlib import Path

LAST_CODE = 0x10FFFF

# The grapheme cluster classes, in the order of enum class ClusterClass.
CLUSTER_CLASSES = ["Other", "CR", "LF", "Control", "Extend", "ZWJ", "Regional_Indicator", "Prepend",
                   "SpacingMark", "L", "V", "T", "LV", "LVT"]
PICTOGRAPHIC = 0x10
CONJUNCT_SHIFT = 5  # then 1 for a consonant, 2 for a linker (a virama), 3 for what may stand between them

# The scripts whose viramas join consonants into one cluster, since Unicode 15.1.
CONJUNCT_SCRIPTS = {"Devanagari", "Bengali", "Gujarati", "Oriya", "Telugu", "Malayalam"}

# The bidirectional classes that tell where a caret goes, in the order of enum class BidiClass; the rest count
# as neutral.
BIDI_CLASSES = {"L": 1, "R": 2, "AL": 2, "EN": 3, "AN": 4, "NSM": 5}

# What a mark on a Greek letter does to its capital, as enum GreekMark: the accents (varia, oxia or tonos,
# perispomeni) go and may part a diphthong; the diaeresis stays; the ypogegrammeni becomes a capital iota after
# the letter. The breathings, the macron and the breve go without a trace.
GREEK_ACCENT, GREEK_DIAERESIS, GREEK_IOTA_SUBSCRIPT = 1, 2, 4
GREEK_ACCENTS = {0x300, 0x301, 0x342}
DIAERESIS = 0x308

# How a character counts where a word's ends are read as for the final sigma, as enum class CaseContext.
CASED, CASE_IGNORABLE = 1, 2


def rows(path):
    """The fields of each line of a database file, without its comment."""
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            yield [field.strip() for field in line.split(";")]


def codes(field):
    """The code points of "0041" or "0041..005A"."""
    first, _, last = field.partition("..")
    return range(int(first, 16), int(last or first, 16) + 1)


def property_of(path, wanted=None):
    """Code point -> value of a file of "codes ; value" lines, optionally of the values wanted only."""
    found = {}
    for fields in rows(path):
        if wanted is None or fields[1] in wanted:
            for code in codes(fields[0]):
                found[code] = fields[1]
    return found


def unicode_data(database):
    """Code point -> the fields of UnicodeData.txt, with its ranges of ideographs and syllables spelt out."""
    data = {}
    first = None
    for fields in rows(database / "UnicodeData.txt"):
        code = int(fields[0], 16)
        if fields[1].endswith(", First>"):
            first = code
        elif fields[1].endswith(", Last>"):
            for inner in range(first, code + 1):
                data[inner] = fields
        else:
            data[code] = fields
    return data


def runs(values):
    """Packs code point -> small value into "first << 8 | value" for each run of equal values, 0 included."""
    packed = []
    current = None
    for code in range(LAST_CODE + 1):
        value = values.get(code, 0)
        if value != current:
            packed.append(code << 8 | value)
            current = value
    return packed


def cluster_classes(database):
    classes = {code: CLUSTER_CLASSES.index(name)
               for code, name in property_of(database / "auxiliary/GraphemeBreakProperty.txt").items()}
    for code in property_of(database / "emoji/emoji-data.txt", {"Extended_Pictographic"}):
        classes[code] = classes.get(code, 0) | PICTOGRAPHIC

    scripts = property_of(database / "Scripts.txt", CONJUNCT_SCRIPTS)
    syllabic = property_of(database / "IndicSyllabicCategory.txt", {"Consonant", "Virama"})
    extend = {CLUSTER_CLASSES.index("Extend"), CLUSTER_CLASSES.index("ZWJ")}
    for code, value in list(classes.items()):
        if value & 0xF in extend:
            classes[code] = value | 3 << CONJUNCT_SHIFT
    for code, category in syllabic.items():
        if code in scripts:
            conjunct = 1 if category == "Consonant" else 2
            classes[code] = classes.get(code, 0) & ~(3 << CONJUNCT_SHIFT) | conjunct << CONJUNCT_SHIFT
    return runs(classes)


def bidi_classes(database):
    path = database / "extracted/DerivedBidiClass.txt"
    classes = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("# @missing:"):  # the classes of code points not listed, broadest first
            fields = [field.strip() for field in line[len("# @missing:"):].split(";")]
            name = {"Left_To_Right": "L", "Right_To_Left": "R", "Arabic_Letter": "AL",
                    "European_Terminator": "ET"}.get(fields[1], "ON")
            for code in codes(fields[0]):
                classes[code] = name
    for code, name in property_of(path).items():
        classes[code] = name
    return runs({code: BIDI_CLASSES[name] for code, name in classes.items() if name in BIDI_CLASSES})


def formatting(database):
    """Joiners, variation selectors and the marks of direction, which change how the characters around them
    are drawn or ordered and have no picture of their own."""
    kinds = {"Join_Control", "Variation_Selector", "Bidi_Control"}
    return runs({code: 1 for code in property_of(database / "PropList.txt", kinds)})


def combining_classes(data):
    return runs({code: int(fields[3]) for code, fields in data.items() if int(fields[3])})


def case_contexts(database):
    """Cased letters and case-ignorable characters; one that is both is looked past, so it counts as
    ignorable."""
    path = database / "DerivedCoreProperties.txt"
    contexts = {code: CASED for code in property_of(path, {"Cased"})}
    contexts.update({code: CASE_IGNORABLE for code in property_of(path, {"Case_Ignorable"})})
    return runs(contexts)


def decompositions(data):
    """(code, first, second) of each canonical decomposition, second 0 for one of a single character."""
    found = []
    for code, fields in sorted(data.items()):
        if fields[5] and not fields[5].startswith("<"):
            parts = [int(part, 16) for part in fields[5].split()]
            found.append((code, parts[0], parts[1] if len(parts) > 1 else 0))
    return found


def compositions(database, data):
    """(first, second, composite) of each pair that composes, in order of the pair."""
    excluded = property_of(database / "DerivedNormalizationProps.txt", {"Full_Composition_Exclusion"})
    return sorted((first, second, code) for code, first, second in decompositions(data)
                  if second and code not in excluded)


def greek_letters(database, data):
    """(code, capital, marks) of each cased Greek letter, capital the one of its letter without marks, and
    (code, 0, marks) of each mark that a Greek letter decomposes into."""
    canonical = {code: [first, second] if second else [first] for code, first, second in decompositions(data)}

    def decomposed(code):
        return [inner for part in canonical.get(code, [code]) for inner in
                (decomposed(part) if part in canonical else [part])]

    def capital(code):
        return int(data[code][12], 16) if data[code][12] else code

    greek = property_of(database / "Scripts.txt", {"Greek"})
    letters = {code: decomposed(code) for code in greek if data[code][2] in ("Lu", "Ll", "Lt")}
    letters = {code: parts for code, parts in letters.items() if data[parts[0]][2] in ("Lu", "Ll", "Lt")}
    marks = {mark for parts in letters.values() for mark in parts[1:]}

    def effect(parts):
        return ((GREEK_ACCENT if GREEK_ACCENTS & set(parts) else 0) |
                (GREEK_DIAERESIS if DIAERESIS in parts else 0) |
                (GREEK_IOTA_SUBSCRIPT if any(data[mark][12] for mark in parts) else 0))  # its capital is Ι

    found = [(code, capital(parts[0]), effect(parts[1:])) for code, parts in letters.items()]
    found += [(code, 0, effect(decomposed(code))) for code in data
              if data[code][2] == "Mn" and set(decomposed(code)) <= marks]
    return sorted(found)


def upper_ranges(data):
    """(first, last, stride, distance): the letters from first to last, every stride-th, and their capitals."""
    pairs = [(code, int(fields[12], 16)) for code, fields in sorted(data.items())
             if fields[12] and int(fields[12], 16) != code]
    ranges = []
    for code, upper in pairs:
        if ranges:
            first, last, stride, distance = ranges[-1]
            if upper - code == distance and (code - last == stride or (first == last and code - last == 2)):
                ranges[-1] = (first, code, code - last, distance)
                continue
        ranges.append((code, code, 1, upper - code))
    return ranges


def special_uppers(database):
    """(code, capitals...) of the letters whose capitals are more than one character, in any language."""
    found = []
    for fields in rows(database / "SpecialCasing.txt"):
        code = int(fields[0], 16)
        upper = [int(part, 16) for part in fields[3].split()]
        if fields[4] == "" and upper != [code]:
            found.append((code, *upper))
    return sorted(found)


def cpp_array(name, kind, entries):
    """A function returning a span of the entries, for the header's declaration."""
    lines = ",\n".join("    " + entry for entry in entries)
    return (f"std::span<const {kind}> {name}() {{\n"
            f"    static constexpr {kind} kRows[] = {{\n{lines}}};\n"
            f"    return kRows;\n}}\n")


def hexes(*values):
    return ", ".join(f"0x{value:X}" for value in values)


def main():
    database, output = Path(sys.argv[1]), Path(sys.argv[2])
    data = unicode_data(database)
    specials = special_uppers(database)
    longest = max(len(row) - 1 for row in specials)

    parts = [
        "// Written by tools/makeunicode from the Unicode Character Database. Not to be edited.\n",
        '#include "base/unicode_tables.h"\n',
        "namespace boots::unicode {\n",
        cpp_array("clusterClassRuns", "std::uint32_t", (f"0x{run:X}" for run in cluster_classes(database))),
        cpp_array("bidiClassRuns", "std::uint32_t", (f"0x{run:X}" for run in bidi_classes(database))),
        cpp_array("formattingRuns", "std::uint32_t", (f"0x{run:X}" for run in formatting(database))),
        cpp_array("combiningClassRuns", "std::uint32_t", (f"0x{run:X}" for run in combining_classes(data))),
        cpp_array("caseContextRuns", "std::uint32_t", (f"0x{run:X}" for run in case_contexts(database))),
        cpp_array("decompositions", "Decomposition",
                  (f"{{{hexes(*row)}}}" for row in decompositions(data))),
        cpp_array("compositions", "Composition",
                  (f"{{{hexes(*row)}}}" for row in compositions(database, data))),
        cpp_array("upperCaseRanges", "CaseRange",
                  (f"{{{hexes(*row[:2])}, {row[2]}, {row[3]}}}" for row in upper_ranges(data))),
        cpp_array("greekLetters", "GreekLetter", (f"{{{hexes(*row)}}}" for row in greek_letters(database, data))),
        cpp_array("specialUpperCases", "SpecialCase",
                  (f"{{{hexes(row[0])}, {{{hexes(*row[1:])}}}}}" for row in specials)),
        "}  // namespace boots::unicode\n",
    ]
    if longest > 3:
        sys.exit(f"A capital of {longest} characters does not fit SpecialCase")
    output.write_text("\n".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
