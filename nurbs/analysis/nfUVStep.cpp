/*
 * Resolves a 3D displacement into steps along two surface tangents by solving a 2x2 system in an
 * orthonormal frame of the tangent plane. nfUVStep2_2 does the work, nfUVStep2 calls it with both
 * one-tangent cases allowed, and nfUVStep adds its own error entry and a clamp. The steps are
 * written only when the solve succeeds, so on failure the caller's old values remain.
 */
#include "nurbs/analysis/nfUVStep.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>

namespace {

using hx::Dot;
using hx::Cross;

} // namespace

extern "C" int nfUVStep2_2(const double adV[3], const double adSu[3], const double adSv[3], int iAllowVOnly,
                           int iAllowUOnly, double* pdDu, double* pdDv)
{
    if (adV == nullptr || adSu == nullptr || adSv == nullptr || pdDu == nullptr || pdDv == nullptr)
        return zb::Fail("nfUVStep2", 1, "u&v vector degenerated");
    const double t = zbGetPntTol(), p = zbGetPrmTol();
    const double dSu = std::sqrt(Dot(adSu, adSu)), dSv = std::sqrt(Dot(adSv, adSv));
    if (dSu < t && dSv < t)
        return zb::Fail("nfUVStep2", 1, "u&v vector degenerated");
    if (dSu < t) {
        if (iAllowVOnly == 0)
            return -1;
        *pdDu = 0.0;
        *pdDv = Dot(adV, adSv) / (dSv * dSv);
        return 0;
    }
    // Projection on the one tangent left. The squared length turns the dot product into a
    // parameter step: V (4, 1, 0) on Su (2, 0, 0) gives 8 / 4 = 2.
    if (dSv < t) {
        if (iAllowUOnly == 0)
            return -1;
        *pdDu = Dot(adV, adSu) / (dSu * dSu);
        *pdDv = 0.0;
        return 0;
    }
    double n[3];
    Cross(adSu, adSv, n);
    const double dN = std::sqrt(Dot(n, n));
    // The length is |Su| |Sv| sin(angle), so very short tangents can fail here as well as parallel
    // ones.
    if (dN < p)
        return -1;
    const double u1[3] = {adSu[0] / dSu, adSu[1] / dSu, adSu[2] / dSu};
    const double n1[3] = {n[0] / dN, n[1] / dN, n[2] / dN};
    double w1[3];
    Cross(n1, u1, w1);
    // In the frame (u1, w1) of the tangent plane Su has no w1 part.
    const double a11 = Dot(adSu, u1), a12 = Dot(adSv, u1), b1 = Dot(adV, u1);
    const double a21 = Dot(adSu, w1), a22 = Dot(adSv, w1), b2 = Dot(adV, w1);
    // Cramer's rule. V (3, 2, 0), Su (1, 0, 0), Sv (1, 2, 0) give det 2, du (3*2 - 1*2) / 2 = 2
    // and dv 1*2 / 2 = 1.
    const double det = a11 * a22 - a12 * a21;
    if (!(std::fabs(det) > 0.0))
        return -1;
    *pdDu = (b1 * a22 - a12 * b2) / det;
    *pdDv = (a11 * b2 - a21 * b1) / det;
    return 0;
}

extern "C" int nfUVStep2(const double adV[3], const double adSu[3], const double adSv[3], double* pdDu, double* pdDv)
{
    return nfUVStep2_2(adV, adSu, adSv, 1, 1, pdDu, pdDv);
}

extern "C" int nfUVStep(const double adV[3], const double adSu[3], const double adSv[3], double* pdDu, double* pdDv)
{
    if (pdDu == nullptr || pdDv == nullptr)
        return zb::Fail("nfUVStep", 1, "NULL pointer( udelp or vdelp )");
    // Each step is clamped by itself, so the direction can change: (2, 3) becomes (1, 1).
    if (nfUVStep2(adV, adSu, adSv, pdDu, pdDv) != 0)
        return zb::Fail("nfUVStep", 11, "error in nfUVStep2().");
    *pdDu = std::clamp(*pdDu, -1.0, 1.0);
    *pdDv = std::clamp(*pdDv, -1.0, 1.0);
    return 0;
}
