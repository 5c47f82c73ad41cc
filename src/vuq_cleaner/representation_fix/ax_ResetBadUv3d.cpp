/*
 * Measures how far each stored UV-3D curve lies from the image of its 2D curve and drops those
 * that stray. An edge is handled in two passes: the first uses a loose limit and notes curves that
 * are merely doubtful, and the second repeats the test with a tighter limit if the edge's two
 * UV-3D curves also gap apart. The body form visits the edges and the model form the loaded
 * bodies.
 */
#include "vuq_cleaner/representation_fix/ax_ResetBadUv3d.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

const double ST_FIRST_FACTOR = 0.05;
const double ST_SECOND_FACTOR = 0.02;
const double ST_WARN_FACTOR = 0.02;
const double ST_GAP_FACTOR = 0.9;
const int ST_TOL_UV3D_GAP = 11;

}  // namespace

int st_ResetBadUv3d(AX_ELEMENT* pzUvc, double dFactor, int* pbWarn)
{
    static const char* const NAME = "st_ResetBadUv3d";
    if (const int iRc = ax_StepUvcForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzUvc))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    const double x = adTol[2] * dFactor;
    int iState = 0;
    double dDist = 0.0;
    if (ax_CheckDistBetweenUvAndUv3d(adTol, x, pzUvc, &iState, &dDist) != 0)
        return ax_Fail(NAME, 11, "ax_CheckDistBetweenUvAndUv3d");
    // With a distance tolerance of 0.01 and factor 0.05, a distance of 0.0006 removes the curve,
    // 0.0003 only raises the warning and 0.0001 does nothing. The flag is never cleared here, so
    // the caller must start it at 0 and can collect it over several curves.
    if (dDist > x) {
        if (const int iRc = ax_RemoveUvcUV3DGeometry(pzUvc))
            return ax_Fail(NAME, iRc, "ax_RemoveUvcUV3DGeometry");
    } else if (dDist > ST_WARN_FACTOR * adTol[2] && pbWarn != nullptr) {
        *pbWarn = 1;
    }
    return 0;
}

int st_ResetBadUv3dInEdge(AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "st_ResetBadUv3dInEdge";
    if (const int iRc = ax_StepEdgeForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzEdge))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeAllUvc");
    int bWarn = 0;
    // A curve that fails or is marked forbid-change gives a warning and the loop goes on, so one
    // curve does not keep the others from being tested.
    for (int i = 0; i < nUvc; ++i)
        if (st_ResetBadUv3d(ppzUvc[i], ST_FIRST_FACTOR, &bWarn) != 0)
            ax_Warn(NAME, 11, "st_ResetBadUv3d");
    int iRc = 0;
    if (bWarn && nUvc == 2) {
        double y = adTol[2];
        // The model's own gap tolerance counts only if it can be read and is not below adTol[1];
        // otherwise the distance tolerance stands in.
        if (ax_GetModelTolerance(ax_GetModel(), ST_TOL_UV3D_GAP, &y) != 0 || y < adTol[1])
            y = adTol[2];
        double dGap = 0.0;
        if (ax_CheckUv3dGapBetweenUvc(adTol, ST_GAP_FACTOR * y, ppzUvc[0], ppzUvc[1], &dGap, nullptr) != 0) {
            iRc = ax_Fail(NAME, 11, "ax_CheckUv3dGapBetweenUvc");
        } else if (dGap > ST_GAP_FACTOR * y) {
            for (int i = 0; i < nUvc; ++i)
                if (st_ResetBadUv3d(ppzUvc[i], ST_SECOND_FACTOR, nullptr) != 0)
                    ax_Warn(NAME, 11, "st_ResetBadUv3d");
        }
    }
    // A failed gap check sets iRc instead of returning, so that the array is released here on that
    // path too.
    void* p = ppzUvc;
    ax_free(&p);
    return iRc;
}

int ax_ResetBadUv3dInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_ResetBadUv3dInEdge, 0, 0, 100);
}

int ax_ResetBadUv3dAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ResetBadUv3dInBody, 0);
}
