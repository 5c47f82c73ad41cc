#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

const char* const NAME = "ax_CreateUVCurveOnFaces";
const int RC_EXCEPTION = 99;

// 0 with *pbDone; 2 a list or the surface cannot be read; 3 a UV curve
// cannot be stored.
int st_CreateOnFace(AX_ELEMENT* pFace, const double adTol[3], double dFitTol, bool bContinue, bool* pbDone)
{
    *pbDone = false;
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = st_uv::ObjectOf<mox::KxmBrepFace>(pFace);
    if (pzFace.IsNull())
        return ax_Fail(NAME, 1, "NULL pointer");
    if (ax_GetModelFlagToKeepCurrentUv(ax_GetModel()) == 1) {
        int fSet = 0;
        if (ax_CheckPreciseUVCurveIsSet(pFace, &fSet) != 0) {
            ax_ErrorClearHere(NAME, 2, "ax_CheckPreciseUVCurveIsSet");
            return 0;
        }
        if (fSet != 0) {
            *pbDone = true;
            return 0;
        }
    }
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME, 2, "ax_GetFaceAllLoop");
    const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzFace->GetTSurface();
    if (pzTSur.IsNull())
        return ax_Fail(NAME, 2, "ax_GetFaceTSur");
    // Loops through a pole get their degenerate edges first.
    if (ax_CreateDgnCrvOnSurface(adTol, st_uv::HandleOf(pzTSur)) != 0) {
        ax_ErrorClearHere(NAME, 7, "ax_CreateDgnCrvOnSurface2");
        return 0;
    }
    bool bDone = true;
    for (AX_ELEMENT* pLoop : vLoop) {
        const int iRc = ax_SetPreciseUVCurveToLoop3(adTol, dFitTol, bContinue ? 1 : 0, 0, pLoop, nullptr);
        if (iRc == 1 || iRc == 2 || iRc == 3 || iRc == RC_EXCEPTION)
            return ax_Fail(NAME, iRc == RC_EXCEPTION ? RC_EXCEPTION : iRc, "ax_SetPreciseUVCurveToLoop3");
        bDone = bDone && iRc == 0;
        if (iRc != 0 && !bContinue)
            break;
    }
    *pbDone = bDone;
    return 0;
}

} // namespace

int ax_CreateUVCurveOnFaces(const double adTol[3], int iKeepFncUvCalc, int iUvOption, int nFace,
                            AX_ELEMENT** apFace, const double* adFaceTol, char* acDone)
{
    // The keep mode steers boundary flags and pole checks that these
    // curves do not depend on.
    (void)iUvOption;
    if (adTol == nullptr || nFace < 0 || (nFace > 0 && (apFace == nullptr || adFaceTol == nullptr)))
        return ax_Fail(NAME, 1, "NULL pointer");
    return KXU_GUARD_RC(NAME, RC_EXCEPTION, [&] {
        for (int i = 0; i < nFace; ++i) {
            bool bDone = false;
            if (const int iRc = st_CreateOnFace(apFace[i], adTol, adFaceTol[i], iKeepFncUvCalc != 0, &bDone))
                return iRc;
            if (acDone != nullptr)
                acDone[i] = bDone ? 1 : 0;
        }
        return 0;
    });
}

int ax_CreateUVCurveOnFace2(const double adTol[3], double dFitTol, int iContinue, AX_ELEMENT* pFace)
{
    char cDone = 0;
    if (const int iRc = ax_CreateUVCurveOnFaces(adTol, iContinue, 0, 1, &pFace, &dFitTol, &cDone))
        return iRc;
    return cDone ? 0 : ax_Fail("ax_CreateUVCurveOnFace2", 4, "ax_CreateUVCurveOnFaces");
}

int ax_CreateUVCurveOnFace(const double adTol[3], double dFitTol, AX_ELEMENT* pFace)
{
    return ax_CreateUVCurveOnFace2(adTol, dFitTol, 1, pFace);
}

int ax_CreateUVCurveInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_CreateUVCurveInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, RC_EXCEPTION, "ax_GetTol");
    std::vector<AX_ELEMENT*> vFace;
    if (!st_uv::ListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, &vFace))
        return ax_Fail(acName, RC_EXCEPTION, "ax_GetAllFaceInBody");
    const std::vector<double> vdTol(vFace.size(), adTol[2]);
    return ax_CreateUVCurveOnFaces(adTol, 1, 0, static_cast<int>(vFace.size()), vFace.data(), vdTol.data(),
                                   nullptr);
}

int ax_CreateUVCurveOnFaceRetry(AX_ELEMENT* pFace, int nAttempt, int iFactor)
{
    static const char* const acName = "ax_CreateUVCurveOnFaceRetry";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    double dFitTol = adTol[2];
    int nFailed = 0;
    for (int i = 0; i < nAttempt; ++i) {
        const int iRc = ax_CreateUVCurveOnFace(adTol, dFitTol, pFace);
        if (iRc == 0)
            break;
        ax_ErrorClearHere(acName, iRc, "ax_CreateUVCurveOnFace");
        ++nFailed;
        dFitTol *= static_cast<double>(iFactor);
    }
    return nFailed == nAttempt ? ax_Fail(acName, 11, "ax_CreateUVCurveOnFace") : 0;
}
