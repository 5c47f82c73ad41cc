/*
 * Stores polygons as index tables layered on each other: a polygon starts at a loop, a loop starts
 * at a t-vertex, and a t-vertex names a vertex and, depending on the modes, a normal vector and a
 * uv parameter. Slot 0 of each table is a placeholder, so real indices start at 1 and the table's
 * size is one past the last index. Points, vectors and parameters have to be added before the
 * polygons that refer to them, and an inner loop can join only the newest polygon. Strips and fans
 * are ranges of consecutive triangles laid over the polygon table, and they are dropped when the
 * triangles under them stop fitting. The normal vector mode decides which index table the normal
 * look-ups read, and the conversion methods near the end rewrite tables and mode together.
 */
#include "mox_model/polygon/KxmDefaultPolygonSet.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_model/polygon/KxmCheckedVector.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_transform.h"
#include "vecmath/hx_vector.h"

#include <algorithm>

namespace mox {

namespace {

size_t At(int64_t i)
{
    // Negative indices become huge and fail the bounds-checked access.
    return static_cast<size_t>(i);
}

} // namespace

// Both modes are stored as given, without the range check Initialize makes. A normal vector or uv
// mode outside the handled ones is only met in AddPolygon, where the default branches raise an
// error.
KxmDefaultPolygonSet::KxmDefaultPolygonSet(int32_t eNormalVectorMode, int32_t eUvParameterMode)
    : m_eNormalVectorMode(eNormalVectorMode), m_eUvParameterMode(eUvParameterMode),
      m_eDataType(KXM_POLYGON_SET_TYPE_TRIANGULATED)
{
    // Puts the placeholder into every table. The add and look-up methods rely on it, as without it
    // the first vertex would get index 0 and FindRun would step past the end of an empty vector.
    Clear();
}

KxmDefaultPolygonSet::~KxmDefaultPolygonSet() = default;

// Restarts the set with a new normal vector mode; the uv mode stays as constructed. The contents
// have to go with the mode, because the t-vertex normal table runs parallel to the t-vertex vertex
// table only in the per-t-vertex mode.
void KxmDefaultPolygonSet::Initialize(int32_t eNormalVectorMode)
{
    KXU_GUARD("KxmDefaultPolygonSet::Initialize", [&] {
        // The unsigned cast folds two tests into one: -1 turns into 4294967295 and fails the
        // comparison just as 3 does, so only 0, 1 and 2 pass.
        const bool bSupported = static_cast<uint32_t>(eNormalVectorMode) < 3u;
        if (!bSupported)
            KXU_THROW("IsSupportedNormalVectorMode(eNormalVectorMode)");
        // The mode is stored only after the check has passed, so a rejected value leaves both the
        // old mode and the old contents in place.
        m_eNormalVectorMode = eNormalVectorMode;
        Clear();
    });
}

// Resets every table to its single placeholder and the data type to triangulated, the narrowest
// one, from which AddPolygon and AddInnerLoopToLastPolygon widen it. Both modes survive, so the
// set can be refilled the same way.
void KxmDefaultPolygonSet::Clear()
{
    KXU_GUARD("KxmDefaultPolygonSet::Clear", [&] {
        m_eDataType = KXM_POLYGON_SET_TYPE_TRIANGULATED;
        m_zCoordinates.assign(1, KxmPolygonSetPoint{0.0, 0.0, 0.0});
        m_zVectors.assign(1, KxmPolygonSetPoint{0.0, 0.0, 0.0});
        m_zParameters.assign(1, KxmPolygonSetUv{0.0, 0.0});
        // INDEX_NONE in slot 0 of the index tables marks an entry that refers to nothing. The
        // three t-vertex tables start at equal length, which lets one t-vertex index address all
        // those the modes fill.
        m_zTVertexVertexIndices.assign(1, INDEX_NONE);
        m_zTVertexNormalVectorIndices.assign(1, INDEX_NONE);
        m_zTVertexUvParameterIndices.assign(1, INDEX_NONE);
        m_zLoopTVertexBegins.assign(1, INDEX_NONE);
        m_zPolygonLoopBegins.assign(1, INDEX_NONE);
        m_zPolygonGroups.assign(1, std::vector<int64_t>());
        // The placeholder range (0, 0) has head 0, below every real polygon index. That lets the
        // ordering check for a first strip or fan work with no special case for an empty list.
        m_zStrips.assign(1, Range(0, 0));
        m_zFans.assign(1, Range(0, 0));
    });
}

// The set comes from new and no pointer to it is kept here, so the caller has to release it.
// Strips and fans are not copied: the clone keeps the placeholders from its constructor, and its
// strip and fan triangles are there as plain polygons.
KxmDefaultPolygonSet* KxmDefaultPolygonSet::CreateClone() const
{
    return KXU_GUARD("KxmDefaultPolygonSet::CreateClone", [&] {
        KxmDefaultPolygonSet* pSet = new KxmDefaultPolygonSet(m_eNormalVectorMode, m_eUvParameterMode);
        pSet->m_eDataType = m_eDataType;
        pSet->m_zCoordinates = m_zCoordinates;
        pSet->m_zVectors = m_zVectors;
        pSet->m_zParameters = m_zParameters;
        pSet->m_zTVertexVertexIndices = m_zTVertexVertexIndices;
        pSet->m_zTVertexNormalVectorIndices = m_zTVertexNormalVectorIndices;
        pSet->m_zTVertexUvParameterIndices = m_zTVertexUvParameterIndices;
        pSet->m_zLoopTVertexBegins = m_zLoopTVertexBegins;
        pSet->m_zPolygonLoopBegins = m_zPolygonLoopBegins;
        pSet->m_zPolygonGroups = m_zPolygonGroups;
        return pSet;
    });
}

// n is the total number of t-vertices expected, not a number to add, since it becomes the vector's
// capacity; the extra one is for the placeholder. The normal and uv tables are reserved only in
// the per-t-vertex modes, as in the others they never grow beyond slot 0.
void KxmDefaultPolygonSet::ReserveTVertex(int64_t n)
{
    KXU_GUARD("KxmDefaultPolygonSet::ReserveTVertex", [&] {
        KXU_ASSERT(n >= 0);
        m_zTVertexVertexIndices.reserve(At(n + 1));
        if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX)
            m_zTVertexNormalVectorIndices.reserve(At(n + 1));
        if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_TVERTEX)
            m_zTVertexUvParameterIndices.reserve(At(n + 1));
    });
}

