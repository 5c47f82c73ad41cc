// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpSection.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpIdListPool.h"
#include "mox_model/ooc/KxmEpMultiSection.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace mox {

namespace {

// Bounds the cost of a slot request: a long row with a free slot further on than this many slots
// from the cursor grows rather than being scanned to its end, and later requests search onwards
// from where this one stopped.
constexpr uint32_t SLOT_WINDOW = 100;
// Rows hold at most slots 0 to 32766, so index 32767 is never a slot and can serve as
// KXM_EP_SLOT_FULL in the same 16-bit result.
constexpr uint32_t ROW_LIMIT = 32767;

// Reports an error through the hook, then answers with the code of a full section: from the
// returned value alone a caller cannot tell an error from a lack of room.
uint16_t FailSlot()
{
    MogCallEpErrorHook();
    return KXM_EP_SLOT_FULL;
}

// The empty box is inverted, lower bounds at the largest float and upper bounds at its negative.
// The first point compared with it replaces both sides, and a lower x above the upper x marks the
// box as empty.
void SetEmptyBox(float* afBox)
{
    const float fMax = std::numeric_limits<float>::max();
    afBox[0] = afBox[1] = afBox[2] = fMax;
    afBox[3] = afBox[4] = afBox[5] = -fMax;
}

// The row grows by a fifth when full, so that a section filled one element
// at a time does not double its memory at the end.
template <class T>
void GrowTo(std::vector<T>& v, size_t nCapacity)
{
    if (nCapacity > v.capacity())
        v.reserve(nCapacity);
}

// Gives a record a list of its own. A null list stays null; otherwise the copy is taken from zPool
// and must go back to that same pool, since two records holding one list would both give it back.
std::vector<int64_t>* CopyList(const std::vector<int64_t>* pv, KxmEpIdListPool& zPool)
{
    if (pv == nullptr)
        return nullptr;
    std::vector<int64_t>* p = zPool.Take();
    *p = *pv;
    return p;
}

} // namespace

// A new section has no index, no tree links, an inverted box and empty rows. AddVertex refuses to
// work until the vertex row holds its reserved slot 0, which SplitSection creates for the children
// of a split.
KxmEpSection::KxmEpSection()
    : m_pMultiSection(nullptr), m_iExternalCursor(0), m_anLive{0, 0, 0}, m_aiSlotHint{0, 0, 0}, m_bBoxDirty(false),
      m_nIndex(-1), m_nParent(-1), m_nChild1(-1), m_nChild2(-1), m_abGridBuilt{false, false, false},
      m_pOwnerTag(nullptr), m_bAttached(false), m_aanMapPresence{}, m_aanSetPresence{}, m_apzColumns{},
      m_bChanged(false), m_bBoxFromBuild(false)
{
    SetEmptyBox(m_afBox);
}

KxmEpSection::~KxmEpSection()
{
    // Most records hold no list: only those that do reach the pools, and
    // with no list out of a pool no record holds one of it.
    if (KxmEpIdListPool::VertexPool().GetTakenCount() != 0)
        for (KxmEpSectionVertex& zVertex : m_vVertex)
            if (zVertex.pvEdge != nullptr)
                KxmEpIdListPool::VertexPool().GiveBack(zVertex.pvEdge);
    if (KxmEpIdListPool::EdgePool().GetTakenCount() != 0)
        for (KxmEpSectionEdge& zEdge : m_vEdge)
            if (zEdge.pvTriangle != nullptr)
                KxmEpIdListPool::EdgePool().GiveBack(zEdge.pvTriangle);
    // The section owns its column holders for both families and all three kinds; each is told of
    // its release before it is deleted.
    for (auto& apzFamily : m_apzColumns)
        for (KxmEpOutOfCoreAdditionalData*& pzColumns : apzFamily) {
            if (pzColumns != nullptr)
                pzColumns->OnRelease();
            delete pzColumns;
            pzColumns = nullptr;
        }
}

// Giving an index also cuts the tree links, so it has to come before a section is linked.
// SplitSection relies on this: it wants indices of 0 or more and children that have no parent yet.
void KxmEpSection::SetIndex(int64_t iIndex)
{
    m_nIndex = iIndex;
    m_nParent = m_nChild1 = m_nChild2 = -1;
}

// Which coordinate rows exist is decided by the storage for its sections. A section without a
// storage counts as float only, here and in UsesDouble.
bool KxmEpSection::UsesFloat() const
{
    return m_pMultiSection != nullptr ? m_pMultiSection->HasFloatCoordinates() : true;
}

bool KxmEpSection::UsesDouble() const
{
    return m_pMultiSection != nullptr ? m_pMultiSection->HasDoubleCoordinates() : false;
}

// Vertex i occupies entries 3i to 3i + 2, so vertex 5 reads 15, 16 and 17. The float row is
// preferred, then the double row narrowed to float; an index that neither row covers yields the
// origin. Whether the slot is live is not tested.
void KxmEpSection::GetVertexPoint(uint32_t iLocal, float* afPoint) const
{
    const size_t k = 3 * static_cast<size_t>(iLocal);
    if (UsesFloat() && k + 2 < m_vfPosition.size()) {
        std::memcpy(afPoint, &m_vfPosition[k], 3 * sizeof(float));
    } else if (k + 2 < m_vdPosition.size()) {
        for (size_t j = 0; j < 3; ++j)
            afPoint[j] = static_cast<float>(m_vdPosition[k + j]);
    } else {
        afPoint[0] = afPoint[1] = afPoint[2] = 0.0f;
    }
}

