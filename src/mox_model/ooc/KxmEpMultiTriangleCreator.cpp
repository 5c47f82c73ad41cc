#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"

#include <algorithm>

namespace mox {

namespace {

constexpr int64_t MAX_INDEX = 2147483647;

} // namespace

bool KxmEpMultiTriangleCreator::UsesCompactCounters(int64_t nMaxTriangle, int64_t nMaxVertex)
{
    if (nMaxVertex <= 0)
        return false;
    const int64_t n = std::max(nMaxTriangle, 2 * nMaxVertex) / 3200;
    return n < 65536;
}

// Every storage this kernel builds fits 31-bit counters (a section index
// has at most 16 bits in the creator's partition), so the 32-bit creator
// serves the unannounced case too; counts beyond it are refused on entry.
KxmEpMultiTriangleCreator::KxmEpMultiTriangleCreator(bool bCompactId, int64_t nMaxTriangle, int64_t nMaxVertex)
    : m_pzCreator32(new KxmEpMultiTriangleCreator32(bCompactId, UsesCompactCounters(nMaxTriangle, nMaxVertex) ? nMaxTriangle : -1,
                                                    UsesCompactCounters(nMaxTriangle, nMaxVertex) ? nMaxVertex : -1))
{
}

KxmEpMultiTriangleCreator::~KxmEpMultiTriangleCreator() = default;

bool KxmEpMultiTriangleCreator::SetAttributeDefinitions(const KxmEpAttributeDefinitionList& vVertexAttribute,
                                                        const KxmEpAttributeDefinitionList& vVertexWork,
                                                        const KxmEpAttributeDefinitionList& vTriangleAttribute,
                                                        const KxmEpAttributeDefinitionList& vTriangleWork)
{
    return m_pzCreator32->SetAttributeDefinitions(vVertexAttribute, vVertexWork, vTriangleAttribute, vTriangleWork);
}

bool KxmEpMultiTriangleCreator::AddVertex(float fX, float fY, float fZ, int64_t* piVertex,
                                          const KxmEpAttributeValueList* pvAttribute,
                                          const KxmEpAttributeValueList* pvWork)
{
    return m_pzCreator32->AddVertex(fX, fY, fZ, piVertex, pvAttribute, pvWork);
}

bool KxmEpMultiTriangleCreator::AddTriangle(int64_t iVertexA, int64_t iVertexB, int64_t iVertexC, int64_t* piTriangle,
                                            const KxmEpAttributeValueList* pvAttribute,
                                            const KxmEpAttributeValueList* pvWork)
{
    if (piTriangle != nullptr)
        *piTriangle = -1;
    for (int64_t i : {iVertexA, iVertexB, iVertexC}) {
        if (i < -1 || i > MAX_INDEX) {
            MogCallEpErrorHook();
            return false;
        }
    }
    return m_pzCreator32->AddTriangle(static_cast<int32_t>(iVertexA), static_cast<int32_t>(iVertexB),
                                      static_cast<int32_t>(iVertexC), piTriangle, pvAttribute, pvWork);
}

bool KxmEpMultiTriangleCreator::SetCounts(int64_t nTriangle, int64_t nVertex)
{
    return m_pzCreator32->SetCounts(nTriangle, nVertex);
}

bool KxmEpMultiTriangleCreator::SetVertex(int64_t iVertex, float fX, float fY, float fZ,
                                          const KxmEpAttributeValueList* pvAttribute,
                                          const KxmEpAttributeValueList* pvWork)
{
    return m_pzCreator32->SetVertex(iVertex, fX, fY, fZ, pvAttribute, pvWork);
}

bool KxmEpMultiTriangleCreator::SetTriangle(int64_t iTriangle, int64_t iA, int64_t iB, int64_t iC,
                                            const KxmEpAttributeValueList* pvAttribute,
                                            const KxmEpAttributeValueList* pvWork)
{
    return m_pzCreator32->SetTriangle(iTriangle, iA, iB, iC, pvAttribute, pvWork);
}

bool KxmEpMultiTriangleCreator::Create(KxmEpMultiTriangle* pzTarget, std::vector<int64_t>* pvVertexMap,
                                       std::vector<int64_t>* pvTriangleMap)
{
    return m_pzCreator32->Create(pzTarget, pvVertexMap, pvTriangleMap);
}

int64_t KxmEpMultiTriangleCreator::GetVertexCount() const
{
    return m_pzCreator32->GetVertexCount();
}

int64_t KxmEpMultiTriangleCreator::GetTriangleCount() const
{
    return m_pzCreator32->GetTriangleCount();
}

} // namespace mox
