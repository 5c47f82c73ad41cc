/*
 * Judges whether an analytic form has a usable size, either for a surface that carries one or for
 * a bare form record. The surface path looks for a form, may attach one and look again, then
 * evaluates it and may remove it. Its lower bound is the caller's fitting tolerance, while the
 * record path takes the current model's tolerance 2.
 */
#include "vuq_geometry/interface/query/analytic/gm_EvaluateAnalyticSurf.h"

#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "gr_geometry/routines/evaluation/gr_EvaluateAnalyticSurf.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

namespace {

const char* const s_acName = "gm_EvaluateNbfAnalytic";

// Puts the failure on the library's error stack and hands the same code back, so a caller can
// report and return in one statement.
int st_Fail(int iCode, const char* acText)
{
    erPush(s_acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

} // namespace

int gm_EvaluateNbfAnalytic(const double adTol[3], int bAttach, int bDrop, NF_SURFACE* pzSurface, int* pbBad)
{
    if (pbBad == nullptr || adTol == nullptr || pzSurface == nullptr)
        return st_Fail(1, "NULL pointer");
    *pbBad = 0;
    int bHas = 0;
    if (ac_CheckNbfAnalytic(pzSurface, &bHas) != 0)
        return st_Fail(11, "ac_CheckNbfAnalytic");
    if (!bHas) {
        if (!bAttach)
            return 0;
        // -1 is the answer that no form fits; the reason left on the
        // stack is no failure of this check.
        int32_t nMark = 0;
        erGetNum(&nMark);
        const int iRc = gm_AttachAnalyticSurface(adTol, pzSurface);
        if (iRc > 0)
            return st_Fail(11, "gm_AttachAnalyticSurface");
        // Only entries added since the mark go; whatever the caller already had on the stack
        // stays.
        if (iRc < 0)
            erClearTo(nMark);
        // The surface is asked again, because a negative attach result is no error and may leave
        // it without a form.
        if (ac_CheckNbfAnalytic(pzSurface, &bHas) != 0)
            return st_Fail(12, "ac_CheckNbfAnalytic");
        if (!bHas)
            return 0;
    }
    // The largest sane size: coincidence x 1e15 x 1e-4.
    if (gr_EvaluateAnalyticSurf2(adTol[2], adTol[0] * 1e11, pzSurface, pbBad) != 0)
        return st_Fail(21, "gr_EvaluateAnalyticSurf2");
    // The flag stays 1 after a drop, so the caller can tell that the form was judged unusable.
    if (*pbBad && bDrop) {
        if (ac_UpdateNbfAnalytic(pzSurface, nullptr) != 0)
            return st_Fail(22, "ac_UpdateNbfAnalytic");
        if (ac_SetNbfType(pzSurface, -1) != 0)
            return st_Fail(23, "ac_SetNbfType");
    }
    return 0;
}

int gm_EvaluateAnalyticSurf(double dUpper, int iType, const void* pForm, int* pbBad)
{
    double dLower = 0.0;
    // When the tolerance cannot be read nothing is evaluated, and *pbBad keeps its former value.
    if (const int iRc = ax_GetTolByIndex(2, &dLower))
        return ax_Fail("gm_EvaluateAnalyticSurf", iRc, "ax_GetTolByIndex");
    return gr_EvaluateAnalyticSurf(dLower, dUpper, iType, pForm, pbBad);
}