// ---- slots ---------------------------------------------------------------------------------

void KxmEpSection::ReserveRow(uint32_t nKind, size_t nSlot)
{
    // Only capacity changes here, never the number of slots. Rows indexed by the same slot are
    // reserved together, with three coordinates per vertex.
    switch (nKind) {
    case KXM_EP_VERTEX:
        GrowTo(m_vVertex, nSlot);
        if (UsesFloat())
            GrowTo(m_vfPosition, 3 * nSlot);
        if (UsesDouble())
            GrowTo(m_vdPosition, 3 * nSlot);
        break;
    case KXM_EP_EDGE:
        GrowTo(m_vEdge, nSlot);
        GrowTo(m_vEdgeCorner, nSlot);
        break;
    default:
        GrowTo(m_vTriangle, nSlot);
        GrowTo(m_vTriangleCorner, nSlot);
        break;
    }
}

namespace {

// The first slot in [i, e) whose marker field is zero (edges, triangles) or
// the free code (vertices), or e. Blocks of eight are tested at once: most
// windows of a filling row hold no free slot at all.
template <class T, class FFree>
uint32_t FirstFree(const T* p, uint32_t i, uint32_t e, FFree fnFree)
{
    for (; i + 8 <= e; i += 8) {
        bool bAny = false;
        for (uint32_t k = 0; k < 8; ++k)
            bAny |= fnFree(p[i + k]);
        // Leaving the block loop keeps i at the start of the block that has a hit; the loop below
        // then finds the exact slot. The same loop tests the last slots when fewer than eight
        // remain.
        if (bAny)
            break;
    }
    for (; i < e; ++i)
        if (fnFree(p[i]))
            return i;
    return e;
}

// A vertex slot is free while its iEdge holds the deleted code. AddVertex appends slots in that
// state, so a slot stays free until the caller has written its record.
struct VertexFree {
    KXM_EP_HOT bool operator()(const KxmEpSectionVertex& z) const { return z.iEdge == KXM_EP_ID_DELETED; }
};
// The first end or corner, read through the array's address: the element
// operator would be a call in builds without optimisation.
struct EdgeFree {
    // Zero can mark a free edge because vertex slot 0 is reserved and AddVertex never hands it
    // out, so no live edge has it as its first end. The same holds for the first corner of a
    // triangle.
    KXM_EP_HOT bool operator()(const KxmEpEdgeEnds& a) const
    {
        return *reinterpret_cast<const uint16_t*>(&a) == 0;
    }
};
struct TriangleFree {
    KXM_EP_HOT bool operator()(const KxmEpTriangleCorners& a) const
    {
        return *reinterpret_cast<const uint16_t*>(&a) == 0;
    }
};

} // namespace

// The window search starts at the kind's cursor and leaves the cursor on
// the slot it returns, so that freed slots are reused before rows grow.
// UINT32_MAX when the window holds no free slot. The window runs from the
// cursor to the row's end and on from the first slot, nWindow slots in all.
uint32_t KxmEpSection::FindFreeSlot(uint32_t nKind, uint32_t nSlot, uint32_t nFirst)
{
    // nFirst is 1 for vertices, which keeps the reserved slot 0 out of the search. A vertex row
    // holding only that slot gives a window of 0 and goes straight to UINT32_MAX.
    const uint32_t nWindow = nSlot > nFirst ? std::min(nSlot - nFirst, SLOT_WINDOW) : 0;
    uint32_t i = m_aiSlotHint[nKind];
    // The cursor may lie outside the row, for instance at 0 for vertices in a new section; the
    // search then starts at the first slot allowed.
    if (i >= nSlot || i < nFirst)
        i = nFirst;
    uint32_t nLeft = nWindow;
    // At most two rounds are needed. With 250 vertex slots and the cursor at 200, the first round
    // tests 200 to 249 and leaves 50 of the window; the second tests 1 to 50. Without a hit the
    // cursor ends at 51, where the next request starts.
    while (nLeft > 0) {
        const uint32_t e = std::min(nSlot, i + nLeft);
        const uint32_t f = nKind == KXM_EP_VERTEX ? FirstFree(m_vVertex.data(), i, e, VertexFree())
                           : nKind == KXM_EP_EDGE ? FirstFree(m_vEdgeCorner.data(), i, e, EdgeFree())
                                                  : FirstFree(m_vTriangleCorner.data(), i, e, TriangleFree());
        if (f < e) {
            // The cursor stays on the slot and nothing marks it as taken. The caller must fill the
            // marker field before asking again, or the next request returns the same slot.
            m_aiSlotHint[nKind] = static_cast<uint16_t>(f);
            return f;
        }
        nLeft -= e - i;
        i = e >= nSlot ? nFirst : e;
    }
    m_aiSlotHint[nKind] = static_cast<uint16_t>(i < nSlot ? i : nFirst);
    return UINT32_MAX;
}

