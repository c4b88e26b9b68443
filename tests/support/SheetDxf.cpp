/*
 * Reads DXF files back through ezdxf, run as an external reader with the file path as its
 * argument, and parses its JSON output for assertions. read() summarises a sheet, entities() lists
 * every model-space entity in order, and expectCounts checks counts per layer and type.
 */
#include "support/SheetDxf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "support/ExternalReader.h"

namespace SheetDxf {

namespace {

// Summary: audit errors, counts keyed "layer/TYPE", TEXT strings and LINE end points by layer,
// hatch patterns with their path counts, text style names, and each TEXT's insertion z, layer and
// text.
const char* const EzdxfSheet = R"(
import sys, json, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
counts = collections.Counter(e.dxf.layer + '/' + e.dxftype() for e in msp)
texts = collections.defaultdict(list)
fields = []
for e in msp.query('TEXT'):
  texts[e.dxf.layer].append(e.dxf.text)
  fields.append([e.dxf.insert.z, e.dxf.layer, e.dxf.text])
lines = collections.defaultdict(list)
for e in msp.query('LINE'):
  lines[e.dxf.layer].append([e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y])
hatches = [[h.dxf.pattern_name, len(h.paths)] for h in msp.query('HATCH')]
print(json.dumps({'errors': [e.message for e in auditor.errors], 'counts': counts, 'texts': texts,
                  'lines': lines, 'hatches': hatches, 'styles': [s.dxf.name for s in doc.styles],
                  'fields': fields},
                 ensure_ascii=False))
)";

// Every entity of model space in drawing order: type, layer and what it shows, rounded to a
// millionth of a unit.
const char* const EzdxfEntities = R"(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
def r(v):
  return [round(c, 6) for c in v]
def shown(e):
  t = e.dxftype()
  if t == 'TEXT':
    return [e.dxf.text, r(e.dxf.insert), round(e.dxf.height, 6), round(e.dxf.rotation, 6), e.dxf.halign, e.dxf.valign,
            r(e.dxf.align_point) if e.dxf.hasattr('align_point') else None, e.dxf.style, round(e.dxf.width, 6)]
  if t == 'LINE':
    return [r(e.dxf.start), r(e.dxf.end)]
  if t == 'CIRCLE':
    return [r(e.dxf.center), round(e.dxf.radius, 6)]
  if t == 'LWPOLYLINE':
    return [[r(p) for p in e.get_points('xyb')], e.closed]
  if t == 'HATCH':
    return [e.dxf.pattern_name, [[r(v) for v in p.vertices] for p in e.paths if hasattr(p, 'vertices')]]
  return []
print(json.dumps([[e.dxftype(), e.dxf.layer] + shown(e) for e in doc.modelspace()], ensure_ascii=False))
)";

}  // namespace

QJsonArray entities(const QString& path)
{
    const ExternalReader::Run run = ExternalReader::ezdxf(QString::fromUtf8(EzdxfEntities), {path});
    EXPECT_TRUE(run.ok()) << run.errors.toStdString();
    // Failed or invalid output parses to an empty array, so later checks fail instead of crashing.
    return QJsonDocument::fromJson(run.output.toUtf8()).array();
}

QJsonObject read(const QString& path)
{
    const ExternalReader::Run run = ExternalReader::ezdxf(QString::fromUtf8(EzdxfSheet), {path});
    EXPECT_TRUE(run.ok()) << run.errors.toStdString();
    return QJsonDocument::fromJson(run.output.toUtf8()).object();
}

void expectCounts(const QJsonObject& counts, std::initializer_list<LayerCount> expected)
{
    int total = 0;
    for (const LayerCount& e : expected) {
        // A key absent from counts reads as 0.
        EXPECT_EQ(counts[QString::fromUtf8(e.key)].toInt(), e.count) << e.key;
        total += e.count;
    }
    int all = 0;
    for (const auto& value : counts) all += value.toInt();
    EXPECT_EQ(all, total) << QJsonDocument(counts).toJson().toStdString();
}

}  // namespace SheetDxf
