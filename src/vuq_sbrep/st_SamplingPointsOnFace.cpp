// Sampling points of one face in its (u, v) space for the close-pair
// search: interior points of the face, reused through a cache, and points at
// a fixed spacing along the face's UV curves on the boundary of its group.
#include "vuq_sbrep/st_CloseSFacePair.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_division/st_AxArray.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace {

// Returned by both guarded functions when a check fails or AX_RAISE is reached inside them.
enum : int { AX_RC_INTERNAL = 99 };
// No UV curve gets more boundary points than this, whatever its length.
const double MAX_POINTS_ON_UV_CURVE = 1000000.0;

// Points every dSpacing along the UV curves of the face whose edges bound
// the group; each curve from its loop-direction start, the last point one
// step short of its other end.
void st_BoundaryPoints(const double adTol[3], AX_ELEMENT* pzFace, double dSpacing,
                       const std::set<AX_ELEMENT*>& setBoundaryEdge, std::vector<StUvPoint>* pvBoundary)
{
    StAxArray<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
        AX_RAISE("ax_GetFaceAllLoop");
    for (AX_ELEMENT* pzLoop : zLoop) {
        StAxArray<AX_ELEMENT*> zUvc;
        if (ax_GetAllUvcInLoop(pzLoop, &zUvc.n, &zUvc.p) != 0)
            AX_RAISE("ax_GetAllUvcInLoop");
        for (AX_ELEMENT* pzUvc : zUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                AX_RAISE("ax_GetUvcEdge");
            // Edges outside the set are skipped before any geometry is fetched, so no 2D curve is
            // created for them.
            if (setBoundaryEdge.count(pzEdge) == 0)
                continue;
            NW_CURVE* pz2D = nullptr;
            if (st_PrepareUvcGeometry(adTol, pzUvc, &pz2D) != 0)
                AX_RAISE("st_PrepareUvcGeometry");
            // A UV curve without a 2D curve adds no points and is not a failure, whereas a missing
            // 3D curve below raises.
            if (pz2D == nullptr)
                continue;
            // The spacing is a length in model space, so the count comes from the 3D curve. The
            // points are then set at equal parameter steps on the 2D curve, and their distances in
            // space are equal only as far as its parameter runs evenly.
            NW_CURVE* pz3D = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pz3D) != 0 || pz3D == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            int iDir = 0;
            if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            double dLength = 0.0;
            if (ax_CalculateCurveLengthByPassPoints(adTol, pz3D, &dLength) != 0)
                AX_RAISE("ax_CalculateCurveLengthByPassPoints");
            // Counted in double, so that a long edge or a tiny spacing can
            // neither overflow the count nor run away.
            const double dCount = std::floor(dLength / dSpacing + 1.0);
            // Written as a negation so that a NaN count is skipped as well; NaN fails every
            // ordered comparison.
            if (!(dCount >= 1.0))
                continue;
            // The cap is applied before the cast, as a double too large for int must not be
            // converted. A length of 10 at spacing 3 gives floor(4.33) = 4 points; at spacing 20
            // it gives 1.
            const int n = static_cast<int>(std::min(dCount, MAX_POINTS_ON_UV_CURVE));
            double t0 = 0.0, t1 = 0.0;
            if (gm_GetCurveParamRange(pz2D, &t0, &t1) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            const double dStart = iDir == 1 ? t0 : t1;
            // Dividing by n, not n - 1, leaves out the far end, which the next curve of the loop
            // supplies as its first point. For a range of 0 to 10 and n = 4, direction 1 gives 0,
            // 2.5, 5, 7.5; otherwise the walk starts at 10 and gives 10, 7.5, 5, 2.5.
            const double dStep = iDir == 1 ? (t1 - t0) / n : (t1 - t0) / -n;
            for (int k = 0; k < n; ++k) {
                // The evaluator gets room for three coordinates; only u and v are kept.
                double adUv[3];
                if (ax_gtptvc(adTol, 0, dStart + k * dStep, pz2D, adUv, nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                pvBoundary->push_back({adUv[0], adUv[1]});
            }
        }
    }
}

} // namespace

int st_GenerateSamplingPointsOnFace(const double adTol[3], AX_ELEMENT* pzFace, int nPoint, double dSpacing,
                                    const std::set<AX_ELEMENT*>& setBoundaryEdge, StSamplingCache* pmapCache,
                                    std::vector<StUvPoint>* pvInterior, std::vector<StUvPoint>* pvBoundary)
{
    return KXU_GUARD_RC("st_GenerateSamplingPointsOnFace", static_cast<int>(AX_RC_INTERNAL), [&] {
        // The checks come before any output or the cache is touched. The spacing test also refuses
        // NaN, and a positive count makes the later cast to size_t sound.
        KXU_CHECK(pzFace != 0);
        KXU_CHECK(pvInterior != 0);
        KXU_CHECK(pvBoundary != 0);
        KXU_CHECK(nPoint > 0);
        KXU_CHECK(dSpacing > 0);
        // The key holds only the face pointer and the count, so an entry serves as long as that
        // face stays as it was when sampled. Boundary points depend on the spacing and the edge
        // set and are computed on each call.
        const std::pair<AX_ELEMENT*, int> zKey(pzFace, nPoint);
        // Without a cache this iterator is only a placeholder; the null test below comes first, so
        // it is never compared.
        const auto itCached = pmapCache != nullptr ? pmapCache->find(zKey) : StSamplingCache::iterator();
        if (pmapCache != nullptr && itCached != pmapCache->end()) {
            *pvInterior = itCached->second;
        } else {
            const size_t n = static_cast<size_t>(nPoint);
            // Three coordinates and two parameters per point; the space points are dropped after
            // the call.
            KutAutoPtr<double> zPoint(3 * n);
            KutAutoPtr<double> zUv(2 * n);
            if (ax_GenerateSamplingPointsOnFace(pzFace, nPoint, zPoint.Get(), zUv.Get()) != 0)
                AX_RAISE("ax_GenerateSamplingPointsOnFace");
            for (size_t i = 0; i < n; ++i)
                pvInterior->push_back({zUv[2 * i], zUv[2 * i + 1]});
            // Stored only once the generator has succeeded, so a failed call leaves no entry
            // behind.
            if (pmapCache != nullptr)
                (*pmapCache)[zKey] = *pvInterior;
        }
        // Runs after a cache hit too. If it raises, the interior points and the cache entry are
        // already in place.
        st_BoundaryPoints(adTol, pzFace, dSpacing, setBoundaryEdge, pvBoundary);
        return 0;
    });
}

// Looks the 2D curve up, creates it if it is missing and looks again. Success with a null curve
// means that none could be had, so callers must test the pointer as well as the result.
int st_PrepareUvcGeometry(const double adTol[3], AX_ELEMENT* pzUvc, NW_CURVE** ppzUvCurve)
{
    static const char* const acName = "st_PrepareUvcGeometry";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_CHECK(ppzUvCurve != 0);
        *ppzUvCurve = nullptr;
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        // Status 0 means there is no usable 2D curve yet. Creation works on the whole face, hence
        // the step from the UV curve to its face.
        if (iStatus == 0) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            // A failed creation is only logged as a warning; the second lookup decides whether
            // this UV curve has its 2D curve.
            if (const int iRc = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace); iRc != 0)
                ax_Warn(acName, iRc, "ax_CreateUVCurveOnFace");
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
                AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        }
        *ppzUvCurve = iStatus != 0 ? pz2D : nullptr;
        return 0;
    });
}
