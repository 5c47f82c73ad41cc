/*
 * Cuts a cylindrical or conical face along the straight lines where its surface turns away from a
 * given direction, then sorts the pieces by side. The main function works on one reference circle
 * of the surface, finds up to two silhouette points there and keeps their angular parameters.
 * Those parameters go to st_BreakFaceAtParameters, which turns each into a generator line, has
 * st_CreateEdge make it a body edge and divides the face by the edges. With no parameter the same
 * path runs and the face is classified undivided. Callers' outputs are written last, after the
 * steps that can fail.
 */
#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_topology/face_division/st_AxArray.h"
#include "vuq_topology/illegal_face/KtpAutoNewElementDeleter.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_cluvmm.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Failed steps of st_DivideSilhouetteFaceCone.
enum : int {
    RC_SURFACE = 2,
    RC_TYPE = 3,
    RC_NOT_CONE = 10,
    RC_ANALYTIC = 11,
    RC_ANALYTIC_DATA = 12,
    RC_PARAMETER = 13,
    RC_ROTATION = 14,
    RC_CIRCLE = 15,
    RC_FACE_BOX = 16,
    RC_PARAMETER_TOL = 17,
    RC_SILHOUETTE_POINT = 21,
    RC_BREAK = 31,
    RC_DIRECTION = 42,
    // The code handed to the guard in all three public functions, for failures that are raised
    // instead of returned through ax_Fail.
    RC_EXCEPTION = 99,
};

// Distance tolerance used when the model's own tolerance 0 cannot be read.
const double TOL0_UNREAD = 0.01;

