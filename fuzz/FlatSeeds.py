#!/usr/bin/env python3
"""Writes the flat-function target's gesture seeds (fuzz/seeds/flat/gesture-*.bin): programs that
fill a control through its flat functions and then drag, double-click, type and hover over it, in
the byte form FlatFuzz.cpp reads (its Step and Take). The function table is read from the header
in the order fuzz/FlatCalls.cmake writes it, so the seeds follow the header. A development tool:
the build does not run it. Usage: fuzz/FlatSeeds.py [HEADER] [FOLDER]"""
import os
import re
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
header = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'kernelctrls', 'include', 'OrvelleKernelCtrls.h')
folder = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, 'seeds', 'flat')

text = open(header, encoding='utf-8').read()
text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
text = re.sub(r'\n[ \t]*#[^\n]*', '\n', text)
families, functions = [], {}  # functions: name -> (family index, index in the family, parameter types)
for declaration in re.findall(r'ORVKC_API\s[^;]*', text):
    declaration = re.sub(r'\s+', ' ', declaration)
    m = re.match(r'^ORVKC_API (.*[ *])([A-Za-z_]\w*) ?\((.*)\) ?$', declaration)
    name, parameters = m.group(2), m.group(3)
    if name.endswith('_New'):
        families.append([name[:-4], 0])
    family = len(families) - 1
    types = [re.sub(r'\s*[A-Za-z_]\w*\s*$', '', p).strip() for p in parameters.split(',') if p.strip()]
    functions[name] = (family, families[family][1], types)
    families[family][1] += 1
family_index = {name: i for i, (name, _) in enumerate(families)}


