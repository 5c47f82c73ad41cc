/*
 * Has the open/closed flags of surfaces computed again where they are unknown or the mode asks for
 * it. The model entry passes its mode through the body walk as the integer argument. The body
 * function turns it into a work record on its own stack and passes the record's address, as an
 * integer, to the step run for each trimmed surface. The steps only read the record.
 */
#include "vuq_cleaner/preprocessing/ax_ResetSurClosedFlag.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

namespace {

const char* const NAME_STEP = "st_ResetCloseFlagOfTSur";

int VisitBody(AX_ELEMENT* pzBody, int64_t lMode)
{
    return ax_ResetSurClosedFlagInBody(pzBody, static_cast<long>(lMode));
}

}  // namespace

int st_ResetCloseFlagOfTSur(AX_ELEMENT* pzTSur, int64_t lWork)
{
    const ST_CLOSED_FLAG_WORK* pzWork = reinterpret_cast<const ST_CLOSED_FLAG_WORK*>(lWork);
    NF_SURFACE* pzSurface = nullptr;
    if (int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_STEP, 11, "ax_GetTSurGeometryPtr");
    int iU = 0, iV = 0;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0)
        return ax_Fail(NAME_STEP, 12, "ac_GetNbfOpnCls");
    if (ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return ax_Fail(NAME_STEP, 13, "ac_GetNbfOpnCls");
    const bool bKnown = iU != -1 && iV != -1;
    // Mode 2 with flags (0, 1) goes on because one direction is open, while (1, 1) returns here.
    // Mode 1 keeps both pairs.
    if (bKnown && pzWork->iForce == 0 && (pzWork->iOnlyIfNotBoth == 0 || (iU != 0 && iV != 0)))
        return 0;
    // Both directions become unknown first, so that no old value is left when gm_SetNbfCloseFlag
    // runs.
    if (ac_SetNbfCloseFlag(pzSurface, 0, -1) != 0)
        return ax_Fail(NAME_STEP, 21, "ac_SetNbfCloseFlag");
    if (ac_SetNbfCloseFlag(pzSurface, 1, -1) != 0)
        return ax_Fail(NAME_STEP, 22, "ac_SetNbfCloseFlag");
    if (gm_SetNbfCloseFlag(pzWork->adTol, pzSurface) != 0)
        return ax_Fail(NAME_STEP, 23, "gm_SetNbfCloseFlag");
    return 0;
}

int ax_ResetSurClosedFlagInBody(AX_ELEMENT* pzBody, long lMode)
{
    static const char* const NAME = "ax_ResetSurClosedFlagInBody";
    ST_CLOSED_FLAG_WORK zWork{};
    if (int iRc = ax_GetTol(zWork.adTol); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_GetTol");
    double dCoinc = 0.0;
    if (int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dCoinc); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_GetModelTolerance");
    // The tolerances are read before this test, so a failed read is reported even for a mode that
    // does nothing.
    if (lMode < 1 || lMode > 3)
        return 0;
    // Replaces the third value from ax_GetTol with the model's tolerance 0.
    zWork.adTol[2] = dCoinc;
    zWork.iOnlyIfNotBoth = lMode == 2 ? 1 : 0;
    zWork.iForce = lMode == 3 ? 1 : 0;
    const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_ResetCloseFlagOfTSur, 0,
                                          reinterpret_cast<int64_t>(&zWork), 0, 100);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_DoForAllWithDataPB");
    return 0;
}

int ax_ResetSurClosedFlag(long lMode)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0, static_cast<int64_t>(lMode));
}
