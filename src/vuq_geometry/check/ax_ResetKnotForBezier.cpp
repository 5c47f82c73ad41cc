/*
 * Gives piecewise Bezier curves and surfaces new knot vectors on [0, 1] derived from their control
 * polygons. ax_ResetKnotForBezierNbs does the work on raw arrays: it tries spans that match the
 * speed at the joints, then spans proportional to polygon length, and st_SetKnots writes a set or
 * refuses it. The curve function reads the curve, resets its knots and builds a new one; the
 * surface function takes the knots of a direction with more than one segment from an iso-curve.
 * The input geometry stays unmodified.
 */
#include "vuq_geometry/check/ax_ResetKnotForBezier.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_IsBezierCrv.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nf/nf_bezier.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};

// A zero weight counts as 1, which avoids a division by zero. For example, {2, 0, 0, 2} and {3, 0,
// 0, 1} are the points x = 1 and x = 3, so the distance is 2.
double st_Distance(const double* a, const double* b)
{
    // Homogeneous quadruples: compare the Cartesian points.
    const double wa = a[3] != 0.0 ? a[3] : 1.0, wb = b[3] != 0.0 ? b[3] : 1.0;
    double d = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double x = a[i] / wa - b[i] / wb;
        d += x * x;
    }
    return std::sqrt(d);
}

// Knots from segment weights: false (nothing written) when a weight is too
// small a share of the total.
bool st_SetKnots(const std::vector<double>& vdWeight, int k, int n, double dUnderflow, double* adKnot)
{
    double dTotal = 0.0;
    for (double w : vdWeight)
        dTotal += w;
    // The negated comparison also refuses a NaN total, and a positive dUnderflow rules out a
    // division by zero below.
    if (!(dTotal >= dUnderflow))
        return false;
    for (double w : vdWeight)
        if (!(w / dTotal >= dUnderflow))
            return false;
    // k zeros, then k - 1 copies of each running sum and one extra at the end give k + s(k - 1) +
    // 1 = n + k knots for s weights. For k = 4, n = 7 and weights 1, 2 that is 0 four times, 1
    // three times and 3 four times, so the joint lands at 1/3.
    std::vector<double> v;
    v.reserve(static_cast<size_t>(n + k));
    v.insert(v.end(), static_cast<size_t>(k), 0.0);
    double dSum = 0.0;
    for (double w : vdWeight) {
        dSum += w;
        v.insert(v.end(), static_cast<size_t>(k - 1), dSum);
    }
    v.push_back(dSum);
    if (static_cast<int>(v.size()) != n + k)
        return false;
    for (int i = 0; i < n; ++i)
        adKnot[i] = v[static_cast<size_t>(i)] / dTotal;
    // The last k knots are written as exactly 1, free of rounding from the division.
    for (int i = n; i < n + k; ++i)
        adKnot[i] = 1.0;
    return true;
}

} // namespace