def x_byte(x):  # the step's x byte: x = byte * 400 / 256
    return max(0, min(255, -(-x * 256 // 400)))


def y_byte(y):  # y = byte * 300 / 256
    return max(0, min(255, -(-y * 256 // 300)))


class Program:
    def __init__(self, focus):
        self.bytes = bytearray([family_index[focus]])
        self.made = set()  # families whose main object exists
        self.steps = 0

    def step(self, op, x=0, y=0, *extra):
        self.steps += 1
        self.bytes += bytes([op, x_byte(x), y_byte(y), *extra])

    def call(self, name, *args):
        family, index, types = functions[name]
        assert index < 256 and len(args) == len(types) - 1, name
        self.step(0, 0, 0, index)  # op 0: the family in focus's function pick % count
        self.bytes.append(0)  # the object: the family's main one
        if family not in self.made:
            self.made.add(family)
            # Its control under the form; a data grid's with an edit control, which is built first
            # (and reads a byte of its own).
            self.bytes += bytes([1, 0]) if families[family][0] == 'DataGrid' else bytes([0])
        for kind, value in zip(types[1:], args):
            self.argument(kind, value)

    def argument(self, kind, value):
        if kind == 'int32_t':
            self.bytes += bytes([160 + value]) if 0 <= value < 32 else bytes([224]) + struct.pack('<i', value)
        elif kind == 'uint64_t':
            self.bytes += bytes([128 + value]) if 0 <= value < 32 else bytes([224]) + struct.pack('<Q', value)
        elif kind == 'double':
            self.bytes += bytes([224]) + struct.pack('<d', value)
        elif kind == 'ORVColor':
            self.bytes += bytes([200]) + struct.pack('<I', value)
        elif kind == 'const ORVStrRecord*':
            data = value.encode('utf-8')
            assert len(data) <= 64
            self.bytes += bytes([255, 168, len(data)]) + data  # any bytes, exactly this long
        elif kind in ('ORVOutStrRecord*', 'ORVArrayRecord*'):
            self.bytes.append(255)
        elif kind in ('ORVEngineHandle*', 'const ORVEngineHandle*', 'CORVListItem*', 'CORVDataGridGroupItem*'):
            self.bytes.append(0)  # null
        else:
            raise ValueError(kind)

    def work(self):
        self.step(176)

    def click(self, x, y):
        self.step(192, x, y)

    def drag(self, x, y, to_x, to_y):
        self.step(200, x, y, x_byte(to_x), y_byte(to_y))

    def wheel(self, x, y, up=False):
        self.step(205 if up else 204, x, y)

    def double_click(self, x, y):
        self.step(212, x, y)

    def key(self, which):  # the key table of Step
        self.step(216 + ['left', 'up', 'right', 'down', 'enter', 'escape', 'tab', 'delete'].index(which))

    def hover(self, x, y, ms):
        self.step(224, x, y, max(0, min(255, (ms - 1) // 10)))

    def write(self, name):
        assert self.steps <= 96, name
        with open(os.path.join(folder, 'gesture-' + name + '.bin'), 'wb') as out:
            out.write(self.bytes)


# A data grid with text cells: a double click opens the cell's editor, typing changes it, Enter,
# Escape or a click elsewhere writes it back; the combo cell's button opens its popup list.
def data_grid():
    p = Program('DataGrid')
    for i, width in enumerate((80, 90, 70)):
        p.call('DataGrid_InsertColumn', i, 'c%d' % i, width, 0)
    for row in range(4):
        p.call('DataGrid_InsertRow', row, 'r%d' % row, 0)
    p.work()
    for x, y in ((60, 50), (140, 70), (220, 90), (60, 110)):
        p.double_click(x, y)
        p.key('left')
        p.key('delete')
        p.key(('enter', 'escape', 'tab', 'right')[x % 4])
        p.click(x + 80, y + 20)
        p.work()
    p.drag(80, 10, 140, 10)  # a column divider
    p.wheel(100, 100)
    p.write('DataGrid')


def tab():
    p = Program('Tab')
    for i in range(14):
        p.call('Tab_AppendItem', 'tab number %d' % i, 'pic.png', 60, '')
    p.work()
    for x, y in ((95, 10), (90, 10), (85, 10), (98, 5)):
        p.click(x, y)
        p.work()
        p.click(50, 60)  # an item of the overflow popup, or past it
    p.wheel(50, 10)
    p.drag(10, 10, 90, 10)
    p.write('Tab')


def text_list():
    p = Program('TextList')
    for i in range(4):
        p.call('TextList_InsertColumn', 'col %d' % i, 60)
    for i in range(6):
        p.call('TextList_AppendRow')
    p.work()
    for x in (60, 61, 120, 180):
        p.drag(x, 8, x + 40, 8)  # column dividers of the header
        p.drag(x, 8, x - 50, 8)
    p.click(30, 8)
    p.drag(30, 8, 150, 8)  # a header item dragged along
    p.write('TextList')


def splitter_and_container():
    p = Program('SplitterBar')
    p.call('SplitterBar_SetCtrlHeight', 200)
    p.work()
    for x, to in ((2, 60), (3, 200), (2, -20), (4, 390)):
        p.drag(x, 100, to, 100)
        p.work()
    p.step(250, 0, 0, family_index['ScrollContainer'])  # the scroll container in focus
    p.step(232, 0, 0, family_index['Button'], 0)  # something to scroll
    p.call('ScrollContainer_SetContainerFormVerOffset', 100)
    p.work()
    for x, y, tx, ty in ((325, 20, 325, 200), (325, 440, 325, 10), (10, 445, 300, 445), (320, 100, 320, 300)):
        p.drag(x, y, tx, ty)
        p.wheel(100, 100)
        p.work()
    p.write('SplitterScroll')


def form():
    p = Program('Form')
    for family in ('Button', 'Label', 'List', 'DataGrid'):
        p.step(232, 0, 0, family_index[family], 0)
    p.work()
    for x, y, tx, ty in ((395, 20, 395, 250), (395, 290, 395, 5), (20, 295, 380, 295), (200, 150, 300, 280)):
        p.drag(x, y, tx, ty)
        p.wheel(200, 150)
        p.wheel(200, 150, up=True)
    p.write('Form')


def line_chart():
    p = Program('DragFoldLine')
    for slot in range(0, 8):
        p.call('DragFoldLine_AddData', 0, slot, float(slot * 7 % 30))
    p.work()
    for x, y in ((10, 20), (40, 10), (70, 30), (110, 35)):
        p.hover(x, y, 600)
        p.drag(x, y, x + 5, y + 15)
        p.hover(x + 5, y + 15, 2000)
        p.work()
    p.write('DragFoldLine')


for make in (data_grid, tab, text_list, splitter_and_container, form, line_chart):
    make()
