// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTrianglePrimitiveVisitor.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "vecmath/hx_matrix.h"

#include <algorithm>
#include <limits>

namespace mox {

namespace {

constexpr int64_t PAGE = 65536;
const char* const s_aacNumberingName[3] = {"KxmVertexSequentialIndex", "KxmEdgeSequentialIndex",
                                           "KxmTriangleSequentialIndex"};
const char* const s_aacNormalName[3] = {"VertexNormalForPHOldInterfce", "", "TriangleNormalForPHOldInterfce"};

bool Fail()
{
    MogCallEpErrorHook();
    return false;
}

} // namespace

KxmEpMultiTriangle::KxmEpMultiTriangle()
    : m_fVertexSearchRadius(0.0f), m_nVertexSearchCount(0), m_fTriangleSearchRadius(0.0f), m_nTriangleSearchCount(0),
      m_bSequentialUsed(false), m_aiNumberingColumn{-1, -1, -1}, m_abNumberingStale{true, true, true},
      m_abTableStale{true, true, true}, m_abNormalsOn{false, false, false}, m_aiNormalColumn{0, 0, 0}
{
}

KxmEpMultiTriangle::~KxmEpMultiTriangle() = default;

bool KxmEpMultiTriangle::OnCreate()
{
    return true;
}

bool KxmEpMultiTriangle::IsEqualTo(const KxmEpMultiTriangle& other) const
{
    return KxmEpMultiSection::IsEqualTo(other);
}

bool KxmEpMultiTriangle::IsValid() const
{
    for (uint32_t k = 0; k < 3; ++k) {
        const std::vector<std::vector<int64_t>>& v = m_avTable[k];
        if (!v.empty() && static_cast<int64_t>(v.front().size() * v.size()) < GetTotal(k))
            return false;
    }
    return KxmEpMultiTriangleBaseWithIterativeAccess::IsValid();
}

bool KxmEpMultiTriangle::FinishBuild()
{
    return m_bValid || Fail();
}

// ---- iteration -----------------------------------------------------------------------------

bool KxmEpMultiTriangle::IsPresent(uint32_t nKind, int64_t iId) const
{
    switch (nKind) {
    case KXM_EP_VERTEX: return IsValidVertex(iId);
    case KXM_EP_EDGE: return !FindEdge(iId).IsEmpty();
    default: return !FindTriangle(iId).IsEmpty();
    }
}

bool KxmEpMultiTriangle::IsValidVertex(int64_t iVertex) const
{
    const KxmEpPrimitiveRef z = FindVertex(iVertex);
    return !z.IsEmpty() && static_cast<const KxmEpSectionVertex*>(z.pRecord)->iLink <= 0;
}

// Sections follow in storage order: a storage whose splits are all undone
// has only leaves.
int64_t KxmEpMultiTriangle::NextOfKind(uint32_t nKind, int64_t iCursor) const
{
    const int64_t iEnd = GetEndId();
    if (iCursor < 0 || iCursor >= iEnd)
        return iCursor < 0 ? iCursor : iEnd;
    int64_t s = SectionOf(iCursor);
    int64_t i = MogEpLocalOf(iCursor) + 1;
    for (; s < GetSectionCount(); ++s, i = 0) {
        const KxmEpSection* pzSection = m_vpzSection[static_cast<size_t>(s)];
        const int64_t n = pzSection->GetSlotCount(nKind);
        for (; i < n; ++i) {
            const int64_t iId = MogEpMakeId(s, i);
            if (IsPresent(nKind, iId))
                return iId;
        }
    }
    return iEnd;
}

int64_t KxmEpMultiTriangle::FirstVertex() const
{
    return IsPresent(KXM_EP_VERTEX, 0) ? 0 : NextOfKind(KXM_EP_VERTEX, 0);
}

int64_t KxmEpMultiTriangle::NextVertex(int64_t iVertex) const
{
    return NextOfKind(KXM_EP_VERTEX, iVertex);
}

int64_t KxmEpMultiTriangle::FirstEdge() const
{
    return IsPresent(KXM_EP_EDGE, 0) ? 0 : NextOfKind(KXM_EP_EDGE, 0);
}

int64_t KxmEpMultiTriangle::NextEdge(int64_t iEdge) const
{
    return NextOfKind(KXM_EP_EDGE, iEdge);
}

int64_t KxmEpMultiTriangle::FirstTriangle() const
{
    return IsPresent(KXM_EP_TRIANGLE, 0) ? 0 : NextOfKind(KXM_EP_TRIANGLE, 0);
}

int64_t KxmEpMultiTriangle::NextTriangle(int64_t iTriangle) const
{
    return NextOfKind(KXM_EP_TRIANGLE, iTriangle);
}

bool KxmEpMultiTriangle::GetVertexCoord(int64_t iVertex, float* afPoint) const
{
    return GetVertexPosition(iVertex, afPoint);
}

bool KxmEpMultiTriangle::GetTriangleVertices(int64_t iTriangle, int64_t* aiVertex) const
{
    return GetTriangleVertexIds(iTriangle, aiVertex, true);
}

// ---- traversal --------------------------------------------------------------------------------

bool KxmEpMultiTriangle::Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor)
{
    if (pVisitor == nullptr)
        return Fail();
    pVisitor->m_pMultiTriangle = this;
    pVisitor->m_pConstMultiTriangle = this;
    return Traverse(*pVisitor);
}

