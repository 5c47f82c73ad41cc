#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
// The self-check of a section and its comparison with another one. Both
// change nothing that they do not put back, and answer false at the first
// violation after the failure hook.
#include "mox_model/ooc/KxmEpSection.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiSection.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace mox {

namespace {

// Look-ups of the portion of the mesh a section sees: the whole storage when
// the section has one, else the section alone.
class SectionView {
public:
    // The index comes from the caller and is not read from the section. The view keeps a
    // reference, so it must not outlive the section.
    SectionView(const KxmEpSection& zSection, int64_t iSection)
        : m_zSection(zSection), m_iSection(iSection), m_pzStorage(zSection.m_pMultiSection)
    {
    }

    const KxmEpSection* SectionOfId(int64_t iId) const
    {
        if (iId < 0)
            return nullptr;
        if (m_pzStorage != nullptr)
            return m_pzStorage->GetSection(m_pzStorage->SectionOf(iId));
        // The id without its low 15 bits is the section number: 98305 >> 15 is 3. Without a
        // storage an id of any other section yields null, and its record therefore counts as not
        // live.
        return (iId >> 15) == m_iSection ? &m_zSection : nullptr;
    }
    bool IsLiveVertex(int64_t iId) const
    {
        const KxmEpSection* pz = SectionOfId(iId);
        return pz != nullptr && pz->IsVertexLive(static_cast<uint32_t>(MogEpLocalOf(iId)));
    }
    bool IsLiveEdge(int64_t iId) const
    {
        const KxmEpSection* pz = SectionOfId(iId);
        return pz != nullptr && pz->IsEdgeLive(static_cast<uint32_t>(MogEpLocalOf(iId)));
    }
    bool IsLiveTriangle(int64_t iId) const
    {
        const KxmEpSection* pz = SectionOfId(iId);
        return pz != nullptr && pz->IsTriangleLive(static_cast<uint32_t>(MogEpLocalOf(iId)));
    }
    // A corner or end stored in the section, resolved to its primary.
    int64_t Corner(uint32_t iLocal) const
    {
        const int64_t iId = MogEpMakeId(m_iSection, iLocal);
        // Without a storage there is no other section to look in, so the section's own id stands
        // for the corner.
        return m_pzStorage != nullptr ? m_pzStorage->ResolvePrimary(iId) : iId;
    }
    int64_t Reference(int16_t iRef) const { return m_zSection.DecodeReference(iRef, m_iSection); }
    const KxmEpMultiSection* Storage() const { return m_pzStorage; }

private:
    const KxmEpSection& m_zSection;
    int64_t m_iSection;
    const KxmEpMultiSection* m_pzStorage;
};

// True if each id is non-negative, live and present once; an empty list passes. Each id is
// compared with those before it, so {5, 7, 5} fails at the third entry. The cost grows with the
// square of the length.
bool IsUniqueAnd(const std::vector<int64_t>& v, const std::function<bool(int64_t)>& fnLive)
{
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] < 0 || !fnLive(v[i]))
            return false;
        for (size_t j = 0; j < i; ++j)
            if (v[j] == v[i])
                return false;
    }
    return true;
}

bool SameBox(const float* a, const float* b)
{
    // Compares by value, not by bits: 0 and -0 are equal, and a NaN makes two boxes different even
    // if their bits agree.
    for (int j = 0; j < 6; ++j)
        if (!(a[j] == b[j]))
            return false;
    return true;
}

bool SameList(const std::vector<int64_t>* a, const std::vector<int64_t>* b)
{
    // Two missing lists are equal, but a missing list and an empty one are not.
    if (a == nullptr || b == nullptr)
        return a == b;
    return *a == *b;
}

} // namespace

