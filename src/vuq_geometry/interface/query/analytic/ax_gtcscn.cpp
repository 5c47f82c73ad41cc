/*
 * Answers a cone query in a fixed order: check the surface type, get or build the analytic form,
 * turn down a cone without height, then derive the reported values. The outputs are written in one
 * run after the last call that can fail, so a non-zero return leaves the caller's variables
 * untouched.
 */
#include "vuq_geometry/interface/query/analytic/ax_gtcscn.h"

#include "vuq_geometry/interface/query/analytic/st_AnalyticSurfaceData.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/nfClNfCn.h"

#include <cmath>

using namespace vuq;

int ax_gtcscn(int bFill, AX_ELEMENT* pzSurface, double adApex[3], double adU[3], double adV[3], double adAxis[3],
              double adPoint1[3], double adPoint2[3], double* pdRadius1, double* pdRadius2, double adRefPoint[3],
              double* pdAngle, double* pdApexAngle, int* piInOut)
{
    static const char* const acName = "ax_gtcscn";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NF_SURFACE* pz = nullptr;
        if (const int iRc = st_SurfaceOfType(acName, NF_TYPE_CONE, pzSurface, &pz))
            return iRc;
        NF_CONE* pzForm = nullptr;
        if (const int iRc = st_RotationForm(acName, pz, ac_GetNbfCone, nfClNfCn, "nfClNfCn", &pzForm))
            return iRc;
        double o[3], u[3], v[3], n[3], dApx = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
        // Read ahead of the bFill test, because the height check below must also run for a call
        // that only wants the form to exist.
        if (const int iRc = ac_GetConeAll(pzForm, o, u, v, n, &dApx, &dBgn, &dEnd, &dBot, &dTop))
            return ax_Fail(acName, iRc, "ac_GetConeAll");
        double dDist = 0.0;
        if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dDist))
            return ax_Fail(acName, iRc, "ax_GetModelTolerance");
        // A cone without height is flat: what it is must be decided again.
        if (std::fabs(dTop - dBot) < dDist) {
            // Both steps belong together: the null form clears what was attached, and the general
            // type makes a later call stop at the type check instead of building a cone form
            // again.
            ac_UpdateNbfAnalytic(pz, nullptr);
            ac_SetNbfType(pz, NF_TYPE_GENERAL);
            return ax_Fail(acName, 7, "This surface must be a plane");
        }
        if (!bFill)
            return 0;
        // Tested only once bFill is known to be set, so a call that just ensures the form may pass
        // null here too.
        if (adAxis == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int iInOut = 0;
        if (const int iRc = st_InOut(acName, pz, false, &iInOut))
            return iRc;
        double adTurnedU[3], adTurnedV[3];
        if (const int iRc = st_TurnAxes(acName, dBgn, u, v, n, adTurnedU, adTurnedV))
            return iRc;
        const double h1 = dTop, h2 = dBot;
        const double adP1[3] = {o[0] + h1 * n[0], o[1] + h1 * n[1], o[2] + h1 * n[2]};
        const double adP2[3] = {o[0] + h2 * n[0], o[1] + h2 * n[1], o[2] + h2 * n[2]};
        st_Copy3(o, adApex);
        st_Copy3(adTurnedU, adU);
        st_Copy3(adTurnedV, adV);
        st_Copy3(n, adAxis);
        st_Copy3(adP1, adPoint1);
        st_Copy3(adP2, adPoint2);
        // Heights count from the apex along the axis and can be negative, hence fabs. With
        // tan(dApx) = 0.5, a top of -2 and a bottom of -4 give the radii 1 and 2.
        st_Set(pdRadius1, std::fabs(h1) * std::tan(dApx));
        st_Set(pdRadius2, std::fabs(h2) * std::tan(dApx));
        st_Copy3(o, adRefPoint);
        st_Set(pdAngle, (dEnd - dBgn) * ST_DEGREES_PER_RADIAN);
        st_Set(pdApexAngle, dApx);
        st_Set(piInOut, iInOut);
        return 0;
    });
}