bool KxmEpMultiTriangle::Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor) const
{
    if (pVisitor == nullptr)
        return Fail();
    pVisitor->m_pMultiTriangle = nullptr;
    pVisitor->m_pConstMultiTriangle = this;
    return Traverse(*pVisitor);
}

// Each section's box is tested once: sections outside are skipped whole,
// sections inside are reported without testing their primitives.
bool KxmEpMultiTriangle::Traverse(KxmEpMultiTrianglePrimitiveVisitor& visitor) const
{
    auto fnStop = [](int iResult) {
        if (iResult == 0)
            return false;
        MogCallEpErrorHook();
        return true;
    };
    const bool bVertices = visitor.m_bVertexWithCoord || visitor.m_bVisitVertex;
    const bool bTriangles = visitor.m_bTriangleWithCoord || visitor.m_bTriangleWithVertex || visitor.m_bVisitTriangle;
    for (int64_t s = 0; s < GetSectionCount(); ++s) {
        const KxmEpSection& z = *m_vpzSection[static_cast<size_t>(s)];
        if (z.m_anLive[0] == 0 && z.m_anLive[2] == 0)
            continue;
        const int iBox = visitor.TestBox(z.m_afBox);
        if (iBox < 0)
            continue;
        const bool bTest = iBox == 0;
        float afPoint[9];
        if (bVertices) {
            for (uint32_t v = 1; v < z.m_vVertex.size(); ++v) {
                const int64_t iVertex = MogEpMakeId(s, v);
                if (!IsValidVertex(iVertex) || !GetVertexPosition(iVertex, afPoint))
                    continue;
                if (bTest && visitor.TestVertex(afPoint) < 1)
                    continue;
                if (fnStop(visitor.m_bVertexWithCoord ? visitor.OnVertex(iVertex, afPoint) : visitor.OnVertexId(iVertex)))
                    return false;
            }
        }
        if (bTriangles) {
            for (uint32_t t = 0; t < z.m_vTriangle.size(); ++t) {
                const int64_t iTriangle = MogEpMakeId(s, t);
                int64_t aiVertex[3];
                if (!z.IsTriangleLive(t) || !GetTrianglePositions(iTriangle, afPoint))
                    continue;
                if (bTest && visitor.TestTriangle(afPoint, afPoint + 3, afPoint + 6) < 1)
                    continue;
                int iResult = 0;
                if (visitor.m_bTriangleWithCoord) {
                    iResult = visitor.OnTrianglePoints(iTriangle, afPoint, afPoint + 3, afPoint + 6);
                } else if (visitor.m_bTriangleWithVertex) {
                    if (!GetTriangleVertexIds(iTriangle, aiVertex, true))
                        return false;
                    iResult = visitor.OnTriangle(iTriangle, aiVertex, afPoint, afPoint + 3, afPoint + 6);
                } else {
                    iResult = visitor.OnTriangleId(iTriangle);
                }
                if (fnStop(iResult))
                    return false;
            }
        }
    }
    return true;
}

// ---- sequential numbering -----------------------------------------------------------------------

bool KxmEpMultiTriangle::SequentialIndexOf(uint32_t nKind, int64_t iId, int64_t* piIndex)
{
    if (piIndex == nullptr)
        return false;
    m_bSequentialUsed = true;
    if (m_abNumberingStale[nKind]) {
        int32_t iColumn = -1;
        if (!FindWorkColumn(nKind, s_aacNumberingName[nKind], &iColumn) &&
            !AddWorkColumn(nKind, s_aacNumberingName[nKind], 8, &iColumn))
            return Fail();
        m_aiNumberingColumn[nKind] = iColumn;
        int64_t n = 0;
        for (int64_t i = IsPresent(nKind, 0) ? 0 : NextOfKind(nKind, 0); i < GetEndId(); i = NextOfKind(nKind, i)) {
            // Only the element named: a vertex copy is not a primitive.
            if (!WriteElement(1, nKind, i, false, [&](KxmEpAdditionalData& z, uint64_t iRow) {
                    return z.SetValue(iRow, static_cast<uint32_t>(iColumn), &n);
                }))
                return Fail();
            ++n;
        }
        m_abNumberingStale[nKind] = false;
    }
    if (!IsPresent(nKind, iId) || !GetWorkValue(nKind, iId, m_aiNumberingColumn[nKind], piIndex))
        return Fail();
    return true;
}

