/*
 * Builds a surface that stands in for a face beside a fillet edge: straight segments are laid
 * across the edge at sampled parameters and skinned into one spline surface. A method is chosen
 * first and says whether a segment follows the side surface's own tangent or the normal of a
 * second surface. The start vertex then gives the (u, v) seeds, moved across a seam where needed,
 * and each sample hands its projected parameters to the next, so the samples must be taken in
 * order. When a reference surface is followed, one segment measured at its end fixes the shape of
 * them all.
 */
#include "vuq_simplify/fillet_intersection/st_CalculateNewReferenceSurfBetweenFillet.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/spline/gm_InterpolateCurvesByCubicSpline.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_simplify/fillet_intersection/sp_AdjustAngle4SurfaceBetweenFilletAll.h"
#include "vuq_simplify/fillet_intersection/sp_CalcVectorTowardsFilletCenter.h"
#include "vuq_simplify/fillet_intersection/sp_Validate2UseOpposite.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_intersection/st_GetRelatedFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DEG = M_PI / 180.0;

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
void Cross(const double* a, const double* b, double* c)
{
    // All three components are computed before any is stored, so c may be the same array as a or
    // b.
    const double x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2], z = a[0] * b[1] - a[1] * b[0];
    c[0] = x, c[1] = y, c[2] = z;
}
// Unit of a in place; false when it is shorter than the floor.
bool Unit(double* a, double dFloor)
{
    const double d = std::sqrt(Dot(a, a));
    // Written as a negated comparison so that a NaN length is refused too; the vector is left as
    // it was in that case.
    if (!(d > dFloor))
        return false;
    a[0] /= d, a[1] /= d, a[2] /= d;
    return true;
}
// Angle in radians from 0 to pi; a zero vector gives 0 rather than a division by zero.
double AngleOf(const double* a, const double* b)
{
    const double d = std::sqrt(Dot(a, a) * Dot(b, b));
    if (!(d > 0))
        return 0.0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN,
    // hence the clamp.
    return std::acos(std::max(-1.0, std::min(1.0, Dot(a, b) / d)));
}

// The sample parameters of the edge curve (ts_free'd).
struct Params {
    double* pd = nullptr;
    ~Params()
    {
        void* pv = pd;
        ts_free(&pv);
    }
};
// The segment curves and their array, freed on every way out.
struct Segments {
    // The count is set to the full number of samples before the curves are made, so a failure
    // halfway also visits entries not yet filled; this relies on the array starting out zeroed.
    int n = 0;
    NW_CURVE** apz = nullptr;
    ~Segments()
    {
        for (int i = 0; i < n && apz != nullptr; ++i)
            sp_fic::CurvePtr zDrop(apz[i]);
        void* pv = apz;
        ax_free(&pv);
    }
};