void KxmDefaultPolygonSet::ReservePolygonGroup(int64_t n)
{
    KXU_GUARD("KxmDefaultPolygonSet::ReservePolygonGroup", [&] {
        KXU_ASSERT(n >= 0);
        m_zPolygonGroups.reserve(At(n + 1));
    });
}

void KxmDefaultPolygonSet::ReserveVertex(int64_t n)
{
    KXU_GUARD("KxmDefaultPolygonSet::ReserveVertex", [&] {
        KXU_ASSERT(n >= 0);
        m_zCoordinates.reserve(At(n + 1));
    });
}

void KxmDefaultPolygonSet::ReserveVector(int64_t n)
{
    KXU_GUARD("KxmDefaultPolygonSet::ReserveVector", [&] {
        KXU_ASSERT(n >= 0);
        m_zVectors.reserve(At(n + 1));
    });
}

KxmDefaultPolygonSet& KxmDefaultPolygonSet::operator=(const KxmDefaultPolygonSet& other)
{
    return KXU_GUARD("KxmDefaultPolygonSet::operator=", [&]() -> KxmDefaultPolygonSet& {
        // This test is more than a shortcut. Without it, assigning a set to itself would run on to
        // the resets below and lose its own strips and fans.
        if (this == &other)
            return *this;
        m_eNormalVectorMode = other.m_eNormalVectorMode;
        m_eUvParameterMode = other.m_eUvParameterMode;
        m_eDataType = other.m_eDataType;
        m_zCoordinates = other.m_zCoordinates;
        m_zVectors = other.m_zVectors;
        m_zParameters = other.m_zParameters;
        m_zTVertexVertexIndices = other.m_zTVertexVertexIndices;
        m_zTVertexNormalVectorIndices = other.m_zTVertexNormalVectorIndices;
        m_zTVertexUvParameterIndices = other.m_zTVertexUvParameterIndices;
        m_zLoopTVertexBegins = other.m_zLoopTVertexBegins;
        m_zPolygonLoopBegins = other.m_zPolygonLoopBegins;
        m_zPolygonGroups = other.m_zPolygonGroups;
        // The target's strips and fans named its old polygons: they go, as
        // in a clone.
        m_zStrips.assign(1, Range(0, 0));
        m_zFans.assign(1, Range(0, 0));
        return *this;
    });
}

// Returns the index of the new point, which is the old size of the table: the first call after
// Clear gives 1. In a per-vertex mode the matching vector or parameter has to be added in the same
// order, because vertex 5 then uses entry 5 of that table too.
int64_t KxmDefaultPolygonSet::AddVertex(const KxmPolygonSetPoint& point)
{
    return KXU_GUARD("KxmDefaultPolygonSet::AddVertex", [&] {
        m_zCoordinates.push_back(point);
        return Size(m_zCoordinates) - 1;
    });
}

int64_t KxmDefaultPolygonSet::AddVector(const KxmPolygonSetPoint& vector)
{
    return KXU_GUARD("KxmDefaultPolygonSet::AddVector", [&] {
        m_zVectors.push_back(vector);
        return Size(m_zVectors) - 1;
    });
}

int64_t KxmDefaultPolygonSet::AddParameter(const KxmPolygonSetUv& uv)
{
    return KXU_GUARD("KxmDefaultPolygonSet::AddParameter", [&] {
        m_zParameters.push_back(uv);
        return Size(m_zParameters) - 1;
    });
}

// Appends one loop to the flat tables for AddPolygon and AddInnerLoopToLastPolygon, which check
// the array pointers first. The t-vertex tables in use grow by the same n entries, so position t
// means the same corner in each of them. The loop belongs to the last polygon in the table, so a
// new polygon has to be entered before this is called.
int64_t KxmDefaultPolygonSet::AddLoop(int64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector,
                                      const int64_t* aiUvParameter)
{
    KXU_ASSERT(n >= 0);
    // The start has to be recorded before the corners go in. With 3 t-vertices stored the table
    // size is 4, so the next loop begins at 4, and that value also serves as the end of the loop
    // before it.
    m_zLoopTVertexBegins.push_back(Size(m_zTVertexVertexIndices));
    for (int64_t i = 0; i < n; ++i) {
        KXU_ASSERT(IsValidVertexIndex( aiVertex[i] ));
        m_zTVertexVertexIndices.push_back(aiVertex[i]);
    }
    if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX) {
        for (int64_t i = 0; i < n; ++i) {
            KXU_ASSERT(IsValidVectorIndex( aiNormalVector[i] ));
            m_zTVertexNormalVectorIndices.push_back(aiNormalVector[i]);
        }
    } else if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_VERTEX) {
        // In per-vertex mode no normal index is stored, since the vertex index doubles as one. It
        // is therefore checked against the vector table here, so that a later look-up finds an
        // entry.
        for (int64_t i = 0; i < n; ++i)
            KXU_ASSERT(IsValidVectorIndex( aiVertex[i] ));
    }
    if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_TVERTEX) {
        for (int64_t i = 0; i < n; ++i) {
            KXU_ASSERT(IsValidParameterIndex( aiUvParameter[i] ));
            m_zTVertexUvParameterIndices.push_back(aiUvParameter[i]);
        }
    } else if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_VERTEX) {
        for (int64_t i = 0; i < n; ++i)
            KXU_ASSERT(IsValidParameterIndex( aiVertex[i] ));
    }
    return Size(m_zLoopTVertexBegins) - 1;
}

