# Makes the sheet-template fixtures of the drawing tests with ezdxf (Debian's python3-ezdxf):
#   /usr/bin/python3 make_fixtures.py
# template2013.dxf: AutoCAD 2013 (UTF-8) with a multiline text, a block with an attribute
# and its reference, a dimension, a field text with its code in z and a locked layer.
# template_r12.dxf: R12 in Windows-1251 with a line, an arc, a text and a block reference.
import ezdxf

def template_2013():
    doc = ezdxf.new('R2013', setup=True)
    doc.layers.add('Формат А4(В)', color=7)
    doc.layers.add('Шаблон', color=3).lock()
    doc.layers.add('Рамка', color=1, lineweight=50)
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (210, 0), (210, 297), (0, 297)], close=True, dxfattribs={'layer': 'Рамка'})
    msp.add_mtext('Державний акт\\Pна право власності', dxfattribs={'layer': 'Шаблон', 'insert': (20, 280), 'char_height': 5})
    block = doc.blocks.new('Штамп')
    block.add_line((0, 0), (100, 0))
    block.add_attdef('ВИКОНАВЕЦЬ', (2, 2), dxfattribs={'height': 2.5})
    insert = msp.add_blockref('Штамп', (100, 10), dxfattribs={'layer': 'Шаблон'})
    insert.add_auto_attribs({'ВИКОНАВЕЦЬ': 'ТОВ Геодезист'})
    dim = msp.add_linear_dim(base=(20, 20), p1=(20, 15), p2=(120, 15), dxfattribs={'layer': 'Шаблон'})
    dim.render()
    msp.add_text('Кадастровий номер', dxfattribs={'layer': 'Шаблон', 'insert': (20, 250, 25), 'height': 3})
    msp.add_circle((50, 150), 5, dxfattribs={'layer': 'Пункт'})
    doc.saveas('template2013.dxf')

def template_r12():
    doc = ezdxf.new('R12')
    doc.encoding = 'cp1251'
    doc.header['$DWGCODEPAGE'] = 'ANSI_1251'
    doc.layers.add('Контур', color=5)
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={'layer': 'Контур'})
    msp.add_arc((50, 50), 20, 0, 90, dxfattribs={'layer': 'Контур'})
    msp.add_text('Ділянка 1', dxfattribs={'layer': 'Контур', 'insert': (10, 10, 0), 'height': 2.5})
    block = doc.blocks.new('Знак')
    block.add_circle((0, 0), 1)
    msp.add_blockref('Знак', (30, 30))
    doc.saveas('template_r12.dxf')

template_2013()
template_r12()
