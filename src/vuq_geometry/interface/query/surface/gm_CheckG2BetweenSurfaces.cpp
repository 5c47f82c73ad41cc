/*
 * Measures how much the bending of two surfaces differs along a curve they share. The curve is cut
 * at its distinct knots and walked in equal steps; each sample is projected onto both surfaces,
 * starting from the feet of the sample before, and the curvatures across the curve are compared at
 * the feet. One walk object carries the best and worst sample, the stop flag and a working
 * distance that grows along the way. Its projections must be initialised, and a start (u, v) found
 * for each surface, before the first sample.
 */
#include "vuq_geometry/interface/query/surface/gm_CheckG2BetweenSurfaces.h"

#include "vuq_geometry/interface/query/curve/gm_ReSetKnot.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Codes returned to the caller and pushed on the error stack. They are separate from the outcomes
// of one sample below, where the sign decides whether the walk skips or fails.
enum : int {
    GM_G2_RC_NULL = 1,
    GM_G2_RC_KNOTS = 11,
    GM_G2_RC_RESET_KNOT = 14,
    GM_G2_RC_FIRST_POINT = 15,
    GM_G2_RC_START1 = 16,
    GM_G2_RC_START2 = 17,
    GM_G2_RC_SAMPLE = 21,
    GM_G2_RC_BETWEEN = 22,
};

// Outcomes of one sample.
enum : int { GM_G2_SKIP1 = -1, GM_G2_SKIP2 = -2, GM_G2_EVALUATE = 1, GM_G2_PROJECT1 = 11, GM_G2_PROJECT2 = 12 };

// Direction type of the curvature routine: the tangent direction x the
// surface normal.
const int GM_G2_ACROSS_CURVE = 3;

// Errors carry this name also when the call came through the shorter form at the end.
const char* const s_acName = "gm_CheckG2BetweenSurfaces3";
// Deviation of a sample whose curvature vectors point apart. It lies far above the largest
// possible ratio of 2, so such a sample outranks the others as the worst.
const double s_dNoClose = 100.0;
// Deviation where just one surface bends. It equals the upper end of the radius ratio, since |r0 -
// r1| is at most |r0| + |r1|, which is twice the mean.
const double s_dOneSide = 2.0;

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// A sample: its parameter, the two curvatures and the deviation (-1 unset).
struct st_Record {
    double t = 0.0;
    double adK[2] = {0.0, 0.0};
    double dDiff = -1.0;
};

// The index of the knot span of one direction that holds t.
int32_t st_Span(const double* adKnot, int32_t iOrder, int32_t nPoint, double t)
{
    // A t on a knot belongs to the span after it, and the bound nPoint keeps the curve end in the
    // last span. With order 2, 3 points and knots 0 0 0.5 1 1, both t = 0.5 and t = 1 give 2. A
    // double inner knot raises the index by two.
    int32_t i = iOrder - 1;
    while (i + 1 < nPoint && adKnot[i + 1] <= t)
        ++i;
    return i;
}

// State of one walk along the curve. The feet are not kept here: the caller owns the (u, v) pairs
// and passes them from sample to sample. Curve and surfaces are held by pointer and must outlive
// the object.
class st_G2Walk {
public:
    // adLimits holds the largest gap between the feet and the largest angle, in radians, between
    // the curvature vectors. Without a positive curvature limit the point tolerance serves as the
    // threshold below which a surface counts as flat.
    st_G2Walk(const double adTol[3], const double adLimits[2], const NW_CURVE* pzCurve,
              const NF_SURFACE* const apzSurface[2], bool bStop, double dCurvatureLimit)
        : m_zTol{adTol[0], adTol[1], adTol[2]}, m_dDistance(adLimits[0]), m_dAngle(adLimits[1]), m_pzCurve(pzCurve),
          m_apzSurface{apzSurface[0], apzSurface[1]}, m_bStop(bStop),
          m_dCurvature(dCurvatureLimit > 0.0 ? dCurvatureLimit : adTol[0]), m_dWork(2.0 * adTol[2])
    {
    }

