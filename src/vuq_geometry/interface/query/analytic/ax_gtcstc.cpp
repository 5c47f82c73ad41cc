/*
 * Reports a tabulated cylinder as a profile curve plus an extrusion vector. A missing form is
 * built by st_SetAnalytic in this file, not by the shared helper that the rotational surfaces use,
 * and is then read back from the surface. The profile is copied and shifted before it is handed
 * out, so the stored form is not changed by a query.
 */
#include "vuq_geometry/interface/query/analytic/ax_gtcstc.h"

#include "vuq_geometry/interface/query/analytic/st_AnalyticSurfaceData.h"

#include "mox_utility/base/KxuGuard.h"

#include "vuq_geometry/interface/utility/gm_CalcTabCylData.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"

#include <cmath>

using namespace vuq;

namespace {

// The form from the surface: the profile at the start of the sweep, swept
// from height 0 to the sweep length over the profile's own range.
int st_SetAnalytic(const char* acName, NF_SURFACE* pz)
{
    double adTol[3];
    if (const int iRc = st_Tolerances(acName, adTol, nullptr))
        return iRc;
    double adDir[3], dLength = 0.0;
    NW_CURVE* pzProfile = nullptr;
    if (const int iRc = gm_CalcTabCylData(adTol, pz, adDir, &dLength, &pzProfile)) {
        // Freed on failure too, since the calculation may have set the pointer before it gave up.
        nwFreNbs(&pzProfile);
        return ax_Fail(acName, iRc, "gm_CalcTabCylData");
    }
    double t0 = 0.0, t1 = 0.0;
    NF_TABCYL* pzForm = nullptr;
    // The codes are chained instead of returned at once, so that the single nwFreNbs below
    // releases the profile on success and on either failure.
    int iRc = ac_GetNbcParamRange(pzProfile, &t0, &t1);
    if (iRc != 0)
        iRc = ax_Fail(acName, iRc, "ac_GetNbcParamRange");
    else if ((iRc = ac_CreateTabCyl(adDir, 0.0, dLength, t0, t1, pzProfile, &pzForm)) != 0)
        iRc = ax_Fail(acName, iRc, "ac_CreateTabCyl");
    nwFreNbs(&pzProfile);
    if (iRc != 0)
        return iRc;
    // The form is freed here only when the surface refuses it. After success it must be left
    // alone, because the surface now refers to it.
    if ((iRc = ac_SetNbfTabCyl(pz, pzForm)) != 0) {
        void* pFree = pzForm;
        nfFreGeo(&pFree);
        return ax_Fail(acName, iRc, "ac_SetNbfTabCyl");
    }
    return 0;
}

} // namespace

int ax_gtcstc(int bFill, AX_ELEMENT* pzSurface, NW_CURVE** ppzProfile, double adVector[3])
{
    static const char* const acName = "ax_gtcstc";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NF_SURFACE* pz = nullptr;
        if (const int iRc = st_SurfaceOfType(acName, NF_TYPE_TABCYL, pzSurface, &pz))
            return iRc;
        NF_TABCYL* pzForm = nullptr;
        const int iGet = ac_GetNbfTabCyl(pz, &pzForm);
        // -1 means that no form is stored yet and leads to building one; other non-zero codes are
        // real errors.
        if (iGet != 0 && iGet != -1)
            return ax_Fail(acName, iGet, "ac_GetNbfTabCyl");
        if (iGet == -1 || pzForm == nullptr) {
            if (const int iRc = st_SetAnalytic(acName, pz))
                return iRc;
            // st_SetAnalytic returns no pointer, so the form is fetched again, which also proves
            // that it was really stored.
            if (ac_GetNbfTabCyl(pz, &pzForm) != 0 || pzForm == nullptr)
                return ax_Fail(acName, 2, "Internal error");
        }
        if (!bFill)
            return 0;
        double adSwp[3], h1 = 0.0, h2 = 0.0;
        if (const int iRc = ac_GetTabCylAll(pzForm, adSwp, nullptr, &h1, &h2, nullptr, nullptr))
            return ax_Fail(acName, iRc, "ac_GetTabCylAll");
        const double dLen = std::sqrt(adSwp[0] * adSwp[0] + adSwp[1] * adSwp[1] + adSwp[2] * adSwp[2]);
        // Written as a negated comparison so that a NaN length is refused along with zero, before
        // the division below.
        if (!(dLen > 0.0))
            return ax_Fail(acName, 1, "ac_GetTabCylVector");
        // Heights are distances along the unit direction. A stored sweep of (0,0,2) becomes
        // (0,0,1), otherwise the shift and the vector would both be doubled.
        const double d[3] = {adSwp[0] / dLen, adSwp[1] / dLen, adSwp[2] / dLen};
        if (ppzProfile != nullptr) {
            NW_CURVE* pzCopy = nullptr;
            if (const int iRc = ac_GetTabCylAll(pzForm, nullptr, &pzCopy, nullptr, nullptr, nullptr, nullptr)) {
                nwFreNbs(&pzCopy);
                return ax_Fail(acName, iRc, "ac_CopyTabCylProfile");
            }
            if (pzCopy == nullptr)
                return ax_Fail(acName, 2, "ac_CopyTabCylProfile");
            double adTol[3];
            if (const int iRc = st_Tolerances(acName, adTol, nullptr)) {
                // From here until the hand-over, each failure has to free the copy, as the caller
                // does not know of it yet.
                nwFreNbs(&pzCopy);
                return iRc;
            }
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            // With d = (0,0,1), h1 = 2 and h2 = 5 the profile moves by (0,0,2) and the vector is
            // (0,0,3), so profile plus vector ends at the upper height. A form made by
            // st_SetAnalytic has the lower height 0, which makes this a zero move.
            const double adMove[3] = {d[0] * h1, d[1] * h1, d[2] * h1};
            if (const int iRc = nwMovNbs(&zTol, pzCopy, adMove)) {
                nwFreNbs(&pzCopy);
                return ax_Fail(acName, iRc, "nwMovNbs");
            }
            *ppzProfile = pzCopy;
        }
        if (adVector != nullptr)
            for (int k = 0; k < 3; ++k)
                adVector[k] = d[k] * (h2 - h1);
        return 0;
    });
}
