// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpMultiTriangleBaseWithPrimitiveOperation.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpIdListPool.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace mox {

namespace {

// Entry 0 of an external table is not handed out, because a return of 0 means failure and a
// reference of 0 would read as a local index. A new table of 101 entries therefore offers slots 1
// to 100.
constexpr size_t EXTERNAL_INITIAL = 101;
// The last slot is 30000, matching the ranges in FreeExternalSlot and FreeReference. Its negated
// value, -30000, still fits the int16_t that stores a reference.
constexpr size_t EXTERNAL_MAX = 30001;
// Bounds the search for a free slot. In a table of 101 entries, 100 probes visit slots 1 to 100
// once; in a larger one a free slot may go unseen and the table grows instead.
constexpr uint32_t EXTERNAL_PROBES = 100;

// Linear search; the lists it is used on are the edges round a vertex, the triangles at an edge,
// or the three sides of a triangle.
bool Contains(const std::vector<int64_t>& v, int64_t i)
{
    return std::find(v.begin(), v.end(), i) != v.end();
}

// Replaces the entry by the last one (order is not kept).
bool RemoveEntry(std::vector<int64_t>& v, int64_t i)
{
    // Only the first match is removed, which is enough because the add methods refuse duplicates.
    const auto it = std::find(v.begin(), v.end(), i);
    if (it == v.end())
        return false;
    *it = v.back();
    v.pop_back();
    return true;
}

} // namespace

// ---- dirty-element cache -----------------------------------------------------------

KxmEpDirtyElementCache::KxmEpDirtyElementCache() : m_nCount(0)
{
    Reset(true);
}

// Files the element under a bucket chosen by its local index and, within that, under its section.
// Each bucket remembers the two sections used last, so runs of edits in the same sections skip the
// map lookup. The remembered pointers rely on the map leaving its values in place when it inserts.
void KxmEpDirtyElementCache::MarkDirty(int64_t iSection, uint16_t iLocal)
{
    // The low six bits pick one of 64 buckets: local index 130 goes to bucket 2, together with 2,
    // 66 and 194.
    Bucket& zBucket = m_aBucket[iLocal & 63];
    std::vector<uint16_t>* pvList = nullptr;
    if (zBucket.aiRecent[0] == iSection) {
        pvList = zBucket.apvRecent[0];
    } else if (zBucket.aiRecent[1] == iSection) {
        // Index 0 holds the most recently used section. Identifier and pointer have to be swapped
        // together, since the test above trusts the one to describe the other.
        std::swap(zBucket.aiRecent[0], zBucket.aiRecent[1]);
        std::swap(zBucket.apvRecent[0], zBucket.apvRecent[1]);
        pvList = zBucket.apvRecent[0];
    } else {
        // Creates an empty list for a section not seen before. The section pushed out of position
        // 1 keeps its list in the map and only loses the shortcut.
        pvList = &zBucket.mapSection[iSection];
        zBucket.aiRecent[1] = zBucket.aiRecent[0];
        zBucket.apvRecent[1] = zBucket.apvRecent[0];
        zBucket.aiRecent[0] = iSection;
        zBucket.apvRecent[0] = pvList;
    }
    if (pvList->empty() && pvList->capacity() < 50)
        pvList->reserve(50);
    // An element is often marked repeatedly during one edit. The search stays short because at
    // most 1024 uint16_t values share a bucket.
    if (std::find(pvList->begin(), pvList->end(), iLocal) == pvList->end()) {
        pvList->push_back(iLocal);
        ++m_nCount;
    }
}

// With bAll the whole cache is emptied. Otherwise the lists of the two recent sections of each
// bucket survive, which are exactly the ones NormaliseAdjacency(false) skips, so their elements
// are still waiting for a later pass.
void KxmEpDirtyElementCache::Reset(bool bAll)
{
    for (Bucket& zBucket : m_aBucket) {
        if (bAll) {
            zBucket.mapSection.clear();
            // The remembered pointers lead into the map just cleared, so they must go with it. The
            // value -1 matches no section number.
            zBucket.aiRecent[0] = zBucket.aiRecent[1] = -1;
            zBucket.apvRecent[0] = zBucket.apvRecent[1] = nullptr;
            continue;
        }
        for (auto it = zBucket.mapSection.begin(); it != zBucket.mapSection.end();) {
            if (it->first == zBucket.aiRecent[0] || it->first == zBucket.aiRecent[1])
                ++it;
            else
                it = zBucket.mapSection.erase(it);
        }
    }
    // The count restarts even when recent lists are kept. It then tells how many elements were
    // newly marked since the last reset, which is what the edit scope compares with its
    // thresholds.
    m_nCount = 0;
}

// ---- construction -----------------------------------------------------------------------

KxmEpMultiTriangleBaseWithPrimitiveOperation::KxmEpMultiTriangleBaseWithPrimitiveOperation()
    : m_nScopeDepth(0), m_nHoldCount(0)
{
    // Cache 0 collects vertices and cache 1 collects edges; NormaliseAdjacency relies on that
    // assignment.
    m_apzCache[0].reset(new KxmEpDirtyElementCache());
    m_apzCache[1].reset(new KxmEpDirtyElementCache());
}

KxmEpMultiTriangleBaseWithPrimitiveOperation::~KxmEpMultiTriangleBaseWithPrimitiveOperation() = default;

// Returns null for an index other than 0 or 1. A cache released by FreeDirtyCaches is made again
// on demand, so callers with a valid index can use the result directly.
KxmEpDirtyElementCache* KxmEpMultiTriangleBaseWithPrimitiveOperation::GetDirtyCache(int iCache)
{
    if (iCache < 0 || iCache > 1)
        return nullptr;
    if (m_apzCache[iCache] == nullptr)
        m_apzCache[iCache].reset(new KxmEpDirtyElementCache());
    return m_apzCache[iCache].get();
}

void KxmEpMultiTriangleBaseWithPrimitiveOperation::FreeDirtyCaches()
{
    // While a scope is open the caches list the elements still in their editing form. Dropping
    // them then would leave those elements without normalisation at the end of the scope.
    if (m_nScopeDepth != 0)
        return;
    m_apzCache[0].reset();
    m_apzCache[1].reset();
}

// ---- edit scope and hold -----------------------------------------------------------------

KxmEpMultiTriangleEditScope::KxmEpMultiTriangleEditScope(KxmEpMultiTriangleBaseWithPrimitiveOperation* pzStorage)
    : m_pzStorage(pzStorage), m_bHolds(false)
{
    // Without a storage the scope does nothing, and its destructor returns early on the same null
    // pointer.
    if (pzStorage == nullptr) {
        MogCallEpErrorHook();
        return;
    }
    // Only the outermost scope sets the inside-edit flag and takes the section hold. Inner ones
    // just deepen the nesting, so the sections are finished once for the whole group of edits.
    if (pzStorage->m_nScopeDepth == 0) {
        pzStorage->m_bInsideEdit = true;
        pzStorage->AcquireSectionHold();
        m_bHolds = true;
    }
    ++pzStorage->m_nScopeDepth;
}

// Closing the outermost scope returns the marked elements to their resting form, empties both
// caches and then releases the hold. This also happens when the edit inside the scope returned
// early with a failure.
KxmEpMultiTriangleEditScope::~KxmEpMultiTriangleEditScope()
{
    if (m_pzStorage == nullptr)
        return;
    KxmEpMultiTriangleBaseWithPrimitiveOperation& z = *m_pzStorage;
    // Decremented before the test, so a depth of 0 identifies the outermost scope.
    --z.m_nScopeDepth;
    if (z.m_nScopeDepth == 0) {
        if (!z.NormaliseAdjacency(true))
            MogCallEpErrorHook();
        // The caches may be emptied only after NormaliseAdjacency, which walks their lists to find
        // the elements. The hold is released last, so that FinishSections sees the sections after
        // normalisation has made its changes.
        z.GetDirtyCache(0)->Reset(true);
        z.GetDirtyCache(1)->Reset(true);
        if (m_bHolds)
            z.ReleaseSectionHold();
        z.m_bInsideEdit = false;
        return;
    }
    // An inner scope also cleans up once the caches have grown: more than 2500 newly marked
    // vertices (2 * 2501 = 5002 > 5000) or more than 7500 edges. This limits the memory held by
    // list forms in a long batch of edits.
    if (2 * z.GetDirtyCache(0)->GetCount() > 5000 || 2 * z.GetDirtyCache(1)->GetCount() > 15000) {
        if (!z.NormaliseAdjacency(false))
            MogCallEpErrorHook();
        // Must use false like the pass above, since the elements of the recent sections have not
        // been normalised and have to stay listed.
        z.GetDirtyCache(0)->Reset(false);
        z.GetDirtyCache(1)->Reset(false);
    }
}

// Holds are counted, so a caller can keep one across several edit scopes and postpone
// FinishSections until the last release.
void KxmEpMultiTriangleBaseWithPrimitiveOperation::AcquireSectionHold()
{
    ++m_nHoldCount;
}

void KxmEpMultiTriangleBaseWithPrimitiveOperation::ReleaseSectionHold()
{
    // A release without a matching hold is reported and ignored, which keeps the counter from
    // going negative.
    if (m_nHoldCount <= 0) {
        MogCallEpErrorHook();
        return;
    }
    if (--m_nHoldCount == 0)
        FinishSections();
}

