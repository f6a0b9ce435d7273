#!/usr/bin/env python3
"""Writes the benchmark corpora: 64 MiB of ASCII prose, 64 MiB of mixed-script
text, and a 2 KB selection of each. Deterministic: the same files every time."""

import os
import random
import sys
import unicodedata

SIZE = 64 * 1024 * 1024
SELECTION = 2 * 1024

WORDS = ("the of and to in is was that for it with as his on be at by had not are but from or have an "
         "they which one you were all her she there would their we him been has when who will more no "
         "if out so said what up its about into than them can only other new some could time these two "
         "may then do first any my now such like our over man me even most made after also did many "
         "before must through back years where much your way well down should because each just those "
         "people how too little state good very make world still own see men work long get here between "
         "both life being under never day same another know while last might us great old year off come "
         "since against go came right used take three don't it's o'clock rock'n'roll e-mail x86 3rd").split()

# Sentences in several scripts: German with ß, Turkish with İ, Greek, Cyrillic,
# CJK, emoji sequences, and accents written decomposed.
MIXED = [
    "Die Straße führt über die große Brücke, und Grüße an alle Fußgänger.",
    "İstanbul'da ılık bir akşam; IĞDIR ve İZMİR yolunda ışıklar yanıyor.",
    "Η ΓΛΏΣΣΑ είναι ζωντανή· οι λέξεις ταξιδεύουν από τόπο σε τόπο.",
    "Съешь же ещё этих мягких французских булок, да выпей чаю.",
    "日本語のテキストには大文字も小文字もありません。中文也没有。",
    "Family 👩\u200d👩\u200d👧\u200d👦 at work 👩\u200d💻🏽 with flags 🇩🇪🇹🇷🇬🇷 and ❤\ufe0f.",
    unicodedata.normalize("NFD", "Café déjà vu: élève, naïve Zoë and the Ångström façade."),
    "Mixed ASCII words sit between them, as they do in real mail and chat.",
]


def ascii_prose(rng, size):
    parts, total = [], 0
    while total < size:
        sentence = " ".join(rng.choice(WORDS) for _ in range(rng.randint(4, 18)))
        sentence = sentence[0].upper() + sentence[1:] + rng.choice(".......!?")
        if rng.random() < 0.15:
            sentence += "\n"
        else:
            sentence += " "
        parts.append(sentence)
        total += len(sentence)
    return "".join(parts).encode("ascii")[:size]


def mixed_text(rng, size):
    parts, total = [], 0
    while total < size:
        sentence = rng.choice(MIXED)
        style = rng.random()
        if style < 0.2:
            sentence = sentence.upper()
        elif style < 0.3:
            sentence = sentence.lower()
        encoded = (sentence + rng.choice([" ", " ", "\n"])).encode("utf-8")
        parts.append(encoded)
        total += len(encoded)
    return b"".join(parts)


def cut(data, size):
    """The first size bytes or fewer, ending on a whole character and a space."""
    end = data.rfind(b" ", 0, size)
    return data[:end + 1] if end > 0 else data[:size]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpora")
    os.makedirs(out, exist_ok=True)
    rng = random.Random(2026)
    corpora = {"ascii": ascii_prose(rng, SIZE), "mixed": mixed_text(rng, SIZE)}
    for name, data in corpora.items():
        with open(os.path.join(out, name + ".txt"), "wb") as f:
            f.write(cut(data, SIZE))
        with open(os.path.join(out, name + "-2k.txt"), "wb") as f:
            f.write(cut(data, SELECTION))
    print("corpora written to", out)


if __name__ == "__main__":
    main()
