/*
 * Reports a cylinder by its base point, turned axes, height, radius and angular span. The form is
 * secured first, then read, and the derived values are handed out only after the accessor, the
 * in-out flag and the axis turning have all succeeded.
 */
#include "vuq_geometry/interface/query/analytic/ax_gtcscy.h"

#include "vuq_geometry/interface/query/analytic/st_AnalyticSurfaceData.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/nfClNfCy.h"

using namespace vuq;

int ax_gtcscy(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
              double* pdHeight, double* pdRadius, double* pdAngle, int* piInOut)
{
    static const char* const acName = "ax_gtcscy";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NF_SURFACE* pz = nullptr;
        if (const int iRc = st_SurfaceOfType(acName, NF_TYPE_CYLINDER, pzSurface, &pz))
            return iRc;
        NF_CYLINDER* pzForm = nullptr;
        if (const int iRc = st_RotationForm(acName, pz, ac_GetNbfCylinder, nfClNfCy, "nfClNfCy", &pzForm))
            return iRc;
        // Leaves before any output pointer is looked at, so a call with bFill 0 may pass null for
        // all of them.
        if (!bFill)
            return 0;
        if (adAxis == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double o[3], u[3], v[3], n[3], dRad = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
        if (const int iRc = ac_GetCylinderAll(pzForm, o, u, v, n, &dRad, &dBgn, &dEnd, &dBot, &dTop))
            return ax_Fail(acName, iRc, "ac_GetCylinderAll");
        int iInOut = 0;
        if (const int iRc = st_InOut(acName, pz, false, &iInOut))
            return iRc;
        double adTurnedU[3], adTurnedV[3];
        // The caller receives the span but not where it starts, so dBgn has to be folded into u
        // and v. A range from pi/2 to pi goes out as 90 degrees, measured from the turned u.
        if (const int iRc = st_TurnAxes(acName, dBgn, u, v, n, adTurnedU, adTurnedV))
            return iRc;
        // With origin (0,0,0), axis (0,0,1) and heights 2 and 5, the base point is (0,0,2) and the
        // height 3.
        const double adBottom[3] = {o[0] + dBot * n[0], o[1] + dBot * n[1], o[2] + dBot * n[2]};
        st_Copy3(adBottom, adOrigin);
        st_Copy3(adTurnedU, adU);
        st_Copy3(adTurnedV, adV);
        st_Copy3(n, adAxis);
        st_Set(pdHeight, dTop - dBot);
        st_Set(pdRadius, dRad);
        st_Set(pdAngle, (dEnd - dBgn) * ST_DEGREES_PER_RADIAN);
        st_Set(piInOut, iInOut);
        return 0;
    });
}
