"""Reads a DXF drawing back and lists what a drawing program would see in it.

Usage: dxf_readback.py FILE

Opens FILE as any drawing program does, taking the code page of its texts from its
header, lists it, audits it, and prints one line per finding, in cp932:
  LAYER <name>                 a layer of the layer table
  LTYPE <name> <elements...>   a linetype and its pattern
  LINE <layer> <linetype> <x1> <y1> <x2> <y2>
  TEXT <layer> <height> <x> <y> <rotation> <text>
  CIRCLE <layer> <linetype> <x> <y> <radius>
  OTHER <type> <layer>         any other entity
  AUDIT-ERROR <message>        a problem the audit found
Exits 2 when the file cannot be read.

Usage: dxf_readback.py --each-line
Reads one FILE per line of its input and answers each with its lines as above, then a line
of a NUL byte, "END" and the status (0, or 2 when the file cannot be read), so that one
reader serves a whole test process.
"""
import os
import sys

import ezdxf


def number(value):
    return "%.6f" % value


def listing(doc):
    # The tables as the file declares them, before the audit adds anything of its own.
    for layer in list(doc.layers):
        yield "LAYER %s" % layer.dxf.name
    for linetype in doc.linetypes:
        pattern = [number(tag.value) for tag in linetype.pattern_tags.tags if tag.code == 49]
        yield " ".join(["LTYPE", linetype.dxf.name] + pattern)
    for entity in doc.modelspace():
        kind = entity.dxftype()
        layer = entity.dxf.layer
        if kind == "LINE":
            start, end = entity.dxf.start, entity.dxf.end
            yield "LINE %s %s %s %s %s %s" % (layer, entity.dxf.linetype, number(start.x),
                                              number(start.y), number(end.x), number(end.y))
        elif kind == "TEXT":
            insert = entity.dxf.insert
            yield "TEXT %s %s %s %s %s %s" % (layer, number(entity.dxf.height), number(insert.x),
                                              number(insert.y), number(entity.dxf.rotation),
                                              entity.dxf.text)
        elif kind == "CIRCLE":
            center = entity.dxf.center
            yield "CIRCLE %s %s %s %s %s" % (layer, entity.dxf.linetype, number(center.x),
                                             number(center.y), number(entity.dxf.radius))
        else:
            yield "OTHER %s %s" % (kind, layer)
    for error in doc.audit().errors:
        yield "AUDIT-ERROR %s" % error.message


def list_file(path, out):
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFError) as error:
        sys.stderr.write("cannot read %s: %s\n" % (path, error))
        return 2
    for line in listing(doc):
        out.write(line.encode("cp932") + b"\n")
    return 0


def main():
    out = sys.stdout.buffer
    if sys.argv[1] != "--each-line":
        return list_file(sys.argv[1], out)
    for request in sys.stdin.buffer:
        status = list_file(os.fsdecode(request.rstrip(b"\n")), out)
        out.write(b"\0END %d\n" % status)
        out.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
