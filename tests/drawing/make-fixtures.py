#!/usr/bin/python3
"""Writes the small drawings of tests/drawing/fixtures, one per version from
Release 12 to 2018, with Debian's ezdxf (an independent DXF library): the
entities of each version, a block with an attribute, an insert, xdata,
text in the code page; three of them as binary files too (binary/). Run
again only to change the fixtures."""
import os
import sys

import ezdxf

VERSIONS = ["R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"]
BINARY = ["R12", "R2000", "R2018"]


def make(version, path):
    doc = ezdxf.new(version, setup=True)
    doc.layers.add("WALLS", color=1)
    doc.layers.add("HIDDEN", color=5).off()
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 5), dxfattribs={"layer": "WALLS"})
    msp.add_line((0, 5), (10, 0), dxfattribs={"layer": "HIDDEN", "color": 3})
    msp.add_circle((5, 5), 3)
    msp.add_arc((0, 0), 2, 0, 90, dxfattribs={"color": 4})
    msp.add_point((1, 2))
    msp.add_text("Hello \u00e9", dxfattribs={"height": 2.5, "rotation": 30, "insert": (2, 8)})
    msp.add_solid([(12, 0), (14, 0), (12, 2), (14, 2)])
    block = doc.blocks.new("BOX")
    block.add_line((0, 0), (1, 1))
    block.add_circle((0.5, 0.5), 0.5)
    block.add_attdef("TAG", (0, 0), dxfattribs={"height": 0.25})
    ref = msp.add_blockref("BOX", (20, 20), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 45})
    ref.add_attrib("TAG", "value", (20, 20))
    note = msp.add_line((1, 1), (2, 2))
    note.set_xdata("ACAD", [(1000, "note"), (1040, 1.5), (1010, (1, 2, 3)), (1070, 7)])
    if version == "R12":
        msp.add_polyline2d([(0, 0), (5, 0), (5, 5)], close=True)
    else:
        msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (5, 0, 0, 0, 0), (5, 5, 0, 0, 0)], close=True)
        msp.add_mtext("multi\\Pline", dxfattribs={"char_height": 1, "insert": (0, -5)})
        msp.add_ellipse((0, 0), (4, 0), 0.5)
        msp.add_spline([(0, 0), (1, 2), (3, 1), (4, 4)])
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(30, 0), (35, 0), (35, 5)], is_closed=True)
        msp.add_linear_dim(base=(0, -2), p1=(0, 0), p2=(10, 0)).render()
    doc.saveas(path)
    if version in BINARY:
        # The same drawing as a binary file, beside its text twin.
        os.makedirs(os.path.join(os.path.dirname(path), "binary"), exist_ok=True)
        doc.saveas(os.path.join(os.path.dirname(path), "binary", os.path.basename(path)), fmt="bin")


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "fixtures")
    os.makedirs(out, exist_ok=True)
    for v in VERSIONS:
        make(v, os.path.join(out, f"{v.lower()}.dxf"))
