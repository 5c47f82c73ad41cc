// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpMultiSection.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangleBaseWithPrimitiveAccess.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpOutOfCoreManager.h"
#include "mox_model/ooc/KxmEpOutOfCoreManagerKeyOwner.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace mox {

namespace {

constexpr int64_t SWAP_SECTION_THRESHOLD = 1000;
constexpr int32_t SWAP_LIMIT = 100;
// 2^30 sections would not fit in memory anyway; deeper trees are refused
// before anything is allocated.
constexpr int32_t MAX_DEPTH = 30;

// One hook serves all storages of the process, so setting it for one sets it for the others too.
KxmEpSectionChangeHookFunc s_pfnSectionChangeHook = nullptr;

bool IsEmptyBox(const float* afBox)
{
    // Testing x is enough, because SetEmptyBox inverts all three axes together.
    return afBox[0] > afBox[3];
}

bool IsPointBox(const float* afBox)
{
    // The comparison is exact. An empty box is not a point box, since its ends are the largest
    // float and its negative.
    return afBox[0] == afBox[3] && afBox[1] == afBox[4] && afBox[2] == afBox[5];
}

void SetEmptyBox(float* afBox)
{
    const float fMax = std::numeric_limits<float>::max();
    afBox[0] = afBox[1] = afBox[2] = fMax;
    afBox[3] = afBox[4] = afBox[5] = -fMax;
}

KxmEpNodeBox InvalidNodeBox()
{
    KxmEpNodeBox z;
    SetEmptyBox(z.afBox);
    // Zero makes GetNodeBox compute the box on first use.
    z.nValid = 0;
    return z;
}

} // namespace

// Totals start at -1, which CountByNode reads as not counted yet, and the key owner stays null
// until GetKey is first called.
KxmEpMultiSection::KxmEpMultiSection()
    : m_iSectionMask(0), m_nPrimarySection(0), m_nSplitSection(0), m_nLevel(0), m_nSectionBits(0),
      m_anTotal{-1, -1, -1}, m_anSetInUse{}, m_aiSetColumn{-1, -1, -1}, m_bValid(false), m_bBulkLoading(false),
      m_bInsideEdit(false), m_bCheckable(true), m_bFloat(true), m_bDouble(false), m_bParkWork(true),
      m_bSwapLimit(false), m_pzKeyOwner(nullptr)
{
    for (auto& aiSlot : m_aaiMapColumn)
        for (int32_t& i : aiSlot)
            i = -1;
    // A new storage has two empty leaf sections.
    if (!Initialise(1, true))
        MogCallEpErrorHook();
}

KxmEpMultiSection::~KxmEpMultiSection()
{
    // There is a key only if GetKey was called. It is marked closing before the sections are
    // deleted, and its owner is freed after them.
    if (m_pzKeyOwner != nullptr)
        KxmEpOutOfCoreManager::MarkClosing(static_cast<int32_t>(m_pzKeyOwner->GetKey()));
    DeleteSections();
    delete m_pzKeyOwner;
}

KxmEpSectionChangeHookFunc KxmEpMultiSection::SetSectionChangeHook(KxmEpSectionChangeHookFunc pfnHook)
{
    // The previous hook is returned so that the caller can put it back later.
    const KxmEpSectionChangeHookFunc pfnOld = s_pfnSectionChangeHook;
    s_pfnSectionChangeHook = pfnHook;
    return pfnOld;
}

KxmEpSectionChangeHookFunc KxmEpMultiSection::GetSectionChangeHook()
{
    return s_pfnSectionChangeHook;
}

bool KxmEpMultiSection::Initialise(int32_t nDepth, bool bSmallIds)
{
    // Depth 1 with small ids gives 2 primary sections and the section mask 65535. The depth may
    // not exceed the section bits: 20 is refused with 16 bits but fits into 48.
    const int32_t nSectionBits = bSmallIds ? 16 : 48;
    // Refused before anything is stored: the walks trust the depth and the
    // leaf count to match the section table.
    if (m_bValid || nDepth < 0 || nDepth > MAX_DEPTH || nSectionBits < nDepth)
        return MogEpFail();
    m_nLevel = nDepth;
    m_nSectionBits = nSectionBits;
    m_nPrimarySection = int64_t(1) << nDepth;
    m_iSectionMask = (int64_t(1) << m_nSectionBits) - 1;
    DeleteSections();
    m_nSplitSection = 0;
    for (int64_t i = 0; i < m_nPrimarySection; ++i)
        AppendSection();
    m_vNodeBox.assign(static_cast<size_t>(m_nPrimarySection), InvalidNodeBox());
    // Axis 3 stands for no split axis, and LocateSection fails on a node that still has it.
    m_viSplitAxis.assign(static_cast<size_t>(m_nPrimarySection), 3);
    return true;
}

