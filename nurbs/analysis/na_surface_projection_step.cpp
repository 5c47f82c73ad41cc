/*
 * Computes one iteration of moving a surface parameter pair (u, v) towards the foot of a point.
 * st_CalculateNextUV drives it: the lengths and directions of the tangents and second derivatives
 * first select a tangent type and a method, then the matching step routine solves for (du, dv). A
 * Newton step is cross-checked against the first-derivative step when it is large or runs on past
 * an overshoot. The chosen step is limited, optionally damped and added to the candidate. Where a
 * tangent vanishes, no linear system is solved; the next pair comes from projecting the point onto
 * two iso-parameter curves. The routines keep no state of their own, but tolerances and the
 * projection setting are read from the zb context.
 */
#include "nurbs/analysis/na_surface_projection_step.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/zb/zb_context.h"

#include <algorithm>

using namespace na;
using zb::Fail;

namespace {

// Suu within 15 degrees of the tangent line.
const double kCos15 = 0.9659258;

double Cross3Len(const double* a, const double* b)
{
    double c[3];
    Cross(a, b, c);
    return Norm(c);
}

// The longer tangent alone, when the tangent-plane system is singular.
void LongerTangent(double a, double b, double pu, double pv, double* pdDu, double* pdDv)
{
    // a and b are squared tangent lengths, so pu / a and pv / b are the least-squares steps along
    // one tangent with the other parameter held. On a tie u moves. The caller must have excluded a
    // zero length for the longer one.
    if (a < b) {
        *pdDu = 0.0;
        *pdDv = pv / b;
    } else {
        *pdDu = pu / a;
        *pdDv = 0.0;
    }
}

// Owns one iso-parameter curve and frees it on whichever return path is taken. It must not be
// copied, because both copies would free the same curve.
struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

} // namespace

