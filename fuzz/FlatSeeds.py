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
# The target builds the families' types, then the plug-in's other registered types (those without
# flat functions) in their registration order: a build step's byte picks among them all.
registered = re.findall(r'RegistryEntry::Of<CORV(\w+)>', open(os.path.join(here, '..', 'kernelctrls', 'frame',
                                                                         'KernelPlugIn.cpp'), encoding='utf-8').read())
type_index = dict(family_index)
for name in registered:
    type_index.setdefault(name, len(type_index))


class Handle:  # an engine handle argument: the input's handles in the order seen (controls built first)
    def __init__(self, index):
        self.index = index


class Group:  # a data grid group argument: the input's groups in the order made
    def __init__(self, index):
        self.index = index


def x_byte(x):  # the step's x byte: x = byte * 400 / 256
    return max(0, min(255, -(-x * 256 // 400)))


def y_byte(y):  # y = byte * 300 / 256
    return max(0, min(255, -(-y * 256 // 300)))


class Program:
    def __init__(self, focus):
        self.bytes = bytearray([family_index[focus]])
        self.made = set()  # families whose main object exists
        self.built = set()  # types with a control built (a family's main object takes its first)
        self.groups = 0  # data grid groups made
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
            # Its control under the form, unless one was built before; a data grid's with an edit
            # control, which is built first (and reads a byte of its own).
            if families[family][0] not in self.built:
                self.built.add(families[family][0])
                self.bytes += bytes([1, 0]) if families[family][0] == 'DataGrid' else bytes([0])
        for kind, value in zip(types[1:], args):
            self.argument(kind, value)
        self.groups += name == 'DataGrid_InsertGroup'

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
        elif kind in ('ORVEngineHandle*', 'const ORVEngineHandle*') and isinstance(value, Handle):
            self.bytes += bytes([100, value.index])  # the handle seen so far of that number
        elif kind == 'CORVDataGridGroupItem*' and isinstance(value, Group):
            # A byte of 32 or more picks the group of its remainder by the number made so far.
            self.bytes.append(next(b for b in range(32, 256) if b % self.groups == value.index))
        elif kind in ('ORVEngineHandle*', 'const ORVEngineHandle*', 'CORVListItem*', 'CORVDataGridGroupItem*'):
            self.bytes.append(0)  # null
        else:
            raise ValueError(kind)

    def work(self):
        self.step(176)

    def build(self, type_name, under=0):  # a control of any registered type, under the form
        self.built.add(type_name)
        self.step(232, 0, 0, type_index[type_name], under)

    def click(self, x, y):
        self.step(192, x, y)

    def drag(self, x, y, to_x, to_y):
        self.step(200, x, y, x_byte(to_x), y_byte(to_y))

    def right_click(self, x, y):
        self.step(202, x, y)

    def path(self, x, y, *points):  # pressed at x, y, moved through the points, released at the last
        assert len(points) <= 8
        self.step(203, x, y, len(points), *[b for px, py in points for b in (x_byte(px), y_byte(py))])

    def place(self, type_name, x, y, width, height, which=0):  # a control of the type laid out anew
        self.step(248, x, y, type_index[type_name], which, x_byte(width), y_byte(height))

    def wheel(self, x, y, up=False):
        self.step(205 if up else 204, x, y)

    def double_click(self, x, y):
        self.step(212, x, y)

    def key(self, which):  # the key table of Step
        self.step(216 + ['left', 'up', 'right', 'down', 'enter', 'escape', 'tab', 'delete'].index(which))

    def hover(self, x, y, ms):
        self.step(224, x, y, max(0, min(255, (ms - 1) // 10)))

    def write(self, name, kind='gesture'):
        assert self.steps <= 96, name
        with open(os.path.join(folder, kind + '-' + name + '.bin'), 'wb') as out:
            out.write(self.bytes)


# A data grid with text cells and a combo column: a double click on a cell opens its editor,
# typing changes it, Enter, Escape, Tab or a click elsewhere writes it back; the combo cell's
# button opens its popup list, whose item a click picks. The grid's template puts the cells
# right of a 150-wide row header and below a 50-high column header, each 50 high.
GRID_LEFT, GRID_TOP, GRID_ROW = 150, 50, 50
GRID_WIDTHS = (80, 90, 70)


def grid_cell(row, column):  # the centre of a cell
    left = GRID_LEFT + sum(GRID_WIDTHS[:column])
    return left + GRID_WIDTHS[column] // 2, GRID_TOP + row * GRID_ROW + GRID_ROW // 2


def data_grid():
    p = Program('DataGrid')
    for i, width in enumerate(GRID_WIDTHS):
        p.call('DataGrid_InsertColumn', i, 'c%d' % i, width, 1 if i == 2 else 0)  # column 2: combo cells
    for row in range(3):
        p.call('DataGrid_InsertRow', row, 'r%d' % row, 0)
    for row in range(3):
        for column in range(3):
            p.call('DataGrid_SetItemText', row, column, 't%d%d' % (row, column), 'one;two')
    p.work()
    for (row, column), end in zip(((0, 0), (1, 1), (2, 0), (0, 1)), ('enter', 'escape', 'tab', 'click')):
        x, y = grid_cell(row, column)
        p.click(x, y)
        p.double_click(x, y)
        p.key('left')
        p.key('delete')
        if end == 'click':
            p.click(*grid_cell(2, 1))
        else:
            p.key(end)
        p.work()
    for row in (0, 1):
        x, y = grid_cell(row, 2)
        p.click(GRID_LEFT + sum(GRID_WIDTHS) - 8, y + 10)  # the combo cell's button
        p.work()
        p.click(x, y + GRID_ROW // 2 + 8)  # the popup's first item, below the cell
        p.work()
    p.drag(GRID_LEFT + GRID_WIDTHS[0], 25, GRID_LEFT + GRID_WIDTHS[0] + 40, 25)  # a column divider
    p.wheel(250, 150)
    p.write('DataGrid')


def tab():
    p = Program('Tab')
    for i in range(14):
        p.call('Tab_AppendItem', 'tab number %d' % i, 'pic.png', 60, '')
    p.work()
    # The 100-wide tab's overflow button is its right 23 pixels; its 100-wide popup opens at the
    # click, its rows from the top.
    for x, y, item in ((95, 10, (140, 18)), (90, 10, (140, 40)), (85, 10, (130, 60)), (98, 5, (150, 290))):
        p.click(x, y)
        p.work()
        p.click(*item)  # an item of the overflow popup, or past it
    p.wheel(50, 10)
    p.drag(10, 10, 90, 10)
    p.write('Tab')


# The 100-wide text list with four 25-wide columns whose header may be dragged: a press within 5
# pixels of a column's edge resizes it, one in its middle moves it along.
def text_list():
    p = Program('TextList')
    for i in range(4):
        p.call('TextList_InsertColumn', 'col %d' % i, 25)
    for i in range(6):
        p.call('TextList_AppendRow')
    p.call('TextList_SetCanDrag', 1)
    p.work()
    for x in (24, 27, 49, 74):
        p.drag(x, 8, x + 30, 8)  # column edges of the header
        p.drag(x, 8, x - 20, 8)
    p.click(12, 8)
    p.drag(12, 8, 70, 8)  # a header item dragged along
    p.drag(62, 8, 5, 8)
    p.write('TextList')


def splitter_and_container():
    # The bar lays out the two controls it names beside it on its parent (the form): without them
    # it takes no press.
    p = Program('SplitterBar')
    p.call('SplitterBar_SetCtrlHeight', 200)
    p.build('Button')
    p.build('Label')
    p.call('SplitterBar_SetUpFormName', 'Button0')
    p.call('SplitterBar_SetDownFormName', 'Label0')
    p.call('SplitterBar_SetUpMin', 10)
    p.work()
    for x, to in ((2, 60), (3, 200), (2, -20), (4, 390)):
        p.drag(x, 100, to, 100)
        p.work()
    p.call('SplitterBar_SetVerticalDrag', 1)
    for y, to in ((100, 20), (100, 280)):
        p.drag(2, y, 2, to)
        p.work()
    # The scroll container scrolls the form it names (built inside it, larger than it) with the
    # scroll bars it names.
    p.step(250, 0, 0, family_index['ScrollContainer'])  # the scroll container in focus
    p.call('ScrollContainer_SetContainerFormVerOffset', 100)
    inside = next(u for u in range(192, 256) if u % len(type_index) == type_index['ScrollContainer'])
    p.build('Form', inside)
    p.build('ScrollBar')
    p.build('HScrollBar')
    p.call('ScrollContainer_SetContainerForm', 'Form0')
    p.call('ScrollContainer_SetVScrollBarName', 'ScrollBar0')
    p.call('ScrollContainer_SetHScrollBarName', 'HScrollBar0')
    p.work()
    # The bars lie at the window's top left (15 wide, 600 long): their thumbs dragged along.
    for x, y, tx, ty in ((7, 40, 7, 200), (7, 250, 7, 20), (40, 7, 300, 7), (320, 100, 320, 300)):
        p.drag(x, y, tx, ty)
        p.wheel(100, 100)
        p.work()
    p.write('SplitterScroll')


def form():
    p = Program('Form')
    for family in ('Button', 'Label', 'List', 'DataGrid'):
        p.build(family)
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


# The zoomable line chart has no flat functions: built as a control of its type, drawn, wheeled
# (zoom), dragged along its plot and its axes, hovered.
def zoom_chart():
    p = Program('Form')
    p.build('ZoomBrokenLine')
    p.work()
    for x, y, up in ((60, 20, True), (60, 20, True), (30, 10, False)):
        p.wheel(x, y, up)
        p.work()
    for x, y, tx, ty in ((60, 20, 20, 20), (20, 20, 100, 25), (5, 35, 90, 35), (2, 5, 2, 35), (110, 35, 10, 5)):
        p.drag(x, y, tx, ty)
        p.hover(tx, ty, 600)
        p.work()
    p.double_click(60, 20)
    p.click(60, 20)
    p.work()
    p.write('ZoomBrokenLine')


# ---- input seeds: each enters input handlers that the gestures above leave (the check
# fuzz_flat_handlers names them; its --areas prints where their areas lie in a control alone) ----

def buttons():  # a check box and a radio box (0,0-100,30): hovered over icon and text, clicked
    p = Program('Checkbox')
    p.call('Checkbox_SetText', 'check')
    p.work()
    p.click(50, 15)
    p.step(250, 0, 0, family_index['Radiobox'])
    p.call('Radiobox_SetText', 0, 'radio')
    p.work()
    for x, y in ((7, 14), (60, 15), (7, 14), (60, 15), (200, 200)):
        p.hover(x, y, 1)
    p.click(50, 15)
    p.write('Buttons', 'input')


def edits():  # an edit (0,0-100,50), a number edit (0,0-100,100) and a combo box (0,0-100,20)
    p = Program('EditCtrl')
    p.call('EditCtrl_SetText', 'text')
    p.work()
    p.hover(50, 25, 1)
    p.hover(200, 200, 1)
    p.click(50, 25)
    p.key('enter')
    p.click(200, 200)
    p.step(250, 0, 0, family_index['NumberEdit'])
    p.call('NumberEdit_SetText', '5')
    p.work()
    for x, y in ((90, 25), (90, 75)):
        p.click(x, y)
    p.wheel(40, 50)
    p.wheel(40, 50, up=True)
    p.click(40, 50)
    p.key('enter')
    p.click(300, 250)
    p.write('Edits', 'input')
    p = Program('ComboBox')
    p.call('ComboBox_SetUseEditMode', 1)
    for i in range(3):
        p.call('ComboBox_AppendItem', 'item %d' % i, 'd%d' % i)
    p.work()
    p.click(40, 10)
    p.key('enter')
    p.click(300, 250)
    p.click(90, 10)
    p.work()
    p.click(40, 30)  # the popup's first item, below the box
    p.work()
    p.click(40, 10)
    p.step(216 + 1)
    p.click(300, 250)
    p.write('ComboBox', 'input')


def sliders():  # the slider (slot 15,30-85,39, slider 0,25-12,44) and the vertical one
    p = Program('SliderBar')
    p.call('SliderBar_SetRange', 0, 100)
    p.work()
    p.path(6, 34, (20, 34), (40, 36), (70, 34))
    p.click(50, 34)
    p.path(60, 34, (30, 34), (0, 34))
    p.step(250, 0, 0, family_index['VerSliderBar'])
    p.call('VerSliderBar_SetRange', 0, 100)
    p.work()
    p.path(50, 6, (50, 20), (50, 40), (50, 55))
    p.click(50, 40)
    p.path(50, 50, (50, 30), (50, 2))
    p.write('Sliders', 'input')


def scroll_bars():  # bars laid out to fit the window; the form scrolled by the bars it names
    p = Program('ScrollBar')
    p.call('ScrollBar_SetScrollInfo', 1000, 100, 0)
    p.place('ScrollBar', 0, 0, 15, 250)
    p.work()
    for y in (8, 242, 242, 8, 120):
        p.click(7, y)
        p.work()
    p.step(250, 0, 0, family_index['HScrollBar'])
    p.call('HScrollBar_SetScrollInfo', 1000, 100, 0)
    p.place('HScrollBar', 20, 260, 300, 15)
    p.work()
    for x in (28, 312, 312, 28, 150):
        p.click(x, 267)
        p.work()
    p.write('ScrollBars', 'input')
    p = Program('Form')
    p.call('Form_SetBackColor', 0xff808080)  # the form's control: handle 0
    p.build('ScrollBar')                       # handle 1
    p.build('HScrollBar')                      # handle 2
    p.call('Form_SetScrollBar', Handle(1), Handle(2))
    p.place('Form', 0, 0, 200, 150)
    p.step(250, 0, 0, family_index['ScrollBar'])
    p.call('ScrollBar_SetScrollInfo', 1000, 100, 0)
    p.place('ScrollBar', 300, 0, 15, 250)
    p.step(250, 0, 0, family_index['HScrollBar'])
    p.call('HScrollBar_SetScrollInfo', 1000, 100, 0)
    p.place('HScrollBar', 0, 270, 250, 15)
    p.work()
    for x, y in ((307, 242), (307, 120), (307, 8), (242, 277), (120, 277), (8, 277)):
        p.click(x, y)
        p.work()
    p.write('FormScroll', 'input')


def lists():  # a list of items, a text list with rows, a custom list view: clicked, right-clicked
    p = Program('List')
    for i in range(4):
        p.call('List_AppendItem', i, 'item %d' % i, 'd')
    p.work()
    for y in range(5, 200, 12):
        p.click(60, y)
        p.right_click(60, y)
    p.write('List', 'input')
    p = Program('TextList')
    for i in range(2):
        p.call('TextList_InsertColumn', 'col %d' % i, 50)
    for i in range(6):
        p.call('TextList_AppendRow')
    p.work()
    for y in (45, 52, 60, 67):
        p.click(30, y)
        p.double_click(30, y)
        p.wheel(30, y)
    p.step(250, 0, 0, family_index['CustomListView'])
    for i in range(4):
        p.call('CustomListView_AppendItem', 'item %d' % i, 1)
    p.work()
    for y in range(10, 200, 15):
        p.click(40, y)
        p.double_click(40, y)
    p.write('Lists', 'input')


def title_form():  # the title bar (0,0-120,25): double-clicked, its buttons; closing goes last
    p = Program('TitleForm')
    p.call('TitleForm_SetTitleText', 'title')
    p.work()
    for x in (30, 80, 80, 95, 95):
        if x == 30:
            p.double_click(x, 12)
        else:
            p.click(x, 12)
        p.work()
    p.click(110, 12)
    p.write('TitleForm', 'input')


def charts():  # both line charts laid out large: plot, axes and wheel
    for family, name in (('DragFoldLine', 'DragFoldLine'), ('Form', 'ZoomBrokenLine')):
        p = Program(family)
        if family == 'DragFoldLine':
            for slot in range(8):
                p.call('DragFoldLine_AddData', 0, slot, float(slot * 7 % 30))
        else:
            p.build(name)
        p.place(name, 0, 0, 380, 280)
        p.work()
        for x, y, tx, ty in ((200, 100, 150, 120), (30, 100, 30, 40), (200, 270, 100, 270), (300, 50, 320, 200),
                             (10, 10, 60, 60), (200, 200, 100, 100)):
            p.path(x, y, ((x + tx) // 2, (y + ty) // 2), (tx, ty))
            p.wheel(x, y)
            p.work()
        p.write(name, 'input')


# The item areas the controls clone from their templates lie where --areas cannot show them (it
# builds a control alone, with no items): the clicks below cover each item's band.

def list_items():  # the list (100,100-300,400): 25-high items 5 apart, clicked and right-clicked
    p = Program('List')
    for i in range(4):
        p.call('List_AppendItem', i + 1, 'item %d' % i, 'd')
    p.work()
    for y in range(105, 225, 10):
        p.click(200, y)
        p.right_click(200, y)
    p.write('ListItems', 'input')


def tab_items():  # the tab laid out wide, its items with icons: clicked and right-clicked along
    p = Program('Tab')
    p.call('Tab_SetItemIconVisible', 1)
    for i in range(4):
        p.call('Tab_AppendItem', 'tab %d' % i, 'text %d' % i, i + 1, 'pic.png')
    p.place('Tab', 0, 0, 390, 30)
    p.work()
    for x in range(4, 390, 12):
        p.click(x, 10)
    for x in range(10, 390, 40):
        p.right_click(x, 10)
    p.write('TabItems', 'input')


def custom_list_items():  # the custom list view (from 20,15), grouped: groups and items clicked
    p = Program('CustomListView')
    for width, height in (('Group', 20), ('Item', 30)):
        p.call('CustomListView_Set%sTempWidth' % width, 150)
        p.call('CustomListView_Set%sTempHeight' % width, height)
    p.call('CustomListView_InsertGroup', 0, 'group', 1)  # handle 1 (the view's control is 0)
    for i in range(3):
        p.call('CustomListView_InsertGroupItem', Handle(1), i, 'item %d' % i, 1)
    p.work()
    for y in range(20, 140, 10):
        p.click(60, y)
        p.double_click(60, y)
    p.write('CustomListItems', 'input')


def grid_rows():  # the data grid laid out within the window: rows with radio icons, then scrolled
    p = Program('DataGrid')
    p.call('DataGrid_InsertColumn', 0, 'c0', 30, 0)
    for row in range(8):
        p.call('DataGrid_InsertRow', row, 'r%d' % row, 1)
    p.place('DataGrid', 0, 0, 380, 280)
    p.work()
    p.right_click(GRID_LEFT + 15, GRID_TOP // 2)  # a column header
    for x in (144, 30, 120):  # a row header: its 11 x 13 radio icon at the right, the rest
        p.click(x, GRID_TOP + 25)
    for i in range(1, 8):
        p.call('DataGrid_InsertColumn', i, 'c%d' % i, 80, 0)
    p.work()
    for x in (365, 372, 378):  # the content's bars along its right and bottom edges
        p.drag(x, GRID_TOP + 20, x, 250)
    for y in (265, 272, 278):
        p.drag(GRID_LEFT + 20, y, 330, y)
    p.wheel(250, 150)
    p.write('GridRows', 'input')


def grid_groups():  # a data grid with groups of items: the group rows and their headers clicked
    p = Program('DataGrid')
    for i in range(2):
        p.call('DataGrid_InsertColumn', i, 'c%d' % i, 60, 0)
    for g in range(2):
        p.call('DataGrid_InsertGroup', g, 'g%d' % g, 1)
    for g in range(2):
        for i in range(2):
            p.call('DataGrid_InsertGroupItem', Group(g), i, 'i%d%d' % (g, i), 1)
    p.place('DataGrid', 0, 0, 380, 280)
    p.work()
    for y in range(GRID_TOP + 10, 280, 25):  # row headers (a group's folds or unfolds it), cells
        p.click(60, y)
        p.work()
        p.click(GRID_LEFT + 30, y)
    p.write('GridGroups', 'input')


for make in (data_grid, tab, text_list, splitter_and_container, form, line_chart, zoom_chart,
             buttons, edits, sliders, scroll_bars, lists, title_form, charts, list_items, tab_items,
             custom_list_items, grid_rows, grid_groups):
    make()
