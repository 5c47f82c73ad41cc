/*
 * Measures how far an edge's curve and the image of a UV curve's 2D curve on the face's surface
 * lie apart, and reports the place and size when the gap exceeds the caller's tolerance. The entry
 * function clears the flag, reads the model tolerances and leaves early for a degenerate UV curve.
 * It then fetches the three geometry pointers and hands them to the measuring helper, which builds
 * a temporary image curve and compares the two curves from both sides. The helpers' own codes go
 * to ax_Fail, while the caller sees the entry function's 11 or 21 in their place.
 */
#include "vuq_topology/offset_intersection/ax_CheckGapBetweenEdgeAndUv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "nurbs/zb/zb_record.h"

#include <algorithm>

namespace {

// Owns the temporary image curve, so that the early returns of the measurement release it too.
// Copying is disabled because two holders of one curve would free it twice.
struct CurveHolder {
    NW_CURVE* p = nullptr;
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// The surface under the UV curve, its edge's curve and its 2D curve (null
// unless the geometry status is 1). 0; 11 surface; 12 edge curve; 13 2D.
int st_GetUvcInfo(AX_ELEMENT* pzUvc, NF_SURFACE** ppzSurface, NW_CURVE** ppz3D, NW_CURVE** ppz2D)
{
    static const char* const acName = "st_GetUvcInfo";
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, ppzSurface) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcSurfaceGeometryPtr");
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, ppz3D) != 0)
        return ax_Fail(acName, 12, "ax_GetUvc3DCurveGeometryPtr");
    // A 2D curve of another status is no failure at this point. It goes on as null, is refused by
    // st_CalcMaxGapFrom2Dto3D with 1 and so reaches the outer caller as 21.
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 13, "ax_GetUvc2DCurveGeometryPtr");
    *ppz2D = iStatus == 1 ? pz2D : nullptr;
    return 0;
}

// The larger one-sided distance between the edge's curve and the image of
// the 2D curve; above dTol its size, its parameter on the edge's curve and
// the image's point there, else gap 0. 0; 1 missing input; 2 missing
// output; 21 the image; 31, 32 distances; 41 evaluation.
int st_CalcMaxGapFrom2Dto3D(const double adTol[3], double dTol, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface,
                            NW_CURVE* pz3D, double* pdGap, double* pdParam, double adPoint[3])
{
    static const char* const acName = "st_CalcMaxGapFrom2Dto3D";
    if (pz2D == nullptr || pzSurface == nullptr || pz3D == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (pdGap == nullptr || pdParam == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    *pdGap = 0.0;
    CurveHolder zImage;
    if (ax_CalculateUV3DGeometryFromUV(adTol, pz2D, pzSurface, &zImage.p) != 0 || zImage.p == nullptr)
        return ax_Fail(acName, 21, "ax_CalculateUV3DGeometryFromUV");
    // Edge to image, then image to edge: a stretch of either that the
    // other misses shows only from its own side.
    double dEdge = 0, tEdge = 0, tOnImage = 0;
    // The parameters come back in the order of the curves passed in: first on the edge's curve,
    // then on the image.
    if (gm_CalcDistBetweenTwoNbc3(adTol, dTol, 0, pz3D, zImage.p, GM_DIST_MAXIMUM, &dEdge, &tEdge, &tOnImage,
                                  nullptr) != 0)
        return ax_Fail(acName, 31, "gm_CalcDistBetweenTwoNbc3");
    double dImage = 0, tImage = 0, tOnEdge = 0;
    // With the curves swapped the parameters swap as well, so here the image's parameter comes
    // first.
    if (gm_CalcDistBetweenTwoNbc3(adTol, dTol, 0, zImage.p, pz3D, GM_DIST_MAXIMUM, &dImage, &tImage, &tOnEdge,
                                  nullptr) != 0)
        return ax_Fail(acName, 32, "gm_CalcDistBetweenTwoNbc3");
    // For an edge line from (0, 0, 0) to (4, 0, 0.5) over an image along the x axis, the edge side
    // gives 0.5 at its end and the image side about 0.496, so the edge side decides. A tie goes to
    // the edge side too.
    const bool bEdgeSide = dEdge >= dImage;
    const double dGap = bEdgeSide ? dEdge : dImage;
    // A gap of exactly dTol still counts as none. The parameter and point are left as the caller
    // initialised them.
    if (dGap <= dTol)
        return 0;
    // Whichever side wins, the pair is sorted back so that t3D belongs to the edge's curve and the
    // other parameter to the image.
    const double t3D = bEdgeSide ? tEdge : tOnEdge;
    const double tOnImageAtGap = bEdgeSide ? tOnImage : tImage;
    // The gap is stored after this evaluation, so a failure here leaves it at 0.
    if (ax_gtptvc(adTol, 0, tOnImageAtGap, zImage.p, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 41, "ax_gtptvc");
    *pdGap = dGap;
    *pdParam = t3D;
    return 0;
}

} // namespace

int ax_CheckGapBetweenEdgeAndUv(AX_ELEMENT* pzUvc, double dTol, int* pbGap, double* pdParam, double adPoint[3],
                                double* pdGap)
{
    static const char* const acName = "ax_CheckGapBetweenEdgeAndUv";
    if (pbGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbGap = 0;
    // From here on a failure leaves the flag at 0, since it was cleared first.
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 4, "ax_GetTol");
    int bDegen = 0;
    // A null UV curve is refused here with 5; code 1 is kept for a missing pbGap.
    if (pzUvc == nullptr || ax_GetUvcCurveDegenFlag(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 5, "ax_GetUvcCurveDegenFlag");
    if (bDegen == 1)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    NW_CURVE* pz3D = nullptr;
    NW_CURVE* pz2D = nullptr;
    if (st_GetUvcInfo(pzUvc, &pzSurface, &pz3D, &pz2D) != 0)
        return ax_Fail(acName, 11, "st_GetUvcInfo");
    // These zeros are what the optional outputs receive when the gap is within dTol: parameter 0,
    // the origin and size 0.
    double dGap = 0, t = 0, adAt[3] = {0, 0, 0};
    if (st_CalcMaxGapFrom2Dto3D(adTol, dTol, pz2D, pzSurface, pz3D, &dGap, &t, adAt) != 0)
        return ax_Fail(acName, 21, "st_CalcMaxGapFrom2Dto3D");
    *pbGap = dGap > dTol ? 1 : 0;
    if (pdParam != nullptr)
        *pdParam = t;
    if (adPoint != nullptr)
        std::copy(adAt, adAt + 3, adPoint);
    if (pdGap != nullptr)
        *pdGap = dGap;
    return 0;
}
