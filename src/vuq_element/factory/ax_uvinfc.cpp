/*
 * Collects a face's loops and their UV curves into two flat arrays the caller can own. ax_uvinfc2
 * does the work in two passes: the first walks the loops and sums their curve counts to size the
 * blocks, the second walks each loop's curves and fills them. ax_uvinfc looks the face up by id,
 * calls ax_uvinfc2 and hands on only the arrays asked for. Blocks sit in StBlock until the end, so
 * an early return frees them.
 */
#include "vuq_element/factory/ax_uvinfc.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

bool st_WantsArray(const void* pp)
{
    // Both null and -1 mean "not wanted", so neither may be written through.
    return pp != nullptr && reinterpret_cast<intptr_t>(pp) != -1;
}

// Frees what it holds unless it was handed on.
struct StBlock {
    void* pv = nullptr;
    StBlock() = default;
    StBlock(const StBlock&) = delete;
    StBlock& operator=(const StBlock&) = delete;
    ~StBlock() { ax_free(&pv); }
    // After this the destructor no longer holds the block; the taker must free it.
    void* Release()
    {
        void* p = pv;
        pv = nullptr;
        return p;
    }
};

} // namespace

int ax_uvinfc2(AX_ELEMENT* pzFace, int* pnLoop, int32_t** ppiCounts, AX_ELEMENT*** ppzUvcs)
{
    static const char* const acName = "ax_uvinfc2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzFace == nullptr || pnLoop == nullptr || ppiCounts == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The ring of loops from the first back to it.
        std::vector<AX_ELEMENT*> vLoop;
        // Runs parallel to vLoop: vCount[i] belongs to vLoop[i].
        std::vector<int32_t> vCount;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
            return ax_Fail(acName, 2, "ax_GetFaceFirstLoop");
        int nTotal = 0;
        for (AX_ELEMENT* pzLoop = pzFirst; pzLoop != nullptr;) {
            int nUvc = 0;
            if (ax_gnuvlp(pzLoop, &nUvc) != 0)
                return ax_Fail(acName, 3, "ax_gnuvlp");
            vLoop.push_back(pzLoop);
            vCount.push_back(nUvc);
            nTotal += nUvc;
            if (ax_GetLoopNextInFace(pzLoop, &pzLoop) != 0)
                return ax_Fail(acName, 2, "ax_GetLoopNextInFace");
            // The next-loop call leads round to the first loop again, so without this test the
            // walk would not end. A null next loop ends it too.
            if (pzLoop == pzFirst)
                break;
        }
        StBlock zCounts, zUvcs;
        if (!vLoop.empty()) {
            if (ax_calloc(vLoop.size(), sizeof(int32_t), &zCounts.pv) != 0 || zCounts.pv == nullptr)
                return ax_Fail(acName, 4, "ax_calloc");
        }
        // With no curves at all the second pass is skipped, the counts stay as ax_gnuvlp gave them
        // and *ppzUvcs becomes null.
        if (nTotal > 0) {
            if (ax_calloc(static_cast<size_t>(nTotal), sizeof(AX_ELEMENT*), &zUvcs.pv) != 0 || zUvcs.pv == nullptr)
                return ax_Fail(acName, 4, "ax_calloc");
            AX_ELEMENT** apzUvc = static_cast<AX_ELEMENT**>(zUvcs.pv);
            // Runs on across loops, so the curves lie back to back. Loops of 4 and 1 curves give
            // counts {4, 1}, and the second loop's curve is at index 4.
            int n = 0;
            for (size_t i = 0; i < vLoop.size(); ++i) {
                AX_ELEMENT* pzStart = nullptr;
                if (ax_GetLoopFirstUvc(vLoop[i], &pzStart) != 0)
                    return ax_Fail(acName, 5, "ax_GetLoopFirstUvc");
                int nInLoop = 0;
                for (AX_ELEMENT* pzUvc = pzStart; pzUvc != nullptr;) {
                    // The counts said how many there are: never write past them.
                    if (n >= nTotal)
                        return ax_Fail(acName, 5, "ax_GetUvcNextInLoop");
                    apzUvc[n++] = pzUvc;
                    ++nInLoop;
                    if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0)
                        return ax_Fail(acName, 5, "ax_GetUvcNextInLoop");
                    if (pzUvc == pzStart)
                        break;
                }
                // The number walked replaces the number announced, so a reader stepping through
                // the block by these counts stays aligned with it.
                vCount[i] = nInLoop;
            }
        }
        // Null for a face without loops; the copy below then runs zero times.
        int32_t* aiCount = static_cast<int32_t*>(zCounts.pv);
        for (size_t i = 0; i < vLoop.size(); ++i)
            aiCount[i] = vCount[i];
        *pnLoop = static_cast<int>(vLoop.size());
        *ppiCounts = static_cast<int32_t*>(zCounts.Release());
        // Without a receiver the curve block stays in zUvcs and is freed on return.
        if (ppzUvcs != nullptr)
            *ppzUvcs = static_cast<AX_ELEMENT**>(zUvcs.Release());
        return 0;
    });
}

int ax_uvinfc(int iFaceId, int* pnLoop, int32_t** ppiCounts, AX_ELEMENT*** ppzUvcs)
{
    static const char* const acName = "ax_uvinfc";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_cmoxid(std::abs(iFaceId), &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 1, "Invalid face index");
        // Local receivers, because the caller's pointers may be null or -1 while ax_uvinfc2
        // insists on a counts pointer and would write through a -1.
        int32_t* aiCount = nullptr;
        AX_ELEMENT** apzUvc = nullptr;
        if (const int iRc = ax_uvinfc2(pzFace, pnLoop, &aiCount, &apzUvc))
            return ax_Fail(acName, iRc, "ax_uvinfc2");
        // Takes ownership of both arrays, so the one the caller declined is freed here.
        StBlock zCounts, zUvcs;
        zCounts.pv = aiCount;
        zUvcs.pv = apzUvc;
        if (st_WantsArray(ppiCounts))
            *ppiCounts = static_cast<int32_t*>(zCounts.Release());
        if (st_WantsArray(ppzUvcs))
            *ppzUvcs = static_cast<AX_ELEMENT**>(zUvcs.Release());
        return 0;
    });
}
