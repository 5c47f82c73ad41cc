/*
 * Collects a stretch of a loop's uv-curves into one array. The loop of the first uv-curve gives
 * the capacity, then ax_DoForRange walks the loop's list and calls st_StoreUvcArray for the
 * uv-curves it visits. The two sides share a UvcRange on the caller's stack, whose address travels
 * through the visitor's int64_t argument. The array passes to the caller only when the walk has
 * succeeded and stored something.
 */
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_utility/KutAutoPtr.h"

#include <cstddef>
#include <cstdint>

namespace {

enum : int { UR_RC_NULL = 1, UR_RC_LOOP = 11, UR_RC_LOOP_UVC = 12, UR_RC_CALLOC = 13, UR_RC_RANGE = 21 };
enum : int { UR_STOP_ON_CODE = 1 };

struct UvcRange {
    int bSkipDegen = 0;
    int nUvc = 0;
    int nRoom = 0;
    AX_ELEMENT** apzUvc = nullptr;
};

// Visitor over the range: appends the uv-curve, a degenerate one only when
// degenerate ones are kept.
int st_StoreUvcArray(AX_ELEMENT* pzUvc, int64_t lData)
{
    return KTP_STEP_GUARD("st_StoreUvcArray", [&] {
        auto* pz = reinterpret_cast<UvcRange*>(static_cast<intptr_t>(lData));
        if (pz->bSkipDegen != 0) {
            int bDegen = 0;
            if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
                KTP_RAISE(11, "ax_CheckUvcDegen");
            if (bDegen != 0)
                return 0;
        }
        // The room is the whole loop's count, so this stops a walk that delivers more uv-curves
        // than the loop holds before it writes past the array.
        if (pz->nUvc >= pz->nRoom)
            KTP_RAISE(12, "uv-curve outside its loop");
        pz->apzUvc[pz->nUvc++] = pzUvc;
        return 0;
    });
}

} // namespace

int ax_GetAllUvcBetween2Uvc2(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int bSkipDegen, int* pnUvc,
                             AX_ELEMENT*** ppzUvc)
{
    return KTP_STEP_GUARD("ax_GetAllUvcBetween2Uvc2", [&] {
        if (pnUvc == nullptr || pzFirst == nullptr)
            KTP_RAISE(UR_RC_NULL, "NULL pointer");
        *pnUvc = 0;
        if (ppzUvc != nullptr)
            *ppzUvc = nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzFirst, &pzLoop) != 0 || pzLoop == nullptr)
            KTP_RAISE(UR_RC_LOOP, "ax_GetUvcLoop");
        int nLoopUvc = 0;
        if (ax_GetLoopAllUVc(pzLoop, &nLoopUvc, nullptr) != 0)
            KTP_RAISE(UR_RC_LOOP_UVC, "ax_GetLoopAllUVc");
        KutAutoPtr<AX_ELEMENT*> apzUvc;
        try {
            // Sized for the full loop, as the length of the range is not known yet: with 5 in the
            // loop, 3 in the range and 1 of them skipped as degenerate, 5 slots are allocated and
            // *pnUvc becomes 2. The clamp keeps a negative count from turning into a huge size_t.
            apzUvc.Allocate(static_cast<size_t>(nLoopUvc > 0 ? nLoopUvc : 0));
        } catch (KxuException&) {
            KTP_RAISE(UR_RC_CALLOC, "ax_calloc");
        }
        UvcRange zRange{bSkipDegen, 0, nLoopUvc, apzUvc.Get()};
        if (ax_DoForRange(pzFirst, pzLast, AX_LIST_LOOP_UVC, st_StoreUvcArray, UR_STOP_ON_CODE,
                          static_cast<int64_t>(reinterpret_cast<intptr_t>(&zRange))) != 0)
            KTP_RAISE(UR_RC_RANGE, "ax_DoForRange");
        *pnUvc = zRange.nUvc;
        // With nothing stored the array stays with apzUvc and *ppzUvc stays null.
        if (ppzUvc != nullptr && zRange.nUvc > 0)
            *ppzUvc = apzUvc.Detach();
        return 0;
    });
}

int ax_GetAllUvcBetween2Uvc(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int* pnUvc, AX_ELEMENT*** ppzUvc)
{
    return ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, 0, pnUvc, ppzUvc);
}
