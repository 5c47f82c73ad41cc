/*
 * Measures the gap between a point and a curve near one of the curve's ends, letting the curve
 * continue beyond that end when the point lies past it. The entry function projects the point onto
 * the curve first; if the foot is pinned at an end, the gap is noticeable and the curve is not
 * tiny, the extension step takes over. That step lengthens a circle as a circle and other curves
 * through ftExtCrv, projects again, and may fall back on the end's tangent line. A helper turns
 * the gap into a parameter length for the extension.
 */
#include "vuq_vertex/pt_EvalPntCrvGap.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/analytic/gm_ExtendCircle.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/ftExtCrv.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstdint>

namespace {

// Largest angle between the curve's end tangent and the extension's tangent at the foot before the
// straight line is considered instead.
const double kQuarterPi = 0.7853981633974483;

// Frees the temporaries of one measure on every path.
struct st_Temporaries {
    NW_CIRCLE* pzCircle = nullptr;
    NW_CURVE* pzApprox = nullptr;
    NW_CURVE* pzExtended = nullptr;
    ~st_Temporaries()
    {
        if (pzCircle != nullptr) {
            // nwFreGeo takes the address of a void pointer, hence the copy. The member keeps its
            // old value, which does no harm as the struct ends here.
            void* pv = pzCircle;
            nwFreGeo(&pv);
        }
        if (pzApprox != nullptr)
            nwFreNbs(&pzApprox);
        if (pzExtended != nullptr)
            nwFreNbs(&pzExtended);
    }
};

// Control point i without its weight (the record keeps w x, w y, w z, w).
void st_CartesianControlPoint(const NW_CURVE* pz, int32_t i, double adOut[3])
{
    // The count of numbers per control point depends on dimension and rational flag, and is the
    // stride through cpnt.
    int32_t nComp = 0;
    nwCalCmpCtp(pz->dim, pz->ratflg, &nComp);
    const double* p = &pz->cpnt[i * nComp];
    const int nXyz = pz->dim == 2 ? 2 : 3;
    const bool bWeighted = nComp > nXyz;
    // A weighted point (2, 4, 6, 2) becomes (1, 2, 3). A weight of 0 is replaced by 1 to avoid
    // dividing by it.
    const double w = bWeighted && p[nXyz] != 0.0 ? p[nXyz] : 1.0;
    // A 2D curve gets z = 0, so that callers can treat both kinds as points in space.
    for (int c = 0; c < 3; ++c)
        adOut[c] = c < nXyz ? p[c] / w : 0.0;
}

} // namespace

// The parameter length that covers a distance at the end nearer to t, from
// the first (last) span's control polygon: a span of knot width w whose two
// end control points lie d apart moves about (k - 1) d / w per parameter.
static int ap_CnvDistToParam(NW_CURVE* pzCurve, double t, double dDist, double* pdParamLen, int* piEnd)
{
    static const char* const acName = "ap_CnvDistToParam";
    if (pdParamLen == nullptr || piEnd == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int32_t k = 0, n = 0, nKnot = 0;
    // Order and control-point count of at least 2 guarantee a first and a last pair of points and
    // keep k - 1, a divisor below, above 0.
    if (pzCurve == nullptr || nwGetInt(pzCurve, &k, &n, &nKnot) != 0 || k < 2 || n < 2)
        return ax_Fail(acName, 2, "nwGetInt");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 11, "gm_GetCurveParamRange");
    // A parameter exactly in the middle counts as the end side.
    const bool bStart = t < (t0 + t1) * 0.5;
    const int32_t iP = bStart ? 0 : n - 2;
    // The first span lies between knots k - 1 and k, the last between n - 1 and n. For a cubic
    // with k = 4, one span of width 1, end control points 2 apart and a distance of 0.6, the
    // length is 1 * 0.6 / (3 * 2) = 0.1.
    const int32_t iK = bStart ? k - 1 : n - 1;
    double adA[3], adB[3];
    st_CartesianControlPoint(pzCurve, iP, adA);
    st_CartesianControlPoint(pzCurve, iP + 1, adB);
    const double d = gm_CalcPointDistance(adA, adB);
    // The length is divided by d, so end control points that nearly coincide would make it huge or
    // undefined.
    if (d < adTol[1])
        return ax_Fail(acName, 21, "Too short curve to be extended");
    *pdParamLen = std::fabs(pzCurve->knot[iK + 1] - pzCurve->knot[iK]) * dDist / ((k - 1) * d);
    *piEnd = bStart ? 1 : 2;
    return 0;
}