// A section finishes its edit by rebuilding its box and dropping its grids.
// A top-level leaf's box covers its split tree, so a change below it makes
// the leaf recompute too; the node boxes above a changed leaf are dropped.
// Only sections prepared for writing have anything to rebuild.
void KxmEpMultiTriangleBaseWithPrimitiveOperation::FinishSections()
{
    std::vector<int64_t> vLeaf;
    // Runs from the highest number down. SplitLeafSection appends the children after the section
    // they come from, so changed children are handled before their parent.
    for (int64_t s = GetSectionCount() - 1; s >= 0; --s) {
        KxmEpSection* pz = m_vpzSection[static_cast<size_t>(s)];
        if (pz == nullptr || !pz->m_bChanged)
            continue;
        // Cleared so that the next edit starts afresh and a section without new changes is skipped
        // then.
        pz->m_bChanged = false;
        // (A box the one-pass build formed is the one a scan would give.)
        if (!pz->m_bBoxFromBuild) {
            pz->m_bBoxDirty = true;
            if (!pz->RecomputeBox())
                MogCallEpErrorHook();
        }
        // The flag excuses the section from one scan only; after a later edit the box is computed
        // again.
        pz->m_bBoxFromBuild = false;
        NotifySectionChange(s, false);
        // Climbs the parent links to the top of the split tree. The step count is bounded by the
        // number of sections, so a damaged chain of parents cannot loop without end.
        int64_t iTop = s;
        for (int64_t k = 0; k <= GetSectionCount() && iTop >= 0 && GetSection(iTop) != nullptr &&
                            GetSection(iTop)->m_nParent >= 0;
             ++k)
            iTop = GetSection(iTop)->m_nParent;
        // Only sections numbered below m_nPrimarySection count as top-level leaves here; others
        // have no entry in the second pass.
        if (iTop >= 0 && iTop < m_nPrimarySection)
            vLeaf.push_back(iTop);
    }
    // A second pass, because a leaf's box takes in its split tree and is only worth computing when
    // the changed sections below have their own boxes. A leaf without children already got its box
    // in the first pass, but the node boxes above it are dropped in either case.
    for (int64_t iLeaf : vLeaf) {
        KxmEpSection* pz = GetSection(iLeaf);
        if (pz != nullptr && pz->HasChildren()) {
            pz->m_bBoxDirty = true;
            if (!pz->RecomputeBox())
                MogCallEpErrorHook();
        }
        InvalidateNodeBoxesAbove(iLeaf);
    }
}

// ---- change record --------------------------------------------------------------------------

void KxmEpMultiTriangleBaseWithPrimitiveOperation::ResetChangeRecord()
{
    m_zRecord = ChangeRecord();
}

// Kind 0 is a vertex, 1 an edge and 2 a triangle. Identifiers are collected in one set per kind,
// while the limit applies to the sum over the three.
void KxmEpMultiTriangleBaseWithPrimitiveOperation::RecordChange(int iKind, int64_t iId)
{
    if (!m_zRecord.bRecording)
        return;
    // Checked before the insertion, so with a limit of 3 the first three distinct identifiers are
    // kept and the next call drops the record, even for an identifier already in it.
    if (m_zRecord.nCount >= m_zRecord.nLimit) {
        // Overflow: the client refreshes everything instead.
        const int32_t nCount = m_zRecord.nCount;
        m_zRecord = ChangeRecord();
        // The count survives the overflow. StartChangeRecord takes a positive count without
        // recording as a result not yet collected.
        m_zRecord.nCount = nCount;
        return;
    }
    // The copies of a ring are recorded under the master's identifier, so a vertex appears once
    // whichever copy was touched. If no master is found, the identifier is kept as given.
    if (iKind == 0)
        iId = GetRingMasterIdOf(iId) >= 0 ? GetRingMasterIdOf(iId) : iId;
    if (m_zRecord.aset[iKind].insert(iId).second)
        ++m_zRecord.nCount;
}

// Three cases, all returning true: a running record only gets the new limit; a record that
// overflowed or was invalidated, with a positive count, stays as it is until StopChangeRecord;
// otherwise recording starts with empty sets.
bool KxmEpMultiTriangleBaseWithPrimitiveOperation::StartChangeRecord(int32_t nLimit)
{
    if (m_zRecord.bRecording) {
        m_zRecord.nLimit = nLimit;
        return true;
    }
    if (m_zRecord.nCount > 0)
        return true;
    m_zRecord = ChangeRecord();
    m_zRecord.bRecording = true;
    m_zRecord.nLimit = nLimit;
    return true;
}

// Hands the collected sets to the caller and ends the record. The result is true only if recording
// was still running; after an overflow or an invalidation it is false and the sets come back
// empty, so the caller has to refresh everything.
bool KxmEpMultiTriangleBaseWithPrimitiveOperation::StopChangeRecord(std::set<int64_t>* psetVertex,
                                                                    std::set<int64_t>* psetEdge,
                                                                    std::set<int64_t>* psetTriangle)
{
    // Read before ResetChangeRecord below clears the flag.
    const bool bComplete = m_zRecord.bRecording;
    std::set<int64_t>* apset[3] = {psetVertex, psetEdge, psetTriangle};
    for (int k = 0; k < 3; ++k) {
        if (apset[k] == nullptr)
            continue;
        apset[k]->clear();
        // Swapping avoids copying a possibly large set. A kind whose pointer is null is discarded
        // by the reset below.
        apset[k]->swap(m_zRecord.aset[k]);
    }
    ResetChangeRecord();
    return bComplete;
}

// Used when a change touches too much to list. A running record is turned into the same state as
// an overflow.
void KxmEpMultiTriangleBaseWithPrimitiveOperation::InvalidateChangeRecord()
{
    if (m_zRecord.bRecording) {
        const int32_t nLimit = m_zRecord.nLimit;
        m_zRecord = ChangeRecord();
        // Setting the count to the limit makes the record look full, so for a positive limit
        // StartChangeRecord will not restart it before the client has called StopChangeRecord.
        m_zRecord.nCount = nLimit;
    }
    // Set after the assignment above, which would otherwise overwrite it. The flag also lets
    // AddTriangle take its faster path, as no detailed record is kept.
    m_zRecord.bInvalidated = true;
}

// Readies the storage for a change of all coordinates: the record is invalidated instead of
// listing all elements, and each section is prepared for writing. Returns the number of sections.
int64_t KxmEpMultiTriangleBaseWithPrimitiveOperation::PrepareForTransform()
{
    InvalidateChangeRecord();
    for (int64_t s = 0; s < GetSectionCount(); ++s)
        PrepareSection(s, false);
    return GetSectionCount();
}

// ---- external slots and references -----------------------------------------------------

uint16_t KxmEpMultiTriangleBaseWithPrimitiveOperation::AllocateExternalSlot(KxmEpSection* pzSection, int64_t iId)
{
    // The slot number returned is at least 1 on success and 0 on failure, either for a missing
    // section or for a full table.
    if (pzSection == nullptr)
        return 0;
    std::vector<int64_t>& v = pzSection->m_vExternal;
    // The table is built on first use, so a section without references to other sections has none.
    if (v.empty())
        v.assign(EXTERNAL_INITIAL, -1);
    // The search continues behind the slot found last and wraps from the end to 1, skipping 0.
    // With 101 entries and the cursor at 100, i becomes 101 and is set back to 1. Freed slots are
    // thus reused without rescanning the occupied beginning each time.
    for (uint32_t k = 0; k < EXTERNAL_PROBES; ++k) {
        uint32_t i = static_cast<uint32_t>(pzSection->m_iExternalCursor) + 1;
        if (i >= v.size())
            i = 1;
        pzSection->m_iExternalCursor = static_cast<uint16_t>(i);
        if (v[i] < 0) {
            v[i] = iId;
            return static_cast<uint16_t>(i);
        }
    }
    // Reached when the probes found nothing free. At 30001 entries the table may not grow, because
    // slot 30001 would fall outside the range reserved for slot references.
    if (v.size() >= EXTERNAL_MAX)
        return 0;
    v.push_back(iId);
    return static_cast<uint16_t>(v.size() - 1);
}

void KxmEpMultiTriangleBaseWithPrimitiveOperation::FreeExternalSlot(KxmEpSection* pzSection, int32_t iSlot)
{
    // Slot 0 and slots above 30000 are not valid, and neither is one beyond the current table.
    // Such a call is reported and changes nothing.
    if (pzSection == nullptr || iSlot < 1 || iSlot > 30000 || static_cast<size_t>(iSlot) >= pzSection->m_vExternal.size()) {
        MogCallEpErrorHook();
        return;
    }
    pzSection->m_vExternal[static_cast<size_t>(iSlot)] = -1;
}

