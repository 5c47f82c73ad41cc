#include "vuq_simplify/boss_rib/removal/st_IsUvcRegionFarFromEdgeConnectingVertex.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <vector>

namespace {

// The surface normal of the face at the vertex.
void NormalAt(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
              double adNormal[3])
{
    double dGap = 0.0, adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        AX_RAISE("ax_GetVertexSurfGap2");
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adNormal) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
}

std::vector<double> SampleParams(double dTol, NW_CURVE* pzCurve)
{
    int n = 0;
    double* adParam = nullptr;
    const int iRc = gm_SamplePointsOnCurve(dTol, pzCurve, pzCurve->mord, &n, &adParam);
    std::vector<double> v;
    if (iRc == 0 && adParam != nullptr && n > 0)
        v.assign(adParam, adParam + n);
    void* pv = adParam;
    ax_free(&pv);
    if (iRc != 0)
        AX_RAISE("gm_SamplePointsOnCurve");
    return v;
}

} // namespace

bool st_IsUvcRegionFarFromEdgeConnectingVertex(double dDistance, AX_ELEMENT* pzVertexA, AX_ELEMENT* pzVertexB,
                                               int nUvc, AX_ELEMENT* const* apzUvc, unsigned char bSide)
{
    return KXU_GUARD("st_IsUvcRegionFarFromEdgeConnectingVertex", [&]() -> bool {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adA[3] = {0.0, 0.0, 0.0}, adB[3] = {0.0, 0.0, 0.0};
        if (ax_GetVertexGeometry(pzVertexA, adA) != 0 || ax_GetVertexGeometry(pzVertexB, adB) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        const double adAB[3] = {adB[0] - adA[0], adB[1] - adA[1], adB[2] - adA[2]};
        if (nUvc <= 0)
            return false;
        AX_CHECK(apzUvc != nullptr);
        AX_ELEMENT* pzLoop = bossrib::UvcLoop(apzUvc[0]);
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetLoopFace");
        AX_ELEMENT* pzFirstLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzFirstLoop) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        const bool bOuter = pzLoop == pzFirstLoop;

        double adSide[3] = {0.0, 0.0, 0.0};
        if (bOuter) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            double adNA[3] = {0.0, 0.0, 0.0}, adNB[3] = {0.0, 0.0, 0.0};
            NormalAt(adTol, pzVertexA, pzFace, pzSurface, adNA);
            NormalAt(adTol, pzVertexB, pzFace, pzSurface, adNB);
            double adM[3], adCross[3];
            for (int k = 0; k < 3; ++k)
                adM[k] = 0.5 * (adNA[k] + adNB[k]);
            adCross[0] = adM[1] * adAB[2] - adM[2] * adAB[1];
            adCross[1] = adM[2] * adAB[0] - adM[0] * adAB[2];
            adCross[2] = adM[0] * adAB[1] - adM[1] * adAB[0];
            if (hxVecUnt(adTol[1], adCross, adSide) != 0)
                AX_RAISE("hxVecUnt");
        }

        double dDistTol = 0.0;
        if (ax_GetTolByIndex(0, &dDistTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const bool bFromA = std::sqrt(adAB[0] * adAB[0] + adAB[1] * adAB[1] + adAB[2] * adAB[2]) < dDistTol;
        for (int i = 0; i < nUvc; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetUvc3DCurveGeometryPtr(apzUvc[i], &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
            for (double t : SampleParams(adTol[0], pzCurve)) {
                double adP[3] = {0.0, 0.0, 0.0};
                if (ax_gtptvc(adTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                const double adAP[3] = {adP[0] - adA[0], adP[1] - adA[1], adP[2] - adA[2]};
                double dDist = 0.0;
                if (bFromA) {
                    dDist = std::sqrt(adAP[0] * adAP[0] + adAP[1] * adAP[1] + adAP[2] * adAP[2]);
                } else {
                    double adFoot[3] = {0.0, 0.0, 0.0};
                    if (hxVecPtL(adTol[0], adP, adA, adAB, adFoot, &dDist) != 0)
                        AX_RAISE("hxVecPtL");
                }
                if (!(dDist > dDistance))
                    continue;
                if (!bOuter || bSide == 0)
                    return true;
                if (adAP[0] * adSide[0] + adAP[1] * adSide[1] + adAP[2] * adSide[2] < 0.0)
                    return true;
            }
        }
        return false;
    });
}
