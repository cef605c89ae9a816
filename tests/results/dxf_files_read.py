"""Reads DXF drawings as a drawing program does and says which of them it cannot take.

Usage: dxf_files_read.py FILE...

Prints "UNREADABLE <index>" (index of the argument, from 0) for each file that cannot be
read or whose audit finds errors, then "READ <count>" with the number of files read cleanly.
"""
import sys

import ezdxf


def readable(path):
    try:
        doc = ezdxf.readfile(path)
    except Exception:
        return False
    return not doc.audit().has_errors


def main(paths):
    count = 0
    for index, path in enumerate(paths):
        if readable(path):
            count += 1
        else:
            print("UNREADABLE %d" % index)
    print("READ %d" % count)


if __name__ == "__main__":
    main(sys.argv[1:])