void KxmEpMultiSection::DeleteSections()
{
    // Flag 0 marks a section that its caller keeps, so only the pointer is dropped. A section
    // without a flag counts as owned.
    for (size_t i = 0; i < m_vpzSection.size(); ++i)
        if (i >= m_viOwned.size() || m_viOwned[i] == 1)
            delete m_vpzSection[i];
    m_vpzSection.clear();
    m_viOwned.clear();
}

int64_t KxmEpMultiSection::AppendSection()
{
    KxmEpSection* pzSection = new KxmEpSection();
    // The table size before the push is the slot the section is about to get, so index and
    // position agree.
    pzSection->SetIndex(static_cast<int64_t>(m_vpzSection.size()));
    pzSection->m_pMultiSection = this;
    // Local vertex 0 is the placeholder: a free vertex at the origin.
    pzSection->m_vVertex.push_back({0, 0, KXM_EP_ID_DELETED, nullptr});
    // The placeholder gets one triple in each coordinate array in use, which keeps these arrays in
    // step with the vertex records.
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
    // Only the section table and the owner flags shrink here; the primary and split counts, node
    // boxes, split axes and totals are the caller's to adjust. An n above the section count just
    // empties the table.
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
    // Depth, section bits and mask keep their values, so nSection has to fit them: LocateSection
    // takes no more steps down than m_nLevel.
    m_nPrimarySection = nSection;
    m_nSplitSection = 0;
    m_viSplitAxis.assign(static_cast<size_t>(nSection), 3);
    m_vNodeBox.assign(static_cast<size_t>(nSection), InvalidNodeBox());
    // Zero, not -1: the totals of the new sections count as known, so the root answers without a
    // walk.
    m_anTotal[0] = m_anTotal[1] = m_anTotal[2] = 0;
}

// ---- records -------------------------------------------------------------------------------

// A ring visits each section at most once, so a walk longer than the
// section count is a cycle that never reaches a master: it stops with an
// error instead of looping.
KxmEpPrimitiveRef KxmEpMultiSection::ResolveRingMaster(const KxmEpPrimitiveRef& zVertex) const
{
    if (zVertex.IsEmpty())
        return zVertex;
    KxmEpSectionVertex* pzStart = static_cast<KxmEpSectionVertex*>(zVertex.pRecord);
    // A link of 0 or less marks the master of a ring, which is its own answer.
    if (pzStart->iLink <= 0)
        return zVertex;
    const int64_t iOwn = zVertex.GetId();
    // iFirst remembers the master found by an earlier walk. It is used only if that vertex can
    // still be found and is still a master; otherwise the ring is walked again.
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
            // The result is kept in the starting record only, even though the method is const.
            // With links 5 to 9 to 12 and 12 as master, a call for 5 stores 12 in record 5 and
            // leaves record 9 alone.
            pzStart->iFirst = zCurrent.GetId();
            return zCurrent;
        }
    }
    MogCallEpErrorHook();
    return KxmEpPrimitiveRef();
}

int64_t KxmEpMultiSection::GetRingMasterIdOf(int64_t iVertex) const
{
    // A vertex that is not found and a ring without a master both come back as KXM_EP_ID_DELETED.
    const KxmEpPrimitiveRef zMaster = ResolveRingMaster(FindVertex(iVertex));
    return zMaster.IsEmpty() ? KXM_EP_ID_DELETED : zMaster.GetId();
}

int64_t KxmEpMultiSection::ResolvePrimary(int64_t iVertex) const
{
    const KxmEpPrimitiveRef zVertex = FindVertex(iVertex);
    // Unlike GetRingMasterIdOf, this hands an id that is not found back unchanged. It also neither
    // reads nor writes the remembered iFirst, so each call walks the links.
    if (zVertex.IsEmpty() || static_cast<const KxmEpSectionVertex*>(zVertex.pRecord)->iLink < 1)
        return iVertex;
    int64_t iCurrent = iVertex;
    for (int64_t k = 0; k <= GetSectionCount(); ++k) {
        const KxmEpPrimitiveRef z = FindVertex(iCurrent);
        if (z.IsEmpty())
            break;
        const int64_t iLink = static_cast<const KxmEpSectionVertex*>(z.pRecord)->iLink;
        if (iLink <= 0)
            return iCurrent;
        iCurrent = iLink;
    }
    // A broken ring has no primary.
    MogCallEpErrorHook();
    return KXM_EP_ID_DELETED;
}

