#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTrianglePrimitiveVisitor.h"
#include "vecmath/hx_matrix.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace mox {

namespace {

// Local vertex 0 of each section is a placeholder.
constexpr int64_t VERTICES_PER_SECTION = KxmEpMultiTriangle::SECTION_SIZE - 1;

} // namespace

KxmEpMultiTriangle::KxmEpMultiTriangle() : m_bBuilt(false) {}

KxmEpMultiTriangle::~KxmEpMultiTriangle() = default;

bool KxmEpMultiTriangle::OnCreate()
{
    return true;
}

bool KxmEpMultiTriangle::IsEqualTo(const KxmEpMultiTriangle& other) const
{
    return m_bBuilt == other.m_bBuilt && m_vVertex == other.m_vVertex && m_vTriangle == other.m_vTriangle;
}

bool KxmEpMultiTriangle::FinishBuild()
{
    if (m_bBuilt) {
        MogCallEpErrorHook();
        return false;
    }
    m_bBuilt = true;
    return true;
}

int64_t KxmEpMultiTriangle::VertexIndexOfSlot(int64_t k)
{
    return (k / VERTICES_PER_SECTION) * SECTION_SIZE + k % VERTICES_PER_SECTION + 1;
}

int64_t KxmEpMultiTriangle::VertexSlot(int64_t iVertex) const
{
    if (iVertex < 0)
        return -1;
    const int64_t iLocal = iVertex % SECTION_SIZE;
    if (iLocal == 0)
        return -1;
    const int64_t k = (iVertex / SECTION_SIZE) * VERTICES_PER_SECTION + iLocal - 1;
    return k < CountVertices() ? k : -1;
}

int64_t KxmEpMultiTriangle::TriangleSlot(int64_t iTriangle) const
{
    return iTriangle >= 0 && iTriangle < CountTriangles() ? iTriangle : -1;
}

int64_t KxmEpMultiTriangle::GetEndIndex() const
{
    const int64_t nVertexSections = (CountVertices() + VERTICES_PER_SECTION - 1) / VERTICES_PER_SECTION;
    const int64_t nTriangleSections = (CountTriangles() + SECTION_SIZE - 1) / SECTION_SIZE;
    const int64_t nSections = std::max<int64_t>(1, std::max(nVertexSections, nTriangleSections));
    return nSections * SECTION_SIZE - 1;
}

int64_t KxmEpMultiTriangle::FirstVertex() const
{
    return CountVertices() > 0 ? VertexIndexOfSlot(0) : GetEndIndex();
}

int64_t KxmEpMultiTriangle::NextVertex(int64_t iVertex) const
{
    const int64_t k = VertexSlot(iVertex);
    if (k < 0) {
        MogCallEpErrorHook();
        return GetEndIndex();
    }
    return k + 1 < CountVertices() ? VertexIndexOfSlot(k + 1) : GetEndIndex();
}

int64_t KxmEpMultiTriangle::FirstTriangle() const
{
    return CountTriangles() > 0 ? 0 : GetEndIndex();
}

int64_t KxmEpMultiTriangle::NextTriangle(int64_t iTriangle) const
{
    const int64_t k = TriangleSlot(iTriangle);
    if (k < 0) {
        MogCallEpErrorHook();
        return GetEndIndex();
    }
    return k + 1 < CountTriangles() ? k + 1 : GetEndIndex();
}

bool KxmEpMultiTriangle::GetVertexCoord(int64_t iVertex, float* afPoint) const
{
    const int64_t k = VertexSlot(iVertex);
    if (k < 0 || afPoint == nullptr) {
        MogCallEpErrorHook();
        return false;
    }
    std::copy(m_vVertex[static_cast<size_t>(k)].begin(), m_vVertex[static_cast<size_t>(k)].end(), afPoint);
    return true;
}

bool KxmEpMultiTriangle::GetTriangleVertices(int64_t iTriangle, int64_t* aiVertex) const
{
    const int64_t k = TriangleSlot(iTriangle);
    if (k < 0 || aiVertex == nullptr) {
        MogCallEpErrorHook();
        return false;
    }
    std::copy(m_vTriangle[static_cast<size_t>(k)].begin(), m_vTriangle[static_cast<size_t>(k)].end(), aiVertex);
    return true;
}

bool KxmEpMultiTriangle::Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor)
{
    if (pVisitor == nullptr) {
        MogCallEpErrorHook();
        return false;
    }
    pVisitor->m_pMultiTriangle = this;
    pVisitor->m_pConstMultiTriangle = this;
    return Traverse(*pVisitor);
}