void KxmEpSection::GrowRow(uint32_t nKind)
{
    size_t nSlot = 0, nCapacity = 0;
    switch (nKind) {
    case KXM_EP_VERTEX: nSlot = m_vVertex.size(); nCapacity = m_vVertex.capacity(); break;
    case KXM_EP_EDGE: nSlot = m_vEdge.size(); nCapacity = m_vEdge.capacity(); break;
    default: nSlot = m_vTriangle.size(); nCapacity = m_vTriangle.capacity(); break;
    }
    // Spare capacity is used up first; the factor applies only when the row is full.
    if (nSlot < nCapacity)
        return;
    // A capacity of 100 becomes 120. Up to 4 the product rounds down to the old capacity (4 x 1.2
    // gives 4), nothing is reserved, and push_back grows the vector by its own rule.
    const size_t nNew = static_cast<size_t>(static_cast<float>(nCapacity) * 1.2f);
    if (nNew > nCapacity)
        ReserveRow(nKind, nNew);
}

// Returns a slot for the caller to fill: a freed one from the search window, or else a new one at
// the row's end. The live count rises at once, before the record is written, and the full code
// leaves the counts alone.
uint16_t KxmEpSection::AddVertex()
{
    // Slot 0 must already exist, because appending to an empty row would hand out index 0, the
    // value that marks free edges and triangles.
    if (m_vVertex.empty())
        return FailSlot();
    const uint32_t n = static_cast<uint32_t>(m_vVertex.size());
    if (n >= ROW_LIMIT)
        return KXM_EP_SLOT_FULL;
    const uint32_t i = FindFreeSlot(KXM_EP_VERTEX, n, 1);
    IncrementVertexCount();
    // A reused slot comes back with whatever its record, coordinates and column elements held
    // before; only appended slots get fresh values.
    if (i != UINT32_MAX)
        return static_cast<uint16_t>(i);
    GrowRow(KXM_EP_VERTEX);
    // Appending may move the row, so pointers to vertex records taken before this call must be
    // fetched again.
    m_vVertex.push_back({0, 0, KXM_EP_ID_DELETED, nullptr});
    if (UsesFloat())
        m_vfPosition.resize(3 * static_cast<size_t>(n + 1), 0.0f);
    if (UsesDouble())
        m_vdPosition.resize(3 * static_cast<size_t>(n + 1), 0.0);
    // Comes after the append, because the columns are sized from the row's new length and
    // capacity.
    ResizeHolders(KXM_EP_VERTEX);
    return static_cast<uint16_t>(n);
}

// Works like AddVertex, but also refuses when the vertex row is nearly full: from 32766 slots on,
// two more would pass the limit of 32767. The test looks at the row's length, so freed vertex
// slots do not count as room.
uint16_t KxmEpSection::AddEdge()
{
    // Room for the two vertex copies that a new edge may need.
    if (m_vVertex.size() + 2 > ROW_LIMIT)
        return KXM_EP_SLOT_FULL;
    const uint32_t n = static_cast<uint32_t>(m_vEdge.size());
    if (n >= ROW_LIMIT)
        return KXM_EP_SLOT_FULL;
    const uint32_t i = FindFreeSlot(KXM_EP_EDGE, n, 0);
    IncrementEdgeCount();
    if (i != UINT32_MAX)
        return static_cast<uint16_t>(i);
    GrowRow(KXM_EP_EDGE);
    // The deleted code, -30002, fits in 16 bits, so the narrowing keeps its value.
    const int16_t d = static_cast<int16_t>(KXM_EP_ID_DELETED);
    m_vEdge.push_back({{d, d}, nullptr});
    // The corner row must stay as long as the edge row: the search takes the slot count from one
    // and reads the other. The zero ends leave the new slot free until the caller writes them.
    m_vEdgeCorner.push_back({0, 0});
    ResizeHolders(KXM_EP_EDGE);
    return static_cast<uint16_t>(n);
}

// Follows AddEdge with one vertex more to spare: it refuses from 32765 vertex slots on, since
// 32764 + 3 just reaches the limit.
uint16_t KxmEpSection::AddTriangle()
{
    // Room for the three vertex copies that a new triangle may need.
    if (m_vVertex.size() >= ROW_LIMIT - 2)
        return KXM_EP_SLOT_FULL;
    const uint32_t n = static_cast<uint32_t>(m_vTriangle.size());
    if (n >= ROW_LIMIT)
        return KXM_EP_SLOT_FULL;
    const uint32_t i = FindFreeSlot(KXM_EP_TRIANGLE, n, 0);
    IncrementTriangleCount();
    if (i != UINT32_MAX)
        return static_cast<uint16_t>(i);
    GrowRow(KXM_EP_TRIANGLE);
    const int16_t d = static_cast<int16_t>(KXM_EP_ID_DELETED);
    m_vTriangle.push_back({{d, d, d}});
    m_vTriangleCorner.push_back({0, 0, 0});
    ResizeHolders(KXM_EP_TRIANGLE);
    return static_cast<uint16_t>(n);
}

