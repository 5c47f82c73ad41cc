/*
 * Replaces the geometry of edge curves by the result of a Bezier approximation and keeps a tally
 * of knot spans before and after. The model-wide entry walks the loaded bodies, the body entry
 * reads the data-reduction tolerance from the model, and the worker goes through the edges one by
 * one. A curve whose approximation gives no result is kept and still counted, while a failure to
 * read or store data stops the worker. The totals are reported after the last edge.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ApproximateCurveIntoBezierAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/bezier_tools/ax_ApproximateNbcIntoBezier.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace {

// Delivers just the number of knots; the array itself goes with the local block on return.
int st_CountKnots(double dTol, const NW_CURVE* pzCurve, int* pnKnot)
{
    KutAxBlock<double> zKnot;
    return gm_GetNbcKnots(dTol, pzCurve, pnKnot, zKnot.Out());
}

}  // namespace

int st_ApproximateCurveIntoBezierInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "st_ApproximateCurveIntoBezierInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 5, "ax_GetTol");
        // The fallback needs the tolerances read above. A dTol of exactly 0 is not replaced but
        // passed on as it stands.
        if (dTol < 0.0)
            dTol = adTol[2];
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");
        if (nEdge <= 0)
            return 0;
        double dOld = 0.0, dNew = 0.0;
        int32_t nApx = 0;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzCurve = nullptr;
            if (ax_GetEdgeCurve(zEdge[static_cast<size_t>(i)], &pzCurve) != 0 || pzCurve == nullptr)
                return ax_Fail(acName, 20, "ax_GetEdgeCurve");
            NW_CURVE* pzGeometry = nullptr;
            if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
                return ax_Fail(acName, 21, "ax_GetCurveGeometryPtr");
            int nKnot = 0;
            if (st_CountKnots(adTol[1], pzGeometry, &nKnot) != 0)
                return ax_Fail(acName, 22, "gm_GetNbcKnots");
            // Spans are one fewer than knots: 5 knots count as 4 spans. If the new curve has 2
            // knots it adds 1 to dNew, and for this curve alone the ratio would be 0.25.
            dOld += nKnot - 1;
            na::CurveHolder zNew;
            const int iRc = ax_ApproximateNbcIntoBezier(adTol, dTol, 1, pzGeometry, zNew.Out());
            // A positive code is logged as a warning; otherwise the error stack is just cleared.
            // Neither case ends the loop.
            if (iRc != 0 || zNew.Get() == nullptr) {
                if (iRc > 0)
                    ax_Warn(acName, iRc, "ax_ApproximateNbcIntoBezier");
                else
                    erClear();
                // The old span count goes into the new total too, so a body in which no curve is
                // replaced reports a ratio of 1.
                dNew += nKnot - 1;
                continue;
            }
            int nNewKnot = 0;
            // Counting comes before storing, so a failed count leaves this edge's curve as it was.
            if (st_CountKnots(adTol[1], zNew.Get(), &nNewKnot) != 0)
                return ax_Fail(acName, 32, "gm_GetNbcKnots");
            if (ax_UpdateCurveGeometry(pzCurve, zNew.Get()) != 0)
                return ax_Fail(acName, 33, "ax_UpdateCurveGeometry");
            dNew += nNewKnot - 1;
            ++nApx;
        }
        // A body of point curves has no span to compare with.
        const double dRatio = dOld > 0.0 ? dNew / dOld : 1.0;
        char acText[256];
        std::snprintf(acText, sizeof acText, "[ApxCrv] org:%lf, new:%lf, ratio:%lf", dOld, dNew, dRatio);
        ax_ShowMessageString(AX_MESSAGE_INFO, 2, acText);
        std::snprintf(acText, sizeof acText, "[AppCrv] iNumEdgeApp:%" PRId32 ", iNumEdge:%" PRId32, nApx,
                      static_cast<int32_t>(nEdge));
        ax_ShowMessageString(AX_MESSAGE_INFO, 2, acText);
        return 0;
    });
}

int ax_ApproximateCurveIntoBezierInBody(AX_ELEMENT* pzBody)
{
    return st_ApproximateCurveIntoBezierInBody(pzBody, ax_GetTolApxCrvForDataReduction(ax_GetModel()));
}

int ax_ApproximateCurveIntoBezierAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ApproximateCurveIntoBezierInBody, 0);
}
