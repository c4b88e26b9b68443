#include "support/SheetDxf.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include "support/ExternalReader.h"

namespace SheetDxf {

namespace {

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

}  // namespace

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
        EXPECT_EQ(counts[QString::fromUtf8(e.key)].toInt(), e.count) << e.key;
        total += e.count;
    }
    int all = 0;
    for (const auto& value : counts) all += value.toInt();
    EXPECT_EQ(all, total) << QJsonDocument(counts).toJson().toStdString();
}

}  // namespace SheetDxf