// ---- primitive order ------------------------------------------------------------------------

int64_t KxmEpMultiSection::NextSectionInOrder(int64_t iSection) const
{
    // The order is parent first, then the subtree of child 1, then that of child 2, then the next
    // primary section. If section 0 of two primaries was split into 2 and 3, the order is 0, 2, 3,
    // 1.
    const int64_t nSection = GetSectionCount();
    if (iSection < 0 || iSection >= nSection)
        return -1;
    // Without split sections the order is simply the index.
    if (nSection == m_nPrimarySection)
        return iSection + 1 < nSection ? iSection + 1 : -1;
    const KxmEpSection* pz = m_vpzSection[static_cast<size_t>(iSection)];
    if (pz->HasChildren())
        return pz->m_nChild1;
    int64_t iCurrent = iSection;
    // Climbs until it leaves a first child, whose sibling comes next, or reaches a primary
    // section. The bound stops the climb if the parent links form a cycle.
    for (int64_t k = 0; k <= nSection; ++k) {
        const KxmEpSection* pzCurrent = GetSection(iCurrent);
        if (pzCurrent == nullptr)
            break;
        const int64_t iParent = pzCurrent->m_nParent;
        if (iParent < 0)
            return iCurrent + 1 < m_nPrimarySection ? iCurrent + 1 : -1;
        const KxmEpSection* pzParent = GetSection(iParent);
        if (pzParent == nullptr)
            break;
        if (pzParent->m_nChild1 == iCurrent)
            return pzParent->m_nChild2;
        iCurrent = iParent;
    }
    MogCallEpErrorHook();
    return -1;
}

bool KxmEpMultiSection::IsPresentPrimitive(uint32_t nKind, int64_t iId) const
{
    // A vertex counts only where its section reports it as primary, whereas edges and triangles
    // only have to be live. NextPrimitive applies the same tests, so both agree on what exists.
    if (iId < 0)
        return false;
    const KxmEpSection* pz = GetSection(SectionOf(iId));
    if (pz == nullptr)
        return false;
    const uint32_t l = static_cast<uint32_t>(MogEpLocalOf(iId));
    switch (nKind) {
    case KXM_EP_VERTEX: return pz->IsPrimaryVertex(l);
    case KXM_EP_EDGE: return pz->IsEdgeLive(l);
    case KXM_EP_TRIANGLE: return pz->IsTriangleLive(l);
    default: return false;
    }
}

int64_t KxmEpMultiSection::NextPrimitive(uint32_t nKind, int64_t iCursor) const
{
    const int64_t iEnd = GetEndId();
    // A negative cursor and the end id return themselves, so stepping on after the end stays at
    // the end.
    if (iCursor < 0 || iCursor == iEnd)
        return iCursor;
    if (iCursor > iEnd || nKind > 2)
        return iEnd;
    int64_t s = SectionOf(iCursor);
    if (s >= GetSectionCount()) {
        MogCallEpErrorHook();
        return iEnd;
    }
    // The search starts one past the cursor, so the cursor's own primitive is never returned.
    uint32_t i = static_cast<uint32_t>(MogEpLocalOf(iCursor)) + 1;
    while (s >= 0) {
        const KxmEpSection& z = *m_vpzSection[static_cast<size_t>(s)];
        const uint32_t n = z.GetSlotCount(nKind);
        for (; i < n; ++i) {
            const bool bPresent = nKind == KXM_EP_VERTEX ? z.IsPrimaryVertex(i)
                                  : nKind == KXM_EP_EDGE ? z.IsEdgeLive(i)
                                                         : z.IsTriangleLive(i);
            if (bPresent)
                return MogEpMakeId(s, i);
        }
        // Sections follow in tree order, so ids can go down during a walk: with 0 split into 2 and
        // 3, section 1 comes after 3.
        s = NextSectionInOrder(s);
        i = 0;
    }
    return iEnd;
}

int64_t KxmEpMultiSection::FirstPrimitive(uint32_t nKind) const
{
    // NextPrimitive looks only behind its cursor, so id 0 needs a test of its own.
    return IsPresentPrimitive(nKind, 0) ? 0 : NextPrimitive(nKind, 0);
}

// ---- columns and key -----------------------------------------------------------------------