// The point measured against the curve extended at the end where its
// nearest point was pinned; a turning extension is replaced by the end's
// tangent line when that comes closer.
static int ap_EvaluateWithExtention(int iBnd, NW_CURVE* pzCurve, const double adPoint[3], double dParam,
                                    double dDist, double* pdDist, double adNear[3])
{
    static const char* const acName = "ap_EvaluateWithExtention";
    if (pdDist == nullptr || adNear == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iBnd != 1 && iBnd != 2)
        return ax_Fail(acName, 2, "invalid flag");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");

    st_Temporaries zTmp;
    // pzCurve itself stays in use further down for the parameter range and the end tangents, even
    // when an approximation is extended in its place.
    NW_CURVE* pzBase = pzCurve; // the curve that is extended
    // Parameter length by which the extension is later judged long or short against the curve's
    // own range.
    double dMeasure = 0.0;
    int iType = -1;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return ax_Fail(acName, 3, "ac_GetNbcType");
    // Attaching the analytic form can change the type, so it is read again, and only a curve that
    // is still of type 3 takes the circle branch.
    if (iType == 3) {
        if (gm_AttachAnalyticCurve(adTol, pzCurve) != 0)
            return ax_Fail(acName, 4, "gm_AttachAnalyticCurve");
        if (ac_GetNbcType(pzCurve, &iType) != 0)
            return ax_Fail(acName, 5, "ac_GetNbcType");
    }
    // A circle is lengthened along itself, which spares it the approximation that rational curves
    // go through in the other branch.
    if (iType == 3) {
        double dLen = 0.0;
        int iEnd = 0;
        if (ap_CnvDistToParam(pzCurve, dParam, dDist, &dLen, &iEnd) != 0)
            return ax_Fail(acName, 11, "ap_CnvDistToParam");
        void* pForm = nullptr;
        if (ac_GetNbcCircle(pzCurve, &pForm) != 0 || pForm == nullptr)
            return ax_Fail(acName, 12, "ac_GetNbcCircle");
        // Here the extension is given as a distance in space, not as a parameter. Twice the gap
        // leaves room: on a straight continuation the foot lies at most one gap beyond the end.
        if (gm_ExtendCircle(static_cast<const NW_CIRCLE*>(pForm), iEnd == 1 ? GM_EXTEND_START : GM_EXTEND_END,
                            2.0 * dDist, &zTmp.pzCircle) != 0)
            return ax_Fail(acName, 13, "gm_ExtendCircle");
        if (gm_CnvCircleToNURB(zTmp.pzCircle, &zTmp.pzExtended) != 0)
            return ax_Fail(acName, 14, "gm_CnvCircleToNURB");
        dMeasure = dLen;
    } else {
        int iRational = -1;
        if (ac_GetNbcRational(pzCurve, &iRational) != 0)
            return ax_Fail(acName, 21, "ac_GetNbcRational");
        // A flag of -1 means that it has not been determined yet, so the curve is examined now.
        if (iRational == -1 && gm_CheckNbcRational(adTol[1], pzCurve, &iRational) != 0)
            return ax_Fail(acName, 22, "gm_CheckNbcRational");
        // A rational curve is extended through the approximation made by mcApNb36, which zTmp
        // frees together with the extension.
        if (iRational == 1) {
            if (mcApNb36(adTol, pzCurve, &zTmp.pzApprox) != 0)
                return ax_Fail(acName, 23, "mcApNb36");
            pzBase = zTmp.pzApprox;
        }
        double dLen = 0.0;
        int iEnd = 0;
        // Measured on the curve that is really extended, since knots and control points of the
        // approximation differ from those of pzCurve. dParam only selects the end here.
        if (ap_CnvDistToParam(pzBase, dParam, dDist, &dLen, &iEnd) != 0)
            return ax_Fail(acName, 24, "ap_CnvDistToParam");
        double dGrowth = 0.0;
        // Doubled for the same margin as in the circle branch, this time as a parameter length.
        if (ftExtCrv(pzBase, iEnd, 2.0 * dLen, &zTmp.pzExtended, &dGrowth) != 0 || zTmp.pzExtended == nullptr)
            return ax_Fail(acName, 25, "ftExtCrv");
        dMeasure = 2.0 * dLen;
    }

    if (const int iRc = ac_PrepareNbcPolynomial(zTmp.pzExtended))
        ax_Warn(acName, iRc, "ac_PrepareNbcPolynomial");
    double adFoot[3] = {0.0, 0.0, 0.0}, tFoot = 0.0, dFoot = 0.0;
    int iFootBnd = 0;
    // The pinned parameter is the start value, so the search begins near the old end.
    if (nwCvPrp1(zTmp.pzExtended, adPoint, dParam, adFoot, &tFoot, &dFoot, &iFootBnd) != 0)
        return ax_Fail(acName, 31, "nwCvPrp1");
    *pdDist = dFoot;
    for (int i = 0; i < 3; ++i)
        adNear[i] = adFoot[i];

    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 41, "gm_GetCurveParamRange");
    // An extension of up to a tenth of the range is accepted without looking at its direction. In
    // the example of ap_CnvDistToParam the doubled length is 0.2; over a range of 1 that exceeds
    // 0.1, so the tangents are compared.
    if (dMeasure <= 0.1 * (t1 - t0))
        return 0;

    // A long extension may bend away from the curve's end direction; the
    // end's tangent line is then the better continuation.
    double adStart[3], adEnd[3], adStartD[3], adEndD[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adStartD, adEndD) != 0)
        return ax_Fail(acName, 42, "gm_GetNbcTerminals");
    // iBnd, the end at which the first projection was pinned, selects the point and tangent that
    // the straight continuation starts from.
    const double* adTermPoint = iBnd == 1 ? adStart : adEnd;
    const double* adTermTangent = iBnd == 1 ? adStartD : adEndD;
    double adExtPoint[3], adExtTangent[3];
    // The extension's direction is taken at the foot, because what counts is how far it has bent
    // by the place where the gap is measured.
    if (ax_gtptvc(adTol, 1, tFoot, zTmp.pzExtended, adExtPoint, adExtTangent, nullptr) != 0)
        return ax_Fail(acName, 43, "ax_gtptvc");
    if (hxVecAng(adTol[1], adTermTangent, adExtTangent) > kQuarterPi) {
        double adLineFoot[3], dLine = 0.0;
        // If no foot on the tangent line can be computed, the curve's end point takes its place,
        // with its plain distance.
        if (hxVecPtL(adTol[1], adPoint, adTermPoint, adTermTangent, adLineFoot, &dLine) != 0) {
            for (int i = 0; i < 3; ++i)
                adLineFoot[i] = adTermPoint[i];
            dLine = gm_CalcPointDistance(adPoint, adTermPoint);
        }
        // The line replaces the extension only when it is closer; distance and near point change
        // together so that they describe the same place.
        if (dLine < *pdDist) {
            *pdDist = dLine;
            for (int i = 0; i < 3; ++i)
                adNear[i] = adLineFoot[i];
        }
    }
    return 0;
}