int ax_ResetKnotForBezierNbs(int iOrder, int nCpt, const double* adCpt, double* adKnot)
{
    static const char* const acName = "ax_ResetKnotForBezierNbs";
    if (adKnot == nullptr || adCpt == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The order test comes first because iOrder - 1 is a divisor. Order 4 accepts 4, 7 or 10
    // points; 8 fails, since 7 % 3 = 1.
    if (iOrder < 2 || nCpt < iOrder || (nCpt - 1) % (iOrder - 1) != 0)
        return ax_Fail(acName, 6, "illegal number of knot");
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    double t0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &t0) != 0)
        return ax_Fail(acName, 10, "ax_GetModelTolerance");
    const int k = iOrder, n = nCpt, s = (n - 1) / (k - 1);
    std::vector<double> vdLength(static_cast<size_t>(s), 0.0);
    double dTotal = 0.0;
    for (int i = 0; i < s; ++i) {
        for (int j = i * (k - 1); j < (i + 1) * (k - 1); ++j)
            vdLength[static_cast<size_t>(i)] += st_Distance(adCpt + 4 * j, adCpt + 4 * (j + 1));
        dTotal += vdLength[static_cast<size_t>(i)];
    }
    // The caller's knots stay as they are here, since one segment has no joint and a polygon this
    // short gives no dependable ratios.
    if (s == 1 || dTotal < t0)
        return 0;
    // Each span is to the one before as the first leg of its segment is to
    // the last leg of the segment before: the speed matches at the joint.
    std::vector<double> vdWeight(static_cast<size_t>(s), 1.0);
    bool fSpeed = true;
    for (int j = 0; j + 1 < s && fSpeed; ++j) {
        // J is the control point shared at the joint. For non-rational segments the speeds there
        // are (k - 1) a / h1 and (k - 1) b / h2 for spans h1 and h2, equal when h2 / h1 = b / a;
        // legs 1 and 2 give weights 1 and 2.
        const int J = (j + 1) * (k - 1);
        const double a = st_Distance(adCpt + 4 * (J - 1), adCpt + 4 * J);
        const double b = st_Distance(adCpt + 4 * J, adCpt + 4 * (J + 1));
        // A leg this short before the joint would make the ratio b / a blow up, so the whole set
        // of weights is dropped in favour of polygon lengths.
        if (a < t0)
            fSpeed = false;
        else
            vdWeight[static_cast<size_t>(j + 1)] = vdWeight[static_cast<size_t>(j)] * b / a;
    }
    if (fSpeed && st_SetKnots(vdWeight, k, n, adTol[1], adKnot))
        return 0;
    // If this set is refused too, adKnot keeps the incoming knots and the result is still 0.
    st_SetKnots(vdLength, k, n, adTol[1], adKnot);
    return 0;
}

int ax_ResetKnotForBezierCurve(const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    static const char* const acName = "ax_ResetKnotForBezierCurve";
    if (ppzResult == nullptr || pzCurve == nullptr)
        return ax_Fail(acName, 4, "NULL pointer");
    *ppzResult = nullptr;
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int fBezier = 0;
    if (gm_IsBezierCrv(adTol, pzCurve, &fBezier) != 0)
        return ax_Fail(acName, 2, "gm_IsBezierCrv");
    // Not a failure: -1 goes back without ax_Fail, and *ppzResult is already null.
    if (!fBezier)
        return -1;
    int32_t iOrder = 0, nCpt = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &iOrder, &nCpt, &nKnot) != 0 || nKnot != iOrder + nCpt)
        return ax_Fail(acName, 4, "nwGetInt");
    std::vector<double> vdCpt(static_cast<size_t>(nCpt) * 4), vdKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pzCurve, vdCpt.data(), vdKnot.data()) != 0)
        return ax_Fail(acName, 4, "nwGetDbl");
    if (ax_ResetKnotForBezierNbs(iOrder, nCpt, vdCpt.data(), vdKnot.data()) != 0)
        return ax_Fail(acName, 5, "ax_ResetKnotForBezierNbs");
    NW_CURVE* pzNew = nullptr;
    if (nwStNURB(iOrder, nCpt, vdCpt.data(), vdKnot.data(), &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 6, "nwStNURB");
    // nwStNURB receives just order, points and knots, so the type and flags are carried over from
    // the source.
    pzNew->type = pzCurve->type;
    pzNew->clsflg = pzCurve->clsflg;
    pzNew->ratflg = pzCurve->ratflg;
    pzNew->plnflg = pzCurve->plnflg;
    *ppzResult = pzNew;
    return 0;
}