bool KxmEpMultiSection::PrepareSection(int64_t iSection, bool bRead) const
{
    KxmEpSection* pzSection = GetSection(iSection);
    if (pzSection == nullptr)
        return MogEpFail();
    // A read only checks that the section exists; a write also has to announce the change and drop
    // what was derived from the old contents.
    if (!bRead) {
        // The holder records the section's old state before the first write
        // of an edit (undo); the end of the edit announces it again.
        if (!pzSection->m_bChanged && s_pfnSectionChangeHook != nullptr && pzSection->m_bAttached)
            s_pfnSectionChangeHook(pzSection->m_pOwnerTag);
        // Set after the hook has run. While it stays true, further writes skip the announcement
        // but still invalidate the grids.
        pzSection->m_bChanged = true;
        pzSection->m_bBoxFromBuild = false;
        pzSection->InvalidateGrids();
    }
    return true;
}

uint32_t KxmEpMultiSection::GetKey() const
{
    if (m_pzKeyOwner == nullptr) {
        // The limit is fixed by the first call, so m_bSwapLimit and the primary count must be set
        // before it. With the switch on, 1,024 primary sections get a limit of 100, while 512 get
        // -1.
        const int32_t nLimit = m_bSwapLimit && m_nPrimarySection > SWAP_SECTION_THRESHOLD ? SWAP_LIMIT : -1;
        m_pzKeyOwner = new KxmEpOutOfCoreManagerKeyOwner(KxmEpOutOfCoreManager::AllocateKey(nLimit));
    }
    return m_pzKeyOwner->GetKey();
}

KxmEpOutOfCoreAdditionalData* KxmEpMultiSection::GetColumns(KxmEpSection* pzSection, int iFamily,
                                                              uint32_t nKind) const
{
    if (pzSection == nullptr || iFamily < 0 || iFamily > 1 || nKind > 2) {
        MogCallEpErrorHook();
        return nullptr;
    }
    // This is a reference to the section's own slot, so the object created below is stored there
    // and later calls return the same one.
    KxmEpOutOfCoreAdditionalData*& pzColumns = pzSection->m_apzColumns[iFamily][nKind];
    if (pzColumns == nullptr)
        pzColumns = new KxmEpOutOfCoreAdditionalData(GetOutOfCoreKey());
    return pzColumns;
}

// ---- attaching sections ----------------------------------------------------------------------

bool KxmEpMultiSection::AttachSection(int64_t iIndex, KxmEpSection** ppzSection, void* pTag, bool bPut,
                                      bool bCallerKeeps)
{
    // Works in two directions. With bPut and a section in *ppzSection that section goes into the
    // slot; without bPut and with *ppzSection null the stored section is handed out. Other
    // combinations fail, and so does a storage that is not a
    // KxmEpMultiTriangleBaseWithPrimitiveAccess.
    if (iIndex < 0 || iIndex >= GetSectionCount() || ppzSection == nullptr ||
        dynamic_cast<KxmEpMultiTriangleBaseWithPrimitiveAccess*>(this) == nullptr)
        return MogEpFail();
    const size_t i = static_cast<size_t>(iIndex);
    KxmEpSection* pzSection = nullptr;
    if (bPut && *ppzSection != nullptr) {
        pzSection = *ppzSection;
        // The replaced section is deleted only if it is owned and is a different object, because
        // putting the same section again must not free it.
        if (m_vpzSection[i] != nullptr && m_vpzSection[i] != pzSection && m_viOwned[i] != 0)
            delete m_vpzSection[i];
        m_vpzSection[i] = pzSection;
        m_viOwned[i] = bCallerKeeps ? 0 : 1;
    } else if (!bPut && *ppzSection == nullptr && m_vpzSection[i] != nullptr && m_viOwned[i] != 0) {
        pzSection = m_vpzSection[i];
        *ppzSection = pzSection;
        // With bCallerKeeps the storage goes on using the section but no longer deletes it, and a
        // second request to hand it out fails on the cleared flag.
        m_viOwned[i] = bCallerKeeps ? 0 : 1;
    } else {
        return MogEpFail();
    }
    pzSection->m_pMultiSection = this;
    pzSection->m_pOwnerTag = pTag;
    // From now on PrepareSection and NotifySectionChange pass pTag to the hook for this section.
    pzSection->m_bAttached = true;
    return true;
}

KxmEpSection* KxmEpMultiSection::DetachSection(int64_t iIndex)
{
    if (iIndex < 0 || iIndex >= GetSectionCount()) {
        MogCallEpErrorHook();
        return nullptr;
    }
    const size_t i = static_cast<size_t>(iIndex);
    // An owned section passes to the caller, who must delete it. For one the caller already keeps,
    // the result is null. The slot stays in the table as null, so other sections keep their
    // indices and walks have to expect the gap.
    KxmEpSection* pzSection = m_viOwned[i] != 0 ? m_vpzSection[i] : nullptr;
    m_viOwned[i] = 0;
    m_vpzSection[i] = nullptr;
    return pzSection;
}

