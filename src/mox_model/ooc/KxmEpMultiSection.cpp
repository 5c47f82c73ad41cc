// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpMultiSection.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpOutOfCoreManager.h"
#include "mox_model/ooc/KxmEpOutOfCoreManagerKeyOwner.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"

#include <cstring>
#include <limits>

namespace mox {

namespace {

constexpr int64_t SWAP_SECTION_THRESHOLD = 1000;
constexpr int32_t SWAP_LIMIT = 100;

bool SameRecords(const KxmEpSection& a, const KxmEpSection& b)
{
    if (a.m_vVertex.size() != b.m_vVertex.size() || a.m_vEdge.size() != b.m_vEdge.size() ||
        a.m_vTriangle.size() != b.m_vTriangle.size() || a.m_vTriangleCorner != b.m_vTriangleCorner ||
        a.m_vEdgeCorner != b.m_vEdgeCorner || a.m_vfPosition != b.m_vfPosition || a.m_vdPosition != b.m_vdPosition ||
        a.m_vExternal != b.m_vExternal || a.m_aiChild[0] != b.m_aiChild[0] || a.m_aiChild[1] != b.m_aiChild[1])
        return false;
    for (size_t i = 0; i < a.m_vVertex.size(); ++i) {
        const KxmEpSectionVertex& va = a.m_vVertex[i];
        const KxmEpSectionVertex& vb = b.m_vVertex[i];
        if (va.iFirst != vb.iFirst || va.iLink != vb.iLink || va.iEdge != vb.iEdge ||
            (va.pvEdge == nullptr) != (vb.pvEdge == nullptr) || (va.pvEdge != nullptr && *va.pvEdge != *vb.pvEdge))
            return false;
    }
    for (size_t i = 0; i < a.m_vEdge.size(); ++i) {
        const KxmEpSectionEdge& ea = a.m_vEdge[i];
        const KxmEpSectionEdge& eb = b.m_vEdge[i];
        if (ea.aiTriangle[0] != eb.aiTriangle[0] || ea.aiTriangle[1] != eb.aiTriangle[1] ||
            (ea.pvTriangle == nullptr) != (eb.pvTriangle == nullptr) ||
            (ea.pvTriangle != nullptr && *ea.pvTriangle != *eb.pvTriangle))
            return false;
    }
    for (size_t i = 0; i < a.m_vTriangle.size(); ++i)
        if (std::memcmp(a.m_vTriangle[i].aiEdge, b.m_vTriangle[i].aiEdge, sizeof(a.m_vTriangle[i].aiEdge)) != 0)
            return false;
    return true;
}

bool SameEntries(const std::vector<KxmEpColumnEntry>& a, const std::vector<KxmEpColumnEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].strName != b[i].strName || a[i].iColumn != b[i].iColumn)
            return false;
    return true;
}

} // namespace

int64_t KxmEpPrimitiveRef::GetId() const
{
    return MogEpMakeId(iSection, iLocal);
}

KxmEpMultiSection::KxmEpMultiSection()
    : m_iSectionMask((int64_t(1) << 48) - 1), m_nPrimarySection(0), m_nSplitSection(0), m_nLevel(0),
      m_nSectionBits(48), m_anTotal{0, 0, 0}, m_anSetInUse{}, m_aiSetColumn{-1, -1, -1}, m_bValid(false),
      m_bBulkLoading(false), m_bInsideEdit(false), m_bFloat(true), m_bDouble(false), m_bParkWork(true),
      m_bSwapLimit(false), m_pzKeyOwner(nullptr)
{
    for (auto& aiSlot : m_aaiMapColumn)
        for (int32_t& i : aiSlot)
            i = -1;
    // A new storage has two empty sections.
    ResetSections(2);
}

KxmEpMultiSection::~KxmEpMultiSection()
{
    if (m_pzKeyOwner != nullptr)
        KxmEpOutOfCoreManager::MarkClosing(static_cast<int32_t>(m_pzKeyOwner->GetKey()));
    DeleteSections();
    delete m_pzKeyOwner;
}

