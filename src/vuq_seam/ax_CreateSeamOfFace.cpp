#include "vuq_seam/ax_CreateSeamOfFace.h"

#include "vuq_access/ax_GetFaceData.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_element/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_geometry/gm_CheckNbfFlagAll.h"
#include "vuq_seam/sm_CheckSeamRotateNeccesity.h"
#include "vuq_seam/sm_RotateBaseSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_geometry/st_NotAvailable.h"

#include "nurbs/ac/ac_surface.h"

int ax_CreateSeamOfFace(AX_ELEMENT* pzFace, int nTol, const double* adTol, double dTol, int iRetry, int* pnNewFace,
                        AX_ELEMENT*** ppNewFace, int* pStatus)
{
    static const char* const NAME = "ax_CreateSeamOfFace";
    if (pzFace == nullptr || pnNewFace == nullptr || ppNewFace == nullptr || pStatus == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnNewFace = 0;
    *ppNewFace = nullptr;
    *pStatus = 0;
    NF_SURFACE* pzSurface = nullptr;
    int iU = 0, iV = 0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
        ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return ax_Fail(NAME, 2, "ax_GetFaceSurfGeometryPtr");
    if (iU == 0 && iV == 0)
        return 0;
    return AX_NOT_AVAILABLE(NAME);
}

namespace {

const int NUM_TRY_SEAM = 9;
const int ROTATION_DONE = NUM_TRY_SEAM + 1;
// Whole-surface turns (degrees) of the tries of a phase.
const double TURN_TABLE[3] = {180.0, 270.0, 180.0};

bool IsClosed(int iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

} // namespace

int sp_IncrementRotation(const double adTol[3], double dTol, double dTol2, AX_ELEMENT* pzFace,
                         int iMethodForBothClosed, int* pfFlagRotatedV, int* pfFlagRotatedU, int* piDirState,
                         int* piTryCount, NF_SURFACE** ppzSaved, int* pbBothClosed)
{
    static const char* const NAME = "sp_IncrementRotation";
    if (pfFlagRotatedV == nullptr || pfFlagRotatedU == nullptr || piDirState == nullptr || piTryCount == nullptr ||
        ppzSaved == nullptr || adTol == nullptr || pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iMethodForBothClosed < 0 || iMethodForBothClosed > 2)
        return ax_Fail(NAME, 2, "invalid input (iMethodForBothClosed)");
    if (pbBothClosed != nullptr)
        *pbBothClosed = 0;
    double dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(NAME, 10, "ax_GetModelTolerance");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 20, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME, 30, "gm_CheckNbfOpnCls");
    const bool bU = IsClosed(iU), bV = IsClosed(iV);
    auto putBack = [&]() { return *ppzSaved == nullptr ? 0 : ax_ReplaceFaceBaseSurface(pzFace, *ppzSaved); };

    if (bU && bV) {
        if (pbBothClosed != nullptr)
            *pbBothClosed = 1;
        if (iMethodForBothClosed == 1 && *piDirState == -1) {
            *piTryCount = 0;
            *piDirState = 0;
            *pfFlagRotatedU = -1;
            *pfFlagRotatedV = ROTATION_DONE;
        }
        if (*pfFlagRotatedU > NUM_TRY_SEAM && *pfFlagRotatedV > NUM_TRY_SEAM) {
            if (*ppzSaved == nullptr && ax_CopyFaceSurfGeometry(pzFace, ppzSaved) != 0)
                return ax_Fail(NAME, 35, "ax_CopyFaceSurfGeometry");
            if (*piDirState == -1) {
                if (*piTryCount < 3) {
                    if (sm_RotateBaseSurface2(adTol, pzFace, 0, TURN_TABLE[*piTryCount]) != 0)
                        return ax_Fail(NAME, 37, "sm_RotateBaseSurface2");
                    ++*piTryCount;
                    *pfFlagRotatedU = *pfFlagRotatedV = -1;
                } else if (iMethodForBothClosed == 2) {
                    if (putBack() != 0)
                        return ax_Fail(NAME, 38, "ax_ReplaceFaceBaseSurface");
                    return ax_Fail(NAME, 40, "rotation gave up");
                } else {
                    if (putBack() != 0)
                        return ax_Fail(NAME, 39, "ax_ReplaceFaceBaseSurface");
                    *piTryCount = 0;
                    *piDirState = 0;
                    *pfFlagRotatedU = -1;
                    *pfFlagRotatedV = ROTATION_DONE;
                }
            } else if (*piDirState == 0) {
                if (*piTryCount < 3) {
                    if (sm_RotateBaseSurface2(adTol, pzFace, 1, TURN_TABLE[*piTryCount]) != 0)
                        return ax_Fail(NAME, 43, "sm_RotateBaseSurface2");
                    ++*piTryCount;
                    *pfFlagRotatedU = -1;
                    *pfFlagRotatedV = ROTATION_DONE;
                } else {
                    if (putBack() != 0)
                        return ax_Fail(NAME, 45, "ax_ReplaceFaceBaseSurface");
                    *piDirState = 1;
                    *pfFlagRotatedV = -1;
                    *pfFlagRotatedU = ROTATION_DONE;
                }
            } else {
                if (putBack() != 0)
                    return ax_Fail(NAME, 49, "ax_ReplaceFaceBaseSurface");
                return ax_Fail(NAME, 50, "rotation gave up");
            }
        }
    } else if (bU) {
        if (*pfFlagRotatedU > NUM_TRY_SEAM)
            return ax_Fail(NAME, 60, "(*pfFlagRotatedU) > iNumTrySeam");
    } else if (bV) {
        if (*pfFlagRotatedV > NUM_TRY_SEAM)
            return ax_Fail(NAME, 70, "(*pfFlagRotatedV) > iNumTrySeam");
    }
    int bRotated = 0;
    if (bV && *pfFlagRotatedV <= NUM_TRY_SEAM &&
        sm_CheckSeamRotateNeccesity2(adTol, dTol, dTol2, pzFace, 1, &bRotated, pfFlagRotatedV) != 0)
        return ax_Fail(NAME, 80, "sm_CheckSeamRotateNeccesity2");
    if (bU && *pfFlagRotatedU <= NUM_TRY_SEAM &&
        sm_CheckSeamRotateNeccesity2(adTol, dTol, dTol2, pzFace, 0, &bRotated, pfFlagRotatedU) != 0)
        return ax_Fail(NAME, 90, "sm_CheckSeamRotateNeccesity2");
    return 0;
}