bool KxmEpMultiSection::NotifyChange(int64_t iPrimitive, bool bKeepGrids)
{
    if (iPrimitive < 0)
        return MogEpFail();
    return NotifySectionChange(SectionOf(iPrimitive), bKeepGrids);
}

bool KxmEpMultiSection::NotifySectionChange(int64_t iSection, bool bKeepGrids)
{
    KxmEpSection* pzSection = GetSection(iSection);
    if (pzSection == nullptr)
        return MogEpFail();
    if (!bKeepGrids)
        pzSection->InvalidateGrids();
    // The hook runs on each call, whatever m_bChanged says, while PrepareSection calls it only for
    // the first write.
    if (s_pfnSectionChangeHook != nullptr && pzSection->m_bAttached)
        s_pfnSectionChangeHook(pzSection->m_pOwnerTag);
    return true;
}

// ---- top tree --------------------------------------------------------------------------------

KxmEpTreeNode KxmEpMultiSection::GetRootNode() const
{
    KxmEpTreeNode z;
    // A node is named by its last leaf and its leaf count, so it covers leaves index - count + 1
    // to index. With 4 primary sections the root is index 3, count 4; section -1 means that no
    // single section is addressed.
    z.index = m_nPrimarySection - 1;
    z.count = m_nPrimarySection;
    z.section = -1;
    return z;
}

bool KxmEpMultiSection::SplitTreeNode(const KxmEpTreeNode& zNode, KxmEpTreeNode* pzUpper,
                                      KxmEpTreeNode* pzLower) const
{
    // Both outputs get an empty node first, so a failed call leaves count 0 behind rather than old
    // values.
    const KxmEpTreeNode zNone{0, 0, -1};
    if (pzUpper != nullptr)
        *pzUpper = zNone;
    if (pzLower != nullptr)
        *pzLower = zNone;
    // A single leaf cannot be halved. Index 7, count 8 gives the upper half 7, 4 for leaves 4 to 7
    // and the lower half 3, 4 for leaves 0 to 3.
    if (zNode.count <= 1 || pzUpper == nullptr || pzLower == nullptr)
        return MogEpFail();
    *pzUpper = {zNode.index, zNode.count / 2, -1};
    *pzLower = {zNode.index - zNode.count / 2, zNode.count / 2, -1};
    return true;
}

bool KxmEpMultiSection::GetParentNode(const KxmEpTreeNode& zNode, KxmEpTreeNode* pzParent) const
{
    if (pzParent == nullptr)
        return MogEpFail();
    *pzParent = {0, 0, -1};
    // The root and nodes that address a section have no parent here. Otherwise setting the low
    // bits of the index finds the parent's last leaf: index 1, count 2 gives 1 | 3 = 3 with count
    // 4.
    if (zNode.count >= m_nPrimarySection || zNode.section >= 0 || zNode.count < 1)
        return MogEpFail();
    *pzParent = {zNode.index | (2 * zNode.count - 1), 2 * zNode.count, -1};
    return true;
}

int64_t KxmEpMultiSection::ListLeafNodes(std::vector<KxmEpTreeNode>& vNode) const
{
    // Lists the primary sections alone; sections made by splitting them are not included.
    vNode.clear();
    vNode.reserve(static_cast<size_t>(m_nPrimarySection));
    for (int64_t j = 0; j < m_nPrimarySection; ++j)
        vNode.push_back({j, 1, -1});
    return m_nPrimarySection;
}

bool KxmEpMultiSection::GetNodeBox(int64_t iIndex, int64_t nCount, float* afBox) const
{
    if (afBox == nullptr)
        return MogEpFail();
    if (nCount == 1) {
        KxmEpSection* pz = GetSection(iIndex);
        // Leaf boxes live in the sections and are recomputed only when marked dirty.
        if (pz == nullptr || (pz->m_bBoxDirty && !pz->RecomputeBox()))
            return MogEpFail();
        std::memcpy(afBox, pz->m_afBox, 6 * sizeof(float));
        return true;
    }
    if (nCount >= 2) {
        // The id is the first leaf of the node's upper half, which is unique among inner nodes.
        // With 4 leaves the root 3, 4 has id 2, node 1, 2 has id 1 and node 3, 2 has id 3, so
        // entry 0 stays unused. m_viSplitAxis uses the same ids.
        const int64_t iId = iIndex - nCount / 2 + 1;
        if (iId >= 0 && iId < static_cast<int64_t>(m_vNodeBox.size()) &&
            (m_vNodeBox[static_cast<size_t>(iId)].nValid != 0 || ComputeNodeBox(iIndex, nCount))) {
            std::memcpy(afBox, m_vNodeBox[static_cast<size_t>(iId)].afBox, 6 * sizeof(float));
            return true;
        }
    }
    return MogEpFail();
}

