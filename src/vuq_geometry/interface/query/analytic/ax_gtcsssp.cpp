/*
 * Reports a sphere by its centre, turned axes, radius, two latitude limits and angular span. The
 * in-out flag and the rotation parameter are fetched besides the form, because together they
 * decide in which order the two limits go out.
 */
#include "vuq_geometry/interface/query/analytic/ax_gtcsssp.h"

#include "vuq_geometry/interface/query/analytic/st_AnalyticSurfaceData.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/nfClNfSp.h"

#include <utility>

using namespace vuq;

int ax_gtcsssp(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
               double* pdRadius, double* pdTopAngle, double* pdBottomAngle, double* pdAngle, int* piInOut)
{
    static const char* const acName = "ax_gtcsssp";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NF_SURFACE* pz = nullptr;
        if (const int iRc = st_SurfaceOfType(acName, NF_TYPE_SPHERE, pzSurface, &pz))
            return iRc;
        NF_SPHERE* pzForm = nullptr;
        if (const int iRc = st_RotationForm(acName, pz, ac_GetNbfSphere, nfClNfSp, "nfClNfSp", &pzForm))
            return iRc;
        if (!bFill)
            return 0;
        if (adAxis == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double o[3], u[3], v[3], n[3], dRad = 0, dBgn = 0, dEnd = 0, dBotA = 0, dTopA = 0;
        if (const int iRc = ac_GetSphereAll(pzForm, o, u, v, n, &dRad, &dBgn, &dEnd, &dBotA, &dTopA))
            return ax_Fail(acName, iRc, "ac_GetSphereAll");
        // iRot starts at -1, which the swap test below would treat like any non-zero parameter, so
        // the value must be read successfully before it is used.
        int iInOut = 0, iRot = -1;
        if (const int iRc = st_InOut(acName, pz, false, &iInOut))
            return iRc;
        if (const int iRc = ac_GetNbfRotationParam(pz, &iRot))
            return ax_Fail(acName, iRc, "ac_GetNbfRotationParam");
        double adTurnedU[3], adTurnedV[3];
        if (const int iRc = st_TurnAxes(acName, dBgn, u, v, n, adTurnedU, adTurnedV))
            return iRc;
        double dTop = dTopA * ST_DEGREES_PER_RADIAN, dBottom = dBotA * ST_DEGREES_PER_RADIAN;
        // Rotation parameter 1 with flag -1 turns a stored top of -30 and bottom of 60 into top 60
        // and bottom -30. With flag +1 the same pair goes out as stored. Only the local degree
        // values are exchanged, so the form keeps its own order and a repeated call gives the same
        // answer.
        if (((iRot != 0 && iInOut == -1) || (iRot == 0 && iInOut == 1)) && dTop < dBottom)
            std::swap(dTop, dBottom);
        st_Copy3(o, adOrigin);
        st_Copy3(adTurnedU, adU);
        st_Copy3(adTurnedV, adV);
        st_Copy3(n, adAxis);
        st_Set(pdRadius, dRad);
        st_Set(pdTopAngle, dTop);
        st_Set(pdBottomAngle, dBottom);
        st_Set(pdAngle, (dEnd - dBgn) * ST_DEGREES_PER_RADIAN);
        st_Set(piInOut, iInOut);
        return 0;
    });
}