bool KxmEpSection::IsValid(int64_t iSection) const
{
    // Ids are built from iSection in all that follows, so a section at another position than its
    // own index could not be checked sensibly.
    if (iSection != m_nIndex)
        return MogEpFail();
    for (int r = 0; r < 3; ++r) {
        // A built grid lists each live record of its kind once, with 64 cell ends. A grid that is
        // not built must have all three tables empty.
        if (m_abGridBuilt[r]) {
            const std::vector<uint16_t>& vItem = m_avGridItem[r];
            const std::vector<uint16_t>& vEnd = m_avGridEnd[r];
            if (m_avGridSplit[r].empty() || static_cast<int64_t>(vItem.size()) != m_anLive[r] || vEnd.size() != 64)
                return MogEpFail();
            for (const KxmEpGridSplit& z : m_avGridSplit[r])
                if (z.fLower > z.fUpper)
                    return MogEpFail();
            // Sorting puts duplicates side by side: {3, 1, 3} becomes {1, 3, 3} and is refused. A
            // copy is sorted because the order of the items says which cell they belong to.
            std::vector<uint16_t> vSorted(vItem);
            std::sort(vSorted.begin(), vSorted.end());
            if (std::adjacent_find(vSorted.begin(), vSorted.end()) != vSorted.end())
                return MogEpFail();
            // Ends may repeat, which is an empty cell, but must not fall: 0, 0, 1, 3 passes, 0, 1,
            // 0 does not.
            for (size_t c = 1; c < vEnd.size(); ++c)
                if (vEnd[c] < vEnd[c - 1])
                    return MogEpFail();
        } else if (!m_avGridSplit[r].empty() || !m_avGridItem[r].empty() || !m_avGridEnd[r].empty()) {
            return MogEpFail();
        }
    }
    // Skipped while the storage is inside an edit; a section without a storage is always compared.
    if (m_pMultiSection == nullptr || !m_pMultiSection->m_bInsideEdit) {
        // Refresh and compare; what it recomputes is put back either way.
        KxmEpSection& zSelf = const_cast<KxmEpSection&>(*this);
        // Refresh writes into the section itself, so the box, its flag and the live counts are
        // saved first.
        float afBox[6];
        std::memcpy(afBox, m_afBox, sizeof(afBox));
        const bool bDirty = m_bBoxDirty;
        int64_t anLive[3];
        std::memcpy(anLive, m_anLive, sizeof(anLive));
        bool bOk = zSelf.Refresh(iSection) && std::memcmp(anLive, m_anLive, sizeof(anLive)) == 0;
        // A box already marked dirty is expected to be out of date, so only a box that claims to
        // be current has to match the recomputed one.
        if (bOk && !bDirty)
            bOk = SameBox(afBox, m_afBox);
        // Put back before the result is looked at, so that a failed check leaves the section
        // unchanged too.
        std::memcpy(zSelf.m_afBox, afBox, sizeof(afBox));
        zSelf.m_bBoxDirty = bDirty;
        std::memcpy(zSelf.m_anLive, anLive, sizeof(anLive));
        if (!bOk)
            return MogEpFail();
    }
    // Covers work columns as well as attributes. No holder means no columns and is fine; a holder
    // that cannot deliver its data is a failure.
    for (const auto& apzFamily : m_apzColumns)
        for (KxmEpOutOfCoreAdditionalData* pzHolder : apzFamily) {
            if (pzHolder == nullptr)
                continue;
            const KxmEpAdditionalData* pzData = pzHolder->GetData();
            if (pzData == nullptr || !pzData->IsValid())
                return MogEpFail();
        }
    const SectionView zView(*this, iSection);
    for (uint32_t t = 0; t < m_vTriangleCorner.size(); ++t) {
        // A first corner of 0 marks a free row, as vertex 0 is only the placeholder. A used row
        // must have a triangle record.
        if (m_vTriangleCorner[t][0] == 0)
            continue;
        if (t >= m_vTriangle.size())
            return MogEpFail();
        for (int k = 0; k < 3; ++k) {
            if (!zView.IsLiveVertex(zView.Corner(m_vTriangleCorner[t][static_cast<size_t>(k)])))
                return MogEpFail();
            const int16_t iRef = m_vTriangle[t].aiEdge[k];
            // Values below -30000 are markers, such as -30002 for deleted, and must be refused
            // before they are decoded as a reference.
            if (iRef < -30000 || !zView.IsLiveEdge(zView.Reference(iRef)))
                return MogEpFail();
        }
    }
    auto fnLiveTriangle = [&](int64_t i) { return zView.IsLiveTriangle(i); };
    auto fnLiveEdge = [&](int64_t i) { return zView.IsLiveEdge(i); };
    for (uint32_t e = 0; e < m_vEdgeCorner.size(); ++e) {
        if (m_vEdgeCorner[e][0] == 0)
            continue;
        if (e >= m_vEdge.size())
            return MogEpFail();
        for (int k = 0; k < 2; ++k)
            if (!zView.IsLiveVertex(zView.Corner(m_vEdgeCorner[e][static_cast<size_t>(k)])))
                return MogEpFail();
        const KxmEpSectionEdge& zEdge = m_vEdge[e];
        // In list form the triangles are in the list and the second reference is not looked at.
        if (zEdge.aiTriangle[0] <= KXM_EP_LIST_FORM) {
            if (zEdge.pvTriangle == nullptr || !IsUniqueAnd(*zEdge.pvTriangle, fnLiveTriangle))
                return MogEpFail();
        } else {
            const int64_t t1 = zView.Reference(zEdge.aiTriangle[0]);
            const int64_t t2 = zView.Reference(zEdge.aiTriangle[1]);
            // The first triangle must be live. The second may be absent, but if it is live it must
            // be a different one.
            if (!zView.IsLiveTriangle(t1) || (zView.IsLiveTriangle(t2) && t2 == t1))
                return MogEpFail();
        }
    }
    for (const KxmEpSectionVertex& zVertex : m_vVertex) {
        // Only vertices with an edge list go further, those with a value of -30100 or less.
        if (zVertex.iEdge == KXM_EP_ID_DELETED || zVertex.iEdge >= -30099)
            continue;
        if (zVertex.pvEdge == nullptr || !IsUniqueAnd(*zVertex.pvEdge, fnLiveEdge))
            return MogEpFail();
    }
    return true;
}