// Keeps the columns of both families at least as long as their row; families without a holder for
// this kind are skipped. Columns that are already long enough are not resized.
void KxmEpSection::ResizeHolders(uint32_t nKind)
{
    for (int f = 0; f < 2; ++f) {
        KxmEpOutOfCoreAdditionalData* pzHolder = m_apzColumns[f][nKind];
        if (pzHolder == nullptr)
            continue;
        KxmEpAdditionalData* pzData = pzHolder->GetDataForWrite();
        const uint32_t nSlot = GetSlotCount(nKind);
        const uint32_t nCapacity = static_cast<uint32_t>(nKind == KXM_EP_VERTEX ? m_vVertex.capacity()
                                                         : nKind == KXM_EP_EDGE ? m_vEdge.capacity()
                                                                                : m_vTriangle.capacity());
        // A failure is reported through the hook only: the Add method that called still returns
        // its slot.
        if (pzData == nullptr || (pzData->GetElementCount() < nSlot && !pzData->Resize(nSlot, nCapacity)))
            MogCallEpErrorHook();
    }
}

// Counts the vertex here and in the storage's total. A negative total is left as it is, so it is
// not turned into a plausible number by single steps; the edge and triangle versions do the same.
void KxmEpSection::IncrementVertexCount()
{
    ++m_anLive[0];
    if (m_pMultiSection != nullptr && m_pMultiSection->m_anTotal[0] >= 0)
        ++m_pMultiSection->m_anTotal[0];
}

void KxmEpSection::IncrementEdgeCount()
{
    ++m_anLive[1];
    if (m_pMultiSection != nullptr && m_pMultiSection->m_anTotal[1] >= 0)
        ++m_pMultiSection->m_anTotal[1];
}

void KxmEpSection::IncrementTriangleCount()
{
    ++m_anLive[2];
    if (m_pMultiSection != nullptr && m_pMultiSection->m_anTotal[2] >= 0)
        ++m_pMultiSection->m_anTotal[2];
}

// The storage's total is lowered only while it is above zero, so it cannot fall into the negative
// range that the increments leave alone. The section's own count has no such stop.
void KxmEpSection::DecrementVertexCount()
{
    --m_anLive[0];
    if (m_pMultiSection != nullptr && m_pMultiSection->m_anTotal[0] > 0)
        --m_pMultiSection->m_anTotal[0];
}

void KxmEpSection::DecrementEdgeCount()
{
    --m_anLive[1];
    if (m_pMultiSection != nullptr && m_pMultiSection->m_anTotal[1] > 0)
        --m_pMultiSection->m_anTotal[1];
}

void KxmEpSection::DecrementTriangleCount()
{
    --m_anLive[2];
    if (m_pMultiSection != nullptr && m_pMultiSection->m_anTotal[2] > 0)
        --m_pMultiSection->m_anTotal[2];
}

// ---- vertex copies ---------------------------------------------------------------------------

uint16_t KxmEpSection::GetVertexCopy(const KxmEpPrimitiveRef& zVertex, int64_t iSection)
{
    // Returns the local index that stands for zVertex in this section, making a copy if there is
    // none. iSection must be this section's own index, and zVertex must refer to the primary, not
    // to a copy.
    if (zVertex.IsEmpty() || zVertex.pzStorage == nullptr)
        return FailSlot();
    const KxmEpSectionVertex* pzPrimary = static_cast<const KxmEpSectionVertex*>(zVertex.pRecord);
    // The sign of iLink tells the roles apart: positive in a copy, 0 in a primary without copies,
    // negative in a primary that has some.
    if (pzPrimary->iLink > 0)
        return FailSlot();
    if (zVertex.iSection == iSection)
        return zVertex.iLocal;
    const KxmEpMultiSection& zStorage = *zVertex.pzStorage;
    // A ring has at most one member per section: a longer walk is a cycle.
    int64_t iNext = pzPrimary->iLink < 0 ? -pzPrimary->iLink : 0;
    for (int64_t nStep = 0; iNext > 0; ++nStep) {
        if (nStep > zStorage.GetSectionCount())
            return FailSlot();
        const KxmEpPrimitiveRef zMember = zStorage.FindVertex(iNext);
        if (zMember.IsEmpty())
            return FailSlot();
        const KxmEpSectionVertex* pzMember = static_cast<const KxmEpSectionVertex*>(zMember.pRecord);
        // Each copy links to the next member by a positive identifier, and the last one links to
        // the primary. Meeting a link of 0 or less therefore means the ring is closed and no
        // member lies in this section.
        if (pzMember->iLink <= 0)
            break;
        if (zMember.iSection == iSection)
            return zMember.iLocal;
        iNext = pzMember->iLink;
    }
    // The record pointer for the copy is taken only after this call, because AddVertex may move
    // the vertex row.
    const uint16_t iLocal = AddVertex();
    if (iLocal == KXM_EP_SLOT_FULL)
        return KXM_EP_SLOT_FULL;
    // A copy is no primary.
    DecrementVertexCount();
    // Lets the copy name its primary directly, without a walk round the ring. LinkVertexCopy does
    // not set this field.
    m_vVertex[iLocal].iFirst = zVertex.GetId();
    KxmEpPrimitiveRef zCopy;
    zCopy.pzStorage = zVertex.pzStorage;
    zCopy.pzSection = this;
    zCopy.iSection = iSection;
    zCopy.iLocal = iLocal;
    zCopy.pRecord = &m_vVertex[iLocal];
    if (!LinkVertexCopy(zVertex, zCopy, zVertex.pzStorage))
        return FailSlot();
    // The copy carries the primary's attribute and work elements. The
    // target is activated first: the source, activated last, is the most
    // recent payload and cannot push the target out.
    for (int f = 0; f < 2; ++f) {
        KxmEpOutOfCoreAdditionalData* pzFromHolder = zVertex.pzSection->m_apzColumns[f][0];
        // A source section without a holder in this family has nothing to carry over, so none is
        // requested for the target either.
        if (pzFromHolder == nullptr)
            continue;
        KxmEpOutOfCoreAdditionalData* pzToHolder = zStorage.GetColumns(this, f, 0);
        KxmEpAdditionalData* pzTo = pzToHolder != nullptr ? pzToHolder->GetDataForWrite() : nullptr;
        const KxmEpAdditionalData* pzFrom = pzTo != nullptr ? pzFromHolder->GetData() : nullptr;
        if (pzFrom == nullptr || !pzFrom->CopyElementTo(*pzTo, zVertex.iLocal, iLocal))
            return FailSlot();
    }
    return iLocal;
}

