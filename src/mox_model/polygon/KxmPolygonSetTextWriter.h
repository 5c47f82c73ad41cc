// The line form of a polygon set: the stream of the polygon-set writer as
// lines of text of at most 96 characters. Abstract: a subclass takes the
// finished lines (stream, file or memory).
#ifndef KXM_POLYGON_SET_TEXT_WRITER_H
#define KXM_POLYGON_SET_TEXT_WRITER_H

#include "mox_model/polygon/KxmPolygonSetTextLine.h"
#include "mox_model/polygon/KxmPolygonSetWriter.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmPolygonSetTextWriter : public KxmPolygonSetWriter {
public:
    KxmPolygonSetTextWriter();
    ~KxmPolygonSetTextWriter() override;

    using KxmPolygonSetWriter::WritePolygonSet;
    // Writes the set with the identifier in its first header line.
    void WritePolygonSet(const KxmPolygonSet* pSet, int64_t iIdentifier);

    void WritePolygonSetHeader(int32_t iStatus, int32_t eNormalVectorMode, int32_t eDataType,
                               uint32_t nRequiredIndexSize) override;
    void WriteVertexArrayTitle(int64_t n) override;
    void WriteVertex(int64_t i, const KxmPolygonSetPoint& point) override;
    void WriteVectorArrayTitle(int64_t n) override;
    void WriteVector(int64_t i, const KxmPolygonSetPoint& vector) override;
    void WritePolygonArrayTitle(int64_t n) override;
    void WritePolygon(const KxmPolygonSet& set, int64_t iPolygon) override;
    void WritePolygonGroupArrayTitle(int64_t n) override;
    void WritePolygonGroup(int64_t iGroup, const std::vector<int64_t>& vPolygon) override;
    void WriteStripArrayTitle(int64_t n) override;
    void WriteStrip(int64_t iOrdinal, const Range& range) override;
    void WriteFanArrayTitle(int64_t n) override;
    void WriteFan(int64_t iOrdinal, const Range& range) override;
    void WriteEnd() override;
    void WriteArrayEnd() override;

    // Slot 16: one finished line, its newline included.
    virtual void WriteLine(const char* acLine) = 0;

private:
    void WriteArrayTitle(int32_t iCode, int64_t n);
    void WriteItemTitle(int64_t i, uint64_t nLine);
    void WritePoint(int64_t i, const KxmPolygonSetPoint& point);
    void WriteRange(int64_t iOrdinal, const Range& range);
    // Four values a line; no line for an empty list.
    void WriteIndexList(const std::vector<int64_t>& vIndex);

    int64_t m_iIdentifier;
    KxmPolygonSetTextPolygonItem m_zPolygonItem;
};

} // namespace mox

#endif