bool KxmEpSection::IsEqualTo(const KxmEpSection& other, int64_t iSection) const
{
    // Counts, slot hints and the cursor are compared too, so two sections with the same mesh can
    // still differ in their bookkeeping.
    for (int k = 0; k < 3; ++k)
        if (m_anLive[k] != other.m_anLive[k])
            return false;
    for (int k = 0; k < 3; ++k)
        if (m_aiSlotHint[k] != other.m_aiSlotHint[k])
            return false;
    if (m_iExternalCursor != other.m_iExternalCursor || m_bBoxDirty != other.m_bBoxDirty ||
        !SameBox(m_afBox, other.m_afBox))
        return false;
    // Besides the values this settles that the tables have equal sizes; the loops below index the
    // other section's tables without checking them again.
    if (m_vfPosition != other.m_vfPosition || m_vdPosition != other.m_vdPosition ||
        m_vTriangleCorner != other.m_vTriangleCorner || m_vEdgeCorner != other.m_vEdgeCorner)
        return false;
    const SectionView zA(*this, iSection), zB(other, iSection);
    // iKind is 0 for a vertex, 1 for an edge and 2 for a triangle. With a storage its own look-up
    // decides whether the record exists, else the section's live test.
    auto fnFind = [](const SectionView& z, const KxmEpSection& zSection, int iKind, int64_t iId) -> bool {
        if (z.Storage() != nullptr)
            return iKind == 0   ? !z.Storage()->FindVertex(iId).IsEmpty()
                   : iKind == 1 ? !z.Storage()->FindEdge(iId).IsEmpty()
                                : !z.Storage()->FindTriangle(iId).IsEmpty();
        const uint32_t l = static_cast<uint32_t>(MogEpLocalOf(iId));
        return iKind == 0 ? zSection.IsVertexLive(l) : iKind == 1 ? zSection.IsEdgeLive(l) : zSection.IsTriangleLive(l);
    };
    // Vertices.
    if (m_vVertex.size() != other.m_vVertex.size())
        return false;
    const bool bFloat = UsesFloat();
    for (uint32_t v = 0; v < m_vVertex.size(); ++v) {
        const int64_t iId = MogEpMakeId(iSection, v);
        const bool bA = fnFind(zA, *this, 0, iId), bB = fnFind(zB, other, 0, iId);
        // Rows that are unused on both sides are skipped, so leftovers in their records do not
        // count.
        if (!bA && !bB)
            continue;
        if (bA != bB)
            return false;
        const size_t k = 3 * static_cast<size_t>(v);
        for (size_t j = 0; j < 3; ++j) {
            // The precision is that of this section. Vertex 2 uses numbers 6 to 8, and a table too
            // short for them makes the sections unequal.
            if (bFloat ? !(k + j < m_vfPosition.size() && m_vfPosition[k + j] == other.m_vfPosition[k + j])
                       : !(k + j < m_vdPosition.size() && m_vdPosition[k + j] == other.m_vdPosition[k + j]))
                return false;
        }
        const KxmEpSectionVertex& a = m_vVertex[v];
        const KxmEpSectionVertex& b = other.m_vVertex[v];
        if (a.iEdge != b.iEdge)
            return false;
        if (a.iEdge <= KXM_EP_LIST_FORM) {
            if (a.pvEdge == nullptr || b.pvEdge == nullptr || a.pvEdge->size() != b.pvEdge->size())
                return false;
            // Lists of the same length with other ids, or the same ids in another order, go
            // through the failure hook; the differences above return a plain false.
            if (*a.pvEdge != *b.pvEdge)
                return MogEpFail();
        }
    }
    // Edges.
    if (m_vEdge.size() != other.m_vEdge.size())
        return false;
    for (uint32_t e = 0; e < m_vEdge.size(); ++e) {
        const int64_t iId = MogEpMakeId(iSection, e);
        const bool bA = fnFind(zA, *this, 1, iId), bB = fnFind(zB, other, 1, iId);
        if (!bA && !bB)
            continue;
        if (bA != bB)
            return false;
        for (size_t k = 0; k < 2; ++k)
            if (zA.Corner(m_vEdgeCorner[e][k]) != zB.Corner(other.m_vEdgeCorner[e][k]))
                return false;
        const KxmEpSectionEdge& a = m_vEdge[e];
        const KxmEpSectionEdge& b = other.m_vEdge[e];
        const bool bListA = a.aiTriangle[0] <= KXM_EP_LIST_FORM, bListB = b.aiTriangle[0] <= KXM_EP_LIST_FORM;
        if (bListA != bListB)
            return false;
        if (bListA) {
            if (!SameList(a.pvTriangle, b.pvTriangle))
                return false;
        } else {
            for (int k = 0; k < 2; ++k)
                if (zA.Reference(a.aiTriangle[k]) != zB.Reference(b.aiTriangle[k]))
                    return false;
        }
    }
    // Triangles.
    if (m_vTriangle.size() != other.m_vTriangle.size())
        return false;
    for (uint32_t t = 0; t < m_vTriangle.size(); ++t) {
        const int64_t iId = MogEpMakeId(iSection, t);
        const bool bA = fnFind(zA, *this, 2, iId), bB = fnFind(zB, other, 2, iId);
        if (!bA && !bB)
            continue;
        if (bA != bB)
            return false;
        for (size_t k = 0; k < 3; ++k)
            if (zA.Corner(m_vTriangleCorner[t][k]) != zB.Corner(other.m_vTriangleCorner[t][k]))
                return false;
        for (int k = 0; k < 3; ++k) {
            const int16_t iRefA = m_vTriangle[t].aiEdge[k], iRefB = other.m_vTriangle[t].aiEdge[k];
            // A marker in place of an edge reference is only reported; the comparison still goes
            // on and decides the result.
            if (iRefA < -30000 || iRefB < -30000)
                MogCallEpErrorHook();
            if (zA.Reference(iRefA) != zB.Reference(iRefB))
                return false;
        }
    }
    // Attribute columns; work columns are scratch and not compared.
    for (int k = 0; k < 3; ++k) {
        KxmEpOutOfCoreAdditionalData* pzA = m_apzColumns[0][k];
        KxmEpOutOfCoreAdditionalData* pzB = other.m_apzColumns[0][k];
        const KxmEpAdditionalData* pzDataA = pzA != nullptr ? pzA->GetData() : nullptr;
        // A holder without data makes the sections unequal, while a missing holder is treated as
        // an empty table.
        if (pzA != nullptr && pzDataA == nullptr)
            return false;
        // Copied first: activating the other holder may push this one out.
        const KxmEpAdditionalData zEmpty;
        const KxmEpAdditionalData zCopyA(pzDataA != nullptr ? *pzDataA : zEmpty);
        const KxmEpAdditionalData* pzDataB = pzB != nullptr ? pzB->GetData() : &zEmpty;
        if (pzDataB == nullptr || !zCopyA.IsEqual(*pzDataB))
            return false;
    }
    // The index and the split-tree links come last, after all records have matched.
    return m_nIndex == other.m_nIndex && m_nParent == other.m_nParent && m_nChild1 == other.m_nChild1 &&
           m_nChild2 == other.m_nChild2;
}

} // namespace mox