// Frame at curve parameter t for the point P: origin on the curve, Y
// towards P, X across Y and the tangent, Z completing.
int st_CalculateWorkPlane(const double adTol[3], double t, NW_CURVE* pzCurve, const double adP[3],
                          double adOrigin[3], double adX[3], double adY[3], double adZ[3])
{
    static const char* const acName = "st_CalculateWorkPlane";
    double adT[3];
    if (ax_gtptvc(adTol, 1, t, pzCurve, adOrigin, adT, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_gtptvc");
    for (int k = 0; k < 3; ++k)
        adY[k] = adP[k] - adOrigin[k];
    // X is taken while Y still has its full length; both are scaled afterwards. The frame fails
    // when P lies on the curve or straight along the tangent, since no plane is defined then.
    Cross(adY, adT, adX);
    if (!Unit(adY, adTol[1]) || !Unit(adX, adTol[1]))
        return ax_Fail(acName, 11, "ax_gtptvc");
    // Z comes out as the tangent with its part along Y removed. For a tangent (1,0,0) and Y =
    // (0,1,0), X is (0,0,-1) and Z is (1,0,0) again.
    Cross(adX, adY, adZ);
    Unit(adZ, adTol[1]);
    return 0;
}

// Uses the chord from the curve's start to a tenth of its parameter range, not the tangent: for a
// range of 0 to 2 the second point is taken at 0.2. A chord shorter than adTol[1] is returned
// unscaled.
int st_CalcApproximateVectorAtStart(const double adTol[3], NW_CURVE* pzCurve, double adVector[3])
{
    static const char* const acName = "st_CalcApproximateVectorAtStart";
    double s = 0, e = 0;
    if (gm_GetCurveParamRange(pzCurve, &s, &e) != 0)
        return ax_Fail(acName, 11, "gm_GetCurveParamRange");
    double a[3], b[3];
    if (ax_gtptvc(adTol, 0, s, pzCurve, a, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, 0.9 * s + 0.1 * e, pzCurve, b, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_gtptvc");
    for (int k = 0; k < 3; ++k)
        adVector[k] = b[k] - a[k];
    Unit(adVector, adTol[1]);
    return 0;
}

// How far the unit vector points into the surface across the boundary.
int st_CheckCurveVectorAndSurfQuadrant(const double adTol[3], const double adUnit[3], NF_SURFACE* pzSurface,
                                       int iBoundary, double u, double v, double* pdScore)
{
    static const char* const acName = "st_CheckCurveVectorAndSurfQuadrant";
    // Boundaries 1 and 2 are the low and high ends of u, 3 and 4 the low and high ends of v, as
    // BoundaryOf numbers them.
    if (iBoundary < 1 || iBoundary > 4)
        return ax_Fail(acName, 1, "illegal boundary flag");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adP[3], adSu[3], adSv[3];
    if (nfGtPtVc(&zTol, 3, u, v, pzSurface, adP, adSu, adSv) != 0)
        return ax_Fail(acName, 11, "nfGtPtVc");
    // The derivative that crosses the boundary counts: Su at a u end, Sv at a v end. The pointer
    // refers to the local array, so the fallback below replaces the value it reads.
    double* ad = iBoundary <= 2 ? adSu : adSv;
    // The derivative can vanish where an edge of the surface shrinks to a point;
    // gm_GetVectorsOnSrf is then asked for a direction instead. If that is too short as well, the
    // geometry is refused.
    if (!(std::sqrt(Dot(ad, ad)) > adTol[1])) {
        const double adUv[2] = {u, v};
        if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, adSu, adSv, nullptr) != 0)
            return ax_Fail(acName, 12, "gm_GetVectorsOnSrf");
    }
    if (!Unit(ad, adTol[1]))
        return ax_Fail(acName, 13, "cannot support this geometry");
    // At the high end of a parameter the inside lies against the derivative, so the sign turns. At
    // boundary 2 with Su along (1,0,0), a curve leaving along (-1,0,0) scores 1, and one leaving
    // along (1,0,0) scores -1.
    const double s = iBoundary == 2 || iBoundary == 4 ? -1.0 : 1.0;
    *pdScore = s * Dot(ad, adUnit);
    return 0;
}

// The boundary a parameter image lies on, judged from the range: the seam
// codes of the library number the v ends the other way round.
int BoundaryOf(const double adRange[4], double u, double v, double uFrom, double vFrom)
{
    // The coordinate that moved further between the given position and its image is the one that
    // crossed the seam. On a range of 0 to 1 both ways, the image (1, 0.3) of (0, 0.3) moved in u
    // and lies at the high end, which gives 2.
    if (std::fabs(u - uFrom) > std::fabs(v - vFrom))
        return std::fabs(u - adRange[0]) < std::fabs(u - adRange[1]) ? 1 : 2;
    return std::fabs(v - adRange[2]) < std::fabs(v - adRange[3]) ? 3 : 4;
}

}  // namespace

// Each position is scored across the boundary it lies on; the boundaries
// are read from the parameter range, since the seam lookup numbers the v
// ends the other way round.
int st_AdjustStartParamOnClosedNbf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double adUv[2])
{
    // A start on a seam has several (u, v) positions for the same point in space. The one kept is
    // that from which the curve runs into the parameter range, since later projections are seeded
    // from it and would otherwise start at the wrong end.
    static const char* const acName = "st_AdjustStartParamOnClosedNbf";
    int n = 0, aiSide[3] = {0, 0, 0};
    double adU[3], adV[3];
    if (nfCheckPntOnSeam(pzSurface, adUv[0], adUv[1], 0.01, &n, adU, adV, aiSide) != 0)
        return ax_Fail(acName, 11, "nfCheckPntOnSeam");
    // Away from a seam there is no choice to make, and adUv stays as given.
    if (n <= 0)
        return 0;
    // The local arrays hold three images, so the count is held to that.
    n = std::min(n, 3);
    double adRange[4];
    if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(acName, 12, "internal error");
    int aiBnd[3] = {0, 0, 0};
    for (int i = 0; i < n && i < 2; ++i) {
        if (aiSide[i] < 1 || aiSide[i] > 4)
            return ax_Fail(acName, 12, "internal error");
        aiBnd[i] = BoundaryOf(adRange, adU[i], adV[i], adUv[0], adUv[1]);
    }
    static const int aiOpposite[5] = {0, 2, 1, 4, 3};
    // The given position lies across the seam from its first image: with the image at the high end
    // of u (2), the given one is at the low end (1). Index 0 of the table only fills the place.
    const int iGiven = aiOpposite[aiBnd[0]];
    if (n == 3) {
        for (int b = 1; b <= 4; ++b)
            if (b != iGiven && b != aiBnd[0] && b != aiBnd[1]) {
                aiBnd[2] = b;
                break;
            }
    }
    double adDir[3];
    if (st_CalcApproximateVectorAtStart(adTol, pzCurve, adDir) != 0)
        return ax_Fail(acName, 21, "st_CalcApproximateVectorAtStart");
    // The score of the given position is the mark to beat.
    double dBest = 0;
    if (st_CheckCurveVectorAndSurfQuadrant(adTol, adDir, pzSurface, iGiven, adUv[0], adUv[1], &dBest) != 0)
        return ax_Fail(acName, 22, "st_CheckCurveVectorAndSurfQuadrant");
    for (int i = 0; i < n; ++i) {
        if (aiBnd[i] == 0)
            continue;
        double d = 0;
        if (st_CheckCurveVectorAndSurfQuadrant(adTol, adDir, pzSurface, aiBnd[i], adU[i], adV[i], &d) != 0)
            return ax_Fail(acName, 22, "st_CheckCurveVectorAndSurfQuadrant");
        // Strictly greater, so a tie keeps the given position, and among equal images the earlier
        // one.
        if (d > dBest) {
            dBest = d;
            adUv[0] = adU[i];
            adUv[1] = adV[i];
        }
    }
    return 0;
}