// Fills zCopy from the primary zSource and puts it at the head of the ring. Edge reference, edge
// list and coordinates are copied, not shared: a later change to the primary must be made in its
// copies too.
bool KxmEpSection::LinkVertexCopy(const KxmEpPrimitiveRef& zSource, const KxmEpPrimitiveRef& zCopy,
                                  const KxmEpMultiSection* pzMultiSection)
{
    if (zSource.IsEmpty() || zCopy.IsEmpty())
        return MogEpFail();
    KxmEpSectionVertex* pzSource = static_cast<KxmEpSectionVertex*>(zSource.pRecord);
    KxmEpSectionVertex* pzCopy = static_cast<KxmEpSectionVertex*>(zCopy.pRecord);
    if (pzSource->iLink > 0)
        return MogEpFail();
    pzCopy->iLink = 0;
    // The reused slot may still hold a list; it goes back to the pool before the pointer is
    // overwritten.
    KxmEpIdListPool::VertexPool().GiveBack(pzCopy->pvEdge);
    pzCopy->pvEdge = CopyList(pzSource->pvEdge, KxmEpIdListPool::VertexPool());
    pzCopy->iEdge = pzSource->iEdge;
    const bool bFloat = pzMultiSection != nullptr ? pzMultiSection->HasFloatCoordinates() : true;
    const bool bDouble = pzMultiSection != nullptr ? pzMultiSection->HasDoubleCoordinates() : false;
    const size_t kFrom = 3 * static_cast<size_t>(zSource.iLocal);
    const size_t kTo = 3 * static_cast<size_t>(zCopy.iLocal);
    const KxmEpSection& zFrom = *zSource.pzSection;
    KxmEpSection& zTo = *zCopy.pzSection;
    // Coordinates pass through double, which holds a float exactly, so neither format loses
    // precision on the way. When the storage has doubles they are the source for both rows; a
    // coordinate found in neither row stays 0.
    double ad[3] = {0.0, 0.0, 0.0};
    for (size_t j = 0; j < 3; ++j) {
        if ((bDouble || !bFloat) && kFrom + j < zFrom.m_vdPosition.size())
            ad[j] = zFrom.m_vdPosition[kFrom + j];
        else if (kFrom + j < zFrom.m_vfPosition.size())
            ad[j] = zFrom.m_vfPosition[kFrom + j];
    }
    for (size_t j = 0; j < 3; ++j) {
        if (bFloat && kTo + j < zTo.m_vfPosition.size())
            zTo.m_vfPosition[kTo + j] = static_cast<float>(ad[j]);
        if (bDouble && kTo + j < zTo.m_vdPosition.size())
            zTo.m_vdPosition[kTo + j] = ad[j];
    }
    // With primary 65543 (section 2, local 7), a first copy 98308 links to 65543 and the primary
    // gets -98308. A second copy 163849 then links to 98308 and the primary gets -163849. The old
    // link must be read before the next line replaces it.
    pzCopy->iLink = pzSource->iLink < 0 ? -pzSource->iLink : zSource.GetId();
    pzSource->iLink = -zCopy.GetId();
    return true;
}

// ---- box, counts, tree -------------------------------------------------------------------

