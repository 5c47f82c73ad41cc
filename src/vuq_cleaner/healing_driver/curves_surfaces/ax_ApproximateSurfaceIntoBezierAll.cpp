/*
 * Replaces surface geometry by Bezier approximations that have fewer patches, and reports the
 * patch totals of the body. For a trimmed surface the worker counts the patches, then takes one of
 * two paths: a single try, or a guarded series of tries that puts a result into the model,
 * measures the uv gaps on the surrounding edges and takes the result out again if a new gap
 * appears. The guard compares with marks taken before the first replacement, so gaps that existed
 * already do not block a reduction. Both paths hand back whether the result was accepted and its
 * patch count.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ApproximateSurfaceIntoBezierAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/bezier_tools/ax_ApproximateNbfIntoBezier.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Divides dTol into the steps of the guarded path and is also the highest number of tries for one
// surface.
enum : int { GAP_TRIES = 10 };

int st_CountKnots(double dTol, const NF_SURFACE* pzSurface, int iDir, int* pnKnot)
{
    KutAxBlock<double> zKnot;
    return gm_GetNbfKnots(dTol, pzSurface, iDir, pnKnot, zKnot.Out());
}

// The patches of the surface: 0, or 1 (u) / 2 (v) for the failing count.
int st_CountPatches(double dTol, const NF_SURFACE* pzSurface, double* pdPatch)
{
    // The patches form a grid, so the count is the product of the spans in u and v: 4 knots in u
    // and 3 in v give 3 * 2 = 6. The return value 1 or 2 is added to a base code by the callers,
    // which is how they tell u from v.
    int nU = 0, nV = 0;
    if (st_CountKnots(dTol, pzSurface, 0, &nU) != 0)
        return 1;
    if (st_CountKnots(dTol, pzSurface, 1, &nV) != 0)
        return 2;
    *pdPatch = static_cast<double>(nU - 1) * static_cast<double>(nV - 1);
    return 0;
}

// The edges of the trimmed surface's faces.
int st_CollectEdges(AX_ELEMENT* pzTSur, std::vector<AX_ELEMENT*>* pvEdge)
{
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()) != 0)
        return 1;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFaces(nFace, zFace.Get(), &nEdge, zEdge.Out()) != 0)
        return 2;
    // The length is clamped at 0 so that an empty result gives an empty vector.
    pvEdge->assign(zEdge.Get(), zEdge.Get() + (nEdge > 0 ? nEdge : 0));
    return 0;
}

// Whether an edge that had no gap above the limit has one now.
bool st_OpensNewGap(const double adTol[3], const std::vector<AX_ELEMENT*>& vEdge, const std::vector<int>& vMark,
                    double dGapLimit)
{
    static const char* const acName = "st_OpensNewGap";
    // vMark runs parallel to vEdge and holds the state before the replacement. Marked edges are
    // skipped, and the first unmarked edge above the limit settles the answer.
    for (size_t i = 0; i < vEdge.size(); ++i) {
        if (vMark[i] != 0)
            continue;
        int bTooLarge = 0;
        if (st_CheckUvCurveGap(adTol, vEdge[i], dGapLimit, &bTooLarge) != 0) {
            // An edge that cannot be measured does not count as a new gap, so it cannot cause a
            // refusal by itself.
            ax_Warn(acName, 11, "st_CheckUvCurveGap");
            continue;
        }
        if (bTooLarge != 0)
            return true;
    }
    return false;
}

// Tries dTol, 0.9 dTol, ... 0.1 dTol. *pbAccepted 1 with the result in
// place as the surface's geometry (and in *pzResult, its patches in
// *pdNewPatch); 0 with the surface's own geometry back. 25 to 28 as the
// caller's codes.
int st_ApproximateWithGapGuard(const double adTol[3], AX_ELEMENT* pzTSur, AX_ELEMENT* pzSurface,
                               const NF_SURFACE* pzGeometry, double dOldPatch, double dTol, double dGapLimit,
                               na::SurfaceHolder* pzResult, double* pdNewPatch, bool* pbAccepted)
{
    static const char* const acName = "st_ApproximateSurfaceIntoBezierInBody";
    *pbAccepted = false;
    std::vector<AX_ELEMENT*> vEdge;
    if (st_CollectEdges(pzTSur, &vEdge) != 0)
        return ax_Fail(acName, 25, "ax_CollectAllEdgeInFaces");
    // The marks have to be taken while the old geometry is still in place; measured later, old
    // gaps could not be told from new ones.
    std::vector<int> vMark(vEdge.size(), 0);
    for (size_t i = 0; i < vEdge.size(); ++i) {
        int bTooLarge = 0;
        // st_CheckUvCurveGap sets its output to 0 before it measures, so an edge that fails here
        // is marked as having no gap and is tested again after the replacement.
        if (st_CheckUvCurveGap(adTol, vEdge[i], dGapLimit, &bTooLarge) != 0)
            ax_Warn(acName, 25, "st_CheckUvCurveGap");
        vMark[i] = bTooLarge;
    }
    na::SurfaceHolder zCopy;
    // The copy serves as the source of each try and as the geometry to put back. pzGeometry points
    // at what the surface element holds, and the loop replaces that.
    if (nfCpyNbf(pzGeometry, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return ax_Fail(acName, 26, "nfCpyNbf");
    for (int n = GAP_TRIES; n >= 1; --n) {
        na::SurfaceHolder zTry;
        // With dTol = 0.01 the tries use 0.01, 0.009 and so on down to 0.001. Each starts from the
        // copy, not from the previous result, so deviations do not add up.
        const int iRc = ax_ApproximateNbfIntoBezier(adTol, n * dTol / GAP_TRIES, 1, zCopy.Get(), zTry.Out());
        // Without a result the series ends, and the surface counts as not reduced rather than as
        // an error.
        if (iRc != 0 || zTry.Get() == nullptr) {
            if (iRc > 0)
                ax_Warn(acName, iRc, "ax_ApproximateNbfIntoBezier");
            else
                erClear();
            return 0;
        }
        // A smaller tolerance gives no fewer patches.
        double dNewPatch = 0.0;
        const int iCount = st_CountPatches(adTol[1], zTry.Get(), &dNewPatch);
        if (iCount != 0)
            return ax_Fail(acName, 26 + iCount, "gm_GetNbfKnots");
        // An equal count is refused as well. Going on would be pointless, since the tolerances
        // still to come are smaller.
        if (!(dNewPatch < dOldPatch))
            return 0;
        // A replacement that fails leaves the old geometry: nothing to test.
        const int iReplace = ax_ReplaceSurfaceGeometry2(pzSurface, zTry.Get(), AX_UV_MODE_REMOVE);
        if (iReplace != 0) {
            if (iReplace > 0)
                ax_Warn(acName, iReplace, "ax_ReplaceSurfaceGeometry2");
            else
                erClear();
            return 0;
        }
        // The gap test reads the edges of the model, which is why the new geometry had to be
        // stored before it could be judged.
        if (!st_OpensNewGap(adTol, vEdge, vMark, dGapLimit)) {
            // Ownership moves to the caller's holder; otherwise zTry would free the record at the
            // end of this pass.
            pzResult->Reset(zTry.Release());
            *pdNewPatch = dNewPatch;
            *pbAccepted = true;
            return 0;
        }
        // The refused geometry is taken out before the next try, and also after the last one, so
        // that the series can end with the surface's own shape.
        if (ax_ReplaceSurfaceGeometry2(pzSurface, zCopy.Get(), AX_UV_MODE_REMOVE) != 0)
            ax_Warn(acName, 27, "ax_ReplaceSurfaceGeometry2");
    }
    return 0;
}

}  // namespace

int st_CheckUvCurveGap(const double adTol[3], AX_ELEMENT* pzEdge, double dGapLimit, int* pbTooLarge)
{
    static const char* const acName = "st_CheckUvCurveGap";
    if (pbTooLarge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbTooLarge = 0;
    int bDegen = 0;
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        return ax_Fail(acName, 10, "ax_IsEdgeDegenCurve");
    // A degenerate edge has no gap to measure and keeps the 0 set above.
    if (bDegen != 0)
        return 0;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    // The measure compares one pair of uv-curves. An edge with a single uv-curve has no partner,
    // and one with three or more is not judged.
    if (nUvc != 2)
        return 0;
    double dGap = 0.0, dParam = 0.0;
    // The comparison after this call is strict: with a limit of 0.01 a gap of exactly 0.01 passes.
    if (gm_CheckUvCurveGapForTwoUvc(adTol, zUvc[0], zUvc[1], dGapLimit, &dGap, &dParam, nullptr) != 0)
        return ax_Fail(acName, 21, "gm_CheckUvCurveGapForTwoUvc");
    *pbTooLarge = dGap > dGapLimit ? 1 : 0;
    return 0;
}

int st_ApproximateSurfaceIntoBezierInBody(AX_ELEMENT* pzBody, double dTol, double dGapLimit)
{
    static const char* const acName = "st_ApproximateSurfaceIntoBezierInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 5, "ax_GetTol");
        if (dTol < 0.0)
            dTol = adTol[2];
        int nTSur = 0;
        KutAxBlock<AX_ELEMENT*> zTSur;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_TSUR, &nTSur, zTSur.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");
        if (nTSur <= 0)
            return 0;
        double dOld = 0.0, dNew = 0.0;
        int32_t nApx = 0;
        for (int i = 0; i < nTSur; ++i) {
            AX_ELEMENT* pzTSurI = zTSur[static_cast<size_t>(i)];
            AX_ELEMENT* pzSurface = nullptr;
            if (ax_GetTSurSurface(pzTSurI, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(acName, 21, "ax_GetTSurSurface");
            NF_SURFACE* pzGeometry = nullptr;
            if (ax_GetSurfGeometryPtr(pzSurface, &pzGeometry) != 0 || pzGeometry == nullptr)
                return ax_Fail(acName, 22, "ax_GetSurfGeometryPtr");
            double dPatch = 0.0;
            const int iCount = st_CountPatches(adTol[1], pzGeometry, &dPatch);
            if (iCount != 0)
                return ax_Fail(acName, 22 + iCount, "gm_GetNbfKnots");
            dOld += dPatch;

            na::SurfaceHolder zResult;
            bool bAccepted = false;
            double dNewPatch = 0.0;
            // A limit of 0 or below switches the gap test off and leads to the single try.
            if (dGapLimit > 0.0) {
                const int iRc = st_ApproximateWithGapGuard(adTol, pzTSurI, pzSurface, pzGeometry, dPatch, dTol,
                                                           dGapLimit, &zResult, &dNewPatch, &bAccepted);
                // Codes 25 to 28 were already reported under this function's name in the guarded
                // path, so they are returned unchanged.
                if (iRc != 0)
                    return iRc;
            } else {
                // Unlike the guarded path, this one works straight from the surface's geometry: it
                // is not replaced until the result has been accepted, so no copy is needed.
                const int iRc = ax_ApproximateNbfIntoBezier(adTol, dTol, 1, pzGeometry, zResult.Out());
                if (iRc > 0)
                    ax_Warn(acName, iRc, "ax_ApproximateNbfIntoBezier");
                else if (iRc < 0)
                    erClear();
                if (iRc == 0 && zResult.Get() != nullptr) {
                    const int iNewCount = st_CountPatches(adTol[1], zResult.Get(), &dNewPatch);
                    if (iNewCount != 0)
                        return ax_Fail(acName, 26 + iNewCount, "gm_GetNbfKnots");
                    // A result without fewer patches saves nothing and would
                    // only cost the uv-curves their geometry.
                    bAccepted = dNewPatch < dPatch;
                    // A failed replacement ends the loop here with 29, while the guarded path logs
                    // it and keeps the surface.
                    if (bAccepted &&
                        ax_ReplaceSurfaceGeometry2(pzSurface, zResult.Get(), AX_UV_MODE_REMOVE) != 0)
                        return ax_Fail(acName, 29, "ax_ReplaceSurfaceGeometry2");
                }
            }
            // A refused surface adds its old patches to the new total. With two surfaces of 6
            // patches, one reduced to 3 and one kept, the report reads 12, 9 and a ratio of 0.75.
            if (!bAccepted) {
                dNew += dPatch;
                continue;
            }
            dNew += dNewPatch;
            ++nApx;
        }
        const double dRatio = dOld > 0.0 ? dNew / dOld : 1.0;
        char acText[256];
        std::snprintf(acText, sizeof acText, "[AppSrf] org:%lf, new:%lf, ratio:%lf", dOld, dNew, dRatio);
        ax_ShowMessageString(AX_MESSAGE_INFO, 2, acText);
        std::snprintf(acText, sizeof acText, "[AppSrf] iNumSurfApp:%" PRId32 ", iNumTSur:%" PRId32, nApx,
                      static_cast<int32_t>(nTSur));
        ax_ShowMessageString(AX_MESSAGE_INFO, 2, acText);
        return 0;
    });
}

int ax_ApproximateSurfaceIntoBezierInBody(AX_ELEMENT* pzBody)
{
    // Both limits come from the model; the second decides between the guarded and the single try.
    const _AX_MODEL* pzModel = ax_GetModel();
    return st_ApproximateSurfaceIntoBezierInBody(pzBody, ax_GetTolApxSrfForDataReduction(pzModel),
                                                 ax_GetTolGapAvoidInDataReduction(pzModel));
}

int ax_ApproximateSurfaceIntoBezierAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ApproximateSurfaceIntoBezierInBody, 0);
}
