#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/sampling/ax_HandleRefPntOnFaceInfo.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

int sp_CheckAllEdgesAreOnSurface2(const double adTol[3], double dTolA, double dTolB, AX_ELEMENT* pzFace,
                                  NF_SURFACE* pzSurface, int* pbOn)
{
    static const char* const acName = "sp_CheckAllEdgesAreOnSurface2";
    (void)dTolB;
    if (pbOn == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    *pbOn = 0;
    if (adTol == nullptr || pzFace == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0 || iU == 1 || iU == 2 || iV == 1 || iV == 2)
        return AX_NOT_AVAILABLE(acName);
    int nLoop = 0;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    int bOn = 0;
    if (hl_IsGoodSurfaceForFace(adTol, dTolA, pzFace, pzSurface, &bOn) != 0)
        return ax_Fail(acName, 14, "ax_CheckUvcRangeIsOnNbf2");
    if (!bOn)
        return 0;
    // The edges of a face of one loop may lie on a surface that bulges
    // away inside it: a point inside must lie on it too.
    if (nLoop == 1) {
        if (ax_CreateRefPntOnFaceInfo(pzFace) > 0) {
            erClear();
        } else {
            int bFound = 0;
            double adPoint[3] = {0, 0, 0};
            if (ax_GetRefPntOnFaceInfo(pzFace, &bFound, adPoint) != 0) {
                ax_ErrorPush(acName, 0, "ax_GetRefPntOnFaceInfo", __FILE__, __LINE__);
                return 0;
            }
            if (bFound) {
                double adFoot[3], u = 0, v = 0, d = 0;
                int iStatus = 0;
                if (nfSfPrp0(pzSurface, adPoint, adFoot, &u, &v, &d, &iStatus) > 0) {
                    ax_ErrorPush(acName, 0, "nfSfPrp0", __FILE__, __LINE__);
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
