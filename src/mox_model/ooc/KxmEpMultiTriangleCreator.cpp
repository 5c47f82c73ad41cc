/*
 * Forwards the building of a triangle mesh to one of two creators, which differ in the width of
 * their counters. The constructor picks the creator from the estimated sizes, and later calls test
 * which pointer is set and hand their arguments on. Attribute definitions come first, then either
 * adding in order or SetCounts with writes by index, then one Create. Only AddTriangle does work
 * of its own, because its corners are narrowed on the 32-bit route.
 */
#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreatorCore.h"

#include <algorithm>
#include <limits>

namespace mox {

namespace {

constexpr int64_t MAX_INDEX32 = std::numeric_limits<int32_t>::max();

// Number of bits needed to write n: 0 gives 0, 312 gives 9, 65535 gives 16.
uint32_t BitLength(uint64_t n)
{
    uint32_t k = 0;
    while (n != 0) {
        ++k;
        n >>= 1;
    }
    return k;
}

} // namespace

bool KxmEpMultiTriangleCreator::UsesCompactCounters(int64_t nEstimatedTriangle, int64_t nEstimatedVertex)
{
    // Without a vertex estimate the 64-bit creator is chosen, even when a triangle estimate is
    // given.
    if (nEstimatedVertex <= 0)
        return false;
    // Estimates too large to double are far beyond 16 section bits anyway.
    if (nEstimatedVertex > std::numeric_limits<int64_t>::max() / 2)
        return false;
    // Must stay in step with the section count in the core's Create. A triangle estimate of -1
    // loses to the doubled vertex estimate, so d is never negative.
    const int64_t d = std::max(nEstimatedTriangle, 2 * nEstimatedVertex) / 3200;
    // 1000000 triangles and 500000 vertices give d = 312, so 9 + 15 = 24 bits and compact
    // counters. 209715200 triangles give d = 65536, so 17 + 15 = 32 bits and the 64-bit creator.
    return BitLength(static_cast<uint64_t>(d)) + 15 <= 31;
}

// The estimates only choose the implementation: neither creator is given
// them as maxima, so a mesh larger than announced still builds.
KxmEpMultiTriangleCreator::KxmEpMultiTriangleCreator(bool bCompactId, int64_t nEstimatedTriangle,
                                                     int64_t nEstimatedVertex)
{
    // The choice holds for the object's whole life. If the estimates were too low, the 32-bit
    // creator still stops at 2147483647 vertices or triangles.
    if (UsesCompactCounters(nEstimatedTriangle, nEstimatedVertex))
        m_pzCreator32.reset(new KxmEpMultiTriangleCreator32(bCompactId, -1, -1));
    else
        m_pzCreator64.reset(new KxmEpMultiTriangleCreatorCore<int64_t>(bCompactId, -1, -1));
}

// Defined here because the header only declares the two creator types, and unique_ptr needs them
// complete to delete them.
KxmEpMultiTriangleCreator::~KxmEpMultiTriangleCreator() = default;

// Refused once counts are set or anything has been added. A negative value size drops the columns
// taken so far and fails.
bool KxmEpMultiTriangleCreator::SetAttributeDefinitions(const KxmEpAttributeDefinitionList& vVertexAttribute,
                                                        const KxmEpAttributeDefinitionList& vVertexWork,
                                                        const KxmEpAttributeDefinitionList& vTriangleAttribute,
                                                        const KxmEpAttributeDefinitionList& vTriangleWork)
{
    if (m_pzCreator32 != nullptr)
        return m_pzCreator32->SetAttributeDefinitions(vVertexAttribute, vVertexWork, vTriangleAttribute,
                                                      vTriangleWork);
    return m_pzCreator64->SetAttributeDefinitions(vVertexAttribute, vVertexWork, vTriangleAttribute, vTriangleWork);
}

bool KxmEpMultiTriangleCreator::AddVertex(float fX, float fY, float fZ, int64_t* piVertex,
                                          const KxmEpAttributeValueList* pvAttribute,
                                          const KxmEpAttributeValueList* pvWork)
{
    if (m_pzCreator32 != nullptr)
        return m_pzCreator32->AddVertex(fX, fY, fZ, piVertex, pvAttribute, pvWork);
    return m_pzCreator64->AddVertex(fX, fY, fZ, piVertex, pvAttribute, pvWork);
}

bool KxmEpMultiTriangleCreator::AddTriangle(int64_t iVertexA, int64_t iVertexB, int64_t iVertexC, int64_t* piTriangle,
                                            const KxmEpAttributeValueList* pvAttribute,
                                            const KxmEpAttributeValueList* pvWork)
{
    // The 64-bit creator takes the numbers as they are, so the range check below concerns only the
    // 32-bit one.
    if (m_pzCreator64 != nullptr)
        return m_pzCreator64->AddTriangle(iVertexA, iVertexB, iVertexC, piTriangle, pvAttribute, pvWork);
    // Set before the check, so that a refused triangle also leaves -1 behind.
    if (piTriangle != nullptr)
        *piTriangle = -1;
    // A number the 32-bit lists cannot hold would otherwise be cut short.
    for (int64_t i : {iVertexA, iVertexB, iVertexC})
        if (i < -1 || i > MAX_INDEX32)
            return MogEpFail();
    // The casts lose nothing now; unchecked, 4294967296 would become vertex 0. A triangle with
    // three corners of -1 gets through and is left out by Create.
    return m_pzCreator32->AddTriangle(static_cast<int32_t>(iVertexA), static_cast<int32_t>(iVertexB),
                                      static_cast<int32_t>(iVertexC), piTriangle, pvAttribute, pvWork);
}

// Needs at least one vertex and nothing added before, and works only once. Vertices that are never
// set stay at the origin and are still built; triangles that are never set get -1 in the map.
bool KxmEpMultiTriangleCreator::SetCounts(int64_t nTriangle, int64_t nVertex)
{
    if (m_pzCreator32 != nullptr)
        return m_pzCreator32->SetCounts(nTriangle, nVertex);
    return m_pzCreator64->SetCounts(nTriangle, nVertex);
}

// Fails for every index until SetCounts has been called. The coordinates are written before the
// attributes, so a refused attribute value leaves the new position in place.
bool KxmEpMultiTriangleCreator::SetVertex(int64_t iVertex, float fX, float fY, float fZ,
                                          const KxmEpAttributeValueList* pvAttribute,
                                          const KxmEpAttributeValueList* pvWork)
{
    if (m_pzCreator32 != nullptr)
        return m_pzCreator32->SetVertex(iVertex, fX, fY, fZ, pvAttribute, pvWork);
    return m_pzCreator64->SetVertex(iVertex, fX, fY, fZ, pvAttribute, pvWork);
}

bool KxmEpMultiTriangleCreator::SetTriangle(int64_t iTriangle, int64_t iA, int64_t iB, int64_t iC,
                                            const KxmEpAttributeValueList* pvAttribute,
                                            const KxmEpAttributeValueList* pvWork)
{
    // No narrowing check is needed here: the creator takes 64-bit numbers and tests the corners at
    // once against the vertex count from SetCounts.
    if (m_pzCreator32 != nullptr)
        return m_pzCreator32->SetTriangle(iTriangle, iA, iB, iC, pvAttribute, pvWork);
    return m_pzCreator64->SetTriangle(iTriangle, iA, iB, iC, pvAttribute, pvWork);
}

// Freezes the counts if SetCounts did not, so nothing can be added afterwards, even when the
// target is then refused. One triangle with a corner outside the vertices rejects the whole input.
bool KxmEpMultiTriangleCreator::Create(KxmEpMultiTriangle* pzTarget, std::vector<int64_t>* pvVertexMap,
                                       std::vector<int64_t>* pvTriangleMap)
{
    if (m_pzCreator32 != nullptr)
        return m_pzCreator32->Create(pzTarget, pvVertexMap, pvTriangleMap);
    return m_pzCreator64->Create(pzTarget, pvVertexMap, pvTriangleMap);
}

// Has to come before Create, which reads the setting while filling the sections. When off, the
// triangles go one by one through the target's AddTriangle.
void KxmEpMultiTriangleCreator::SetBulkPath(bool bBulk)
{
    if (m_pzCreator32 != nullptr)
        m_pzCreator32->SetBulkPath(bBulk);
    else
        m_pzCreator64->SetBulkPath(bBulk);
}

bool KxmEpMultiTriangleCreator::UsedBulkPath() const
{
    return m_pzCreator32 != nullptr ? m_pzCreator32->UsedBulkPath() : m_pzCreator64->UsedBulkPath();
}

int64_t KxmEpMultiTriangleCreator::GetVertexCount() const
{
    return m_pzCreator32 != nullptr ? m_pzCreator32->GetVertexCount() : m_pzCreator64->GetVertexCount();
}

int64_t KxmEpMultiTriangleCreator::GetTriangleCount() const
{
    return m_pzCreator32 != nullptr ? m_pzCreator32->GetTriangleCount() : m_pzCreator64->GetTriangleCount();
}

} // namespace mox