void KxmEpMultiTriangleBaseWithPrimitiveOperation::FreeReference(KxmEpSection* pzSection, int16_t iRef)
{
    // Only values from -1 to -30000 name a slot. Local indexes are zero or positive, and codes
    // such as KXM_EP_ID_NONE have to lie below -30000 to be left alone, so callers may pass any
    // stored reference.
    if (iRef < 0 && iRef >= -30000)
        FreeExternalSlot(pzSection, -iRef);
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::EncodeReference(KxmEpSection* pzSection, int64_t iSection,
                                                                   int64_t iId, int16_t* piRef)
{
    // A reference takes one of three forms: a negative code is stored unchanged, an element of the
    // same section by its local index, and an element elsewhere as a negated slot. Local index 12
    // becomes 12, while an outside element put into slot 7 becomes -7.
    if (iId < 0) {
        *piRef = static_cast<int16_t>(iId);
        return true;
    }
    if (SectionOf(iId) == iSection) {
        *piRef = static_cast<int16_t>(MogEpLocalOf(iId));
        return true;
    }
    // A new slot is taken even if the identifier already has one in this table. Each reference
    // thus owns its slot, and FreeReference can release it without looking for other users.
    const uint16_t iSlot = AllocateExternalSlot(pzSection, iId);
    if (iSlot == 0)
        return MogEpFail();
    *piRef = static_cast<int16_t>(-static_cast<int32_t>(iSlot));
    return true;
}

// ---- list forms ------------------------------------------------------------------------------

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::MakeVertexListForm(const KxmEpPrimitiveRef& zVertex)
{
    // Switches a vertex from one stored edge, from which the star is walked, to an explicit list
    // of edges. The list stays right while the triangles around the vertex change, which a walk
    // would not. NormaliseVertex is the way back.
    const KxmEpPrimitiveRef zMaster = ResolveRingMaster(zVertex);
    if (zMaster.IsEmpty())
        return MogEpFail();
    const int64_t iEdge = MogEpVertexOf(zMaster)->iEdge;
    // A deleted vertex has no star to list, and one already being edited keeps its list. A settled
    // list passes on, since its code still has to change.
    if (iEdge == KXM_EP_ID_DELETED || (MogEpIsListCode(iEdge) && iEdge != KXM_EP_LIST_SETTLED))
        return true;
    std::vector<int64_t> vStar;
    // The star is gathered before any copy is written, because it is found through the very field
    // that is replaced below. A vertex without edges skips this and gets an empty list.
    if (iEdge >= 0 && !GetVertexStar(zMaster.GetId(), vStar, nullptr))
        return false;
    // Each copy in the ring holds its own list with the same content, so the edges can be read
    // from whichever copy is at hand.
    return ForEachRingCopy(zMaster, [&](const KxmEpPrimitiveRef& zCopy) {
        PrepareSection(zCopy.iSection, false);
        KxmEpSectionVertex* p = MogEpVertexOf(zCopy);
        // A settled vertex already has its full list, so only the code changes.
        if (iEdge == KXM_EP_LIST_SETTLED) {
            p->iEdge = KXM_EP_LIST_EDIT_SETTLED;
            return true;
        }
        if (p->pvEdge == nullptr)
            p->pvEdge = KxmEpIdListPool::VertexPool().Take();
        *p->pvEdge = vStar;
        p->iEdge = KXM_EP_LIST_EDIT;
        return true;
    });
}

// Edge counterpart of MakeVertexListForm: the two stored triangle references become an explicit
// list, which can hold three or more triangles. NormaliseEdge is the way back. Edges have no
// copies, so only this one record changes.
void KxmEpMultiTriangleBaseWithPrimitiveOperation::MakeEdgeListForm(const KxmEpPrimitiveRef& zEdge)
{
    if (zEdge.IsEmpty())
        return;
    KxmEpSectionEdge* p = MogEpEdgeOf(zEdge);
    const int16_t iFirst = p->aiTriangle[0];
    if (iFirst == KXM_EP_LIST_SETTLED) {
        p->aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_EDIT_SETTLED);
        return;
    }
    if (MogEpIsListCode(iFirst))
        return;
    int64_t t0 = 0, t1 = 0;
    // The triangles are read before their references are released: a freed slot holds -1 and would
    // lose the identifier.
    GetTwoTriangles(zEdge, &t0, &t1);
    FreeReference(zEdge.pzSection, p->aiTriangle[0]);
    FreeReference(zEdge.pzSection, p->aiTriangle[1]);
    if (p->pvTriangle == nullptr)
        p->pvTriangle = KxmEpIdListPool::EdgePool().Take();
    // Emptied first, since the list may be one the edge already had or one taken from the pool.
    p->pvTriangle->clear();
    if (t0 >= 0)
        p->pvTriangle->push_back(t0);
    // The same triangle can come back in both places, and the list must not name it twice.
    if (t1 >= 0 && t1 != t0)
        p->pvTriangle->push_back(t1);
    // The code in the first field marks the list form. The second field is then no longer a
    // reference, and the places that free references check the code first.
    p->aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_EDIT);
    p->aiTriangle[1] = static_cast<int16_t>(KXM_EP_ID_DELETED);
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::SetEdgeSingleTriangle(const KxmEpPrimitiveRef& zEdge,
                                                                         int64_t iTriangle)
{
    KxmEpSectionEdge* p = MogEpEdgeOf(zEdge);
    // When the external table is already past the section limit the edge keeps a list instead, as
    // a list holds full identifiers and needs no slot for a triangle in another section.
    if (zEdge.pzSection->m_vExternal.size() > static_cast<size_t>(SectionElementLimit)) {
        MakeEdgeListForm(zEdge);
        if (p->pvTriangle == nullptr)
            p->pvTriangle = KxmEpIdListPool::EdgePool().Take();
        p->pvTriangle->assign(1, iTriangle);
        p->aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_CHANGED);
        return true;
    }
    // In list form the two fields are codes rather than references, so there is nothing to
    // release.
    if (!MogEpIsListCode(p->aiTriangle[0])) {
        FreeReference(zEdge.pzSection, p->aiTriangle[0]);
        FreeReference(zEdge.pzSection, p->aiTriangle[1]);
    }
    KxmEpIdListPool::EdgePool().GiveBack(p->pvTriangle);
    p->pvTriangle = nullptr;
    // KXM_EP_ID_NONE in the second field is what HasSingleTriangle reads as a border edge.
    p->aiTriangle[1] = static_cast<int16_t>(KXM_EP_ID_NONE);
    return EncodeReference(zEdge.pzSection, zEdge.iSection, iTriangle, &p->aiTriangle[0]);
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::AddEdgeToVertexList(const KxmEpPrimitiveRef& zVertex, int64_t iEdge)
{
    // The vertex must already be in list form, otherwise the call fails.
    KxmEpSectionVertex* pzAlone = MogEpVertexOf(zVertex);
    if (pzAlone->iLink == 0) {
        // No ring: the common case while bulk loading.
        if (!MogEpIsListCode(pzAlone->iEdge) || pzAlone->pvEdge == nullptr)
            return MogEpFail();
        // The check for a duplicate is needed because FinishTriangle offers existing sides too,
        // which are usually in the list already.
        if (!Contains(*pzAlone->pvEdge, iEdge))
            pzAlone->pvEdge->push_back(iEdge);
        return true;
    }
    // In a ring the edge goes into the list of each copy. Updating only one would leave the copies
    // disagreeing about the star.
    return ForEachRingCopy(ResolveRingMaster(zVertex), [&](const KxmEpPrimitiveRef& zCopy) {
        KxmEpSectionVertex* p = MogEpVertexOf(zCopy);
        if (!MogEpIsListCode(p->iEdge) || p->pvEdge == nullptr)
            return MogEpFail();
        PrepareSection(zCopy.iSection, false);
        if (!Contains(*p->pvEdge, iEdge))
            p->pvEdge->push_back(iEdge);
        return true;
    });
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::RemoveEdgeFromVertexList(const KxmEpPrimitiveRef& zVertex,
                                                                            int64_t iEdge)
{
    return ForEachRingCopy(ResolveRingMaster(zVertex), [&](const KxmEpPrimitiveRef& zCopy) {
        KxmEpSectionVertex* p = MogEpVertexOf(zCopy);
        if (!MogEpIsListCode(p->iEdge) || p->pvEdge == nullptr)
            return MogEpFail();
        PrepareSection(zCopy.iSection, false);
        // An edge that is not in the list is not an error here; the result is ignored.
        RemoveEntry(*p->pvEdge, iEdge);
        return true;
    });
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::AddTriangleToEdgeList(const KxmEpPrimitiveRef& zEdge,
                                                                         int64_t iTriangle)
{
    // Fails unless the edge is in list form, so MakeEdgeListForm has to run first. Adding a
    // triangle twice leaves one entry.
    KxmEpSectionEdge* p = MogEpEdgeOf(zEdge);
    if (!MogEpIsListCode(p->aiTriangle[0]) || p->pvTriangle == nullptr)
        return MogEpFail();
    if (!Contains(*p->pvTriangle, iTriangle))
        p->pvTriangle->push_back(iTriangle);
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::RemoveTriangleFromEdgeList(const KxmEpPrimitiveRef& zEdge,
                                                                              int64_t iTriangle)
{
    KxmEpSectionEdge* p = MogEpEdgeOf(zEdge);
    if (!MogEpIsListCode(p->aiTriangle[0]) || p->pvTriangle == nullptr)
        return MogEpFail();
    // The list may become empty. The caller must then delete the edge, as NormaliseEdge reports an
    // edge with an empty list as an error.
    RemoveEntry(*p->pvTriangle, iTriangle);
    return true;
}

// Writes the field in all copies but leaves their lists untouched. It serves for changing the list
// code; going back to a single edge also needs the lists returned, as NormaliseVertex does.
bool KxmEpMultiTriangleBaseWithPrimitiveOperation::SetVertexEdgeField(const KxmEpPrimitiveRef& zVertex, int64_t iValue)
{
    if (MogEpVertexOf(zVertex)->iLink == 0) {
        MogEpVertexOf(zVertex)->iEdge = iValue;
        return true;
    }
    return ForEachRingCopy(ResolveRingMaster(zVertex), [&](const KxmEpPrimitiveRef& zCopy) {
        PrepareSection(zCopy.iSection, false);
        MogEpVertexOf(zCopy)->iEdge = iValue;
        return true;
    });
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::HasSingleTriangle(const KxmEpPrimitiveRef& zEdge) const
{
    // Works in both forms: the list has exactly one entry, or the second reference is
    // KXM_EP_ID_NONE.
    const KxmEpSectionEdge* p = MogEpEdgeOf(zEdge);
    if (MogEpIsListCode(p->aiTriangle[0]))
        return p->pvTriangle != nullptr && p->pvTriangle->size() == 1;
    return p->aiTriangle[1] == KXM_EP_ID_NONE;
}

uint16_t KxmEpMultiTriangleBaseWithPrimitiveOperation::GetOrCreateVertexCopy(const KxmEpPrimitiveRef& zMaster,
                                                                             int64_t iSection)
{
    // A triangle or edge stores its corners as local indexes, so each corner needs a record in the
    // same section. The master itself serves if it lives there; otherwise an existing copy is
    // looked for in the ring, and only then a new one made.
    if (zMaster.iSection == iSection)
        return zMaster.iLocal;
    // KXM_EP_SLOT_FULL doubles as the sign that no copy was found, as it is not a usable local
    // index.
    uint16_t iFound = KXM_EP_SLOT_FULL;
    const bool bRing = ForEachRingCopy(zMaster, [&](const KxmEpPrimitiveRef& zCopy) {
        if (zCopy.iSection == iSection)
            iFound = zCopy.iLocal;
        return true;
    });
    if (!bRing)
        return KXM_EP_SLOT_FULL;
    if (iFound != KXM_EP_SLOT_FULL)
        return iFound;
    KxmEpSection* pzSection = GetSection(iSection);
    if (pzSection == nullptr || !PrepareSection(iSection, false)) {
        MogCallEpErrorHook();
        return KXM_EP_SLOT_FULL;
    }
    // May enlarge the vertex table of this section, after which handles to its vertices can point
    // to old memory. Callers look them up again from the identifiers.
    const uint16_t iLocal = pzSection->GetVertexCopy(zMaster, iSection);
    if (iLocal == KXM_EP_SLOT_FULL)
        MogCallEpErrorHook();
    return iLocal;
}

void KxmEpMultiTriangleBaseWithPrimitiveOperation::WritePosition(KxmEpSection* pzSection, uint16_t iLocal,
                                                                 const float* afPoint)
{
    // Coordinates lie in one flat array with three numbers a vertex, so local index 4 uses entries
    // 12 to 14. A storage may keep floats, doubles or both, and both are written to stay equal.
    const size_t k = 3 * static_cast<size_t>(iLocal);
    if (m_bFloat)
        std::copy_n(afPoint, 3, &pzSection->m_vfPosition[k]);
    if (HasDoubleCoordinates())
        for (size_t j = 0; j < 3; ++j)
            pzSection->m_vdPosition[k + j] = afPoint[j];
}

// ---- normalisation ---------------------------------------------------------------------------

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::CountVertexFan(int64_t iVertex, int64_t iStartEdge, int32_t* pnEdge,
                                                                  bool* pbNonManifold) const
{
    // Counts the edges reached by walking from triangle to triangle round the vertex.
    // NormaliseVertex compares this with the length of the list to learn whether one stored edge
    // is enough to find the whole star.
    if (iVertex < 0 || iStartEdge < 0 || pnEdge == nullptr || pbNonManifold == nullptr)
        return MogEpFail();
    const KxmEpPrimitiveRef zMaster = ResolveRingMaster(FindVertex(iVertex));
    const KxmEpPrimitiveRef zStart = FindEdge(iStartEdge);
    if (zMaster.IsEmpty() || zStart.IsEmpty())
        return MogEpFail();
    *pnEdge = 1;
    *pbNonManifold = false;
    // An edge with three or more triangles has no unique next triangle, so the walk cannot go on
    // there. Only the list form can hold that many; an edge not yet normalised may still be in
    // list form with one or two.
    auto fnNonManifold = [](const KxmEpPrimitiveRef& zEdge) {
        const KxmEpSectionEdge* p = static_cast<KxmEpSectionEdge*>(zEdge.pRecord);
        return MogEpIsListCode(p->aiTriangle[0]) && p->pvTriangle != nullptr && p->pvTriangle->size() >= 3;
    };
    if (fnNonManifold(zStart)) {
        *pbNonManifold = true;
        return true;
    }
    auto fnEdge = [&](const KxmEpPrimitiveRef& zEdge) {
        if (fnNonManifold(zEdge)) {
            *pbNonManifold = true;
            return false;
        }
        ++*pnEdge;
        return true;
    };
    int64_t t0 = 0, t1 = 0;
    GetTwoTriangles(zStart, &t0, &t1);
    bool bClosed = false;
    // A walk stopped by the callback is a valid answer, with the non-manifold flag set. If the
    // flag is not set, the walk itself failed, and so does this method.
    if (!WalkFan(zMaster.GetId(), iStartEdge, t0, &bClosed, fnEdge))
        return *pbNonManifold;
    // At a border the first walk ends without closing, and the edges on the other side of the
    // start are still missing. With edges e0 to e3 and start e1, one walk adds one edge and the
    // other adds two: 1 + 1 + 2 = 4.
    if (!bClosed && t1 >= 0 && t1 != t0 && !WalkFan(zMaster.GetId(), iStartEdge, t1, &bClosed, fnEdge))
        return *pbNonManifold;
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::NormaliseEdge(const KxmEpPrimitiveRef& zEdge)
{
    KxmEpSectionEdge* p = MogEpEdgeOf(zEdge);
    // An edge already in reference form or settled needs no work, so marking it more often than
    // needed does no harm.
    if (!MogEpIsListCode(p->aiTriangle[0]) || p->aiTriangle[0] == KXM_EP_LIST_SETTLED)
        return true;
    // The number of triangles decides: none is an error and the edge is deleted, one or two go
    // back into the record as references, and three or more stay as a settled list.
    const size_t n = p->pvTriangle != nullptr ? p->pvTriangle->size() : 0;
    if (n == 0) {
        MogCallEpErrorHook();
        DeleteEdgeRecord(zEdge.iSection, zEdge.iLocal);
        return false;
    }
    if (n >= 3) {
        p->aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_SETTLED);
        return true;
    }
    // A table past the limit keeps the list: no slot may be needed then.
    if (zEdge.pzSection->m_vExternal.size() > static_cast<size_t>(SectionElementLimit))
        return true;
    // Copied before the list goes back to the pool, because the identifiers are still needed for
    // the references below.
    const std::vector<int64_t> vTriangle = *p->pvTriangle;
    KxmEpIdListPool::EdgePool().GiveBack(p->pvTriangle);
    p->pvTriangle = nullptr;
    p->aiTriangle[1] = static_cast<int16_t>(KXM_EP_ID_NONE);
    if (!EncodeReference(zEdge.pzSection, zEdge.iSection, vTriangle[0], &p->aiTriangle[0]))
        return false;
    // The second reference is encoded only if there is a second triangle; otherwise the field
    // keeps KXM_EP_ID_NONE from above.
    return n < 2 || EncodeReference(zEdge.pzSection, zEdge.iSection, vTriangle[1], &p->aiTriangle[1]);
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::NormaliseVertex(const KxmEpPrimitiveRef& zVertex)
{
    const KxmEpPrimitiveRef zMaster = ResolveRingMaster(zVertex);
    if (zMaster.IsEmpty())
        return MogEpFail();
    KxmEpSectionVertex* p = MogEpVertexOf(zMaster);
    // This also passes over an isolated vertex, whose field is KXM_EP_ID_NONE. Such a vertex may
    // exist; only one in list form with no edges is treated as an error below.
    if (!MogEpIsListCode(p->iEdge))
        return true;
    if (p->pvEdge == nullptr || p->pvEdge->empty()) {
        MogCallEpErrorHook();
        DeleteVertexRecord(zMaster.iSection, zMaster.iLocal);
        ClearElementValues(0, zMaster.GetId());
        return false;
    }
    // This edge is the start of the count and, if the walk reaches all others, the one edge the
    // vertex keeps.
    const int64_t iFirst = (*p->pvEdge)[0];
    const int32_t nList = static_cast<int32_t>(p->pvEdge->size());
    int32_t nFan = 0;
    bool bNonManifold = false;
    if (!CountVertexFan(zMaster.GetId(), iFirst, &nFan, &bNonManifold)) {
        MogCallEpErrorHook();
        SetVertexEdgeField(zMaster, KXM_EP_LIST_SETTLED);
        return false;
    }
    // The list stays when a walk from one edge would miss part of the star. If two separate fans
    // of four edges meet at the vertex, the list has eight entries and the walk finds four.
    if (bNonManifold || nFan != nList)
        return SetVertexEdgeField(zMaster, KXM_EP_LIST_SETTLED);
    // Every copy returns its own list and stores the same edge. The edge is kept as a full
    // identifier, so it is valid in whichever section the copy lies.
    return ForEachRingCopy(zMaster, [&](const KxmEpPrimitiveRef& zCopy) {
        KxmEpSectionVertex* pzCopy = MogEpVertexOf(zCopy);
        KxmEpIdListPool::VertexPool().GiveBack(pzCopy->pvEdge);
        pzCopy->pvEdge = nullptr;
        pzCopy->iEdge = iFirst;
        return true;
    });
}

// Brings the marked edges and vertices back to their resting form. It carries on after a failure,
// so one bad element does not leave the others in editing form, and reports false at the end.
bool KxmEpMultiTriangleBaseWithPrimitiveOperation::NormaliseAdjacency(bool bAll)
{
    KxmEpDirtyElementCache* pzVertexCache = GetDirtyCache(0);
    KxmEpDirtyElementCache* pzEdgeCache = GetDirtyCache(1);
    bool bOk = true;
    for (int b = 0; b < 64; ++b) {
        KxmEpDirtyElementCache::Bucket& zEdgeBucket = pzEdgeCache->m_aBucket[b];
        for (const auto& zEntry : zEdgeBucket.mapSection) {
            // A partial pass leaves out the two recent sections of the bucket; Reset(false) keeps
            // the same ones afterwards.
            if (!bAll && (zEntry.first == zEdgeBucket.aiRecent[0] || zEntry.first == zEdgeBucket.aiRecent[1]))
                continue;
            for (uint16_t l : zEntry.second) {
                // An element can be deleted after it was marked. The lookup then gives an empty
                // handle and the entry is passed over.
                const KxmEpPrimitiveRef zEdge = FindEdge(MogEpMakeId(zEntry.first, l));
                if (!zEdge.IsEmpty() && !NormaliseEdge(zEdge))
                    bOk = false;
            }
        }
        KxmEpDirtyElementCache::Bucket& zVertexBucket = pzVertexCache->m_aBucket[b];
        for (const auto& zEntry : zVertexBucket.mapSection) {
            if (!bAll && (zEntry.first == zVertexBucket.aiRecent[0] || zEntry.first == zVertexBucket.aiRecent[1]))
                continue;
            for (uint16_t l : zEntry.second) {
                const KxmEpPrimitiveRef zVertex = FindVertex(MogEpMakeId(zEntry.first, l));
                if (!zVertex.IsEmpty() && !NormaliseVertex(zVertex))
                    bOk = false;
            }
        }
    }
    return bOk;
}

// ---- section placement ---------------------------------------------------------------------

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::HasRoom(const KxmEpSection& z) const
{
    // Compares table sizes and not live counts, so freed slots do not make room again by this
    // test. The external table counts too, because references to other sections need its slots.
    const size_t n = static_cast<size_t>(SectionElementLimit);
    return z.m_vVertex.size() <= n && z.m_vEdge.size() <= n && z.m_vTriangle.size() <= n && z.m_vExternal.size() <= n;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::FindLeaf(const float* afPoint, int64_t iStart, int64_t* piLeaf) const
{
    // Finds the section of a split tree that takes new elements. A section without children is its
    // own leaf; with a point the search follows the geometry, without one it looks for a lightly
    // filled leaf near the top.
    const KxmEpSection* pzSection = GetSection(iStart);
    if (pzSection == nullptr)
        return MogEpFail();
    if (pzSection->m_nChild1 < 0) {
        *piLeaf = iStart;
        return true;
    }
    if (afPoint != nullptr) {
        int64_t i = iStart;
        // Each step goes one level down, so a sound tree needs fewer steps than there are
        // sections. Running out of steps means the links are damaged, and the call fails.
        for (int64_t nStep = 0; nStep <= GetSectionCount(); ++nStep) {
            const KxmEpSection* pz = GetSection(i);
            if (pz == nullptr)
                return MogEpFail();
            if (pz->m_nChild1 < 0) {
                *piLeaf = i;
                return true;
            }
            double ad[2] = {0.0, 0.0};
            for (int c = 0; c < 2; ++c) {
                const KxmEpSection* pzChild = GetSection(c == 0 ? pz->m_nChild1 : pz->m_nChild2);
                if (pzChild == nullptr)
                    return MogEpFail();
                for (int j = 0; j < 3; ++j) {
                    // The box holds three minima followed by three maxima, so this is the distance
                    // from its centre to the point on one axis. A box from 2 to 6 and a point at 5
                    // give 4 - 5 = -1, which adds 1 to the squared sum.
                    const double d = 0.5 * (static_cast<double>(pzChild->m_afBox[j]) + pzChild->m_afBox[j + 3]) - afPoint[j];
                    ad[c] += d * d;
                }
            }
            // Goes to the child with the nearer centre; at equal distances the second child is
            // taken.
            i = ad[1] > ad[0] ? pz->m_nChild1 : pz->m_nChild2;
        }
        return MogEpFail();
    }
    // Without a point the tree is searched level by level, and the first level that contains a
    // leaf decides.
    std::vector<int64_t> vLevel{iStart};
    for (int64_t nDepth = 0; nDepth <= GetSectionCount() && !vLevel.empty(); ++nDepth) {
        std::vector<int64_t> vNext;
        int64_t iBest = -1;
        int64_t nBest = std::numeric_limits<int64_t>::max();
        for (int64_t i : vLevel) {
            const KxmEpSection* pz = GetSection(i);
            if (pz == nullptr)
                return MogEpFail();
            if (pz->m_nChild1 < 0) {
                // Loads are compared in whole thousands: 2900 and 2100 elements both give 2, and
                // the leaf met first wins. Small differences therefore do not make consecutive
                // additions jump between leaves.
                const int64_t nLoad = (pz->m_anLive[0] + pz->m_anLive[1] + pz->m_anLive[2]) / 1000;
                if (nLoad < nBest) {
                    nBest = nLoad;
                    iBest = i;
                }
            } else {
                vNext.push_back(pz->m_nChild1);
                vNext.push_back(pz->m_nChild2);
            }
        }
        if (iBest >= 0) {
            *piLeaf = iBest;
            return true;
        }
        vLevel.swap(vNext);
    }
    return MogEpFail();
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::GetSectionWithRoom(const float* afPoint, int64_t iStart,
                                                                      int64_t* piSection)
{
    if (piSection == nullptr)
        return MogEpFail();
    int64_t iLeaf = -1;
    if (!FindLeaf(afPoint, iStart, &iLeaf))
        return false;
    // A leaf with room is used as it is. Otherwise it is split, and the search starts again from
    // it, so that the element goes into one of its new children.
    if (HasRoom(*GetSection(iLeaf))) {
        *piSection = iLeaf;
        return true;
    }
    if (!SplitSection(iLeaf))
        return false;
    // If the split set no children, the search below would return the same full section.
    if (GetSection(iLeaf)->m_nChild1 < 0)
        return MogEpFail();
    if (!FindLeaf(afPoint, iLeaf, &iLeaf))
        return false;
    *piSection = iLeaf;
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::SplitSection(int64_t iSection)
{
    return SplitLeafSection(iSection);
}

// The full section keeps its content and becomes an inner section of its
// split tree; new elements go to the two children.
bool KxmEpMultiTriangleBaseWithPrimitiveOperation::SplitLeafSection(int64_t iSection)
{
    KxmEpSection* pzSection = GetSection(iSection);
    if (pzSection == nullptr || pzSection->HasChildren())
        return MogEpFail();
    // Announced before the sections are appended.
    OnPrimitiveOrderChange();
    const int64_t iFirst = AppendSection();
    const int64_t iSecond = AppendSection();
    m_nSplitSection += 2;
    // The section table holds pointers, so pzSection from above stays usable although two sections
    // were appended since.
    KxmEpSection* apzChild[2] = {GetSection(iFirst), GetSection(iSecond)};
    if (pzSection->m_bBoxDirty)
        pzSection->RecomputeBox();
    if (!KxmEpSection::SplitSection(pzSection, apzChild) || !OnSectionsAdded(iSection, iFirst, iSecond)) {
        MogCallEpErrorHook();
        // Undoes the split: the links are cleared before the children are removed, so the section
        // does not point at sections that no longer exist. The two appended last are the children.
        pzSection->m_nChild1 = pzSection->m_nChild2 = -1;
        RemoveLastSections(2);
        m_nSplitSection -= 2;
        return false;
    }
    PrepareSection(iSection, false);
    return true;
}

// ---- editing -----------------------------------------------------------------------------------

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::AddVertex(const float* afPoint, int64_t* piVertex)
{
    if (!m_bValid)
        return MogEpFail();
    OnPrimitiveOrderChange();
    KxmEpMultiTriangleEditScope zScope(this);
    // The output is set before anything can fail in the scope, so a caller that ignores the result
    // does not keep an old identifier.
    if (piVertex != nullptr)
        *piVertex = KXM_EP_ID_DELETED;
    // The point first selects a top-level section, then the leaf of its split tree. The second
    // step may split a section, so the section pointer is fetched afterwards.
    int64_t iPrimary = 0, iLeaf = 0;
    if (afPoint == nullptr || !FindPrimarySection(afPoint, &iPrimary) || !GetSectionWithRoom(afPoint, iPrimary, &iLeaf))
        return MogEpFail();
    KxmEpSection* pzSection = GetSection(iLeaf);
    PrepareSection(iLeaf, false);
    const uint16_t iLocal = pzSection->AddVertex();
    if (iLocal == KXM_EP_SLOT_FULL)
        return MogEpFail();
    const int64_t iVertex = MogEpMakeId(iLeaf, iLocal);
    // The record starts with its own identifier, no ring link, no edge and no list. The link value
    // 0 is what sends AddEdgeToVertexList and SetVertexEdgeField down their short path.
    pzSection->m_vVertex[iLocal] = {iVertex, 0, KXM_EP_ID_NONE, nullptr};
    WritePosition(pzSection, iLocal, afPoint);
    // The box grows at once, although FinishSections computes it later, because FindLeaf uses the
    // boxes of the children to place further points within the same scope.
    for (int j = 0; j < 3; ++j) {
        pzSection->m_afBox[j] = std::min(pzSection->m_afBox[j], afPoint[j]);
        pzSection->m_afBox[j + 3] = std::max(pzSection->m_afBox[j + 3], afPoint[j]);
    }
    if (piVertex != nullptr)
        *piVertex = iVertex;
    RecordChange(0, iVertex);
    return true;
}

// Makes an edge in the section of the new triangle. The corner with the smaller master identifier
// comes first; AddTriangleFull depends on this order when it compares an edge with a pair of
// corners.
bool KxmEpMultiTriangleBaseWithPrimitiveOperation::CreateSideEdge(int64_t iSection, int64_t iSmaller, int64_t iLarger,
                                                                  int64_t t, int64_t* piEdge)
{
    KxmEpSection* pzSection = GetSection(iSection);
    PrepareSection(iSection, false);
    if (FindVertex(iSmaller).IsEmpty() || FindVertex(iLarger).IsEmpty())
        return MogEpFail();
    // Each copy made may move the records: one handle per call.
    const uint16_t iLocalA = GetOrCreateVertexCopy(FindVertex(iSmaller), iSection);
    const uint16_t iLocalB = GetOrCreateVertexCopy(FindVertex(iLarger), iSection);
    if (iLocalA == KXM_EP_SLOT_FULL || iLocalB == KXM_EP_SLOT_FULL)
        return MogEpFail();
    const uint16_t iLocal = pzSection->AddEdge();
    if (iLocal == KXM_EP_SLOT_FULL)
        return MogEpFail();
    pzSection->m_vEdgeCorner[iLocal] = {iLocalA, iLocalB};
    *piEdge = MogEpMakeId(iSection, iLocal);
    RecordChange(1, *piEdge);
    // The edge starts with triangle t as its only one, so it is stored directly and usually needs
    // no list.
    return SetEdgeSingleTriangle(FindEdge(*piEdge), t);
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::FinishTriangle(const KxmEpPrimitiveRef (&azMaster)[3],
                                                                  const int64_t (&aiSide)[3],
                                                                  const KxmEpPrimitiveRef& zTriangle)
{
    // New copies may have moved the vertex records: the handles are taken
    // again from the identifiers before each use.
    for (int k = 0; k < 3; ++k) {
        // Corner k lies on side k, which leads to the next corner, and on the side before it, (k +
        // 2) % 3. For corner 0 these are sides 0 and 2, for corner 1 sides 1 and 0.
        for (int64_t iEdge : {aiSide[k], aiSide[(k + 2) % 3]}) {
            if (iEdge < 0)
                continue;
            const KxmEpPrimitiveRef zMaster = FindVertex(azMaster[k].GetId());
            // The corners must already be in list form, which both callers arrange through
            // MakeVertexListForm.
            if (zMaster.IsEmpty() || !AddEdgeToVertexList(zMaster, iEdge) ||
                !SetVertexEdgeField(zMaster, KXM_EP_LIST_CHANGED))
                return false;
        }
    }
    KxmEpTriangleCorners aiCorner{};
    for (int k = 0; k < 3; ++k) {
        const uint16_t iLocal = GetOrCreateVertexCopy(FindVertex(azMaster[k].GetId()), zTriangle.iSection);
        if (iLocal == KXM_EP_SLOT_FULL)
            return MogEpFail();
        aiCorner[static_cast<size_t>(k)] = iLocal;
    }
    // The references are built aside and stored only when all three could be encoded. Until the
    // corners are written, the slot does not count as a live triangle.
    KxmEpSectionTriangle zRefs{};
    for (int k = 0; k < 3; ++k)
        if (!EncodeReference(zTriangle.pzSection, zTriangle.iSection, aiSide[k], &zRefs.aiEdge[k]))
            return false;
    zTriangle.pzSection->m_vTriangle[zTriangle.iLocal] = zRefs;
    zTriangle.pzSection->m_vTriangleCorner[zTriangle.iLocal] = aiCorner;
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::AddTriangleFast(const KxmEpPrimitiveRef (&azMaster)[3], int64_t t,
                                                                   const KxmEpPrimitiveRef& zTriangle)
{
    // Used when no change record is wanted. It finds the existing sides by intersecting the stars
    // of the corners instead of comparing the end points of all candidate edges.
    std::vector<int64_t> avStar[3];
    for (int k = 0; k < 3; ++k) {
        // Marked before the change to list form, so a failure further on still leaves the vertex
        // to be normalised at the end of the scope.
        GetDirtyCache(0)->MarkDirty(azMaster[k].iSection, azMaster[k].iLocal);
        if (!MakeVertexListForm(azMaster[k]) || !GetVertexStar(azMaster[k].GetId(), avStar[k], nullptr))
            return false;
    }
    // Searches from the back, so of several edges joining the same two vertices the one added to
    // the list last is taken. A negative result means the side does not exist yet.
    auto fnLastCommon = [](const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
        for (size_t i = a.size(); i-- > 0;)
            if (Contains(b, a[i]))
                return a[i];
        return KXM_EP_ID_DELETED;
    };
    // Side k joins corner k to the next one, so the three pairs are 0 and 1, 1 and 2, and 2 and 0,
    // the same numbering as in FinishTriangle.
    int64_t aiSide[3] = {fnLastCommon(avStar[0], avStar[1]), fnLastCommon(avStar[2], avStar[1]),
                         fnLastCommon(avStar[0], avStar[2])};
    for (int k = 0; k < 3; ++k) {
        if (aiSide[k] < 0)
            continue;
        const KxmEpPrimitiveRef zEdge = FindEdge(aiSide[k]);
        if (zEdge.IsEmpty())
            return MogEpFail();
        PrepareSection(zEdge.iSection, false);
        GetDirtyCache(1)->MarkDirty(zEdge.iSection, zEdge.iLocal);
        MakeEdgeListForm(zEdge);
        MogEpEdgeOf(zEdge)->aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_CHANGED);
        if (!AddTriangleToEdgeList(zEdge, t))
            return false;
    }
    for (int k = 0; k < 3; ++k) {
        if (aiSide[k] >= 0)
            continue;
        const int64_t a = azMaster[k].GetId();
        const int64_t b = azMaster[(k + 1) % 3].GetId();
        // New edges go into the triangle's section, where the triangle can refer to them by local
        // index without using an external slot.
        if (!CreateSideEdge(zTriangle.iSection, std::min(a, b), std::max(a, b), t, &aiSide[k]))
            return false;
    }
    return FinishTriangle(azMaster, aiSide, zTriangle);
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::AddTriangleFull(const KxmEpPrimitiveRef (&azMaster)[3], int64_t t,
                                                                   const KxmEpPrimitiveRef& zTriangle)
{
    // Does the same work as AddTriangleFast but reports the elements it touches and also copes
    // with sides that coincide.
    RecordChange(2, t);
    std::vector<int64_t> vCandidate;
    for (int k = 0; k < 3; ++k) {
        PrepareSection(azMaster[k].iSection, false);
        GetDirtyCache(0)->MarkDirty(azMaster[k].iSection, azMaster[k].iLocal);
        if (!MakeVertexListForm(azMaster[k]))
            return false;
        RecordChange(0, azMaster[k].GetId());
        std::vector<int64_t> vStar;
        if (!GetVertexStar(azMaster[k].GetId(), vStar, nullptr))
            return false;
        for (int64_t e : vStar)
            if (!Contains(vCandidate, e))
                vCandidate.push_back(e);
    }
    // The edges round all three corners are reported, not just the sides, since the surroundings
    // of each corner change.
    for (int64_t e : vCandidate)
        RecordChange(1, e);
    int64_t aaiPair[3][2];
    for (int k = 0; k < 3; ++k) {
        const int64_t a = azMaster[k].GetId();
        const int64_t b = azMaster[(k + 1) % 3].GetId();
        aaiPair[k][0] = std::min(a, b);
        aaiPair[k][1] = std::max(a, b);
    }
    int64_t aiSide[3] = {KXM_EP_ID_DELETED, KXM_EP_ID_DELETED, KXM_EP_ID_DELETED};
    bool abExisting[3] = {false, false, false};
    // An edge is a side if its two corner masters equal the pair, with the smaller identifier
    // first in both. The first candidate that fits is used.
    for (int64_t e : vCandidate) {
        const KxmEpPrimitiveRef zEdge = FindEdge(e);
        if (zEdge.IsEmpty())
            return MogEpFail();
        const int64_t c0 = EdgeCornerMaster(zEdge, 0);
        const int64_t c1 = EdgeCornerMaster(zEdge, 1);
        for (int k = 0; k < 3; ++k) {
            if (aiSide[k] >= 0 || c0 != aaiPair[k][0] || c1 != aaiPair[k][1])
                continue;
            // Two sides can have the same pair of corners when two given identifiers belong to one
            // ring. The shared edge then gets the triangle only once.
            const bool bTaken = aiSide[0] == e || aiSide[1] == e || aiSide[2] == e;
            aiSide[k] = e;
            abExisting[k] = true;
            if (!bTaken) {
                PrepareSection(zEdge.iSection, false);
                GetDirtyCache(1)->MarkDirty(zEdge.iSection, zEdge.iLocal);
                MakeEdgeListForm(zEdge);
                MogEpEdgeOf(zEdge)->aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_CHANGED);
                if (!AddTriangleToEdgeList(zEdge, t))
                    return false;
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (aiSide[k] >= 0)
            continue;
        // An edge just created for an earlier side with the same pair is reused, so no second edge
        // arises between the same corners.
        for (int j = 0; j < k && aiSide[k] < 0; ++j)
            if (aaiPair[j][0] == aaiPair[k][0] && aaiPair[j][1] == aaiPair[k][1])
                aiSide[k] = aiSide[j];
        if (aiSide[k] < 0 && !CreateSideEdge(zTriangle.iSection, aaiPair[k][0], aaiPair[k][1], t, &aiSide[k]))
            return false;
    }
    if (!FinishTriangle(azMaster, aiSide, zTriangle))
        return false;
    // The triangles across sides that existed before have a new neighbour, so they are reported as
    // changed. A newly made side has no other triangle.
    for (int k = 0; k < 3; ++k) {
        if (!abExisting[k])
            continue;
        std::vector<int64_t> vTriangle;
        GetEdgeTriangleIds(aiSide[k], vTriangle);
        for (int64_t o : vTriangle)
            if (o != t)
                RecordChange(2, o);
    }
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::AddTriangle(const int64_t* aiVertex, int64_t* piTriangle)
{
    if (!m_bValid)
        return MogEpFail();
    OnPrimitiveOrderChange();
    KxmEpMultiTriangleEditScope zScope(this);
    // Rejects negative and repeated identifiers before anything is allocated. Two different
    // identifiers may still be copies of one vertex, which only shows once the masters are
    // resolved.
    if (aiVertex == nullptr || aiVertex[0] < 0 || aiVertex[1] < 0 || aiVertex[2] < 0 || aiVertex[0] == aiVertex[1] ||
        aiVertex[1] == aiVertex[2] || aiVertex[0] == aiVertex[2])
        return MogEpFail();
    if (piTriangle != nullptr)
        *piTriangle = KXM_EP_ID_DELETED;
    KxmEpPrimitiveRef azMaster[3];
    for (int k = 0; k < 3; ++k) {
        azMaster[k] = ResolveRingMaster(FindVertex(aiVertex[k]));
        if (azMaster[k].IsEmpty())
            return MogEpFail();
    }
    int64_t iLeaf = -1;
    // No point is given, so the leaf is chosen by load, beginning at the section of the first
    // corner. The triangle tends to lie with its corners, which keeps references between sections
    // few.
    if (!GetSectionWithRoom(nullptr, azMaster[0].iSection, &iLeaf))
        return false;
    KxmEpSection* pzSection = GetSection(iLeaf);
    PrepareSection(iLeaf, false);
    // A split may have moved records: the handles are taken again.
    for (int k = 0; k < 3; ++k)
        azMaster[k] = ResolveRingMaster(FindVertex(azMaster[k].GetId()));
    const uint16_t iLocal = pzSection->AddTriangle();
    if (iLocal == KXM_EP_SLOT_FULL)
        return MogEpFail();
    const int64_t t = MogEpMakeId(iLeaf, iLocal);
    // The handle is put together by hand, because the slot has no corners until FinishTriangle
    // writes them.
    KxmEpPrimitiveRef zTriangle;
    zTriangle.pzStorage = this;
    zTriangle.pzSection = pzSection;
    zTriangle.iSection = iLeaf;
    zTriangle.iLocal = iLocal;
    zTriangle.pRecord = &pzSection->m_vTriangle[iLocal];
    // The full path is taken whenever a record is running. Without one, it is also taken unless
    // the storage is bulk loading or the record was invalidated, where details are of no use.
    const bool bFull = m_zRecord.bRecording || (!m_bBulkLoading && !m_zRecord.bInvalidated);
    const bool bOk = bFull ? AddTriangleFull(azMaster, t, zTriangle) : AddTriangleFast(azMaster, t, zTriangle);
    if (!bOk) {
        // The slot stays free (its first corner is 0).
        pzSection->m_vTriangleCorner[iLocal] = {0, 0, 0};
        pzSection->DecrementTriangleCount();
        return MogEpFail();
    }
    if (piTriangle != nullptr)
        *piTriangle = t;
    return true;
}

void KxmEpMultiTriangleBaseWithPrimitiveOperation::RecordStar(int64_t iVertex, int64_t iExceptTriangle)
{
    // Spares the walk round the vertex when nothing is recorded. The star must be taken before an
    // edit removes edges from it, which is why the callers do this first.
    if (!m_zRecord.bRecording)
        return;
    std::vector<int64_t> vEdge, vTriangle;
    if (!GetVertexStar(iVertex, vEdge, &vTriangle))
        return;
    for (int64_t e : vEdge)
        RecordChange(1, e);
    for (int64_t o : vTriangle)
        if (o != iExceptTriangle)
            RecordChange(2, o);
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::DeleteTriangle(int64_t iTriangle)
{
    if (!m_bValid)
        return MogEpFail();
    OnPrimitiveOrderChange();
    KxmEpMultiTriangleEditScope zScope(this);
    return DeleteTriangleImpl(iTriangle) || MogEpFail();
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::DeleteTriangleImpl(int64_t t)
{
    // Works in three stages: look up everything and fail if something is missing, bring corners
    // and sides into list form, then decide what dies before removing anything.
    const KxmEpPrimitiveRef zTriangle = FindTriangle(t);
    if (zTriangle.IsEmpty())
        return false;
    int64_t aiCorner[3], aiSide[3];
    if (!GetTriangleVertexIds(t, aiCorner, true) || !GetTriangleEdgeIds(t, aiSide))
        return false;
    KxmEpPrimitiveRef azCorner[3], azSide[3];
    for (int k = 0; k < 3; ++k) {
        azCorner[k] = FindVertex(aiCorner[k]);
        azSide[k] = FindEdge(aiSide[k]);
        if (azCorner[k].IsEmpty() || azSide[k].IsEmpty())
            return false;
    }
    // All sections involved are prepared before the first change to a record.
    PrepareSection(zTriangle.iSection, false);
    for (int k = 0; k < 3; ++k) {
        PrepareSection(azCorner[k].iSection, false);
        PrepareSection(azSide[k].iSection, false);
    }
    for (int k = 0; k < 3; ++k) {
        GetDirtyCache(0)->MarkDirty(azCorner[k].iSection, azCorner[k].iLocal);
        if (!MakeVertexListForm(azCorner[k]))
            return false;
    }
    for (int k = 0; k < 3; ++k) {
        GetDirtyCache(1)->MarkDirty(azSide[k].iSection, azSide[k].iLocal);
        MakeEdgeListForm(azSide[k]);
    }
    ClearElementValues(2, t);
    RecordChange(2, t);
    // Neighbours are reported while the lists still contain the sides about to go. The triangle
    // itself is left out of the stars, as it has been recorded above.
    for (int k = 0; k < 3; ++k) {
        RecordChange(0, aiCorner[k]);
        RecordStar(aiCorner[k], t);
    }
    auto fnListSize = [](const KxmEpPrimitiveRef& zVertex) {
        const std::vector<int64_t>* pv = static_cast<KxmEpSectionVertex*>(zVertex.pRecord)->pvEdge;
        return pv != nullptr ? pv->size() : size_t(0);
    };
    // All corners are one vertex, so the sides are taken to be one edge, and the general steps
    // below are replaced by cases: the edge dies if this was its only triangle, and the vertex
    // dies with it if it has no other edge.
    if (aiCorner[0] == aiCorner[1] && aiCorner[1] == aiCorner[2]) {
        const KxmEpPrimitiveRef& zG = azSide[0];
        if (fnListSize(azCorner[0]) <= 1) {
            if (HasSingleTriangle(zG)) {
                DeleteVertexRecord(azCorner[0].iSection, azCorner[0].iLocal);
                ClearElementValues(0, aiCorner[0]);
                DeleteEdgeRecord(zG.iSection, zG.iLocal);
                ClearElementValues(1, aiSide[0]);
            } else {
                RemoveTriangleFromEdgeList(zG, t);
            }
        } else if (!HasSingleTriangle(zG)) {
            RemoveTriangleFromEdgeList(zG, t);
        } else {
            RemoveEdgeFromVertexList(azCorner[0], aiSide[0]);
            DeleteEdgeRecord(zG.iSection, zG.iLocal);
            ClearElementValues(1, aiSide[0]);
        }
        return DeleteTriangleRecord(zTriangle.iSection, zTriangle.iLocal);
    }
    bool abSideDies[3];
    for (int k = 0; k < 3; ++k) {
        const std::vector<int64_t>* pv = MogEpEdgeOf(azSide[k])->pvTriangle;
        // A side dies if this triangle is the only one at it: a list of {t} dies, while {t, u}
        // survives with u.
        abSideDies[k] = pv != nullptr && pv->size() == 1 && (*pv)[0] == t;
    }
    bool abCornerDies[3];
    for (int k = 0; k < 3; ++k) {
        const std::vector<int64_t>* pv = MogEpVertexOf(azCorner[k])->pvEdge;
        const size_t n = pv != nullptr ? pv->size() : 0;
        if (n == 0)
            return false;
        const int j = (k + 2) % 3;
        // A corner dies when its remaining edges are all dying sides of this triangle. On a lone
        // triangle each corner has two edges and both die, so it goes too; a third edge keeps it.
        // This is settled for all corners first, because the removals below change the lists it
        // reads.
        abCornerDies[k] = (n == 1 && abSideDies[k]) ||
                          (n == 2 && abSideDies[k] && abSideDies[j] && Contains(std::vector<int64_t>(aiSide, aiSide + 3), (*pv)[0]) &&
                           Contains(std::vector<int64_t>(aiSide, aiSide + 3), (*pv)[1]));
    }
    for (int k = 0; k < 3; ++k) {
        // A corner that occurs twice in the triangle is handled once, as its record may already be
        // gone the second time.
        bool bRepeated = false;
        for (int j = 0; j < k; ++j)
            bRepeated = bRepeated || aiCorner[j] == aiCorner[k];
        if (bRepeated)
            continue;
        if (abCornerDies[k]) {
            DeleteVertexRecord(azCorner[k].iSection, azCorner[k].iLocal);
            ClearElementValues(0, aiCorner[k]);
            continue;
        }
        // A surviving corner loses only the dying sides that meet there; the sides shared with
        // another triangle remain in its list.
        for (int j : {(k + 2) % 3, k})
            if (abSideDies[j] && !RemoveEdgeFromVertexList(azCorner[k], aiSide[j]))
                return false;
    }
    for (int k = 0; k < 3; ++k) {
        bool bRepeated = false;
        for (int j = 0; j < k; ++j)
            bRepeated = bRepeated || aiSide[j] == aiSide[k];
        if (bRepeated)
            continue;
        if (abSideDies[k]) {
            DeleteEdgeRecord(azSide[k].iSection, azSide[k].iLocal);
            ClearElementValues(1, aiSide[k]);
        } else if (!RemoveTriangleFromEdgeList(azSide[k], t)) {
            return false;
        }
    }
    // The triangle goes last, once its sides no longer list it. This also frees the slots it used
    // for sides in other sections.
    return DeleteTriangleRecord(zTriangle.iSection, zTriangle.iLocal);
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::DeleteVertex(int64_t iVertex)
{
    if (!m_bValid)
        return MogEpFail();
    OnPrimitiveOrderChange();
    KxmEpMultiTriangleEditScope zScope(this);
    const KxmEpPrimitiveRef zMaster = ResolveRingMaster(FindVertex(iVertex));
    // Only an isolated vertex may be deleted this way. One with edges disappears through
    // DeleteTriangle when its last triangle goes.
    if (zMaster.IsEmpty() || MogEpVertexOf(zMaster)->iEdge != KXM_EP_ID_NONE)
        return MogEpFail();
    PrepareSection(zMaster.iSection, false);
    RecordChange(0, zMaster.GetId());
    const bool bOk = DeleteVertexRecord(zMaster.iSection, zMaster.iLocal);
    ClearElementValues(0, zMaster.GetId());
    return bOk;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::FlipTriangle(int64_t iTriangle)
{
    if (!m_bValid)
        return MogEpFail();
    KxmEpMultiTriangleEditScope zScope(this);
    const KxmEpPrimitiveRef zTriangle = FindTriangle(iTriangle);
    int64_t aiCorner[3], aiSide[3];
    if (zTriangle.IsEmpty() || !GetTriangleVertexIds(iTriangle, aiCorner, true) || !GetTriangleEdgeIds(iTriangle, aiSide))
        return MogEpFail();
    // Everything is checked before the first write, so a failed call leaves the triangle as it
    // was.
    for (int k = 0; k < 3; ++k)
        if (FindEdge(aiSide[k]).IsEmpty())
            return MogEpFail();
    PrepareSection(zTriangle.iSection, false);
    ClearElementValues(2, iTriangle);
    RecordChange(2, iTriangle);
    for (int k = 0; k < 3; ++k) {
        RecordChange(0, aiCorner[k]);
        RecordStar(aiCorner[k], iTriangle);
    }
    KxmEpTriangleCorners& aiLocal = zTriangle.pzSection->m_vTriangleCorner[zTriangle.iLocal];
    // Reverses the order of the corners, from (a, b, c) to (c, b, a).
    std::swap(aiLocal[0], aiLocal[2]);
    KxmEpSectionTriangle* p = MogEpTriangleOf(zTriangle);
    // The sides have to follow the corners. They were ab, bc, ca and must become cb, ba, ac, so
    // the first two change places and the third stays.
    std::swap(p->aiEdge[0], p->aiEdge[1]);
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::SetVertexPosition(const float* afPoint, int64_t iVertex)
{
    if (!m_bValid)
        return MogEpFail();
    KxmEpMultiTriangleEditScope zScope(this);
    const KxmEpPrimitiveRef zMaster = ResolveRingMaster(FindVertex(iVertex));
    if (afPoint == nullptr || iVertex < 0 || zMaster.IsEmpty())
        return MogEpFail();
    // Each copy in the ring stores its own coordinates, so all are written. The boxes are not
    // adjusted here but left to FinishSections.
    const bool bOk = ForEachRingCopy(zMaster, [&](const KxmEpPrimitiveRef& zCopy) {
        PrepareSection(zCopy.iSection, false);
        WritePosition(zCopy.pzSection, zCopy.iLocal, afPoint);
        return true;
    });
    RecordChange(0, zMaster.GetId());
    // Moving a vertex changes the shape of all edges and triangles around it, so they are reported
    // too. The value -1 matches no triangle, so none is left out.
    RecordStar(zMaster.GetId(), -1);
    return bOk || MogEpFail();
}

// ---- record deletion ----------------------------------------------------------------------------

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::DeleteVertexRecord(int64_t iSection, int64_t iLocal)
{
    KxmEpSection* pzSection = GetSection(iSection);
    if (pzSection == nullptr || iLocal < 0 || static_cast<size_t>(iLocal) >= pzSection->m_vVertex.size())
        return MogEpFail();
    const KxmEpPrimitiveRef zVertex = FindVertex(MogEpMakeId(iSection, iLocal));
    // Deleting a vertex that is already gone succeeds without effect, so the counters are not
    // lowered twice.
    if (zVertex.IsEmpty())
        return true;
    // The copies are gathered first, because the loop below clears the links by which the ring is
    // followed.
    std::vector<KxmEpPrimitiveRef> vCopy;
    if (MogEpVertexOf(zVertex)->iLink == 0)
        vCopy.push_back(zVertex);
    else if (!ForEachRingCopy(ResolveRingMaster(zVertex), [&](const KxmEpPrimitiveRef& z) {
                 vCopy.push_back(z);
                 return true;
             }))
        return false;
    const float afZero[3] = {0.0f, 0.0f, 0.0f};
    for (const KxmEpPrimitiveRef& zCopy : vCopy) {
        PrepareSection(zCopy.iSection, false);
        KxmEpSectionVertex* p = MogEpVertexOf(zCopy);
        // Only the primary counts as a live vertex of its section.
        if (p->iLink <= 0)
            --zCopy.pzSection->m_anLive[0];
        p->iEdge = KXM_EP_ID_DELETED;
        KxmEpIdListPool::VertexPool().GiveBack(p->pvEdge);
        p->pvEdge = nullptr;
        p->iFirst = 0;
        p->iLink = 0;
        WritePosition(zCopy.pzSection, zCopy.iLocal, afZero);
        // Remembers the freed slot as a hint for the next allocation in that section.
        zCopy.pzSection->m_aiSlotHint[0] = zCopy.iLocal;
    }
    // Lowered once for the whole ring, since the copies are one vertex of the mesh.
    if (m_anTotal[0] > 0)
        --m_anTotal[0];
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::DeleteEdgeRecord(int64_t iSection, int64_t iLocal)
{
    KxmEpSection* pzSection = GetSection(iSection);
    if (pzSection == nullptr || iLocal < 0 || static_cast<size_t>(iLocal) >= pzSection->m_vEdge.size())
        return MogEpFail();
    if (!pzSection->IsEdgeLive(static_cast<uint32_t>(iLocal)))
        return true;
    KxmEpSectionEdge& z = pzSection->m_vEdge[static_cast<size_t>(iLocal)];
    // Releases the external slots of both triangles. In list form the fields hold codes, so there
    // are none to release.
    if (!MogEpIsListCode(z.aiTriangle[0])) {
        FreeReference(pzSection, z.aiTriangle[0]);
        FreeReference(pzSection, z.aiTriangle[1]);
    }
    // Zero corners mark the slot as free, so it must no longer hold the old ones when it is
    // offered for reuse.
    pzSection->m_vEdgeCorner[static_cast<size_t>(iLocal)] = {0, 0};
    KxmEpIdListPool::EdgePool().GiveBack(z.pvTriangle);
    z.pvTriangle = nullptr;
    z.aiTriangle[0] = z.aiTriangle[1] = static_cast<int16_t>(KXM_EP_ID_DELETED);
    pzSection->DecrementEdgeCount();
    pzSection->m_aiSlotHint[1] = static_cast<uint16_t>(iLocal);
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::DeleteTriangleRecord(int64_t iSection, int64_t iLocal)
{
    KxmEpSection* pzSection = GetSection(iSection);
    if (pzSection == nullptr || iLocal < 0 || static_cast<size_t>(iLocal) >= pzSection->m_vTriangle.size())
        return MogEpFail();
    if (!pzSection->IsTriangleLive(static_cast<uint32_t>(iLocal)))
        return true;
    KxmEpSectionTriangle& z = pzSection->m_vTriangle[static_cast<size_t>(iLocal)];
    for (int k = 0; k < 3; ++k) {
        // Only references to sides in other sections occupy a slot; for local indexes the call
        // does nothing.
        FreeReference(pzSection, z.aiEdge[k]);
        z.aiEdge[k] = static_cast<int16_t>(KXM_EP_ID_DELETED);
    }
    pzSection->m_vTriangleCorner[static_cast<size_t>(iLocal)] = {0, 0, 0};
    pzSection->DecrementTriangleCount();
    pzSection->m_aiSlotHint[2] = static_cast<uint16_t>(iLocal);
    return true;
}

} // namespace mox