namespace {

// Surface 1 (the side uv curve's face), surface 2 by the method, and the
// vertex's (u, v) on both.
int st_CalcReferenceParameter(const double adTol[3], NW_CURVE* pzCurve, AX_ELEMENT* pzUvc,
                              AX_ELEMENT* pzNeighborUvc, int iMethod, AX_ELEMENT* pzPartnerFace,
                              AX_ELEMENT* pzVertex, NF_SURFACE** ppzSurf1, NF_SURFACE** ppzSurf2, double adUv2[2],
                              double adUv1[2])
{
    static const char* const acName = "st_CalcReferenceParameter";
    *ppzSurf2 = nullptr;
    // With the opposite method surface 2 is that of the partner face, otherwise that of the
    // neighbour's uv curve. The one-surface case waits until surface 1 is known, at the end.
    if (iMethod != SP_REFERENCE_ONE_SURFACE) {
        if (iMethod == SP_REFERENCE_OPPOSITE_SURFACE) {
            if (ax_GetFaceSurfGeometryPtr(pzPartnerFace, ppzSurf2) != 0 || *ppzSurf2 == nullptr)
                return ax_Fail(acName, 36, "ax_GetFaceSurfGeometryPtr");
        } else if (ax_GetUvcSurfaceGeometryPtr(pzNeighborUvc, ppzSurf2) != 0 || *ppzSurf2 == nullptr) {
            return ax_Fail(acName, 37, "ax_GetUvcSurfaceGeometryPtr");
        }
        double adP[3], adFoot[3], d = 0;
        if (ax_GetVertexGeometry(pzVertex, adP) != 0)
            return ax_Fail(acName, 41, "ax_GetVertexGeometry");
        if (nfStatPt(*ppzSurf2, adP, adFoot, &adUv2[0], &adUv2[1], &d) != 0)
            return ax_Fail(acName, 42, "nfStatPt");
        // The seam choice is made separately for each surface, as the same vertex can lie on a
        // seam of one and inside the other.
        if (st_AdjustStartParamOnClosedNbf(adTol, pzCurve, *ppzSurf2, adUv2) != 0)
            return ax_Fail(acName, 43, "st_AdjustStartParamOnClosedNbf");
    }
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 31, "ax_GetUvcFace");
    if (ax_GetFaceSurfGeometryPtr(pzFace, ppzSurf1) != 0 || *ppzSurf1 == nullptr)
        return ax_Fail(acName, 32, "ax_GetFaceSurfGeometryPtr");
    double dGap = 0;
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv1) != 0)
        return ax_Fail(acName, 33, "ax_GetVertexSurfGap2");
    if (st_AdjustStartParamOnClosedNbf(adTol, pzCurve, *ppzSurf1, adUv1) != 0)
        return ax_Fail(acName, 34, "st_AdjustStartParamOnClosedNbf");
    // Must follow the work on surface 1, whose pointer and adjusted (u, v) are copied here.
    // Callers can then use surface 2 and its seed without asking for the method.
    if (iMethod == SP_REFERENCE_ONE_SURFACE) {
        *ppzSurf2 = *ppzSurf1;
        adUv2[0] = adUv1[0];
        adUv2[1] = adUv1[1];
    }
    return 0;
}

