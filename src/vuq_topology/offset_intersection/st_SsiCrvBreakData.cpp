/*
 * Gathers a face's loops with their UV boxes and UV curve data, and uses them to find the face's
 * edges that run along a given curve. st_PrepareSsiFaceLoopData must fill the loop data first,
 * because st_CollectEdgesInFaceDuplicatedWithExtCurve looks up UV curves in its map and raises
 * when one is absent. The search rejects by box, first whole loops and then single UV curves,
 * before it compares curves. Sampling a curve's parameters needs neither step. Failures raise, so
 * an output may be left partly filled.
 */
#include "vuq_topology/offset_intersection/st_SsiCrvBreakData.h"

#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_box.h"

#include <algorithm>

namespace {

// An array handed out by the element access, freed on every way out.
struct st_ElementArray {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    st_ElementArray() = default;
    // A copy would hold the same array and free it a second time.
    st_ElementArray(const st_ElementArray&) = delete;
    st_ElementArray& operator=(const st_ElementArray&) = delete;
    ~st_ElementArray()
    {
        // ax_free takes the address of a void pointer, so the typed pointer goes through a local.
        void* p = ap;
        ax_free(&p);
    }
};

} // namespace

bool st_PrepareSsiFaceLoopData(const double adTole[3], const double adSurfTolUv[2], AX_ELEMENT* pzFace,
                               st_SsiFaceLoopData* pzData)
{
    // Emptied before anything can fail, so a reused record keeps nothing of an earlier face, even
    // when the result is false.
    pzData->vLoop.clear();
    pzData->vBoxValid.clear();
    pzData->vBox.clear();
    pzData->mapUvcToGeomData.clear();
    pzData->mapUvcToBTree.clear();
    st_ElementArray zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.ap) != 0)
        AX_RAISE("ax_GetFaceAllLoop");
    if (zLoop.ap == nullptr || zLoop.n <= 0)
        return false;
    pzData->vLoop.assign(zLoop.ap, zLoop.ap + zLoop.n);
    int bPrecise = 0;
    if (ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0)
        AX_RAISE("ax_CheckPreciseUVCurveIsSet");
    // The UV curves must exist before the loop below, which derives the boxes and both maps from
    // them.
    if (bPrecise != 1) {
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        if (ax_cluvfc(pzFace) != 0)
            AX_RAISE("ax_cluvfc");
    }
    // Sized up front because each call below writes straight into slot i; the two maps are shared
    // and collect the curves of all loops.
    pzData->vBoxValid.assign(pzData->vLoop.size(), 0);
    pzData->vBox.assign(pzData->vLoop.size(), {0, 0, 0, 0});
    for (size_t i = 0; i < pzData->vLoop.size(); ++i)
        if (ax_CalcLoopMMBox2D(adTole, adSurfTolUv, pzData->vLoop[i], &pzData->vBoxValid[i], pzData->vBox[i].data(),
                               &pzData->mapUvcToGeomData, &pzData->mapUvcToBTree, nullptr) != 0)
            AX_RAISE("ax_CalcLoopMMBox2D");
    return true;
}

void st_GetNbcSamplePoints(const NW_CURVE* pzCurve, std::vector<double>* pvParam)
{
    pvParam->clear();
    // Two control points would give only the two ends, so the middle is added: a range of 0 to 4
    // yields 0, 2, 4.
    if (pzCurve->ncpnt == 2) {
        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        *pvParam = {t0, 0.5 * (t0 + t1), t1};
        return;
    }
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        double t = 0;
        if (gm_GetNbcGreville(pzCurve, i, &t) != 0)
            AX_RAISE("gm_GetNbcGreville");
        pvParam->push_back(t);
    }
}