void KxmEpMultiSection::DeleteSections()
{
    for (size_t i = 0; i < m_vpzSection.size(); ++i)
        if (i >= m_viOwned.size() || m_viOwned[i] == 1)
            delete m_vpzSection[i];
    m_vpzSection.clear();
    m_viOwned.clear();
}

int64_t KxmEpMultiSection::AppendSection()
{
    KxmEpSection* pzSection = new KxmEpSection();
    pzSection->m_iIndex = static_cast<int32_t>(m_vpzSection.size());
    // Local vertex 0 is the placeholder: a deleted vertex at the origin.
    pzSection->m_vVertex.push_back({0, 0, KXM_EP_ID_DELETED, nullptr});
    if (m_bFloat)
        pzSection->m_vfPosition.assign(3, 0.0f);
    if (HasDoubleCoordinates())
        pzSection->m_vdPosition.assign(3, 0.0);
    m_vpzSection.push_back(pzSection);
    m_viOwned.push_back(1);
    return static_cast<int64_t>(m_vpzSection.size()) - 1;
}

void KxmEpMultiSection::RemoveLastSections(int64_t n)
{
    for (int64_t k = 0; k < n && !m_vpzSection.empty(); ++k) {
        if (m_viOwned.back() == 1)
            delete m_vpzSection.back();
        m_vpzSection.pop_back();
        m_viOwned.pop_back();
    }
}

void KxmEpMultiSection::ResetSections(int64_t nSection)
{
    DeleteSections();
    for (int64_t i = 0; i < nSection; ++i)
        AppendSection();
    m_nPrimarySection = nSection;
    m_nSplitSection = 0;
    m_viSplitAxis.assign(static_cast<size_t>(nSection), 3);
    m_anTotal[0] = m_anTotal[1] = m_anTotal[2] = 0;
}

KxmEpSection* KxmEpMultiSection::GetSection(int64_t iSection) const
{
    return iSection >= 0 && iSection < GetSectionCount() ? m_vpzSection[static_cast<size_t>(iSection)] : nullptr;
}

KxmEpPrimitiveRef KxmEpMultiSection::FindRecord(int64_t iId, int iKind) const
{
    KxmEpPrimitiveRef zRef;
    if (iId < 0)
        return zRef;
    const int64_t iSection = SectionOf(iId);
    KxmEpSection* pzSection = GetSection(iSection);
    const uint32_t iLocal = static_cast<uint32_t>(MogEpLocalOf(iId));
    if (pzSection == nullptr)
        return zRef;
    void* pRecord = nullptr;
    if (iKind == 0 && pzSection->IsVertexLive(iLocal))
        pRecord = &pzSection->m_vVertex[iLocal];
    else if (iKind == 1 && pzSection->IsEdgeLive(iLocal))
        pRecord = &pzSection->m_vEdge[iLocal];
    else if (iKind == 2 && pzSection->IsTriangleLive(iLocal))
        pRecord = &pzSection->m_vTriangle[iLocal];
    if (pRecord == nullptr)
        return zRef;
    zRef.pzStorage = const_cast<KxmEpMultiSection*>(this);
    zRef.pzSection = pzSection;
    zRef.iSection = iSection;
    zRef.iLocal = static_cast<uint16_t>(iLocal);
    zRef.pRecord = pRecord;
    return zRef;
}

KxmEpPrimitiveRef KxmEpMultiSection::FindVertex(int64_t iId) const
{
    return FindRecord(iId, 0);
}

KxmEpPrimitiveRef KxmEpMultiSection::FindEdge(int64_t iId) const
{
    return FindRecord(iId, 1);
}

KxmEpPrimitiveRef KxmEpMultiSection::FindTriangle(int64_t iId) const
{
    return FindRecord(iId, 2);
}

