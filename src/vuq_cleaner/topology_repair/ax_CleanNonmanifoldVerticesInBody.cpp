/*
 * Lets each vertex of a body be split and rebuilds the volumes only if a split happened. The walk
 * and its callback share one SplitCount on the caller's stack, passed as an integer holding its
 * address: the connect option goes in through it and the number of split vertices comes back.
 */
#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldVerticesInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rcrvol.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_SplitNonmanifoldVertex.h"

namespace {

struct SplitCount {
    int nSplit;
    int iConnect;
};

// Walk callback; lData must hold the address of a live SplitCount, and a zero value ends in code 1
// before the vertex is touched.
int st_CheckAndCleanNonmanifoldVertex(AX_ELEMENT* pzVertex, int64_t lData)
{
    const char* acName = "st_CheckAndCleanNonmanifoldVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        auto* pzCount = reinterpret_cast<SplitCount*>(lData);
        if (pzCount == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int bSplit = 0;
        if (ax_SplitNonmanifoldVertex2(&pzVertex, pzCount->iConnect, &bSplit) != 0)
            return ax_Fail(acName, 11, "ax_SplitNonmanifoldVertex2");
        // Counts vertices that were split, not the vertices gained, so one falling into three fans
        // adds 1.
        if (bSplit)
            ++pzCount->nSplit;
        return 0;
    });
}

} // namespace

int ax_CleanNonmanifoldVerticesInBody(AX_ELEMENT* pzBody, int iOption)
{
    const char* acName = "ax_CleanNonmanifoldVerticesInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 2, "ax_SetCurrentBody");
        // Vertices made by a split are not in the walk's table.
        SplitCount zCount{0, iOption};
        if (ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_VERTEX, st_CheckAndCleanNonmanifoldVertex,
                                              AX_WALK_GO_ON, reinterpret_cast<int64_t>(&zCount),
                                              AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO) != 0)
            return ax_Fail(acName, 1, "ax_DoForAllByTableCheckPB");
        // Runs after the walk, so one rebuild serves all the splits. With a count of 0 the volumes
        // stay as they are.
        if (zCount.nSplit > 0 && ax_RecreateVolumeInBody(pzBody, 2, 1) != 0)
            return ax_Fail(acName, 13, "ax_RecreateVolumeInBody");
        return 0;
    });
}

int ax_CleanNonmanifoldVerticesAll(int iOption)
{
    return st_ForEachLoadedBodyWith<ax_CleanNonmanifoldVerticesInBody>(iOption);
}
