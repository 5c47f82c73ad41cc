/*
 * Walks the edges of a loop and maps each to the loop that holds its UV curve on the given faces.
 * The first edge fixes the candidate face loop, and the walk stops as soon as another edge leads
 * elsewhere. Only then is the candidate compared with the first loop of its face.
 */
#include "vuq_simplify/step_groove_removal/sp_IsInnerLoopOfSingleFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/hole_recognition/sp_GetUvcAtSpecifiedSideOfFaceGroup.h"
#include "vuq_utility/KutAxBlock.h"

bool sp_IsInnerLoopOfSingleFace(AX_ELEMENT* pzLoop, int nFace, AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "sp_IsInnerLoopOfSingleFace";
    return KXU_GUARD_RC(acName, false, [&] {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        // Without an edge there would be no candidate, and the face lookup after the walk would
        // get a null loop.
        if (nUvc < 1)
            return false;
        AX_ELEMENT* pzFaceLoop = nullptr;
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(zUvc[static_cast<size_t>(i)], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            AX_ELEMENT* pzSide = nullptr;
            const int iRc = sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, nFace, apzFace, 1, &pzSide);
            // Code -1 is an answer, not an error: the edge has no matching UV curve on these
            // faces, so nothing is logged.
            if (iRc == -1)
                return false;
            if (iRc != 0)
                AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
            AX_ELEMENT* pzOwner = nullptr;
            if (ax_GetUvcLoop(pzSide, &pzOwner) != 0 || pzOwner == nullptr)
                AX_RAISE("ax_GetUvcLoop");
            if (pzFaceLoop == nullptr)
                pzFaceLoop = pzOwner;
            else if (pzOwner != pzFaceLoop)
                return false;
        }
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzFaceLoop, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetLoopFace");
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        // The first loop of a face stands for its outer boundary, so any other loop counts as
        // inner.
        return pzFirst != pzFaceLoop;
    });
}