// Adds a polygon with its outer loop and returns its index. The switches settle what the modes
// demand before any table is touched: index arrays for the per-t-vertex modes, or a vector or
// parameter table as long as the point table for the per-vertex modes, where one index serves
// both.
int64_t KxmDefaultPolygonSet::AddPolygon(int64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector,
                                         const int64_t* aiUvParameter)
{
    return KXU_GUARD("KxmDefaultPolygonSet::AddPolygon", [&] {
        KXU_ASSERT(aiVertex != NULL);
        switch (m_eNormalVectorMode) {
        case KXM_NORM_VEC_MODE_PER_TVERTEX: KXU_ASSERT(aiNormalVector != NULL); break;
        case KXM_NORM_VEC_MODE_PER_VERTEX: KXU_ASSERT(m_zCoordinates.size() == m_zVectors.size()); break;
        case KXM_NORM_VEC_MODE_NONE: break;
        default: KXU_THROW("Not implemented.");
        }
        switch (m_eUvParameterMode) {
        case KXM_UV_PARAM_MODE_PER_TVERTEX: KXU_ASSERT(aiUvParameter != NULL); break;
        case KXM_UV_PARAM_MODE_PER_VERTEX: KXU_ASSERT(m_zCoordinates.size() == m_zParameters.size()); break;
        case KXM_UV_PARAM_MODE_NONE: break;
        default: KXU_THROW("Not implemented.");
        }
        // The current loop count is the index AddLoop is about to hand out, so the polygon's first
        // loop is known before it exists. Pushing this after AddLoop would point one loop too far.
        m_zPolygonLoopBegins.push_back(Size(m_zLoopTVertexBegins));
        AddLoop(n, aiVertex, aiNormalVector, aiUvParameter);
        // Four or more corners end the triangulated state. The test on the current type keeps a
        // set that already has holes from being turned back into a plain polygon set.
        if (n >= 4 && m_eDataType == KXM_POLYGON_SET_TYPE_TRIANGULATED)
            m_eDataType = KXM_POLYGON_SET_TYPE_POLYGON;
        return Size(m_zPolygonLoopBegins) - 1;
    });
}

// No polygon entry is written: the last polygon's loops run to the end of the loop table, so a
// loop appended now is part of it. This is also why holes can't be added to an earlier polygon.
int64_t KxmDefaultPolygonSet::AddInnerLoopToLastPolygon(int64_t n, const int64_t* aiVertex,
                                                        const int64_t* aiNormalVector, const int64_t* aiUvParameter)
{
    return KXU_GUARD("KxmDefaultPolygonSet::AddInnerLoopToLastPolygon", [&] {
        KXU_ASSERT(GetPolygonIndexBegin() < GetPolygonIndexEnd());
        // The arrays the modes need are required here as for the outer loop.
        KXU_ASSERT(aiVertex != NULL);
        if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX)
            KXU_ASSERT(aiNormalVector != NULL);
        if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_TVERTEX)
            KXU_ASSERT(aiUvParameter != NULL);
        // The polygon is no triangle any more: it leaves a strip or fan it ends.
        if (m_zStrips.size() > 1 && m_zStrips.back().second == GetPolygonIndexEnd())
            m_zStrips.pop_back();
        if (m_zFans.size() > 1 && m_zFans.back().second == GetPolygonIndexEnd())
            m_zFans.pop_back();
        const int64_t iLoop = AddLoop(n, aiVertex, aiNormalVector, aiUvParameter);
        // The type only moves towards the more general: either of the two simpler types becomes
        // polygon with hole, and any other value is left alone.
        if (m_eDataType == KXM_POLYGON_SET_TYPE_POLYGON || m_eDataType == KXM_POLYGON_SET_TYPE_TRIANGULATED)
            m_eDataType = KXM_POLYGON_SET_TYPE_POLYGON_WITH_HOLE;
        return iLoop;
    });
}

int64_t KxmDefaultPolygonSet::AddPolygonGroup(const std::vector<int64_t>& aiPolygon)
{
    return KXU_GUARD("KxmDefaultPolygonSet::AddPolygonGroup",
                     [&] { return AddPolygonGroup(Size(aiPolygon), aiPolygon.data()); });
}

// Stores its own copy of the indices, in the given order and with any duplicates, so the caller's
// array may go afterwards. Every index has to name a polygon already in the set. An empty group is
// allowed, with or without an array.
int64_t KxmDefaultPolygonSet::AddPolygonGroup(int64_t n, const int64_t* aiPolygon)
{
    return KXU_GUARD("KxmDefaultPolygonSet::AddPolygonGroup", [&] {
        KXU_ASSERT(n >= 0);
        KXU_ASSERT(n == 0 || aiPolygon != NULL);
        for (int64_t i = 0; i < n; ++i)
            KXU_ASSERT(IsValidPolygonIndex( aiPolygon[i] ));
        m_zPolygonGroups.emplace_back(aiPolygon, aiPolygon + n);
        return Size(m_zPolygonGroups) - 1;
    });
}

// Shared builder for strips and fans: nTriangle triangles read nTriangle + 2 entries from
// aiVertex, and from aiNormal in the per-t-vertex mode. Each triangle becomes an ordinary polygon,
// and the run is then recorded as a range over them. No uv indices are passed on, so a
// per-t-vertex uv mode fails the check in AddPolygon.
int64_t KxmDefaultPolygonSet::AddTriRun(bool bStrip, int64_t nTriangle, const int64_t* aiVertex,
                                        const int64_t* aiNormal)
{
    KXU_ASSERT(nTriangle > 0);
    KXU_ASSERT(aiVertex != NULL);
    const bool bNormals = m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX;
    if (bNormals)
        KXU_ASSERT(aiNormal != NULL);
    int64_t iHeadTri = INDEX_NONE;
    for (int64_t k = 0; k < nTriangle; ++k) {
        int64_t ai[3];
        // A fan keeps corner 0 in every triangle: 0 1 2, then 0 2 3. A strip swaps its first two
        // corners on odd triangles so that all of them wind the same way: 0 1 2, then 2 1 3, then
        // 2 3 4. In both, the third corner is the new one, k + 2, and GetTriRun depends on that to
        // rebuild the list.
        if (!bStrip) {
            ai[0] = 0;
            ai[1] = k + 1;
        } else if (k % 2 == 0) {
            ai[0] = k;
            ai[1] = k + 1;
        } else {
            ai[0] = k + 1;
            ai[1] = k;
        }
        ai[2] = k + 2;
        const int64_t aiV[3] = {aiVertex[ai[0]], aiVertex[ai[1]], aiVertex[ai[2]]};
        int64_t aiN[3] = {0, 0, 0};
        if (bNormals) {
            for (int j = 0; j < 3; ++j)
                aiN[j] = aiNormal[ai[j]];
        }
        const int64_t iTri = AddPolygon(3, aiV, bNormals ? aiN : nullptr, nullptr);
        if (k == 0)
            iHeadTri = iTri;
    }
    KXU_ASSERT(iHeadTri != INDEX_NONE);
    std::vector<Range>& vRuns = bStrip ? m_zStrips : m_zFans;
    if (bStrip)
        KXU_ASSERT(m_zStrips.front().first < iHeadTri);
    else
        KXU_ASSERT(m_zFans.front().first < iHeadTri);
    // The end is exclusive: a run of 3 triangles starting at polygon 4 is stored as (4, 7). The
    // head lies above every earlier one because its polygons were only just appended, which keeps
    // the list sorted for FindRun.
    vRuns.emplace_back(iHeadTri, iHeadTri + nTriangle);
    return iHeadTri;
}