// One segment across the edge at curve parameter t, tilted by dTilt.
int st_CalcLinePointPair(const double adTol[3], NW_CURVE* pzCurve, double t, NF_SURFACE* pzSurf1, int iMethod,
                         NF_SURFACE* pzSurf2, AX_ELEMENT* /*pzUvc*/, AX_ELEMENT* pzTiltUvc, double dLength,
                         int iCircularDir, double adUv2[2], double adUv1[2], double dTilt, double adPair[6],
                         double adFoot[3], double* pdAngle)
{
    // adUv1 and adUv2 are seeds on entry and the parameters found on return, so a caller that
    // walks the curve passes the same arrays from sample to sample. adPair receives the two ends
    // of the segment, adFoot the projection of the curve point on surface 1.
    static const char* const acName = "st_CalcLinePointPair";
    double adQ[3], adT[3];
    if (ax_gtptvc(adTol, 1, t, pzCurve, adQ, adT, nullptr) != 0)
        return ax_Fail(acName, 51, "ax_gtptvc");
    double adD[3], adBase[3], adNewUv2[2], adNewUv1[2] = {adUv1[0], adUv1[1]};
    if (iMethod != SP_REFERENCE_ONE_SURFACE) {
        double adP2[3];
        // The projection starts from the previous sample's parameters, which keeps it on the same
        // part of a surface that is closed or bends back.
        if (gm_SfPrp1(pzSurf2, adQ, adUv2[0], adUv2[1], adP2, &adNewUv2[0], &adNewUv2[1], nullptr, nullptr) != 0)
            return ax_Fail(acName, 52, "gm_SfPrp1");
        if (gm_GetVectorsOnSrf(adTol, pzSurf2, adNewUv2, nullptr, nullptr, nullptr, adD) != 0)
            return ax_Fail(acName, 53, "gm_GetVectorsOnSrf");
        if (gm_SfPrp1(pzSurf1, adQ, adUv1[0], adUv1[1], adFoot, &adNewUv1[0], &adNewUv1[1], nullptr, nullptr) != 0)
            return ax_Fail(acName, 54, "gm_SfPrp1");
        double adToward[3] = {adP2[0] - adQ[0], adP2[1] - adQ[1], adP2[2] - adQ[2]};
        // The normal's sign depends on how the partner surface is parametrised; it is turned so
        // that the segment points from the edge towards that surface. For the neighbour's surface
        // the normal is used as it comes.
        if (iMethod == SP_REFERENCE_OPPOSITE_SURFACE && Dot(adToward, adD) < 0)
            for (double& d : adD)
                d = -d;
        // With a second surface the segment passes through the edge point itself; in the
        // one-surface case it passes through the foot on surface 1.
        std::copy(adQ, adQ + 3, adBase);
    } else {
        // Surface 2 is surface 1 here: its (u, v) runs along the edge.
        if (gm_SfPrp1(pzSurf1, adQ, adUv2[0], adUv2[1], adFoot, &adNewUv2[0], &adNewUv2[1], nullptr, nullptr) != 0)
            return ax_Fail(acName, 52, "gm_SfPrp1");
        double adSu[3], adSv[3];
        if (gm_GetVectorsOnSrf(adTol, pzSurf1, adNewUv2, nullptr, adSu, adSv, nullptr) != 0)
            return ax_Fail(acName, 53, "gm_GetVectorsOnSrf");
        // The direction is the side surface's own derivative, Su for circular direction 0 and Sv
        // otherwise, so the segment continues that surface in a straight line.
        std::copy(iCircularDir == 0 ? adSu : adSv, (iCircularDir == 0 ? adSu : adSv) + 3, adD);
        std::copy(adFoot, adFoot + 3, adBase);
        // Both parameter pairs describe the same foot here and are kept equal.
        adNewUv1[0] = adNewUv2[0];
        adNewUv1[1] = adNewUv2[1];
    }
    // pzTiltUvc serves only as a switch in this method: without it a positive angle does not turn
    // the segment.
    if (dTilt > 0 && pzTiltUvc != nullptr) {
        double adV[3];
        const int iRc = sp_CalcVectorTowardsFilletCenter(adTol, pzSurf1, iCircularDir, adNewUv1, adV);
        if (iRc > 0)
            return ax_Fail(acName, 61, "sp_CalcVectorTowardsFilletCenter");
        // A cross-section too short for a centre gives no way to tilt: the
        // sample keeps its untilted segment.
        if (iRc == 0) {
            double adTV[3], adW[3], adAxis[3], adRot[3];
            // The double cross product leaves the part of adV square to the tangent, so the lean
            // towards the centre is measured across the edge and not along it. The axis is square
            // to both D and that vector, which keeps the turn in their common plane.
            Cross(adT, adV, adTV);
            Cross(adTV, adT, adW);
            Cross(adD, adW, adAxis);
            // When D already lies along that vector no axis exists, and the segment stays
            // untilted.
            if (Unit(adAxis, adTol[1])) {
                if (ax_RotateVec(adTol[1], adD, adAxis, dTilt, adRot) != 0)
                    return ax_Fail(acName, 62, "ax_RotateVec");
                std::copy(adRot, adRot + 3, adD);
            }
        }
    }
    *pdAngle = 0.0;
    if (iMethod != SP_REFERENCE_ONE_SURFACE) {
        double adSu[3], adSv[3];
        if (gm_GetVectorsOnSrf(adTol, pzSurf1, adNewUv1, nullptr, adSu, adSv, nullptr) != 0)
            return ax_Fail(acName, 63, "gm_GetVectorsOnSrf");
        // The angle is measured after the tilt. A segment has no sense of direction, so an obtuse
        // angle is folded back: 120 degrees counts as 60. The one-surface case reports 0.
        double a = AngleOf(adD, iCircularDir == 0 ? adSu : adSv);
        *pdAngle = a > M_PI / 2 ? M_PI - a : a;
    }
    if (!Unit(adD, adTol[1]))
        return ax_Fail(acName, 53, "gm_GetVectorsOnSrf");
    const double c = std::cos(dTilt);
    // A tilted segment is lengthened so that its reach square to the tilt stays half of dLength.
    // Untilted, h is 0.5 dLength; at 45 degrees it is about 0.71 dLength; from 60 degrees on the
    // cap holds it at dLength. Where the cosine is near zero or negative, the plain half is used
    // and the division avoided.
    const double h = c > adTol[1] ? dLength * std::min(1.0, 0.5 / c) : 0.5 * dLength;
    for (int k = 0; k < 3; ++k) {
        adPair[k] = adBase[k] + h * adD[k];
        adPair[3 + k] = adBase[k] - h * adD[k];
    }
    // The seeds are written back only here, so a failed sample leaves the caller's parameters as
    // they were.
    adUv2[0] = adNewUv2[0];
    adUv2[1] = adNewUv2[1];
    adUv1[0] = adNewUv1[0];
    adUv1[1] = adNewUv1[1];
    return 0;
}

