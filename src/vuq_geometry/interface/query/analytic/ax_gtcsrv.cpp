/*
 * Reports a surface of revolution by its frame, angular span and a copy of its profile curve. The
 * form is read twice, first for the plain values and then, if wanted, for the profile, so that the
 * curve is created as late as possible and few error paths have to free it.
 */
#include "vuq_geometry/interface/query/analytic/ax_gtcsrv.h"

#include "vuq_geometry/interface/query/analytic/st_AnalyticSurfaceData.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/nfClNfRv.h"
#include "nurbs/zb/zb_record.h"

using namespace vuq;

int ax_gtcsrv(int bFill, AX_ELEMENT* pzSurface, double adOrigin[3], double adU[3], double adV[3], double adAxis[3],
              NW_CURVE** ppzProfile, double* pdAngle, int* piInOut)
{
    static const char* const acName = "ax_gtcsrv";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NF_SURFACE* pz = nullptr;
        if (const int iRc = st_SurfaceOfType(acName, NF_TYPE_REVOLUTION, pzSurface, &pz))
            return iRc;
        NF_REVOLUTION* pzForm = nullptr;
        if (const int iRc = st_RotationForm(acName, pz, ac_GetNbfRevolution, nfClNfRv, "nfClNfRv", &pzForm))
            return iRc;
        if (!bFill)
            return 0;
        double o[3], u[3], v[3], n[3], dBgn = 0, dEnd = 0;
        int iInOut = 0;
        if (const int iRc = ac_GetRevolutionAll(pzForm, o, u, v, n, nullptr, &dBgn, &dEnd, nullptr, nullptr))
            return ax_Fail(acName, iRc, "ac_GetRevolutionAll");
        // The true goes with a looser rule than in the other queries: a normal direction other
        // than 1 counts as -1 instead of being refused.
        if (const int iRc = st_InOut(acName, pz, true, &iInOut))
            return iRc;
        if (ppzProfile != nullptr) {
            // The copy is held locally until it is known to be good. Nothing after the hand-over
            // can fail, so the caller owns a curve only when 0 is returned.
            NW_CURVE* pzCopy = nullptr;
            if (const int iRc = ac_GetRevolutionAll(pzForm, nullptr, nullptr, nullptr, nullptr, &pzCopy, nullptr,
                                                    nullptr, nullptr, nullptr)) {
                nwFreNbs(&pzCopy);
                return ax_Fail(acName, iRc, "ac_CopyRevolutionProfile");
            }
            if (pzCopy == nullptr)
                return ax_Fail(acName, 2, "ac_CopyRevolutionProfile");
            *ppzProfile = pzCopy;
        }
        st_Copy3(o, adOrigin);
        st_Copy3(u, adU);
        st_Copy3(v, adV);
        st_Copy3(n, adAxis);
        // The span alone is reported. As u and v are not turned here, it starts at u only when
        // dBgn is 0.
        st_Set(pdAngle, (dEnd - dBgn) * ST_DEGREES_PER_RADIAN);
        st_Set(piInOut, iInOut);
        return 0;
    });
}
