#!/usr/bin/env python3
"""Writes the two survey report templates, data/shablon_GNSS1.docx (with the datum
transformation table) and data/shablon_GNSS2.docx (without it).

The report fills the tables by their order in the document and replaces the placeholder
words of the text, so no other text of a template may hold one of those words.
Run from the repository root: tools/make_gnss_templates.py"""

import zipfile
from xml.sax.saxutils import escape

W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'

CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
</Types>"""

RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
</Relationships>"""

FONT = '<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"/>'


def run(text, bold=False):
    props = FONT + ('<w:b/>' if bold else '') + '<w:sz w:val="24"/>'
    return f'<w:r><w:rPr>{props}</w:rPr><w:t xml:space="preserve">{escape(text)}</w:t></w:r>'


def paragraph(*runs, centred=False):
    align = '<w:pPr><w:jc w:val="center"/></w:pPr>' if centred else ''
    return f'<w:p>{align}{"".join(runs)}</w:p>'


def cell(text, width, bold=False):
    return (f'<w:tc><w:tcPr><w:tcW w:w="{width}" w:type="dxa"/></w:tcPr>'
            f'{paragraph(run(text, bold))}</w:tc>')


def table(rows, widths, header=False):
    borders = ''.join(f'<w:{side} w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
                      for side in ('top', 'left', 'bottom', 'right', 'insideH', 'insideV'))
    grid = ''.join(f'<w:gridCol w:w="{w}"/>' for w in widths)
    body = ''.join('<w:tr>' + ''.join(cell(text, w, header and i == 0) for text, w in zip(row, widths)) + '</w:tr>'
                   for i, row in enumerate(rows))
    return (f'<w:tbl><w:tblPr><w:tblW w:w="{sum(widths)}" w:type="dxa"/><w:tblBorders>{borders}</w:tblBorders>'
            f'</w:tblPr><w:tblGrid>{grid}</w:tblGrid>{body}</w:tbl>')


def heading(text):
    return paragraph(run(text, bold=True))


TRANSFORMATION = [
    ('Зсув по осі X, м', ''), ('Зсув по осі Y, м', ''), ('Зсув по осі Z, м', ''),
    ('Поворот навколо осі X (×10⁻⁴)', ''), ('Поворот навколо осі Y (×10⁻⁴)', ''),
    ('Поворот навколо осі Z (×10⁻⁴)', ''), ('Центр перетворення X, м', '0'),
    ('Центр перетворення Y, м', '0'), ('Центр перетворення Z, м', '0'),
    ('Зміна масштабу (×10⁻⁴)', ''),
]
PROJECTION = [
    ('Широта початку координат', ''), ('Осьовий меридіан', ''), ('Масштабний коефіцієнт', ''),
    ('Зсув на схід, м', ''), ('Зсув на північ, м', ''), ('Ширина зони', ''),
]
ELLIPSOID = [('Велика піввісь, м', ''), ('Обернене стиснення', '')]
SIGNATURES = [('Виконав', ''), ('Перевірив', '')]
POINTS = [('Назва точки', 'X, м', 'Y, м', 'H, м', 'СКП, м'), ('', '', '', '', '')]


def document(with_rotation):
    parts = [
        paragraph(run('ЗВІТ', bold=True), centred=True),
        paragraph(run('про результати супутникових геодезичних вимірювань', bold=True), centred=True),
        paragraph(run('Дата вимірювань: '), run('dateStamp')),
        paragraph(run('Виконавець робіт: '), run('company')),
        paragraph(run('Приймач: '), run('manufacturer'), run(' '), run('model'),
                  run(', заводський номер '), run('serialNumber')),
        paragraph(run('Програма обробки: '), run('app_ver')),
        paragraph(run('Найбільша середня квадратична похибка визначення точок: '), run('maxRMS'), run(' м')),
        paragraph(run('Система координат: '), run('CoordinateSystem_Name')),
        paragraph(run('Проекція: '), run('projectedCoordinateSystemName')),
        paragraph(run('Еліпсоїд: '), run('ellipsoidName')),
        paragraph(run('Система висот: '), run('heightKind')),
    ]
    if with_rotation:
        parts += [heading('Параметри перетворення координат'), table(TRANSFORMATION, [5600, 3400])]
    parts += [
        heading('Параметри проекції'), table(PROJECTION, [5600, 3400]),
        heading('Параметри еліпсоїда'), table(ELLIPSOID, [5600, 3400]),
        heading('Підписи'), table(SIGNATURES, [5600, 3400]),
        heading('Каталог координат виміряних точок'), table(POINTS, [2200, 1800, 1800, 1600, 1600], header=True),
        paragraph(),
    ]
    section = ('<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>'
               '<w:pgMar w:top="1134" w:right="850" w:bottom="1134" w:left="1701" w:header="708" w:footer="708" w:gutter="0"/>'
               '</w:sectPr>')
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            f'<w:document xmlns:w="{W}"><w:body>{"".join(parts)}{section}</w:body></w:document>')


def write(path, with_rotation):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as package:
        package.writestr('[Content_Types].xml', CONTENT_TYPES)
        package.writestr('_rels/.rels', RELS)
        package.writestr('word/document.xml', document(with_rotation))


if __name__ == '__main__':
    write('data/shablon_GNSS1.docx', True)
    write('data/shablon_GNSS2.docx', False)
