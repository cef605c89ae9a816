#!/usr/bin/env python3
"""One definition per name. A function or variable of the library is defined in one place: when
an inline function of a header and an ordinary function elsewhere share one signature, the
linker keeps one of them for every caller, and which one depends on the build (unoptimised,
optimised, the order of the objects). The calculation then quietly runs the other routine.

Run as a test: check_one_definition.py <nm> <static library>
Fails listing every name with more than one definition, or with a strong and a weak one."""
import collections
import subprocess
import sys


def definitions(nm, library):
    listing = subprocess.run([nm, "-S", "--defined-only", library], capture_output=True,
                             text=True, check=True).stdout
    found = collections.defaultdict(list)
    member = ""
    for line in listing.splitlines():
        if line.endswith(":"):
            member = line[:-1]
            continue
        fields = line.split()
        # address, size, type, name; symbols without a size (labels, sections) do not count
        if len(fields) == 4 and fields[2] in "TDBRWV":
            found[fields[3]].append((fields[2], member))
    return found


def clashes(found):
    for name, places in sorted(found.items()):
        strong = [member for kind, member in places if kind in "TDBR"]
        weak = [member for kind, member in places if kind in "WV"]
        if len(strong) > 1 or (strong and weak):
            yield name, strong, weak[:3]


def main():
    nm, library = sys.argv[1], sys.argv[2]
    failures = list(clashes(definitions(nm, library)))
    for name, strong, weak in failures:
        demangled = subprocess.run(["c++filt", name], capture_output=True, text=True).stdout
        print(f"{demangled.strip()}: defined in {', '.join(strong)}"
              + (f"; inline in {', '.join(weak)}" if weak else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
