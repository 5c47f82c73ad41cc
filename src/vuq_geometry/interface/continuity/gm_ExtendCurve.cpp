/*
 * Extends a curve at one end, either by a parameter length or by a distance that is first
 * converted to one. st_ExtendCurve does the work on a copy: it replaces a rational curve by the
 * result of mcApNb36, extends it and normalises the parameters. Both entry points run inside
 * st_Guard, which turns an exception into code 99 and frees any curve already handed out. They
 * differ in what a failed normalisation leaves behind.
 */
#include "vuq_geometry/interface/continuity/gm_ExtendCurve.h"

#include "vuq_geometry/gm_Guard.h"

#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/ftExtCrv.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_record.h"

#include <exception>

namespace {

const char* const s_acName = "gm_ExtendCurve";
const char* const s_acByLength = "gm_ExtendCurveByLength";

int st_ExtendCurve(const double adTol[3], const NW_CURVE* pzCurve, int iEnd, double dParamLength,
                   NW_CURVE** ppzExtended, double* pdValue)
{
    if (ppzExtended == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer (pzCurveExt)");
    *ppzExtended = nullptr;
    if (pdValue != nullptr)
        *pdValue = 0.0;
    if (adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");

    // The holders own the intermediate curves, so the early returns below need no clean-up of
    // their own.
    na::CurveHolder zCopy, zApprox;
    if (nwCpyNbs(pzCurve, zCopy.Out()) != 0)
        return ax_Fail(s_acName, 11, "nwCpyNbs");
    int iRational = 0;
    if (gm_CheckNbcRational(adTol[1], zCopy.Get(), &iRational) != 0)
        return ax_Fail(s_acName, 20, "gm_CheckNbcRational");
    NW_CURVE* pzWork = zCopy.Get();
    // From here pzWork points into one of the two holders and must not outlive them or be freed
    // separately.
    if (iRational != 0) {
        if (mcApNb36(adTol, zCopy.Get(), zApprox.Out()) != 0 || zApprox.Get() == nullptr)
            return ax_Fail(s_acName, 21, "mcApNb36");
        pzWork = zApprox.Get();
    }
    na::CurveHolder zExtended;
    double dGrowth = 0.0;
    // A zero code with no curve also counts as failure, so the normalisation below has a curve to
    // work on.
    if (ftExtCrv(pzWork, iEnd, dParamLength, zExtended.Out(), &dGrowth) != 0 || zExtended.Get() == nullptr)
        return ax_Fail(s_acName, 31, "ftExtCrv");
    if (ax_NormalizeCurve(zExtended.Get()) != 0) {
        // The extension stands; only its parameters are not normalised.
        *ppzExtended = zExtended.Release();
        // The one failure that hands over a curve, which the caller of gm_ExtendCurve then has to
        // free. *pdValue stays 0.
        return ax_Fail(s_acName, 41, "ax_NormalizeCurve");
    }
    *ppzExtended = zExtended.Release();
    if (pdValue != nullptr)
        *pdValue = dGrowth;
    return 0;
}

// A failed extension leaves no curve behind.
template <class F>
int st_Guard(const char* acName, NW_CURVE** ppzExtended, F&& fBody)
{
    return gm_GuardRc(acName, __FILE__, __LINE__, std::forward<F>(fBody), [&] {
        if (ppzExtended != nullptr)
            nwFreNbs(ppzExtended);
    });
}

} // namespace

int gm_ExtendCurve(const double adTol[3], const NW_CURVE* pzCurve, int iEnd, double dParamLength,
                   NW_CURVE** ppzExtended)
{
    // Passes no place for the growth value, which is dropped here; gm_ExtendCurveByLength reports
    // it.
    return st_Guard(s_acName, ppzExtended,
                    [&] { return st_ExtendCurve(adTol, pzCurve, iEnd, dParamLength, ppzExtended, nullptr); });
}

int gm_ExtendCurveByLength(const double adTol[3], const NW_CURVE* pzCurve, int iEnd, double dLength,
                           NW_CURVE** ppzExtended, double* pdValue)
{
    return st_Guard(s_acByLength, ppzExtended, [&] {
        // Outputs are cleared before the inputs are checked, so a failed check or conversion
        // leaves 0 and null rather than old values.
        if (pdValue != nullptr)
            *pdValue = 0.0;
        if (ppzExtended != nullptr)
            *ppzExtended = nullptr;
        if (adTol == nullptr || pzCurve == nullptr)
            return ax_Fail(s_acByLength, 1, "NULL pointer");
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        double dParam = 0.0;
        // The distance is converted on the caller's own curve, before any replacement of a
        // rational one inside st_ExtendCurve.
        if (ftCnvDistToParam(&zTol, pzCurve, iEnd, dLength, &dParam) != 0)
            return ax_Fail(s_acByLength, 1, "ftCnvDistToParam");
        // Every inner failure becomes code 2; the inner code survives only in the error records.
        // The curve is freed even after a failed normalisation, so unlike gm_ExtendCurve this
        // function returns a curve only with code 0.
        if (st_ExtendCurve(adTol, pzCurve, iEnd, dParam, ppzExtended, pdValue) != 0) {
            nwFreNbs(ppzExtended);
            return ax_Fail(s_acByLength, 2, "st_ExtendCurve");
        }
        return 0;
    });
}
