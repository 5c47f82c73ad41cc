// Reading the stream form of a polygon set back into a default polygon set:
// the reader drives virtual parse operations and renumbers the indices it
// finds through maps from stream index to the index the set assigned. The
// archive reader parses an object archive; unknown arrays and longer
// records are skipped by their declared sizes.
#ifndef KXM_POLYGON_SET_READER_H
#define KXM_POLYGON_SET_READER_H

#include "mox_model/polygon/KxmPolygonSet.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace mox {

class KxmArchive;
class KxmDefaultPolygonSet;

class KxmPolygonSetReader {
public:
    typedef std::map<int64_t, int64_t> IndexMap;
    typedef std::pair<int64_t, int64_t> Range;

    KxmPolygonSetReader();
    virtual ~KxmPolygonSetReader();

    virtual void ReadPolygonSetHeader(int32_t& eNormalVectorMode, int32_t& eDataType,
                                      uint32_t& nRequiredIndexSize) = 0;
    virtual void ReadExpectedEndCode(int32_t iCode) = 0;
    // False at the set's end.
    virtual bool ParseArrayTitle(int32_t& iCode, int64_t& nCount) = 0;
    virtual void ParseVertex(int64_t& iIndex, KxmPolygonSetPoint& point) = 0;
    virtual void ParseVector(int64_t& iIndex, KxmPolygonSetPoint& vector) = 0;
    virtual void ParsePolygonTitle(int64_t& iIndex, uint32_t& uFlags, int64_t& nCount) = 0;
    virtual void ParsePolygonArrayOfVertexNumInLoop(int64_t nLoop, std::vector<int64_t>& vCount) = 0;
    virtual void ParsePolygonTVertexArrayForOneLoop(int64_t n, std::vector<int64_t>& vVertex) = 0;
    virtual void ParsePolygonTVertexNormalVectorArrayForOneLoop(int64_t n, std::vector<int64_t>& vVector) = 0;
    virtual void SkipLastOfPolygon() = 0;
    virtual void ParsePolygonGroup(int64_t& iIndex, std::vector<int64_t>& vPolygon) = 0;
    virtual void ParseStrip(int64_t& iOrdinal, Range& range) = 0;
    virtual void ParseFan(int64_t& iOrdinal, Range& range) = 0;
    virtual void SkipArrayItem() = 0;

    void ReadPolygonSet(KxmDefaultPolygonSet* pzPolySet);
    void ReadPolygonSetGeometry(KxmDefaultPolygonSet* pzPolySet, IndexMap* pzPolygonGroupMap);

protected:
    // A count read from the stream, before it sizes anything: fails when
    // fewer than nCount items of nItemSize bytes can remain, and returns how
    // many items may be reserved ahead.
    virtual int64_t CheckItemsRemain(int64_t nCount, uint64_t nItemSize) = 0;
    // True when the header itself closed the set (no arrays follow).
    virtual bool IsSetEndedInHeader() const { return false; }

private:
    void ReadArrayInPolygonSet(int32_t iCode, int64_t nCount);
    void ReadVertex();
    void ReadVector();
    void ReadPolygon();
    void ReadPolygonGroup();
    void ReadStrip(bool bStrip);
    static void ModifyIndexToMappedIndex(std::vector<int64_t>& vIndex, const IndexMap& zIndexMap);

    KxmDefaultPolygonSet* m_pzPolySet;
    IndexMap m_zVertexMap;
    IndexMap m_zVectorMap;
    IndexMap m_zPolygonMap;
    IndexMap* m_pzPolygonGroupMap;
};

class KxmPolygonSetArchiveReader : public KxmPolygonSetReader {
public:
    explicit KxmPolygonSetArchiveReader(KxmArchive& ar);
    ~KxmPolygonSetArchiveReader() override;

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

    int64_t ReadIndex();
    void ReadIndexArray(std::vector<int64_t>& vIndex);
    void SkipData(uint64_t n);
    void SkipUnreadRecord(int32_t nByteRead);

protected:
    int64_t CheckItemsRemain(int64_t nCount, uint64_t nItemSize) override;

private:
    void ParsePoint(int64_t& iIndex, KxmPolygonSetPoint& point);
    void ParseRange(int64_t& iOrdinal, Range& range);
    void ReadIndices(int64_t n, std::vector<int64_t>& vIndex);

    int32_t m_nBytePerRecord;
    uint32_t m_nPolygonBlockSize;
    uint64_t m_nPolygonBlockStart;
    KxmArchive& m_ar;
};

KxmArchive& operator>>(KxmArchive& ar, KxmDefaultPolygonSet& set);

} // namespace mox

#endif