// The pair's points on the reference surface's tangent plane at the frame
// origin, in frame coordinates relative to adOrigin.
int st_CalcProjectedPointForReferenceSrf(const double adTol[3], const double adPair[6], const double adOrigin[3],
                                         NW_CURVE* pzCurve, double t, NF_SURFACE* pzReference, double adOut[6])
{
    // The result is free of the place where it was measured: the caller rebuilds the two points in
    // the frame of any other sample. The first point of the pair fixes the frame's Y axis, so the
    // order of the pair matters.
    static const char* const acName = "st_CalcProjectedPointForReferenceSrf";
    double adO[3], adX[3], adY[3], adZ[3];
    if (st_CalculateWorkPlane(adTol, t, pzCurve, adPair, adO, adX, adY, adZ) != 0)
        return ax_Fail(acName, 11, "st_CalculateWorkPlane");
    double adFoot[3], u = 0, v = 0, d = 0;
    int iStatus = 0;
    // The edge point is projected on the reference only to find a normal; the plane used below has
    // that normal but passes through the edge point itself.
    if (nfSfPrp0(pzReference, adO, adFoot, &u, &v, &d, &iStatus) > 0)
        return ax_Fail(acName, 12, "nfSfPrp0");
    const double adUv[2] = {u, v};
    double adN[3];
    if (gm_GetVectorsOnSrf(adTol, pzReference, adUv, nullptr, nullptr, nullptr, adN) != 0)
        return ax_Fail(acName, 13, "gm_GetVectorsOnSrf");
    na::ThreadTolScope zScope;
    // gm_CalPlanePoint takes no tolerance argument, so the thread's tolerances are set before it
    // is called.
    na::SetTolerances(adTol);
    for (int i = 0; i < 2; ++i) {
        double adP[3];
        gm_CalPlanePoint(adPair + 3 * i, adO, adN, adP, nullptr);
        // Measured from adOrigin, not from the frame's own origin adO. The caller passes the foot
        // on surface 1 and later adds each sample's own foot, so the two must stay the same kind
        // of point.
        const double adRel[3] = {adP[0] - adOrigin[0], adP[1] - adOrigin[1], adP[2] - adOrigin[2]};
        adOut[3 * i] = Dot(adRel, adX);
        adOut[3 * i + 1] = Dot(adRel, adY);
        adOut[3 * i + 2] = Dot(adRel, adZ);
    }
    return 0;
}

// The stored convexity of the face's fillet-face attribute, 0 without one.
int StoredConvexity(AX_ELEMENT* pzFace, int* piSign)
{
    *piSign = 0;
    // The return value is 0 or the error number the caller reports, 62 for the lookup and 63 for
    // reading the attribute. A face without the attribute is no error and leaves the sign at 0.
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
        return 62;
    if (pzAttr == nullptr)
        return 0;
    if (sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, piSign) != 0)
        return 63;
    return 0;
}

}  // namespace

// Chooses between the neighbour's and the opposite surface. Returns 0 when it has judged, -1 when
// the face has no fillet attribute, and a positive value on failure; the opposite surface is
// preset, so it also stands after -1.
int st_JudgeCalculationMethod4G1DiscontEdge(AX_ELEMENT* pzUvc, double dEdgeAngle, int* piMethod)
{
    static const char* const acName = "st_JudgeCalculationMethod4G1DiscontEdge";
    if (piMethod == nullptr)
        return ax_Fail(acName, 99, "pfUseOpposite");
    *piMethod = SP_REFERENCE_OPPOSITE_SURFACE;
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 99, "ax_GetUvcFace");
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 99, "sp_GetRelatedFilletFaceAttr");
    if (pzAttr == nullptr)
        return -1;
    int s = 0;
    if (sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, &s) != 0)
        return ax_Fail(acName, 99, "sp_GetInfoFilletFaceAttr2");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 99, "ax_GetUvcEdge");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 99, "ax_GetTol");
    // Only the largest angle along the edge enters the decision below; the smallest and the
    // records are fetched because the call delivers them together.
    double dMin = -1, dMinT = 0, dMax = -1, dMaxT = 0, adMinRec[8], adMaxRec[8];
    if (ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMin, &dMinT, adMinRec, &dMax, &dMaxT, adMaxRec) != 0)
        return ax_Fail(acName, 99, "ax_CheckAngleBetweenSurfaces");
    int c = 0;
    if (ax_CheckConvexConcave(adTol, pzEdge, &c) != 0)
        return ax_Fail(acName, 99, "ax_CheckConvexConcave");
    // The neighbour's surface is considered only when the stored sign and the edge's convexity
    // disagree in this way; otherwise the preset stays. For dEdgeAngle = pi/2 the largest angle is
    // compared with 1.047 directly; for pi/4 the limit rises by 0.785 to about 1.833.
    if ((s == 1 && c == -1) || (s != 1 && c == 1))
        *piMethod = dMax - (M_PI / 2 - dEdgeAngle) < 1.0471975511965979 ? SP_REFERENCE_NEIGHBOR_SURFACE
                                                                         : SP_REFERENCE_OPPOSITE_SURFACE;
    return 0;
}

