/*
 * Walks a polygon set and reports it as a fixed sequence of virtual calls, which a subclass turns
 * into its own format; the archive writer here encodes them as compact numbers. The sequence is
 * header, vertices, vectors, polygons, groups, strips, fans and end. An array without items is
 * left out completely, title and end included. Vertices and vectors come before the polygons that
 * refer to them by index. The stream operators at the bottom run this walk over an archive.
 */
#include "mox_model/polygon/KxmPolygonSetWriter.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <functional>

namespace mox {

namespace {

// Second half of the two-step listing used throughout: the caller first asks for the count with a
// null buffer, then fnList fills a buffer of that size. Its return value is not looked at, so the
// set must not change between the two calls. A count of 0 or less gives an empty list without
// calling fnList.
std::vector<int64_t> AllIndices(int64_t n, const std::function<int64_t(int64_t, int64_t*)>& fnList)
{
    std::vector<int64_t> v(static_cast<size_t>(n > 0 ? n : 0));
    if (n > 0)
        fnList(n, v.data());
    return v;
}

} // namespace

KxmPolygonSetWriter::~KxmPolygonSetWriter() = default;

void KxmPolygonSetWriter::WritePolygonSet(const KxmPolygonSet* pSet)
{
    KXU_GUARD("KxmPolygonSetWriter::WritePolygonSet", [&] {
        if (pSet != nullptr) {
            WritePolygonSetHeader(0, pSet->GetNormalVectorMode(), pSet->GetDataType(), pSet->GetRequiredIndexSize());
            WritePolygonSetGeometry(*pSet);
        } else {
            // A null set still gets a header, told apart from an empty set by status and mode -1.
            // No arrays follow, only the end.
            WritePolygonSetHeader(-1, -1, 0, 0);
        }
        WriteEnd();
    });
}

void KxmPolygonSetWriter::WritePolygonSetGeometry(const KxmPolygonSet& set)
{
    KXU_GUARD("KxmPolygonSetWriter::WritePolygonSetGeometry", [&] {
        // The counts are taken before anything is written, since each decides whether its array
        // appears at all and is announced in the title ahead of the items.
        const int64_t nVertex = set.GetAllVertexIndex(0, nullptr);
        const int64_t nVector = set.GetAllVectorIndex(0, nullptr);
        const int64_t nPolygon = set.GetAllPolygonIndex(0, nullptr);
        const int64_t nGroup = set.GetAllPolygonGroupIndex(0, nullptr);
        const int64_t nStrip = set.GetAllTriStripIndex(0, nullptr);
        const int64_t nFan = set.GetAllTriFanIndex(0, nullptr);
        if (nVertex > 0) {
            const std::vector<int64_t> v =
                AllIndices(nVertex, [&](int64_t n, int64_t* a) { return set.GetAllVertexIndex(n, a); });
            WriteVertexArrayTitle(nVertex);
            // Items go out under the index the set reports, not their position in the list, so the
            // indices need not run without gaps.
            for (int64_t i : v)
                WriteVertex(i, set.GetVertexCoord(i));
            WriteArrayEnd();
        }
        if (nVector > 0) {
            const std::vector<int64_t> v =
                AllIndices(nVector, [&](int64_t n, int64_t* a) { return set.GetAllVectorIndex(n, a); });
            WriteVectorArrayTitle(nVector);
            for (int64_t i : v)
                WriteVector(i, set.GetVector(i));
            WriteArrayEnd();
        }
        if (nPolygon > 0) {
            const std::vector<int64_t> v =
                AllIndices(nPolygon, [&](int64_t n, int64_t* a) { return set.GetAllPolygonIndex(n, a); });
            WritePolygonArrayTitle(nPolygon);
            // The polygon is named by set and index only; the subclass fetches its loops, vertices
            // and normals itself.
            for (int64_t i : v)
                WritePolygon(set, i);
            WriteArrayEnd();
        }
        if (nGroup > 0) {
            const std::vector<int64_t> v =
                AllIndices(nGroup, [&](int64_t n, int64_t* a) { return set.GetAllPolygonGroupIndex(n, a); });
            WritePolygonGroupArrayTitle(nGroup);
            for (int64_t g : v) {
                // Members are fetched with the same two steps as the arrays, once for each group.
                const int64_t n = set.GetAllPolygonIndexInPolygonGroup(g, 0, nullptr);
                WritePolygonGroup(g, AllIndices(n, [&](int64_t m, int64_t* a) {
                                      return set.GetAllPolygonIndexInPolygonGroup(g, m, a);
                                  }));
            }
            WriteArrayEnd();
        }
        // Strips and fans differ only in the calls used, so one function serves both and bStrip
        // picks the calls.
        auto fnRuns = [&](bool bStrip, int64_t nRun) {
            const std::vector<int64_t> v = AllIndices(nRun, [&](int64_t n, int64_t* a) {
                return bStrip ? set.GetAllTriStripIndex(n, a) : set.GetAllTriFanIndex(n, a);
            });
            if (bStrip)
                WriteStripArrayTitle(nRun);
            else
                WriteFanArrayTitle(nRun);
            // Runs are numbered from 1 in the order listed. This ordinal is separate from h, the
            // index of the first polygon of the run.
            int64_t k = 0;
            for (int64_t h : v) {
                // m is the number of polygons in the run. They are taken to have consecutive
                // indices from h on, so h = 2 and m = 2 give the inclusive range 2 to 3.
                const int64_t m = bStrip ? set.GetTriStripPolygon(h, 0, nullptr) : set.GetTriFanPolygon(h, 0, nullptr);
                if (bStrip)
                    WriteStrip(++k, Range(h, h + m - 1));
                else
                    WriteFan(++k, Range(h, h + m - 1));
            }
            WriteArrayEnd();
        };
        if (nStrip > 0)
            fnRuns(true, nStrip);
        if (nFan > 0)
            fnRuns(false, nFan);
    });
}

// Only a reference is kept, so the archive must outlive the writer.
KxmPolygonSetArchiveWriter::KxmPolygonSetArchiveWriter(KxmArchive& ar) : m_ar(ar) {}

KxmPolygonSetArchiveWriter::~KxmPolygonSetArchiveWriter() = default;

void KxmPolygonSetArchiveWriter::WritePolygonSetHeader(int32_t, int32_t eNormalVectorMode, int32_t eDataType,
                                                       uint32_t nRequiredIndexSize)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WritePolygonSetHeader", [&] {
        // The status has no place in the archive form: a constant 1 stands there.
        m_ar.WriteCompactUInt32(1);
        // The cast turns the mode -1 of a null set into 4294967295. As the status is not stored,
        // this value is what marks a null set in the archive.
        m_ar.WriteCompactUInt32(static_cast<uint32_t>(eNormalVectorMode));
        m_ar.WriteCompactUInt32(static_cast<uint32_t>(eDataType));
        m_ar.WriteCompactUInt32(nRequiredIndexSize);
    });
}

