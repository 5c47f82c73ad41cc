/*
 * Reports a torus by its centre, turned axes, two radii, tube angles and angular span, together
 * with an orientation sign worked out from the in-out flag, the rotation parameter and the lemon
 * test. ax_gtcstr2 does the work and writes its outputs only after the last call that can fail;
 * ax_gtcstr forwards to it without the lemon flag.
 */
#include "vuq_geometry/interface/query/analytic/ax_gtcstr.h"

#include "vuq_geometry/interface/query/analytic/st_AnalyticSurfaceData.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_torus_lemon.h"
#include "nurbs/analysis/nfClNfTr.h"

using namespace vuq;

int ax_gtcstr2(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
               double* pdMajorRadius, double* pdMinorRadius, double* pdBottomAngle, double* pdTopAngle,
               int* piOrientation, double* pdAngle, int* piInOut, int* pbLemon)
{
    static const char* const acName = "ax_gtcstr2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NF_SURFACE* pz = nullptr;
        if (const int iRc = st_SurfaceOfType(acName, NF_TYPE_TORUS, pzSurface, &pz))
            return iRc;
        NF_TORUS* pzForm = nullptr;
        if (const int iRc = st_RotationForm(acName, pz, ac_GetNbfTorus, nfClNfTr, "nfClNfTr", &pzForm))
            return iRc;
        if (!bFill)
            return 0;
        if (adAxis == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double o[3], u[3], v[3], n[3], dMaj = 0, dMin = 0, dBgn = 0, dEnd = 0, dBotA = 0, dTopA = 0;
        if (const int iRc = ac_GetTorusAll(pzForm, o, u, v, n, &dMaj, &dMin, &dBgn, &dEnd, &dBotA, &dTopA))
            return ax_Fail(acName, iRc, "ac_GetTorusAll");
        int iInOut = 0, iRot = -1;
        if (const int iRc = st_InOut(acName, pz, false, &iInOut))
            return iRc;
        if (const int iRc = ac_GetNbfRotationParam(pz, &iRot))
            return ax_Fail(acName, iRc, "ac_GetNbfRotationParam");
        double adTol[3];
        if (const int iRc = st_Tolerances(acName, adTol, nullptr))
            return iRc;
        // The lemon test takes a pair, so only the first two of the three tolerances are passed
        // on.
        const double adPair[2] = {adTol[0], adTol[1]};
        int iLemon = 0;
        if (const int iRc = nfTorusIsLemon(adPair, pzForm, &iLemon))
            return ax_Fail(acName, iRc, "nfTorusIsLemon");
        const bool bLemon = iLemon == 1;
        int iOrientation = 0;
        // Flag +1 gives -1 for parameter 1 and +1 for 0; flag -1 gives +1 for 1 and -1 for 0. The
        // two branches mirror each other just for these parameters: any other value, such as 2,
        // yields +1 in both.
        if (iInOut == 1)
            iOrientation = iRot == 1 ? -1 : 1;
        else
            iOrientation = iRot != 0 ? 1 : -1;
        // Applied after the sign is chosen, so it covers both branches: flag +1 with parameter 0
        // gives +1 for an ordinary torus and -1 for a lemon.
        if (bLemon)
            iOrientation = -iOrientation;
        double adTurnedU[3], adTurnedV[3];
        if (const int iRc = st_TurnAxes(acName, dBgn, u, v, n, adTurnedU, adTurnedV))
            return iRc;
        st_Copy3(o, adOrigin);
        st_Copy3(adTurnedU, adU);
        st_Copy3(adTurnedV, adV);
        st_Copy3(n, adAxis);
        st_Set(pdMajorRadius, dMaj);
        st_Set(pdMinorRadius, dMin);
        // The tube angles go out in their stored order, with no exchange like the one for the
        // sphere. Mind the argument order as well: bottom comes before top here, the reverse of
        // ax_gtcsssp, and the compiler cannot notice a mix-up between two double pointers.
        st_Set(pdBottomAngle, dBotA * ST_DEGREES_PER_RADIAN);
        st_Set(pdTopAngle, dTopA * ST_DEGREES_PER_RADIAN);
        st_Set(piOrientation, iOrientation);
        st_Set(pdAngle, (dEnd - dBgn) * ST_DEGREES_PER_RADIAN);
        st_Set(piInOut, iInOut);
        st_Set(pbLemon, bLemon ? 1 : 0);
        return 0;
    });
}

int ax_gtcstr(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
              double* pdMajorRadius, double* pdMinorRadius, double* pdBottomAngle, double* pdTopAngle,
              int* piOrientation, double* pdAngle, int* piInOut)
{
    // The null drops only the report. The lemon test still runs and still flips the orientation,
    // so a caller of this variant sees the effect without being told the cause.
    return ax_gtcstr2(bFill, pzSurface, adOrigin, adU, adV, adAxis, pdMajorRadius, pdMinorRadius, pdBottomAngle,
                      pdTopAngle, piOrientation, pdAngle, piInOut, nullptr);
}