bool KxmEpMultiTriangle::PrimitiveOfSequentialIndex(uint32_t nKind, int64_t iIndex, int64_t* piId)
{
    if (piId == nullptr)
        return false;
    m_bSequentialUsed = true;
    if (m_abTableStale[nKind]) {
        const int64_t c = GetTotal(nKind) > 0 ? GetTotal(nKind) : 0;
        std::vector<std::vector<int64_t>>& vTable = m_avTable[nKind];
        vTable.assign(static_cast<size_t>(c / PAGE + 1), std::vector<int64_t>(static_cast<size_t>(PAGE), -1));
        int64_t j = 0;
        for (int64_t i = IsPresent(nKind, 0) ? 0 : NextOfKind(nKind, 0); i < GetEndId() && j < c;
             i = NextOfKind(nKind, i), ++j)
            vTable[static_cast<size_t>(j / PAGE)][static_cast<size_t>(j % PAGE)] = i;
        m_abTableStale[nKind] = false;
    }
    // Numbers past the present primitives name nothing.
    if (iIndex < 0 || iIndex >= GetTotal(nKind))
        return Fail();
    *piId = m_avTable[nKind][static_cast<size_t>(iIndex / PAGE)][static_cast<size_t>(iIndex % PAGE)];
    return true;
}

bool KxmEpMultiTriangle::GetSequentialIndexOfVertex(int64_t i, int64_t* p) { return SequentialIndexOf(0, i, p); }
bool KxmEpMultiTriangle::GetSequentialIndexOfEdge(int64_t i, int64_t* p) { return SequentialIndexOf(1, i, p); }
bool KxmEpMultiTriangle::GetSequentialIndexOfTriangle(int64_t i, int64_t* p) { return SequentialIndexOf(2, i, p); }
bool KxmEpMultiTriangle::GetVertexOfSequentialIndex(int64_t n, int64_t* p) { return PrimitiveOfSequentialIndex(0, n, p); }
bool KxmEpMultiTriangle::GetEdgeOfSequentialIndex(int64_t n, int64_t* p) { return PrimitiveOfSequentialIndex(1, n, p); }
bool KxmEpMultiTriangle::GetTriangleOfSequentialIndex(int64_t n, int64_t* p)
{
    return PrimitiveOfSequentialIndex(2, n, p);
}

void KxmEpMultiTriangle::ResetSequentialIndex()
{
    if (!m_bSequentialUsed)
        return;
    for (int k = 2; k >= 0; --k) {
        const uint32_t nKind = static_cast<uint32_t>(k);
        int32_t iColumn = -1;
        if (!FindWorkColumn(nKind, s_aacNumberingName[k], &iColumn) &&
            !AddWorkColumn(nKind, s_aacNumberingName[k], 8, &iColumn)) {
            MogCallEpErrorHook();
            break;
        }
        m_aiNumberingColumn[k] = iColumn;
    }
    for (int k = 0; k < 3; ++k) {
        m_abNumberingStale[k] = true;
        m_abTableStale[k] = true;
        std::vector<std::vector<int64_t>>().swap(m_avTable[k]);
    }
}

// ---- normals ----------------------------------------------------------------------------------

bool KxmEpMultiTriangle::AttachNormals(uint32_t nKind)
{
    m_abNormalsOn[nKind] = true;
    int32_t iColumn = -1;
    if (!FindWorkColumn(nKind, s_aacNormalName[nKind], &iColumn) &&
        !AddWorkColumn(nKind, s_aacNormalName[nKind], 12, &iColumn))
        return false;
    m_aiNormalColumn[nKind] = iColumn;
    return true;
}

bool KxmEpMultiTriangle::DetachNormals(uint32_t nKind)
{
    if (!m_abNormalsOn[nKind])
        return false;
    m_abNormalsOn[nKind] = false;
    return RemoveWorkColumn(nKind, m_aiNormalColumn[nKind]);
}

bool KxmEpMultiTriangle::AttachVertexNormals() { return AttachNormals(0); }
bool KxmEpMultiTriangle::AttachTriangleNormals() { return AttachNormals(2); }
bool KxmEpMultiTriangle::DetachVertexNormals() { return DetachNormals(0); }
bool KxmEpMultiTriangle::DetachTriangleNormals() { return DetachNormals(2); }

