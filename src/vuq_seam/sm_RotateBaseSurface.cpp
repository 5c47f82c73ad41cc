/*
 * Moves the seam of a face by building a turned copy of its base surface and exchanging the two.
 * The face type picks the route: cylinder, cone, sphere and torus turn about their axis, while
 * other surfaces restart at a new parameter in a closed direction. Both routes end in
 * sp_ReplaceSurface, which needs the old surface and the seam parameter on it to carry the uv
 * curves over. Inner routines log their own code, and the entry point adds one code per form.
 */
#include "vuq_seam/sm_RotateBaseSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/check/gm_RotateNbf.h"
#include "vuq_geometry/check/gm_RotateNbfAboutAxis.h"
#include "vuq_seam/sm_CreateSeamCurveOnSurface.h"
#include "vuq_topology/seam_pole/ax_ReplaceRotatedBaseSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

const int FORM_CYLINDER = 2;
const int FORM_CONE = 3;
const int FORM_SPHERE = 4;
const int FORM_TORUS = 5;

// Declared ahead because sp_RotateAnalytic falls back to it when a surface has no form attached.
int sp_RotateClosdSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dAngle);

// The turned surface becomes the face's base surface; the face's uv curves
// follow the seam, which starts the new parameters at t of direction iDir.
int sp_ReplaceSurface(AX_ELEMENT* pzFace, const NF_SURFACE* pzOld, int iDir, double t, const NF_SURFACE* pzTurned)
{
    AX_UV_MAP zMap;
    // pzOld is the face's own surface, so the map is derived from it before the replacement below
    // takes it off the face.
    if (ax_UvMapOfRotation(pzOld, iDir, t, &zMap) != 0)
        return 1;
    return ax_ReplaceRotatedBaseSurface(pzFace, pzTurned, &zMap);
}

// Analytic forms turn about their axis, which is their rotation parameter:
// the net is re-parameterised so that it starts on the turned reference
// direction, and the form carries the turned frame.
int sp_RotateAnalytic(const char* acName, AX_ELEMENT* pzFace, int iDir, double dAngle, int iConvertCode,
                      int iReplaceCode)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 110, "ax_GetFaceSurfGeometryPtr");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 120, "ax_GetTol");
    const int iAttach = gm_AttachAnalyticSurface(adTol, pzSurface);
    if (iAttach == -1) {
        // A net that carries the type code but no form cannot name its axis:
        // it turns as any closed surface does.
        erClear();
        // The closed surface route brings its own test of iDir, so the rotation parameter check
        // further down is not needed here. Its codes are passed on unchanged, and the caller only
        // tests for nonzero.
        return sp_RotateClosdSurface(adTol, pzFace, iDir, dAngle);
    }
    if (iAttach != 0)
        return ax_Fail(acName, 120, "gm_AttachAnalyticSurface");
    void* pForm = nullptr;
    if (ac_GetNbfAnalytic(pzSurface, &pForm) != 0 || pForm == nullptr)
        return ax_Fail(acName, 210, "ac_GetNbfAnalytic");
    int iRotation = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
        return ax_Fail(acName, 320, "ac_GetNbfRotationParam");
    // Tested before anything is built, so a wrong direction leaves the face on its old surface.
    if (iRotation != iDir)
        return ax_Fail(acName, 330, "invalid rotate direction");
    NF_SURFACE* pzTurned = nullptr;
    double dSeam = 0.0;
    // The angle arrives in degrees and is passed in radians: 90 becomes about 1.571. dSeam
    // receives the parameter of the new seam on the old surface, which the uv map is built from.
    if (gm_RotateNbfAboutAxis(pzSurface, dAngle * M_PI / 180.0, &pzTurned, &dSeam) != 0)
        return ax_Fail(acName, iConvertCode, "gm_RotateNbfAboutAxis");
    const int iRc = sp_ReplaceSurface(pzFace, pzSurface, iRotation, dSeam, pzTurned);
    // Released on success and on failure alike, before the result is looked at; ownership of the
    // turned surface stays in this routine.
    nfFreNbf(&pzTurned);
    if (iRc != 0)
        return ax_Fail(acName, iReplaceCode, "ax_ReplaceFaceBaseSurface");
    return 0;
}

int sp_RotateClosdSurface(const double /*adTol*/[3], AX_ELEMENT* pzFace, int iDir, double dAngle)
{
    static const char* const NAME = "sp_RotateClosdSurface";
    int aiClosed[2] = {0, 0};
    if (ax_GetFaceCloseFlag(pzFace, &aiClosed[0], &aiClosed[1]) != 0)
        return ax_Fail(NAME, 110, "ax_GetFaceCloseFlag");
    // The range test on iDir has to stand first, since it guards the index into aiClosed.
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
    // The angle counts as a share of the parameter range: for a range of 2 to 6, 90 degrees gives
    // t = 2 + 4 * 90 / 360 = 3. On a surface with uneven parameters this need not be a quarter
    // turn in space.
    const double t = s + (e - s) * dAngle / 360.0;
    if (gm_RotateNbf(iDir, t, pzSurface, &pzTurned) != 0)
        return ax_Fail(NAME, 310, "gm_RotateNbf");
    const int iRc = sp_ReplaceSurface(pzFace, pzSurface, iDir, t, pzTurned);
    nfFreNbf(&pzTurned);
    if (iRc != 0)
        return ax_Fail(NAME, 410, "ax_ReplaceFaceBaseSurface");
    return 0;
}

} // namespace

// The return value tells only which form failed; the detailed cause is in the code that the form
// routine logged before.
int sm_RotateBaseSurface2(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dAngle)
{
    static const char* const NAME = "sm_RotateBaseSurface2";
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(NAME, 100, "NULL pointer");
    int iForm = -1;
    if (ax_GetFaceType(pzFace, &iForm) != 0)
        return ax_Fail(NAME, 110, "ax_GetFaceType");
    switch (iForm) {
    // The two numbers at the end of each call are the codes logged for a failed turn and a failed
    // replacement. They differ by form: 510 is the replacement for cones and tori, but the turn
    // for cylinders and spheres.
    case FORM_CONE:
        return sp_RotateAnalytic("sp_RotateCone", pzFace, iDir, dAngle, 260, 510) != 0
                   ? ax_Fail(NAME, 120, "sp_RotateCone")
                   : 0;
    case FORM_TORUS:
        return sp_RotateAnalytic("sp_RotateTorus", pzFace, iDir, dAngle, 260, 510) != 0
                   ? ax_Fail(NAME, 130, "sp_RotateTorus")
                   : 0;
    case FORM_CYLINDER:
        return sp_RotateAnalytic("sp_RotateCylinder", pzFace, iDir, dAngle, 510, 610) != 0
                   ? ax_Fail(NAME, 140, "sp_RotateCylinder")
                   : 0;
    case FORM_SPHERE:
        return sp_RotateAnalytic("sp_RotateSphere", pzFace, iDir, dAngle, 510, 610) != 0
                   ? ax_Fail(NAME, 150, "sp_RotateSphere")
                   : 0;
    default:
        return sp_RotateClosdSurface(adTol, pzFace, iDir, dAngle) != 0 ? ax_Fail(NAME, 160, "sp_RotateClosdSurface")
                                                                        : 0;
    }
}

// n may be negative, which turns the other way: -1 gives -90 degrees. With n = 0 the surface still
// goes through the whole replacement.
int sm_RotateBaseSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int n)
{
    return sm_RotateBaseSurface2(adTol, pzFace, iDir, 90.0 * n);
}