bool KxmEpMultiSection::GetNodeBox(const KxmEpTreeNode& zNode, float* afBox) const
{
    // A node that names a section gets that section's own box, which also reaches sections outside
    // the primary range.
    if (zNode.count == 1 && zNode.section >= 0)
        return GetNodeBox(zNode.section, 1, afBox);
    return GetNodeBox(zNode.index, zNode.count, afBox);
}

bool KxmEpMultiSection::ComputeNodeBox(int64_t iIndex, int64_t nCount) const
{
    if (nCount == 1)
        return true;
    const int64_t iId = iIndex - nCount / 2 + 1;
    if (nCount < 2 || iId < 1 || iId >= static_cast<int64_t>(m_vNodeBox.size()))
        return MogEpFail();
    KxmEpNodeBox& zRecord = m_vNodeBox[static_cast<size_t>(iId)];
    if (zRecord.nValid != 0)
        return true;
    float afU[6], afL[6];
    if (nCount == 2) {
        if (!GetNodeBox(iIndex, 1, afU) || !GetNodeBox(iIndex - 1, 1, afL))
            return false;
    } else {
        const int64_t nHalf = nCount / 2;
        // Both halves are computed first, so that the GetNodeBox calls after them find valid
        // records. The recursion ends at count 2, which reads the leaf boxes directly.
        if (!ComputeNodeBox(iIndex, nHalf) || !ComputeNodeBox(iIndex - nHalf, nHalf) ||
            !GetNodeBox(iIndex, nHalf, afU) || !GetNodeBox(iIndex - nHalf, nHalf, afL))
            return false;
    }
    // Empty sections have point boxes (at their old centre): a point child
    // does not widen its parent.
    float* afBox = zRecord.afBox;
    // If both halves are empty, the copied one is empty as well, and so is the node.
    if (IsEmptyBox(afU) || IsEmptyBox(afL)) {
        std::memcpy(afBox, IsEmptyBox(afU) ? afL : afU, sizeof(afU));
    } else if (!IsPointBox(afU) && !IsPointBox(afL)) {
        for (int j = 0; j < 3; ++j) {
            afBox[j] = std::min(afU[j], afL[j]);
            afBox[j + 3] = std::max(afU[j + 3], afL[j + 3]);
        }
    } else if (IsPointBox(afL) && !IsPointBox(afU)) {
        std::memcpy(afBox, afU, sizeof(afU));
    } else if (IsPointBox(afU) && !IsPointBox(afL)) {
        std::memcpy(afBox, afL, sizeof(afL));
    } else {
        // Two points give their midpoint, for example x = 2 and x = 6 give 4, so the node is again
        // a point box and does not widen its own parent.
        for (int j = 0; j < 3; ++j)
            afBox[j] = afBox[j + 3] = (afU[j] + afL[j]) / 2;
    }
    zRecord.nValid = 1;
    return true;
}

void KxmEpMultiSection::InvalidateNodeBoxesAbove(int64_t iLeaf)
{
    // Only primary sections are leaves of this tree; any other index is ignored.
    if (iLeaf < 0 || iLeaf >= m_nPrimarySection)
        return;
    for (int64_t nCount = 2; nCount <= m_nPrimarySection; nCount *= 2) {
        // Setting the low bits gives the last leaf of each ancestor. For leaf 4 of 8 the counts 2,
        // 4, 8 give indices 5, 7, 7 and ids 5, 6, 4. Only the flags are cleared; GetNodeBox
        // recomputes the boxes when asked.
        const int64_t iIndex = iLeaf | (nCount - 1);
        const int64_t iId = iIndex - nCount / 2 + 1;
        if (iId >= 0 && iId < static_cast<int64_t>(m_vNodeBox.size()))
            m_vNodeBox[static_cast<size_t>(iId)].nValid = 0;
    }
}