// A title is three numbers: array code, record size and item count. The record size is 0 where the
// items have no common length.
void KxmPolygonSetArchiveWriter::WriteArrayTitle(int32_t iCode, int32_t nRecordSize, int64_t n)
{
    m_ar.WriteCompactUInt32(static_cast<uint32_t>(iCode));
    m_ar.WriteCompactUInt32(static_cast<uint32_t>(nRecordSize));
    WriteIndex(n);
}

void KxmPolygonSetArchiveWriter::WriteVertexArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteVertexArrayTitle",
              [&] { WriteArrayTitle(PSAF_CODE_VERTEX_ARRAY, PSAF_VERTEX_SIZE, n); });
}

void KxmPolygonSetArchiveWriter::WriteVectorArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteVectorArrayTitle",
              [&] { WriteArrayTitle(PSAF_CODE_VECTOR_ARRAY, PSAF_VECTOR_SIZE, n); });
}

void KxmPolygonSetArchiveWriter::WritePolygonArrayTitle(int64_t n)
{
    // Polygons vary in length, so the title gives no record size and WritePolygon wraps each one
    // in a sized block.
    KXU_GUARD("KxmPolygonSetArchiveWriter::WritePolygonArrayTitle",
              [&] { WriteArrayTitle(PSAF_CODE_POLYGON_ARRAY, 0, n); });
}