bool KxmEpSection::RecomputeBox()
{
    // With neither vertices nor triangles there is nothing to scan: a box from 2 to 6 shrinks to
    // its centre 4 on that axis, while an inverted box stays inverted.
    if (m_vVertex.empty() && m_vTriangle.empty()) {
        if (!IsBoxEmpty())
            for (int j = 0; j < 3; ++j)
                m_afBox[j] = m_afBox[j + 3] = (m_afBox[j] + m_afBox[j + 3]) / 2;
        return true;
    }
    // The previous box is kept because TakeBounds falls back on its centre when the scan finds no
    // live vertex.
    float afOld[6];
    std::memcpy(afOld, m_afBox, sizeof(afOld));
    SetEmptyBox(m_afBox);
    // A top-level leaf that was split stands for its whole subtree.
    std::vector<int64_t> vSection;
    const KxmEpMultiSection* pzStorage = m_pMultiSection;
    // The subtree is scanned only for a section below the leaf count that has children, and only
    // when the storage holds sections beyond its leaves. Otherwise the section's own vertices
    // decide.
    const bool bAlone = pzStorage == nullptr || m_nIndex >= pzStorage->GetLeafCount() ||
                        pzStorage->GetSectionCount() == pzStorage->GetLeafCount() || !HasChildren();
    if (!bAlone && !CollectSubtree(vSection))
        return MogEpFail();
    bool bAny = false;
    // The bounds run in locals (a coordinate replaces one only when it is
    // smaller or larger), so that the scan does not store them per vertex.
    float afMin[3] = {m_afBox[0], m_afBox[1], m_afBox[2]};
    float afMax[3] = {m_afBox[3], m_afBox[4], m_afBox[5]};
    auto fnWiden = [&](const float* af) {
        for (int j = 0; j < 3; ++j) {
            afMin[j] = std::min(afMin[j], af[j]);
            afMax[j] = std::max(afMax[j], af[j]);
        }
    };
    // Widens the running bounds by one section's live vertices, copies included. Deleted slots
    // must be skipped: the reserved slot 0 has zero coordinates and would pull the box to the
    // origin.
    auto fnScan = [&](const KxmEpSection& z) {
        const bool bFloat = z.UsesFloat();
        const size_t n = z.m_vVertex.size();
        const KxmEpSectionVertex* pzVertex = z.m_vVertex.data();
        // When the float row covers all vertices it is read directly. Otherwise the loop below
        // chooses a row for each coordinate and narrows doubles to float.
        if (bFloat && z.m_vfPosition.size() >= 3 * n) {
            const float* pf = z.m_vfPosition.data();
            for (size_t v = 0; v < n; ++v) {
                if (pzVertex[v].iEdge == KXM_EP_ID_DELETED)
                    continue;
                fnWiden(pf + 3 * v);
                bAny = true;
            }
            return;
        }
        for (size_t v = 0; v < n; ++v) {
            if (pzVertex[v].iEdge == KXM_EP_ID_DELETED)
                continue;
            float af[3] = {0.0f, 0.0f, 0.0f};
            const size_t k = 3 * v;
            for (size_t j = 0; j < 3; ++j) {
                if (bFloat && k + j < z.m_vfPosition.size())
                    af[j] = z.m_vfPosition[k + j];
                else if (k + j < z.m_vdPosition.size())
                    af[j] = static_cast<float>(z.m_vdPosition[k + j]);
            }
            fnWiden(af);
            bAny = true;
        }
    };
    if (bAlone) {
        fnScan(*this);
    } else {
        for (int64_t s : vSection) {
            const KxmEpSection* pz = pzStorage->GetSection(s);
            if (pz != nullptr)
                fnScan(*pz);
        }
    }
    // The scan started from an inverted box; the old one is put back because TakeBounds reads it
    // as the previous state.
    std::memcpy(m_afBox, afOld, sizeof(afOld));
    TakeBounds(afMin, afMax, bAny);
    return true;
}

// Installs scanned bounds as the box and clears the dirty flag. bAny tells whether the scan met a
// live vertex; without one, afMin and afMax are still inverted and are replaced.
void KxmEpSection::TakeBounds(const float* afMin, const float* afMax, bool bAny)
{
    float afOld[6];
    std::memcpy(afOld, m_afBox, sizeof(afOld));
    for (int j = 0; j < 3; ++j) {
        m_afBox[j] = afMin[j];
        m_afBox[j + 3] = afMax[j];
    }
    if (bAny) {
        if (m_afBox[0] == m_afBox[3] && m_afBox[1] == m_afBox[4] && m_afBox[2] == m_afBox[5]) {
            // A single point gets a small x extent, so that it is no point box.
            const float h = std::fabs(m_afBox[0]) * 1e-5f;
            m_afBox[0] -= h;
            m_afBox[3] += h;
            if (m_afBox[0] == m_afBox[3]) {
                m_afBox[0] -= 1e-5f;
                m_afBox[3] += 1e-5f;
            }
        }
    } else {
        // Without live vertices the box becomes the centre of the old one, or the origin if that
        // was inverted, whose centre would mean nothing.
        const bool bOldEmpty = afOld[0] > afOld[3];
        for (int j = 0; j < 3; ++j)
            m_afBox[j] = m_afBox[j + 3] = bOldEmpty ? 0.0f : (afOld[j] + afOld[j + 3]) / 2;
    }
    m_bBoxDirty = false;
}