bool KxmEpMultiSection::LocateSection(const float* afPoint, int64_t* piSection) const
{
    // The result is a primary section, even if that section has been split. It is preset to
    // KXM_EP_ID_DELETED, so a failure leaves no stale index behind.
    if (piSection != nullptr)
        *piSection = KXM_EP_ID_DELETED;
    if (afPoint == nullptr || piSection == nullptr)
        return MogEpFail();
    KxmEpTreeNode zNode = GetRootNode();
    float afRoot[6];
    // The values in afRoot are not used again; the call makes the search fail early if a box
    // cannot be computed.
    if (!GetNodeBox(zNode, afRoot))
        return false;
    const int64_t nSection = GetSectionCount();
    for (int32_t nStep = 0;;) {
        const int64_t iId = zNode.index - zNode.count / 2 + 1;
        const int64_t iLower = zNode.index - zNode.count / 2;
        // Checked at each step: the walk may not go deeper than m_nLevel, the node needs an axis
        // from 0 to 2, and both halves must lie inside the section table.
        if (zNode.count < 2 || nStep >= m_nLevel || iId < 0 || iId >= static_cast<int64_t>(m_viSplitAxis.size()) ||
            m_viSplitAxis[static_cast<size_t>(iId)] > 2 || m_viSplitAxis[static_cast<size_t>(iId)] < 0 ||
            zNode.index >= nSection || iLower < 0 || iLower >= nSection)
            return MogEpFail();
        const int a = m_viSplitAxis[static_cast<size_t>(iId)];
        float afU[6], afL[6];
        KxmEpTreeNode zUpper, zLower;
        if (!SplitTreeNode(zNode, &zUpper, &zLower) || !GetNodeBox(zUpper, afU) || !GetNodeBox(zLower, afL))
            return false;
        const bool bUpperEmpty = IsEmptyBox(afU), bLowerEmpty = IsEmptyBox(afL);
        const float fPoint = afPoint[a];
        // The half whose box centre is nearer along the split axis wins, and a tie goes to the
        // lower one. With lower 0..4 and upper 4..10 the centres are 2 and 7, so 5 goes up, while
        // 4.4 goes down although it lies inside the upper box.
        const bool bUpper = !bUpperEmpty && (bLowerEmpty || std::fabs(fPoint - (afL[a] + afL[a + 3]) * 0.5f) >
                                                                std::fabs(fPoint - (afU[a] + afU[a + 3]) * 0.5f));
        if (zNode.count == 2) {
            if (bUpperEmpty && bLowerEmpty)
                return MogEpFail();
            *piSection = bUpper ? zNode.index : zNode.index - 1;
            return true;
        }
        // Two empty halves above the last level give section 0 as a successful answer, whereas two
        // empty leaves at the last level are an error.
        if (bUpperEmpty && bLowerEmpty) {
            *piSection = 0;
            return true;
        }
        ++nStep;
        zNode = bUpper ? zUpper : zLower;
    }
}

int64_t KxmEpMultiSection::CountByNode(const KxmEpTreeNode& zNode, int iKind) const
{
    // A node that would start before leaf 0, such as index 0 with count 2, holds nothing.
    if (zNode.index + 1 < zNode.count)
        return 0;
    const KxmEpTreeNode zRoot = GetRootNode();
    // Only the root's count is remembered, in m_anTotal, which is why a const method writes to it;
    // -1 means not counted yet.
    int64_t& nTotal = const_cast<int64_t&>(m_anTotal[iKind]);
    if (zNode.index == zRoot.index && zNode.count == zRoot.count && zNode.section == zRoot.section) {
        if (nTotal >= 0)
            return nTotal;
        int64_t n = 0;
        // For the root all sections are summed, split ones included, without following the tree;
        // detached slots are null and skipped.
        for (const KxmEpSection* pz : m_vpzSection)
            if (pz != nullptr)
                n += pz->m_anLive[iKind];
        nTotal = n;
        return n;
    }
    int64_t n = 0;
    std::vector<int64_t> vSection;
    // Only leaves that exist are visited, whatever the node says.
    const int64_t iFirst = std::max<int64_t>(0, zNode.index - zNode.count + 1);
    const int64_t iLast = std::min<int64_t>(zNode.index, m_nPrimarySection - 1);
    for (int64_t j = iFirst; j <= iLast; ++j) {
        const KxmEpSection* pzLeaf = GetSection(j);
        if (pzLeaf == nullptr)
            continue;
        vSection.clear();
        // If the subtree cannot be collected, the count falls back to the leaf section alone,
        // after the error hook has been called.
        if (!pzLeaf->CollectSubtree(vSection)) {
            MogCallEpErrorHook();
            vSection.assign(1, j);
        }
        for (int64_t s : vSection) {
            const KxmEpSection* pz = GetSection(s);
            if (pz != nullptr)
                n += pz->m_anLive[iKind];
        }
    }
    return n;
}

