/*
 * Tests a face against a surface, first loop by loop along the edges, then, for a single loop, at
 * one point inside. *pbOn starts at 0 and is set to 1 only at the very end, so every early return
 * means "not on the surface", and the return code alone tells a miss (0) from an error.
 */
#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CheckUvcRangeIsOnNbf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/sampling/ax_HandleRefPntOnFaceInfo.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

int sp_CheckAllEdgesAreOnSurface2(const double adTol[3], double dTolA, double dTolB, AX_ELEMENT* pzFace,
                                  NF_SURFACE* pzSurface, int* pbOn)
{
    static const char* const acName = "sp_CheckAllEdgesAreOnSurface2";
    if (pbOn == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    *pbOn = 0;
    if (adTol == nullptr || pzFace == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0) {
        // The array goes to st_Take on this path too, with count 0, as it does in the loop below.
        st_Take(0, apzLoop);
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    }
    for (AX_ELEMENT* pzLoop : st_Take(nLoop, apzLoop)) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
            return ax_Fail(acName, 12, "ax_GetLoopFirstUvc");
        // A loop without UV curves has no edge to test and does not count against the face.
        if (pzFirst == nullptr)
            continue;
        AX_ELEMENT* pzPrev = nullptr;
        if (ax_GetUvcPrevInLoop(pzFirst, &pzPrev) != 0 || pzPrev == nullptr)
            return ax_Fail(acName, 13, "ax_GetUvcPrevInLoop");
        // The first curve follows its predecessor: the run is the whole loop.
        int iResult = AX_RANGE_NOT_ON_SURFACE;
        if (ax_CheckUvcRangeIsOnNbf2(adTol, dTolA, dTolB, pzFirst, pzPrev, pzSurface, &iResult) != 0)
            return ax_Fail(acName, 14, "ax_CheckUvcRangeIsOnNbf2");
        if (iResult == AX_RANGE_NOT_ON_SURFACE)
            return 0;
    }
    // The edges of a face of one loop may lie on a surface that bulges
    // away inside it: a point inside must lie on it too.
    if (nLoop == 1) {
        // No reference point to be had is no verdict: the errors it logged are cleared and the
        // edges alone decide. A failure to read the point below is a warning and leaves *pbOn at
        // 0.
        if (ax_CreateRefPntOnFaceInfo(pzFace) > 0) {
            erClear();
        } else {
            int bFound = 0;
            double adPoint[3] = {0, 0, 0};
            if (const int iRc = ax_GetRefPntOnFaceInfo(pzFace, &bFound, adPoint)) {
                ax_Warn(acName, iRc, "ax_GetRefPntOnFaceInfo");
                return 0;
            }
            if (bFound) {
                double adFoot[3], u = 0, v = 0, d = 0;
                int iStatus = 0;
                // Only positive codes count as failure; otherwise d is the distance from the point
                // to its foot. With dTolA = 0.01, a d of 0.02 rejects the face.
                if (const int iRc = nfSfPrp0(pzSurface, adPoint, adFoot, &u, &v, &d, &iStatus); iRc > 0) {
                    ax_Warn(acName, iRc, "nfSfPrp0");
                    return 0;
                }
                if (d > dTolA)
                    return 0;
            }
        }
    }
    *pbOn = 1;
    return 0;
}
