#include "vuq_cleaner/healing_driver/check_repair/ap_CheckSurfaceType.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_StringUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"

#include <cmath>
#include <cstdlib>

namespace {

const double ST_DEFAULT_RATIO = 0.5;

// Only a whole positive number replaces the default.
double st_RatioAppIntoAnalytic()
{
    double d = 0.0;
    if (!ax_ParseWholeReal(std::getenv("JQ_RATIO_APP_INTO_ANALYTIC"), &d) || !(d > 0.0))
        return ST_DEFAULT_RATIO;
    return d;
}

bool st_SwitchOn(int iSwitch)
{
    return ax_GetSwitch(iSwitch, nullptr) != 0;
}

} // namespace

int ap_CheckSurfaceType(AX_ELEMENT* pzTSur, const AP_SURFACE_TYPE_CHECK* pzParams)
{
    static const char* const acName = "ap_CheckSurfaceType";
    return KXU_GUARD_RC(acName, static_cast<int>(AP_SRF_TYPE_RC_INTERNAL), [&]() -> int {
        if (pzTSur == nullptr || pzParams == nullptr)
            return ax_Fail(acName, AP_SRF_TYPE_RC_NULL, "null pointer");
        if (pzParams->mode != 0 && pzParams->mode != 1)
            return ax_Fail(acName, AP_SRF_TYPE_RC_MODE, "invalid input");
        // The mask holds seven option bits; a negative one holds none of them.
        if (pzParams->typeMask < 0 || pzParams->typeMask > 127)
            return ax_Fail(acName, AP_SRF_TYPE_RC_MASK, "invalid input");

        int bForbid = 0;
        if (ax_TSurIsForbidChange(pzTSur, &bForbid) != 0)
            return ax_Fail(acName, AP_SRF_TYPE_RC_FORBID, "ax_TSurIsForbidChange");
        if (bForbid == 1)
            return AP_SRF_TYPE_RC_PROTECTED;

        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, AP_SRF_TYPE_RC_TOLERANCES, "ax_GetModelCalcTolerances");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, AP_SRF_TYPE_RC_SURFACE, "ax_GetTSurSurface");
        NF_SURFACE* pzNurbs = nullptr;
        if (ax_GetSurfGeometryPtr(pzSurface, &pzNurbs) != 0 || pzNurbs == nullptr)
            return ax_Fail(acName, AP_SRF_TYPE_RC_NURBS, "ax_GetSurfGeometryPtr");
        int iOrgType = -1;
        if (ac_GetNbfType(pzNurbs, &iOrgType) != 0)
            return ax_Fail(acName, AP_SRF_TYPE_RC_TYPE, "ac_GetNbfType");

        double dTol = pzParams->tol < 0.0 ? adTol[2] : pzParams->tol;
        // Switch 240 lets forms through that lie within a share of the
        // point-coincidence tolerance, and skips the rebuild's corner check.
        int iRecompute = 1;
        if (st_SwitchOn(AX_SW_APP_SURFACE_INTO_ANALYTIC)) {
            double dTol0 = 0.0;
            if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
                return ax_Fail(acName, AP_SRF_TYPE_RC_TOLERANCES, "ax_GetModelTolerance");
            dTol = std::max(dTol, dTol0 * st_RatioAppIntoAnalytic());
            iRecompute = 0;
        }

        int bApproximated = 0;
        na::SurfaceHolder zNew;
        if (gm_ApproximateGeneralSurf2Analytic3(adTol, dTol, iRecompute, pzNurbs, pzParams->mode,
                                                pzParams->typeMask, &bApproximated, zNew.Out()) != 0)
            return ax_Fail(acName, AP_SRF_TYPE_RC_APPROXIMATE, "gm_ApproximateGeneralSurf2Analytic3");
        if (zNew.Get() == nullptr)
            return 0;

        if (st_SwitchOn(AX_SW_KEEP_G1_CONTINUITY)) {
            int bKeeps = 0;
            if (ax_CheckNewNbfKeepContinuity(pzTSur, zNew.Get(), &bKeeps) != 0)
                return ax_Fail(acName, AP_SRF_TYPE_RC_CONTINUITY, "ax_CheckNewNbfKeepContinuity");
            if (bKeeps != 1) {
                // The surface stays as it is, with the form code it came with.
                ac_SetNbfType(pzNurbs, iOrgType);
                return 0;
            }
        }
        if (ax_ReplaceSurfaceGeometry(pzSurface, zNew.Get()) != 0)
            return ax_Fail(acName, AP_SRF_TYPE_RC_REPLACE, "ax_ReplaceSurfaceGeometry");
        return 0;
    });
}

int ap_CheckSurfaceTypeOfTSur(AX_ELEMENT* pzTSur, int iMode, int iTypeMask)
{
    AP_SURFACE_TYPE_CHECK zParams;
    zParams.tol = -1.0;
    zParams.mode = iMode;
    zParams.typeMask = iTypeMask;
    return ap_CheckSurfaceType(pzTSur, &zParams);
}
