// Writing a polygon set as a stream of framed arrays: the writer walks any
// KxmPolygonSet through the interface and hands each item to a virtual
// operation; the archive writer encodes them in an object archive.
#ifndef KXM_POLYGON_SET_WRITER_H
#define KXM_POLYGON_SET_WRITER_H

#include "mox_model/polygon/KxmPolygonSet.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mox {

class KxmArchive;
class KxmDefaultPolygonSet;

// Array codes and record sizes of the stream form.
enum : int32_t {
    // Polygons and groups have no size constant here; a group, for one, is handed over as a vector
    // whose length varies from group to group.
    PSAF_CODE_VERTEX_ARRAY = 10120,
    PSAF_CODE_VECTOR_ARRAY = 10130,
    PSAF_CODE_POLYGON_ARRAY = 10140,
    PSAF_CODE_POLYGON_GROUP_ARRAY = 10150,
    PSAF_CODE_STRIP_ARRAY = 10170,
    PSAF_CODE_FAN_ARRAY = 10180,
    PSAF_CODE_ARRAY_END = 9,
    PSAF_CODE_END = 99,
    PSAF_VERTEX_SIZE = 24,
    PSAF_VECTOR_SIZE = 24,
    PSAF_STRIP_SIZE = 16
};

// WritePolygonSet and WritePolygonSetGeometry are not virtual and drive the walk; a subclass
// supplies only the encoding, through the pure virtual operations. A subclass that leaves one of
// these out stays abstract.
class KxmPolygonSetWriter {
public:
    // Strips and fans share this type, so an implementation can tell them apart only by which
    // operation was called.
    typedef std::pair<int64_t, int64_t> Range;

    virtual ~KxmPolygonSetWriter();
    // The first three arguments have the same integer type, so a call that swaps them still
    // compiles.
    virtual void WritePolygonSetHeader(int32_t iStatus, int32_t eNormalVectorMode, int32_t eDataType,
                                       uint32_t nRequiredIndexSize) = 0;
    virtual void WriteVertexArrayTitle(int64_t n) = 0;
    // Vertices and vectors arrive as the same point type; the operation called is what tells them
    // apart.
    virtual void WriteVertex(int64_t i, const KxmPolygonSetPoint& point) = 0;
    virtual void WriteVectorArrayTitle(int64_t n) = 0;
    virtual void WriteVector(int64_t i, const KxmPolygonSetPoint& vector) = 0;
    virtual void WritePolygonArrayTitle(int64_t n) = 0;
    // Unlike the other item operations this one gets the set and an index, so the implementation
    // has to fetch the polygon's contents from the set itself.
    virtual void WritePolygon(const KxmPolygonSet& set, int64_t iPolygon) = 0;
    virtual void WritePolygonGroupArrayTitle(int64_t n) = 0;
    // The list is borrowed by reference; an implementation that needs it after returning must copy
    // it.
    virtual void WritePolygonGroup(int64_t iGroup, const std::vector<int64_t>& vPolygon) = 0;
    virtual void WriteStripArrayTitle(int64_t n) = 0;
    virtual void WriteStrip(int64_t iOrdinal, const Range& range) = 0;
    virtual void WriteFanArrayTitle(int64_t n) = 0;
    virtual void WriteFan(int64_t iOrdinal, const Range& range) = 0;
    virtual void WriteEnd() = 0;
    virtual void WriteArrayEnd() = 0;

    // A null set is written as an empty record.
    void WritePolygonSet(const KxmPolygonSet* pSet);
    // Takes a reference and so has no null case; a caller with a pointer that may be null goes
    // through WritePolygonSet.
    void WritePolygonSetGeometry(const KxmPolygonSet& set);
};

class KxmPolygonSetArchiveWriter : public KxmPolygonSetWriter {
public:
    explicit KxmPolygonSetArchiveWriter(KxmArchive& ar);
    ~KxmPolygonSetArchiveWriter() override;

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

    // The pointer carries no length, so aiIndex must point to at least n readable values.
    void WriteIndexArray(int64_t n, const int64_t* aiIndex);
    void WriteIndex(int64_t i);

private:
    void WriteArrayTitle(int32_t iCode, int32_t nRecordSize, int64_t n);
    // bVertex is needed because the point type alone does not say whether a vertex or a vector is
    // being written.
    void WritePoint(int64_t i, const KxmPolygonSetPoint& point, bool bVertex);

    // Not owned: the archive must outlive the writer. The reference member also means that a
    // writer cannot be assigned to another.
    KxmArchive& m_ar;
    std::vector<int64_t> m_vLoop;
    std::vector<int64_t> m_vTVertexCount;
    std::vector<int64_t> m_vTVertex;
};

// Any implementation is written in the default set's form.
KxmArchive& operator<<(KxmArchive& ar, const KxmPolygonSet& set);
// Overloads are chosen by the static type, so a default set seen through a KxmPolygonSet reference
// goes to the operator above.
KxmArchive& operator<<(KxmArchive& ar, const KxmDefaultPolygonSet& set);

} // namespace mox

#endif