// Derives the live counts anew from the markers instead of trusting the running ones. The argument
// is ignored, and the storage's totals are not adjusted to the result.
bool KxmEpSection::Recount(int64_t)
{
    int64_t an[3] = {0, 0, 0};
    for (const auto& ac : m_vTriangleCorner)
        an[2] += ac[0] != 0 ? 1 : 0;
    for (const auto& ac : m_vEdgeCorner)
        an[1] += ac[0] != 0 ? 1 : 0;
    // Copies have a positive link and are left out, which matches GetVertexCopy taking back the
    // count that AddVertex added.
    for (const KxmEpSectionVertex& z : m_vVertex)
        an[0] += z.iEdge != KXM_EP_ID_DELETED && z.iLink <= 0 ? 1 : 0;
    // Rows that are too long are only reported; the counts are stored all the same.
    if (m_vTriangle.size() > ROW_LIMIT || m_vEdge.size() > ROW_LIMIT || m_vVertex.size() > ROW_LIMIT)
        MogCallEpErrorHook();
    std::memcpy(m_anLive, an, sizeof(an));
    return true;
}

// Rebuilds the box and then the counts from the rows. If the box fails, the counts keep their old
// values.
bool KxmEpSection::Refresh(int64_t iSection)
{
    m_bBoxDirty = true;
    if (!RecomputeBox())
        return false;
    return Recount(iSection);
}

bool KxmEpSection::SplitSection(KxmEpSection* pzParent, KxmEpSection* apzChild[2])
{
    // All three sections need an index, the parent must have no children yet and the two children
    // no parent. These tests come before the first change, so a refusal here leaves the sections
    // as they were.
    if (pzParent == nullptr || apzChild == nullptr || apzChild[0] == nullptr || apzChild[1] == nullptr ||
        pzParent->m_nIndex < 0 || apzChild[0]->m_nIndex < 0 || apzChild[1]->m_nIndex < 0 ||
        pzParent->HasChildren() || apzChild[0]->m_nParent >= 0 || apzChild[1]->m_nParent >= 0)
        return MogEpFail();
    pzParent->m_nChild1 = apzChild[0]->m_nIndex;
    pzParent->m_nChild2 = apzChild[1]->m_nIndex;
    apzChild[0]->m_nParent = apzChild[1]->m_nParent = pzParent->m_nIndex;
    const float* b = pzParent->m_afBox;
    float ae[3];
    for (int j = 0; j < 3; ++j)
        ae[j] = static_cast<float>(std::fabs(static_cast<double>(b[j + 3]) - b[j]));
    // Equal extents choose the later axis.
    int iAxis = 2;
    // Extents of 4, 4 and 1 fail the strict comparison of x with y and choose y; three equal
    // extents choose z.
    if (ae[0] > ae[1])
        iAxis = ae[0] > ae[2] ? 0 : 2;
    else
        iAxis = ae[1] > ae[2] ? 1 : 2;
    const float fSplit = (b[iAxis + 3] + b[iAxis]) * 0.5f;
    // The children take over the parent's storage first, since that decides which coordinate rows
    // they need. Their boxes are halves of the parent's and marked dirty, as they bound space and
    // not yet the vertices.
    for (int c = 0; c < 2; ++c) {
        KxmEpSection& z = *apzChild[c];
        z.m_pMultiSection = pzParent->m_pMultiSection;
        std::memcpy(z.m_afBox, pzParent->m_afBox, sizeof(z.m_afBox));
        z.m_bBoxDirty = true;
        // Creates the reserved slot 0 in its deleted state, with coordinates to match. Without it
        // AddVertex would refuse every vertex for this child.
        z.m_vVertex.assign(1, {0, 0, KXM_EP_ID_DELETED, nullptr});
        if (z.UsesFloat())
            z.m_vfPosition.assign(3, 0.0f);
        if (z.UsesDouble())
            z.m_vdPosition.assign(3, 0.0);
    }
    // Both halves share the plane at the middle: an axis from 2 to 6 gives 2 to 4 and 4 to 6.
    apzChild[0]->m_afBox[iAxis + 3] = fSplit;
    apzChild[1]->m_afBox[iAxis] = fSplit;
    KxmEpMultiSection* pzStorage = pzParent->m_pMultiSection;
    // A parent without a storage is linked and its box divided, but no content is moved.
    if (pzStorage != nullptr &&
        !pzStorage->MoveSplitContent(pzParent->m_nIndex, apzChild[0]->m_nIndex, apzChild[1]->m_nIndex))
        return MogEpFail();
    return true;
}

// Appends this section and its descendants to vSection, which is not cleared first. After a
// failure it may hold part of the subtree.
bool KxmEpSection::CollectSubtree(std::vector<int64_t>& vSection) const
{
    if (m_pMultiSection == nullptr || m_nIndex < 0)
        return MogEpFail();
    // An explicit stack: a split tree can be deep, and a broken one must
    // not loop (each section is taken once).
    const int64_t nSection = m_pMultiSection->GetSectionCount();
    std::vector<int64_t> vStack{m_nIndex};
    int64_t nTaken = 0;
    while (!vStack.empty()) {
        const int64_t s = vStack.back();
        vStack.pop_back();
        const KxmEpSection* pz = m_pMultiSection->GetSection(s);
        if (pz == nullptr || ++nTaken > nSection)
            return MogEpFail();
        vSection.push_back(s);
        if (pz->HasChildren()) {
            // The second child is pushed first, so that the first child and all below it are taken
            // before the second.
            vStack.push_back(pz->m_nChild2);
            vStack.push_back(pz->m_nChild1);
        }
    }
    return true;
}