bool KxmEpMultiTriangle::Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor) const
{
    if (pVisitor == nullptr) {
        MogCallEpErrorHook();
        return false;
    }
    pVisitor->m_pMultiTriangle = nullptr;
    pVisitor->m_pConstMultiTriangle = this;
    return Traverse(*pVisitor);
}

// One box for the whole mesh: without a partition there is nothing finer
// to classify.
bool KxmEpMultiTriangle::Traverse(KxmEpMultiTrianglePrimitiveVisitor& visitor) const
{
    if (m_vVertex.empty())
        return true;
    float afBox[6] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                      -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const std::array<float, 3>& p : m_vVertex) {
        for (int j = 0; j < 3; ++j) {
            afBox[j] = std::min(afBox[j], p[static_cast<size_t>(j)]);
            afBox[j + 3] = std::max(afBox[j + 3], p[static_cast<size_t>(j)]);
        }
    }
    const int iBox = visitor.TestBox(afBox);
    if (iBox < 0)
        return true;
    const bool bTest = iBox == 0;
    auto fnStop = [](int iResult) {
        if (iResult == 0)
            return false;
        MogCallEpErrorHook();
        return true;
    };
    if (visitor.m_bVertexWithCoord || visitor.m_bVisitVertex) {
        for (int64_t k = 0; k < CountVertices(); ++k) {
            const float* afPoint = m_vVertex[static_cast<size_t>(k)].data();
            if (bTest && visitor.TestVertex(afPoint) < 1)
                continue;
            const int64_t iVertex = VertexIndexOfSlot(k);
            if (fnStop(visitor.m_bVertexWithCoord ? visitor.OnVertex(iVertex, afPoint) : visitor.OnVertexId(iVertex)))
                return false;
        }
    }
    if (visitor.m_bTriangleWithCoord || visitor.m_bTriangleWithVertex || visitor.m_bVisitTriangle) {
        for (int64_t k = 0; k < CountTriangles(); ++k) {
            const std::array<int64_t, 3>& aiVertex = m_vTriangle[static_cast<size_t>(k)];
            const float* apPoint[3];
            for (size_t j = 0; j < 3; ++j)
                apPoint[j] = m_vVertex[static_cast<size_t>(VertexSlot(aiVertex[j]))].data();
            if (bTest && visitor.TestTriangle(apPoint[0], apPoint[1], apPoint[2]) < 1)
                continue;
            int iResult = 0;
            if (visitor.m_bTriangleWithCoord)
                iResult = visitor.OnTrianglePoints(k, apPoint[0], apPoint[1], apPoint[2]);
            else if (visitor.m_bTriangleWithVertex)
                iResult = visitor.OnTriangle(k, aiVertex.data(), apPoint[0], apPoint[1], apPoint[2]);
            else
                iResult = visitor.OnTriangleId(k);
            if (fnStop(iResult))
                return false;
        }
    }
    return true;
}

void KxmEpMultiTriangle::CopyPrimitivesFrom(const KxmEpMultiTriangle& other)
{
    m_vVertex = other.m_vVertex;
    m_vTriangle = other.m_vTriangle;
    m_bBuilt = other.m_bBuilt;
}

void KxmEpMultiTriangle::TransformCoordinates(const double* adTransform)
{
    for (std::array<float, 3>& p : m_vVertex) {
        const double adIn[4] = {p[0], p[1], p[2], 1.0};
        double adOut[4] = {0.0, 0.0, 0.0, 0.0};
        hxMtxPrd(4, 4, 1, adTransform, adIn, adOut);
        p = {static_cast<float>(adOut[0]), static_cast<float>(adOut[1]), static_cast<float>(adOut[2])};
    }
}

bool KxmEpMultiTriangle::ResetPrimitives(std::vector<std::array<float, 3>> vVertex,
                                         std::vector<std::array<int64_t, 3>> vTriangle)
{
    std::vector<std::array<float, 3>> vOldVertex;
    vOldVertex.swap(m_vVertex);
    m_vVertex = std::move(vVertex);
    for (const std::array<int64_t, 3>& t : vTriangle) {
        for (int64_t i : t) {
            if (VertexSlot(i) < 0) {
                m_vVertex.swap(vOldVertex);
                MogCallEpErrorHook();
                return false;
            }
        }
    }
    m_vTriangle = std::move(vTriangle);
    m_bBuilt = true;
    return true;
}

} // namespace mox
