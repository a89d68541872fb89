#!/usr/bin/python3
"""Checks drawing files written by the runtime against an independent DXF
library (ezdxf) and against the file they were read from.

  dxfcheck.py same A B      A and B hold the same sections and groups, in
                            order; numbers equal in value
  dxfcheck.py twins A B     the same, for two saves of one drawing by the
                            library (its GUIDs and times differ)
  dxfcheck.py audit FILE [ORIGINAL]
                            ezdxf reads FILE and its audit finds no error
                            (none that ORIGINAL does not have itself)
  dxfcheck.py entities FILE prints type, layer and colour of each entity
  dxfcheck.py batch LIST    for each line "ORIGINAL WRITTEN" of LIST: same
                            and audit against the original; a line for each
                            failure, then "checked N, failed M"
"""
import sys


def groups(path):
    """(code, text) pairs of a text DXF file."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    lines = [l[:-1] if l.endswith(b"\r") else l for l in lines]
    out = []
    for i in range(0, len(lines) - 1, 2):
        code = int(lines[i])
        out.append((code, lines[i + 1]))
        if code == 0 and lines[i + 1].strip() == b"EOF":
            break
    return out


def numeric(code):
    return (10 <= code <= 59 or 110 <= code <= 149 or 210 <= code <= 239
            or 460 <= code <= 469 or 1010 <= code <= 1059 or 60 <= code <= 99
            or 170 <= code <= 179 or 270 <= code <= 299 or 370 <= code <= 389
            or 400 <= code <= 409 or 420 <= code <= 429 or 440 <= code <= 459
            or 1060 <= code <= 1071)


def handle(code):
    return code in (5, 105) or 320 <= code <= 369 or 390 <= code <= 399 or code in (480, 481, 1005)


# What the library writes anew at every save, so that two saves of one
# drawing differ there: the drawing's GUIDs, its times, its own stamp.
VOLATILE = (b"$VERSIONGUID", b"$FINGERPRINTGUID", b"$TDUPDATE", b"$TDUUPDATE", b"$TDINDWG")


def same(a, b, twins=False):
    """twins: two saves of one drawing by the library, volatile values aside."""
    ga, gb = groups(a), groups(b)
    section = "?"
    for i in range(max(len(ga), len(gb))):
        if i >= len(ga) or i >= len(gb):
            print(f"{b}: {len(gb)} groups, {a}: {len(ga)} (section {section})")
            return 1
        (ca, va), (cb, vb) = ga[i], gb[i]
        if twins and ca == cb and (ga[i - 1][1] in VOLATILE or (ca in (1, 1000) and b" @ " in va)):
            continue
        if ca == 2 and i > 0 and ga[i - 1] == (0, b"SECTION"):
            section = va.decode("latin-1")
        equal = ca == cb
        if equal and numeric(ca):
            try:
                equal = float(va) == float(vb)
            except ValueError:
                equal = va.strip() == vb.strip()
        elif equal and handle(ca):
            equal = va.strip().upper().lstrip(b"0") == vb.strip().upper().lstrip(b"0")
        elif equal:
            equal = va == vb or (ca == 0 and va.strip() == vb.strip())
        if not equal:
            print(f"group {i} (section {section}): {a} has {ca} {va!r}, {b} has {cb} {vb!r}")
            return 1
    return 0


def audit_messages(path):
    """The audit's error messages, or the reason the file does not load."""
    import ezdxf
    try:
        doc = ezdxf.readfile(path)
    except Exception as e:  # the library refuses the file
        return {f"unreadable: {type(e).__name__}: {e}"}
    return {e.message for e in doc.audit().errors}


def audit(path, original=None):
    """Errors of path's audit; with the original it was read from, only
    those the original does not have itself."""
    errors = audit_messages(path)
    if original is not None:
        errors -= audit_messages(original)
    for e in sorted(errors):
        print(f"{path}: audit: {e}")
    return 1 if errors else 0


def entities(path):
    import ezdxf
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        print(e.dxftype(), e.dxf.layer, e.dxf.get("color", 256))
    return 0


def batch(listing):
    import contextlib
    import io
    failed = checked = 0
    with open(listing) as f:
        pairs = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    for original, written in pairs:
        checked += 1
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            try:
                bad = same(original, written) or audit(written, original)
            except Exception as e:  # a file that does not even parse
                print(f"{type(e).__name__}: {e}")
                bad = 1
        if bad:
            failed += 1
            print(f"FAIL {original}: {out.getvalue().strip().splitlines()[0] if out.getvalue().strip() else ''}")
    print(f"checked {checked}, failed {failed}")
    return 1 if failed else 0


if __name__ == "__main__":
    if sys.argv[1] == "batch":
        sys.exit(batch(sys.argv[2]))
    what = sys.argv[1]
    if what == "same":
        sys.exit(same(sys.argv[2], sys.argv[3]))
    if what == "twins":
        sys.exit(same(sys.argv[2], sys.argv[3], twins=True))
    if what == "audit":
        sys.exit(audit(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None))
    if what == "entities":
        sys.exit(entities(sys.argv[2]))
    sys.exit(2)