extern "C" {

// Classifies the tangents first and picks a method only when both are usable. The method tests run
// in order and the first match wins, so parallel tangents take precedence over curvature, flatness
// and the boundary flag.
int st_DecideEvaluateStep(int iNearBoundary, const double adSu[3], const double adSv[3], const double adSuu[3],
                          const double adSvv[3], const double adSuv[3], int* piType, int* piMethod)
{
    if (adSu == nullptr || adSv == nullptr || adSuu == nullptr || adSvv == nullptr || adSuv == nullptr ||
        piType == nullptr || piMethod == nullptr)
        return Fail("st_DecideEvaluateStep", 1, "NULL Input");
    const double e = 2.0 * zbGetPntTol();
    const double t = zbGetUflTol();
    const double Lu = Norm(adSu), Lv = Norm(adSv);
    // Huge tangents make the second derivatives meaningless for the choice.
    const bool bSecond = Lu < 1e10 && Lv < 1e10;
    // With huge tangents these lengths stay zero, so the ratio tests for strong curvature cannot
    // fire and the flatness test does. The result is method 1, unless the tangents are parallel.
    const double Luu = bSecond ? Norm(adSuu) : 0.0;
    const double Lvv = bSecond ? Norm(adSvv) : 0.0;
    const double Luv = bSecond ? Norm(adSuv) : 0.0;
    if (Lu >= e && Lv >= e)
        *piType = 1;
    else if (Lu < e && e <= Lv)
        *piType = 2;
    else if (Lu >= e && e > Lv)
        *piType = 3;
    else
        *piType = 4;
    if (*piType != 1) {
        *piMethod = -1;
        return 0;
    }
    int iMethod = 2;
    // Dividing by both lengths leaves the sine of the angle, which does not depend on how fast the
    // parameters run. This has to come before the choices of method 1, because
    // nfEvaluateStepByFirstDeriv refuses parallel tangents with code 3.
    if (Cross3Len(adSu, adSv) / Lu / Lv < t) {
        iMethod = 3;
    } else if (Luu > 100.0 * Lu || Lvv > 100.0 * Lv || Luv > 100.0 * Lu || Luv > 100.0 * Lv) {
        iMethod = 1;
    } else if (Lu > 10.0 * Luu && Lv > 10.0 * Lvv) {
        iMethod = 1;  // nearly flat
    } else if (iNearBoundary == 1) {
        iMethod = 1;
    } else if (zbGetProjectionSettings()->setting != 0) {
        // Suu almost along Su mostly describes a change of speed on the parameter line, not
        // bending. The absolute value accepts both directions. For Su = (1, 0, 0) and Suu = (1, 0,
        // 0.1) the cosine is 1 / 1.005 = 0.995, above the limit, so method 1 is taken. The length
        // checks keep the division away from zero.
        const bool bU = Lu > e && Luu > e && std::fabs(Dot(adSu, adSuu)) / (Lu * Luu) > kCos15;
        const bool bV = Lv > e && Lvv > e && std::fabs(Dot(adSv, adSvv)) / (Lv * Lvv) > kCos15;
        if (bU || bV)
            iMethod = 1;
    }
    *piMethod = iMethod;
    return 0;
}

int nfEvaluateStepByFirstDeriv(int iType, const double adR[3], const double adSu[3], const double adSv[3],
                               double* pdDu, double* pdDv)
{
    static const char* const kName = "nfEvaluateStepByFirstDeriv";
    if (adR == nullptr || adSu == nullptr || adSv == nullptr || pdDu == nullptr || pdDv == nullptr)
        return Fail(kName, 1, "NULL Input");
    const double t = zbGetUflTol();
    // Normal equations of r = du * Su + dv * Sv in the least-squares sense; the part of r normal
    // to the surface drops out. For Su = (1, 0, 0), Sv = (1, 1, 0), r = (3, 2, 5): a = 1, b = 2, c
    // = 1, pu = 3, pv = 5, D = 1, so du = 1 and dv = 2, which gives back (3, 2, 0).
    const double a = Dot(adSu, adSu), b = Dot(adSv, adSv), c = Dot(adSu, adSv);
    const double pu = Dot(adR, adSu), pv = Dot(adR, adSv);
    switch (iType) {
    case 1: {
        if (a < t || b < t)
            return Fail(kName, 4, "degenerate type (1) is not correct");
        if (Cross3Len(adSu, adSv) / (std::sqrt(a) * std::sqrt(b)) < t)
            return Fail(kName, 3, "parallel u, v vector");
        // D is the squared length of the cross product, so it shrinks with the fourth power of the
        // tangent lengths. Perpendicular tangents of length 1e-4 pass the checks above with a
        // tolerance of 1e-12, yet D is 1e-16 and the longer tangent is used alone.
        const double D = a * b - c * c;
        if (std::fabs(D) >= t) {
            *pdDu = (b * pu - c * pv) / D;
            *pdDv = (a * pv - c * pu) / D;
        } else {
            LongerTangent(a, b, pu, pv, pdDu, pdDv);
        }
        return 0;
    }
    case 2:
        if (b < t)
            return Fail(kName, 5, "degenerate type (2) is not correct");
        *pdDu = 0.0;
        *pdDv = pv / b;
        return 0;
    case 3:
        if (a < t)
            return Fail(kName, 6, "degenerate type (3) is not correct");
        *pdDu = pu / a;
        *pdDv = 0.0;
        return 0;
    default:
        return Fail(kName, 2, "Illegal degenerate type input");
    }
}

int st_EvaluateStepBySecondDeriv(int iType, const double adR[3], const double adSu[3], const double adSv[3],
                                 const double adSuu[3], const double adSvv[3], const double adSuv[3],
                                 const double adSvu[3], double* pdDu, double* pdDv)
{
    static const char* const kName = "st_EvaluateStepBySecondDeriv";
    if (adR == nullptr || adSu == nullptr || adSv == nullptr || adSuu == nullptr || adSvv == nullptr ||
        adSuv == nullptr || adSvu == nullptr || pdDu == nullptr || pdDv == nullptr)
        return Fail(kName, 1, "NULL Input");
    const double t = zbGetUflTol();
    const double a = Dot(adSu, adSu), b = Dot(adSv, adSv);
    const double pu = Dot(adR, adSu), pv = Dot(adR, adSv);
    // A single tangent of zero length gives no step along it.
    auto quotient = [](double p, double q) { return q > 0.0 ? p / q : 0.0; };
    switch (iType) {
    case 1: {
        // This compares the cross product itself with the tolerance, not the sine, so very short
        // tangents are refused here as well. Past this check neither tangent is zero and the
        // divisions by a or b below are defined.
        if (Cross3Len(adSv, adSu) < t)
            return Fail(kName, 3, "parallel u, v vector");
        const double c = Dot(adSu, adSv);
        const double G = a - Dot(adR, adSuu);
        const double F = b - Dot(adR, adSvv);
        const double H = c - Dot(adR, adSuv);
        const double I = c - Dot(adR, adSvu);
        const double J = F * G - I * H;
        if (std::fabs(J) >= t) {
            *pdDu = (pu * F - pv * H) / J;
            *pdDv = (pv * G - pu * I) / J;
        } else if (b > a) {
            *pdDu = 0.0;
            *pdDv = pv / b;
        } else {
            *pdDu = pu / a;
            *pdDv = 0.0;
        }
        return 0;
    }
    // Unlike nfEvaluateStepByFirstDeriv, a vanishing remaining tangent is no error here; the step
    // is then zero.
    case 2:
        *pdDu = 0.0;
        *pdDv = quotient(pv, b);
        return 0;
    case 3:
        *pdDu = quotient(pu, a);
        *pdDv = 0.0;
        return 0;
    default:
        return Fail(kName, 2, "Illegal degenerate type input");
    }
}

// Each parameter gets its own one-dimensional least-squares step, as if the other stood still,
// which avoids the singular two-by-two system. Opposite tangents arrive here too, since the sine
// test in st_DecideEvaluateStep ignores direction; the signs of the dot products take care of
// them.
int st_EvaluateStepParallelUVSameDir(const double adR[3], const double adSu[3], const double adSv[3], double* pdDu,
                                     double* pdDv)
{
    static const char* const kName = "st_EvaluateStepParallelUVSameDir";
    if (adR == nullptr || adSu == nullptr || adSv == nullptr || pdDu == nullptr || pdDv == nullptr)
        return Fail(kName, 1, "NULL Input");
    const double t = zbGetUflTol();
    const double a = Dot(adSu, adSu), b = Dot(adSv, adSv);
    if (a < t)
        return Fail(kName, 2, "u vector is degenerated");
    if (b < t)
        return Fail(kName, 3, "v vector is degenerated");
    *pdDu = Dot(adR, adSu) / a;
    *pdDv = Dot(adR, adSv) / b;
    return 0;
}

int st_CompareResult(const NF_SURFACE* pzSrf, double u, double v, double du, double dv, double du1, double dv1,
                     int* piUseFirst)
{
    if (pzSrf == nullptr || piUseFirst == nullptr)
        return Fail("st_CompareResult", 1, "NULL Input");
    // The usable range runs from knot[order - 1] to knot[number of control points], not from the
    // first knot to the last.
    const double us = pzSrf->uknot[pzSrf->uord - 1], ue = pzSrf->uknot[pzSrf->ucpnt];
    const double vs = pzSrf->vknot[pzSrf->vord - 1], ve = pzSrf->vknot[pzSrf->vcpnt];
    if (du * du1 < 0.0 || dv * dv1 < 0.0) {
        // On a sphere the Newton step is trusted even against the other.
        *piUseFirst = pzSrf->type == NF_TYPE_SPHERE ? 0 : 1;
        return 0;
    }
    // Newton loses only if it crosses an end of the range that the first-derivative step stays
    // strictly inside. At u = 0.9 in [0, 1], du = 0.3 reaches 1.2 while du1 = 0.05 reaches 0.95,
    // so the first-derivative step is used. If both cross the same end, that end gives no reason
    // to switch.
    const bool bLeaves = (us > u + du && u + du1 > us) || (u + du > ue && u + du1 < ue) ||
                         (vs > v + dv && v + dv1 > vs) || (v + dv > ve && v + dv1 < ve);
    *piUseFirst = bLeaves ? 1 : 0;
    return 0;
}

// Only the varied parameter of the candidate is used. The other one says little where its tangent
// vanishes, so it is found afresh by the first projection.
int st_CalculateNextUVAroundPole(const NF_SURFACE* pzSrf, const double adPnt[3], const NF_PRP_CANDIDATE* pzCand,
                                 int iType, double* pdU, double* pdV)
{
    static const char* const kName = "st_CalculateNextUVAroundPole";
    if (pzSrf == nullptr || adPnt == nullptr || pzCand == nullptr || pdU == nullptr || pdV == nullptr)
        return Fail(kName, 1, "NULL Input");
    if (iType < 2 || iType > 4)
        return Fail(kName, 2, "illegal degen_flag");
    const double us = pzSrf->uknot[pzSrf->uord - 1], ue = pzSrf->uknot[pzSrf->ucpnt];
    const double vs = pzSrf->vknot[pzSrf->vord - 1], ve = pzSrf->vknot[pzSrf->vcpnt];
    // Type 2 (Su vanishes) varies v first, the others u.
    const bool bVaryV = iType == 2;
    const double ws = bVaryV ? vs : us, we = bVaryV ? ve : ue, w0 = bVaryV ? pzCand->v : pzCand->u;
    const double os = bVaryV ? us : vs, oe = bVaryV ? ue : ve;
    auto iso = [&](bool bAlongU, double at, NW_CURVE** pp) {
        return bAlongU ? nfUisoCv(pzSrf, at, pp) : nfVisoCv(pzSrf, at, pp);
    };
    CurveHolder first;
    // Moves from the candidate towards the middle of the range in 2 % steps, up to 98 % of the
    // way, until the cross curve is not collapsed to a point. From w0 = 0 in [0, 1] the tries are
    // 0.01, 0.02 and so on. Collapsed curves are freed at once; the first good one passes to the
    // holder.
    for (int i = 1; i <= 49 && first.p == nullptr; ++i) {
        const double f = 0.02 * i;
        const double wi = (1.0 - f) * w0 + f * 0.5 * (ws + we);
        NW_CURVE* pz = nullptr;
        if (iso(bVaryV, wi, &pz) != 0)
            return Fail(kName, 3, "error in nf?isoCv()");
        int iDeg = 0;
        if (nwCvDegn(pz, &iDeg) != 0) {
            nwFreNbs(&pz);
            return Fail(kName, 11, "error in nwCvDegn()");
        }
        if (iDeg != 0)
            nwFreNbs(&pz);
        else
            first.p = pz;
    }
    // Stands as the fallback if every curve tried was collapsed; otherwise the projection
    // overwrites it.
    double s = 0.5 * (os + oe);
    if (first.p != nullptr) {
        double F[3], d = 0.0;
        int iEnd = 0;
        if (nwCvPrp0(first.p, adPnt, F, &s, &d, &iEnd) != 0)
            return Fail(kName, 4, "error in nwCvPrp0()");
    }
    // The second curve runs in the varied direction through the parameter just found, so its foot
    // replaces the small trial offset with a proper value.
    CurveHolder second;
    if (iso(!bVaryV, s, &second.p) != 0)
        return Fail(kName, 5, "error in nf?isoCv()");
    double F[3], t = 0.0, d = 0.0;
    int iEnd = 0;
    if (nwCvPrp0(second.p, adPnt, F, &t, &d, &iEnd) != 0)
        return Fail(kName, 6, "error in nwCvPrp0()");
    if (bVaryV) {
        *pdU = s;
        *pdV = t;
    } else {
        *pdU = t;
        *pdV = s;
    }
    return 0;
}

int st_CalculateNextUV(const NF_SURFACE* pzSrf, const double adPnt[3], const NF_PRP_CANDIDATE* pzCand,
                       int iNearBoundary, const double adDiffUV[2], const double adDiffS[3], int* piDamping,
                       double* pdU, double* pdV)
{
    static const char* const kName = "st_CalculateNextUV";
    if (pzSrf == nullptr || pzCand == nullptr || piDamping == nullptr || pdU == nullptr || pdV == nullptr)
        return Fail(kName, 1, "NULL Input");
    const NF_DIFF_DATA& z = pzCand->z;
    int iType = 0, iMethod = 0;
    if (st_DecideEvaluateStep(iNearBoundary, z.Su, z.Sv, z.Suu, z.Svv, z.Suv, &iType, &iMethod) != 0)
        return Fail(kName, 2, "st_DecideEvaluateStep");
    // The pole step returns directly: its result is neither limited nor damped, and the damping
    // counter stays as it was.
    if (iType != 1) {
        if (st_CalculateNextUVAroundPole(pzSrf, adPnt, pzCand, iType, pdU, pdV) != 0)
            return Fail(kName, 11, "unknown error");
        return 0;
    }
    double du = 0.0, dv = 0.0;
    if (iMethod == 1) {
        if (nfEvaluateStepByFirstDeriv(1, pzCand->r, z.Su, z.Sv, &du, &dv) != 0)
            return Fail(kName, 3, "st_EvaluateStepByFirstDeriv");
    } else if (iMethod == 3) {
        if (st_EvaluateStepParallelUVSameDir(pzCand->r, z.Su, z.Sv, &du, &dv) != 0)
            return Fail(kName, 7, "st_EvaluateStepParallelUVSameDir");
    } else if (iMethod == 2) {
        if (st_EvaluateStepBySecondDeriv(1, pzCand->r, z.Su, z.Sv, z.Suu, z.Svv, z.Suv, z.Suv, &du, &dv) != 0)
            return Fail(kName, 4, "st_EvaluateStepBySecondDeriv");
        bool bSettled = false;
        // The difference points from the current pair back to the previous one, so a negative
        // product means the step leads further away from it.
        if (adDiffUV != nullptr && adDiffS != nullptr && adDiffUV[0] * du + adDiffUV[1] * dv < 0.0) {
            // The last move overshot the foot and Newton goes on that way:
            // the first-derivative step is taken when it turns back.
            double du1 = 0.0, dv1 = 0.0;
            if (nfEvaluateStepByFirstDeriv(1, pzCand->r, z.Su, z.Sv, &du1, &dv1) != 0)
                return Fail(kName, 8, "st_EvaluateStepByFirstDeriv");
            double M[3];
            for (int k = 0; k < 3; ++k)
                M[k] = du1 * z.Su[k] + dv1 * z.Sv[k];
            // The turn back must show both in the parameters and in space, where M is the
            // first-order move on the surface. If either test fails, Newton's step still goes
            // through the size checks below.
            if (adDiffUV[0] * du1 + adDiffUV[1] * dv1 >= 0.0 && Dot(adDiffS, M) > 0.0) {
                du = du1;
                dv = dv1;
                bSettled = true;
            }
        }
        if (!bSettled) {
            // Three bands by the larger component: above 5 Newton is dropped outright, above 0.05
            // it is compared with the first-derivative step, and up to 0.05 it is kept without the
            // extra work.
            if (std::fabs(du) > 5.0 || std::fabs(dv) > 5.0) {
                if (nfEvaluateStepByFirstDeriv(1, pzCand->r, z.Su, z.Sv, &du, &dv) != 0)
                    return Fail(kName, 5, "st_EvaluateStepByFirstDeriv");
            } else if (std::fabs(du) > 0.05 || std::fabs(dv) > 0.05) {
                double du1 = 0.0, dv1 = 0.0;
                if (nfEvaluateStepByFirstDeriv(1, pzCand->r, z.Su, z.Sv, &du1, &dv1) != 0)
                    return Fail(kName, 6, "st_EvaluateStepByFirstDeriv");
                int iUseFirst = 0;
                if (st_CompareResult(pzSrf, pzCand->u, pzCand->v, du, dv, du1, dv1, &iUseFirst) != 0)
                    return Fail(kName, 8, "st_EvaluateStepByFirstDeriv");
                if (iUseFirst != 0) {
                    du = du1;
                    dv = dv1;
                }
            }
        }
    } else {
        return Fail(kName, 5, "st_EvaluateStepByFirstDeriv");
    }
    // Each component is limited separately, so the direction can change. The sum is not clipped to
    // the knot range: u = 0.5 with du = 1 gives 1.5, and the caller has to deal with that.
    du = std::min(1.0, std::max(-1.0, du));
    dv = std::min(1.0, std::max(-1.0, dv));
    // Any nonzero count damps and is decremented, so it should start at zero or above to run out.
    if (*piDamping != 0) {
        *pdU = pzCand->u + 0.7 * du;
        *pdV = pzCand->v + 0.7 * dv;
        --*piDamping;
    } else {
        *pdU = pzCand->u + du;
        *pdV = pzCand->v + dv;
    }
    return 0;
}

} // extern "C"
