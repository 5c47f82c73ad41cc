/*
 * Walks sample parameters of a curve and keeps the largest angle between the normals of two
 * surfaces at the feet of each sample. The curve point is evaluated, projected onto both surfaces,
 * and the two unit normals are compared by their dot product. The (u, v) pairs persist across the
 * loop, so each projection is handed the foot of the previous sample as its start. Samples where a
 * normal is missing are skipped, and the call fails only if that leaves none.
 */
#include "vuq_geometry/gm_CheckAngleBetweenSurfaces3.h"

#include "vuq_geometry/st_SurfaceProjection.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum : int {
    GM_ANGLE_RC_NULL = 1,
    GM_ANGLE_RC_KNOTS = 2,
    GM_ANGLE_RC_COPY = 3,
    GM_ANGLE_RC_EVALUATE = 11,
    GM_ANGLE_RC_PROJECT = 12,
    GM_ANGLE_RC_NORMAL = 13,
};

const char* const s_acName = "gm_CheckAngleBetweenSurfaces3";
// Pi / 180, turning the degree tolerance into radians.
const double s_dDegree = 0.017453292519943295;

int st_Fail(int iCode, const char* acText)
{
    erPush(s_acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// The unit normal du x dv at (u, v); false where it vanishes.
bool st_Normal(const ZB_TOL& zTol, const NF_SURFACE* pz, double u, double v, double adN[3])
{
    double adP[3], adDu[3], adDv[3];
    if (nfGtPtVc(&zTol, 3, u, v, pz, adP, adDu, adDv) != 0)
        return false;
    adN[0] = adDu[1] * adDv[2] - adDu[2] * adDv[1];
    adN[1] = adDu[2] * adDv[0] - adDu[0] * adDv[2];
    adN[2] = adDu[0] * adDv[1] - adDu[1] * adDv[0];
    const double d = std::sqrt(adN[0] * adN[0] + adN[1] * adN[1] + adN[2] * adN[2]);
    // The raw cross product is tested before the division, so a pole or parallel tangents give
    // false instead of a NaN normal.
    if (d <= zTol.undflw)
        return false;
    for (int k = 0; k < 3; ++k)
        adN[k] /= d;
    return true;
}

} // namespace

int gm_CheckAngleBetweenSurfaces3(const double adTol[3], double dAngleTol, const NW_CURVE* pzCurve,
                                  const NF_SURFACE* pzSurface1, const NF_SURFACE* pzSurface2, int iMode,
                                  const double adStart1[2], const double adStart2[2], int* pbStatus,
                                  double* pdMaxAngle)
{
    if (adTol == nullptr || pzCurve == nullptr || pzSurface1 == nullptr || pzSurface2 == nullptr ||
        pbStatus == nullptr || pdMaxAngle == nullptr)
        return st_Fail(GM_ANGLE_RC_NULL, "NULL pointer");
    *pbStatus = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<double> vT;
    if (!vuq::st_SpanSamples(pzCurve, 4 * pzCurve->mord, zTol.undflw, &vT))
        return st_Fail(GM_ANGLE_RC_KNOTS, "gm_GetNbcKnots");
    vuq::st_SurfaceProjection azProjection[2];
    if (!azProjection[0].Init(adTol, pzSurface1) || !azProjection[1].Init(adTol, pzSurface2))
        return st_Fail(GM_ANGLE_RC_COPY, "nfCpyNbf");
    const NF_SURFACE* apzSurface[2] = {pzSurface1, pzSurface2};
    // Without a start from the caller, the search on each surface begins at the middle values its
    // projection object reports.
    double aadUv[2][2] = {{azProjection[0].MidU(), azProjection[0].MidV()},
                          {azProjection[1].MidU(), azProjection[1].MidV()}};
    for (int s = 0; s < 2; ++s) {
        const double* ad = s == 0 ? adStart1 : adStart2;
        if (ad != nullptr) {
            aadUv[s][0] = ad[0];
            aadUv[s][1] = ad[1];
        }
    }
    // The record count from before the walk is restored after the loop, dropping what skipped
    // samples pushed. The error returns inside the loop bypass this, so their records stay.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    double dMax = 0.0;
    int nAnswered = 0;
    for (double t : vT) {
        double adP[3];
        if (nwGtPtVc(&zTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
            return st_Fail(GM_ANGLE_RC_EVALUATE, "nwGtPtVc");
        double aadN[2][3];
        bool bNormals = true;
        for (int s = 0; s < 2; ++s) {
            double d = 0.0;
            // Overwrites aadUv[s] with the new foot; sample order along the curve therefore
            // matters, as neighbouring samples have neighbouring feet.
            if (!azProjection[s].Project(adP, zTol.fittol, &aadUv[s][0], &aadUv[s][1], &d))
                return st_Fail(GM_ANGLE_RC_PROJECT, "gm_SfPrp1");
            // Once one normal is missing the other is not computed, but both projections still
            // run, so both starts keep up with the curve.
            bNormals = bNormals && st_Normal(zTol, apzSurface[s], aadUv[s][0], aadUv[s][1], aadN[s]);
        }
        if (!bNormals)
            continue; // a pole: no normal to compare
        const double c = aadN[0][0] * aadN[1][0] + aadN[0][1] * aadN[1][1] + aadN[0][2] * aadN[1][2];
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
        // the clamp turns that into angle 0.
        const double dAngle = std::acos(std::clamp(c, -1.0, 1.0));
        dMax = std::max(dMax, dAngle);
        ++nAnswered;
        // A tolerance of 5 degrees compares as about 0.0873 radians. Stopping here makes the
        // result the largest angle so far, not that of the whole curve.
        if (iMode == 1 && dAngle > dAngleTol * s_dDegree)
            break;
    }
    erClearTo(nKeep);
    // *pbStatus is still 0 here and *pdMaxAngle is untouched, so the caller must not read the
    // angle after a failure.
    if (nAnswered == 0)
        return st_Fail(GM_ANGLE_RC_NORMAL, "All points on pole?");
    *pbStatus = 1;
    *pdMaxAngle = dMax;
    return 0;
}