int64_t KxmDefaultPolygonSet::AddTriStrip(int64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal)
{
    return KXU_GUARD("KxmDefaultPolygonSet::AddTriStrip", [&] { return AddTriRun(true, nTriangle, aiVertex, aiNormal); });
}

int64_t KxmDefaultPolygonSet::AddTriFan(int64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal)
{
    return KXU_GUARD("KxmDefaultPolygonSet::AddTriFan", [&] { return AddTriRun(false, nTriangle, aiVertex, aiNormal); });
}

void KxmDefaultPolygonSet::AppendTriStripRangeForMoxInternalUse(const Range& range)
{
    KXU_GUARD("KxmDefaultPolygonSet::AppendTriStripRangeForMoxInternalUse", [&] {
        CheckTriRunRange(m_zStrips, range);
        m_zStrips.push_back(range);
    });
}

void KxmDefaultPolygonSet::AppendTriFanRangeForMoxInternalUse(const Range& range)
{
    KXU_GUARD("KxmDefaultPolygonSet::AppendTriFanRangeForMoxInternalUse", [&] {
        CheckTriRunRange(m_zFans, range);
        m_zFans.push_back(range);
    });
}

void KxmDefaultPolygonSet::CheckTriRunRange(const std::vector<Range>& vRuns, const Range& range) const
{
    // A range from a stream must name existing polygons and keep the heads
    // increasing: the look-ups search by head, and callers size arrays by
    // the range's length.
    KXU_ASSERT(vRuns.back().first < range.first);
    // The end may equal the polygon end, as it is one past the last triangle. With 6 polygons (4,
    // 7) passes, while (4, 8) and the empty (4, 4) do not. Whether the polygons are triangles
    // isn't tested here; GetTriRun finds that out when it reads them.
    KXU_ASSERT(range.first < range.second && range.second <= GetPolygonIndexEnd());
}

int64_t KxmDefaultPolygonSet::GetPolygonLoopIndexBegin(int64_t iPolygon) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetPolygonLoopIndexBegin",
                     [&] { return MogCheckedAt(m_zPolygonLoopBegins, iPolygon); });
}

// Only starts are stored, so a polygon's loops end where the next polygon's begin, and the last
// polygon's end with the loop table. With starts 1 and 3 and a loop table of size 5, polygon 1 has
// loops 1 and 2, and polygon 2 has loops 3 and 4.
int64_t KxmDefaultPolygonSet::GetPolygonLoopIndexEnd(int64_t iPolygon) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetPolygonLoopIndexEnd", [&] {
        if (iPolygon + 1 >= Size(m_zPolygonLoopBegins))
            return Size(m_zLoopTVertexBegins);
        return MogCheckedAt(m_zPolygonLoopBegins, iPolygon + 1);
    });
}

int64_t KxmDefaultPolygonSet::GetLoopTVertexIndexBegin(int64_t iLoop) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetLoopTVertexIndexBegin", [&] { return MogCheckedAt(m_zLoopTVertexBegins, iLoop); });
}

// Works like GetPolygonLoopIndexEnd one level down: the next loop's start closes this loop, and
// the size of the t-vertex table closes the last one.
int64_t KxmDefaultPolygonSet::GetLoopTVertexIndexEnd(int64_t iLoop) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetLoopTVertexIndexEnd", [&] {
        if (iLoop + 1 >= Size(m_zLoopTVertexBegins))
            return Size(m_zTVertexVertexIndices);
        return MogCheckedAt(m_zLoopTVertexBegins, iLoop + 1);
    });
}

// Gives the number of bits that hold the size of the largest table, placeholder included. With 7
// vertices as the largest the size is 8 and the answer is 4, although index 7 itself fits in 3. A
// cleared set gives 1. The strip and fan tables are not counted.
uint32_t KxmDefaultPolygonSet::GetRequiredIndexSize() const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetRequiredIndexSize", [&] {
        uint64_t nMax = std::max({m_zCoordinates.size(), m_zVectors.size(), m_zParameters.size(),
                                  m_zTVertexVertexIndices.size(), m_zLoopTVertexBegins.size(),
                                  m_zPolygonLoopBegins.size(), m_zPolygonGroups.size()});
        uint32_t nBits = 0;
        for (; nMax != 0; nMax >>= 1)
            ++nBits;
        return nBits;
    });
}

int64_t KxmDefaultPolygonSet::GetAllPolygonIndex(int64_t nAllocatedIndex, int64_t* aiPolygon) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllPolygonIndex",
                     [&] { return MogCopyIndexRange(1, Size(m_zPolygonLoopBegins), nAllocatedIndex, aiPolygon); });
}

int64_t KxmDefaultPolygonSet::GetAllLoopIndexInPolygon(int64_t iPolygon, int64_t nAllocatedIndex, int64_t* aiLoop) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllLoopIndexInPolygon", [&] {
        return MogCopyIndexRange(GetPolygonLoopIndexBegin(iPolygon), GetPolygonLoopIndexEnd(iPolygon), nAllocatedIndex,
                                 aiLoop);
    });
}

// The polygon argument is ignored, here and in GetTVertexVertexIndex, because loops and t-vertices
// are numbered through the whole set and their own index is enough.
int64_t KxmDefaultPolygonSet::GetAllTVertexIndexInLoop(int64_t, int64_t iLoop, int64_t nAllocatedIndex,
                                                       int64_t* aiTVertex) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllTVertexIndexInLoop", [&] {
        return MogCopyIndexRange(GetLoopTVertexIndexBegin(iLoop), GetLoopTVertexIndexEnd(iLoop), nAllocatedIndex,
                                 aiTVertex);
    });
}