    bool Init()
    {
        const double adTol[3] = {m_zTol.pnttol, m_zTol.undflw, m_zTol.fittol};
        return m_azProjection[0].Init(adTol, m_apzSurface[0]) && m_azProjection[1].Init(adTol, m_apzSurface[1]);
    }
    // Lets the caller run the global search for a missing start; call Init first.
    vuq::st_SurfaceProjection& Projection(int s) { return m_azProjection[s]; }

    // One sample at t from the start guesses aadUv, which receive its feet's
    // (u, v). Negative: skipped (no curvature on surface 1 or 2); positive:
    // failed; the best and worst records and the broken flag follow.
    int CheckOnePoint(double t, double aadUv[2][2], st_Record* pzOut)
    {
        // adD receives the curve's first derivative at t, which gives the curvature routine the
        // direction to measure across.
        double adP[3], adD[3];
        if (nwGtPtVc(&m_zTol, 1, t, m_pzCurve, adP, adD, nullptr) != 0)
            return GM_G2_EVALUATE;
        double aadFoot[2][3];
        for (int s = 0; s < 2; ++s) {
            double d = 0.0;
            if (!m_azProjection[s].Project(adP, m_dWork, &aadUv[s][0], &aadUv[s][1], &d) ||
                nfEvalSurfacePoint(&m_zTol.pnttol, m_apzSurface[s], aadUv[s][0], aadUv[s][1], aadFoot[s]) != 0)
                return s == 0 ? GM_G2_PROJECT1 : GM_G2_PROJECT2;
            // The working distance only grows: if it starts at 0.0002 and a foot lies 0.03 away,
            // later projections onto either surface are given 0.03.
            m_dWork = std::max(m_dWork, d);
        }
        // The gap is taken between the two feet, not from the curve to a foot. A broken sample
        // returns 0 with pzOut untouched, so the caller must ask StopsHere before it reads the
        // record.
        if (m_bStop) {
            const double adGap[3] = {aadFoot[0][0] - aadFoot[1][0], aadFoot[0][1] - aadFoot[1][1],
                                     aadFoot[0][2] - aadFoot[1][2]};
            if (std::sqrt(st_Dot(adGap, adGap)) > m_dDistance) {
                m_bBroken = true;
                return 0;
            }
        }
        st_Record z;
        z.t = t;
        double aadVector[2][3];
        for (int s = 0; s < 2; ++s) {
            // The bending across the edge (tangent x normal) tells the
            // curvature jump; along the edge a straight seam of a plane and
            // a cylinder bends alike (not at all).
            double adNormal[3], dKn = 0.0;
            const int iRc = nfCurvat3(&m_zTol.pnttol, m_apzSurface[s], aadUv[s], GM_G2_ACROSS_CURVE, adD, adNormal,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &dKn);
            if (iRc < 0)
                return s == 0 ? GM_G2_SKIP1 : GM_G2_SKIP2;
            // Gives 21 or 22 for the surface concerned; the callers test only for a positive
            // value.
            if (iRc > 0)
                return 21 + s;
            z.adK[s] = dKn;
            for (int k = 0; k < 3; ++k)
                aadVector[s][k] = dKn * adNormal[k];
        }
        // A vector no longer than the underflow tolerance has no usable direction, so the angle
        // counts as 0 and the sizes alone decide. The clamp keeps rounding from pushing the cosine
        // outside the range of acos.
        const double l0 = std::sqrt(st_Dot(aadVector[0], aadVector[0]));
        const double l1 = std::sqrt(st_Dot(aadVector[1], aadVector[1]));
        const double dAngle = l0 > m_zTol.undflw && l1 > m_zTol.undflw
                                  ? std::acos(std::clamp(st_Dot(aadVector[0], aadVector[1]) / (l0 * l1), -1.0, 1.0))
                                  : 0.0;
        if (dAngle > m_dAngle) {
            if (m_bStop) {
                m_bBroken = true;
                return 0;
            }
            // Without the stop mode the walk goes on and the sample is merely marked.
            z.dDiff = s_dNoClose;
        } else {
            // Compares signed radii relative to their mean size: curvatures 0.5 and 0.25 give
            // radii 2 and 4, so 2 / 3 = 0.67. Testing against the threshold first also keeps the
            // divisions away from zero. Two surfaces below it count as equally flat, deviation 0.
            const double a0 = std::fabs(z.adK[0]), a1 = std::fabs(z.adK[1]);
            if (a0 > m_dCurvature && a1 > m_dCurvature) {
                const double r0 = 1.0 / z.adK[0], r1 = 1.0 / z.adK[1];
                const double r = 0.5 * (std::fabs(r0) + std::fabs(r1));
                z.dDiff = r > m_zTol.undflw ? std::fabs(r0 - r1) / r : 0.0;
            } else if (a0 > m_dCurvature || a1 > m_dCurvature) {
                z.dDiff = s_dOneSide;
            } else {
                z.dDiff = 0.0;
            }
        }
        // A deviation below 0 means no record yet. The strict comparisons keep the earliest sample
        // when several tie.
        if (m_zBest.dDiff < 0.0 || z.dDiff < m_zBest.dDiff)
            m_zBest = z;
        if (m_zWorst.dDiff < 0.0 || z.dDiff > m_zWorst.dDiff)
            m_zWorst = z;
        *pzOut = z;
        return 0;
    }

