/*
 * Brings the NURBS net of a cone, cylinder, sphere or torus back to one computed from its analytic
 * data. The four entry points share st_RecalcAnalytic and differ in the name they give it for
 * error records. It settles the rotation direction, looks at the net's order in that direction and
 * at narrow patches, then either leaves the net alone or rebuilds and stores it. The direction is
 * written to the existing record before that choice, so it stays decided even when the net is
 * kept.
 */
#include "vuq_apx/surface_approximation/ax_ApproximateAnalyticSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/analytic/gm_CheckRotDir.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"

#include <cstdint>

namespace {

int st_RecalcAnalytic(const char* acName, const double adTol[3], AX_ELEMENT* pzTSur)
{
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(acName, 2, "NULL input");
    int bForbid = 0;
    if (const int iRc = ax_TSurIsForbidChange(pzTSur, &bForbid))
        return ax_Fail(acName, iRc, "ax_TSurIsForbidChange");
    // -100 comes back without an error record, before the net or its rotation parameter is
    // touched.
    if (bForbid)
        return -100;
    AX_ELEMENT* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface))
        return ax_Fail(acName, iRc, "ax_GetTSurSurface");
    // Success without a record is turned into code 3, since the steps below read the net directly.
    NF_SURFACE* pzNbf = nullptr;
    if (const int iRc = ax_GetSurfGeometryPtr(pzSurface, &pzNbf); iRc != 0 || pzNbf == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 3, "ax_GetSurfGeometryPtr");

    int iRot = -1;
    if (const int iRc = ac_GetNbfRotationParam(pzNbf, &iRot))
        return ax_Fail(acName, iRc, "ac_GetNbfRotationParam");
    if (iRot != 0 && iRot != 1) {
        int32_t iDir = -1;
        if (const int iRc = gm_CheckRotDir(adTol, pzNbf, &iDir))
            return ax_Fail(acName, iRc, "gm_CheckRotDir");
        if (const int iRc = ac_SetNbfRotationParam(pzNbf, iDir))
            return ax_Fail(acName, iRc, "ac_SetNbfRotationParam");
        iRot = iDir;
    }

    // A quadratic rational net in the rotation direction is the expected
    // shape; it is kept unless narrow strips spoil it. A direction that
    // stays undecided gives no such guarantee and is always rebuilt.
    const int iRotOrder = iRot == 0 ? pzNbf->uord : iRot == 1 ? pzNbf->vord : 0;
    if (iRotOrder == 3) {
        // One narrow patch in either direction is enough for a rebuild: nU = 0 with nV = 1 goes
        // on, and 0 with 0 returns with the net untouched.
        int nU = 0, nV = 0;
        if (const int iRc = mkCheckNarrowPatch(adTol, pzNbf, &nU, nullptr, nullptr, &nV, nullptr, nullptr))
            return ax_Fail(acName, iRc, "mkCheckNarrowPatch");
        if (nU == 0 && nV == 0)
            return 0;
    }

    na::SurfaceHolder zNew;
    const int iRecalc = gm_RecalcNurbsSurfFromAnalytic(adTol, pzNbf, zNew.Out());
    // A negative code, or success without a net, becomes 1, so that a callee's negative value
    // cannot be mistaken for the forbid-change answer -100. Positive codes are passed on as they
    // are.
    if (iRecalc < 0 || (iRecalc == 0 && zNew.Get() == nullptr))
        return ax_Fail(acName, 1, "gm_RecalcNurbsSurfFromAnalytic");
    if (iRecalc > 0)
        return ax_Fail(acName, iRecalc, "gm_RecalcNurbsSurfFromAnalytic");
    // A refusal for the sake of the edges' continuity leaves the old net,
    // which is still a valid form of the surface.
    ax_ReplaceSurfaceGeometry3(pzSurface, zNew.Get(), AX_UV_MODE_REMOVE,
                               ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr));
    return 0;
}

}  // namespace

int ax_ApproximateCone(const double adTol[3], AX_ELEMENT* pzTSur)
{
    return st_RecalcAnalytic("ax_ApproximateCone", adTol, pzTSur);
}

int ax_ApproximateCylinder(const double adTol[3], AX_ELEMENT* pzTSur)
{
    return st_RecalcAnalytic("ax_ApproximateCylinder", adTol, pzTSur);
}

int ax_ApproximateSphere(const double adTol[3], AX_ELEMENT* pzTSur)
{
    return st_RecalcAnalytic("ax_ApproximateSphere", adTol, pzTSur);
}

int ax_ApproximateTorus(const double adTol[3], AX_ELEMENT* pzTSur)
{
    return st_RecalcAnalytic("ax_ApproximateTorus", adTol, pzTSur);
}