int64_t KxmDefaultPolygonSet::GetTVertexVertexIndex(int64_t, int64_t, int64_t iTVertex) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetTVertexVertexIndex",
                     [&] { return MogCheckedAt(m_zTVertexVertexIndices, iTVertex); });
}

// Hides the mode from callers: per t-vertex it reads the stored index, per vertex it goes through
// the corner's vertex, whose index is the normal's index. With no normals there is nothing to
// return and it raises an error, so callers have to look at the mode first.
int64_t KxmDefaultPolygonSet::GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetTVertexNormalVectorIndex", [&]() -> int64_t {
        if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX)
            return MogCheckedAt(m_zTVertexNormalVectorIndices, iTVertex);
        if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_VERTEX)
            return GetVertexNormalVectorIndex(GetTVertexVertexIndex(iPolygon, iLoop, iTVertex));
        KXU_THROW("Invalid normal vector mode.");
    });
}

int64_t KxmDefaultPolygonSet::GetTVertexUvParameterIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetTVertexUvParameterIndex", [&]() -> int64_t {
        if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_TVERTEX)
            return MogCheckedAt(m_zTVertexUvParameterIndices, iTVertex);
        if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_VERTEX)
            return GetVertexUvParameterIndex(GetTVertexVertexIndex(iPolygon, iLoop, iTVertex));
        KXU_THROW("Invalid uv parameter mode.");
    });
}

int64_t KxmDefaultPolygonSet::GetVertexNormalVectorIndex(int64_t iVertex) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetVertexNormalVectorIndex", [&] {
        KXU_ASSERT(GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_VERTEX);
        return iVertex;
    });
}

int64_t KxmDefaultPolygonSet::GetVertexUvParameterIndex(int64_t iVertex) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetVertexUvParameterIndex", [&] {
        KXU_ASSERT(GetUvParameterMode() == KXM_UV_PARAM_MODE_PER_VERTEX);
        return iVertex;
    });
}

int64_t KxmDefaultPolygonSet::GetAllVertexIndex(int64_t nAllocatedIndex, int64_t* aiVertex) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllVertexIndex",
                     [&] { return MogCopyIndexRange(1, Size(m_zCoordinates), nAllocatedIndex, aiVertex); });
}

int64_t KxmDefaultPolygonSet::GetAllVectorIndex(int64_t nAllocatedIndex, int64_t* aiVector) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllVectorIndex",
                     [&] { return MogCopyIndexRange(1, Size(m_zVectors), nAllocatedIndex, aiVector); });
}

int64_t KxmDefaultPolygonSet::GetAllParameterIndex(int64_t nAllocatedIndex, int64_t* aiParameter) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllParameterIndex",
                     [&] { return MogCopyIndexRange(1, Size(m_zParameters), nAllocatedIndex, aiParameter); });
}

// Finds the run whose head is exactly iHead, or returns null; an index in the middle of a run
// doesn't match. The binary search needs the heads in increasing order and starts after the
// placeholder. The pointer leads into the vector itself, so it holds only until that list changes.
const KxmDefaultPolygonSet::Range* KxmDefaultPolygonSet::FindRun(const std::vector<Range>& vRuns, int64_t iHead)
{
    auto it = std::lower_bound(vRuns.begin() + 1, vRuns.end(), iHead,
                               [](const Range& r, int64_t i) { return r.first < i; });
    if (it == vRuns.end() || it->first != iHead || it->second <= it->first)
        return nullptr;
    return &*it;
}

// True only for a polygon with a single loop of three corners. GetTriRun asks this for each
// triangle it reads, since a recorded range alone doesn't prove that its polygons are triangles.
bool KxmDefaultPolygonSet::GetTriangleTVertices(int64_t iPolygon, int64_t& iTVertexBegin) const
{
    const int64_t iLoop = GetPolygonLoopIndexBegin(iPolygon);
    if (GetPolygonLoopIndexEnd(iPolygon) - iLoop != 1)
        return false;
    iTVertexBegin = GetLoopTVertexIndexBegin(iLoop);
    return GetLoopTVertexIndexEnd(iLoop) - iTVertexBegin == 3;
}

// Turns a run back into the compact corner list AddTriRun was given. With nAllocatedIndex 0 it
// only returns the number of corners, so a caller can size its arrays and call again. It returns 0
// when no run has that head or when a polygon it reads is no triangle, and by then part of the
// output may have been written.
int64_t KxmDefaultPolygonSet::GetTriRun(const std::vector<Range>& vRuns, int64_t iHead, int64_t nAllocatedIndex,
                                        int64_t* aiVertex, int64_t* aiNormal) const
{
    const int32_t eNormalVectorMode = m_eNormalVectorMode;
    KXU_ASSERT(KXM_NORM_VEC_MODE_UNKNOWN != eNormalVectorMode);
    if (eNormalVectorMode == KXM_NORM_VEC_MODE_NONE)
        KXU_ASSERT(nAllocatedIndex == 0 || aiVertex != NULL);
    else
        KXU_ASSERT(nAllocatedIndex == 0 || (aiVertex != NULL || aiNormal != NULL));
    const Range* pRun = FindRun(vRuns, iHead);
    if (pRun == nullptr)
        return 0;
    // The first triangle brings three corners and each further one adds a single new corner: range
    // (4, 7) has 3 triangles and 5 corners.
    const int64_t nCorner = pRun->second - pRun->first + 2;
    if (nAllocatedIndex == 0)
        return nCorner;
    // Either output may be left null and is then skipped. In the mode without normals aiNormal has
    // to be null, as the normal look-up raises an error there.
    auto fnCorner = [&](int64_t iPolygon, int64_t iTVertex, int64_t k) {
        if (aiVertex != nullptr)
            aiVertex[k] = MogCheckedAt(m_zTVertexVertexIndices, iTVertex);
        if (aiNormal != nullptr)
            aiNormal[k] = GetTVertexNormalVectorIndex(iPolygon, GetPolygonLoopIndexBegin(iPolygon), iTVertex);
    };
    int64_t iT = 0;
    if (!GetTriangleTVertices(iHead, iT))
        return 0;
    fnCorner(iHead, iT, 0);
    if (nAllocatedIndex > 1)
        fnCorner(iHead, iT + 1, 1);
    // Corners 0 and 1 come from the first triangle, and triangle k then supplies corner k + 2. The
    // loop stops at the end of the array or of the run: with room for 4 and a run of 3 triangles
    // it writes corners 2 and 3 and leaves out the last, while the return value is still 5.
    for (int64_t k = 0; k + 2 < nAllocatedIndex && iHead + k < pRun->second; ++k) {
        if (!GetTriangleTVertices(iHead + k, iT))
            return 0;
        fnCorner(iHead + k, iT + 2, k + 2);
    }
    return nCorner;
}