void KxmPolygonSetArchiveWriter::WritePolygonGroupArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WritePolygonGroupArrayTitle",
              [&] { WriteArrayTitle(PSAF_CODE_POLYGON_GROUP_ARRAY, 0, n); });
}

void KxmPolygonSetArchiveWriter::WriteStripArrayTitle(int64_t n)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteStripArrayTitle",
              [&] { WriteArrayTitle(PSAF_CODE_STRIP_ARRAY, PSAF_STRIP_SIZE, n); });
}

void KxmPolygonSetArchiveWriter::WriteFanArrayTitle(int64_t n)
{
    // A fan is stored in the same form as a strip and shares its record size; only the array code
    // tells them apart.
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteFanArrayTitle",
              [&] { WriteArrayTitle(PSAF_CODE_FAN_ARRAY, PSAF_STRIP_SIZE, n); });
}

void KxmPolygonSetArchiveWriter::WritePoint(int64_t i, const KxmPolygonSetPoint& point, bool bVertex)
{
    WriteIndex(i);
    // Taken after the index, so that only the three coordinates are measured.
    const uint64_t nBeginPos = m_ar.GetLogicalPosition();
    m_ar << point[0] << point[1] << point[2];
    // Ties the bytes really written to the record size announced in the array title. A change to
    // the coordinate type or to the constant alone fails here.
    if (bVertex)
        KXU_ASSERT(m_ar.GetLogicalPosition() - nBeginPos == PSAF_VERTEX_SIZE);
    else
        KXU_ASSERT(m_ar.GetLogicalPosition() - nBeginPos == PSAF_VECTOR_SIZE);
}

void KxmPolygonSetArchiveWriter::WriteVertex(int64_t i, const KxmPolygonSetPoint& point)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteVertex", [&] { WritePoint(i, point, true); });
}

void KxmPolygonSetArchiveWriter::WriteVector(int64_t i, const KxmPolygonSetPoint& vector)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteVector", [&] { WritePoint(i, vector, false); });
}

void KxmPolygonSetArchiveWriter::WritePolygon(const KxmPolygonSet& set, int64_t iPolygon)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WritePolygon", [&] {
        const int64_t nLoop = set.GetAllLoopIndexInPolygon(iPolygon, 0, nullptr);
        // m_vLoop, m_vTVertexCount and m_vTVertex are members so their memory is used again for
        // the next polygon. Each is reset before use, and nothing in them carries over.
        m_vLoop.assign(static_cast<size_t>(nLoop > 0 ? nLoop : 0), 0);
        if (nLoop > 0)
            set.GetAllLoopIndexInPolygon(iPolygon, nLoop, m_vLoop.data());
        m_vTVertexCount.clear();
        for (int64_t iLoop : m_vLoop)
            m_vTVertexCount.push_back(set.GetAllTVertexIndexInLoop(iPolygon, iLoop, 0, nullptr));
        const bool bNormals = set.GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_TVERTEX;
        // Bit 1 says that normal indices follow, bit 2 that a loop count does. One loop with
        // normals gives 1, two loops without normals 2, two with normals 3. A polygon with no
        // loops also sets bit 2 and then stores the loop count 0.
        const uint32_t uFlags = (bNormals ? 1u : 0u) | (nLoop != 1 ? 2u : 0u);

        WriteIndex(iPolygon);
        // Opened after the index, so the block covers the flags, counts and index lists but not
        // the polygon's own index.
        KxmArchiveSizedBlock zBlock(m_ar);
        m_ar.WriteCompactUInt32(uFlags);
        // With a single loop its corner count stands alone; otherwise the number of loops comes
        // first. Five corners in one loop give 5, loops of four and three corners give 2 4 3. The
        // flags tell which form was used.
        if (nLoop == 1) {
            WriteIndex(m_vTVertexCount[0]);
        } else {
            WriteIndex(nLoop);
            for (int64_t n : m_vTVertexCount)
                WriteIndex(n);
        }
        for (size_t l = 0; l < m_vLoop.size(); ++l) {
            const int64_t n = m_vTVertexCount[l];
            m_vTVertex.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
            if (n > 0)
                set.GetAllTVertexIndexInLoop(iPolygon, m_vLoop[l], n, m_vTVertex.data());
            // Within a loop all vertex indices come first and then all normal indices, not in
            // pairs. A triangle with normals is stored as v1 v2 v3 n1 n2 n3. The t-vertex index
            // itself is not stored, only what it refers to.
            for (int64_t t : m_vTVertex)
                WriteIndex(set.GetTVertexVertexIndex(iPolygon, m_vLoop[l], t));
            if (bNormals) {
                for (int64_t t : m_vTVertex)
                    WriteIndex(set.GetTVertexNormalVectorIndex(iPolygon, m_vLoop[l], t));
            }
        }
        // Must follow the last index, as it closes the block that holds them.
        zBlock.End();
    });
}

