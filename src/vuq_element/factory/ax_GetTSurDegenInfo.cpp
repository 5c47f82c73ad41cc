/*
 * Finds the poles of a surface, meaning boundaries that have collapsed to a point. A surface
 * element is resolved to its geometry, each parameter direction gets a flag from the surface or,
 * if that is unknown, from a computed check, and the flags pick up to two control points whose
 * coordinates and side numbers fill the result. Return codes of failing calls are passed up
 * unchanged.
 */
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/ax_CheckDgnOfNbf.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <cstdint>

int ax_GetPoleCoordinates(NF_SURFACE* pzSurface, int iUFlag, int iVFlag, AX_DEGEN_INFO* pzInfo)
{
    static const char* const acName = "ax_GetPoleCoordinates";
    // This is logged but does not stop the call: the V flag wins below and the U poles are not
    // reported.
    if (iUFlag != 0 && iVFlag != 0)
        ax_ErrorPush(acName, 0, "Surface is degenerated in both direction!?", __FILE__, __LINE__);
    if (pzInfo == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    pzInfo->nPole = 0;
    double adTol[3] = {};
    if (const int rc = ax_GetModelCalcTolerances(ax_GetModel(), adTol))
        return ax_Fail(acName, rc, "ax_GetModelCalcTolerances");
    int32_t iUOrder = 0, iVOrder = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
    if (const int rc = nfGetInt(pzSurface, &iUOrder, &iVOrder, &nU, &nV, &nUKnot, &nVKnot))
        return ax_Fail(acName, rc, "nfGetInt");
    // Control point (i, j) of a collapsed boundary stands for its pole.
    struct Pole {
        int32_t i, j;
        int iSide;
    };
    Pole az[2];
    int n = 0;
    const int iFlag = iVFlag != 0 ? iVFlag : iUFlag;
    const bool fV = iVFlag != 0;
    // Flag 1 stands for the low boundary, 2 for the high one and 3 for both. U flag 3 with nU = 5
    // picks (0, 0) as side 1 and (4, 0) as side 2; V flag 2 with nV = 4 picks (0, 3) as side 4.
    if (iFlag == 1 || iFlag == 3)
        az[n++] = {0, 0, fV ? 3 : 1};
    if (iFlag == 2 || iFlag == 3)
        az[n++] = fV ? Pole{0, nV - 1, 4} : Pole{nU - 1, 0, 2};
    for (int k = 0; k < n; ++k) {
        if (const int rc = ac_GetNbfCptOrd(adTol[1], pzSurface, az[k].i, az[k].j, pzInfo->adPole[k]))
            return ax_Fail(acName, rc, "ac_GetNbfCptOrd");
        pzInfo->aiSide[k] = az[k].iSide;
    }
    // Set only after every point was read, so a failure above leaves the count at 0.
    pzInfo->nPole = n;
    return 0;
}

int ax_GetNbfDegenInfo(const double adTol[3], NF_SURFACE* pzSurface, AX_DEGEN_INFO* pzInfo)
{
    static const char* const acName = "ax_GetNbfDegenInfo";
    if (pzInfo == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    pzInfo->nPole = 0;
    pzInfo->pzSurface = pzSurface;
    int aiFlag[2] = {};
    for (int iDir = 0; iDir < 2; ++iDir) {
        if (const int rc = ac_GetNbfPoleFlag(pzSurface, iDir, &aiFlag[iDir]))
            return ax_Fail(acName, rc, "ac_GetNbfPoleFlag");
        // A stored flag of -1 means not yet known, and only then is the geometry examined.
        if (aiFlag[iDir] == -1)
            if (const int rc = ax_CheckDgnOfNbf(adTol, iDir, pzSurface, &aiFlag[iDir]))
                return ax_Fail(acName, rc, "ax_CheckDgnOfNbf");
    }
    // A surface without poles is a success with nPole 0.
    if (aiFlag[0] == 0 && aiFlag[1] == 0)
        return 0;
    if (const int rc = ax_GetPoleCoordinates(pzSurface, aiFlag[0], aiFlag[1], pzInfo))
        return ax_Fail(acName, rc, "ax_GetPoleCoordinates");
    return 0;
}

int ax_GetTSurDegenInfo(AX_ELEMENT* pzTSur, AX_DEGEN_INFO* pzInfo)
{
    static const char* const acName = "ax_GetTSurDegenInfo";
    double adTol[3] = {};
    if (const int rc = ax_GetTol(adTol))
        return ax_Fail(acName, rc, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (const int rc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface))
        return ax_Fail(acName, rc, "ax_GetTSurGeometryPtr");
    return ax_GetNbfDegenInfo(adTol, pzSurface, pzInfo);
}
