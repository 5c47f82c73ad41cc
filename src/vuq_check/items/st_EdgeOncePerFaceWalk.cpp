/*
 * Runs a caller's threshold test over a face through two nested list walks, face to loops and loop
 * to UV curves. The callbacks take only an integer besides the element, so the settings and the
 * list of tested edges travel as the address of one struct on the caller's stack. That struct
 * lives for one face, so an edge is remembered across all its loops and forgotten for the next
 * face.
 */
#include "vuq_check/items/st_EdgeOncePerFaceWalk.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

namespace {

struct StFaceWalk {
    double dThreshold;
    ST_UVC_THRESHOLD_TEST pfTest;
    const char* acUvc;
    const char* acTest;
    std::vector<AX_ELEMENT*> vEdge; // edges tested in this face already
};

int st_TestUvcOnce(AX_ELEMENT* pzUvc, int64_t lData)
{
    StFaceWalk* pz = reinterpret_cast<StFaceWalk*>(lData);
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(pz->acUvc, 2, "ax_GetUvcEdge");
    // Edges are compared by pointer, which catches a seam whether its second UV curve lies in the
    // same loop or another.
    if (std::find(pz->vEdge.begin(), pz->vEdge.end(), pzEdge) != pz->vEdge.end())
        return 0;
    int bFound = 0;
    if (const int iRc = pz->pfTest(pzUvc, pz->dThreshold, &bFound)) {
        ax_ErrorPush(pz->acUvc, iRc, pz->acTest, __FILE__, __LINE__);
        return 11;
    }
    // Reached only after a test that succeeded: an edge whose test failed is not remembered, so
    // another UV curve of it in this face is tested again.
    pz->vEdge.push_back(pzEdge);
    return 0;
}

// Passes the struct's address on unchanged, so all loops add to the same edge list.
int st_TestUvcsOfLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_TestUvcOnce, 0, lData);
}

} // namespace

int st_CheckEdgesOncePerFace(AX_ELEMENT* pzFace, double dThreshold, ST_UVC_THRESHOLD_TEST pfTest,
                             const char* acFace, const char* acUvc, const char* acTest)
{
    StFaceWalk zWalk{dThreshold, pfTest, acUvc, acTest, {}};
    if (const int iRc =
            ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_TestUvcsOfLoop, 0, reinterpret_cast<int64_t>(&zWalk))) {
        ax_ErrorPush(acFace, iRc, "ax_DoForAllWithData", __FILE__, __LINE__);
        return 12;
    }
    return 0;
}