void KxmPolygonSetArchiveWriter::WritePolygonGroup(int64_t iGroup, const std::vector<int64_t>& vPolygon)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WritePolygonGroup", [&] {
        WriteIndex(iGroup);
        KxmArchiveSizedBlock zBlock(m_ar);
        // The member count stands inside the block, in front of the members. An empty group writes
        // just the count 0.
        WriteIndexArray(static_cast<int64_t>(vPolygon.size()), vPolygon.data());
        zBlock.End();
    });
}

void KxmPolygonSetArchiveWriter::WriteStrip(int64_t iOrdinal, const Range& range)
{
    // Three numbers of fixed meaning: ordinal, first polygon and last polygon. No sized block is
    // needed.
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteStrip", [&] {
        WriteIndex(iOrdinal);
        WriteIndex(range.first);
        WriteIndex(range.second);
    });
}

void KxmPolygonSetArchiveWriter::WriteFan(int64_t iOrdinal, const Range& range)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteFan", [&] {
        WriteIndex(iOrdinal);
        WriteIndex(range.first);
        WriteIndex(range.second);
    });
}

void KxmPolygonSetArchiveWriter::WriteEnd()
{
    // Ends the whole set; the code in WriteArrayEnd ends one array, after which another title or
    // this end can follow.
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteEnd", [&] { m_ar.WriteCompactUInt32(PSAF_CODE_END); });
}

void KxmPolygonSetArchiveWriter::WriteArrayEnd()
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteArrayEnd", [&] { m_ar.WriteCompactUInt32(PSAF_CODE_ARRAY_END); });
}

void KxmPolygonSetArchiveWriter::WriteIndexArray(int64_t n, const int64_t* aiIndex)
{
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteIndexArray", [&] {
        // A null pointer is accepted only together with a count of 0, as an empty vector may hand
        // over null.
        KXU_ASSERT(n == 0 || aiIndex != NULL);
        WriteIndex(n);
        for (int64_t i = 0; i < n; ++i)
            WriteIndex(aiIndex[i]);
    });
}

void KxmPolygonSetArchiveWriter::WriteIndex(int64_t i)
{
    // Indices and counts both pass through here. The cast keeps values from 0 up as they are,
    // while -1 would become 18446744073709551615.
    KXU_GUARD("KxmPolygonSetArchiveWriter::WriteIndex", [&] { m_ar.WriteCompactSize(static_cast<uint64_t>(i)); });
}

// Takes a reference, so the null form of the header is not produced on this path. The archive is
// returned to allow chained output.
KxmArchive& operator<<(KxmArchive& ar, const KxmPolygonSet& set)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmPolygonSet& set)", [&]() -> KxmArchive& {
        KxmPolygonSetArchiveWriter zWriter(ar);
        zWriter.WritePolygonSet(&set);
        return ar;
    });
}

KxmArchive& operator<<(KxmArchive& ar, const KxmDefaultPolygonSet& set)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmDefaultPolygonSet& set)", [&]() -> KxmArchive& {
        KxmPolygonSetArchiveWriter zWriter(ar);
        // The set is passed on as a pointer to its base class, so the walk and the output format
        // are the same as in the operator above.
        zWriter.WritePolygonSet(&set);
        return ar;
    });
}

} // namespace mox