// Makes zTarget a detached copy with its own lists and columns. When both are the same section,
// only the ties to storage and owner and the built grids are dropped. nKey goes to the new column
// holders.
bool KxmEpSection::CopySection(const KxmEpSection& zSource, KxmEpSection& zTarget, int32_t nKey)
{
    zTarget.m_pMultiSection = nullptr;
    if (&zSource != &zTarget) {
        // The target's lists go back before its rows are replaced, because the assignments below
        // overwrite the only pointers to them.
        for (KxmEpSectionVertex& zVertex : zTarget.m_vVertex)
            KxmEpIdListPool::VertexPool().GiveBack(zVertex.pvEdge);
        for (KxmEpSectionEdge& zEdge : zTarget.m_vEdge)
            KxmEpIdListPool::EdgePool().GiveBack(zEdge.pvTriangle);
        zTarget.m_vTriangle = zSource.m_vTriangle;
        zTarget.m_vTriangleCorner = zSource.m_vTriangleCorner;
        zTarget.m_vEdge = zSource.m_vEdge;
        // The assigned rows still point to the source's lists, so each pointer is replaced by a
        // copy; otherwise both sections would give back the same list. Edges without a list code
        // in their first reference get null.
        for (KxmEpSectionEdge& zEdge : zTarget.m_vEdge)
            zEdge.pvTriangle = MogEpIsListCode(zEdge.aiTriangle[0])
                                   ? CopyList(zEdge.pvTriangle, KxmEpIdListPool::EdgePool())
                                   : nullptr;
        zTarget.m_vEdgeCorner = zSource.m_vEdgeCorner;
        zTarget.m_vVertex = zSource.m_vVertex;
        for (KxmEpSectionVertex& zVertex : zTarget.m_vVertex)
            zVertex.pvEdge = CopyList(zVertex.pvEdge, KxmEpIdListPool::VertexPool());
        zTarget.m_vfPosition = zSource.m_vfPosition;
        zTarget.m_vdPosition = zSource.m_vdPosition;
        zTarget.m_vExternal = zSource.m_vExternal;
        zTarget.m_iExternalCursor = zSource.m_iExternalCursor;
        std::memcpy(zTarget.m_anLive, zSource.m_anLive, sizeof(zTarget.m_anLive));
        std::memcpy(zTarget.m_aiSlotHint, zSource.m_aiSlotHint, sizeof(zTarget.m_aiSlotHint));
        std::memcpy(zTarget.m_afBox, zSource.m_afBox, sizeof(zTarget.m_afBox));
        zTarget.m_bBoxDirty = zSource.m_bBoxDirty;
        zTarget.m_nIndex = zSource.m_nIndex;
        zTarget.m_nParent = zSource.m_nParent;
        zTarget.m_nChild1 = zSource.m_nChild1;
        zTarget.m_nChild2 = zSource.m_nChild2;
        std::memcpy(zTarget.m_aanMapPresence, zSource.m_aanMapPresence, sizeof(zTarget.m_aanMapPresence));
        std::memcpy(zTarget.m_aanSetPresence, zSource.m_aanSetPresence, sizeof(zTarget.m_aanSetPresence));
        for (int f = 0; f < 2; ++f)
            for (int k = 0; k < 3; ++k) {
                KxmEpOutOfCoreAdditionalData* pzFrom = zSource.m_apzColumns[f][k];
                KxmEpOutOfCoreAdditionalData*& pzTo = zTarget.m_apzColumns[f][k];
                if (pzTo != nullptr) {
                    pzTo->OnRelease();
                    delete pzTo;
                    pzTo = nullptr;
                }
                if (pzFrom == nullptr)
                    continue;
                // The target's old holder is gone by now, and a new one is made only where the
                // source has one, so both sections end up with the same set of columns.
                pzTo = new KxmEpOutOfCoreAdditionalData(nKey);
                if (!pzTo->CopyFrom(*pzFrom))
                    return MogEpFail();
            }
    }
    // Grids are not copied, and those the target had built describe its former rows.
    zTarget.InvalidateGrids();
    zTarget.m_pOwnerTag = nullptr;
    zTarget.m_bAttached = false;
    return true;
}

// Must follow a change of the rows that built grids refer to. Clearing keeps the vectors' memory,
// and the flag tells that the grid is no longer there.
void KxmEpSection::InvalidateGrids()
{
    for (int r = 0; r < 3; ++r) {
        if (!m_abGridBuilt[r])
            continue;
        m_avGridSplit[r].clear();
        m_avGridItem[r].clear();
        m_avGridEnd[r].clear();
        m_abGridBuilt[r] = false;
    }
}

void KxmEpSection::ResetWorkData()
{
    // Only family 1, the work elements, is released; the attributes in family 0 stay. A null
    // pointer afterwards lets ResizeHolders and GetVertexCopy pass over this family.
    for (KxmEpOutOfCoreAdditionalData*& pzColumns : m_apzColumns[1]) {
        if (pzColumns == nullptr)
            continue;
        pzColumns->OnRelease();
        delete pzColumns;
        pzColumns = nullptr;
    }
}

} // namespace mox