bool KxmEpMultiTriangle::SetVertexNormal(int64_t iVertex, const float* afNormal)
{
    return afNormal != nullptr && m_abNormalsOn[0] && SetWorkValue(0, iVertex, m_aiNormalColumn[0], afNormal);
}

bool KxmEpMultiTriangle::SetTriangleNormal(int64_t iTriangle, const float* afNormal)
{
    return afNormal != nullptr && m_abNormalsOn[2] && SetWorkValue(2, iTriangle, m_aiNormalColumn[2], afNormal);
}

bool KxmEpMultiTriangle::GetVertexNormal(int64_t iVertex, float* afNormal) const
{
    return afNormal != nullptr && m_abNormalsOn[0] && GetWorkValuePointer(0, iVertex, m_aiNormalColumn[0]) != nullptr &&
           GetWorkValue(0, iVertex, m_aiNormalColumn[0], afNormal);
}

bool KxmEpMultiTriangle::GetTriangleNormal(int64_t iTriangle, float* afNormal) const
{
    return afNormal != nullptr && m_abNormalsOn[2] &&
           GetWorkValuePointer(2, iTriangle, m_aiNormalColumn[2]) != nullptr &&
           GetWorkValue(2, iTriangle, m_aiNormalColumn[2], afNormal);
}

bool KxmEpMultiTriangle::UnsetVertexNormal(int64_t iVertex)
{
    return m_abNormalsOn[0] && GetSection(SectionOf(iVertex)) != nullptr &&
           ClearWorkValue(0, iVertex, m_aiNormalColumn[0]);
}

bool KxmEpMultiTriangle::UnsetTriangleNormal(int64_t iTriangle)
{
    return m_abNormalsOn[2] && GetSection(SectionOf(iTriangle)) != nullptr &&
           ClearWorkValue(2, iTriangle, m_aiNormalColumn[2]);
}

// ---- degenerate triangles ---------------------------------------------------------------------

bool KxmEpMultiTriangle::HasDegenerateTriangle() const
{
    for (int64_t t = FirstTriangle(); t < GetEndId(); t = NextTriangle(t)) {
        int64_t ai[3];
        if (!GetTriangleVertexIds(t, ai, true)) {
            MogCallEpErrorHook();
            return true;
        }
        if (ai[0] == ai[1] || ai[1] == ai[2] || ai[0] == ai[2])
            return true;
    }
    return false;
}

bool KxmEpMultiTriangle::RemoveDegenerateTriangles()
{
    std::vector<int64_t> vDegenerate;
    for (int64_t t = FirstTriangle(); t < GetEndId(); t = NextTriangle(t)) {
        int64_t ai[3];
        if (!GetTriangleVertexIds(t, ai, true))
            return Fail();
        if (ai[0] == ai[1] || ai[1] == ai[2] || ai[0] == ai[2])
            vDegenerate.push_back(t);
    }
    for (int64_t t : vDegenerate) {
        ResetSequentialIndex();
        if (!DeleteTriangle(t))
            return Fail();
    }
    return true;
}

// ---- copies and transformation ------------------------------------------------------------------

void KxmEpMultiTriangle::CopyPrimitivesFrom(const KxmEpMultiTriangle& other)
{
    CopyMultiSectionFrom(other);
    m_bSequentialUsed = false;
    for (int k = 0; k < 3; ++k) {
        m_abNumberingStale[k] = m_abTableStale[k] = true;
        std::vector<std::vector<int64_t>>().swap(m_avTable[k]);
        m_abNormalsOn[k] = false;
    }
    ResetChangeRecord();
}

void KxmEpMultiTriangle::TransformCoordinates(const double* adTransform)
{
    PrepareForTransform();
    for (KxmEpSection* pzSection : m_vpzSection) {
        for (size_t v = 1; v < pzSection->m_vVertex.size(); ++v) {
            if (pzSection->m_vVertex[v].iEdge == KXM_EP_ID_DELETED)
                continue;
            double adIn[4] = {0.0, 0.0, 0.0, 1.0};
            for (size_t j = 0; j < 3; ++j)
                adIn[j] = m_bFloat ? pzSection->m_vfPosition[3 * v + j] : pzSection->m_vdPosition[3 * v + j];
            double adOut[4] = {0.0, 0.0, 0.0, 0.0};
            hxMtxPrd(4, 4, 1, adTransform, adIn, adOut);
            for (size_t j = 0; j < 3; ++j) {
                if (m_bFloat)
                    pzSection->m_vfPosition[3 * v + j] = static_cast<float>(adOut[j]);
                if (HasDoubleCoordinates())
                    pzSection->m_vdPosition[3 * v + j] = adOut[j];
            }
        }
    }
    FinishSections();
}

} // namespace mox
