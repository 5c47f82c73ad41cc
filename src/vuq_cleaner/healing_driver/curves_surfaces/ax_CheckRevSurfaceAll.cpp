/*
 * Gives surfaces of revolution with a straight profile a simpler analytic form. For each trimmed
 * surface of a body, the profile and the frame are read, the profile's two ends are compared along
 * the frame's first direction, and form 2 or 3 is set accordingly. The record of the new form is
 * then attached and tested against the surface, and a form that does not fit is reset to 0. The
 * surface's form is changed in place, so the order of setting, attaching and testing matters.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckRevSurfaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcsrv.h"
#include "vuq_geometry/interface/revolution/gm_IsCorrectAnalyticSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <memory>

namespace {

struct st_NbcFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};

// The signed distance of adP from adO along adU, a true length only if adU has length 1. With adO
// at the origin and adU (0, 0, 1), the point (3, 4, 5) gives 5.
double st_Along(const double adP[3], const double adO[3], const double adU[3])
{
    return (adP[0] - adO[0]) * adU[0] + (adP[1] - adO[1]) * adU[1] + (adP[2] - adO[2]) * adU[2];
}

// One trimmed surface: 0 (also for other forms and curved profiles); 1
// null; 11 surface; 12 and 21 geometry; 13 form; 20 revolution data; 31
// to 34 the profile's ends; 41, 42 the new form; 52 tolerances.
int st_CheckOneTSur(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_CheckOneTSur";
    if (pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurSurface");
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
    int iForm = 0;
    if (ac_GetNbfType(pzGeom, &iForm) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfType");
    if (iForm != 6)
        return 0;
    double adO[3], adU[3], adV[3];
    NW_CURVE* pzProfile = nullptr;
    const int iRev = ax_gtcsrv(1, pzSurface, adO, adU, adV, nullptr, &pzProfile, nullptr, nullptr);
    // Takes ownership before the result is tested, so the profile is freed on every way out, also
    // when ax_gtcsrv fails after creating it.
    std::unique_ptr<NW_CURVE, st_NbcFree> zProfile(pzProfile);
    if (iRev != 0 || zProfile == nullptr)
        return ax_Fail(acName, 20, "ax_gtcsrv");
    // The revolution data may have attached a new form record.
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 21, "ax_GetTSurGeometryPtr");
    // Order 2 with 2 control points is one straight segment, for which the two ends tell
    // everything. Other profiles keep form 6, even a straight one with more control points.
    if (zProfile->mord != 2 || zProfile->ncpnt != 2)
        return 0;
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(zProfile.get(), &t0, &t1) != 0)
        return ax_Fail(acName, 31, "ac_GetNbcParamRange");
    double adStart[3], adEnd[3], adDummy[3];
    if (nwCvVect(zProfile.get(), t0, 0, adStart, adDummy) != 0)
        return ax_Fail(acName, 32, "nwCvVect");
    if (nwCvVect(zProfile.get(), t1, 0, adEnd, adDummy) != 0)
        return ax_Fail(acName, 33, "nwCvVect");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 34, "ax_GetTol");
    // Compares the heights of the two ends along adU. With a tolerance of 0.001, heights 10 and
    // 10.0004 differ by 0.0004 and give form 2, while heights 0 and 5 give form 3. The origin
    // cancels out in the difference.
    const double d = std::fabs(st_Along(adStart, adO, adU) - st_Along(adEnd, adO, adU));
    const int iNew = d < adTol[2] ? 2 : 3;
    // Set before the attaching below, which makes the record for the form the surface carries at
    // that time.
    if (ac_SetNbfType(pzGeom, iNew) != 0)
        return ax_Fail(acName, iNew == 2 ? 41 : 42, "ac_SetNbfType");
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 52, "ax_GetTol");
    // The new form's record, which the check below reads.
    const int iAttach = gm_AttachAnalyticSurface(adTol, pzGeom);
    // Only a positive code is reported. A negative one passes silently and ends the work at the
    // next test, with 0.
    if (iAttach > 0)
        ax_Warn(acName, 53, "gm_AttachAnalyticSurface");
    // The check below makes sense only if the record was attached and the surface still has the
    // form chosen here; if attaching changed the form, that result is kept.
    int iNow = 0;
    if (iAttach != 0 || ac_GetNbfType(pzGeom, &iNow) != 0 || iNow != iNew)
        return 0;
    // Failures from here on are warnings, so the surface still counts as handled. If the check
    // itself fails, the new form stays; it is reset to 0 only after a clear answer that it does
    // not fit.
    int bCorrect = 0;
    if (gm_IsCorrectAnalyticSrf(adTol, pzGeom, &bCorrect) != 0)
        ax_Warn(acName, 53, "gm_IsCorrectAnalyticSrf");
    else if (!bCorrect && ac_SetNbfType(pzGeom, 0) != 0)
        ax_Warn(acName, 54, "ac_SetNbfType");
    return 0;
}

} // namespace

int ax_CheckRevSurfaceInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_CheckRevSurfaceInBody", 1, "NULL pointer");
    // Walks the trimmed surfaces and reports progress from 0 to 100 for each body, so a run over
    // several bodies starts again at 0 with each one.
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_CheckOneTSur, 0, 0, 100);
}

int ax_CheckRevSurfaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_CheckRevSurfaceInBody, 0);
}
