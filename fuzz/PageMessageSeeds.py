#!/usr/bin/env python3
"""Writes the page-message target's seeds (fuzz/seeds/page_messages/*.bin): what a page process
sends its library, in the frames of platform/weq/src/shared/Protocol.h and Wire.h (a 32-bit
length, the kind, the fields; texts as a 32-bit length and their bytes), in the parts that the
target sends one by one, split by "#next\n": the first at once, each next one when the library
waits for an answer. The library's requests that wait are numbered in the order
PageMessagesFuzz.cpp makes them: the script with a result 1, the first pass 2, the mouse press 3,
the inspection's questions from 4 on. A development tool: the build does not run it.
Usage: fuzz/PageMessageSeeds.py [FOLDER]"""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'seeds', 'page_messages')

REPLY, SCRIPT, ERROR, CONSOLE, ELEMENT_OBJECT, HUNG, POST, CALLBACK, GATE_QUERY, ENDING = range(1, 11)
NULL, BOOL, INT, DOUBLE, STRING, ARRAY = range(6)


def u8(v): return struct.pack('<B', v)
def u32(v): return struct.pack('<I', v)
def i32(v): return struct.pack('<i', v)
def f64(v): return struct.pack('<d', v)
def text(s): b = s.encode('utf-8'); return u32(len(b)) + b
def text16(s): b = s.encode('utf-16-le'); return u32(len(b) // 2) + b


def value(v):
    if v is None: return u8(NULL)
    if isinstance(v, bool): return u8(BOOL) + u8(v)
    if isinstance(v, int): return u8(INT) + i32(v)
    if isinstance(v, float): return u8(DOUBLE) + f64(v)
    if isinstance(v, str): return u8(STRING) + text16(v)
    return u8(ARRAY) + u32(len(v)) + b''.join(value(x) for x in v)


def frame(kind, fields=b''):
    return u32(1 + len(fields)) + u8(kind) + fields


def pass_answer(seq, width, height, stride, half=0, next_timer=-1):
    return frame(REPLY, u32(seq) + i32(next_timer) + u8(1) + u8(1) + u8(half) + i32(width) + i32(height) + i32(stride))


NEXT = b'#next\n'
records = (frame(SCRIPT, text('inline #1') + u8(1) + text(''))
           + frame(SCRIPT, text('loop.js') + u8(0) + text('stopped'))
           + frame(ERROR, text('inline #2: ReferenceError'))
           + frame(CONSOLE, text('log') + text('hello'))
           + frame(ELEMENT_OBJECT, text('WEQProbe1') + text('recorder (no control page)'))
           + frame(POST, i32(0x401) + i32(1) + i32(-2)))
sync = frame(REPLY, u32(4) + u8(0) + struct.pack('<Q', 1 << 20) + struct.pack('<Q', 3) + u8(0))

seeds = {
    'answers': NEXT.join([records,
                          frame(REPLY, u32(1) + u8(1) + value(['中文', 7, 0.5, True, None, [1, [2]]])),
                          pass_answer(2, 64, 48, 256, next_timer=0),
                          frame(REPLY, u32(3) + u8(1)),
                          sync]),
    'callbacks': NEXT.join([b'',
                            frame(CALLBACK, u32(1) + i32(1) + value(['a', 2]))
                            + frame(GATE_QUERY, u32(2) + text('while (true) {}'))
                            + frame(CALLBACK, u32(3) + i32(9) + value([]))
                            + frame(REPLY, u32(1) + u8(1) + value(3))]),
    'pass_sizes': NEXT.join([b'', frame(REPLY, u32(1) + u8(1) + value(None)),
                             pass_answer(2, 8192, 8192, 32768, half=1),
                             frame(HUNG) + frame(REPLY, u32(3) + u8(0))]),
    'ending': NEXT.join([b'', frame(REPLY, u32(1) + u8(0) + value(None)) + frame(ENDING, text('out of memory'))]),
    'broken': frame(REPLY, u32(0)) + u32(0xFFFFFFFF) + u8(REPLY),
}

os.makedirs(folder, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(folder, name + '.bin'), 'wb') as out:
        out.write(data)