int ax_ResetKnotForBezierSurface(const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    static const char* const acName = "ax_ResetKnotForBezierSurface";
    if (ppzResult == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    *ppzResult = nullptr;
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int fBezier = 0;
    if (gm_IsBezierSrf(adTol, pzSurface, &fBezier) != 0)
        return ax_Fail(acName, 2, "gm_IsBezierSrf");
    if (!fBezier)
        return -1;
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nKu = 0, nKv = 0;
    if (nfGetInt(pzSurface, &ku, &kv, &nu, &nv, &nKu, &nKv) != 0 || nKu != nu + ku || nKv != nv + kv)
        return ax_Fail(acName, 2, "nfGetInt");
    if (ku < 2 || kv < 2 || (nu - 1) % (ku - 1) != 0 || (nv - 1) % (kv - 1) != 0)
        return ax_Fail(acName, 3, "illegal number of knot");
    const int su = (nu - 1) / (ku - 1), sv = (nv - 1) / (kv - 1);
    if (su == 1 && sv == 1)
        return -1;
    std::vector<double> vdCpt(static_cast<size_t>(nu) * static_cast<size_t>(nv) * 4);
    std::vector<double> vdU(static_cast<size_t>(nKu)), vdV(static_cast<size_t>(nKv));
    if (nfGetDbl(pzSurface, vdCpt.data(), vdU.data(), vdV.data()) != 0)
        return ax_Fail(acName, 2, "nfGetDbl");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The knots of one direction from the iso-curve through the middle of
    // the other, which runs along it with its order, count and knots.
    auto fnReset = [&](int iDirFlag, double u, double v, std::vector<double>* pvdKnot) -> int {
        NW_CURVE* pzIso = nullptr;
        if (nfcNbsUvv(&zTol, iDirFlag, u, v, pzSurface, &pzIso) != 0 || pzIso == nullptr)
            return 4;
        // Held at once so that the early returns below free the iso-curve; their codes become the
        // surface function's own.
        const std::unique_ptr<NW_CURVE, st_CurveFree> pzHeld(pzIso);
        int32_t k = 0, n = 0, nK = 0;
        if (nwGetInt(pzIso, &k, &n, &nK) != 0 || nK != static_cast<int32_t>(pvdKnot->size()))
            return 5;
        std::vector<double> vdIsoCpt(static_cast<size_t>(n) * 4), vdIsoKnot(static_cast<size_t>(nK));
        if (nwGetDbl(pzIso, vdIsoCpt.data(), vdIsoKnot.data()) != 0)
            return 5;
        if (ax_ResetKnotForBezierNbs(k, n, vdIsoCpt.data(), vdIsoKnot.data()) != 0)
            return 6;
        *pvdKnot = vdIsoKnot;
        return 0;
    };
    // The v domain runs from knot kv - 1 to knot nv, and their mean is its middle. A direction
    // with one segment keeps its knots.
    if (su > 1)
        if (const int rc = fnReset(2, vdU.front(), 0.5 * (vdV[static_cast<size_t>(kv - 1)] + vdV[static_cast<size_t>(nv)]), &vdU))
            return ax_Fail(acName, rc, "iso-parameter curve along u");
    if (sv > 1)
        if (const int rc = fnReset(1, 0.5 * (vdU[static_cast<size_t>(ku - 1)] + vdU[static_cast<size_t>(nu)]), vdV.front(), &vdV))
            return ax_Fail(acName, rc, "iso-parameter curve along v");
    NF_SURFACE* pzNew = nullptr;
    if (nfStNURB(ku, kv, nu, nv, vdCpt.data(), vdU.data(), vdV.data(), &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 7, "nfStNURB");
    pzNew->type = pzSurface->type;
    pzNew->uclsflg = pzSurface->uclsflg;
    pzNew->vclsflg = pzSurface->vclsflg;
    pzNew->upolflg = pzSurface->upolflg;
    pzNew->vpolflg = pzSurface->vpolflg;
    pzNew->uratflg = pzSurface->uratflg;
    pzNew->vratflg = pzSurface->vratflg;
    *ppzResult = pzNew;
    return 0;
}

int gm_IsBezierSrf(const double adTol[3], const NF_SURFACE* pzSurface, int* pbBezier)
{
    if (adTol == nullptr)
        return ax_Fail("gm_IsBezierSrf", 1, "NULL pointer");
    // Packs the three tolerances for the library, whose status is returned as it is.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nfIsBezierSrf(&zTol, pzSurface, pbBezier);
}

int gm_IsBezierSrf1Dir(const double adTol[3], const NF_SURFACE* pzSurface, int iDirection, int* pbBezier)
{
    if (adTol == nullptr)
        return ax_Fail("gm_IsBezierSrf1Dir", 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nfIsBezierSrf1Dir(&zTol, pzSurface, iDirection, pbBezier);
}
