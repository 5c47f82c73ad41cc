/*
 * Writes the log entry for an inflection record: a heading for the edge, then per flagged span its
 * knot interval, its point count and the parameters. Counts and parameters come from the record,
 * but the interval ends are looked up in the curve's present knots, since the record stores just a
 * span index. The knots are therefore fetched again with the same tolerance entry that the check
 * uses, so that the indices refer to the same list.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurveInflection(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurveInflection";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int nGroup = 0, nStride = 0;
    KutAxBlock<int32_t> zHead;
    KutAxBlock<double> zParam;
    if (ck_GetErrorInfoCurveInflection(pzAttr, &pzEdge, &nGroup, &nStride, zHead.Out(), zParam.Out()) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 13, "ax_GetTol");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 14, "ax_GetEdgeGeometryPtr");
    int nKnot = 0;
    KutAxBlock<double> zKnot;
    if (gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, zKnot.Out()) != 0)
        return ax_Fail(acName, 15, "gm_GetNbcKnots");
    CkLogFormat zFormat;
    st_GetLogLineFormat(3601, "    Edge ID[%ld], Number of Error Segments[%ld]\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(nGroup));
    for (int r = 0; r < nGroup; ++r) {
        // The head array holds pairs: entry 2r is the span index and entry 2r + 1 the number of
        // points. For r = 1 these are entries 2 and 3.
        const int32_t iSpan = zHead[2 * static_cast<size_t>(r)];
        const int32_t k = zHead[2 * static_cast<size_t>(r) + 1];
        // The curve may have changed since the check: a span it no longer
        // has shows zero knots rather than reading past them.
        const bool bKnown = iSpan >= 0 && iSpan + 1 < nKnot;
        // With 5 knots, span 3 prints knots 3 and 4, while span 4 would need knot 5 and prints
        // zeros.
        st_GetLogLineFormat(3602, "      Seg [%.5lf-%.5lf], Number of inflection points[%ld]\n", &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, bKnown ? zKnot[static_cast<size_t>(iSpan)] : 0.0,
                    bKnown ? zKnot[static_cast<size_t>(iSpan) + 1] : 0.0, static_cast<long>(k));
        st_GetLogLineFormat(3603, "        parameter [%lf]\n", &zFormat, r + 1 == nGroup ? 1 : 0);
        // Stops at k because the rest of the row is padding; the row itself starts at r * nStride,
        // as laid out by the check.
        for (int32_t j = 0; j < k; ++j)
            mog_fprintf(pzLog, zFormat.acText, zParam[static_cast<size_t>(r) * nStride + j]);
    }
    return 0;
}
