#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreAdditionalPlaneData4DividingFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const double ST_HALF_PI = 1.57079632679489661923;

struct StParams {
    int32_t n = 0;
    double* ad = nullptr;
    StParams() = default;
    StParams(const StParams&) = delete;
    StParams& operator=(const StParams&) = delete;
    ~StParams()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

using StVec = std::array<double, 3>;

StVec Minus(const StVec& a, const StVec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
StVec Cross(const StVec& a, const StVec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

} // namespace

int st_CalcMaxAngleFromPlaneNormal2NbfNormal(AX_ELEMENT* pzFace, int eAxis, double adMaxAngleFromNormal[2],
                                             double adMaxAngleFromNormalAverage[2], int* pnSample)
{
    return KXU_GUARD_RC("st_CalcMaxAngleFromPlaneNormal2NbfNormal", 99, [&] {
        if (adMaxAngleFromNormal == nullptr || adMaxAngleFromNormalAverage == nullptr || pnSample == nullptr)
            AX_RAISE("adMaxAngleFromNormal && adMaxAngleFromNormalAverage && pnSample");
        AX_CHECK(eAxis >= 0 && eAxis < 3);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int32_t nUOrder = 0, nVOrder = 0;
        if (nfGetInt(pzSurface, &nUOrder, &nVOrder, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("nfGetInt");
        // Degree minus one samples per span, at least one: a linear
        // direction would otherwise give the sampler nothing to do.
        StParams zU, zV;
        if (gm_SamplePointsOnSurface(adTol[1], pzSurface, std::max(1, nUOrder - 2), std::max(1, nVOrder - 2), &zU.n,
                                     &zU.ad, &zV.n, &zV.ad) != 0)
            AX_RAISE("gm_SamplePointsOnSurface");
        adMaxAngleFromNormal[0] = adMaxAngleFromNormal[1] = 0.0;
        adMaxAngleFromNormalAverage[0] = adMaxAngleFromNormalAverage[1] = 0.0;
        *pnSample = 0;
        if (zU.n < 2 || zV.n < 2)
            return 0;
        std::vector<StVec> vGrid(static_cast<size_t>(zU.n) * zV.n);
        for (int32_t i = 0; i < zU.n; ++i)
            for (int32_t j = 0; j < zV.n; ++j) {
                const double adUv[2] = {zU.ad[i], zV.ad[j]};
                if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, vGrid[i * zV.n + j].data(), nullptr, nullptr,
                                       nullptr) != 0)
                    AX_RAISE("gm_GetVectorsOnSrf");
            }
        const int aeInPlane[2] = {vuq::st_PlaneUAxis(eAxis), vuq::st_PlaneVAxis(eAxis)};
        double adSum[2] = {0, 0};
        for (int32_t i = 0; i < zU.n; ++i)
            for (int32_t j = 0; j < zV.n; ++j) {
                // The normal from the neighbouring grid points.
                const int32_t i0 = std::max(0, i - 1), i1 = std::min(zU.n - 1, i + 1);
                const int32_t j0 = std::max(0, j - 1), j1 = std::min(zV.n - 1, j + 1);
                const StVec n = Cross(Minus(vGrid[i1 * zV.n + j], vGrid[i0 * zV.n + j]),
                                      Minus(vGrid[i * zV.n + j1], vGrid[i * zV.n + j0]));
                const double dLen = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                if (!(dLen > 0.0))
                    continue;
                for (int l = 0; l < 2; ++l) {
                    const double dCos = std::clamp(n[aeInPlane[l]] / dLen, -1.0, 1.0);
                    const double dLean = std::fabs(ST_HALF_PI - std::acos(dCos));
                    adMaxAngleFromNormal[l] = std::max(adMaxAngleFromNormal[l], dLean);
                    adSum[l] += dLean;
                }
                ++*pnSample;
            }
        for (int l = 0; l < 2 && *pnSample > 0; ++l)
            adMaxAngleFromNormalAverage[l] = adSum[l] / *pnSample;
        return 0;
    });
}

int st_StoreAdditionalPlaneData4DividingFace(AX_ELEMENT* pzSFace, _AX_BODY* pzApxBody)
{
    return KXU_GUARD_RC("st_StoreAdditionalPlaneData4DividingFace", 99, [&] {
        int iId = 0;
        if (st_GetSFaceFaceIdInApxBody(pzSFace, &iId) != 0)
            AX_RAISE("st_GetSFaceFaceIdInApxBody");
        AX_ELEMENT* pzNewFace = nullptr;
        if (ax_SearchElementByIdInBody(pzApxBody, 6, iId, &pzNewFace) != 0 || pzNewFace == nullptr)
            AX_RAISE("ax_SearchElementByIdInBody");
        double adPnt[3], adPlaneBox[6];
        int eAxis = 0, iSign = 1;
        if (st_GetSFacePlaneData(pzSFace, adPnt, adPlaneBox, &eAxis, &iSign) != 0)
            AX_RAISE("st_GetSFacePlaneData");
        double adBox[6];
        if (Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzNewFace, adBox) != 0)
            AX_RAISE("st_CalculateFaceSurfaceMinMaxBoxByLoop");
        qfarr::ElementList zFace;
        if (ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), nullptr) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        double adLargest[2] = {0, 0}, adWeighted[2] = {0, 0};
        int nTotal = 0;
        for (int i = 0; i < zFace.Count(); ++i) {
            double adMax[2], adMean[2];
            int n = 0;
            if (st_CalcMaxAngleFromPlaneNormal2NbfNormal(zFace.a[i], eAxis, adMax, adMean, &n) != 0)
                AX_RAISE("st_CalcMaxAngleFromPlaneNormal2NbfNormal");
            for (int l = 0; l < 2; ++l) {
                adLargest[l] = std::max(adLargest[l], adMax[l]);
                adWeighted[l] += adMean[l] * n;
            }
            nTotal += n;
        }
        if (nTotal <= 0)
            return -1;
        const int u = vuq::st_PlaneUAxis(eAxis), v = vuq::st_PlaneVAxis(eAxis);
        const double ad2DBox[4] = {adBox[u], adBox[v], adBox[3 + u], adBox[3 + v]};
        const double adMean[2] = {adWeighted[0] / nTotal, adWeighted[1] / nTotal};
        if (st_SetSFaceData4InterferenceCheck(pzSFace, ad2DBox, adLargest, adMean) != 0)
            AX_RAISE("st_SetSFaceData4InterferenceCheck");
        return 0;
    });
}
