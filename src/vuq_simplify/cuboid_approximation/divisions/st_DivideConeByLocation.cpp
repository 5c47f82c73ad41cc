/*
 * Cuts the conical faces of a body into pieces small enough for the deviation tolerance. The pass
 * over the body first copies the plane data of the S-faces onto their cone faces and notes the
 * face ids, then divides one face after the other and finally treats the attributes of the new
 * edges and faces. How a face is cut depends on the main direction of the cone's axis, on the
 * normal axis in the face's plane data and on how steep the cone is. Failed kernel calls raise and
 * end the function with 99, which the pass over the body logs before going on.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideConeByLocation.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/check/gm_CalcMMBoxFromPolygon.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const char* const ST_STEP = "st_DivideSFaceByLocationSpecialCaseAllInBody";

// Element kinds as the index query and the search by id expect them.
enum : int { ST_KIND_EDGE = 2, ST_KIND_FACE = 6 };
// Analytic-form types of surfaces.
enum : int { ST_NBF_CYLINDER = 2, ST_NBF_CONE = 3, ST_NBF_SPHERE = 4, ST_NBF_TORUS = 5, ST_NBF_REVOLUTION = 6 };

// Turns a nonzero return code into a raise under the callee's name, which the guard around each
// public function reports as 99. A code such as -1 for "not applicable" raises as well, so callers
// that accept it must test it themselves.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// Owner of an iso-curve. It may be destroyed while still empty, when the call that should fill it
// raises, hence the null test.
struct StCurve {
    NW_CURVE* pz = nullptr;
    StCurve() = default;
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
    }
};

using StParams = qfarr::ParamList;

// The box of a curve sampled with as many points per knot span as its
// order (twice that when rational).
void SampledBox(const double adTol[3], NW_CURVE* pzCurve, double adBox[6])
{
    int iOrder = 0, bRational = 0;
    Must(ac_GetNbcOrder(pzCurve, &iOrder), "ac_GetNbcOrder");
    Must(ac_GetNbcRational(pzCurve, &bRational), "ac_GetNbcRational");
    StParams zParam;
    // A rational curve of order 3 gets 6 samples per knot span. The box is that of the sample
    // points, so an arc may bulge slightly beyond it between two of them.
    Must(gm_SamplePointsOnCurve(adTol[1], pzCurve, bRational ? 2 * iOrder : iOrder, &zParam.n, &zParam.ad),
         "gm_SamplePointsOnCurve");
    std::vector<double> vPoint;
    const double adTol2[2] = {adTol[0], adTol[1]};
    for (int i = 0; i < zParam.n; ++i) {
        double ad[3] = {0, 0, 0};
        Must(ax_gtptvc(adTol2, 0, zParam.ad[i], pzCurve, ad, nullptr, nullptr), "ax_gtptvc");
        vPoint.insert(vPoint.end(), ad, ad + 3);
    }
    Must(gm_CalcMMBoxFromPolygon(static_cast<int>(vPoint.size() / 3), vPoint.data(), adBox),
         "gm_CalcMMBoxFromPolygon");
}

// The height along the unit axis d through o of a point.
double Height(const double adO[3], const double adD[3], const double adP[3])
{
    return (adP[0] - adO[0]) * adD[0] + (adP[1] - adO[1]) * adD[1] + (adP[2] - adO[2]) * adD[2];
}

// The parameters inside the range of a curve round the axis (axis
// direction e through o) where it crosses the two axis planes through the
// axis: a tread then has its radial edges along main axes.
std::vector<double> AxisPlaneCrossings(const double adTol[3], NW_CURVE* pzCurve, int eAxisDir, const double adO[3])
{
    double t0 = 0.0, t1 = 0.0;
    Must(ac_GetNbcParamRange(pzCurve, &t0, &t1), "ac_GetNbcParamRange");
    const double adTol2[2] = {adTol[0], adTol[1]};
    // Signed distance of the curve point from the plane through o on which coordinate c is
    // constant; a change of sign means the curve crosses that plane.
    auto at = [&](double t, int c) {
        double ad[3] = {0, 0, 0};
        Must(ax_gtptvc(adTol2, 0, t, pzCurve, ad, nullptr, nullptr), "ax_gtptvc");
        return ad[c] - adO[c];
    };
    std::vector<double> v;
    // Two crossings of one plane within the same step would cancel out and be missed. On an arc
    // round the axis they lie half a turn apart, far more than one step.
    const int nStep = 64;
    // Crossings this close to an end are dropped, since a cut there would split off a strip of
    // practically no width.
    const double dEnd = 1e-6 * (t1 - t0);
    for (int c = 0; c < 3; ++c) {
        if (c == eAxisDir)
            continue;
        // A curve that starts exactly on a plane has fa = 0 and yields nothing in its first step;
        // that point is an end of the range anyway.
        double ta = t0, fa = at(ta, c);
        for (int k = 1; k <= nStep; ++k) {
            const double tb = t0 + (t1 - t0) * k / nStep, fb = at(tb, c);
            // A crossing at a step's end (an arc through the plane at a
            // knot) is taken by the step that ends there, from either side.
            if (fa != 0.0 && ((fa < 0.0) != (fb < 0.0) || fb == 0.0)) {
                // Bisection: lo stays on the side of the step's start, and 60 halvings shrink the
                // interval to the resolution of a double. When the crossing is at tb itself, the
                // interval closes in on tb.
                double lo = ta, hi = tb, flo = fa;
                for (int i = 0; i < 60; ++i) {
                    const double m = 0.5 * (lo + hi), fm = at(m, c);
                    if ((fm < 0.0) == (flo < 0.0)) {
                        lo = m;
                        flo = fm;
                    } else {
                        hi = m;
                    }
                }
                const double t = 0.5 * (lo + hi);
                if (t - t0 > dEnd && t1 - t > dEnd)
                    v.push_back(t);
            }
            // The step's end becomes the next start. A value of 0 handed on this way is not taken
            // again, so a crossing on a step boundary counts once.
            ta = tb;
            fa = fb;
        }
    }
    // The crossings of the two planes were collected one plane after the other and interleave
    // along the curve.
    std::sort(v.begin(), v.end());
    return v;
}

// Breaks every edge of the faces that runs round the axis (unit direction
// d through o: its ends and middle at one height) into pieces no longer
// than dLength. Each piece becomes an edge of the S-brep of its own, so a
// step across it gets a wall of its own along the piece's chord.
void BreakEdgesRoundTheAxis(const double adTol[3], const std::vector<AX_ELEMENT*>& vFace, const double adO[3],
                            const double adD[3], double dLength)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
    Must(iRc, "ax_CollectAllEdgeInFaces");
    const double adTol2[2] = {adTol[0], adTol[1]};
    for (AX_ELEMENT* pzEdge : vEdge) {
        NW_CURVE* pzCurve = nullptr;
        Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
        // An edge without a curve of its own has nothing to measure and is left whole.
        if (pzCurve == nullptr)
            continue;
        double t0 = 0.0, t1 = 0.0;
        Must(ac_GetNbcParamRange(pzCurve, &t0, &t1), "ac_GetNbcParamRange");
        double adA[3], adB[3], adM[3];
        Must(ax_gtptvc(adTol2, 0, t0, pzCurve, adA, nullptr, nullptr), "ax_gtptvc");
        Must(ax_gtptvc(adTol2, 0, t1, pzCurve, adB, nullptr, nullptr), "ax_gtptvc");
        Must(ax_gtptvc(adTol2, 0, 0.5 * (t0 + t1), pzCurve, adM, nullptr, nullptr), "ax_gtptvc");
        // An edge along a generatrix climbs, so its ends differ in height and it is skipped. The
        // middle is tested as well because an edge can leave the height of its ends and come back
        // to it.
        const double h = Height(adO, adD, adA);
        if (std::fabs(Height(adO, adD, adB) - h) > adTol[0] || std::fabs(Height(adO, adD, adM) - h) > adTol[0])
            continue;
        double dCurve = 0.0;
        Must(ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dCurve), "ax_CalculateCurveLengthByPassPoints");
        // A length of 10 with pieces of at most 3 gives 4 pieces of 2.5. The negated test also
        // skips a NaN, which a zero length divided by a zero limit would give.
        const double m = std::ceil(dCurve / dLength);
        if (!(m >= 2.0))
            continue;
        // Limited while still a double, because converting a value outside the range of int is
        // undefined. Where the limit takes effect, the pieces are longer than dLength.
        const int nPiece = static_cast<int>(std::min(m, static_cast<double>(ST_MAX_CONE_DIV_COUNT)));
        // Equal lengths, not equal steps of the parameter: an arc's
        // parameter runs faster in its middle, where equal steps would give
        // pieces longer than the length asked for.
        constexpr int kSamplesPerPiece = 32;
        const int nSample = kSamplesPerPiece * nPiece;
        // vS[i] is the length of the chord chain from the curve's start to sample i, so vS[0] is 0
        // and the last entry stands for the whole length.
        std::vector<double> vS(static_cast<size_t>(nSample) + 1, 0.0);
        double adPrev[3] = {adA[0], adA[1], adA[2]};
        for (int i = 1; i <= nSample; ++i) {
            double adP[3];
            Must(ax_gtptvc(adTol2, 0, t0 + (t1 - t0) * i / nSample, pzCurve, adP, nullptr, nullptr), "ax_gtptvc");
            vS[static_cast<size_t>(i)] = vS[static_cast<size_t>(i) - 1] +
                                          std::sqrt((adP[0] - adPrev[0]) * (adP[0] - adPrev[0]) +
                                                    (adP[1] - adPrev[1]) * (adP[1] - adPrev[1]) +
                                                    (adP[2] - adPrev[2]) * (adP[2] - adPrev[2]));
            std::copy(adP, adP + 3, adPrev);
        }
        std::vector<double> vT;
        size_t i = 1;
        for (int k = 1; k < nPiece; ++k) {
            // Length at which cut k belongs. These targets grow with k, so i carries on from the
            // previous cut and need not start again.
            const double s = vS.back() * k / nPiece;
            while (i < vS.size() - 1 && vS[i] < s)
                ++i;
            // Linear between two samples: with lengths 0, 1 and 3 and a target of 2, i is 2 and f
            // is 0.5, so the cut lies 1.5 sample steps from the start. Two samples at the same
            // length would divide by zero, hence the fallback to 0.
            const double ds = vS[i] - vS[i - 1], f = ds > 0.0 ? (s - vS[i - 1]) / ds : 0.0;
            vT.push_back(t0 + (t1 - t0) * (static_cast<double>(i - 1) + f) / nSample);
        }
        AX_ELEMENT* pz = pzEdge;
        // The parameters all refer to the unbroken curve, so the cuts go in with a single call.
        Must(ax_brkedg2(&pz, static_cast<int>(vT.size()), vT.data(), -1.0, nullptr, nullptr), "ax_brkedg2");
    }
}

} // namespace

// Gives the number of cuts, which is one less than the number of strips. An extent of 10 with
// tolerance 3 gives 3 cuts and 4 strips of 2.5. With plane location 1 half the extent counts: 5 /
// 3 gives 1 cut and 2 strips of 5, whose halves of 2.5 are again below the tolerance.
int st_CalcConeDivisionCount(double dExtent, double dTolDeviation, uint32_t iPlanePointLocation)
{
    // Zero, negative and infinite values give no cuts; the negated comparisons let a NaN end here
    // too.
    if (!(dTolDeviation > 0.0) || !std::isfinite(dTolDeviation) || !(dExtent > 0.0) || !std::isfinite(dExtent))
        return 0;
    const double e = iPlanePointLocation == 1 ? 0.5 * dExtent : dExtent;
    // In double: a long face over a fine tolerance would overflow an int
    // and ask for millions of strips.
    const double n = std::floor(e / dTolDeviation);
    return static_cast<int>(std::min(n, static_cast<double>(ST_MAX_CONE_DIV_COUNT)));
}

// Returns 0 with the axis, -1 when the surface is none of the five types with a rotation axis, and
// 99 on failure. adOrigin may be null when only the direction is wanted.
int st_GetRotationAxisOfNbf(NF_SURFACE* pzSurface, double adVecN[3], double adOrigin[3])
{
    return KxuLogReturn("st_GetRotationAxisOfNbf", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(adVecN);
        AX_CHECK(pzSurface);
        int iType = 0;
        Must(ac_GetNbfType(pzSurface, &iType), "ac_GetNbfType");
        // Relies on the five types having consecutive values from cylinder to revolution.
        if (iType < ST_NBF_CYLINDER || iType > ST_NBF_REVOLUTION)
            return -1;
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        // The analytic form has to be attached before it can be read; a form that is still null
        // afterwards raises.
        Must(gm_AttachAnalyticSurface(adTol, pzSurface), "gm_AttachAnalyticSurface");
        void* pForm = nullptr;
        Must(ac_GetNbfAnalytic(pzSurface, &pForm), "ac_GetNbfAnalytic");
        AX_CHECK(pForm);
        // Only the origin adO and the axis adN are used; the rest is there because the getters
        // fill it.
        double adO[3], adU[3], adV[3], adN[3], d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0, d6 = 0;
        switch (iType) {
        case ST_NBF_CYLINDER:
            Must(ac_GetCylinderAll(static_cast<NF_CYLINDER*>(pForm), adO, adU, adV, adN, &d1, &d2, &d3, &d4, &d5),
                 "ac_GetCylinderAll");
            break;
        case ST_NBF_CONE:
            Must(ac_GetConeAll(static_cast<NF_CONE*>(pForm), adO, adU, adV, adN, &d1, &d2, &d3, &d4, &d5),
                 "ac_GetConeAll");
            break;
        case ST_NBF_SPHERE:
            Must(ac_GetSphereAll(static_cast<NF_SPHERE*>(pForm), adO, adU, adV, adN, &d1, &d2, &d3, &d4, &d5),
                 "ac_GetSphereAll");
            break;
        case ST_NBF_TORUS:
            Must(ac_GetTorusAll(static_cast<NF_TORUS*>(pForm), adO, adU, adV, adN, &d1, &d2, &d3, &d4, &d5, &d6),
                 "ac_GetTorusAll");
            break;
        default: {
            // Only a revolution can get here, since the range test above stopped everything
            // outside the five types. The profile curve is fetched but plays no part in the axis.
            NW_CURVE* pzProfile = nullptr;
            Must(ac_GetRevolutionAll(static_cast<NF_REVOLUTION*>(pForm), adO, adU, adV, adN, &pzProfile, &d1, &d2,
                                     &d3, &d4),
                 "ac_GetRevolutionAll");
            break;
        }
        }
        // Handed on with the length it was read with. Callers that need a unit vector divide by
        // that length themselves.
        std::copy(adN, adN + 3, adVecN);
        if (adOrigin != nullptr)
            std::copy(adO, adO + 3, adOrigin);
        return 0;
    });
}

// Gives the absolute change of radius and of height between the two ends of the generatrix. This
// is a straight line on a cone, so its ends are enough. Returns -1 for a surface that is not a
// cone and 99 on failure.
int st_GetConeGeneratrixChange(NF_SURFACE* pzSurface, double* pdRadial, double* pdAxial)
{
    return KxuLogReturn("st_GetConeGeneratrixChange", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzSurface != nullptr && pdRadial != nullptr && pdAxial != nullptr);
        int iType = 0;
        Must(ac_GetNbfType(pzSurface, &iType), "ac_GetNbfType");
        if (iType != ST_NBF_CONE)
            return -1;
        double adAxis[3] = {0, 0, 0}, adOrigin[3] = {0, 0, 0};
        Must(st_GetRotationAxisOfNbf(pzSurface, adAxis, adOrigin), "st_GetRotationAxisOfNbf");
        const double dAxis = std::sqrt(adAxis[0] * adAxis[0] + adAxis[1] * adAxis[1] + adAxis[2] * adAxis[2]);
        AX_CHECK(dAxis > 0.0);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        int r = 0;
        // r tells which parameter runs round the axis, 0 for u and 1 for v.
        Must(ac_GetNbfRotationParam(pzSurface, &r), "ac_GetNbfRotationParam");
        AX_CHECK(r == 0 || r == 1);
        double adRange[2][2] = {{0, 0}, {0, 0}};
        Must(gm_GetSurfParamRange(pzSurface, &adRange[0][0], &adRange[0][1], &adRange[1][0], &adRange[1][1]),
             "gm_GetSurfParamRange");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // The generatrix: the rotation parameter held at its minimum.
        StCurve zGen;
        // Mode 1 holds u fixed and mode 2 holds v, so this choice fixes the rotating parameter and
        // leaves the curve running along the slope.
        Must(nfNbsUvv(&zTol, r == 0 ? 1 : 2, adRange[0][0], adRange[1][0], pzSurface, &zGen.pz), "nfNbsUvv");
        AX_CHECK(zGen.pz);
        double t0 = 0.0, t1 = 0.0;
        Must(ac_GetNbcParamRange(zGen.pz, &t0, &t1), "ac_GetNbcParamRange");
        const double adTol2[2] = {adTol[0], adTol[1]};
        double adHeight[2] = {0, 0}, adRadius[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            double adP[3] = {0, 0, 0};
            Must(ax_gtptvc(adTol2, 0, k == 0 ? t0 : t1, zGen.pz, adP, nullptr, nullptr), "ax_gtptvc");
            double adD[3], h = 0.0;
            for (int c = 0; c < 3; ++c) {
                adD[c] = adP[c] - adOrigin[c];
                // Splits the point into its height along the axis and the rest across it. With the
                // z axis through the origin, the point (3, 4, 7) has height 7 and radius 5.
                // Dividing by dAxis makes this right for an axis of any length.
                h += adD[c] * adAxis[c] / dAxis;
            }
            double q = 0.0;
            for (int c = 0; c < 3; ++c) {
                const double e = adD[c] - h * adAxis[c] / dAxis;
                q += e * e;
            }
            adHeight[k] = h;
            adRadius[k] = std::sqrt(q);
        }
        *pdRadial = std::fabs(adRadius[1] - adRadius[0]);
        *pdAxial = std::fabs(adHeight[1] - adHeight[0]);
        return 0;
    });
}

// The cones that st_IsConeOfWalls turns down. That includes a cone whose generatrix could not be
// measured, because the other function answers false for it.
bool st_IsConeOfTreads(NF_SURFACE* pzSurface)
{
    int iType = 0;
    return pzSurface != nullptr && ac_GetNbfType(pzSurface, &iType) == 0 && iType == ST_NBF_CONE &&
           !st_IsConeOfWalls(pzSurface);
}

bool st_IsConeOfWalls(NF_SURFACE* pzSurface)
{
    int iType = 0;
    if (pzSurface == nullptr || ac_GetNbfType(pzSurface, &iType) != 0 || iType != ST_NBF_CONE)
        return false;
    // A radius change of 6 over a height of 4 is just within the ratio of 1.5 and counts as walls;
    // over a height of 3 the bound is 4.5 and it does not. The factor just above 1 keeps a cone
    // exactly at the ratio from being turned down by rounding.
    double dRadial = 0.0, dAxial = 0.0;
    if (st_GetConeGeneratrixChange(pzSurface, &dRadial, &dAxial) != 0) {
        // The question is answered with false rather than an error, so the failure is logged and
        // cleared here.
        ax_ErrorClear("st_IsConeOfWalls", 99, "st_GetConeGeneratrixChange", ST_FILE, __LINE__);
        return false;
    }
    // Flatter still, the rings of walls grow lower than the steps the
    // approximation keeps (a radius change of twice the height ends with
    // faces off the main axes).
    return dRadial <= 1.5 * dAxial * (1.0 + 1e-6);
}

// Needs plane data on the face, which the pass over the body sets beforehand; without it the
// function fails with 99. There are three cases: a steep cone whose axis lies across the normal is
// cut both ways, a cone whose axis runs along the normal is cut into rings, and a flatter cone
// across the normal is cut round the axis only. A face that needs no cut is left whole and gives
// 0.
int st_DivideConeByLocation(AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_DivideConeByLocation", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzFace != nullptr && pzOpt != nullptr);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        // Comes before the surface pointer and its parameter range are read, as the cuts are
        // placed within the range found after this call.
        Must(ax_trmsrf2(pzFace, AX_TRMSRF_MODE_FINISH), "ax_trmsrf2");
        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        AX_CHECK(pzSurface);
        double adAxis[3] = {0, 0, 0}, adOrigin[3] = {0, 0, 0};
        Must(st_GetRotationAxisOfNbf(pzSurface, adAxis, adOrigin), "st_GetRotationAxisOfNbf");
        // Index of the main axis the cone's axis follows, comparable with eNormal below.
        const int eAxisDir = st_GetPrimaryDirectionOfVector(adAxis);
        double adPnt[3], adBox[6];
        int eNormal = -1, iSign = 0;
        if (GetFacePlaneData(pzFace, adPnt, adBox, &eNormal, &iSign) != 0)
            AX_RAISE("Util::GetFacePlaneData");
        AX_CHECK(eNormal >= 0 && eNormal < 3);
        int r = 0;
        Must(ac_GetNbfRotationParam(pzSurface, &r), "ac_GetNbfRotationParam");
        AX_CHECK(r == 0 || r == 1);
        double adRange[2][2] = {{0, 0}, {0, 0}}; // [u or v][start, end]
        Must(gm_GetSurfParamRange(pzSurface, &adRange[0][0], &adRange[0][1], &adRange[1][0], &adRange[1][1]),
             "gm_GetSurfParamRange");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // An iso-curve at parameter t of direction d (0 u, 1 v) held fixed.
        auto iso = [&](int d, double t, StCurve& z) {
            const double u = d == 0 ? t : adRange[0][0], v = d == 1 ? t : adRange[1][0];
            Must(nfNbsUvv(&zTol, d == 0 ? 1 : 2, u, v, pzSurface, &z.pz), "nfNbsUvv");
            AX_CHECK(z.pz);
        };

        // The sampled box of the longer of the two boundary arcs around the
        // axis.
        auto longerArcBox = [&](double ad[6]) {
            // s is the parameter along the slope. Held at its start and its end, it gives the two
            // arcs that bound the cone. Near the apex one of them shrinks towards a point, so the
            // longer one has to stand for the extent.
            const int s = 1 - r;
            StCurve aArc[2];
            double adLength[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                iso(s, adRange[s][k], aArc[k]);
                Must(ax_CalculateCurveLengthByPassPoints(adTol, aArc[k].pz, &adLength[k]),
                     "ax_CalculateCurveLengthByPassPoints");
            }
            SampledBox(adTol, aArc[adLength[1] > adLength[0] ? 1 : 0].pz, ad);
        };
        int n = 0, eDir = 0, nAlong = 0;
        std::vector<double> vRound;
        bool bTreads = false;
        if (eAxisDir != eNormal && st_IsConeOfWalls(pzSurface)) {
            // Around the axis by the longer arc's extent across the axis,
            // along it by the change of radius: each piece's wall then
            // stands within the tolerance over the piece's bow and slope.
            double ad[6];
            longerArcBox(ad);
            double dAcross = 0.0;
            // The larger of the two extents across the axis counts; the one along the axis is left
            // out.
            for (int c = 0; c < 3; ++c)
                if (c != eAxisDir)
                    dAcross = std::max(dAcross, ad[c + 3] - ad[c]);
            // A quarter arc of radius 10 extends 10 both ways; with a tolerance of 4 and a plane
            // location other than 1 that gives 2 cuts and 3 pieces.
            n = st_CalcConeDivisionCount(dAcross, pzOpt->m_dTolDeviation, pzOpt->m_nParamD);
            // Cuts at fixed values of the rotating parameter run along the slope and divide the
            // face round the axis.
            eDir = r;
            double dRadial = 0.0, dAxial = 0.0;
            Must(st_GetConeGeneratrixChange(pzSurface, &dRadial, &dAxial), "st_GetConeGeneratrixChange");
            // The 0 makes the whole change of radius count, whatever plane location the options
            // ask for.
            nAlong = st_CalcConeDivisionCount(dRadial, pzOpt->m_dTolDeviation, 0);
        } else if (eAxisDir == eNormal) {
            // A generatrix: the rotation parameter held at its minimum.
            StCurve zGen;
            iso(r, adRange[r][0], zGen);
            double ad[6];
            Must(gm_Get3DBoxOfCurveCpt(adTol[1], adTol[0], zGen.pz, ad), "gm_Get3DBoxOfCurveCpt");
            // What counts is the rise along the normal: a rise of 5 with tolerance 2 gives 2 cuts
            // and 3 rings.
            n = st_CalcConeDivisionCount(ad[eNormal + 3] - ad[eNormal], pzOpt->m_dTolDeviation, pzOpt->m_nParamD);
            // Cuts at fixed values of the slope parameter run round the axis.
            eDir = 1 - r;
            if (st_IsConeOfTreads(pzSurface)) {
                bTreads = true;
                StCurve zArc;
                // One arc is enough, because a value of the rotating parameter stands for the same
                // direction round the axis all along the slope.
                iso(1 - r, adRange[1 - r][0], zArc);
                vRound = AxisPlaneCrossings(adTol, zArc.pz, eAxisDir, adOrigin);
            }
        } else {
            double ad[6];
            longerArcBox(ad);
            const double adExtent[3] = {ad[3] - ad[0], ad[4] - ad[1], ad[5] - ad[2]};
            const int p = st_GetPrimaryDirectionOfVector(adExtent);
            // When the arc extends mainly along the normal, n stays 0 and the face is not cut.
            if (p != eNormal)
                n = st_CalcConeDivisionCount(adExtent[p], pzOpt->m_dTolDeviation, pzOpt->m_nParamD);
            eDir = r;
        }
        // A cone of treads goes on even without cuts, because its edges round the axis may still
        // need breaking.
        if (n < 1 && nAlong < 1 && !bTreads)
            return 0;
        // Equal steps of parameter direction d, m cuts.
        auto steps = [&](int d, int m) {
            std::vector<double> v;
            // m cuts make m + 1 equal strips, and the ends of the range are left out: a range from
            // 0 to 6 with 2 cuts gives 2 and 4. For m = 0 the list is empty.
            const double dMin = adRange[d][0], dStep = (adRange[d][1] - dMin) / (m + 1);
            for (int k = 1; k <= m; ++k)
                v.push_back(dMin + k * dStep);
            return v;
        };
        // vParam belongs to direction eDir and vAlong to the other one. Treads take the crossings
        // with the axis planes there instead of equal steps.
        const std::vector<double> vParam = steps(eDir, n), vAlong = bTreads ? vRound : steps(1 - eDir, nAlong);
        // The break call wants u before v, so the two lists swap places when eDir is v.
        const std::vector<double>& vU = eDir == 0 ? vParam : vAlong;
        const std::vector<double>& vV = eDir == 0 ? vAlong : vParam;
        // Starts with the face itself, so that the edges of an uncut tread are broken as well.
        std::vector<AX_ELEMENT*> vPiece{pzFace};
        if (!vU.empty() || !vV.empty()) {
            int nPiece = 0;
            AX_ELEMENT** apzPiece = nullptr;
            const int iRc = ax_BreakFace2(pzFace, static_cast<int>(vU.size()), vU.empty() ? nullptr : vU.data(),
                                          static_cast<int>(vV.size()), vV.empty() ? nullptr : vV.data(), &nPiece,
                                          &apzPiece);
            // Takes over the pieces before the return code is checked, so the array has an owner
            // also when the call failed.
            vPiece = st_Take(nPiece, apzPiece);
            Must(iRc, "ax_BreakFace2");
        }
        if (bTreads && !vPiece.empty()) {
            const double dAxis = std::sqrt(adAxis[0] * adAxis[0] + adAxis[1] * adAxis[1] + adAxis[2] * adAxis[2]);
            AX_CHECK(dAxis > 0.0);
            const double adD[3] = {adAxis[0] / dAxis, adAxis[1] / dAxis, adAxis[2] / dAxis};
            // Comes after the face is broken, so that the new edges between the rings are broken
            // too. The axis is brought to length 1 first, since heights along it are compared with
            // a tolerance.
            BreakEdgesRoundTheAxis(adTol, vPiece, adOrigin, adD, pzOpt->m_dTolDeviation);
        }
        return 0;
    });
}

// Returns 0 even when single faces could not be divided, as those failures are logged and cleared.
// 99 is left for null arguments and for failures while the faces are being collected.
int st_DivideSFaceByLocationSpecialCaseAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn(ST_STEP, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        // The highest indices before any cut. The attribute step at the end gets them to tell the
        // new edges and faces from the old ones.
        int32_t nMaxEdge = 0, nMaxFace = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_EDGE, &nMaxEdge), "ax_GetBodyMaxElementIndex");
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &nMaxFace), "ax_GetBodyMaxElementIndex");
        std::vector<int32_t> vId;
        for (AX_ELEMENT* pzFace : st_List(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, "ax_GetAllElement")) {
            if (IsFilletRelatedFace(pzFace))
                continue;
            NF_SURFACE* pzSurface = nullptr;
            Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
            int iType = 0;
            Must(ac_GetNbfType(pzSurface, &iType), "ac_GetNbfType");
            if (iType != ST_NBF_CONE)
                continue;
            AX_ELEMENT* pzSFace = nullptr;
            // A cone face without an S-face has no plane to take over; it is logged and stays
            // undivided.
            if (const int iRc = ax_GetFaceSFace(pzFace, &pzSFace); iRc != 0 || pzSFace == nullptr) {
                ax_ErrorClear(ST_STEP, iRc, "ax_GetFaceSFace", ST_FILE, __LINE__);
                continue;
            }
            double adPnt[3], adBox[6];
            int eAxis = -1, iSign = 0;
            if (st_GetSFacePlaneData(pzSFace, adPnt, adBox, &eAxis, &iSign) != 0)
                continue;
            // st_DivideConeByLocation reads its normal axis from the face, so the S-face's plane
            // has to be stored there first.
            Must(st_SetFacePlaneData(pzFace, adPnt, adBox, eAxis, iSign), "st_SetFacePlaneData");
            int32_t iId = 0;
            Must(ax_getidx(pzFace, &iId), "ax_getidx");
            // Ids are collected before anything is cut, because dividing changes the body's faces
            // and would disturb a walk over them.
            vId.push_back(iId);
        }
        for (const int32_t iId : vId) {
            AX_ELEMENT* pzFace = nullptr;
            // A face that can no longer be found by its id is passed over.
            if (ax_SearchElementByIdInBody(pzBody, ST_KIND_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            if (const int iRc = st_DivideConeByLocation(pzFace, pzOpt))
                ax_ErrorClear(ST_STEP, iRc, "st_DivideConeByLocation", ST_FILE, __LINE__);
        }
        // Runs once for all cones, after the last one is divided, and also when no face was cut.
        if (const int iRc = st_HandleAttributesOfAllNewEntitiesInBody(pzBody, pzOpt, nMaxEdge, nMaxFace, false))
            ax_ErrorClear(ST_STEP, iRc, "st_HandleAttributesOfAllNewEntitiesInBody", ST_FILE, __LINE__);
        return 0;
    });
}
