#include "gr_geometry/routines/intersection/gr_CalcTouchingSphere2Triangle.h"

#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>

namespace {

const int kNotInFront = -1;
const int kDegenerate = -2;
const int kNoEdge = -3;
const int kLineFail = 11;
const double kDegToRad = 0.017453292519943295;

// A point Q on the line (adStart, unit adEdge) where the sphere through P
// centred on the ray meets it: the foot of P when the ray is near
// perpendicular to the line, else the point at the distance |P - X| from
// the line's crossing X with the plane through P across the ray, towards
// where the ray leans. *pdT is Q's parameter from adStart. 0; 11.
int st_CalcTouchingSphere2Line(double dTol, double dCosLim, const double* adP, const double* adDir,
                               const double* adStart, const double* adEdge, double* adQ, double* pdT)
{
    const double c = hxVecDot(adDir, adEdge);
    double w[3];
    if (std::fabs(c) < dCosLim) {
        hx::Sub(adP, adStart, w);
        *pdT = hxVecDot(w, adEdge);
    } else {
        double x[3];
        if (ts_PntLinPln(dTol, adStart, adEdge, adP, adDir, x) != 0)
            return kLineFail;
        hx::Sub(x, adStart, w);
        *pdT = hxVecDot(w, adEdge) + (c > 0.0 ? 1.0 : -1.0) * hx::Dist(adP, x);
    }
    for (int k = 0; k < 3; ++k)
        adQ[k] = adStart[k] + *pdT * adEdge[k];
    return 0;
}

void st_Output(double r, const double* m, const double* t, double* pdRadius, double* adCentre, double* adTouch)
{
    if (pdRadius != nullptr)
        *pdRadius = r;
    for (int k = 0; k < 3; ++k) {
        if (adCentre != nullptr)
            adCentre[k] = m[k];
        if (adTouch != nullptr)
            adTouch[k] = t[k];
    }
}

} // namespace

int gr_CalcTouchingSphere2Triangle(double dTol, double dAngle, const double adPoint[3], const double adDir[3],
                                   const double adV0[3], const double adV1[3], const double adV2[3],
                                   double* pdRadius, double* adCentre, double* adTouch)
{
    const char* const acName = "gr_CalcTouchingSphere2Triangle";
    if (adPoint == nullptr || adDir == nullptr || adV0 == nullptr || adV1 == nullptr || adV2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const double dCosLim = std::cos((90.0 - dAngle) * kDegToRad);
    double n[3];
    if (hxVecNrm(dTol, adDir, n) < dTol)
        return ax_Fail(acName, 1, "0 normal vector");
    const double* const aadV[3] = {adV0, adV1, adV2};
    bool abFront[3];
    for (int k = 0; k < 3; ++k) {
        double w[3];
        hx::Sub(aadV[k], adPoint, w);
        abFront[k] = hxVecDot(w, n) > dTol;
    }
    if (!abFront[0] && !abFront[1] && !abFront[2])
        return kNotInFront;

    double e0[3], e1[3], a[3], m[3];
    hx::Sub(adV1, adV0, e0);
    hx::Sub(adV2, adV0, e1);
    hx::Cross(e0, e1, a);
    if (hxVecUnt(dTol, a, m) != 0)
        return kDegenerate;
    double w0[3];
    hx::Sub(adV0, adPoint, w0);
    double d = hxVecDot(w0, m);
    // The inside test below needs the normal of the triangle's own turn.
    const double adTurn[3] = {m[0], m[1], m[2]};
    if (d < 0.0) {
        d = -d;
        for (double& v : m)
            v = -v;
    }
    const double c = hxVecDot(n, m);
    if (1.0 + c < dTol)
        return kNotInFront;
    // Centre P + r n at distance r from the plane: d - r c = r.
    const double r = d / (1.0 + c);
    double adM[3], adT[3];
    for (int k = 0; k < 3; ++k) {
        adM[k] = adPoint[k] + r * n[k];
        adT[k] = adM[k] + r * m[k];
    }
    bool bInside = true;
    for (int k = 0; k < 3 && bInside; ++k) {
        double e[3], t[3], x[3];
        hx::Sub(aadV[(k + 1) % 3], aadV[k], e);
        hx::Sub(adT, aadV[k], t);
        hx::Cross(e, t, x);
        // The signed distance from the edge line, edges included.
        bInside = hxVecDot(x, adTurn) >= -dTol * std::sqrt(hxVecDot(e, e));
    }
    if (bInside) {
        st_Output(r, adM, adT, pdRadius, adCentre, adTouch);
        return 0;
    }

    bool bKept = false;
    double dBest = 0.0, adBestM[3] = {0, 0, 0}, adBestQ[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const int k1 = (k + 1) % 3;
        double e[3], u[3];
        hx::Sub(aadV[k1], aadV[k], e);
        const double dLen = std::sqrt(hxVecDot(e, e));
        if (dLen < dTol || (!abFront[k] && !abFront[k1]))
            continue;
        for (double& v : e)
            v /= dLen;
        double q[3], t = 0.0;
        if (st_CalcTouchingSphere2Line(dTol, dCosLim, adPoint, n, aadV[k], e, q, &t) != 0)
            return ax_Fail(acName, kLineFail, "st_CalcTouchingSphere2Line");
        const double* adEnd = t < dTol ? aadV[k] : (t > dLen - dTol ? aadV[k1] : nullptr);
        if (adEnd != nullptr)
            for (int i = 0; i < 3; ++i)
                q[i] = adEnd[i];
        hx::Sub(q, adPoint, u);
        const double h = hxVecDot(u, n);
        if (h < dTol)
            continue;
        const double dR = hxVecDot(u, u) / (2.0 * h);
        if (bKept && dR >= dBest)
            continue;
        bKept = true;
        dBest = dR;
        for (int i = 0; i < 3; ++i) {
            adBestM[i] = adPoint[i] + dR * n[i];
            adBestQ[i] = q[i];
        }
    }
    if (!bKept)
        return kNoEdge;
    st_Output(dBest, adBestM, adBestQ, pdRadius, adCentre, adTouch);
    return 0;
}
