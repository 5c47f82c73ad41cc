/*
 * Finds the boundary curve of a face nearest to a point given in surface parameters, measured
 * either in the UV plane or in space. The face entry point fetches the surface and loops, and the
 * loop search walks the UV curves of each loop with a visitor picked by the mode. All visits share
 * one finder record, which carries the point, tolerances and surface in and the best curve so far
 * out. Results reach the caller only after the last loop has been walked. The shell searcher at
 * the end does no search and returns the face and point it was given.
 */
#include "vuq_topology/curve_projection/ax_FindNearestEdgeInFace.h"

#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <cstring>

namespace {

enum : int { AX_RC_INTERNAL = 99 };
// Any other mode value selects the search in space.
enum : int { ST_MODE_UV = 0 };
// A failing visitor ends the walk with its code.
enum : int { ST_WALK_STOP_ON_ERROR = 1 };

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Space point of the searched UV position, evaluated with no derivative outputs; both measures
// take their 3D distance from it.
void st_SurfacePoint(const st_NearestUvcFinder& z, double adP[3])
{
    if (ax_sfvect(z.adTol, 0, z.adPoint[0], z.adPoint[1], z.pzSurface, adP, nullptr, nullptr) != 0)
        AX_RAISE("ax_sfvect");
}

NW_CURVE* st_EdgeCurveOf(AX_ELEMENT* pzUvc)
{
    return st_CurveOf(st_EdgeOf(pzUvc));
}

// The list walk passes only an integer along, so lData carries the address of the finder, which
// must outlive the walk.
int st_VisitUv(AX_ELEMENT* pzUvc, int64_t lData)
{
    return st_FindNearestEdgeInUvc(pzUvc, reinterpret_cast<st_NearestUvcFinder*>(lData));
}

int st_Visit3D(AX_ELEMENT* pzUvc, int64_t lData)
{
    return st_FindNearestEdgeIn3D(pzUvc, reinterpret_cast<st_NearestUvcFinder*>(lData));
}

} // namespace

// Ranks curves by UV distance alone. The 3D distance stored with the winner belongs to that curve
// and need not be the smallest one on the face.
int st_FindNearestEdgeInUvc(AX_ELEMENT* pzUvc, st_NearestUvcFinder* pzFinder)
{
    return KXU_GUARD_RC("st_FindNearestEdgeInUvc", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzFinder != 0);
        st_NearestUvcFinder& z = *pzFinder;
        NW_CURVE* pz2D = nullptr;
        if (st_PrepareUvcGeometry(pzUvc, &pz2D) != 0 || pz2D == nullptr)
            AX_RAISE("st_PrepareUvcGeometry");
        double adUvTol[3] = {0, 0, 0};
        for (int i = 0; i < 2; ++i)
            if (ax_GetModelUVTolerance(ax_GetModel(), i, &adUvTol[i]) != 0)
                AX_RAISE("ax_GetModelUVTolerance");
        // The loop above fills one tolerance per parameter direction; the projection takes an
        // array of three, so the last entry repeats the first.
        adUvTol[2] = adUvTol[0];
        double s = 0.0, adFoot[3] = {0, 0, 0}, d = 0.0;
        if (ax_cvprp0(adUvTol, adUvTol[0], pz2D, z.adPoint, &s, adFoot, &d) != 0)
            AX_RAISE("ax_cvprp0");
        double adP[3];
        st_SurfacePoint(z, adP);
        // Ties keep the curve met first.
        if (z.pzNearestUvc != nullptr && z.dUvDistance <= d)
            return 0;
        // Only a curve that becomes the best is projected in 3D.
        double t = 0.0, adQ[3] = {0, 0, 0};
        // The parameter s of the UV foot is handed to the projection on the edge curve, tying the
        // 3D foot to the place found in UV.
        if (ax_cvprp1(z.adTol, z.adTol[0], st_EdgeCurveOf(pzUvc), adP, s, &t, adQ, nullptr) != 0)
            AX_RAISE("ax_cvprp1");
        // The record changes only after both projections have succeeded, so its fields always
        // describe one and the same curve.
        z.pzNearestUvc = pzUvc;
        z.adNearestUv[0] = adFoot[0];
        z.adNearestUv[1] = adFoot[1];
        z.dEdgeParam = t;
        z.dUvDistance = d;
        z.dDistance = st_Distance(adP, adQ);
        return 0;
    });
}

