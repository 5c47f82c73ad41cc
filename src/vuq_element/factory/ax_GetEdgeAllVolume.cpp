/*
 * Collects the distinct shells or volumes above an edge or a face. An edge is followed through its
 * uv-curves to their loops and faces, and from each face through its face uses to the shells and,
 * if asked, on to the volumes; a face enters the same path at its face uses. One StElmList travels
 * through the nested walks as an integer argument, holding both the mode and the owners found. The
 * finished array is then either passed to the caller or freed with the list.
 */
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace {

// Tells st_CollectTfcElement where to stop climbing: at the shell, or one step higher at its
// volume.
enum StMode : int { ST_COLLECT_SHELL = 0, ST_COLLECT_VOLUME = 1 };

// The owners found so far, in the order met; the array starts with room
// for two and doubles when full.
struct StElmList {
    int iMode = ST_COLLECT_SHELL;
    int nCount = 0;
    int nCapacity = 0;
    // Owned by the list until st_HandOut passes it on.
    AX_ELEMENT** apz = nullptr;
    StElmList() = default;
    // A copy would share apz and both destructors would free it, so copying is ruled out.
    StElmList(const StElmList&) = delete;
    StElmList& operator=(const StElmList&) = delete;
    ~StElmList()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

int st_AddToElmList(AX_ELEMENT* pzElement, StElmList* pzList)
{
    static const char* const acName = "st_AddToElmList";
    if (pzList == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // A plain search drops repeats while keeping the order in which owners were met.
    for (int i = 0; i < pzList->nCount; ++i)
        if (pzList->apz[i] == pzElement)
            return 0;
    // Capacity goes 2, 4, 8. With two owners stored, a third gets a block for 4, the two are
    // copied, the old block is freed and the newcomer lands at index 2.
    if (pzList->nCount == pzList->nCapacity) {
        const int nNew = pzList->nCapacity == 0 ? 2 : 2 * pzList->nCapacity;
        void* pv = nullptr;
        // The new block is obtained before the old one is released, so a failed allocation leaves
        // the list unchanged.
        if (ax_calloc(static_cast<size_t>(nNew), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, pzList->nCapacity == 0 ? 11 : 12, "ax_calloc");
        // With nothing stored apz is still null, and memcpy must not be given a null source even
        // for zero bytes.
        if (pzList->nCount > 0)
            std::memcpy(pv, pzList->apz, static_cast<size_t>(pzList->nCount) * sizeof(AX_ELEMENT*));
        void* pvOld = pzList->apz;
        ax_free(&pvOld);
        pzList->apz = static_cast<AX_ELEMENT**>(pv);
        pzList->nCapacity = nNew;
    }
    pzList->apz[pzList->nCount++] = pzElement;
    return 0;
}

// Callback for one face use; lData is the address of the StElmList set up by the public call.
int st_CollectTfcElement(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_CollectTfcElement";
    StElmList* pzList = reinterpret_cast<StElmList*>(lData);
    AX_ELEMENT* pzShell = nullptr;
    if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
        return ax_Fail(acName, 11, "ax_GetTFaceShell");
    // A face use in no shell has no owner to add. That is a normal case, so it returns 0 and not
    // an error.
    if (pzShell == nullptr)
        return 0;
    AX_ELEMENT* pzOwner = pzShell;
    if (pzList->iMode == ST_COLLECT_VOLUME) {
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
            return ax_Fail(acName, 12, "ax_GetShellVolume");
        // A shell without a volume adds nothing in this mode, though the shell mode would list it.
        if (pzVolume == nullptr)
            return 0;
        pzOwner = pzVolume;
    }
    if (st_AddToElmList(pzOwner, pzList) != 0)
        return ax_Fail(acName, 21, "st_AddToElmList");
    return 0;
}

int st_CollectUvcAllElement(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_CollectUvcAllElement";
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcLoop");
    if (pzLoop == nullptr)
        return 0;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return ax_Fail(acName, 12, "ax_GetLoopFace");
    if (pzFace == nullptr)
        return 0;
    // A seam brings the same face here twice, once for each of its uv-curves. The second pass
    // finds the same owners again, and st_AddToElmList ignores them.
    if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_TFACE, st_CollectTfcElement, 1, lData) != 0)
        return ax_Fail(acName, 21, "ax_DoForAllWithData");
    return 0;
}

// Hands the list out when asked; it is freed otherwise.
void st_HandOut(StElmList* pzList, int* pn, AX_ELEMENT*** ppz)
{
    *pn = pzList->nCount;
    // When only the count is wanted the list keeps its array, and its destructor frees it.
    if (ppz == nullptr)
        return;
    *ppz = pzList->nCount > 0 ? pzList->apz : nullptr;
    // The caller now owns the array, so the list must let go of it or the destructor would free it
    // under the caller.
    if (pzList->nCount > 0)
        pzList->apz = nullptr;
}

// Common body of both edge queries. acName is the public function's name, so failures are logged
// under the call that was made.
int st_OwnersOfEdge(const char* acName, int iMode, AX_ELEMENT* pzEdge, int* pn, AX_ELEMENT*** ppz)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pn == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Lives on the stack for the whole walk, which is why its address can travel as an
        // integer. If the walk fails, the list frees what it had gathered and the outputs stay
        // unwritten.
        StElmList zList;
        zList.iMode = iMode;
        if (ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_CollectUvcAllElement, 1,
                                reinterpret_cast<int64_t>(&zList)) != 0)
            return ax_Fail(acName, 11, "ax_DoForAllWithData");
        st_HandOut(&zList, pn, ppz);
        return 0;
    });
}

} // namespace

int ax_GetEdgeAllShell(AX_ELEMENT* pzEdge, int* pnShell, AX_ELEMENT*** ppzShells)
{
    return st_OwnersOfEdge("ax_GetEdgeAllShell", ST_COLLECT_SHELL, pzEdge, pnShell, ppzShells);
}

int ax_GetEdgeAllVolume(AX_ELEMENT* pzEdge, int* pnVolume, AX_ELEMENT*** ppzVolumes)
{
    return st_OwnersOfEdge("ax_GetEdgeAllVolume", ST_COLLECT_VOLUME, pzEdge, pnVolume, ppzVolumes);
}

int ax_GetFaceAllVolume(AX_ELEMENT* pzFace, int* pnVolume, AX_ELEMENT*** ppzVolumes)
{
    static const char* const acName = "ax_GetFaceAllVolume";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnVolume == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        StElmList zList;
        zList.iMode = ST_COLLECT_VOLUME;
        // Starts at the face uses, one level below the edge queries, so no uv-curves or loops are
        // read.
        if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_TFACE, st_CollectTfcElement, 1,
                                reinterpret_cast<int64_t>(&zList)) != 0)
            return ax_Fail(acName, 21, "ax_DoForAllWithData");
        st_HandOut(&zList, pnVolume, ppzVolumes);
        return 0;
    });
}
