/*
 * Walks the ring of uv-curves of a temporary loop once and writes a record wherever a new run
 * begins. Both searches share a frame: st_Begin empties the outputs and allocates the records, a
 * visitor driven by ax_DoForAllWithData compares each uv-curve with the face held in st_Walk, and
 * st_HandOut passes the array on. Where a run ends is known only when the next one starts, so last
 * uv-curves are filled in late and the final run closes across the list's beginning. The
 * wire-frame form may turn the list before its walk.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_GetAllIntTryPosFromTempLoop.h"

#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_topology/edge_sequence/st_RelatedFaceOrNone.h"
#include "vuq_topology/edge_sequence/ax_IsWireFrameUvc.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <cstddef>
#include <cstdint>

namespace {

const char* const NAME2 = "ax_GetAllIntTryPosFromTempLoop2";
const char* const NAME = "ax_GetAllIntTryPosFromTempLoop";
// The visits end on a negative visitor code and go on past positive ones
// only under error mode 2; the visitors here stop on every failure.
const int STOP_ON_ANY = 1;
const int STOP_ON_NEGATIVE = 2;

// The partner of a work uv-curve: the next uv-curve of its edge, null when
// it is the edge's only one.
int st_Partner(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPartner)
{
    *ppzPartner = nullptr;
    AX_ELEMENT* pz = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pz) != 0)
        return 1;
    *ppzPartner = pz == pzUvc ? nullptr : pz;
    return 0;
}

// Two neighbours of the temporary loop are connected in a face when their
// partners are neighbours there, degenerate uv-curves skipped.
int st_UvcIsConnectedInFace(AX_ELEMENT* pzW, AX_ELEMENT* pzWPartner, int* pbConnected)
{
    static const char* const acName = "st_UvcIsConnectedInFace";
    *pbConnected = 1;
    AX_ELEMENT* pzP = nullptr;
    if (ax_GetUvcPrevInLoop(pzW, &pzP) != 0 || pzP == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcPrevInLoop");
    AX_ELEMENT* pzPPartner = nullptr;
    if (st_Partner(pzP, &pzPPartner) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcNextInEdge");
    // A predecessor without a partner leaves the answer at 1, so a uv-curve that follows one on
    // the same face starts no position.
    if (pzPPartner == nullptr)
        return 0;
    AX_ELEMENT *pzBefore = nullptr, *pzAfter = nullptr;
    // Either neighbour will do, so the direction in which the partners follow each other does not
    // matter. A pzW without a partner gets 0.
    if (ax_GetNonDegenNeighborInLoop(pzPPartner, &pzBefore, &pzAfter) != 0)
        return ax_Fail(acName, 13, "ax_GetNonDegenNeighborInLoop");
    *pbConnected = pzWPartner != nullptr && (pzWPartner == pzBefore || pzWPartner == pzAfter) ? 1 : 0;
    return 0;
}

// Whether the UV curve meets its partner on the edge within the face: 0,
// or the code of the failure, logged under the caller's name.
int st_IsConnectedToPartner(const char* acName, AX_ELEMENT* pzW, int* pbConnected)
{
    AX_ELEMENT* pzPartner = nullptr;
    if (st_Partner(pzW, &pzPartner) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcNextInEdge");
    if (st_UvcIsConnectedInFace(pzW, pzPartner, pbConnected) != 0)
        return ax_Fail(acName, 22, "st_UvcIsConnectedInFace");
    return 0;
}

// State handed to the visitors as an integer. azItem is borrowed from the search's KutAutoPtr and
// nItem counts the records started. While bInWire is set, azItem[nItem] already holds an opened
// wire run that is not counted yet. pzKeptAside serves the second form only: the uv-curve before
// the first position, which ends the last run.
struct st_Walk {
    AX_INT_TRY_POS* azItem = nullptr;
    int nItem = 0;
    AX_ELEMENT* pzFace = nullptr; // current face
    AX_ELEMENT* pzKeptAside = nullptr;
    bool bInWire = false;
};

// Closes the runs round the loop: each record's last uv-curve is the one
// before the next record's key.
int st_SetLastUvcs(st_Walk* pz, const char* acName, int iCode)
{
    for (int i = 0; i < pz->nItem; ++i) {
        AX_INT_TRY_POS& z = pz->azItem[i];
        // A wire run closed by the visitor already has its last uv-curve and keeps it.
        if (z.pzLastUvc != nullptr)
            continue;
        AX_ELEMENT* pzPrev = nullptr;
        // The index wraps: of 3 records, number 2 takes the uv-curve before the key of number 0. A
        // single record wraps to itself and so covers the whole loop.
        if (ax_GetUvcPrevInLoop(pz->azItem[(i + 1) % pz->nItem].pzKeyUvc, &pzPrev) != 0 || pzPrev == nullptr)
            return ax_Fail(acName, iCode, "ax_GetUvcPrevInLoop");
        z.pzLastUvc = pzPrev;
    }
    return 0;
}

int st_CheckIntTryPosOnUvc(AX_ELEMENT* pzW, int64_t lData)
{
    static const char* const acName = "st_CheckIntTryPosOnUvc";
    st_Walk* pz = reinterpret_cast<st_Walk*>(lData);
    AX_ELEMENT* pzF = nullptr;
    if (st_RelatedFace(pzW, &pzF) != 0)
        return ax_Fail(acName, 12, "ax_GetRelatedFaceFromWorkUvc");
    if (pzF == pz->pzFace) {
        // Successive uv-curves without a related face continue one run here.
        if (pzF == nullptr)
            return 0;
        int bConnected = 0;
        if (const int iRc = st_IsConnectedToPartner(acName, pzW, &bConnected))
            return iRc;
        if (bConnected != 0)
            return 0;
    }
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzW, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(acName, 31, "ax_GetUvcPrevInLoop");
    // The run that ends before the first position has no record yet, so its end is set aside. With
    // positions at uv-curves 2 and 5 of six, curve 1 is kept, record 0 later gets curve 4, and
    // record 1 gets curve 1 after the visit.
    if (pz->nItem == 0)
        pz->pzKeptAside = pzPrev;
    else
        pz->azItem[pz->nItem - 1].pzLastUvc = pzPrev;
    AX_INT_TRY_POS& z = pz->azItem[pz->nItem++];
    z.fTryPos = 1;
    z.pzKeyUvc = pzW;
    z.pzLastUvc = nullptr;
    // Must be read before pzFace is overwritten below, while it still names the face of the run
    // before.
    z.fTrimType = pzF != nullptr && pz->pzFace != nullptr ? 1 : 0;
    pz->pzFace = pzF;
    return 0;
}

int ax_CheckIntTryPosOnUvc(AX_ELEMENT* pzW, int64_t lData)
{
    static const char* const acName = "ax_CheckIntTryPosOnUvc";
    st_Walk* pz = reinterpret_cast<st_Walk*>(lData);
    int bWire = 0;
    if (ax_IsWireFrameUvc(pzW, &bWire) != 0)
        return ax_Fail(acName, 11, "ax_IsWireFrameUvc");
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzW, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcPrevInLoop");
    AX_ELEMENT* pzStart = nullptr;
    if (ax_GetUvcInfoInLoop(pzW, nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_GetUvcInfoInLoop");
    if (bWire != 0) {
        int bPrevWire = 0;
        if (ax_IsWireFrameUvc(pzPrev, &bPrevWire) != 0)
            return ax_Fail(acName, 11, "ax_IsWireFrameUvc");
        // Only a wire uv-curve after one that is not wire-frame opens a run. In a loop of
        // wire-frame uv-curves alone each predecessor is wire too, so no run opens and no record
        // results.
        if (pz->bInWire || bPrevWire != 0)
            return 0;
        AX_INT_TRY_POS& z = pz->azItem[pz->nItem];
        z = AX_INT_TRY_POS{};
        z.pzKeyUvc = pzW;
        z.pzStartVertex = pzStart;
        // Remembers the face before the wire run, so that the first uv-curve after it is compared
        // with that face and not with the wire.
        if (st_RelatedFace(pzPrev, &pz->pzFace) != 0)
            return ax_Fail(acName, 14, "ax_GetRelatedFaceFromWorkUvc");
        pz->bInWire = true;
        return 0;
    }
    // Null on the first visit, and after a record whose uv-curve has no face; the predecessor then
    // supplies the face to compare with.
    if (pz->pzFace == nullptr && st_RelatedFace(pzPrev, &pz->pzFace) != 0)
        return ax_Fail(acName, 14, "ax_GetRelatedFaceFromWorkUvc");
    AX_ELEMENT* pzF = nullptr;
    if (st_RelatedFace(pzW, &pzF) != 0)
        return ax_Fail(acName, 14, "ax_GetRelatedFaceFromWorkUvc");
    // Unlike in the other visitor, a missing face never continues a run: such a uv-curve gets a
    // record of its own.
    if (pzF != nullptr && pzF == pz->pzFace) {
        int bConnected = 0;
        if (const int iRc = st_IsConnectedToPartner(acName, pzW, &bConnected))
            return iRc;
        if (bConnected != 0)
            return 0;
    }
    // The open wire run is counted first, which keeps the records in loop order. It may reach past
    // the wire: for faces A A B wire B A, the second B returns above as connected, so the wire
    // record closes only at the last A and ends with that B.
    if (pz->bInWire) {
        pz->azItem[pz->nItem].pzLastUvc = pzPrev;
        ++pz->nItem;
        pz->bInWire = false;
    }
    AX_INT_TRY_POS& z = pz->azItem[pz->nItem++];
    z = AX_INT_TRY_POS{};
    z.fTryPos = 1;
    z.pzKeyUvc = pzW;
    z.pzStartVertex = pzStart;
    pz->pzFace = pzF;
    return 0;
}

// The records for the loop's uv-curves, zeroed; 0 and a null array for a
// loop without uv-curves.
int st_Allocate(AX_ELEMENT* pzLoop, const char* acName, KutAutoPtr<AX_INT_TRY_POS>* pzItem, int* pnUvc)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &n, &ap) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopAllUVc");
    // Only the count is needed, so the list is freed at once.
    void* pv = ap;
    ax_free(&pv);
    *pnUvc = n;
    if (n <= 0)
        return 0;
    // One record per uv-curve is enough, since a visit starts at most one. An exception from the
    // allocation is turned into code 12.
    try {
        pzItem->Allocate(static_cast<size_t>(n));
    } catch (...) {
        return ax_Fail(acName, 12, "ax_calloc");
    }
    return 0;
}

// What both searches begin with: the outputs checked and emptied, a record
// a UV curve allocated and the loop's last UV curve (none: an empty loop).
int st_Begin(AX_ELEMENT* pzLoop, const char* acName, int* pnItem, AX_INT_TRY_POS** papzItem,
             KutAutoPtr<AX_INT_TRY_POS>* pzItem, AX_ELEMENT** ppzLast)
{
    *ppzLast = nullptr;
    // After this check the outputs are emptied, and only st_HandOut fills them, so a later failure
    // leaves 0 and null.
    if (pnItem == nullptr || papzItem == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnItem = 0;
    *papzItem = nullptr;
    int nUvc = 0;
    if (const int iRc = st_Allocate(pzLoop, acName, pzItem, &nUvc))
        return iRc;
    // *ppzLast stays null, which tells the caller to return success with empty outputs.
    if (nUvc <= 0)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
        return ax_Fail(acName, 13, "ax_GetLoopFirstUvc");
    if (ax_GetUvcPrevInLoop(pzFirst, ppzLast) != 0 || *ppzLast == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcPrevInLoop");
    return 0;
}

// Hands the used records out, or none.
void st_HandOut(st_Walk* pzWalk, KutAutoPtr<AX_INT_TRY_POS>* pzItem, int* pnItem, AX_INT_TRY_POS** papzItem)
{
    // Detach passes ownership to the caller. Without records the array stays with the KutAutoPtr.
    if (pzWalk->nItem > 0) {
        *pnItem = pzWalk->nItem;
        *papzItem = pzItem->Detach();
    }
}

} // namespace

int ax_SearchFreeEdge(AX_ELEMENT* pzUvc, int64_t lOut)
{
    int bWire = 0;
    if (ax_IsWireFrameUvc(pzUvc, &bWire) != 0)
        return ax_Fail("ax_SearchFreeEdge", 11, "ax_IsWireFrameUvc");
    if (bWire != 0)
        return 0;
    // A zero lOut is accepted: the search still stops, but hands nothing out.
    if (AX_ELEMENT** ppzOut = reinterpret_cast<AX_ELEMENT**>(lOut))
        *ppzOut = pzUvc;
    return -1;
}

int ax_GetAllIntTryPosFromTempLoop2(AX_ELEMENT* pzLoop, int* pnItem, AX_INT_TRY_POS** papzItem)
{
    KutAutoPtr<AX_INT_TRY_POS> zItem;
    AX_ELEMENT* pzLast = nullptr;
    if (const int iRc = st_Begin(pzLoop, NAME2, pnItem, papzItem, &zItem, &pzLast))
        return iRc;
    if (pzLast == nullptr)
        return 0;
    st_Walk zWalk;
    zWalk.azItem = zItem.Get();
    // The walk starts with the face of the last uv-curve, the predecessor of the first. A null
    // start would report a face change at the list's beginning even inside a run.
    if (st_RelatedFace(pzLast, &zWalk.pzFace) != 0)
        return ax_Fail(NAME2, 15, "ax_GetRelatedFaceFromWorkUvc");
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckIntTryPosOnUvc, STOP_ON_ANY,
                            reinterpret_cast<int64_t>(&zWalk)) != 0)
        return ax_Fail(NAME2, 31, "ax_DoForAllWithData");
    // Completes the last run with the uv-curve set aside at the first position.
    if (zWalk.nItem > 0)
        zWalk.azItem[zWalk.nItem - 1].pzLastUvc = zWalk.pzKeptAside;
    st_HandOut(&zWalk, &zItem, pnItem, papzItem);
    return 0;
}

int ax_GetAllIntTryPosFromTempLoop(AX_ELEMENT* pzLoop, int* pnItem, AX_INT_TRY_POS** papzItem)
{
    KutAutoPtr<AX_INT_TRY_POS> zItem;
    AX_ELEMENT* pzLast = nullptr;
    if (const int iRc = st_Begin(pzLoop, NAME, pnItem, papzItem, &zItem, &pzLast))
        return iRc;
    if (pzLast == nullptr)
        return 0;
    int bLastWire = 0;
    if (ax_IsWireFrameUvc(pzLast, &bLastWire) != 0)
        return ax_Fail(NAME, 15, "ax_IsWireFrameUvc");
    // A wire-frame run must not be split where the list begins.
    if (bLastWire != 0) {
        AX_ELEMENT* pzFree = nullptr;
        const int iRc = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, ax_SearchFreeEdge, STOP_ON_NEGATIVE,
                                            reinterpret_cast<int64_t>(&pzFree));
        // A hit stops the visit with -1, so only positive codes are failures.
        if (iRc > 0)
            return ax_Fail(NAME, 21, "ax_DoForAllWithData");
        // The uv-curve found becomes the last of the list: wire1, free1, free2, wire2 turns into
        // free2, wire2, wire1, free1, and the wire run is whole. The new order stays in the loop
        // after the return, also when a later step fails. If nothing was found, the list is left
        // as it is.
        if (pzFree != nullptr) {
            AX_ELEMENT* pzAfter = nullptr;
            if (ax_GetUvcNextInLoop(pzFree, &pzAfter) != 0 || pzAfter == nullptr ||
                ax_SetFirstElement(pzLoop, AX_LIST_LOOP_UVC, pzAfter) != 0)
                return ax_Fail(NAME, 22, "ax_SetFirstElement");
        }
    }
    st_Walk zWalk;
    zWalk.azItem = zItem.Get();
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, ax_CheckIntTryPosOnUvc, STOP_ON_ANY,
                            reinterpret_cast<int64_t>(&zWalk)) != 0)
        return ax_Fail(NAME, 31, "ax_DoForAllWithData");
    // A loop of wire-frame uv-curves only is one open run.
    if (zWalk.bInWire)
        ++zWalk.nItem;
    // Needs the final count, including a wire run still open after the visit, because the wrap to
    // the first key depends on it. The failure is already logged under code 23.
    if (zWalk.nItem > 0 && st_SetLastUvcs(&zWalk, NAME, 23) != 0)
        return 23;
    st_HandOut(&zWalk, &zItem, pnItem, papzItem);
    return 0;
}
