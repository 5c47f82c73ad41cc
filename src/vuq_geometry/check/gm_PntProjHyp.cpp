/*
 * Computes a foot, distance and angle for a point against one branch of a hyperbola, either on an
 * asymptote or by searching a NURBS curve of a bounded arc. A test on the point's in-plane
 * coordinates picks the way. Both ways fill the same locals, from which the angle is derived, and
 * the outputs are written only at the end.
 */
#include "vuq_geometry/check/gm_PntProjHyp.h"

#include "ts_utility/ts_angle.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/construction/ac_CreateHyperbola.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

// Lives only in the curve-search branch and frees the curve and the record when that ends, on
// success or failure.
struct HyperbolaParts {
    NW_HYPERBOLA* pzForm = nullptr;
    NW_CURVE* pzCurve = nullptr;
    HyperbolaParts() = default;
    HyperbolaParts(const HyperbolaParts&) = delete;
    HyperbolaParts& operator=(const HyperbolaParts&) = delete;
    ~HyperbolaParts()
    {
        if (pzCurve != nullptr)
            nwFreNbs(&pzCurve);
        if (pzForm != nullptr) {
            void* p = pzForm;
            nwFreGeo(&p);
        }
    }
};

int st_Fail(int iCode, const char* acText)
{
    erPush("gm_PntProjHyp", static_cast<uint32_t>(iCode), acText);
    return iCode;
}

} // namespace

int gm_PntProjHyp(const double adTol[3], const double adPoint[3], const double adOrigin[3], const double adUAxis[3],
                  const double adVAxis[3], double dAlpha, double dBeta, double adFoot[3], double* pdDist,
                  double* pdAngle)
{
    if (adTol == nullptr || adPoint == nullptr || adOrigin == nullptr || adUAxis == nullptr || adVAxis == nullptr ||
        adFoot == nullptr || pdDist == nullptr || pdAngle == nullptr)
        return st_Fail(1, "NULL Input");
    // Both values are divisors below: their product in k, dBeta in the final angle.
    if (dAlpha < adTol[1] || dBeta < adTol[1])
        return st_Fail(5, "Too small radius");
    // Beyond the angles +-acos(s) the branch stays within the fitting
    // tolerance of its asymptotes, so the search keeps to that arc.
    const double k = adTol[2] * std::sqrt(dAlpha * dAlpha + dBeta * dBeta) / (dAlpha * dBeta);
    // At angle t the branch point (dAlpha / cos t, dBeta tan t) lies adTol[2] from the asymptote
    // when 1 / cos t - tan t = k, which solves to cos t = 2k / (1 + k * k). With both radii 1 and
    // tolerance 1e-4, k is about 1.41e-4 and s about 2.83e-4.
    const double s = 2.0 * k / (1.0 + k * k);
    const double adD[3] = {adPoint[0] - adOrigin[0], adPoint[1] - adOrigin[1], adPoint[2] - adOrigin[2]};
    // x and y leave out the offset across the plane, but both projections take the full point, so
    // the distance includes it.
    const double x = adD[0] * adUAxis[0] + adD[1] * adUAxis[1] + adD[2] * adUAxis[2];
    const double y = adD[0] * adVAxis[0] + adD[1] * adVAxis[1] + adD[2] * adVAxis[2];
    double adF[3] = {}, d = 0.0;
    double dSide = 0.0;
    if (dAlpha * (y - dBeta / s) >= dBeta * (x - dAlpha / s) && y >= 0.0)
        dSide = 1.0;
    else if (dBeta * (x - dAlpha / s) >= dAlpha * (y + dBeta / s) && y <= 0.0)
        dSide = -1.0;
    if (dSide != 0.0) {
        double adDir[3] = {};
        double dLen = 0.0;
        for (int i = 0; i < 3; ++i) {
            // Asymptote direction on the chosen side: dAlpha 3, dBeta 4 and side -1 give (3, -4)
            // along U and V, length 5, scaled to (0.6, -0.8).
            adDir[i] = dAlpha * adUAxis[i] + dSide * dBeta * adVAxis[i];
            dLen += adDir[i] * adDir[i];
        }
        dLen = std::sqrt(dLen);
        for (double& c : adDir)
            c /= dLen;
        double dParam = 0.0;
        if (ax_PntProjLin(adPoint, adOrigin, adDir, adF, &d, &dParam) != 0)
            return st_Fail(4, "ax_PntProjLin");
    } else {
        HyperbolaParts z;
        // The ends must stay short of pi / 2, where the branch runs to infinity.
        const double dEnd = std::acos(s);
        if (ac_CreateHyperbola(adOrigin, adUAxis, adVAxis, dAlpha, dBeta, -dEnd, dEnd, &z.pzForm) != 0)
            return st_Fail(1, "ac_CreateHyperbola");
        if (gm_nwCvAnalNb(adTol, z.pzForm, &z.pzCurve) != 0)
            return st_Fail(2, "gm_nwCvAnalNb");
        double t = 0.0;
        int iEnd = 0;
        if (nwCvPrp0(z.pzCurve, adPoint, adF, &t, &d, &iEnd) != 0)
            return st_Fail(3, "nwCvPrp0");
    }
    // On the branch v = dBeta tan t, so v alone gives the angle, between -pi / 2 and pi / 2: v = 2
    // with dBeta = 2 gives pi / 4.
    const double dFootV = (adF[0] - adOrigin[0]) * adVAxis[0] + (adF[1] - adOrigin[1]) * adVAxis[1] +
                          (adF[2] - adOrigin[2]) * adVAxis[2];
    for (int i = 0; i < 3; ++i)
        adFoot[i] = adF[i];
    *pdDist = d;
    *pdAngle = std::atan(dFootV / dBeta);
    return 0;
}
