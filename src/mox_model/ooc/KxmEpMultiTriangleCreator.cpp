#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include <cstddef>
#include <utility>

namespace mox {

KxmEpMultiTriangleCreator::KxmEpMultiTriangleCreator(bool bCompactId, int64_t nEstimatedTriangle,
                                                     int64_t nEstimatedVertex)
    : m_bCompactId(bCompactId)
{
    // Estimates only reserve; absurd ones are not trusted.
    const int64_t nLimit = int64_t(1) << 24;
    if (nEstimatedVertex > 0)
        m_vVertex.reserve(static_cast<size_t>(nEstimatedVertex < nLimit ? nEstimatedVertex : nLimit));
    if (nEstimatedTriangle > 0)
        m_vTriangle.reserve(static_cast<size_t>(nEstimatedTriangle < nLimit ? nEstimatedTriangle : nLimit));
}

KxmEpMultiTriangleCreator::~KxmEpMultiTriangleCreator() = default;

bool KxmEpMultiTriangleCreator::AddVertex(float fX, float fY, float fZ, int64_t* piVertex)
{
    if (piVertex != nullptr)
        *piVertex = -1;
    m_vVertex.push_back({fX, fY, fZ});
    if (piVertex != nullptr)
        *piVertex = GetVertexCount() - 1;
    return true;
}

bool KxmEpMultiTriangleCreator::AddTriangle(int64_t iVertexA, int64_t iVertexB, int64_t iVertexC,
                                            int64_t* piTriangle)
{
    if (piTriangle != nullptr)
        *piTriangle = -1;
    m_vTriangle.push_back({iVertexA, iVertexB, iVertexC});
    if (piTriangle != nullptr)
        *piTriangle = GetTriangleCount() - 1;
    return true;
}

bool KxmEpMultiTriangleCreator::Build(KxmEpMultiTriangle* pTarget, std::vector<int64_t>* pvVertexMap,
                                      std::vector<int64_t>* pvTriangleMap)
{
    if (pvVertexMap != nullptr)
        pvVertexMap->clear();
    if (pvTriangleMap != nullptr)
        pvTriangleMap->clear();
    if (m_vVertex.empty() || pTarget == nullptr || pTarget->IsBuilt()) {
        MogCallEpErrorHook();
        return false;
    }
    std::vector<int64_t> vIndex(m_vVertex.size());
    for (size_t k = 0; k < m_vVertex.size(); ++k)
        vIndex[k] = KxmEpMultiTriangle::VertexIndexOfSlot(static_cast<int64_t>(k));
    std::vector<std::array<int64_t, 3>> vTriangle;
    vTriangle.reserve(m_vTriangle.size());
    for (const std::array<int64_t, 3>& t : m_vTriangle) {
        std::array<int64_t, 3> aiVertex{};
        for (size_t j = 0; j < 3; ++j) {
            if (t[j] < 0 || t[j] >= GetVertexCount()) {
                MogCallEpErrorHook();
                return false;
            }
            aiVertex[j] = vIndex[static_cast<size_t>(t[j])];
        }
        vTriangle.push_back(aiVertex);
    }
    pTarget->m_vVertex = m_vVertex;
    pTarget->m_vTriangle = std::move(vTriangle);
    if (pvVertexMap != nullptr)
        *pvVertexMap = vIndex;
    if (pvTriangleMap != nullptr) {
        pvTriangleMap->resize(m_vTriangle.size());
        for (size_t k = 0; k < m_vTriangle.size(); ++k)
            (*pvTriangleMap)[k] = static_cast<int64_t>(k);
    }
    return true;
}

} // namespace mox