    // The extra samples between the previous sample (its (u, v) in
    // aadPrev) and the current one at t, where the feet skip knot spans of
    // a surface. 0, or the code of the failing sample.
    int CheckBetweenPoints(const double aadPrev[2][2], const double aadCur[2][2], double t, double dStep)
    {
        // A move to the neighbouring span asks for nothing. From two spans on, each direction asks
        // for jump x 2 x order samples and the largest demand wins: a jump of 2 at order 2 gives
        // 8.
        int32_t n = 0;
        for (int s = 0; s < 2; ++s) {
            const NF_SURFACE* pz = m_apzSurface[s];
            const int32_t du = std::abs(st_Span(pz->uknot, pz->uord, pz->ucpnt, aadCur[s][0]) -
                                        st_Span(pz->uknot, pz->uord, pz->ucpnt, aadPrev[s][0]));
            const int32_t dv = std::abs(st_Span(pz->vknot, pz->vord, pz->vcpnt, aadCur[s][1]) -
                                        st_Span(pz->vknot, pz->vord, pz->vcpnt, aadPrev[s][1]));
            n = std::max({n, du >= 2 ? du * 2 * pz->uord : 0, dv >= 2 ? dv * 2 * pz->vord : 0});
        }
        // Works on a copy, so the feet of the current sample stay as they are for the caller's
        // next step.
        double aadUv[2][2] = {{aadPrev[0][0], aadPrev[0][1]}, {aadPrev[1][0], aadPrev[1][1]}};
        for (int32_t i = 1; i <= n && !(m_bStop && m_bBroken); ++i) {
            st_Record z;
            // Spaces the n samples evenly strictly inside the last step; n = 8 puts them at ninths
            // of it. A skipped sample (negative) does not end the loop.
            const int iRc = CheckOnePoint(t - dStep + i * dStep / (n + 1), aadUv, &z);
            if (iRc > 0)
                return iRc;
        }
        return 0;
    }

    bool Broken() const { return m_bBroken; }
    bool StopsHere() const { return m_bStop && m_bBroken; }
    double Curvature() const { return m_dCurvature; }
    const st_Record& Best() const { return m_zBest; }
    const st_Record& Worst() const { return m_zWorst; }

private:
    ZB_TOL m_zTol;
    double m_dDistance, m_dAngle;
    const NW_CURVE* m_pzCurve;
    const NF_SURFACE* m_apzSurface[2];
    bool m_bStop;
    double m_dCurvature;
    double m_dWork;
    // Set only in stop mode, by a gap or an angle beyond its limit, and not reset afterwards.
    bool m_bBroken = false;
    st_Record m_zBest, m_zWorst;
    vuq::st_SurfaceProjection m_azProjection[2];
};

void st_Put(const st_Record& z, double* pdParam, double* pdDiff, double adCurvature[2])
{
    if (pdParam != nullptr)
        *pdParam = z.t;
    if (pdDiff != nullptr)
        *pdDiff = z.dDiff;
    if (adCurvature != nullptr) {
        adCurvature[0] = z.adK[0];
        adCurvature[1] = z.adK[1];
    }
}

} // namespace