struct CurveFree {
    // The address taken is that of the operator's own copy of the pointer, so the smart pointer's
    // stored value is not touched.
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The generator line at the angular parameter: with u angular (rotation
// parameter 0) it runs along v.
NW_CURVE* st_GeneratorLine(const NF_SURFACE* pzSurface, int iRotation, double dValue)
{
    NW_CURVE* pz = nullptr;
    // An iso curve is named after the parameter it runs along, so the fixed value belongs to the
    // other one: with rotation 0 a fixed u gives a line running in v. The caller owns the curve
    // returned.
    const int iRc = iRotation == 1 ? nfUisoCv(pzSurface, dValue, &pz) : nfVisoCv(pzSurface, dValue, &pz);
    if (iRc != 0 || pz == nullptr) {
        nwFreNbs(&pz);
        AX_RAISE("nfUisoCv/nfVisoCv");
    }
    return pz;
}

// Copies a list into an ax_calloc block that is handed on to the caller. An empty list gives null,
// so a count of zero goes with a null array and null is not a sign of failure, which is raised
// instead.
AX_ELEMENT** st_NewArray(const std::vector<AX_ELEMENT*>& v)
{
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(static_cast<int>(v.size()), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    std::copy(v.begin(), v.end(), apz);
    return apz;
}

// The circle on which the silhouette is solved. One set of formulas serves both surface types,
// since an apex angle of 0 makes tan A, and with it the offset H, vanish.
struct st_Circle {
    double adCentre[3];
    double adAxis[3];  // from the apex towards the circle for a cone
    double dRadius;
    double dApexAngle;  // 0 for a cylinder
};

} // namespace

// Makes a free edge on the given curve, with the first edge of the face's first loop as template
// for the edge and curve records. The face therefore needs at least one loop whose first edge has
// a curve. The new edge gets its vertices here, and *ppzEdge is written only once that has
// succeeded.
int st_CreateEdge(const double adTol[3], AX_ELEMENT* pzFace, const NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("st_CreateEdge", int(RC_EXCEPTION), [&] {
        KXU_ASSERT(pzFace != 0 && pzCurve != 0 && ppzEdge != 0);
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzUvc) != 0 || pzUvc == nullptr)
            AX_RAISE("ax_GetLoopFirstUvc");
        AX_ELEMENT* pzTemplate = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzTemplate) != 0 || pzTemplate == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        AX_ELEMENT* pzTemplateCurve = nullptr;
        if (ax_GetEdgeCurve(pzTemplate, &pzTemplateCurve) != 0 || pzTemplateCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        AX_ELEMENT* pzNewCurve = nullptr;
        if (ax_CopyCurveSkeleton(pzTemplateCurve, 0, pzCurve, &pzNewCurve) != 0 || pzNewCurve == nullptr)
            AX_RAISE("ax_CopyCurveSkeleton");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CopyEdgeSkeleton(pzTemplate, pzNewCurve, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_CopyEdgeSkeleton");
        if (ax_CreateVertexForEdge(adTol, pzEdge) != 0)
            AX_RAISE("ax_CreateVertexForEdge");
        *ppzEdge = pzEdge;
        return 0;
    });
}

// Divides the face along generator lines at the given angular parameters. nParam may be 0, with
// adParam null, and the division then runs with an empty edge list. The array put in *pppzFace
// belongs to the caller.
int st_BreakFaceAtParameters(const double adTol[3], AX_ELEMENT* pzFace, int iRotation, int nParam,
                             const double* adParam, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return KXU_GUARD_RC("st_BreakFaceAtParameters", int(RC_EXCEPTION), [&] {
        KXU_ASSERT(pzFace != 0 && pnFace != 0 && pppzFace != 0);
        KXU_ASSERT(nParam >= 0 && (nParam == 0 || adParam != 0));
        // Iso edges that end in no face go on every way out.
        KtpAutoNewIsoEdgeDeleter zDeleter;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        std::vector<AX_ELEMENT*> vEdge;
        for (int i = 0; i < nParam; ++i) {
            // The line lives for one pass of the loop only and is freed after st_CreateEdge has
            // used it.
            const CurvePtr pzLine(st_GeneratorLine(pzSurface, iRotation, adParam[i]));
            AX_ELEMENT* pzEdge = nullptr;
            if (st_CreateEdge(adTol, pzFace, pzLine.get(), &pzEdge) != 0)
                AX_RAISE("st_CreateEdge");
            vEdge.push_back(pzEdge);
        }
        std::vector<AX_ELEMENT*> vFace;
        if (st_DivideFaceByEdges(adTol, pzFace, vEdge, 0, &vFace, nullptr) != 0)
            AX_RAISE("st_DivideFaceByEdges");
        // Allocated before either output is written, so a failed allocation leaves both as they
        // were.
        AX_ELEMENT** apzFace = st_NewArray(vFace);
        *pnFace = static_cast<int>(vFace.size());
        *pppzFace = apzFace;
        return 0;
    });
}

// The silhouette of a cylinder or a cone consists of generator lines: on the
// reference circle (radius R, centre P, axis N) the normal is perpendicular
// to the direction d where the circle's radial direction e satisfies
// e . d = tan A (N . d), A the apex angle (0 for a cylinder). With W the unit
// N x d and V = W x N (the part of d across the axis) this is
// e = (H V +- s W) / R with H = tan A cot(angle(N, d)) R and s^2 = R^2 - H^2.
int st_DivideSilhouetteFaceCone(AX_ELEMENT* pzFace, const double adDirection[3], int* pnFaceUp,
                                AX_ELEMENT*** pppzFaceUp, int* pnFaceLow, AX_ELEMENT*** pppzFaceLow)
{
    static const char* const acName = "st_DivideSilhouetteFaceCone";
    return KXU_GUARD_RC(acName, int(RC_EXCEPTION), [&] {
        KXU_ASSERT(pzFace != 0 && adDirection != 0 && pnFaceUp != 0 && pnFaceLow != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Serves below as the distance limit for points and arc lengths and as the scale of the
        // parameter steps.
        double dTol0 = TOL0_UNREAD;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            dTol0 = TOL0_UNREAD;

        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, RC_SURFACE, "ax_GetFaceSurfGeometryPtr");
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, RC_TYPE, "ac_GetNbfType");
        if (iType != NF_TYPE_CYLINDER && iType != NF_TYPE_CONE)
            return ax_Fail(acName, RC_NOT_CONE, "Not Cylinder or Cone");
        void* pvForm = nullptr;
        if (ac_GetNbfAnalytic(pzSurface, &pvForm) != 0 || pvForm == nullptr)
            return ax_Fail(acName, RC_ANALYTIC, "ac_GetNbfAnalytic");
        double adOrigin[3], adU[3], adV[3], adAxis[3];
        // dElement is the radius of a cylinder but the apex angle of a cone, measured between axis
        // and generator: atan(1/2) where the radius falls from 2 to 1 over a height of 2. For a
        // cone the origin is the apex, and the bottom and top heights count from it.
        double dElement = 0.0, dBegin = 0.0, dEnd = 0.0, dBottom = 0.0, dTop = 0.0;
        const int iForm =
            iType == NF_TYPE_CYLINDER
                ? ac_GetCylinderAll(static_cast<const NF_CYLINDER*>(pvForm), adOrigin, adU, adV, adAxis, &dElement,
                                    &dBegin, &dEnd, &dBottom, &dTop)
                : ac_GetConeAll(static_cast<const NF_CONE*>(pvForm), adOrigin, adU, adV, adAxis, &dElement, &dBegin,
                                &dEnd, &dBottom, &dTop);
        if (iForm != 0)
            return ax_Fail(acName, RC_ANALYTIC_DATA, iType == NF_TYPE_CYLINDER ? "ac_GetCylinderAll" : "ac_GetConeAll");
        // 0 means that u is the angular parameter, 1 that v is. Every later choice between u and v
        // depends on it, so other values are refused.
        int iRotation = -1;
        if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
            return ax_Fail(acName, RC_ROTATION, "ac_GetNbfRotationParam");
        if (iRotation != 0 && iRotation != 1)
            return ax_Fail(acName, RC_CIRCLE, "Bad analytic data");

        // The circle at the end of the surface; for a cone the larger end,
        // with the axis turned to point from the apex towards it.
        st_Circle zCircle{};
        double c = dBottom;
        std::copy(adAxis, adAxis + 3, zCircle.adAxis);
        if (iType == NF_TYPE_CYLINDER) {
            zCircle.dRadius = dElement;
        } else {
            zCircle.dApexAngle = dElement;
            // The sign of the axis matters for a cone: reversing it reverses H and would move the
            // lines to the opposite side of the circle. Height and axis change sign together here,
            // so the centre stays at the origin plus dTop times the original axis.
            if (std::fabs(dTop) > std::fabs(dBottom)) {
                c = -dTop;
                for (double& d : zCircle.adAxis)
                    d = -d;
            }
            // At 4 from the apex with tan A = 1/2 the radius is 2.
            zCircle.dRadius = std::fabs(c) * std::tan(dElement);
        }
        for (int k = 0; k < 3; ++k)
            zCircle.adCentre[k] = adOrigin[k] + c * zCircle.adAxis[k];

        // Two ranges are needed: the surface's own, to find the end carrying the reference circle,
        // and the face's box below, to tell whether a line can cross the face.
        double dUA = 0, dUB = 0, dVA = 0, dVB = 0;
        if (gm_GetSurfParamRange(pzSurface, &dUA, &dUB, &dVA, &dVB) != 0)
            return ax_Fail(acName, RC_PARAMETER, "gm_GetSurfParamRange");
        double dUMin = 0, dUMax = 0, dVMin = 0, dVMax = 0;
        if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, AX_UVMM_MODE_NO_MARGIN, &dUMin, &dUMax, &dVMin, &dVMax) != 0)
            return ax_Fail(acName, RC_FACE_BOX, "ax_CalculateUVMinMaxOfFace2");
        // The surface's parameter steps scaled from the library's point
        // tolerance to the model's; without a point tolerance there is no
        // scale.
        double adPair[2] = {0, 0};
        // Written as a negated comparison so that a NaN is refused too.
        if (nfGetTol(adPair, nullptr) != 0 || !(adPair[0] > 0.0))
            return ax_Fail(acName, RC_PARAMETER_TOL, "point tolerance of the NURBS library is 0");
        double dParU = 0, dParV = 0;
        if (nfParTol(pzSurface, &dParU, &dParV) != 0)
            return ax_Fail(acName, RC_PARAMETER_TOL, "nfParTol");
        // With a library tolerance of 0.001 and dTol0 = 0.01 the steps grow tenfold.
        dParU *= dTol0 / adPair[0];
        dParV *= dTol0 / adPair[0];

