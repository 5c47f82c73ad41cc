#include "vuq_topology/seam_pole/ax_clnsem.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

enum : int { BND_SEAM_V = 5, BND_SEAM_U = 6 };

// The seam edges of a loop: an edge with two UV curves in the loop (with
// bSkipInner unless the pair is an inner seam of the face) and, unless
// bPairsOnly, an edge whose UV curve is flagged as lying on a seam.
int st_GetSeamEdgesInLoop2(const char* acName, AX_ELEMENT* pzLoop, bool bPairsOnly, bool bSkipInner, int* pnEdge,
                           AX_ELEMENT*** papzEdge)
{
    if (pnEdge == nullptr || papzEdge == nullptr || pzLoop == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnEdge = 0;
    *papzEdge = nullptr;
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(acName, 11, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vEdgeOfUvc(vUvc.size(), nullptr), vSeam;
    for (size_t i = 0; i < vUvc.size(); ++i)
        if (ax_GetUvcEdge(vUvc[i], &vEdgeOfUvc[i]) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcEdge");
    for (size_t i = 0; i < vUvc.size(); ++i) {
        AX_ELEMENT* pzEdge = vEdgeOfUvc[i];
        if (pzEdge == nullptr || std::find(vSeam.begin(), vSeam.end(), pzEdge) != vSeam.end())
            continue;
        bool bSeam = false;
        if (std::count(vEdgeOfUvc.begin(), vEdgeOfUvc.end(), pzEdge) == 2) {
            bSeam = true;
            if (bSkipInner) {
                const size_t j = static_cast<size_t>(
                    std::find(vEdgeOfUvc.begin() + static_cast<std::ptrdiff_t>(i) + 1, vEdgeOfUvc.end(), pzEdge) -
                    vEdgeOfUvc.begin());
                int bInner = 0;
                if (int iRc = ax_CheckEdgeIsInnerSeamRoughly(vUvc[i], vUvc[j], &bInner); iRc != 0)
                    ax_Warn(acName, iRc, "ax_CheckEdgeIsInnerSeamRoughly");
                else if (bInner != 0)
                    bSeam = false;
            }
        } else if (!bPairsOnly) {
            int iBnd = 0;
            bSeam = ax_GetUvcBndFlag(vUvc[i], &iBnd) == 0 && (iBnd == BND_SEAM_V || iBnd == BND_SEAM_U);
        }
        if (bSeam)
            vSeam.push_back(pzEdge);
    }
    if (vSeam.empty())
        return 0;
    void* pv = nullptr;
    if (ax_calloc(vSeam.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 13, "ax_calloc");
    std::copy(vSeam.begin(), vSeam.end(), static_cast<AX_ELEMENT**>(pv));
    *papzEdge = static_cast<AX_ELEMENT**>(pv);
    *pnEdge = static_cast<int>(vSeam.size());
    return 0;
}

} // namespace

int ax_GetSeamEdgesInLoop(AX_ELEMENT* pzLoop, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return st_GetSeamEdgesInLoop2("ax_GetSeamEdgesInLoop", pzLoop, true, false, pnEdge, papzEdge);
}