// A ring visits each section at most once, so a walk longer than the
// section count is a cycle that never reaches a master: it stops with an
// error instead of looping.
KxmEpPrimitiveRef KxmEpMultiSection::ResolveRingMaster(const KxmEpPrimitiveRef& zVertex) const
{
    if (zVertex.IsEmpty())
        return zVertex;
    KxmEpSectionVertex* pzStart = static_cast<KxmEpSectionVertex*>(zVertex.pRecord);
    if (pzStart->iLink <= 0)
        return zVertex;
    const int64_t iOwn = zVertex.GetId();
    if (pzStart->iFirst != iOwn && pzStart->iFirst > 0) {
        KxmEpPrimitiveRef zCached = FindVertex(pzStart->iFirst);
        if (!zCached.IsEmpty() && static_cast<KxmEpSectionVertex*>(zCached.pRecord)->iLink <= 0)
            return zCached;
    }
    KxmEpPrimitiveRef zCurrent = zVertex;
    const int64_t nMaxSteps = GetSectionCount() + 1;
    for (int64_t k = 0; k < nMaxSteps; ++k) {
        const int64_t iNext = static_cast<KxmEpSectionVertex*>(zCurrent.pRecord)->iLink;
        zCurrent = FindVertex(iNext);
        if (zCurrent.IsEmpty())
            break;
        if (static_cast<KxmEpSectionVertex*>(zCurrent.pRecord)->iLink <= 0) {
            pzStart->iFirst = zCurrent.GetId();
            return zCurrent;
        }
    }
    MogCallEpErrorHook();
    return KxmEpPrimitiveRef();
}

int64_t KxmEpMultiSection::GetRingMasterIdOf(int64_t iVertex) const
{
    const KxmEpPrimitiveRef zMaster = ResolveRingMaster(FindVertex(iVertex));
    return zMaster.IsEmpty() ? KXM_EP_ID_DELETED : zMaster.GetId();
}

bool KxmEpMultiSection::PrepareSection(int64_t iSection, bool bRead) const
{
    KxmEpSection* pzSection = GetSection(iSection);
    if (pzSection == nullptr) {
        MogCallEpErrorHook();
        return false;
    }
    if (!bRead)
        pzSection->m_bChanged = true;
    return true;
}

int32_t KxmEpMultiSection::GetOutOfCoreKey() const
{
    if (m_pzKeyOwner == nullptr) {
        const int32_t nLimit = m_bSwapLimit && GetSectionCount() > SWAP_SECTION_THRESHOLD ? SWAP_LIMIT : -1;
        m_pzKeyOwner = new KxmEpOutOfCoreManagerKeyOwner(KxmEpOutOfCoreManager::AllocateKey(nLimit));
    }
    return static_cast<int32_t>(m_pzKeyOwner->GetKey());
}

KxmEpOutOfCoreAdditionalData* KxmEpMultiSection::GetColumns(KxmEpSection* pzSection, int iFamily,
                                                              uint32_t nKind) const
{
    if (pzSection == nullptr || iFamily < 0 || iFamily > 1 || nKind > 2) {
        MogCallEpErrorHook();
        return nullptr;
    }
    KxmEpOutOfCoreAdditionalData*& pzColumns = pzSection->m_apzColumns[iFamily][nKind];
    if (pzColumns == nullptr)
        pzColumns = new KxmEpOutOfCoreAdditionalData(GetOutOfCoreKey());
    return pzColumns;
}

