/*
 * Supplies uv points along a face's boundary in two ways. For one uv-curve, the first function
 * evaluates the 2D curve at its two end parameters and their mean, in the direction the loop runs.
 * For an edge chain, the second walks the face's loops and collects vertex uv values, in the
 * direction of each edge instead. The two therefore disagree on which end comes first when a
 * uv-curve runs against its edge. Both run under a guard that turns an exception into 99.
 */
#include "vuq_simplify/step_recognition/st_GetUvParamOfUvcTerminals.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "nurbs/ac/ac_curve.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <utility>

int st_GetUvParamOfUvcTerminals(AX_ELEMENT* pzUvc, double aadUv[2][2], double adMiddle[2])
{
    static const char* const acName = "st_GetUvParamOfUvcTerminals";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 10, "ax_GetTol");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 20, "ax_GetUvcFace");
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 30, "ax_GetUvc2DCurveGeometryPtr");
        // A successful call can still report that it has no exact curve, so the status is tested
        // apart from the return code and gets its own code, 31.
        if (iStatus != 1 || pz2D == nullptr)
            return ax_Fail(acName, 31, "cannot get precise uv curve");
        double adParam[3] = {0, 0, 0};
        if (ac_GetNbcStartParam(pz2D, &adParam[0]) != 0)
            return ax_Fail(acName, 35, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(pz2D, &adParam[1]) != 0)
            return ax_Fail(acName, 36, "ac_GetNbcEndParam");
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return ax_Fail(acName, 40, "ax_GetUvcDirectionFlag");
        // The 2D curve runs along the edge: against it, the loop starts at
        // the curve's end.
        if (iDir == -1)
            std::swap(adParam[0], adParam[1]);
        // The mean is the same before and after the swap: a curve over 2 to 6 that runs against
        // its edge gives 6, 2 and 4. It halves the parameter interval, not the length of the
        // curve.
        adParam[2] = 0.5 * (adParam[0] + adParam[1]);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 50, "ax_GetFaceSurfGeometryPtr");
        double adRange[4] = {0, 0, 0, 0};
        if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            return ax_Fail(acName, 55, "gm_GetSurfParamRange");
        double aadPoint[3][3] = {};
        for (int i = 0; i < 3; ++i) {
            if (ax_gtptvc(adTol, 0, adParam[i], pz2D, aadPoint[i], nullptr, nullptr) != 0)
                return ax_Fail(acName, 60, "ax_gtptvc");
            // Evaluation can land slightly outside the surface's range. With u limited to 0 to 1,
            // a value of 1.0000002 becomes 1, so callers can evaluate the surface at the result.
            aadPoint[i][0] = std::min(std::max(aadPoint[i][0], adRange[0]), adRange[1]);
            aadPoint[i][1] = std::min(std::max(aadPoint[i][1], adRange[2]), adRange[3]);
        }
        // The outputs are written only here, after the last step that can fail, so on an error the
        // caller's arrays keep their old values.
        for (int i = 0; aadUv != nullptr && i < 2; ++i)
            aadUv[i][0] = aadPoint[i][0], aadUv[i][1] = aadPoint[i][1];
        if (adMiddle != nullptr)
            adMiddle[0] = aadPoint[2][0], adMiddle[1] = aadPoint[2][1];
        return 0;
    });
}

int st_CollectParamAlongEdgeChain(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vChain,
                                  std::vector<double>* pvParam)
{
    static const char* const acName = "st_CollectParamAlongEdgeChain";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvParam != nullptr);
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0) {
            st_Take(0, apzLoop);
            return ax_Fail(acName, 10, "ax_GetFaceAllLoop");
        }
        for (AX_ELEMENT* pzLoop : st_Take(nLoop, apzLoop)) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc) != 0) {
                st_Take(0, apzUvc);
                return ax_Fail(acName, 20, "ax_GetLoopAllUVc");
            }
            for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
                int iDegen = 0;
                if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
                    return ax_Fail(acName, 25, "ax_GetUvcCurveDegenFlag");
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                    return ax_Fail(acName, 30, "ax_GetUvcEdge");
                // Edges are matched by handle. An edge that carries two uv-curves of this face
                // contributes twice, and an empty chain appends nothing.
                if (iDegen == 1 || std::find(vChain.begin(), vChain.end(), pzEdge) == vChain.end())
                    continue;
                double adStart[2] = {0, 0}, adEnd[2] = {0, 0};
                if (ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adStart, nullptr) != 0)
                    return ax_Fail(acName, 50, "ax_GetUvcVtxPrm");
                if (ax_GetUvcVtxPrm(pzUvc, AX_UVC_END_VERTEX, adEnd, nullptr) != 0)
                    return ax_Fail(acName, 60, "ax_GetUvcVtxPrm");
                // Six numbers go in per uv-curve. The middle pair is the mean of the two ends, not
                // a point evaluated on the curve: ends (0, 0) and (2, 1) append 0, 0, 1, 0.5, 2,
                // 1. On a curved uv-curve it can lie off the curve.
                pvParam->insert(pvParam->end(), {adStart[0], adStart[1], 0.5 * (adStart[0] + adEnd[0]),
                                                 0.5 * (adStart[1] + adEnd[1]), adEnd[0], adEnd[1]});
            }
        }
        return 0;
    });
}