int64_t KxmDefaultPolygonSet::GetTriRunPolygon(const std::vector<Range>& vRuns, int64_t iHead, int64_t nAllocatedIndex,
                                               int64_t* aiPolygon) const
{
    const int32_t eNormalVectorMode = m_eNormalVectorMode;
    KXU_ASSERT(KXM_NORM_VEC_MODE_UNKNOWN != eNormalVectorMode);
    KXU_ASSERT(nAllocatedIndex == 0 || aiPolygon != NULL);
    const Range* pRun = FindRun(vRuns, iHead);
    if (pRun == nullptr)
        return 0;
    return MogCopyIndexRange(pRun->first, pRun->second, nAllocatedIndex, aiPolygon);
}

// A strip is identified by the index of its first polygon, which is the value GetTriStrip and
// GetTriStripPolygon expect. At most nAllocatedIndex heads are written but the full count is
// returned, so a result above nAllocatedIndex means the list was cut short.
int64_t KxmDefaultPolygonSet::GetAllTriStripIndex(int64_t nAllocatedIndex, int64_t* aiTriStrip) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllTriStripIndex", [&] {
        KXU_ASSERT(nAllocatedIndex == 0 || aiTriStrip != NULL);
        const int64_t n = Size(m_zStrips) - 1;
        for (int64_t i = 0; i < n && i < nAllocatedIndex; ++i)
            aiTriStrip[i] = m_zStrips[At(i + 1)].first;
        return n;
    });
}

int64_t KxmDefaultPolygonSet::GetAllTriFanIndex(int64_t nAllocatedIndex, int64_t* aiTriFan) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllTriFanIndex", [&] {
        KXU_ASSERT(nAllocatedIndex == 0 || aiTriFan != NULL);
        const int64_t n = Size(m_zFans) - 1;
        for (int64_t i = 0; i < n && i < nAllocatedIndex; ++i)
            aiTriFan[i] = m_zFans[At(i + 1)].first;
        return n;
    });
}

int64_t KxmDefaultPolygonSet::GetTriStrip(int64_t iTriStrip, int64_t nAllocatedIndex, int64_t* aiVertex,
                                          int64_t* aiNormal) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetTriStrip", [&] {
        KXU_ASSERT(GetPolygonIndexBegin() <= iTriStrip);
        return GetTriRun(m_zStrips, iTriStrip, nAllocatedIndex, aiVertex, aiNormal);
    });
}

int64_t KxmDefaultPolygonSet::GetTriFan(int64_t iTriFan, int64_t nAllocatedIndex, int64_t* aiVertex,
                                        int64_t* aiNormal) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetTriFan", [&] {
        KXU_ASSERT(GetPolygonIndexBegin() <= iTriFan);
        return GetTriRun(m_zFans, iTriFan, nAllocatedIndex, aiVertex, aiNormal);
    });
}

int64_t KxmDefaultPolygonSet::GetTriStripPolygon(int64_t iTriStrip, int64_t nAllocatedIndex, int64_t* aiPolygon) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetTriStripPolygon", [&] {
        KXU_ASSERT(GetPolygonIndexBegin() <= iTriStrip);
        return GetTriRunPolygon(m_zStrips, iTriStrip, nAllocatedIndex, aiPolygon);
    });
}

int64_t KxmDefaultPolygonSet::GetTriFanPolygon(int64_t iTriFan, int64_t nAllocatedIndex, int64_t* aiPolygon) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetTriFanPolygon", [&] {
        KXU_ASSERT(GetPolygonIndexBegin() <= iTriFan);
        return GetTriRunPolygon(m_zFans, iTriFan, nAllocatedIndex, aiPolygon);
    });
}

// This set carries no extra data on polygons or vertices, so all four queries answer false and
// leave their output arguments untouched.
bool KxmDefaultPolygonSet::GetPolygonDataKey(const char*, int32_t*, int32_t*) const { return false; }
bool KxmDefaultPolygonSet::GetPolygonData(int64_t, int32_t, void*) const { return false; }
bool KxmDefaultPolygonSet::GetVertexDataKey(const char*, int32_t*, int32_t*) const { return false; }
bool KxmDefaultPolygonSet::GetVertexData(int64_t, int32_t, void*) const { return false; }

KxmPolygonSetPoint KxmDefaultPolygonSet::GetVertexCoord(int64_t iVertex) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetVertexCoord", [&] { return MogCheckedAt(m_zCoordinates, iVertex); });
}

KxmPolygonSetPoint KxmDefaultPolygonSet::GetVector(int64_t iVector) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetVector", [&] { return MogCheckedAt(m_zVectors, iVector); });
}

KxmPolygonSetUv KxmDefaultPolygonSet::GetParameter(int64_t iParameter) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetParameter", [&] { return MogCheckedAt(m_zParameters, iParameter); });
}

int64_t KxmDefaultPolygonSet::GetAllPolygonGroupIndex(int64_t nAllocatedIndex, int64_t* aiPolygonGroup) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllPolygonGroupIndex",
                     [&] { return MogCopyIndexRange(1, Size(m_zPolygonGroups), nAllocatedIndex, aiPolygonGroup); });
}

// Returns the full size of the group even when fewer entries fit, so a call with nAllocatedIndex 0
// and no array gives the size to allocate.
int64_t KxmDefaultPolygonSet::GetAllPolygonIndexInPolygonGroup(int64_t iPolygonGroup, int64_t nAllocatedIndex,
                                                               int64_t* aiPolygon) const
{
    return KXU_GUARD("KxmDefaultPolygonSet::GetAllPolygonIndexInPolygonGroup", [&] {
        const std::vector<int64_t>& vGroup = MogCheckedAt(m_zPolygonGroups, iPolygonGroup);
        if (nAllocatedIndex > 0)
            KXU_ASSERT(aiPolygon != NULL);
        const int64_t n = Size(vGroup);
        for (int64_t i = 0; i < n && i < nAllocatedIndex; ++i)
            aiPolygon[i] = vGroup[At(i)];
        return n;
    });
}