bool KxmEpMultiSection::FindPrimarySection(const float* afPoint, int64_t* piSection) const
{
    if (afPoint == nullptr || piSection == nullptr || m_nPrimarySection <= 0)
        return false;
    double dBest = std::numeric_limits<double>::max();
    int64_t iBest = -1;
    for (int64_t i = 0; i < m_nPrimarySection && i < GetSectionCount(); ++i) {
        const float* afBox = m_vpzSection[static_cast<size_t>(i)]->m_afBox;
        double d = 0.0;
        for (int j = 0; j < 3; ++j) {
            if (afBox[j] > afBox[j + 3]) {
                d = std::numeric_limits<double>::max() / 2;
                break;
            }
            const double dLow = static_cast<double>(afBox[j]) - afPoint[j];
            const double dHigh = static_cast<double>(afPoint[j]) - afBox[j + 3];
            const double dOut = dLow > 0 ? dLow : (dHigh > 0 ? dHigh : 0.0);
            d += dOut * dOut;
        }
        if (d < dBest) {
            dBest = d;
            iBest = i;
        }
    }
    *piSection = iBest >= 0 ? iBest : 0;
    return true;
}

bool KxmEpMultiSection::IsValid() const
{
    int64_t anCount[3] = {0, 0, 0};
    for (int64_t s = 0; s < GetSectionCount(); ++s) {
        const KxmEpSection& z = *m_vpzSection[static_cast<size_t>(s)];
        if (z.m_vEdge.size() != z.m_vEdgeCorner.size() || z.m_vTriangle.size() != z.m_vTriangleCorner.size() ||
            (m_bFloat && z.m_vfPosition.size() < 3 * z.m_vVertex.size()) ||
            (HasDoubleCoordinates() && z.m_vdPosition.size() < 3 * z.m_vVertex.size()) || z.m_vVertex.empty() ||
            z.m_vVertex[0].iEdge != KXM_EP_ID_DELETED)
            return false;
        int64_t anLive[3] = {0, 0, 0};
        for (uint32_t v = 1; v < z.m_vVertex.size(); ++v) {
            if (!z.IsVertexLive(v))
                continue;
            ++anLive[0];
            const KxmEpPrimitiveRef zMaster = ResolveRingMaster(FindVertex(MogEpMakeId(s, v)));
            if (zMaster.IsEmpty())
                return false;
            if (zMaster.GetId() == MogEpMakeId(s, v))
                ++anCount[0];
        }
        for (uint32_t e = 0; e < z.m_vEdge.size(); ++e) {
            if (!z.IsEdgeLive(e))
                continue;
            ++anLive[1];
            ++anCount[1];
            const auto& ac = z.m_vEdgeCorner[e];
            if (!z.IsVertexLive(ac[0]) || !z.IsVertexLive(ac[1]))
                return false;
            const KxmEpSectionEdge& zEdge = z.m_vEdge[e];
            const int64_t iEdge = MogEpMakeId(s, e);
            std::vector<int64_t> vTriangle;
            if (MogEpIsListCode(zEdge.aiTriangle[0])) {
                if (zEdge.pvTriangle == nullptr)
                    return false;
                vTriangle = *zEdge.pvTriangle;
            } else {
                for (int k = 0; k < 2; ++k) {
                    const int64_t t = z.DecodeReference(zEdge.aiTriangle[k], s);
                    if (t >= 0)
                        vTriangle.push_back(t);
                    else if (t != KXM_EP_ID_NONE || k == 0)
                        return false;
                }
            }
            if (vTriangle.empty())
                return false;
            // Each triangle of the edge names the edge back.
            for (int64_t t : vTriangle) {
                const KxmEpPrimitiveRef zTriangle = FindTriangle(t);
                if (zTriangle.IsEmpty())
                    return false;
                const KxmEpSectionTriangle* pzT = static_cast<KxmEpSectionTriangle*>(zTriangle.pRecord);
                bool bFound = false;
                for (int k = 0; k < 3; ++k)
                    bFound = bFound || zTriangle.pzSection->DecodeReference(pzT->aiEdge[k], zTriangle.iSection) == iEdge;
                if (!bFound)
                    return false;
            }
        }
        for (uint32_t t = 0; t < z.m_vTriangle.size(); ++t) {
            if (!z.IsTriangleLive(t))
                continue;
            ++anLive[2];
            ++anCount[2];
            for (int k = 0; k < 3; ++k) {
                if (!z.IsVertexLive(z.m_vTriangleCorner[t][static_cast<size_t>(k)]))
                    return false;
                if (FindEdge(z.DecodeReference(z.m_vTriangle[t].aiEdge[k], s)).IsEmpty())
                    return false;
            }
        }
        // The placeholder vertex is not counted.
        for (int k = 1; k < 3; ++k)
            if (anLive[k] != z.m_anLive[k])
                return false;
    }
    for (int k = 0; k < 3; ++k)
        if (m_anTotal[k] >= 0 && m_anTotal[k] != anCount[k])
            return false;
    return true;
}

