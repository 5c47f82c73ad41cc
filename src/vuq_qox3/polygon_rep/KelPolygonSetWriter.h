// Writes a polygon set as the polygon-set text: one element of code 10000
// with the vertices, normal vectors, polygons (loops as vertex keys and
// normal keys) and polygon groups of any KxmPolygonSet. Uv parameters,
// triangle strips and fans are not part of the text. The writer makes the
// lines; where they go is the subclass's business.
#ifndef KEL_POLYGON_SET_WRITER_H
#define KEL_POLYGON_SET_WRITER_H

#include "mox_model/polygon/KxmPolygonSetTextLine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mox {
class KxmPolygonSet;
}

namespace vuq {

class KelPolygonSetWriter {
public:
    KelPolygonSetWriter();
    KelPolygonSetWriter(const KelPolygonSetWriter&) = delete;
    KelPolygonSetWriter& operator=(const KelPolygonSetWriter&) = delete;
    virtual ~KelPolygonSetWriter();

    // Takes one finished line, its line feed included.
    virtual void WriteData(const char* acLine) = 0;

    // The whole element under the id; a null set is written as the set
    // kind -1 with no arrays.
    void WritePolygonSet(const mox::KxmPolygonSet* pzPolySet, int64_t iId);
    // The vertex, vector, polygon and polygon-group arrays, each only when
    // it has an item. Polygons without loops are left out (of their groups
    // too) and the polygon keys behind them close up.
    void WritePolygonSetGeometry(const mox::KxmPolygonSet& zPolySet);
    void WriteOnePolygon(const mox::KxmPolygonSet& zPolySet, int64_t iPolygon);
    // Four values a line; no line for an empty list.
    void WriteIndexArray(const std::vector<int64_t>& vIndex);

    // One line each; codes are passed as text.
    void WriteElementTitle(const char* acCode, uint64_t nLine, int64_t iId);
    void WriteArrayTitle(const char* acCode, uint64_t nItem);
    void WriteItemTitle(int64_t iKey, uint64_t nLine);

private:
    mox::KxmPolygonSetTextLine::Sink MakeSink();
    // The polygon's item under another key than its index.
    void WritePolygonUnderKey(const mox::KxmPolygonSet& zPolySet, int64_t iPolygon, int64_t iKey);

    mox::KxmPolygonSetTextPolygonItem m_zPolygonItem;
    std::vector<int64_t> m_vIndex;
};

// Collects the lines in a string, which the caller takes when done.
class KelPolygonSetTextWriter : public KelPolygonSetWriter {
public:
    void WriteData(const char* acLine) override;
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};

} // namespace vuq

#endif
