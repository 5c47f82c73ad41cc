#include "vuq_seam/sm_RotateBaseSurface.h"

#include "vuq_access/ax_GetFaceData.h"
#include "vuq_element/ax_GetFaceCloseFlag.h"
#include "vuq_element/ax_ReplaceFaceBaseSurface.h"
#include "vuq_geometry/gm_RotateNbf.h"
#include "vuq_geometry/st_NotAvailable.h"
#include "vuq_seam/sm_CreateSeamCurveOnSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

namespace {

const int FORM_CYLINDER = 2;
const int FORM_CONE = 3;
const int FORM_SPHERE = 4;
const int FORM_TORUS = 5;

// Analytic forms turn about their axis, which is their rotation parameter.
int sp_RotateAnalytic(const char* acName, AX_ELEMENT* pzFace, int iDir)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 110, "ax_GetFaceSurfGeometryPtr");
    int iRotation = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
        return ax_Fail(acName, 320, "ac_GetNbfRotationParam");
    if (iRotation != iDir)
        return ax_Fail(acName, 330, "invalid rotate direction");
    // The NURBS net of a turned form needs the form converters.
    return AX_NOT_AVAILABLE(acName);
}

int sp_RotateClosdSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dAngle)
{
    static const char* const NAME = "sp_RotateClosdSurface";
    int aiClosed[2] = {0, 0};
    if (ax_GetFaceCloseFlag(pzFace, &aiClosed[0], &aiClosed[1]) != 0)
        return ax_Fail(NAME, 110, "ax_GetFaceCloseFlag");
    if (iDir < 0 || iDir > 1 || !sm_IsClosedFlag(aiClosed[iDir]))
        return ax_Fail(NAME, 120, "not closed surface");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 210, "ax_GetFaceSurfGeometryPtr");
    double s = 0.0, e = 0.0;
    if (ac_GetNbfStartParam(pzSurface, iDir, &s) != 0)
        return ax_Fail(NAME, 220, "ac_GetNbfStartParam");
    if (ac_GetNbfEndParam(pzSurface, iDir, &e) != 0)
        return ax_Fail(NAME, 230, "ac_GetNbfEndParam");
    NF_SURFACE* pzTurned = nullptr;
    if (gm_RotateNbf(iDir, s + (e - s) * dAngle / 360.0, pzSurface, &pzTurned) != 0)
        return ax_Fail(NAME, 310, "gm_RotateNbf");
    const int iRc = ax_ReplaceFaceBaseSurface(pzFace, pzTurned);
    nfFreNbf(&pzTurned);
    if (iRc != 0)
        return ax_Fail(NAME, 410, "ax_ReplaceFaceBaseSurface");
    return 0;
}

} // namespace

int sm_RotateBaseSurface2(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dAngle)
{
    static const char* const NAME = "sm_RotateBaseSurface2";
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(NAME, 100, "NULL pointer");
    int iForm = -1;
    if (ax_GetFaceType(pzFace, &iForm) != 0)
        return ax_Fail(NAME, 110, "ax_GetFaceType");
    switch (iForm) {
    case FORM_CONE:
        return sp_RotateAnalytic("sp_RotateCone", pzFace, iDir) != 0 ? ax_Fail(NAME, 120, "sp_RotateCone") : 0;
    case FORM_TORUS:
        return sp_RotateAnalytic("sp_RotateTorus", pzFace, iDir) != 0 ? ax_Fail(NAME, 130, "sp_RotateTorus") : 0;
    case FORM_CYLINDER:
        return sp_RotateAnalytic("sp_RotateCylinder", pzFace, iDir) != 0 ? ax_Fail(NAME, 140, "sp_RotateCylinder")
                                                                         : 0;
    case FORM_SPHERE:
        return sp_RotateAnalytic("sp_RotateSphere", pzFace, iDir) != 0 ? ax_Fail(NAME, 150, "sp_RotateSphere") : 0;
    default:
        return sp_RotateClosdSurface(adTol, pzFace, iDir, dAngle) != 0 ? ax_Fail(NAME, 160, "sp_RotateClosdSurface")
                                                                        : 0;
    }
}

int sm_RotateBaseSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int n)
{
    return sm_RotateBaseSurface2(adTol, pzFace, iDir, 90.0 * n);
}