// iEnd only chooses where the projection starts. Which end gets extended depends on where the foot
// is pinned, and a foot inside the curve is returned as it is.
int pt_EvalPntCrvGap(const double adPoint[3], NW_CURVE* pzCurve, int iEnd, double* pdGap, double adNear[3])
{
    static const char* const acName = "pt_EvalPntCrvGap";
    if (pdGap == nullptr || adPoint == nullptr || pzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double dTol0 = 0.0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol0))
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");

    double t = 0.0;
    if (iEnd == 1) {
        if (ac_GetNbcStartParam(pzCurve, &t) != 0)
            return ax_Fail(acName, 11, "ac_GetNbcStartParam");
    } else if (iEnd == 2) {
        if (ac_GetNbcEndParam(pzCurve, &t) != 0)
            return ax_Fail(acName, 12, "ac_GetNbcEndParam");
    } else {
        return ax_Fail(acName, 13, "start - end is not specified correctly");
    }
    // A failed preparation is logged and the projection goes ahead.
    if (const int iRc = ac_PrepareNbcPolynomial(pzCurve))
        ax_Warn(acName, iRc, "ac_PrepareNbcPolynomial");

    double adFoot[3] = {0.0, 0.0, 0.0}, tFoot = 0.0, dDist = 0.0;
    int iBnd = 0;
    if (nwCvPrp1(pzCurve, adPoint, t, adFoot, &tFoot, &dDist, &iBnd) != 0)
        return ax_Fail(acName, 14, "nwCvPrp1");

    // A foot inside the curve needs no extension, and a gap of up to a tenth of tolerance 0 is not
    // worth one: with a tolerance of 0.01, gaps up to 0.001 stand.
    if (iBnd != 0 && dDist > 0.1 * dTol0) {
        double dLength = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength) != 0)
            return ax_Fail(acName, 20, "ax_CalculateCurveLengthByPassPoints");
        // A curve shorter than the tolerance says nothing about its direction.
        if (dLength >= dTol0) {
            // dDist goes in by value and comes back through its address; the callee reads its own
            // copy, so overwriting the result cannot disturb its input. On failure the caller's
            // outputs are still untouched.
            if (ap_EvaluateWithExtention(iBnd, pzCurve, adPoint, tFoot, dDist, &dDist, adFoot) != 0)
                return ax_Fail(acName, 21, "ap_EvaluateWithExtention");
        }
    }
    *pdGap = dDist;
    // The near point is optional. After an extension it may lie on the extended curve or on the
    // tangent line, and so off the curve itself.
    if (adNear != nullptr)
        for (int i = 0; i < 3; ++i)
            adNear[i] = adFoot[i];
    return 0;
}
