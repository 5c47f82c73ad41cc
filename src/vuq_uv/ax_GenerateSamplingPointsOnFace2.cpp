#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_SAMPLE_RC_NULL = 1, AX_SAMPLE_RC_SURFACE = 2, AX_SAMPLE_RC_CURVE = 3, AX_SAMPLE_RC_EXCEPTION = 99 };

const char* const s_acName = "ax_GenerateSamplingPointsOnFace2";
const int AX_SAMPLES_PER_CURVE = 16;
const int AX_GRID = 7;

using st_Polygon = std::vector<std::array<double, 2>>;

std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (ax_GetAllElement(pzParent, iListType, &n, &apz) == 0 && apz != nullptr)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// Even-odd rule over every loop polygon.
bool st_Inside(const std::vector<st_Polygon>& vLoops, double u, double v)
{
    bool bInside = false;
    for (const st_Polygon& zLoop : vLoops)
        for (size_t i = 0, j = zLoop.size() - 1; i < zLoop.size(); j = i++) {
            const auto &a = zLoop[i], &b = zLoop[j];
            if ((a[1] > v) != (b[1] > v) && u < (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]) + a[0])
                bInside = !bInside;
        }
    return bInside;
}

} // namespace

int ax_GenerateSamplingPointsOnFace2(AX_ELEMENT* pzFace, int nWanted, double* adPoint, double* adUv, int* pnPoint)
{
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_SAMPLE_RC_EXCEPTION), [&] {
        mox::KxmSmartPtr<mox::KxmBrepFace> pz;
        if (pzFace != nullptr)
            mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pzFace)).DynamicCast(pz);
        if (pz.IsNull() || pz->IsDeletedObject() || adPoint == nullptr || pnPoint == nullptr || nWanted < 0) {
            ax_ErrorPushHere(s_acName, AX_SAMPLE_RC_NULL, "NULL pointer");
            return static_cast<int>(AX_SAMPLE_RC_NULL);
        }
        *pnPoint = 0;
        KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz->GetTSurface();
        KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
        const NF_SURFACE* pzNurbs = pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse();
        if (pzNurbs == nullptr) {
            ax_ErrorPushHere(s_acName, AX_SAMPLE_RC_SURFACE, "ax_GetFaceSurfGeometryPtr");
            return static_cast<int>(AX_SAMPLE_RC_SURFACE);
        }
        double adTol[3] = {1e-6, 1e-12, 1e-3};
        ax_GetModelCalcTolerances(ax_GetModel(), adTol);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};

        // The loops as polygons in (u, v).
        std::vector<st_Polygon> vLoops;
        double adMin[2] = {1e300, 1e300}, adMax[2] = {-1e300, -1e300};
        for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP)) {
            st_Polygon zPolygon;
            for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC)) {
                mox::KxmSmartPtr<mox::KxmBrepTEdge> pzT;
                mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pzUvc)).DynamicCast(pzT);
                KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pzT.IsNull() ? nullptr : pzT->GetUVGeom();
                const NW_CURVE* pz2D = pzUVGeom.IsNull() ? nullptr : pzUVGeom->GetUVCurveForVuqInternalUse();
                if (pz2D == nullptr)
                    return 0; // without 2D curves the face has no inside to sample
                const double t0 = pz2D->knot[pz2D->mord - 1], t1 = pz2D->knot[pz2D->ncpnt];
                const bool bBackwards = pzT->GetDirectionForVuqInternalUse() == -1;
                for (int k = 0; k < AX_SAMPLES_PER_CURVE; ++k) {
                    const double s = static_cast<double>(k) / AX_SAMPLES_PER_CURVE;
                    double adP[3];
                    if (nwGtPtVc(&zTol, 0, bBackwards ? t1 - s * (t1 - t0) : t0 + s * (t1 - t0), pz2D, adP, nullptr,
                                 nullptr) != 0) {
                        ax_ErrorPushHere(s_acName, AX_SAMPLE_RC_CURVE, "nwGtPtVc");
                        return static_cast<int>(AX_SAMPLE_RC_CURVE);
                    }
                    zPolygon.push_back({adP[0], adP[1]});
                    for (int c = 0; c < 2; ++c) {
                        adMin[c] = std::min(adMin[c], adP[c]);
                        adMax[c] = std::max(adMax[c], adP[c]);
                    }
                }
            }
            if (zPolygon.size() >= 3)
                vLoops.push_back(zPolygon);
        }
        if (vLoops.empty())
            return 0;

        // Grid candidates, nearest the middle first.
        const double uMid = 0.5 * (adMin[0] + adMax[0]), vMid = 0.5 * (adMin[1] + adMax[1]);
        std::vector<std::array<double, 3>> vCandidate;
        for (int i = 1; i <= AX_GRID; ++i)
            for (int j = 1; j <= AX_GRID; ++j) {
                const double u = adMin[0] + (adMax[0] - adMin[0]) * i / (AX_GRID + 1);
                const double v = adMin[1] + (adMax[1] - adMin[1]) * j / (AX_GRID + 1);
                vCandidate.push_back({std::hypot(u - uMid, v - vMid), u, v});
            }
        std::stable_sort(vCandidate.begin(), vCandidate.end(),
                         [](const std::array<double, 3>& a, const std::array<double, 3>& b) { return a[0] < b[0]; });
        int n = 0;
        for (const auto& zCandidate : vCandidate) {
            if (n >= nWanted)
                break;
            if (!st_Inside(vLoops, zCandidate[1], zCandidate[2]))
                continue;
            if (nfGtPtVc(&zTol, 0, zCandidate[1], zCandidate[2], pzNurbs, adPoint + 3 * n, nullptr, nullptr) != 0) {
                ax_ErrorPushHere(s_acName, AX_SAMPLE_RC_SURFACE, "nfGtPtVc");
                return static_cast<int>(AX_SAMPLE_RC_SURFACE);
            }
            if (adUv != nullptr) {
                adUv[2 * n] = zCandidate[1];
                adUv[2 * n + 1] = zCandidate[2];
            }
            ++n;
        }
        *pnPoint = n;
        return 0;
    });
}