// Returns 0 with the results written by finish, or a positive code with an entry on the error
// stack. On a failure only the two flags may have been changed.
int gm_CheckG2BetweenSurfaces3(const double adTol[3], const double adLimits[2], const NW_CURVE* pzCurve,
                               const NF_SURFACE* pzSurface1, const NF_SURFACE* pzSurface2, int bStop,
                               double dRadiusLimit, const double adStart1[2], const double adStart2[2], int* pbBroken,
                               double* pdBestParam, double* pdBestDiff, double adBestCurvature[2],
                               double* pdWorstParam, double* pdWorstDiff, double adWorstCurvature[2],
                               int* pbWithinRadius)
{
    // In stop mode pbBroken is required, because the return code is 0 whether or not the walk
    // ended early.
    if (adTol == nullptr || adLimits == nullptr || pzCurve == nullptr || pzSurface1 == nullptr ||
        pzSurface2 == nullptr || (bStop != 0 && pbBroken == nullptr)) {
        erPush(s_acName, GM_G2_RC_NULL, "NULL pointer");
        return GM_G2_RC_NULL;
    }
    if (pbBroken != nullptr)
        *pbBroken = 0;
    if (pbWithinRadius != nullptr)
        *pbWithinRadius = 1;
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol)) {
        erPush(s_acName, GM_G2_RC_NULL, "nfSetTol");
        return GM_G2_RC_NULL;
    }
    // Turns the radius limit into a curvature: 50 gives 0.02, so a surface bending at radius 40
    // (0.025) clears *pbWithinRadius. A limit not above the underflow tolerance switches that
    // check off.
    const double dCurvatureLimit = dRadiusLimit > adTol[1] ? 1.0 / dRadiusLimit : -1.0;
    const NF_SURFACE* const apzSurface[2] = {pzSurface1, pzSurface2};
    st_G2Walk zWalk(adTol, adLimits, pzCurve, apzSurface, bStop != 0, dCurvatureLimit);

    // The distinct span limits of the curve, the last one its end.
    if (pzCurve->knot == nullptr || pzCurve->mord < 1 || pzCurve->ncpnt < pzCurve->mord) {
        erPush(s_acName, GM_G2_RC_KNOTS, "nwGetInt");
        return GM_G2_RC_KNOTS;
    }
    // The curve's range runs from knot mord - 1 to knot ncpnt.
    std::vector<double> vKnot(pzCurve->knot + pzCurve->mord - 1, pzCurve->knot + pzCurve->ncpnt + 1);
    // Kept aside because gm_ReSetKnot works on the array in place; the last limit is set back to
    // this exact value below.
    const double dEnd = pzCurve->knot[pzCurve->ncpnt];
    int nKnot = static_cast<int>(vKnot.size());
    if (gm_ReSetKnot(&nKnot, vKnot.data()) != 0 || nKnot < 2) {
        erPush(s_acName, GM_G2_RC_RESET_KNOT, "gm_ReSetKnot");
        return GM_G2_RC_RESET_KNOT;
    }
    vKnot.resize(static_cast<size_t>(nKnot));
    vKnot.back() = dEnd;
    // A curve of order 4 gets 8 steps per span, so three distinct spans give 25 regular samples,
    // both ends included.
    const int32_t nPerSpan = 2 * pzCurve->mord;

    if (!zWalk.Init()) {
        erPush(s_acName, GM_G2_RC_START1, "ax_stptos");
        return GM_G2_RC_START1;
    }
    int32_t nKeep = 0;
    // Remembers the depth of the error stack, so that finish can drop what skipped samples have
    // left there; the failure returns keep their entries.
    erGetNum(&nKeep);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adFirst[3];
    // This point serves only the global search and lies one step inside the first span, at 0.125
    // for order 4 over [0, 1]. The walk itself begins at the curve's start.
    if (nwGtPtVc(&zTol, 0, vKnot[0] + (vKnot[1] - vKnot[0]) / nPerSpan, pzCurve, adFirst, nullptr, nullptr) != 0) {
        erPush(s_acName, GM_G2_RC_FIRST_POINT, "nwGtPtVc");
        return GM_G2_RC_FIRST_POINT;
    }
    double aadUv[2][2];
    const double* const apdStart[2] = {adStart1, adStart2};
    for (int s = 0; s < 2; ++s) {
        // A given start is used as a guess only; the first projection replaces it with the foot
        // found.
        if (apdStart[s] != nullptr) {
            aadUv[s][0] = apdStart[s][0];
            aadUv[s][1] = apdStart[s][1];
        } else if (zWalk.Projection(s).Global(adFirst, nullptr, &aadUv[s][0], &aadUv[s][1], nullptr, nullptr) != 0) {
            erPush(s_acName, s == 0 ? GM_G2_RC_START1 : GM_G2_RC_START2, "ax_stptos");
            return s == 0 ? GM_G2_RC_START1 : GM_G2_RC_START2;
        }
    }

    // Common ending for a full walk and an early stop. If no sample was recorded, the deviations
    // come out as -1 with parameter and curvatures 0.
    auto finish = [&]() {
        erClearTo(nKeep);
        if (pbBroken != nullptr)
            *pbBroken = zWalk.Broken() ? 1 : 0;
        st_Put(zWalk.Best(), pdBestParam, pdBestDiff, adBestCurvature);
        st_Put(zWalk.Worst(), pdWorstParam, pdWorstDiff, adWorstCurvature);
        return 0;
    };
    int nChecked = 0;
    double aadPrev[2][2] = {{aadUv[0][0], aadUv[0][1]}, {aadUv[1][0], aadUv[1][1]}};
    for (size_t i = 0; i + 1 < vKnot.size(); ++i) {
        const double dStep = (vKnot[i + 1] - vKnot[i]) / nPerSpan;
        // Each span through its end, so that the span limits and the
        // curve's end are checked too.
        for (int32_t j = i == 0 ? 0 : 1; j <= nPerSpan; ++j) {
            // Takes the span limit itself for the last step, so rounding in the sum cannot miss
            // it. Later spans begin at j = 1, since their start was already sampled as the end of
            // the span before.
            const double t = j == nPerSpan ? vKnot[i + 1] : std::min(vKnot[i] + j * dStep, dEnd);
            st_Record z;
            const int iRc = zWalk.CheckOnePoint(t, aadUv, &z);
            if (iRc > 0) {
                erPush(s_acName, GM_G2_RC_SAMPLE, "st_CheckOnePoint");
                return GM_G2_RC_SAMPLE;
            }
            // Must come before any use of z, which a broken sample leaves unset.
            if (zWalk.StopsHere())
                return finish();
            if (iRc < 0) {
                // No curvature on one side: the feet still lead the way.
                continue;
            }
            if (pbWithinRadius != nullptr && dCurvatureLimit > 0.0 &&
                (zWalk.Curvature() < std::fabs(z.adK[0]) || zWalk.Curvature() < std::fabs(z.adK[1])))
                *pbWithinRadius = 0;
            // The first evaluated sample has no predecessor to fill in from; aadPrev then still
            // holds the start guess.
            if (++nChecked >= 2) {
                if (zWalk.CheckBetweenPoints(aadPrev, aadUv, t, dStep) != 0) {
                    erPush(s_acName, GM_G2_RC_BETWEEN, "st_CheckBetweenPoints");
                    return GM_G2_RC_BETWEEN;
                }
                if (zWalk.StopsHere())
                    return finish();
            }
            // Moved on only now, because the samples in between needed the older feet.
            for (int s = 0; s < 2; ++s) {
                aadPrev[s][0] = aadUv[s][0];
                aadPrev[s][1] = aadUv[s][1];
            }
        }
    }
    return finish();
}

int gm_CheckG2BetweenSurfaces(const double adTol[3], double dAngleLimit, const NW_CURVE* pzCurve,
                              const NF_SURFACE* pzSurface1, const NF_SURFACE* pzSurface2, const double adStart1[2],
                              const double adStart2[2], double* pdBestParam, double* pdBestDiff,
                              double* pdWorstParam, double* pdWorstDiff)
{
    // The distance limit has no effect here, as it is read only in stop mode, while the angle
    // limit still marks samples with 100. The null test lets the full form report a missing adTol.
    const double adLimits[2] = {adTol != nullptr ? adTol[2] : 0.0, dAngleLimit};
    return gm_CheckG2BetweenSurfaces3(adTol, adLimits, pzCurve, pzSurface1, pzSurface2, 0, -1.0, adStart1, adStart2,
                                      nullptr, pdBestParam, pdBestDiff, nullptr, pdWorstParam, pdWorstDiff, nullptr,
                                      nullptr);
}
