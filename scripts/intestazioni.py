#!/usr/bin/env python3
"""Checks that every header of the project compiles on its own.

Usage: intestazioni.py BUILD_DIR [ninja arguments, e.g. -j 4]

Each header is compiled alone (syntax only, no precompiled header of the build), with
the defines and include paths of the target that has the most of them, as the build's
compile_commands.json gives them: they take in those of every other target. The build's
precompiled headers and unity sources hide a missing include; another compiler, or a
build without them, then fails.

Most of the time of a header alone goes to Qt's headers. With Clang, the heaviest Qt
header that the includes of several headers bring anyway is precompiled once for them,
and read before each. That hides no missing include: each header is given only what
its own includes bring anyway, so one that uses what they do not bring still fails.
The checks are a Ninja build of their own in BUILD_DIR/intestazioni, so a second run
checks only what changed.
"""

import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

RADICE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CARTELLE = ("src", "tests", "tools", "bench")
# The heaviest first: a header gets the first one its includes bring.
PRECOMPILATE = ("QTest", "QLabel", "QObject", "QString")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def comandi_dei_bersagli(build):
    """The compiler and the flags of each target, without its precompiled header."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        voci = json.load(f)
    bersagli = {}
    for voce in voci:
        if voce["file"].endswith("cmake_pch.hxx.cxx"):
            continue
        argomenti = shlex.split(voce["command"])
        uscita = argomenti[argomenti.index("-o") + 1]
        bersaglio = re.search(r"([^/]+)\.dir/", uscita)
        if not bersaglio or bersaglio.group(1) in bersagli:
            continue
        flag, i = [], 1
        while i < len(argomenti):
            a = argomenti[i]
            if a == "-Xclang" and argomenti[i + 1] in ("-include-pch", "-include"):
                i += 4
            elif a == "-include" and argomenti[i + 1].endswith("cmake_pch.hxx"):
                i += 2
            elif a in ("-o", "-c"):
                i += 2
            elif (a == "-Winvalid-pch" or re.match(r"-I.*_autogen/include$", a) or
                  re.match(r"-[Og]", a)):
                # moc's output is included only by sources: without it, the test
                # programs' headers share one set of flags. Optimisation and debug
                # information change nothing that a syntax check sees.
                i += 1
            else:
                flag.append(a)
                i += 1
        bersagli[bersaglio.group(1)] = (argomenti[0], flag)
    return bersagli


def intestazioni_dei_bersagli(build):
    """Each header with the target it belongs to, as CMake lists them."""
    proprietari = {}
    with open(os.path.join(build, "intestazioni.txt")) as f:
        for riga in f:
            bersaglio, intestazione = riga.rstrip("\n").split("\t")
            proprietari.setdefault(os.path.realpath(intestazione), bersaglio)
    tutte = sorted(
        os.path.realpath(os.path.join(cartella, nome))
        for c in CARTELLE
        for cartella, _, nomi in os.walk(os.path.join(RADICE, c))
        for nome in nomi
        if nome.endswith(".h"))
    senza = [os.path.relpath(h, RADICE) for h in tutte if h not in proprietari]
    if senza:
        sys.exit("Headers in no target (list them among a target's sources): " + " ".join(senza))
    return {h: proprietari[h] for h in tutte}


def nominate(intestazione, cartelle, viste):
    """The system headers that a header and the project headers it includes name."""
    if intestazione in viste:
        return set()
    viste.add(intestazione)
    with open(intestazione) as f:
        testo = f.read()
    sistema = set()
    for tipo, nome in INCLUDE.findall(testo):
        luoghi = ([os.path.dirname(intestazione)] if tipo == '"' else []) + cartelle
        trovata = next((os.path.join(c, nome) for c in luoghi
                        if os.path.isfile(os.path.join(c, nome))), None)
        if trovata:
            sistema |= nominate(os.path.realpath(trovata), cartelle, viste)
        elif tipo == "<":
            sistema.add(nome)
    return sistema


def scrivi(nome, testo):
    """Writes a file only if its text changes, so that Ninja does no work again."""
    if not os.path.exists(nome) or open(nome).read() != testo:
        with open(nome, "w") as f:
            f.write(testo)


def valore(testo):
    return testo.replace("$", "$$")


def percorso(testo):
    return valore(testo).replace(" ", "$ ").replace(":", "$:")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.realpath(sys.argv[1])
    cartella = os.path.join(build, "intestazioni")
    os.makedirs(cartella, exist_ok=True)
    comandi = comandi_dei_bersagli(build)
    # Every header with the flags of the target that has the most: its include paths
    # and defines take in the others', so all the headers share the precompiled Qt
    # headers. A header that needs a path its own target lacks fails that build.
    largo = max(comandi.values(), key=lambda c: len(c[1]))
    comandi = {bersaglio: largo for bersaglio in comandi}
    intestazioni = intestazioni_dei_bersagli(build)

    nomi = {}
    for intestazione, bersaglio in intestazioni.items():
        compilatore, flag = comandi[bersaglio]
        progetto = [a[2:] for a in flag
                    if a.startswith("-I") and os.path.realpath(a[2:]).startswith(RADICE + "/")]
        nomi[intestazione] = nominate(intestazione, progetto, set())
    # Groups of headers with the same flags and the Qt header precompiled for them: the
    # heaviest that each of them brings. For one header precompiling saves nothing: it
    # is checked on its own.
    gruppi = []
    scelte = set()
    for base in PRECOMPILATE + (None,):
        insiemi = {}
        for intestazione, bersaglio in intestazioni.items():
            compilatore, flag = comandi[bersaglio]
            if base and "clang" not in os.path.basename(compilatore):
                continue
            if intestazione not in scelte and (base is None or base in nomi[intestazione]):
                insiemi.setdefault((compilatore, tuple(flag)), []).append(intestazione)
        for (compilatore, flag), membri in insiemi.items():
            if base is None:
                gruppi += [(compilatore, flag, None, [h]) for h in membri]
            elif len(membri) > 1:
                gruppi.append((compilatore, flag, base, membri))
                scelte.update(membri)

    vuoto = os.path.join(cartella, "vuoto.cpp")
    scrivi(vuoto, "")
    righe = [
        "ninja_required_version = 1.10",
        "rule pch",
        "  command = $cxx $flag -fpch-instantiate-templates -Xclang -emit-pch"
        " -x c++-header $in -o $out -MD -MF $out.d",
        "  depfile = $out.d",
        "  deps = gcc",
        "  description = precompiled $in",
        "rule intestazione",
        "  command = $cxx $flag $pch -fsyntax-only -x c++ " + valore(shlex.quote(vuoto)) +
        " -include $in -MD -MF $out.d -MT $out && touch $out",
        "  depfile = $out.d",
        "  deps = gcc",
        "  description = header $in",
    ]
    for compilatore, flag, base, membri in gruppi:
        variabili = ["  cxx = " + valore(shlex.quote(compilatore)),
                     "  flag = " + valore(shlex.join(flag))]
        dipende = ""
        if base:
            firma = hashlib.sha1(repr((compilatore, flag)).encode()).hexdigest()[:10]
            sorgente = os.path.join(cartella, f"{base}-{firma}.h")
            scrivi(sorgente, f"#include <{base}>\n")
            pch = sorgente + ".pch"
            righe += [f"build {percorso(pch)}: pch {percorso(sorgente)}"] + variabili
            dipende = " | " + percorso(pch)
            variabili = variabili + ["  pch = -include-pch " + valore(shlex.quote(pch))]
        for intestazione in membri:
            esito = os.path.join(cartella, "ok", os.path.relpath(intestazione, RADICE))
            os.makedirs(os.path.dirname(esito), exist_ok=True)
            righe += [f"build {percorso(esito)}: intestazione {percorso(intestazione)}{dipende}"]
            righe += variabili
    scrivi(os.path.join(cartella, "build.ninja"), "\n".join(righe) + "\n")
    esito = subprocess.call(["ninja", "-C", cartella, "--quiet"] + sys.argv[2:])
    if esito == 0:
        print(f"Each of the {len(intestazioni)} headers compiles on its own.")
    return esito


if __name__ == "__main__":
    sys.exit(main())
