/*
 * Recognises a straight curve with nwApNbLn, has gm_nwCvAnalNb build a NURBS curve from the line
 * record that yields, and swaps the result in for the caller's curve. The line record is only an
 * intermediate and is freed on the success and failure paths alike. The flag is written last, so a
 * failure leaves it untouched.
 */
#include "vuq_geometry/interface/plane_box/gm_LineCanonicalForm.h"

#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

int gm_LineCanonicalForm(const double adTol[3], NW_CURVE** ppzCurve, int* piLine)
{
    static const char* const acName = "gm_LineCanonicalForm";
    if (adTol == nullptr)
        return ax_Fail(acName, 15, "Invalid input");
    if (ppzCurve == nullptr) {
        if (piLine != nullptr)
            *piLine = 0;
        return 0;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int iLine = 0;
    NW_LINE* pzLine = nullptr;
    if (nwApNbLn(&zTol, adTol[2], *ppzCurve, &iLine, &pzLine) != 0) {
        if (pzLine != nullptr)
            nwFreGeo(reinterpret_cast<void**>(&pzLine));
        return ax_Fail(acName, 25, "nwApNbLn");
    }
    if (iLine == 1) {
        NW_CURVE* pzNew = nullptr;
        if (pzLine == nullptr || gm_nwCvAnalNb(adTol, pzLine, &pzNew) != 0 || pzNew == nullptr) {
            if (pzNew != nullptr)
                nwFreNbs(&pzNew);
            if (pzLine != nullptr)
                nwFreGeo(reinterpret_cast<void**>(&pzLine));
            return ax_Fail(acName, 35, "gm_nwCvAnalNb");
        }
        // The old curve is freed only once its replacement exists, so a failed build still leaves
        // the caller's pointer on the curve it passed in.
        nwFreNbs(ppzCurve);
        *ppzCurve = pzNew;
    }
    if (pzLine != nullptr)
        nwFreGeo(reinterpret_cast<void**>(&pzLine));
    if (piLine != nullptr)
        *piLine = iLine == 1 ? 1 : 0;
    return 0;
}
