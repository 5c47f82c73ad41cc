/*
 * Builds the dividing line of a face in parameter space and the matching iso curve on its surface.
 * The parameter rectangle is read first, because it fixes how far the straight UV line must reach;
 * the surface is then asked whether it is closed along that line, and the iso curve is cut last.
 * Both outputs start as null, and a failure after the line exists frees it again.
 */
#include "vuq_topology/face_division_param/df_SetIsoCrv.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

int df_SetIsoCrv(NF_SURFACE* pzSurface, int iDir, double dPar, NW_CURVE** ppzUvLine, int* piClosed,
                 NW_CURVE** ppzIso)
{
    const char* const NAME = "df_SetIsoCrv";
    if (pzSurface == nullptr || ppzUvLine == nullptr || piClosed == nullptr || ppzIso == nullptr ||
        (iDir != 1 && iDir != 2))
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzUvLine = nullptr;
    *ppzIso = nullptr;
    double adTol[3];
    if (const int iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol))
        return ax_Fail(NAME, iRc, "ax_GetModelCalcTolerances");
    double adStart[2], adEnd[2];
    for (int i = 0; i < 2; ++i)
        if (ac_GetNbfStartParam(pzSurface, i, &adStart[i]) != 0 || ac_GetNbfEndParam(pzSurface, i, &adEnd[i]) != 0)
            return ax_Fail(NAME, 2, "ac_GetNbfStartParam");
    // Widened by 0.5 so that the line crosses the whole rectangle.
    double adCp[8] = {0, 0, 0, 1, 0, 0, 0, 1};
    // k is the coordinate held constant and 1 - k the running one. With iDir 1, dPar 0.5 and v
    // from 0 to 1, the end points become (0.5, -0.5) and (0.5, 1.5).
    const int k = iDir - 1;
    adCp[k] = adCp[4 + k] = dPar;
    adCp[1 - k] = adStart[1 - k] - 0.5;
    adCp[5 - k] = adEnd[1 - k] + 0.5;
    const double adKnot[4] = {0, 0, 1, 1};
    if (const int iRc = nwStNURB(2, 2, adCp, adKnot, ppzUvLine))
        return ax_Fail(NAME, iRc, "nwStNURB");
    // The steps below can still fail, and the caller must not be left owning half a result.
    auto FreeLine = [&] { nwFreNbs(ppzUvLine); };
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, iDir == 1 ? 1 : 0, piClosed)) {
        FreeLine();
        return ax_Fail(NAME, iRc, "ac_GetNbfOpnCls");
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (const int iRc = nfNbsUvv(&zTol, iDir, dPar, dPar, pzSurface, ppzIso)) {
        FreeLine();
        return ax_Fail(NAME, iRc, "nfNbsUvv");
    }
    return 0;
}
