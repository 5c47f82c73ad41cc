// Reads the line form of a polygon set back into a default polygon set.
// Abstract: a subclass hands over the lines. Title line counts larger than
// needed are skipped, so longer records of other writers are accepted.
#ifndef KXM_POLYGON_SET_TEXT_READER_H
#define KXM_POLYGON_SET_TEXT_READER_H

#include "mox_model/polygon/KxmPolygonSetReader.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmPolygonSetTextReader : public KxmPolygonSetReader {
public:
    enum { LINE_SIZE = 96 };

    KxmPolygonSetTextReader();
    ~KxmPolygonSetTextReader() override;

    void ReadPolygonSetHeader(int32_t& eNormalVectorMode, int32_t& eDataType, uint32_t& nRequiredIndexSize) override;
    void ReadExpectedEndCode(int32_t iCode) override;
    bool ParseArrayTitle(int32_t& iCode, int64_t& nCount) override;
    void ParseVertex(int64_t& iIndex, KxmPolygonSetPoint& point) override;
    void ParseVector(int64_t& iIndex, KxmPolygonSetPoint& vector) override;
    void ParsePolygonTitle(int64_t& iIndex, uint32_t& uFlags, int64_t& nCount) override;
    void ParsePolygonArrayOfVertexNumInLoop(int64_t nLoop, std::vector<int64_t>& vCount) override;
    void ParsePolygonTVertexArrayForOneLoop(int64_t n, std::vector<int64_t>& vVertex) override;
    void ParsePolygonTVertexNormalVectorArrayForOneLoop(int64_t n, std::vector<int64_t>& vVector) override;
    void SkipLastOfPolygon() override;
    void ParsePolygonGroup(int64_t& iIndex, std::vector<int64_t>& vPolygon) override;
    void ParseStrip(int64_t& iOrdinal, Range& range) override;
    void ParseFan(int64_t& iOrdinal, Range& range) override;
    void SkipArrayItem() override;

    // Slot 15: copies the next line (at most LINE_SIZE characters with the
    // terminator) into acLine; false when there is none.
    virtual bool ReadLine(char* acLine) = 0;

    // An index title line: the index and the number of lines after it.
    void ParseElementTitle(int64_t& iIndex, uint64_t& nLine);
    // Up to four values a line until n values were asked for or a short
    // line ends the list; returns the lines read.
    int64_t ReadIndexArray(int64_t n, std::vector<int64_t>& vIndex);
    void SkipLine(uint64_t n);

protected:
    int64_t CheckItemsRemain(int64_t nCount, uint64_t nItemSize) override;
    bool IsSetEndedInHeader() const override { return m_bSetEndedInHeader; }

private:
    void NextLine(char* acLine);
    void ParsePoint(int64_t& iIndex, KxmPolygonSetPoint& point);
    void ParseRange(int64_t& iOrdinal, Range& range);

    int64_t m_nLineInPolygon;
    int64_t m_nReadLineInPolygon;
    bool m_bSetEndedInHeader;
};

} // namespace mox

#endif