        // Stays empty when there is no silhouette or its lines miss the interior of the face.
        std::vector<double> vParam;
        double adW[3] = {0, 0, 0};
        double adCross[3];
        hx::Cross(zCircle.adAxis, adDirection, adCross);
        // An axis along the direction has no silhouette.
        if (hxVecUnt(adTol[1], adCross, adW) == 0) {
            // Which end of the surface lies on the reference circle.
            double adUv[2] = {0, 0};
            bool bFound = false;
            // Two opposite corners are enough: between them they take both ends of u and both ends
            // of v, whichever of the two runs along the axis. The corner whose foot on the axis
            // meets the circle's centre gives the fixed parameter for the iso curve.
            for (const auto& uv : {std::array<double, 2>{dUA, dVA}, std::array<double, 2>{dUB, dVB}}) {
                double adPoint[3] = {0, 0, 0};
                if (ax_sfvect(adTol, 0, uv[0], uv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
                    return ax_Fail(acName, RC_ROTATION, "ax_sfvect");
                double adFoot[3] = {0, 0, 0};
                double dDistance = 0.0;
                if (hxVecPtL(adTol[1], adPoint, adOrigin, zCircle.adAxis, adFoot, &dDistance) != 0)
                    return ax_Fail(acName, RC_CIRCLE, "hxVecPtL");
                if (hx::Dist(adFoot, zCircle.adCentre) < dTol0) {
                    adUv[0] = uv[0];
                    adUv[1] = uv[1];
                    bFound = true;
                    break;
                }
            }
            if (!bFound)
                return ax_Fail(acName, RC_PARAMETER, "Inconsistent parameter");
            NW_CURVE* pzCircleRaw = nullptr;
            const int iIso = iRotation == 0 ? nfUisoCv(pzSurface, adUv[1], &pzCircleRaw)
                                            : nfVisoCv(pzSurface, adUv[0], &pzCircleRaw);
            // Takes ownership before the status is tested, so a curve delivered along with an
            // error is freed as well.
            const CurvePtr pzCircle(pzCircleRaw);
            if (iIso != 0 || !pzCircle)
                return ax_Fail(acName, RC_CIRCLE, "nfUisoCv/nfVisoCv");
            double t0 = 0, t1 = 0;
            // The curve keeps the surface's angular parameter, which is why t can be compared with
            // the face's box and later used as the parameter of a generator line.
            if (gm_GetCurveParamRange(pzCircle.get(), &t0, &t1) != 0)
                return ax_Fail(acName, RC_SILHOUETTE_POINT, "gm_GetCurveParamRange");

            const double dTheta = hxVecAng(adTol[1], adDirection, zCircle.adAxis);
            const double R = zCircle.dRadius;
            // The first tangent is the cotangent of dTheta, written so that a direction square to
            // the axis gives 0. For direction (1, 0, 1), axis (0, 0, -1), tan A = 1/2 and R = 2,
            // dTheta is 135 degrees and H = -1 * 1/2 * 2 = -1. The length of the direction does
            // not enter.
            const double H = std::tan(0.5 * M_PI - dTheta) * std::tan(zCircle.dApexAngle) * R;
            // When |H| reaches R the normals do not change side: direction (1, 0, -3) on the same
            // cone gives H = 3 against R = 2, so nothing is cut. Equality would make both lines
            // coincide at s = 0.
            if (std::fabs(H) < R) {
                double adAcross[3];
                hx::Cross(adW, zCircle.adAxis, adAcross);
                const double s = std::sqrt(R * R - H * H);
                const double dMin = iRotation == 0 ? dUMin : dVMin;
                const double dMax = iRotation == 0 ? dUMax : dVMax;
                const double dPar = iRotation == 0 ? dParU : dParV;
                // In the example s = sqrt(4 - 1), W = (0, -1, 0) and the points are (-1, -sqrt 3)
                // and (-1, sqrt 3), at 240 and 120 degrees.
                for (const double dSign : {1.0, -1.0}) {
                    double adPoint[3];
                    for (int k = 0; k < 3; ++k)
                        adPoint[k] = zCircle.adCentre[k] + H * adAcross[k] + dSign * s * adW[k];
                    double t = 0.0, dDistance = 0.0;
                    if (ax_cvprp0(adTol, adTol[2], pzCircle.get(), adPoint, &t, nullptr, &dDistance) != 0)
                        return ax_Fail(acName, RC_SILHOUETTE_POINT, "ax_cvprp0");
                    // The distance drops points off the curve, as when the surface covers only
                    // part of a turn. The parameter must lie inside the face's box by more than
                    // one step, since a line on its side would divide nothing: a half cylinder
                    // from 0 to pi with direction y has both lines on its sides and stays whole.
                    if (!(dDistance < dTol0) || !(t > dMin + dPar) || !(t < dMax - dPar))
                        continue;
                    double dBefore = 0.0, dAfter = 0.0;
                    if (ax_CalculatePartCurveLengthByPassPoints(adTol, pzCircle.get(), t0, t, &dBefore) != 0 ||
                        ax_CalculatePartCurveLengthByPassPoints(adTol, pzCircle.get(), t, t1, &dAfter) != 0)
                        return ax_Fail(acName, RC_SILHOUETTE_POINT, "ax_CalculatePartCurveLengthByPassPoints");
                    // Also drops a line at either end of the surface itself, measured as arc
                    // length because a parameter step says nothing about distance in space.
                    if (dBefore > dTol0 && dAfter > dTol0)
                        vParam.push_back(t);
                }
                // The two signs need not give ascending parameters, as the 240 and 120 degrees
                // above show.
                std::sort(vParam.begin(), vParam.end());
            }
        }

        StAxArray<AX_ELEMENT*> zFace;
        // No edge has been made before this call, so the earlier returns leave none behind.
        if (st_BreakFaceAtParameters(adTol, pzFace, iRotation, static_cast<int>(vParam.size()), vParam.data(),
                                     &zFace.n, &zFace.p) != 0)
            return ax_Fail(acName, RC_BREAK, "st_BreakFaceAtParameters");
        std::vector<AX_ELEMENT*> vUp, vLow;
        for (AX_ELEMENT* pzPiece : zFace) {
            bool bUp = false;
            // One answer per piece is enough because the cuts lie where the normal changes side.
            // Pieces whose normals are square to the direction throughout are still put on one
            // side: a cylinder seen along its axis counts as low.
            if (st_CheckFaceDirection(pzPiece, adDirection, nullptr, &bUp) != 0)
                return ax_Fail(acName, RC_DIRECTION, "st_CheckFaceDirection");
            (bUp ? vUp : vLow).push_back(pzPiece);
        }
        // Hold both arrays until the second one exists. The counts and pointers are then set
        // together, with no failing step between them. A caller that passes null for an array gets
        // the count alone.
        StAxArray<AX_ELEMENT*> zUp, zLow;
        if (pppzFaceUp != nullptr)
            zUp.p = st_NewArray(vUp);
        if (pppzFaceLow != nullptr)
            zLow.p = st_NewArray(vLow);
        *pnFaceUp = static_cast<int>(vUp.size());
        *pnFaceLow = static_cast<int>(vLow.size());
        if (pppzFaceUp != nullptr)
            *pppzFaceUp = zUp.Release();
        if (pppzFaceLow != nullptr)
            *pppzFaceLow = zLow.Release();
        return 0;
    });
}
