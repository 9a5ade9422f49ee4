#!/usr/bin/env python3
"""Writes the large-input seeds (fuzz/seeds/large/<target>/): small inputs in the repeat form of
fuzz/Repeat.h that the skin, template, class-template and picture targets expand into a skin
object of 100,000 members, a template of 10,000 properties and a GIF of 100,000 frames. They stay
out of the seeds that scripts/test runs (scripts/fuzz takes them with ORV_FUZZ_LARGE=1). A
development tool: the build does not run it. Usage: fuzz/LargeSeeds.py [FOLDER]"""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'seeds', 'large')
MARK = b'\0RPT'
NUMBERED = 1 << 24  # each zero byte of the fragment becomes the repetition's number


def segment(fragment, count=1):
    return struct.pack('<IH', count, len(fragment)) + fragment


def write(target, name, data):
    os.makedirs(os.path.join(folder, target), exist_ok=True)
    with open(os.path.join(folder, target, name), 'wb') as out:
        out.write(MARK + data)


# A skin whose button's properties are an object of 100,000 members.
write('skin', 'members-100000.bin',
      segment(b'{"forms": {"Main": {"width": 120, "height": 80, "controls": [{"type": "ORVButton", "name": "b", "props": {')
      + segment(b'"m\0": 1, ', NUMBERED | 100000) + segment(b'"last": 1}}]}}}'))

# A template of 10,000 properties, for both template targets.
template = (segment(b'{"type": "ORVLed", "Control": {"Props": {')
            + segment(b'"p\0": {"type": "Number", "value": \0}, ', NUMBERED | 10000)
            + segment(b'"last": {"type": "Number", "value": 0}}, "Area": {}}}'))
write('template', 'properties-10000.bin', template)
write('class_template', 'properties-10000.bin', template)

# A GIF of 100,000 one-pixel frames, 1/100 s each.
screen = b'GIF89a' + struct.pack('<HHBBB', 1, 1, 0x80, 0, 0) + b'\0\0\0\xff\xff\xff'
frame = b'\x21\xf9\x04\x00\x01\x00\x00\x00' + b'\x2c' + struct.pack('<HHHHB', 0, 0, 1, 1, 0) + b'\x02\x02\x44\x01\x00'
write('picture', 'frames-100000.bin', segment(screen) + segment(frame, 100000) + segment(b'\x3b'))