// Ranks curves by distance in space and leaves the UV fields of the finder untouched.
int st_FindNearestEdgeIn3D(AX_ELEMENT* pzUvc, st_NearestUvcFinder* pzFinder)
{
    return KXU_GUARD_RC("st_FindNearestEdgeIn3D", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzFinder != 0);
        st_NearestUvcFinder& z = *pzFinder;
        double dModelTol = 0.0;
        if (ax_GetTolByIndex(0, &dModelTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        double adP[3];
        st_SurfacePoint(z, adP);
        NW_CURVE* pzCurve = st_EdgeCurveOf(pzUvc);
        // Before the first hit the stored distance is still zero and would wrongly reject curves,
        // so the box test waits for a real best.
        if (z.pzNearestUvc != nullptr) {
            // A curve whose control box lies farther away than the best
            // distance along an axis cannot come nearer.
            double adBox[6];
            if (gm_Get3DBoxOfCurveCpt(z.adTol[1], dModelTol, pzCurve, adBox) != 0)
                AX_RAISE("gm_Get3DBoxOfCurveCpt");
            // The box holds the three minima, then the three maxima. With a best of 5, a point at
            // x = 3 and a box from x = 10 to 12, 10 - 3 = 7 exceeds 5 and the curve is skipped
            // without a projection.
            for (int k = 0; k < 3; ++k)
                if (adBox[k] - adP[k] > z.dDistance || adP[k] - adBox[3 + k] > z.dDistance)
                    return 0;
        }
        double t = 0.0, adQ[3] = {0, 0, 0}, d = 0.0;
        if (ax_cvprp0(z.adTol, z.adTol[2], pzCurve, adP, &t, adQ, &d) != 0)
            AX_RAISE("ax_cvprp0");
        if (z.pzNearestUvc != nullptr && z.dDistance <= d)
            return 0;
        z.pzNearestUvc = pzUvc;
        z.dEdgeParam = t;
        z.dDistance = st_Distance(adP, adQ);
        return 0;
    });
}

// One finder serves all loops, so curves of different loops compete and an earlier loop wins a
// tie. On failure the result is 99 and no output has been written.
int st_FindNearestEdgeInLoops(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], int nLoop,
                              AX_ELEMENT* const* apzLoop, int iMode, AX_ELEMENT** ppzUvc, double* pdEdgeParam,
                              double* pdUvDistance, double adNearestUv[2], double* pdDistance)
{
    return KXU_GUARD_RC("st_FindNearestEdgeInLoops", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(adTol != 0 && adUv != 0);
        AX_CHECK(nLoop >= 0 && (nLoop == 0 || apzLoop != 0));
        st_NearestUvcFinder zFinder;
        // A null nearest curve marks that nothing has been found yet. Clearing by bytes requires
        // the finder to stay a plain data struct.
        std::memset(&zFinder, 0, sizeof zFinder);
        for (int k = 0; k < 3; ++k)
            zFinder.adTol[k] = adTol[k];
        zFinder.adPoint[0] = adUv[0];
        zFinder.adPoint[1] = adUv[1];
        zFinder.pzSurface = pzSurface;
        const AX_LIST_VISITOR_WITH_DATA pfVisit = iMode == ST_MODE_UV ? st_VisitUv : st_Visit3D;
        for (int l = 0; l < nLoop; ++l)
            if (ax_DoForAllWithData(apzLoop[l], AX_LIST_LOOP_UVC, pfVisit, ST_WALK_STOP_ON_ERROR,
                                    reinterpret_cast<int64_t>(&zFinder)) != 0)
                AX_RAISE("ax_DoForAllWithData");
        // Zero loops pass the argument check but end here, as do loops without curves.
        AX_CHECK(zFinder.pzNearestUvc != 0);
        if (ppzUvc != nullptr)
            *ppzUvc = zFinder.pzNearestUvc;
        if (pdEdgeParam != nullptr)
            *pdEdgeParam = zFinder.dEdgeParam;
        if (pdDistance != nullptr)
            *pdDistance = zFinder.dDistance;
        // The 3D search computes no UV foot, so the caller's UV outputs keep their old values in
        // that mode.
        if (iMode == ST_MODE_UV) {
            if (pdUvDistance != nullptr)
                *pdUvDistance = zFinder.dUvDistance;
            if (adNearestUv != nullptr) {
                adNearestUv[0] = zFinder.adNearestUv[0];
                adNearestUv[1] = zFinder.adNearestUv[1];
            }
        }
        return 0;
    });
}

// adNbfParam is a parameter pair on the face's own surface. A face without a surface or without
// boundary curves gives 99.
int ax_FindNearestEdgeInFace(const double adTol[3], AX_ELEMENT* pzFace, const double adNbfParam[2], int iMode,
                             AX_ELEMENT** ppzUvc, double* pdEdgeParam, double* pdUvDistance, double adNearestUv[2],
                             double* pdDistance)
{
    return KXU_GUARD_RC("ax_FindNearestEdgeInFace", static_cast<int>(AX_RC_INTERNAL), [&] {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const std::vector<AX_ELEMENT*> vLoop = st_Collect(
            "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
        if (st_FindNearestEdgeInLoops(adTol, pzSurface, adNbfParam, static_cast<int>(vLoop.size()), vLoop.data(),
                                      iMode, ppzUvc, pdEdgeParam, pdUvDistance, adNearestUv, pdDistance) != 0)
            AX_RAISE("st_FindNearestEdgeInLoops");
        return 0;
    });
}

// Each output is optional, and the point is copied only when both arrays are present.
int DefaultNearestPointSearcherOnShell::Search(void* /*pContext*/, AX_ELEMENT* pzFace, const double adUv[2],
                                               AX_ELEMENT** ppzFace, double adUvOut[2])
{
    if (ppzFace != nullptr)
        *ppzFace = pzFace;
    if (adUvOut != nullptr && adUv != nullptr) {
        adUvOut[0] = adUv[0];
        adUvOut[1] = adUv[1];
    }
    return 0;
}
