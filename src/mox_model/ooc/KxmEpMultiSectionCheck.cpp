// The structure check of a whole mesh (top tree, sections, vertex rings and
// the cross references of vertices, edges and triangles) and the comparison
// of two multi-sections. Neither repairs anything; false follows the
// failure hook at the first violation.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpMultiSection.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangleBaseWithIterativeAccess.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mox {

namespace {

// The triangles met by a vertex star, once each; the "none" code dropped.
void UniqueTriangles(std::vector<int64_t>& v)
{
    // The sort has to come before std::unique, which drops only neighbouring repeats. An input of
    // 9, 4, 9 becomes 4, 9.
    v.erase(std::remove(v.begin(), v.end(), KXM_EP_ID_NONE), v.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// N values per slot of one kind in every section, zero at first.
template <int N>
class SlotTable {
public:
    // Reads every section without a null test, so a table may be built only after CheckContent has
    // refused null sections. The slot counts are taken once here; a mesh that grew afterwards
    // would have ids the table does not know.
    SlotTable(const KxmEpMultiSection& z, uint32_t nKind) : m_z(z), m_vv(static_cast<size_t>(z.GetSectionCount()))
    {
        for (int64_t s = 0; s < z.GetSectionCount(); ++s)
            m_vv[static_cast<size_t>(s)].assign(N * static_cast<size_t>(z.GetSection(s)->GetSlotCount(nKind)), 0);
    }
    // Finds the N values of an id, or null when the id is negative or its section or slot lies
    // outside the table. With N = 3, slot 5 of a section starts at value 15. The vectors are not
    // resized after construction, so a returned pointer stays good while the table lives.
    KXM_EP_HOT int64_t* At(int64_t iId)
    {
        if (iId < 0)
            return nullptr;
        // The mask can cover far more sections than exist, so the section number still has to be
        // compared with the table size below.
        const int64_t s = m_z.SectionOf(iId);
        const size_t l = static_cast<size_t>(MogEpLocalOf(iId));
        if (s >= static_cast<int64_t>(m_vv.size()) || N * l >= m_vv[static_cast<size_t>(s)].size())
            return nullptr;
        return m_vv[static_cast<size_t>(s)].data() + N * l;
    }

private:
    const KxmEpMultiSection& m_z;
    std::vector<std::vector<int64_t>> m_vv;
};

// Boxes hold the three minima first, then the three maxima; touching faces count as contained. The
// comparisons are written negated so that a NaN in the outer box fails instead of passing.
bool BoxContains(const float* afOuter, const float* afA, const float* afB)
{
    for (int j = 0; j < 3; ++j)
        if (!(afOuter[j] <= std::min(afA[j], afB[j])) || !(afOuter[j + 3] >= std::max(afA[j + 3], afB[j + 3])))
            return false;
    return true;
}

} // namespace

// Tests the scalar shape of the storage first and leaves the content to CheckContent. The cast
// result is not used further; it only requires that the object is a mesh that can answer the
// triangle queries.
bool KxmEpMultiSection::IsValid() const
{
    const auto* pzMesh = dynamic_cast<const KxmEpMultiTriangleBaseWithIterativeAccess*>(this);
    if (pzMesh == nullptr || !m_bValid || !m_bCheckable)
        return MogEpFail();
    const int64_t nSection = GetSectionCount();
    // The bounds on the level and the id bits stand before the shifts, because a shift by a
    // negative or too large count is undefined. For depth 3 with 16-bit ids the rules are 8 leaves
    // = 1 << 3 and 1 << 16 = mask 65535 + 1. The split axis and node box tables have one entry per
    // leaf, the owned flags one per section.
    if (m_nPrimarySection <= 7 || nSection < m_nPrimarySection || m_nLevel <= 2 || m_nSectionBits < m_nLevel ||
        m_nLevel > 62 || m_nSectionBits > 62 || m_nPrimarySection != (int64_t(1) << m_nLevel) ||
        (int64_t(1) << m_nSectionBits) != m_iSectionMask + 1 ||
        static_cast<int64_t>(m_viSplitAxis.size()) != m_nPrimarySection ||
        static_cast<int64_t>(m_vNodeBox.size()) != m_nPrimarySection ||
        static_cast<int64_t>(m_viOwned.size()) != nSection)
        return MogEpFail();
    return CheckContent();
}

// Can be called without IsValid, so it repeats the size tests that its own indexing relies on. The
// steps build on each other: null sections are refused before any section is read, and the use
// counts of triangles and edges are complete before the vertices are compared with them.
bool KxmEpMultiSection::CheckContent() const
{
    const auto* pzMesh = dynamic_cast<const KxmEpMultiTriangleBaseWithIterativeAccess*>(this);
    const int64_t nSection = GetSectionCount();
    if (pzMesh == nullptr || nSection < 1 || static_cast<int64_t>(m_vNodeBox.size()) != m_nPrimarySection ||
        static_cast<int64_t>(m_viSplitAxis.size()) != m_nPrimarySection || m_nPrimarySection > nSection)
        return MogEpFail();
    for (int64_t s = 0; s < nSection; ++s)
        if (m_vpzSection[static_cast<size_t>(s)] == nullptr)
            return MogEpFail();
    // Column names against section 0's holders; every section as many
    // attribute columns as section 0.
    KxmEpSection* pzFirst = m_vpzSection[0];
    uint32_t anColumn[3] = {0, 0, 0};
    for (uint32_t k = 0; k < 3; ++k) {
        for (int f = 0; f < 2; ++f) {
            const std::vector<KxmEpColumnEntry>& vName = f == 0 ? m_avAttribute[k] : m_avWork[k];
            // Read directly from the section, since GetColumns would make a holder on first use
            // and a check must not change the mesh. No holder, or a holder without data, counts as
            // zero columns.
            KxmEpOutOfCoreAdditionalData* pzHolder = pzFirst->m_apzColumns[f][k];
            const KxmEpAdditionalData* pzData = pzHolder != nullptr ? pzHolder->GetData() : nullptr;
            if (f == 0)
                anColumn[k] = pzData != nullptr ? pzData->GetColumnCount() : 0;
            for (const KxmEpColumnEntry& z : vName) {
                int32_t nSize = 0;
                // A free entry (-1) needs no column behind it. A used one must name a column whose
                // value size the holder can give.
                if (z.iColumn >= 0 &&
                    (pzData == nullptr || !pzData->GetValueSize(static_cast<uint32_t>(z.iColumn), &nSize)))
                    return MogEpFail();
            }
        }
    }
    for (int64_t s = 1; s < nSection; ++s)
        for (uint32_t k = 0; k < 3; ++k) {
            KxmEpOutOfCoreAdditionalData* pzHolder = m_vpzSection[static_cast<size_t>(s)]->m_apzColumns[0][k];
            const KxmEpAdditionalData* pzData = pzHolder != nullptr ? pzHolder->GetData() : nullptr;
            // Only the number of attribute columns is compared between sections; work columns may
            // differ.
            if ((pzData != nullptr ? pzData->GetColumnCount() : 0) != anColumn[k])
                return MogEpFail();
        }
    int64_t anSum[3] = {0, 0, 0};
    for (int64_t s = 0; s < nSection; ++s) {
        const KxmEpSection* pz = m_vpzSection[static_cast<size_t>(s)];
        // The back pointer ties a section to this storage, so a section still pointing at another
        // storage, as after an incomplete copy, fails here.
        if (pz->m_pMultiSection != this || !pz->IsValid(s))
            return MogEpFail();
        for (int k = 0; k < 3; ++k)
            anSum[k] += pz->m_anLive[k];
    }
    // A total of -1 is not cached yet and is skipped; a cached one must equal the sum over all
    // sections, split ones included.
    for (int k = 0; k < 3; ++k)
        if (m_anTotal[k] >= 0 && m_anTotal[k] != anSum[k])
            return MogEpFail();
    for (const KxmEpNodeBox& z : m_vNodeBox)
        if (z.nValid != 0 && z.nValid != 1)
            return MogEpFail();
    // Top tree: every valid node box holds its children.
    std::vector<KxmEpTreeNode> vNode{GetRootNode()};
    // An explicit stack walks the tree from the root. A node is named by its highest leaf and its
    // leaf count. Lower is pushed first, so the upper half is visited first.
    while (!vNode.empty()) {
        const KxmEpTreeNode zNode = vNode.back();
        vNode.pop_back();
        if (zNode.count < 2)
            continue;
        KxmEpTreeNode zUpper, zLower;
        // No MogEpFail here, because SplitTreeNode has already called the failure hook when it
        // refuses a node.
        if (!SplitTreeNode(zNode, &zUpper, &zLower))
            return false;
        vNode.push_back(zLower);
        vNode.push_back(zUpper);
        // Gives each inner node its own slot. With 8 leaves the root {7, 8} has slot 7 - 4 + 1 =
        // 4, its halves {7, 4} and {3, 4} have slots 6 and 2, and the pairs have the odd slots 1,
        // 3, 5 and 7. Slot 0 belongs to no node.
        const KxmEpNodeBox& zRecord = m_vNodeBox[static_cast<size_t>(zNode.index - zNode.count / 2 + 1)];
        // An out-of-date box claims nothing, but the children were pushed already and are still
        // checked.
        if (zRecord.nValid == 0)
            continue;
        // The children of a pair are leaves, whose boxes live in the sections; higher up they are
        // node boxes. Either way a valid parent needs up-to-date children, so whoever dirties a
        // leaf box must also invalidate the node boxes above it.
        if (zNode.count == 2) {
            const KxmEpSection* pzU = m_vpzSection[static_cast<size_t>(zUpper.index)];
            const KxmEpSection* pzL = m_vpzSection[static_cast<size_t>(zLower.index)];
            if (pzU->m_bBoxDirty || pzL->m_bBoxDirty || !BoxContains(zRecord.afBox, pzU->m_afBox, pzL->m_afBox))
                return MogEpFail();
        } else {
            const KxmEpNodeBox& zU = m_vNodeBox[static_cast<size_t>(zUpper.index - zUpper.count / 2 + 1)];
            const KxmEpNodeBox& zL = m_vNodeBox[static_cast<size_t>(zLower.index - zLower.count / 2 + 1)];
            if (zU.nValid == 0 || zL.nValid == 0 || !BoxContains(zRecord.afBox, zU.afBox, zL.afBox))
                return MogEpFail();
        }
        // Only the root box must not be inverted, so a mesh with a valid root box needs some
        // extent or a single point at least.
        if (zNode.count == m_nPrimarySection)
            for (int j = 0; j < 3; ++j)
                if (zRecord.afBox[j] > zRecord.afBox[j + 3])
                    return MogEpFail();
    }
    // Starts at 1 because slot 0 belongs to no node. The unset value 3 is refused, so every inner
    // node must have its axis chosen.
    for (size_t i = 1; i < m_viSplitAxis.size(); ++i)
        if (m_viSplitAxis[i] < 0 || m_viSplitAxis[i] > 2)
            return MogEpFail();
    const int64_t iEnd = GetEndId();
    // Vertex rings lead back to their primary.
    for (int64_t v = FirstPrimitive(KXM_EP_VERTEX); v != iEnd; v = NextPrimitive(KXM_EP_VERTEX, v)) {
        const KxmEpPrimitiveRef zVertex = FindVertex(v);
        // A primary holds the negated id of its first copy, a copy the positive id of the next
        // member, and the last copy the id of the primary. Primary 5 with link -32770 leads to
        // slot 2 of section 1, whose link 5 leads back. A positive link in a primary is negated to
        // a negative id, which finds no vertex and fails.
        int64_t iLink = static_cast<const KxmEpSectionVertex*>(zVertex.pRecord)->iLink;
        if (iLink == 0)
            continue;
        int64_t iCurrent = -iLink;
        bool bBack = false;
        // Allows one look-up more than there are sections, 3 for 2 sections, so a cycle of copies
        // that never reaches a primary ends and fails.
        for (int64_t nStep = 0; nStep <= nSection && !bBack; ++nStep) {
            const KxmEpPrimitiveRef z = FindVertex(iCurrent);
            if (z.IsEmpty())
                break;
            iLink = static_cast<const KxmEpSectionVertex*>(z.pRecord)->iLink;
            // A link of zero or less marks a primary. The ring is good only when that is the
            // primary it started from, not another one.
            if (iLink <= 0) {
                bBack = iCurrent == v;
                break;
            }
            iCurrent = iLink;
        }
        if (!bBack)
            return MogEpFail();
    }
    std::vector<int64_t> vEdge, vTriangle;
    // The triangles are read first: their resolved corners and edges, and
    // the ends of the edges, are kept per slot for the later steps, and the
    // use counts stand in for the converse directions of the containments
    // (an edge's ends list it, a triangle's corners and edges list it).
    SlotTable<3> zCorners(*this, KXM_EP_TRIANGLE), zSides(*this, KXM_EP_TRIANGLE);
    SlotTable<2> zEnds(*this, KXM_EP_EDGE);
    SlotTable<1> zEdgeUse(*this, KXM_EP_EDGE), zVertexUse(*this, KXM_EP_VERTEX), zEndUse(*this, KXM_EP_VERTEX);
    for (int64_t t = FirstPrimitive(KXM_EP_TRIANGLE); t != iEnd; t = NextPrimitive(KXM_EP_TRIANGLE, t)) {
        int64_t* ai = zCorners.At(t);
        int64_t* aiEdge = zSides.At(t);
        if (!pzMesh->GetTriangleVertexIds(t, ai, true) || !pzMesh->GetTriangleEdgeIds(t, aiEdge))
            return MogEpFail();
        // A corner or edge that occurs twice in one triangle is counted once, because the vertex
        // stars are compared after their repeats are dropped. Corners 4, 9, 4 add one use to
        // vertex 4 and one to vertex 9.
        for (int k = 0; k < 3; ++k) {
            bool bFirstEdge = true, bFirstCorner = true;
            for (int m = 0; m < k; ++m) {
                bFirstEdge = bFirstEdge && aiEdge[m] != aiEdge[k];
                bFirstCorner = bFirstCorner && ai[m] != ai[k];
            }
            int64_t* pnEdge = zEdgeUse.At(aiEdge[k]);
            int64_t* pnVertex = zVertexUse.At(ai[k]);
            // Null means that the id is negative or lies outside the existing slots.
            if (pnEdge == nullptr || pnVertex == nullptr)
                return MogEpFail();
            *pnEdge += bFirstEdge ? 1 : 0;
            *pnVertex += bFirstCorner ? 1 : 0;
        }
    }
    // Edges against their ends and triangles.
    for (int64_t e = FirstPrimitive(KXM_EP_EDGE); e != iEnd; e = NextPrimitive(KXM_EP_EDGE, e)) {
        int64_t* ai = zEnds.At(e);
        if (!pzMesh->GetEdgeVertexIds(e, ai, true))
            return MogEpFail();
        // An edge whose two ends resolve to the same vertex is counted once there.
        for (int k = 0; k < 2 && (k == 0 || ai[1] != ai[0]); ++k) {
            int64_t* pn = zEndUse.At(ai[k]);
            if (!!FindVertex(ai[k]).IsEmpty() || pn == nullptr)
                return MogEpFail();
            ++*pn;
        }
        // The list must be as long as the number of triangles that named this edge, and below each
        // listed triangle must name it back. For a list without repeats the two together make both
        // sets equal, with no search through the triangles.
        if (!pzMesh->GetEdgeTriangleIds(e, vTriangle) || static_cast<int64_t>(vTriangle.size()) != *zEdgeUse.At(e))
            return MogEpFail();
        for (int64_t t : vTriangle) {
            // The liveness test comes first because the row of a dead slot stays zero and would
            // look like a reference to edge 0.
            const int64_t* aiEdge = !FindTriangle(t).IsEmpty() ? zSides.At(t) : nullptr;
            if (aiEdge == nullptr || (aiEdge[0] != e && aiEdge[1] != e && aiEdge[2] != e))
                return MogEpFail();
        }
    }
    // Vertices against their edges, triangles and fans.
    for (int64_t v = FirstPrimitive(KXM_EP_VERTEX); v != iEnd; v = NextPrimitive(KXM_EP_VERTEX, v)) {
        if (!pzMesh->GetVertexStar(v, vEdge, &vTriangle))
            return MogEpFail();
        UniqueTriangles(vTriangle);
        bool bThickEdge = false;
        for (size_t i = 0; i < vEdge.size(); ++i) {
            // Repeats are refused before the lengths are compared. Otherwise a list 7, 7 would
            // have the right length for a vertex whose edges are 7 and 9.
            for (size_t j = 0; j < i; ++j)
                if (vEdge[i] == vEdge[j])
                    return MogEpFail();
            const int64_t* ai = FindEdge(vEdge[i]).IsEmpty() ? nullptr : zEnds.At(vEdge[i]);
            if (ai == nullptr || (ai[0] != v && ai[1] != v))
                return MogEpFail();
            // Remembered for the compact case below: a fan walk goes from triangle to triangle
            // across an edge, which needs at most two triangles there.
            bThickEdge = bThickEdge || *zEdgeUse.At(vEdge[i]) > 2;
        }
        for (int64_t t : vTriangle) {
            const int64_t* ai = !FindTriangle(t).IsEmpty() ? zCorners.At(t) : nullptr;
            if (ai == nullptr || (ai[0] != v && ai[1] != v && ai[2] != v))
                return MogEpFail();
        }
        // The edge field tells how the star is stored: values below -30099 mark an edge list,
        // which needs at least two triangles. When triangles are present, a negative value other
        // than the two settled codes fails in the last branch, so an unsettled list does not pass.
        const int64_t iField = static_cast<const KxmEpSectionVertex*>(FindVertex(v).pRecord)->iEdge;
        const bool bList = iField < -30099;
        if ((bList && vTriangle.size() < 2) || static_cast<int64_t>(vTriangle.size()) != *zVertexUse.At(v) ||
            static_cast<int64_t>(vEdge.size()) != *zEndUse.At(v))
            return MogEpFail();
        if (vTriangle.empty())
            continue;
        if (iField == KXM_EP_LIST_SETTLED || iField == KXM_EP_LIST_EDIT_SETTLED) {
            // A settled list stays a list only when its edges are no single fan.
            int32_t nFan = 0;
            bool bNonManifold = false;
            // The fan is walked from the first listed edge. With 6 edges, a manifold fan that
            // reaches all 6 could be stored compactly and is refused as a list; one that reaches 3
            // justifies the list.
            if (vEdge.empty() || !pzMesh->CountVertexFan(v, vEdge.front(), &nFan, &bNonManifold) ||
                (!bNonManifold && nFan == static_cast<int32_t>(vEdge.size())))
                return MogEpFail();
        } else if (iField < 0 || bThickEdge) {
            // The star of a compact vertex is the fan walk from its edge
            // field; it succeeded, and must not meet an edge of more than
            // two triangles.
            return MogEpFail();
        }
    }
    return true;
}

bool KxmEpMultiSection::IsEqualTo(const KxmEpMultiSection& other) const
{
    // Only these wrong states call the failure hook. An ordinary difference further down returns
    // false silently, so comparing unequal meshes is no error.
    if (!m_bValid || !other.m_bValid || m_bInsideEdit || other.m_bInsideEdit || !m_bCheckable ||
        !other.m_bCheckable)
        return MogEpFail();
    if (GetSectionCount() != other.GetSectionCount())
        return false;
    for (int64_t s = 0; s < GetSectionCount(); ++s) {
        const KxmEpSection* pzA = m_vpzSection[static_cast<size_t>(s)];
        const KxmEpSection* pzB = other.m_vpzSection[static_cast<size_t>(s)];
        if (pzA == nullptr || pzB == nullptr)
            return pzA == pzB;
        if (!pzA->IsEqualTo(*pzB, s))
            return false;
    }
    if (m_vNodeBox.size() != other.m_vNodeBox.size())
        return false;
    for (size_t i = 0; i < m_vNodeBox.size(); ++i) {
        const KxmEpNodeBox& a = m_vNodeBox[i];
        const KxmEpNodeBox& b = other.m_vNodeBox[i];
        if (a.nValid != b.nValid)
            return false;
        // Two invalid boxes are equal whatever numbers they still hold. For valid ones the
        // tolerance amounts to equality at ordinary coordinates, and the negated comparison makes
        // a NaN, or a pair of equal infinities, count as different.
        if (a.nValid != 0)
            for (int j = 0; j < 6; ++j)
                if (!(std::fabs(a.afBox[j] - b.afBox[j]) <= 1e-30f))
                    return false;
    }
    if (m_viSplitAxis != other.m_viSplitAxis || m_nPrimarySection != other.m_nPrimarySection ||
        m_nLevel != other.m_nLevel || m_nSectionBits != other.m_nSectionBits || m_iSectionMask != other.m_iSectionMask)
        return false;
    // The order of the entries matters, and free entries count towards the size. The work names
    // and the cached totals take no part in the comparison.
    for (int k = 0; k < 3; ++k) {
        const std::vector<KxmEpColumnEntry>& a = m_avAttribute[k];
        const std::vector<KxmEpColumnEntry>& b = other.m_avAttribute[k];
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].strName != b[i].strName || a[i].iColumn != b[i].iColumn)
                return false;
    }
    return m_bFloat == other.m_bFloat && m_bDouble == other.m_bDouble;
}

} // namespace mox