void st_CollectEdgesInFaceDuplicatedWithExtCurve(const double adTole[3], double dTol, const double adUvTol[2],
                                                 const double /*adSurfTolUv*/[2], double dUvLen,
                                                 const st_SsiFaceLoopData& zFace, NF_SURFACE* pzSurf,
                                                 NW_CURVE* pzCurve, NW_CURVE* pzUvCurve, const double adUvBox[4],
                                                 std::vector<st_SsiBreakData>* pvzBreakData,
                                                 std::vector<AX_ELEMENT*>* pvpzEdgeDuplicate)
{
    // Both lists are appended to, not cleared, so results of several calls can be gathered in
    // them.
    AX_CHECK(pvzBreakData && pvpzEdgeDuplicate);
    const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
    // The curve's box and oriented box do not depend on the edge, so they are computed once for
    // all comparisons.
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    if (nwBoxNbs2(&zTol, pzCurve, 3, adBox, adBox + 3) != 0)
        AX_RAISE("nwBoxNbs2");
    VM_OBB zObb{};
    if (vmOBBNbc(&zTol, adTole[2], pzCurve, &zObb) != 0)
        AX_RAISE("vmOBBNbc");
    // Margin for both box tests: with dUvLen 0.002 and adUvTol[0] 0.001 it is 0.02.
    const double c = 10.0 * std::max(dUvLen, adUvTol[0]);
    for (int iLoop = 0; iLoop < zFace.Count(); ++iLoop) {
        // A loop without a valid box is skipped with all its edges.
        if (zFace.vBoxValid[iLoop] == 0 || hxBxnInt(c, 2, zFace.vBox[iLoop].data(), adUvBox) == 0)
            continue;
        st_ElementArray zUvc;
        if (ax_GetLoopAllUVc(zFace.vLoop[iLoop], &zUvc.n, &zUvc.ap) != 0)
            AX_RAISE("ax_GetLoopFirstUvc");
        for (int k = 0; k < zUvc.n; ++k) {
            AX_ELEMENT* pzUvc = zUvc.ap[k];
            int iDegen = 0;
            if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
                AX_RAISE("ax_GetUvcCurveDegenFlag");
            // Skipped ahead of the lookup, so a degenerate UV curve needs no map entry.
            if (iDegen == 1)
                continue;
            const auto itUvData = zFace.mapUvcToGeomData.find(pzUvc);
            AX_CHECK(itUvData != zFace.mapUvcToGeomData.end());
            if (itUvData->second.pzNbc == nullptr || hxBxnInt(c, 2, itUvData->second.adBox, adUvBox) == 0)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            NW_CURVE* pzEdgeCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            int bOn = 0;
            // Left unset here and read only once bOn is nonzero.
            double adCurveParam[2], adCurveParamUv[2], adEdgeParam[2];
            if (ax_CheckUvcOnCurve(adTole, dTol, adUvTol, pzCurve, adBox, &zObb, pzUvCurve, pzSurf, pzEdgeCurve,
                                   itUvData->second.pzNbc, &bOn, adCurveParam, adCurveParamUv, adEdgeParam) != 0)
                AX_RAISE("ax_CheckUvcOnCurve");
            if (bOn == 0)
                continue;
            int32_t iId = 0;
            ax_getidx(pzEdge, &iId);
            // Index j ties the three parameters of one end together: curve {2, 5} with edge {1, 0}
            // gives records (2, 1) and (5, 0). The vertex stays null.
            for (int j = 0; j < 2; ++j) {
                st_SsiBreakData z;
                z.pzEdge = pzEdge;
                z.dCurveParam = adCurveParam[j];
                z.dUvParam = adCurveParamUv[j];
                z.dEdgeParam = adEdgeParam[j];
                z.iEdgeId = iId;
                pvzBreakData->push_back(z);
            }
            // A seam edge has two UV curves in the face; if both match, it adds four break records
            // but is listed here once.
            if (std::find(pvpzEdgeDuplicate->begin(), pvpzEdgeDuplicate->end(), pzEdge) == pvpzEdgeDuplicate->end())
                pvpzEdgeDuplicate->push_back(pzEdge);
        }
    }
}