// Moves the points and vectors in place, then repairs the winding if the matrix mirrors. The first
// argument is not used. Tables are only rewritten entry by entry, so the indices callers hold for
// vertices, loops and polygons stay valid, but after a mirror a t-vertex index may name another
// corner of its loop.
void KxmDefaultPolygonSet::Transform(double, const double* adTransform)
{
    KXU_GUARD("KxmDefaultPolygonSet::Transform", [&] {
        KXU_ASSERT(adTransform != NULL);
        // The fourth component decides whether the matrix's translation counts: points pass 1 and
        // are shifted, vectors pass 0 and are only turned or scaled. The fourth result is dropped
        // without dividing by it.
        auto fnApply = [&](KxmPolygonSetPoint& p, double dW) {
            const double adIn[4] = {p[0], p[1], p[2], dW};
            double adOut[4];
            KXU_ASSERT(hxMtxPrd(4, 4, 1, adTransform, adIn, adOut) == 0);
            p = KxmPolygonSetPoint{adOut[0], adOut[1], adOut[2]};
        };
        for (KxmPolygonSetPoint& p : m_zCoordinates)
            fnApply(p, 1.0);
        for (KxmPolygonSetPoint& v : m_zVectors)
            fnApply(v, 0.0);
        if (m_zLoopTVertexBegins.size() <= 1)
            return;
        int iHandedness = 0;
        const int iRc = hxGetSystemHandednessType(adTransform, &iHandedness);
        if (iRc != 0) {
            KxuErrorLog::ErrorClear("KxmDefaultPolygonSet::Transform", iRc, "hxGetSystemHandednessType", __FILE__,
                                    __LINE__);
            return;
        }
        // Only a left-handed result, reported as -1, needs the loops turned. If the handedness
        // can't be found, the method has already returned with the order of the corners unchanged.
        if (iHandedness != -1)
            return;
        // A mirror turns every loop round.
        for (int64_t iLoop = 1; iLoop < Size(m_zLoopTVertexBegins); ++iLoop) {
            const size_t b = At(GetLoopTVertexIndexBegin(iLoop));
            const size_t e = At(GetLoopTVertexIndexEnd(iLoop));
            // The tables in use have to be reversed over the same span so that each corner keeps
            // its own normal and uv: vertices 5 6 7 with normals 1 2 3 become 7 6 5 with 3 2 1. In
            // the per-vertex modes the normal and uv follow the vertex index by themselves.
            std::reverse(m_zTVertexVertexIndices.begin() + b, m_zTVertexVertexIndices.begin() + e);
            if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX)
                std::reverse(m_zTVertexNormalVectorIndices.begin() + b, m_zTVertexNormalVectorIndices.begin() + e);
            if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_TVERTEX)
                std::reverse(m_zTVertexUvParameterIndices.begin() + b, m_zTVertexUvParameterIndices.begin() + e);
        }
        // After the reversal the new corner of each triangle is no longer its third one, so
        // GetTriRun would rebuild wrong lists. The triangles stay in the set as plain polygons.
        m_zStrips.assign(1, Range(0, 0));
        m_zFans.assign(1, Range(0, 0));
    });
}

// ---- normal vector modes ---------------------------------------------------

void KxmDefaultPolygonSet::SetNormalVectorMode(int32_t eMode)
{
    // Keeps the t-vertex normal table in step with the mode: cut to the placeholder when unused,
    // or stretched to one entry per t-vertex. New entries are INDEX_NONE, so the caller has to
    // fill them, and the vector table isn't touched.
    if (eMode != KXM_NORM_VEC_MODE_PER_TVERTEX)
        m_zTVertexNormalVectorIndices.assign(1, INDEX_NONE);
    else
        m_zTVertexNormalVectorIndices.resize(m_zTVertexVertexIndices.size(), INDEX_NONE);
    m_eNormalVectorMode = eMode;
}

// Leaves the set alone if it is already in this mode. Per-vertex normals are only re-indexed, so
// dZeroTol matters just when normals have to be computed from the polygons.
void KxmDefaultPolygonSet::ForceTVertexNormalVectorMode(double dZeroTol)
{
    KXU_GUARD("KxmDefaultPolygonSet::ForceTVertexNormalVectorMode", [&] {
        if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX)
            return;
        if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_VERTEX)
            ReformatNormalVectorModeFromVertexToTVertex();
        else
            ReformatNormalVectorModeFromNoNomalToTVertex(dZeroTol);
    });
}

// A set without normals takes two steps: flat polygon normals are computed per t-vertex first,
// then averaged at each vertex. The first step has to come first because the second reads the
// normals through the t-vertex table.
void KxmDefaultPolygonSet::ForceVertexNormalVectorMode(double dZeroTol)
{
    KXU_GUARD("KxmDefaultPolygonSet::ForceVertexNormalVectorMode", [&] {
        if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_VERTEX)
            return;
        if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_NONE)
            ReformatNormalVectorModeFromNoNomalToTVertex(dZeroTol);
        ReformatNormalVectorModeFromTVertexToVertex(dZeroTol);
    });
}

// The vectors stay as they are. Normal i belonged to vertex i, so copying the vertex index of each
// t-vertex keeps every corner's normal. The mode is switched first because that gives the table
// its full length.
void KxmDefaultPolygonSet::ReformatNormalVectorModeFromVertexToTVertex()
{
    KXU_GUARD("KxmDefaultPolygonSet::ReformatNormalVectorModeFromVertexToTVertex", [&] {
        SetNormalVectorMode(KXM_NORM_VEC_MODE_PER_TVERTEX);
        // Loops and t-vertices are numbered through the whole set.
        for (size_t t = 1; t < m_zTVertexVertexIndices.size(); ++t)
            m_zTVertexNormalVectorIndices[t] = m_zTVertexVertexIndices[t];
    });
}