// Returns 0 on success, when the caller takes over the surface in *ppzSurface; both outputs are
// written only then. pzNeighborUvc and pzThirdUvc may be null, which leads to the one-surface
// method, while pzReference is required when an end is to be followed.
int st_CalculateNewReferenceSurfBetweenFillet(const double adTol[3], double dAngleTol, int iCircularDir,
                                              double dLength, double dEdgeAngle, AX_ELEMENT* pzUvc,
                                              AX_ELEMENT* pzNeighborUvc, AX_ELEMENT* pzThirdUvc, int iReferenceKind,
                                              NF_SURFACE* pzReference, int iKind, int bG1, NF_SURFACE** ppzSurface,
                                              double* pdMaxAngle)
{
    static const char* const acName = "st_CalculateNewReferenceSurfBetweenFillet";
    const bool bFollow = iReferenceKind == SP_REFERENCE_AT_START || iReferenceKind == SP_REFERENCE_AT_END;
    if (adTol == nullptr || ppzSurface == nullptr || pdMaxAngle == nullptr || pzUvc == nullptr ||
        (bFollow && pzReference == nullptr) || !(dLength > 0))
        return ax_Fail(acName, 1, "NULL pointer");
    // The setting is in degrees, the tilts from here on in radians.
    const double dBetween = sp_GetFilletIntCrvAngle() * DEG;
    double adAngle[2] = {dBetween, dBetween};
    na::ThreadTolScope zTolScope;

    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0 || apzVertex[0] == nullptr ||
        apzVertex[1] == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeVertices");
    int iOrder = 0, bRational = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return ax_Fail(acName, 21, "ac_GetNbcOrder");
    if (ac_GetNbcRational(pzCurve, &bRational) != 0)
        return ax_Fail(acName, 22, "ac_GetNbcRational");
    int N = 0;
    Params zParams;
    // A rational curve asks for a denser sampling: at order 4 the value passed is 12 instead of 4.
    // Fewer than two samples cannot span a surface, so they count as a failure.
    if (gm_SamplePointsOnCurve(adTol[1], pzCurve, bRational ? 3 * iOrder : iOrder, &N, &zParams.pd) != 0 ||
        N < 2)
        return ax_Fail(acName, 23, "gm_SamplePointsOnCurve");
    const double* adT = zParams.pd;

    // The method.
    int iMethod = SP_REFERENCE_ONE_SURFACE;
    AX_ELEMENT* pzTiltUvc = nullptr;
    AX_ELEMENT* pzPartnerFace = nullptr;
    if (pzNeighborUvc != nullptr) {
        AX_ELEMENT* pzNeighborFace = nullptr;
        if (ax_GetUvcFace(pzNeighborUvc, &pzNeighborFace) != 0 || pzNeighborFace == nullptr)
            return ax_Fail(acName, 14, "ax_GetUvcFace");
        int bProhibited = 0, abDir[4] = {0, 0, 0, 0};
        // A failed query is only a warning, and the face is then treated as free to be extended.
        if (sp_IsFaceProhibited2BeExtended(pzNeighborFace, &bProhibited, abDir) != 0) {
            ax_Warn(acName, 0, "sp_IsFaceProhibited2BeExtended");
            bProhibited = 0;
        }
        AX_ELEMENT* pzThirdNext = nullptr;
        if (pzThirdUvc != nullptr && ax_GetUvcNextInEdge(pzThirdUvc, &pzThirdNext) != 0)
            return ax_Fail(acName, 33, "ax_GetUvcNextInEdge");
        // A second surface is used only if every condition allows it. A next uv curve that is null
        // or the third one itself means that its edge has no other face to lend a surface.
        // Following a reference also forces one surface, so the follow branch further down runs
        // with that method alone.
        if (bProhibited || dEdgeAngle > sp_GetMaxFilletAngle() || bFollow || pzThirdUvc == nullptr ||
            pzThirdNext == nullptr || pzThirdNext == pzThirdUvc) {
            iMethod = SP_REFERENCE_ONE_SURFACE;
        } else {
            if (ax_GetUvcFace(pzThirdNext, &pzPartnerFace) != 0 || pzPartnerFace == nullptr)
                return ax_Fail(acName, 24, "ax_GetUvcFace");
            if (bG1) {
                // Only a positive code is a failure; -1 passes here with the opposite surface
                // already set.
                if (st_JudgeCalculationMethod4G1DiscontEdge(pzUvc, dEdgeAngle, &iMethod) > 0) {
                    ax_Warn(acName, 0, "st_JudgeCalculationMethod4G1DiscontEdge");
                    iMethod = SP_REFERENCE_OPPOSITE_SURFACE;
                }
            } else {
                AX_ELEMENT* pzFaceAttr = nullptr;
                AX_ELEMENT* pzCornerAttr = nullptr;
                if (st_GetRelatedFilletFaceAttr(iKind, pzPartnerFace, &pzFaceAttr) != 0)
                    return ax_Fail(acName, 41, "st_GetRelatedFilletFaceAttr");
                if (st_GetRelatedFilletCornerAttr(iKind, pzPartnerFace, &pzCornerAttr) != 0)
                    return ax_Fail(acName, 42, "st_GetRelatedFilletCornerAttr");
                int bInvalid0 = 0, bInvalid1 = 0;
                if (sp_IsInvalidFilletFace(pzNeighborFace, &bInvalid0) != 0 ||
                    sp_IsInvalidFilletFace(pzPartnerFace, &bInvalid1) != 0) {
                    // A failed check is a warning only, and a flag that was not set counts as
                    // valid.
                    ax_Warn(acName, 0, "sp_IsInvalidFilletFace");
                }
                // A partner that is itself a fillet face or corner, or an invalid fillet face on
                // either side, gives no lasting surface to lean on.
                if (pzFaceAttr != nullptr || pzCornerAttr != nullptr || bInvalid0 || bInvalid1) {
                    iMethod = SP_REFERENCE_ONE_SURFACE;
                } else {
                    iMethod = SP_REFERENCE_OPPOSITE_SURFACE;
                    // The convexity test gets its own distance tolerance of 0.001; the other two
                    // are the caller's.
                    const double adConvTol[3] = {0.001, adTol[1], adTol[2]};
                    int iConvex = 0, bFlag = 0, aiSign[2] = {0, 0};
                    AX_ELEMENT* apzSideUvc[2] = {nullptr, nullptr};
                    if (ax_CheckConvexConcave2(adConvTol, dAngleTol, pzEdge, &iConvex, apzSideUvc, &bFlag,
                                               aiSign) != 0) {
                        // When convexity cannot be told, the error is cleared and the opposite
                        // surface stays chosen, without a tilt and without the check by
                        // sp_Validate2UseOpposite.
                        erClear();
                    } else {
                        // With the flag set, a nonzero sign stored on each side's face takes the
                        // place of the computed one; a 0 means nothing is stored and the computed
                        // sign stays.
                        if (bFlag) {
                            for (int k = 0; k < 2; ++k) {
                                AX_ELEMENT* pzSideFace = nullptr;
                                if (apzSideUvc[k] == nullptr || ax_GetUvcFace(apzSideUvc[k], &pzSideFace) != 0 ||
                                    pzSideFace == nullptr)
                                    return ax_Fail(acName, 61, "ax_GetUvcFace");
                                int s = 0;
                                if (const int iRc = StoredConvexity(pzSideFace, &s))
                                    return ax_Fail(acName, iRc,
                                                   iRc == 62 ? "sp_GetRelatedFilletFaceAttr"
                                                             : "sp_GetInfoFilletFaceAttr");
                                if (s != 0)
                                    aiSign[k] = s;
                            }
                        }
                        // Only opposite signs call for a tilt, and the side with sign 1 is the one
                        // named. Signs (1, -1) name side 0, (-1, 1) side 1, and equal signs
                        // neither.
                        if (aiSign[0] == 1 && aiSign[1] == -1)
                            pzTiltUvc = apzSideUvc[0];
                        else if (aiSign[0] == -1 && aiSign[1] == 1)
                            pzTiltUvc = apzSideUvc[1];
                        // If the flag is set but the signs still do not oppose each other, the
                        // second surface is given up.
                        if (bFlag && pzTiltUvc == nullptr) {
                            iMethod = SP_REFERENCE_ONE_SURFACE;
                        } else {
                            int bUsable = 0;
                            if (sp_Validate2UseOpposite(pzUvc, iKind, &bUsable) != 0)
                                return ax_Fail(acName, 43, "sp_Validate2UseOpposite");
                            iMethod = bUsable ? SP_REFERENCE_OPPOSITE_SURFACE : SP_REFERENCE_ONE_SURFACE;
                        }
                    }
                }
            }
        }
    }

    NF_SURFACE* pzSurf1 = nullptr;
    NF_SURFACE* pzSurf2 = nullptr;
    double adUv1[2] = {0, 0}, adUv2[2] = {0, 0};
    // The seeds belong to the edge's first vertex, because the main loop starts at the first
    // sample.
    if (st_CalcReferenceParameter(adTol, pzCurve, pzUvc, pzNeighborUvc, iMethod, pzPartnerFace, apzVertex[0],
                                  &pzSurf1, &pzSurf2, adUv2, adUv1) != 0)
        return ax_Fail(acName, 43, "st_CalcReferenceParameter");

    // Following a reference surface: the segment at that end, in frame
    // coordinates on the reference surface's tangent plane.
    double adRel[6] = {0, 0, 0, 0, 0, 0};
    if (bFollow) {
        const bool bEnd = iReferenceKind == SP_REFERENCE_AT_END;
        // Copies, because measuring this one segment moves its seeds, and the main loop needs
        // those of the start vertex untouched.
        double adU1[2] = {adUv1[0], adUv1[1]}, adU2[2] = {adUv2[0], adUv2[1]};
        if (bEnd) {
            NF_SURFACE* pz1 = nullptr;
            NF_SURFACE* pz2 = nullptr;
            // At the far end the seeds are taken anew at the second vertex. The surfaces that come
            // back are not used, as the method and hence the surfaces are the same.
            if (st_CalcReferenceParameter(adTol, pzCurve, pzUvc, pzNeighborUvc, iMethod, pzPartnerFace,
                                          apzVertex[1], &pz1, &pz2, adU2, adU1) != 0)
                return ax_Fail(acName, 43, "st_CalcReferenceParameter");
        }
        const double t = bEnd ? adT[N - 1] : adT[0];
        double adPair[6], adFoot[3], dAngle = 0;
        // Measured without a tilt, as the reference surface alone sets the direction.
        if (st_CalcLinePointPair(adTol, pzCurve, t, pzSurf1, iMethod, pzSurf2, pzUvc, nullptr, dLength, iCircularDir,
                                 adU2, adU1, 0.0, adPair, adFoot, &dAngle) != 0)
            return ax_Fail(acName, 41, "st_CalcLinePointPair");
        if (st_CalcProjectedPointForReferenceSrf(adTol, adPair, adFoot, pzCurve, t, pzReference, adRel) != 0)
            return ax_Fail(acName, 42, "st_CalcProjectedPointForReferenceSrf");
    }

    Segments zSeg;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(N), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 44, "ax_calloc");
    // Handed to the guard at once, so that every return from here on frees the segments.
    zSeg.apz = static_cast<NW_CURVE**>(pv);
    zSeg.n = N;
    na::SetTolerances(adTol);

    // The tilts from the angles stored at the side, else the environment's.
    if (sp_GetDiffAngleFromUvc(pzUvc, adAngle) != 0) {
        // No angles at the side is an ordinary case: the error is cleared and the general setting
        // serves both ends. A negative setting becomes 0, since only positive tilts turn a
        // segment.
        erClear();
        adAngle[0] = adAngle[1] = dBetween > -adTol[1] ? dBetween : 0.0;
    } else if (iMethod != SP_REFERENCE_ONE_SURFACE) {
        AX_ELEMENT* pzSideFace = nullptr;
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzSideFace) != 0 || pzSideFace == nullptr)
            return ax_Fail(acName, 61, "ax_GetUvcFace");
        if (sp_GetRelatedFilletFaceAttr(pzSideFace, &pzAttr) != 0)
            return ax_Fail(acName, 62, "sp_GetRelatedFilletFaceAttr");
        if (pzAttr != nullptr) {
            double dR = 0, dTheta = 0;
            if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &dR, &dTheta, nullptr, nullptr, nullptr,
                                         nullptr, nullptr) != 0)
                return ax_Fail(acName, 63, "sp_GetInfoFilletFaceAttr");
            for (double a : adAngle)
                if (std::fabs((1 - std::sin(dTheta)) * dR * std::tan(a)) > 10 * dLength) {
                    iMethod = SP_REFERENCE_ONE_SURFACE;
                    // The surface and its seed have to change along with the method: the
                    // one-surface branch of st_CalcLinePointPair starts its projection from adUv2,
                    // which until now belonged to the other surface.
                    pzSurf2 = pzSurf1;
                    adUv2[0] = adUv1[0];
                    adUv2[1] = adUv1[1];
                }
            for (double& a : adAngle)
                if (a > M_PI / 2 - dTheta / 2 && a < M_PI / 2)
                    a = 0.0;
        }
    }

    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Starts below any real angle, so the first sample replaces it; with the one-surface method
    // the result is then 0.
    double dMax = -1.0, adPrev[3] = {0, 0, 0};
    for (int i = 0; i < N; ++i) {
        // The tilt changes evenly from sample to sample, from the first stored angle towards the
        // second.
        const double dTilt = adAngle[0] + (adAngle[1] - adAngle[0]) * i / N;
        double adPair[6], adFoot[3], dAngle = 0;
        if (st_CalcLinePointPair(adTol, pzCurve, adT[i], pzSurf1, iMethod, pzSurf2, pzUvc, pzTiltUvc, dLength,
                                 iCircularDir, adUv2, adUv1, dTilt, adPair, adFoot, &dAngle) != 0)
            return ax_Fail(acName, 51, "st_CalcLinePointPair");
        double adD[3] = {adPair[3] - adPair[0], adPair[4] - adPair[1], adPair[5] - adPair[2]};
        // A normal or derivative may change sign along the edge. The ends are swapped whenever a
        // segment runs against the one before it, as the skin would cross over itself between
        // them.
        if (i > 0 && Dot(adD, adPrev) < 0) {
            for (int k = 0; k < 3; ++k) {
                std::swap(adPair[k], adPair[3 + k]);
                adD[k] = -adD[k];
            }
        }
        // Kept after the turn, so the next sample is compared with the direction really used.
        std::copy(adD, adD + 3, adPrev);
        dMax = std::max(dMax, dAngle);
        if (bFollow) {
            double adO[3], adX[3], adY[3], adZ[3];
            // The frame must be built from the pair after the swap above, because its first point
            // sets the Y axis. The pair is then overwritten with the measured shape, set at this
            // sample's foot, so each cross-section repeats the one at the followed end.
            if (st_CalculateWorkPlane(adTol, adT[i], pzCurve, adPair, adO, adX, adY, adZ) != 0)
                return ax_Fail(acName, 11, "st_CalculateWorkPlane");
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 3; ++k)
                    adPair[3 * j + k] =
                        adFoot[k] + adRel[3 * j] * adX[k] + adRel[3 * j + 1] * adY[k] + adRel[3 * j + 2] * adZ[k];
        }
        if (nwCvLnNb(&zTol, 0, adPair, adPair + 3, &zSeg.apz[i]) != 0 || zSeg.apz[i] == nullptr)
            return ax_Fail(acName, 54, "nwCvLnNb");
    }

    NF_SURFACE* pzSkin = nullptr;
    // The sample parameters become the surface's parameters along the edge, so the skin's v
    // follows the edge curve and u runs across it.
    if (gm_InterpolateCurvesByCubicSpline(N, zSeg.apz, adT, &pzSkin) != 0 || pzSkin == nullptr)
        return ax_Fail(acName, 61, "gm_InterpolateCurvesByCubicSpline");
    sp_fic::SurfacePtr zSkin(pzSkin);
    // Lengthened along the edge so that a trace reaches past its ends.
    for (int iBnd = 3; iBnd <= 4; ++iBnd) {
        NF_SURFACE* pzOut = nullptr;
        // Boundaries 3 and 4 are the two v ends, each lengthened by half of dLength.
        if (gm_ExtendSurface3(adTol, zSkin.get(), iBnd, 0.5 * dLength, -1.0, 2, 0, 0, &pzOut, nullptr, nullptr,
                              nullptr, nullptr) != 0 ||
            pzOut == nullptr) {
            // A failed call may still have returned a surface, which is dropped. The skin keeps
            // its present length at that end, and the other end is still tried.
            sp_fic::SurfacePtr zDrop(pzOut);
            ax_Warn(acName, 0, "gm_ExtendSurface3");
            continue;
        }
        // The longer surface replaces the earlier one, so the second pass extends the result of
        // the first.
        zSkin.reset(pzOut);
    }
    *ppzSurface = zSkin.release();
    *pdMaxAngle = dMax;
    return 0;
}