int64_t KxmEpMultiSection::CountVertices(const KxmEpTreeNode& zNode) const
{
    return CountByNode(zNode, 0);
}

int64_t KxmEpMultiSection::CountEdges(const KxmEpTreeNode& zNode) const
{
    return CountByNode(zNode, 1);
}

int64_t KxmEpMultiSection::CountTriangles(const KxmEpTreeNode& zNode) const
{
    return CountByNode(zNode, 2);
}

// ---- copies ----------------------------------------------------------------------------------

bool KxmEpMultiSection::CopyMultiSection(const KxmEpMultiSection& zSource, KxmEpMultiSection& zTarget)
{
    // Without this test a copy onto itself would delete its own source in the next step.
    if (&zSource == &zTarget)
        return true;
    zTarget.DeleteSections();
    for (int64_t& n : zTarget.m_anTotal)
        n = -1;
    zTarget.m_vNodeBox.clear();
    zTarget.m_viSplitAxis.clear();
    zTarget.m_nPrimarySection = 0;
    zTarget.m_nSplitSection = 0;
    zTarget.m_nLevel = 0;
    zTarget.m_nSectionBits = 0;
    zTarget.m_iSectionMask = 0;
    for (int k = 0; k < 3; ++k) {
        zTarget.m_avAttribute[k].clear();
        zTarget.m_avWork[k].clear();
    }
    // These values hold while the copy runs and stay if it fails, so a partial target is marked as
    // not valid and inside an edit.
    zTarget.m_bValid = false;
    zTarget.m_bInsideEdit = true;
    zTarget.m_bCheckable = false;
    zTarget.m_bFloat = zTarget.m_bDouble = false;
    // All copied sections use the target's own key, not the source's.
    const int32_t nKey = static_cast<int32_t>(zTarget.GetKey());
    for (int64_t j = 0; j < zSource.GetSectionCount(); ++j) {
        KxmEpSection* pzTarget = new KxmEpSection();
        pzTarget->SetIndex(j);
        zTarget.m_vpzSection.push_back(pzTarget);
        // Stored and marked as owned before the copy, so a failure leaves nothing unowned. The
        // target owns all its sections, even where the source's belong to a caller.
        zTarget.m_viOwned.push_back(1);
        const KxmEpSection* pzSource = zSource.m_vpzSection[static_cast<size_t>(j)];
        // A detached source section, whose slot is null, makes the whole copy fail.
        if (pzSource == nullptr || !KxmEpSection::CopySection(*pzSource, *pzTarget, nKey))
            return MogEpFail();
        pzTarget->m_pMultiSection = &zTarget;
    }
    // The sections were copied one for one under the same indices, so totals, node boxes and split
    // axes can be taken over without recomputing them.
    std::memcpy(zTarget.m_anTotal, zSource.m_anTotal, sizeof(zTarget.m_anTotal));
    zTarget.m_vNodeBox = zSource.m_vNodeBox;
    zTarget.m_viSplitAxis = zSource.m_viSplitAxis;
    zTarget.m_nPrimarySection = zSource.m_nPrimarySection;
    zTarget.m_nSplitSection = zSource.m_nSplitSection;
    zTarget.m_nLevel = zSource.m_nLevel;
    zTarget.m_nSectionBits = zSource.m_nSectionBits;
    zTarget.m_iSectionMask = zSource.m_iSectionMask;
    for (int k = 0; k < 3; ++k) {
        zTarget.m_avAttribute[k] = zSource.m_avAttribute[k];
        zTarget.m_avWork[k] = zSource.m_avWork[k];
    }
    std::memcpy(zTarget.m_anSetInUse, zSource.m_anSetInUse, sizeof(zTarget.m_anSetInUse));
    std::memcpy(zTarget.m_aiSetColumn, zSource.m_aiSetColumn, sizeof(zTarget.m_aiSetColumn));
    std::memcpy(zTarget.m_aaiMapColumn, zSource.m_aaiMapColumn, sizeof(zTarget.m_aaiMapColumn));
    // The source's flags replace the temporary ones only now that everything has been copied.
    // m_bBulkLoading, m_bParkWork and m_bSwapLimit keep the target's own values.
    zTarget.m_bValid = zSource.m_bValid;
    zTarget.m_bInsideEdit = zSource.m_bInsideEdit;
    zTarget.m_bCheckable = zSource.m_bCheckable;
    zTarget.m_bFloat = zSource.m_bFloat;
    zTarget.m_bDouble = zSource.m_bDouble;
    return true;
}

} // namespace mox