// Gives each polygon one flat normal, taken from its first loop and shared by all its corners,
// those of inner loops included. Old vectors are discarded first, so while every polygon has a
// loop, polygon p gets vector p.
void KxmDefaultPolygonSet::ReformatNormalVectorModeFromNoNomalToTVertex(double dZeroTol)
{
    KXU_GUARD("KxmDefaultPolygonSet::ReformatNormalVectorModeFromNoNomalToTVertex", [&] {
        m_zVectors.assign(1, KxmPolygonSetPoint{0.0, 0.0, 0.0});
        SetNormalVectorMode(KXM_NORM_VEC_MODE_PER_TVERTEX);
        for (int64_t p = 1; p < GetPolygonIndexEnd(); ++p) {
            const int64_t iLoopBegin = GetPolygonLoopIndexBegin(p);
            const int64_t iLoopEnd = GetPolygonLoopIndexEnd(p);
            if (iLoopBegin >= iLoopEnd)
                continue;
            const int64_t iVector = AddVector(CalcLoopNormal(dZeroTol, p, iLoopBegin));
            for (int64_t l = iLoopBegin; l < iLoopEnd; ++l)
                for (int64_t t = GetLoopTVertexIndexBegin(l); t < GetLoopTVertexIndexEnd(l); ++t)
                    MogCheckedAt(m_zTVertexNormalVectorIndices, t) = iVector;
        }
    });
}

// Takes the cross product of the two edges that leave the loop's first corner. For (0,0,0),
// (1,0,0), (0,1,0) the edges are (1,0,0) and (0,1,0) and the normal is (0,0,1), so a
// counter-clockwise loop faces the viewer. Fewer than three corners, or a product hxVecUnt can't
// bring to unit length within dZeroTol, give the zero vector.
KxmPolygonSetPoint KxmDefaultPolygonSet::CalcLoopNormal(double dZeroTol, int64_t, int64_t iLoop) const
{
    const KxmPolygonSetPoint zZero{0.0, 0.0, 0.0};
    const int64_t iT = GetLoopTVertexIndexBegin(iLoop);
    if (GetLoopTVertexIndexEnd(iLoop) - iT < 3)
        return zZero;
    const KxmPolygonSetPoint& p0 = MogCheckedAt(m_zCoordinates, MogCheckedAt(m_zTVertexVertexIndices, iT));
    const KxmPolygonSetPoint& p1 = MogCheckedAt(m_zCoordinates, MogCheckedAt(m_zTVertexVertexIndices, iT + 1));
    const KxmPolygonSetPoint& p2 = MogCheckedAt(m_zCoordinates, MogCheckedAt(m_zTVertexVertexIndices, iT + 2));
    const double a[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const double b[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
    const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    double u[3] = {0.0, 0.0, 0.0};
    if (hxVecUnt(dZeroTol, n, u) != 0)
        return zZero;
    return KxmPolygonSetPoint{u[0], u[1], u[2]};
}

// Adds one entry per t-vertex, vertex first and polygon second. The multimap keeps entries of the
// same vertex next to each other, which lets the averaging below handle a vertex in one pass.
void KxmDefaultPolygonSet::CalcVertexToPolygonMap(std::multimap<int64_t, int64_t>* pzVPMap) const
{
    KXU_ASSERT(pzVPMap != NULL);
    pzVPMap->clear();
    for (int64_t p = 1; p < GetPolygonIndexEnd(); ++p)
        for (int64_t l = GetPolygonLoopIndexBegin(p); l < GetPolygonLoopIndexEnd(p); ++l)
            for (int64_t t = GetLoopTVertexIndexBegin(l); t < GetLoopTVertexIndexEnd(l); ++t)
                pzVPMap->emplace(MogCheckedAt(m_zTVertexVertexIndices, t), p);
}

// Gives each vertex the unit sum of the normals its polygons have there: (0,0,1) and (1,0,0) add
// up to (1,0,1) and yield about (0.71, 0, 0.71). The new table has one entry per point, as the
// per-vertex mode requires. Vertices no polygon uses, and sums too short to normalise, keep the
// zero vector.
void KxmDefaultPolygonSet::ReformatNormalVectorModeFromTVertexToVertex(double dZeroTol)
{
    KXU_GUARD("KxmDefaultPolygonSet::ReformatNormalVectorModeFromTVertexToVertex", [&] {
        std::multimap<int64_t, int64_t> zVPMap;
        CalcVertexToPolygonMap(&zVPMap);
        std::vector<KxmPolygonSetPoint> vNew(m_zCoordinates.size(), KxmPolygonSetPoint{0.0, 0.0, 0.0});
        auto it = zVPMap.begin();
        while (it != zVPMap.end()) {
            const int64_t v = it->first;
            double adSum[3] = {0.0, 0.0, 0.0};
            for (; it != zVPMap.end() && it->first == v; ++it) {
                const int64_t p = it->second;
                // The first t-vertex of p on v, loops in order.
                int64_t iTVertex = 0;
                int64_t iTVertexEnd = 0;
                bool bFound = false;
                // bFound is tested before the next loop is entered, so iTVertexEnd still belongs
                // to the loop in which the vertex was found. The assertion after the search
                // compares the two.
                for (int64_t l = GetPolygonLoopIndexBegin(p); !bFound && l < GetPolygonLoopIndexEnd(p); ++l) {
                    iTVertexEnd = GetLoopTVertexIndexEnd(l);
                    for (iTVertex = GetLoopTVertexIndexBegin(l); iTVertex < iTVertexEnd; ++iTVertex) {
                        if (MogCheckedAt(m_zTVertexVertexIndices, iTVertex) == v) {
                            bFound = true;
                            break;
                        }
                    }
                }
                KXU_ASSERT(iTVertex < iTVertexEnd);
                const KxmPolygonSetPoint n =
                    GetVector(GetTVertexNormalVectorIndex(p, GetPolygonLoopIndexBegin(p), iTVertex));
                for (int k = 0; k < 3; ++k)
                    adSum[k] += n[static_cast<size_t>(k)];
            }
            double u[3] = {0.0, 0.0, 0.0};
            if (hxVecUnt(dZeroTol, adSum, u) == 0)
                MogCheckedAt(vNew, v) = KxmPolygonSetPoint{u[0], u[1], u[2]};
        }
        // The switch has to wait until here: the summing above reads normals through the t-vertex
        // table, which this call empties, and through the old vectors, which the swap then
        // replaces.
        SetNormalVectorMode(KXM_NORM_VEC_MODE_PER_VERTEX);
        m_zVectors.swap(vNew);
    });
}

} // namespace mox