bool KxmEpMultiSection::IsEqualTo(const KxmEpMultiSection& other) const
{
    if (!m_bValid || !other.m_bValid || m_bInsideEdit || other.m_bInsideEdit || !m_bFloat || !other.m_bFloat ||
        m_bDouble != other.m_bDouble || GetSectionCount() != other.GetSectionCount())
        return false;
    for (int k = 0; k < 3; ++k)
        if (m_anTotal[k] != other.m_anTotal[k] || !SameEntries(m_avAttribute[k], other.m_avAttribute[k]))
            return false;
    for (int64_t s = 0; s < GetSectionCount(); ++s) {
        KxmEpSection* pzA = m_vpzSection[static_cast<size_t>(s)];
        KxmEpSection* pzB = other.m_vpzSection[static_cast<size_t>(s)];
        if (!SameRecords(*pzA, *pzB))
            return false;
        for (uint32_t k = 0; k < 3; ++k) {
            if (m_avAttribute[k].empty())
                continue;
            const KxmEpAdditionalData* pzDataA = GetColumns(pzA, 0, k)->GetData();
            if (pzDataA == nullptr)
                return false;
            const KxmEpAdditionalData zCopyA(*pzDataA);
            const KxmEpAdditionalData* pzDataB = other.GetColumns(pzB, 0, k)->GetData();
            if (pzDataB == nullptr || !zCopyA.IsEqual(*pzDataB))
                return false;
        }
    }
    return true;
}

void KxmEpMultiSection::CopyMultiSectionFrom(const KxmEpMultiSection& other)
{
    DeleteSections();
    for (int64_t s = 0; s < other.GetSectionCount(); ++s) {
        AppendSection();
        KxmEpSection* pzTarget = m_vpzSection.back();
        KxmEpSection* pzSource = other.m_vpzSection[static_cast<size_t>(s)];
        pzTarget->CopyRecordsFrom(*pzSource);
        for (int f = 0; f < 2; ++f)
            for (uint32_t k = 0; k < 3; ++k)
                if (pzSource->m_apzColumns[f][k] != nullptr)
                    GetColumns(pzTarget, f, k)->CopyFrom(*pzSource->m_apzColumns[f][k]);
    }
    m_iSectionMask = other.m_iSectionMask;
    m_nPrimarySection = other.m_nPrimarySection;
    m_nSplitSection = other.m_nSplitSection;
    m_nLevel = other.m_nLevel;
    m_nSectionBits = other.m_nSectionBits;
    std::memcpy(m_anTotal, other.m_anTotal, sizeof(m_anTotal));
    m_viSplitAxis = other.m_viSplitAxis;
    for (int k = 0; k < 3; ++k) {
        m_avAttribute[k] = other.m_avAttribute[k];
        m_avWork[k] = other.m_avWork[k];
    }
    std::memcpy(m_anSetInUse, other.m_anSetInUse, sizeof(m_anSetInUse));
    std::memcpy(m_aiSetColumn, other.m_aiSetColumn, sizeof(m_aiSetColumn));
    std::memcpy(m_aaiMapColumn, other.m_aaiMapColumn, sizeof(m_aaiMapColumn));
    m_bValid = other.m_bValid;
    m_bFloat = other.m_bFloat;
    m_bDouble = other.m_bDouble;
}

} // namespace mox
