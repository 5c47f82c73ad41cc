#include "vuq_intersect/surface_surface/int_SsiGetOneCrv.h"

#include "vuq_intersect/surface_surface/int_SsiCommonPoint.h"
#include "vuq_intersect/surface_surface/int_SsiJoinCurves.h"
#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"
#include "vuq_intersect/surface_surface/int_SsiOptimizeCurve.h"
#include "vuq_intersect/surface_surface/int_SsiStepVector.h"
#include "vuq_intersect/surface_surface/int_SsiTreeTraverse.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/plane_box/gm_LineCanonicalForm.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_projection_step.h"
#include "nurbs/it/collect_curves.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

const char* const c_acName = "int_SsiGetOneCrv";
const double c_dTangentCos = 0.99999999;
const double c_dLineRecomputeCos = 0.8660254037844386;
const double c_dMaxTurn = 0.2617993877991494; // 15 degrees
const int c_nMaxCorrections = 100;
const int c_nMaxTinySteps = 5;
// The largest angle between a step's chord and the curve's tangent at the
// point it reached: a step bends by its turning limit (at most 15 degrees),
// a jump to another branch by anything.
const double c_dMaxChordAngle = 0.5235987755982988; // 30 degrees

struct st_Curve {
    NW_CURVE* p = nullptr;
    st_Curve() = default;
    st_Curve(const st_Curve&) = delete;
    st_Curve& operator=(const st_Curve&) = delete;
    ~st_Curve() { reset(nullptr); }
    void reset(NW_CURVE* pNew)
    {
        if (p != nullptr)
            nwFreNbs(&p);
        p = pNew;
    }
    NW_CURVE* release()
    {
        NW_CURVE* q = p;
        p = nullptr;
        return q;
    }
};

// The cross product of the normals at uv (the curve's tangent up to its
// length and sense); false where it is not defined (the normals parallel,
// or not computed).
bool st_Tangent(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double uv[4], double T[3])
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    double N1[3], N2[3], c = 0.0;
    if (int_SsiNormVecs(adTol, pzSurf1, pzSurf2, uv, uv + 2, N1, N2, &c) != 0) {
        erClearTo(nKeep);
        return false;
    }
    T[0] = N1[1] * N2[2] - N1[2] * N2[1];
    T[1] = N1[2] * N2[0] - N1[0] * N2[2];
    T[2] = N1[0] * N2[1] - N1[1] * N2[0];
    return std::sqrt(T[0] * T[0] + T[1] * T[1] + T[2] * T[2]) > adTol[1];
}

// The chord from P to the corrected point adNew runs along the curve's
// tangent there (the cross product of the normals at uvNew) within
// c_dMaxChordAngle, and that tangent keeps the sense of T0, the one at P
// (null where it is not defined). Where two branches nearly cross, a long
// step can run straight across the gap between them onto the other branch,
// in line with it; there the cross product points against the one at P, as
// it never does along one branch between points where the normals are not
// parallel. Where a tangent is not defined or the chord is too short to
// tell, the point is taken.
bool st_ChordAlongCurve(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double P[3],
                        const double* T0, const double adNew[3], const double uvNew[4])
{
    const double C[3] = {adNew[0] - P[0], adNew[1] - P[1], adNew[2] - P[2]};
    const double dChord = std::sqrt(C[0] * C[0] + C[1] * C[1] + C[2] * C[2]);
    if (!(dChord > 10.0 * adTol[2]))
        return true;
    double T[3];
    if (!st_Tangent(adTol, pzSurf1, pzSurf2, uvNew, T))
        return true;
    const double dT = std::sqrt(T[0] * T[0] + T[1] * T[1] + T[2] * T[2]);
    if (T0 != nullptr && T[0] * T0[0] + T[1] * T0[1] + T[2] * T0[2] <= 0.0)
        return false;
    const double dCos = std::fabs(C[0] * T[0] + C[1] * T[1] + C[2] * T[2]) / (dChord * dT);
    return dCos >= std::cos(c_dMaxChordAngle);
}

// The curve passes near the middle of the chord from P to adNew: the
// common point on the plane across the chord there lies within the
// sagitta of an arc bent by c_dMaxChordAngle. A step that cut across a turn
// of the curve, or ran past the point where the branch turns off, fails
// it; so does a middle where no common point is found. Chords too short to
// tell pass.
bool st_ChordFollowsCurve(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                          const IntSsiParamBox& zBox, double dEps, const double P[3], const double adNew[3],
                          const double uvNew[4])
{
    double C[3], U[3], M[3];
    for (int k = 0; k < 3; ++k) {
        C[k] = adNew[k] - P[k];
        M[k] = 0.5 * (adNew[k] + P[k]);
    }
    const double dChord = hx::Len(C);
    if (!(dChord > 10.0 * adTol[2]) || hxVecUnt(adTol[1], C, U) != 0)
        return true;
    const double dSagitta = 0.25 * dChord * std::tan(0.5 * c_dMaxChordAngle);
    double uv[4] = {uvNew[0], uvNew[1], uvNew[2], uvNew[3]}, X[3];
    return int_SsiCommonPointOnPlane(adTol, pzSurf1, pzSurf2, zBox, M, U, dEps, dSagitta, uv, X) == 0;
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// The traced points of one pass, also as the QVector the closing test reads.
struct st_Polyline {
    std::vector<SSIPoint> v;
    QVector* pzQ = nullptr;
    st_Polyline() = default;
    st_Polyline(const st_Polyline&) = delete;
    st_Polyline& operator=(const st_Polyline&) = delete;
    ~st_Polyline()
    {
        if (pzQ != nullptr)
            ax_QVectorDelete(&pzQ);
    }
    bool Clear()
    {
        v.clear();
        if (pzQ != nullptr)
            ax_QVectorDelete(&pzQ);
        return ax_QVectorNew(&pzQ, static_cast<int>(sizeof(SSIPoint))) == 0 && pzQ != nullptr;
    }
    bool Push(const SSIPoint& z)
    {
        v.push_back(z);
        return ax_QVectorPushBack(pzQ, &z) == 0;
    }
    bool ReplaceLast(const SSIPoint& z)
    {
        v.back() = z;
        return ax_QVectorReplace(pzQ, static_cast<int>(v.size()) - 1, &z) == 0;
    }
};

int st_GetMinimumPointNum(NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, int* pnMin)
{
    if (pzSurf1 == nullptr || pzSurf2 == nullptr || pnMin == nullptr)
        return ax_Fail("st_GetMinimumPointNum", 1, "null pointer");
    int a = 1;
    for (NF_SURFACE* pz : {pzSurf1, pzSurf2}) {
        int32_t iu = 0, iv = 0, nu = 0, nv = 0;
        if (nfGetInt(pz, &iu, &iv, &nu, &nv, nullptr, nullptr) != 0)
            return ax_Fail("st_GetMinimumPointNum", 2, "nfGetInt");
        int iType = 0;
        if (ac_GetNbfType(pz, &iType) != 0)
            return ax_Fail("st_GetMinimumPointNum", 2, "ac_GetNbfType");
        if (iu == 2 && iv == 2 && (iType == -1 || iType == 0) && !(nu == 2 && nv == 2))
            a = std::max(nu, nv) - 1;
    }
    *pnMin = 14 * a;
    return 0;
}

// Recomputation on the surfaces from the old curve's first point zFirst
// (its parameters on both surfaces); a curve back (0, or -400 accepted)
// wins.
NW_CURVE* st_Recompute(const double adTol[3], NW_CURVE* pzOld, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                       const SSIPoint& zFirst, int bLast)
{
    NW_CURVE* pzNew = nullptr;
    const int iRc = int_ReCalcIntSplSpl3(adTol, -1.0, pzOld, pzSurf1, pzSurf2, zFirst.adUv1, zFirst.adUv2, 1, 0, 0,
                                         bLast, &pzNew, nullptr);
    if ((iRc == 0 || iRc == -400) && pzNew != nullptr)
        return pzNew;
    if (pzNew != nullptr)
        nwFreNbs(&pzNew);
    if (iRc > 0)
        ax_Warn(c_acName, iRc, "int_ReCalcIntSplSpl3");
    else
        erClear();
    return nullptr;
}

// Near-tangent refinement: two tries under a tighter fitting tolerance.
NW_CURVE* st_Refine(const double adTol[3], double dTol, NW_CURVE* pzOld, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                    const SSIPoint& zFirst)
{
    const double adFine[3] = {adTol[0], adTol[1], 0.05 * dTol};
    for (int bLast = 0; bLast < 2; ++bLast)
        if (NW_CURVE* p = st_Recompute(adFine, pzOld, pzSurf1, pzSurf2, zFirst, bLast))
            return p;
    return nullptr;
}

bool st_IsLine(const double adTol[3], st_Curve* pz)
{
    int iLine = 0;
    if (gm_LineCanonicalForm(adTol, &pz->p, &iLine) != 0) {
        erClear();
        return false;
    }
    return iLine != 0;
}

// The common point of the two surfaces with parameter iFixed of the four
// (u, v of the first surface, then of the second) held where it is, by
// Newton's method on the other three (S1 = S2), kept in [adLo, adHi]: a
// point on a border or on a seam. uv (in/out) and adPnt (the middle of the
// two surface points) are written only when they meet within dEps.
bool st_CommonPointFixing(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adLo[4],
                          const double adHi[4], int iFixed, double dEps, double uvIo[4], double adPnt[3])
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double uv[4] = {uvIo[0], uvIo[1], uvIo[2], uvIo[3]};
    for (int iIter = 0; iIter < 12; ++iIter) {
        double P1[3], Su1[3], Sv1[3], P2[3], Su2[3], Sv2[3];
        if (nfGtPtVc(&zTol, 3, uv[0], uv[1], pzSurf1, P1, Su1, Sv1) != 0 ||
            nfGtPtVc(&zTol, 3, uv[2], uv[3], pzSurf2, P2, Su2, Sv2) != 0)
            return false;
        const double F[3] = {P2[0] - P1[0], P2[1] - P1[1], P2[2] - P1[2]};
        if (hx::Len(F) <= dEps) {
            for (int k = 0; k < 3; ++k)
                adPnt[k] = 0.5 * (P1[k] + P2[k]);
            std::copy(uv, uv + 4, uvIo);
            return true;
        }
        // Columns of the free parameters: S1 moves by +, S2 by -.
        const double* aCol[4] = {Su1, Sv1, Su2, Sv2};
        double A[3][3];
        int aj[3], m = 0;
        for (int j = 0; j < 4; ++j)
            if (j != iFixed) {
                for (int k = 0; k < 3; ++k)
                    A[k][m] = j < 2 ? aCol[j][k] : -aCol[j][k];
                aj[m++] = j;
            }
        const double det = A[0][0] * (A[1][1] * A[2][2] - A[1][2] * A[2][1]) -
                           A[0][1] * (A[1][0] * A[2][2] - A[1][2] * A[2][0]) +
                           A[0][2] * (A[1][0] * A[2][1] - A[1][1] * A[2][0]);
        if (!(std::fabs(det) > 1e-30))
            return false;
        for (int q = 0; q < 3; ++q) {
            double M[3][3];
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k)
                    M[r][k] = k == q ? F[r] : A[r][k];
            const double x = (M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
                              M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                              M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0])) /
                             det;
            const int j = aj[q];
            uv[j] = std::min(std::max(uv[j] + x, adLo[j]), adHi[j]);
        }
    }
    return false;
}

// How a pass ended.
enum st_PassEnd { st_END_STEP, st_END_STUCK, st_END_BOUNDARY, st_END_CODE };

// The closed directions of both surfaces, u and v of the first, then of the
// second. The two borders of a closed direction are one seam: a trace that
// reaches it goes on at the other border, where the same points lie, rather
// than ending there as at a boundary.
struct st_Seams {
    int ab[4] = {0, 0, 0, 0};
    double adLo[4] = {0, 0, 0, 0}, adHi[4] = {0, 0, 0, 0};

    // Closed or periodic by gm_CheckNbfOpnCls (which records what it finds
    // on the surface); a failure leaves the surface open, and the trace
    // then stops at its seam as at a boundary.
    void Init(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double r1[4],
              const double r2[4])
    {
        NF_SURFACE* apz[2] = {pzSurf1, pzSurf2};
        const double* apr[2] = {r1, r2};
        for (int k = 0; k < 2; ++k) {
            int iU = 0, iV = 0;
            if (gm_CheckNbfOpnCls(adTol, adTol[2], apz[k], &iU, &iV) != 0) {
                ax_Warn("int_SsiGetOneCrv", 2, "gm_CheckNbfOpnCls");
                iU = iV = 0;
            }
            ab[2 * k] = iU == 1 || iU == 2 ? 1 : 0;
            ab[2 * k + 1] = iV == 1 || iV == 2 ? 1 : 0;
            for (int d = 0; d < 2; ++d) {
                adLo[2 * k + d] = apr[k][2 * d];
                adHi[2 * k + d] = apr[k][2 * d + 1];
            }
        }
    }
    bool Closed(int j) const { return ab[j] != 0 && adHi[j] > adLo[j]; }
    double Period(int j) const { return adHi[j] - adLo[j]; }
    // x moved by a period into the range of closed direction j.
    double Wrap(int j, double x) const
    {
        if (!Closed(j))
            return x;
        if (x > adHi[j])
            x -= Period(j);
        else if (x < adLo[j])
            x += Period(j);
        return std::min(std::max(x, adLo[j]), adHi[j]);
    }
    // x moved by a period to the side of ref, when they lie on the two
    // sides of the seam.
    double Beside(int j, double x, double ref) const
    {
        if (!Closed(j))
            return x;
        if (x - ref > 0.5 * Period(j))
            return x - Period(j);
        if (ref - x > 0.5 * Period(j))
            return x + Period(j);
        return x;
    }
};

// Start parameters of a correction whose step S from uv crosses a seam: in
// a closed direction the step's parameter change (from the derivatives at
// uv) taken across the seam, so that the projection starts on the side the
// predicted point lies on. Only parameters within a tenth of the period of
// a border are looked at; an evaluation that fails leaves the start as it
// is.
void st_StartAcrossSeam(const double adTol[3], const st_Seams& zSeams, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                        const double uv[4], const double S[3], double uvStart[4])
{
    NF_SURFACE* apz[2] = {pzSurf1, pzSurf2};
    for (int k = 0; k < 2; ++k) {
        bool bNear = false;
        for (int d = 0; d < 2; ++d) {
            const int j = 2 * k + d;
            if (zSeams.Closed(j))
                bNear = bNear || uv[j] - zSeams.adLo[j] < 0.1 * zSeams.Period(j) ||
                        zSeams.adHi[j] - uv[j] < 0.1 * zSeams.Period(j);
        }
        if (!bNear)
            continue;
        double P[3], Su[3], Sv[3], N[3], du = 0.0, dv = 0.0;
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (gm_GetVectorsOnSrf(adTol, apz[k], uv + 2 * k, P, Su, Sv, N) != 0 ||
            nfEvaluateStepByFirstDeriv(1, S, Su, Sv, &du, &dv) != 0) {
            erClearTo(nKeep);
            continue;
        }
        const double adStep[2] = {du, dv};
        for (int d = 0; d < 2; ++d) {
            const int j = 2 * k + d;
            const double t = uv[j] + adStep[d];
            if (zSeams.Closed(j) && (t > zSeams.adHi[j] || t < zSeams.adLo[j]))
                uvStart[j] = zSeams.Wrap(j, t);
        }
    }
}


// The trace cut where it crosses a seam into runs that each lie on one side
// of every seam. The cut point is where the chord between the two points
// meets the seam, moved onto both surfaces; it ends one run with its
// parameters on the near side and starts the next with those on the far
// side. A closed trace starts and ends at its first cut, so that its first
// and last runs are one. No seam crossed: the trace is the one run.
void st_SplitAtSeams(const double adTol[3], const st_Seams& zSeams, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                     double dMoveLimit, double dEps, const std::vector<SSIPoint>& vTrace, bool bClosed,
                     std::vector<std::vector<SSIPoint>>* pvRuns)
{
    const auto get = [](const SSIPoint& z, double uv[4]) {
        std::copy(z.adUv1, z.adUv1 + 2, uv);
        std::copy(z.adUv2, z.adUv2 + 2, uv + 2);
    };
    const auto set = [](SSIPoint* pz, const double uv[4]) {
        std::copy(uv, uv + 2, pz->adUv1);
        std::copy(uv + 2, uv + 4, pz->adUv2);
    };
    // On the seam of direction j: at one of its borders.
    const auto onSeam = [&](int j, double x) {
        const double e = 1e-7 * zSeams.Period(j);
        return x - zSeams.adLo[j] <= e || zSeams.adHi[j] - x <= e;
    };
    pvRuns->clear();
    pvRuns->emplace_back();
    if (vTrace.empty())
        return;
    // The points as the runs hold them: a point on a seam takes the
    // parameters of the side its run lies on.
    SSIPoint zCur = vTrace.front();
    for (size_t i = 0; i + 1 < vTrace.size(); ++i) {
        SSIPoint zNext = vTrace[i + 1];
        // A chord may cross several seams (where two seams meet): each cut
        // takes the seams it meets at one point, and the rest of the chord
        // is looked at again.
        for (int iCut = 0; iCut < 4; ++iCut) {
            double uvA[4], uvB[4], uvUnwrapped[4], adG[4];
            get(zCur, uvA);
            get(zNext, uvB);
            double f = 2.0;
            for (int j = 0; j < 4; ++j) {
                adG[j] = 2.0;
                uvUnwrapped[j] = zSeams.Beside(j, uvB[j], uvA[j]);
                if (uvUnwrapped[j] == uvB[j])
                    continue;
                if (onSeam(j, uvB[j])) {
                    // The next point lies on the seam: it stays on this side.
                    uvB[j] = uvUnwrapped[j] > uvA[j] ? zSeams.adHi[j] : zSeams.adLo[j];
                    uvUnwrapped[j] = uvB[j];
                    continue;
                }
                const double dBorder = uvUnwrapped[j] > uvA[j] ? zSeams.adHi[j] : zSeams.adLo[j];
                adG[j] = onSeam(j, uvA[j]) ? 0.0 : (dBorder - uvA[j]) / (uvUnwrapped[j] - uvA[j]);
                f = std::min(f, adG[j]);
            }
            set(&zNext, uvB);
            if (f > 1.5)
                break;
            // The seams met at the cut: those within the fitting tolerance
            // of it along the chord.
            const double dChord = st_Dist(zCur.adPnt, zNext.adPnt);
            f = std::min(std::max(f, 0.0), 1.0);
            bool abCut[4] = {false, false, false, false};
            for (int j = 0; j < 4; ++j)
                abCut[j] = adG[j] < 1.5 && (std::max(adG[j], 0.0) - f) * dChord <= adTol[2];
            double uvCut[4], adCut[3];
            for (int j = 0; j < 4; ++j)
                uvCut[j] = zSeams.Wrap(j, uvA[j] + f * (uvUnwrapped[j] - uvA[j]));
            for (int k = 0; k < 3; ++k)
                adCut[k] = zCur.adPnt[k] + f * (zNext.adPnt[k] - zCur.adPnt[k]);
            const auto nearBorder = [&](int j) {
                return uvUnwrapped[j] > uvA[j] ? zSeams.adHi[j] : zSeams.adLo[j];
            };
            for (int j = 0; j < 4; ++j)
                if (abCut[j])
                    uvCut[j] = nearBorder(j);
            pvRuns->back().push_back(zCur);
            if (dChord * f > adTol[0]) {
                // On a seam of one surface the cut is the common point with
                // that parameter held on the seam. A free iteration may run
                // along the curve to another of its points, which no seam
                // parameter fits; a point farther than the chord from the
                // cut is no cut.
                double uvIt[4], adIt[3];
                std::copy(uvCut, uvCut + 4, uvIt);
                const int nCut = static_cast<int>(std::count(abCut, abCut + 4, true));
                const int iFixed = static_cast<int>(std::find(abCut, abCut + 4, true) - abCut);
                int32_t nKeep = 0;
                erGetNum(&nKeep);
                bool bOn = nCut == 1 && st_CommonPointFixing(adTol, pzSurf1, pzSurf2, zSeams.adLo, zSeams.adHi,
                                                             iFixed, dEps, uvIt, adIt);
                if (!bOn) {
                    std::copy(uvCut, uvCut + 4, uvIt);
                    bOn = mcItePnt2(adTol, adCut, pzSurf1, pzSurf2, dMoveLimit, 1, uvIt, adIt, nullptr, nullptr) == 0;
                }
                erClearTo(nKeep);
                if (bOn && st_Dist(adIt, adCut) <= dChord) {
                    std::copy(adIt, adIt + 3, adCut);
                    for (int j = 0; j < 4; ++j)
                        if (!abCut[j])
                            uvCut[j] = uvIt[j];
                }
                SSIPoint zNear{};
                std::copy(adCut, adCut + 3, zNear.adPnt);
                set(&zNear, uvCut);
                pvRuns->back().push_back(zNear);
            } else {
                // The cut is the current point: it ends this run as it is.
                std::copy(zCur.adPnt, zCur.adPnt + 3, adCut);
            }
            SSIPoint zFar{};
            std::copy(adCut, adCut + 3, zFar.adPnt);
            for (int j = 0; j < 4; ++j)
                if (abCut[j])
                    uvCut[j] = nearBorder(j) == zSeams.adHi[j] ? zSeams.adLo[j] : zSeams.adHi[j];
            set(&zFar, uvCut);
            pvRuns->emplace_back();
            zCur = zFar;
        }
        pvRuns->back().push_back(zCur);
        zCur = zNext;
    }
    pvRuns->back().push_back(zCur);
    // A run of one point (a cut at the current point) holds nothing.
    pvRuns->erase(std::remove_if(pvRuns->begin(), pvRuns->end(),
                                 [](const std::vector<SSIPoint>& v) { return v.size() < 2; }),
                  pvRuns->end());
    if (pvRuns->empty())
        pvRuns->push_back(vTrace);
    if (!bClosed || pvRuns->size() < 2)
        return;
    // The closing point joins the last run to the first unless the two see
    // it on two sides of a seam (a trace started on a seam).
    double uvLast[4], uvFirst[4];
    get(pvRuns->back().back(), uvLast);
    get(pvRuns->front().front(), uvFirst);
    for (int j = 0; j < 4; ++j)
        if (zSeams.Closed(j) && std::fabs(uvLast[j] - uvFirst[j]) > 0.5 * zSeams.Period(j))
            return;
    std::vector<SSIPoint>& vLast = pvRuns->back();
    const std::vector<SSIPoint>& vFirst = pvRuns->front();
    vLast.insert(vLast.end(), vFirst.begin() + 1, vFirst.end());
    pvRuns->erase(pvRuns->begin());
}

// What the fitting of a run reads besides its points.
struct st_FitContext {
    const double* adTol;
    double dTol, t, ac;
    int iMode;
    NF_SURFACE* pzSurf1;
    NF_SURFACE* pzSurf2;
    const IntSsiParamBox* pzBox;
    double dEps;
};

// The common point of a fit wraps round a closed direction where it lies
// just across a seam, while the run it is put in lies on one side of every
// seam: its closed parameters move by a period to the side of adRef and
// stay in the range, so that the run's parameters never jump (a mean of
// two points across the jump lies half a period away).
void st_OnSideOf(const IntSsiParamBox& b, const double adRef[4], double uv[4])
{
    for (int j = 0; j < 4; ++j) {
        const double dPeriod = b.adHi[j] - b.adLo[j];
        if (b.abClosed[j] == 0 || !(dPeriod > 0.0))
            continue;
        if (uv[j] - adRef[j] > 0.5 * dPeriod)
            uv[j] -= dPeriod;
        else if (adRef[j] - uv[j] > 0.5 * dPeriod)
            uv[j] += dPeriod;
        uv[j] = std::min(std::max(uv[j], b.adLo[j]), b.adHi[j]);
    }
}

// The cubic through the traced points recomputed on the surfaces by
// itself: the middle of every span is compared with the common point of
// the surfaces on the plane across the curve there, which is put in where
// the two lie apart by more than half the fitting tolerance, until no span
// strays. The traced points lie on both surfaces (Newton's method), so this
// gives the curve the recomputation would, at a few evaluations a span;
// false (nothing kept) when a common point cannot be found or the points
// keep growing, which leaves the curve to the recomputation.
bool st_VerifiedFit(const st_FitContext& c, const std::vector<SSIPoint>& vRun, st_Curve* pzOut, int nPass = 8)
{
    const double* adTol = c.adTol;
    if (c.pzBox == nullptr || vRun.size() < 2)
        return false;
    // Points closer than the fitting tolerance are one; the end point stays.
    std::vector<SSIPoint> v;
    for (size_t i = 0; i < vRun.size(); ++i) {
        if (v.empty() || st_Dist(v.back().adPnt, vRun[i].adPnt) > adTol[2])
            v.push_back(vRun[i]);
        else if (i + 1 == vRun.size() && v.size() > 1)
            v.back() = vRun[i];
        else if (i + 1 == vRun.size())
            v.push_back(vRun[i]);
    }
    if (v.size() < 4)
        return false;
    const size_t nMax = 4 * vRun.size() + 100;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    for (int iPass = 0; iPass < nPass; ++iPass) {
        std::vector<double> vXyz;
        for (const SSIPoint& z : v)
            vXyz.insert(vXyz.end(), z.adPnt, z.adPnt + 3);
        st_Curve zFit;
        if (gm_InterpolPntsByBsplineCrv(adTol, vXyz.data(), static_cast<int>(v.size()), GM_INTERPOL_CUBIC_BESSEL, 4,
                                        &zFit.p) != 0 ||
            zFit.p == nullptr) {
            erClearTo(nKeep);
            return false;
        }
        // The Bessel cubic has a knot at every point's parameter.
        std::vector<double> vT;
        const NW_CURVE* pz = zFit.p;
        for (int k = pz->mord - 1; k <= pz->ncpnt; ++k)
            if (vT.empty() || pz->knot[k] > vT.back())
                vT.push_back(pz->knot[k]);
        if (vT.size() != v.size())
            return false;
        std::vector<std::pair<size_t, SSIPoint>> vAdd;
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            const double tm = 0.5 * (vT[i] + vT[i + 1]);
            double C[3], D[3], U[3];
            if (ax_gtptvc(adTol, 1, tm, zFit.p, C, D, nullptr) != 0 || hxVecUnt(adTol[1], D, U) != 0) {
                erClearTo(nKeep);
                return false;
            }
            SSIPoint z{};
            double uv[4];
            for (int j = 0; j < 2; ++j) {
                uv[j] = 0.5 * (v[i].adUv1[j] + v[i + 1].adUv1[j]);
                uv[2 + j] = 0.5 * (v[i].adUv2[j] + v[i + 1].adUv2[j]);
            }
            const double adMid[4] = {uv[0], uv[1], uv[2], uv[3]};
            if (int_SsiCommonPointOnPlane(adTol, c.pzSurf1, c.pzSurf2, *c.pzBox, C, U, c.dEps,
                                          st_Dist(v[i].adPnt, v[i + 1].adPnt), uv, z.adPnt) != 0)
                return false;
            if (st_Dist(C, z.adPnt) > 0.5 * adTol[2]) {
                st_OnSideOf(*c.pzBox, adMid, uv);
                std::copy(uv, uv + 2, z.adUv1);
                std::copy(uv + 2, uv + 4, z.adUv2);
                vAdd.emplace_back(i + 1, z);
            }
        }
        if (vAdd.empty()) {
            pzOut->reset(zFit.release());
            return true;
        }
        if (v.size() + vAdd.size() > nMax)
            return false;
        for (auto it = vAdd.rbegin(); it != vAdd.rend(); ++it)
            v.insert(v.begin() + static_cast<std::ptrdiff_t>(it->first), it->second);
    }
    return false;
}

// A foot point of P on the surface from uv (u, v in, out) by Newton's
// method on the distance; false when an evaluation fails.
bool st_FootPoint(const double adTol[3], NF_SURFACE* pzSurf, const double lo[2], const double hi[2],
                  const double P[3], double uv[2], double* pdDist)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double S[3], Su[3], Sv[3];
    for (int iIter = 0; iIter < 6; ++iIter) {
        if (nfGtPtVc(&zTol, 3, uv[0], uv[1], pzSurf, S, Su, Sv) != 0)
            return false;
        const double r[3] = {P[0] - S[0], P[1] - S[1], P[2] - S[2]};
        const double a = hx::Dot(Su, Su), b = hx::Dot(Su, Sv), d = hx::Dot(Sv, Sv);
        const double e = hx::Dot(Su, r), f = hx::Dot(Sv, r), det = a * d - b * b;
        *pdDist = hx::Len(r);
        if (!(std::fabs(det) > 1e-30))
            return true;
        const double du = (e * d - f * b) / det, dv = (a * f - b * e) / det;
        uv[0] = std::min(std::max(uv[0] + du, lo[0]), hi[0]);
        uv[1] = std::min(std::max(uv[1] + dv, lo[1]), hi[1]);
        if (std::fabs(du) + std::fabs(dv) < 1e-14)
            break;
    }
    if (nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurf, S, nullptr, nullptr) != 0)
        return false;
    *pdDist = st_Dist(P, S);
    return true;
}

// The largest distance of the curve from either surface, sampled at the
// quarters of every span. Each sample starts from the traced point nearest
// to it: the common point on the plane across the curve there gives the
// parameters from which its foot points are found. A sample where no common
// point is found counts as off by its distance to the nearest traced point.
double st_CurveGap(const st_FitContext& c, NW_CURVE* pz, const std::vector<SSIPoint>& vRun)
{
    const double* adTol = c.adTol;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    std::vector<double> vT;
    for (int k = pz->mord - 1; k <= pz->ncpnt; ++k)
        if (vT.empty() || pz->knot[k] > vT.back())
            vT.push_back(pz->knot[k]);
    const double dInf = 1e300;
    if (vT.size() < 2 || vRun.empty())
        return dInf;
    double dGap = 0.0;
    size_t j = 0;
    for (size_t i = 0; i + 1 < vT.size(); ++i)
        for (int q = 0; q < 4; ++q) {
            const double t = vT[i] + 0.25 * q * (vT[i + 1] - vT[i]);
            double C[3], D[3], U[3];
            if (ax_gtptvc(adTol, 1, t, pz, C, D, nullptr) != 0 ||
                hxVecUnt(adTol[1], D, U) != 0) {
                erClearTo(nKeep);
                return dInf;
            }
            while (j + 1 < vRun.size() && st_Dist(C, vRun[j + 1].adPnt) <= st_Dist(C, vRun[j].adPnt))
                ++j;
            double uv[4], X[3];
            std::copy(vRun[j].adUv1, vRun[j].adUv1 + 2, uv);
            std::copy(vRun[j].adUv2, vRun[j].adUv2 + 2, uv + 2);
            const double dNear = st_Dist(C, vRun[j].adPnt);
            const double dSpan = j + 1 < vRun.size() ? st_Dist(vRun[j].adPnt, vRun[j + 1].adPnt)
                                                     : (j > 0 ? st_Dist(vRun[j].adPnt, vRun[j - 1].adPnt) : 0.0);
            double d1 = dNear, d2 = dNear;
            const double adRef[4] = {uv[0], uv[1], uv[2], uv[3]};
            const bool bCommon =
                int_SsiCommonPointOnPlane(adTol, c.pzSurf1, c.pzSurf2, *c.pzBox, C, U, c.dEps, dNear + dSpan, uv, X) == 0;
            if (bCommon)
                st_OnSideOf(*c.pzBox, adRef, uv);
            if (bCommon &&
                (!st_FootPoint(adTol, c.pzSurf1, c.pzBox->adLo, c.pzBox->adHi, C, uv, &d1) ||
                 !st_FootPoint(adTol, c.pzSurf2, c.pzBox->adLo + 2, c.pzBox->adHi + 2, C, uv + 2, &d2))) {
                erClearTo(nKeep);
                return dInf;
            }
            dGap = std::max({dGap, d1, d2});
        }
    return dGap;
}

// The traced points of one run thinned, interpolated, approximated and
// recomputed on the surfaces from the run's first point. *piCode: the trace
// code in, INT_SSI_END_LINE out when the run is a straight line;
// *pbRecomputed false when the curve is the plain interpolation;
// *pbChecked true when the fit itself held the curve within dTol. 0 or the
// trace's failure code.
int st_FitRun(const st_FitContext& c, const std::vector<SSIPoint>& vRun, int* piCode, st_Curve* pzOut,
              bool* pbRecomputed, bool* pbChecked)
{
    const double* adTol = c.adTol;
    const int iCode = *piCode;
    *pbRecomputed = true;
    *pbChecked = false;
    std::vector<double> vXyz;
    for (const SSIPoint& z : vRun)
        vXyz.insert(vXyz.end(), z.adPnt, z.adPnt + 3);
    auto pts = reinterpret_cast<double(*)[3]>(vXyz.data());
    int32_t nPnt = static_cast<int32_t>(vRun.size());
    while (nPnt > 2) {
        int32_t nOut = nPnt;
        if (int_SsiOptimizeCurve1(adTol[2], nPnt, pts, &nOut) != 0)
            return ax_Fail(c_acName, 69, "int_SsiOptimizeCurve1");
        if (nOut == nPnt)
            break;
        nPnt = nOut;
    }
    if (iCode != INT_SSI_END_SELF_INT_0 && iCode != INT_SSI_END_SELF_INT_1 && iCode != INT_SSI_END_DEGENERATE) {
        int h = 14;
        if (st_GetMinimumPointNum(c.pzSurf1, c.pzSurf2, &h) != 0) {
            erClear();
            h = 14;
        }
        // From a near-tangent start the recomputation moves a point across
        // the curve by its distance over the sine of the small angle, and
        // fails from a coarse curve; the fitted curve, which then stays, is
        // no coarser than the fitting tolerance.
        const auto dChordTol = [&](int32_t n) {
            return c.iMode == 1 ? adTol[2] : n * 4.0 * c.t / 70.0;
        };
        while (nPnt >= h && nPnt > 2) {
            int32_t nOut = nPnt;
            if (int_SsiOptimizeCurve2(adTol, dChordTol(nPnt), nPnt, pts, &nOut) != 0)
                return ax_Fail(c_acName, 71, "int_SsiOptimizeCurve2");
            if (nOut == nPnt)
                break;
            nPnt = nOut;
        }
    }

    // Fit, then straight line or recomputation on the surfaces.
    st_Curve& zFit = *pzOut;
    const int iOrder = std::min<int>(nPnt, 4);
    if (gm_InterpolPntsByBsplineCrv(adTol, vXyz.data(), nPnt, nPnt > 3 ? GM_INTERPOL_CUBIC_BESSEL : 0, iOrder,
                                    &zFit.p) != 0 ||
        zFit.p == nullptr)
        return ax_Fail(c_acName, 81, "gm_InterpolPntsByBsplineCrv");
    const SSIPoint& zFirst = vRun.front();
    if (st_IsLine(adTol, &zFit)) {
        *piCode = INT_SSI_END_LINE;
        if (c.ac > c_dLineRecomputeCos)
            if (NW_CURVE* p = st_Refine(adTol, c.dTol, zFit.p, c.pzSurf1, c.pzSurf2, zFirst)) {
                zFit.reset(p);
                if (!st_IsLine(adTol, &zFit))
                    *piCode = iCode;
            }
        return 0;
    }
    if (st_VerifiedFit(c, vRun, &zFit)) {
        *pbChecked = 0.5 * adTol[2] <= c.dTol;
        return 0;
    }
    NW_CURVE* pzApx = nullptr;
    const int iApx = ax_ApproximateNbc(adTol, adTol[2], -1, zFit.p, &pzApx, nullptr);
    if (iApx == 0 && pzApx != nullptr) {
        st_Curve zApx;
        zApx.p = pzApx;
        int nApx = 0, nFit = 0;
        if (ac_GetNbcNumCpt(zApx.p, &nApx) != 0)
            return ax_Fail(c_acName, 91, "ac_GetNbcNumCpt");
        if (ac_GetNbcNumCpt(zFit.p, &nFit) != 0)
            return ax_Fail(c_acName, 92, "ac_GetNbcNumCpt");
        int32_t nSelf = 0;
        if (nApx <= nFit) {
            // A failed self-intersection check only costs the
            // approximation: the fitted curve is kept.
            if (gm_IsSelfIntersectingCurve(zApx.p, c.dTol, &nSelf, nullptr) != 0)
                ax_Warn(c_acName, 93, "gm_IsSelfIntersectingCurve");
            else if (nSelf == 0)
                zFit.reset(zApx.release());
        }
    } else {
        if (pzApx != nullptr)
            nwFreNbs(&pzApx);
        if (iApx > 0)
            ax_Warn(c_acName, iApx, "ax_ApproximateNbc");
        else
            erClear();
    }
    int iClosed = 0;
    if (gm_CheckNbcOpnCls(adTol, adTol[2], zFit.p, &iClosed) != 0)
        return ax_Fail(c_acName, 94, "gm_CheckNbcOpnCls");
    NW_CURVE* pzNew = st_Recompute(adTol, zFit.p, c.pzSurf1, c.pzSurf2, zFirst, 0);
    if (pzNew != nullptr) {
        st_Curve zNew;
        zNew.p = pzNew;
        int iNewClosed = 0;
        if (gm_CheckNbcOpnCls(adTol, adTol[2], zNew.p, &iNewClosed) != 0)
            erClear();
        if (iClosed == 0 || iNewClosed != 0) {
            if (iClosed == 0 && 0.05 * c.dTol < adTol[2] && c.iMode == 1)
                if (NW_CURVE* p = st_Refine(adTol, c.dTol, zNew.p, c.pzSurf1, c.pzSurf2, zFirst))
                    zNew.reset(p);
            zFit.reset(zNew.release());
        }
        return 0;
    }
    for (int k = 1; k <= 8; ++k) {
        const double adLoose[3] = {adTol[0], adTol[1], (20.0 * c.dTol - adTol[2]) * k / 8.0 + adTol[2]};
        if (NW_CURVE* p = st_Recompute(adLoose, zFit.p, c.pzSurf1, c.pzSurf2, zFirst, 0)) {
            zFit.reset(p);
            return 0;
        }
    }
    *pbRecomputed = false;
    return 0;
}

// A traced point moved onto both surfaces within dEps, where it lies
// farther apart: a point the projections stopped at a border, within the
// fitting tolerance only. At a border its bounded parameter stays and the
// other three move (S1 = S2); elsewhere it moves on the plane across the
// chord of its neighbours. False when no such point is found nearby.
bool st_OntoBoth(const st_FitContext& c, const double adAcross[3], SSIPoint* pz)
{
    const IntSsiParamBox& b = *c.pzBox;
    double uv[4] = {pz->adUv1[0], pz->adUv1[1], pz->adUv2[0], pz->adUv2[1]};
    const double adRef[4] = {uv[0], uv[1], uv[2], uv[3]};
    int iFixed = -1;
    for (int j = 0; j < 4 && iFixed < 0; ++j)
        if (b.abClosed[j] == 0 && (uv[j] <= b.adLo[j] || uv[j] >= b.adHi[j]))
            iFixed = j;
    if (iFixed < 0) {
        double U[3], X[3];
        if (hxVecUnt(c.adTol[1], adAcross, U) != 0 ||
            int_SsiCommonPointOnPlane(c.adTol, c.pzSurf1, c.pzSurf2, b, pz->adPnt, U, c.dEps, 10.0 * c.adTol[2], uv,
                                      X) != 0)
            return false;
        st_OnSideOf(b, adRef, uv);
        std::copy(X, X + 3, pz->adPnt);
    } else if (!st_CommonPointFixing(c.adTol, c.pzSurf1, c.pzSurf2, b.adLo, b.adHi, iFixed, c.dEps, uv, pz->adPnt)) {
        return false;
    }
    std::copy(uv, uv + 2, pz->adUv1);
    std::copy(uv + 2, uv + 4, pz->adUv2);
    return true;
}

// The run with every point moved onto both surfaces within dEps; false
// when a point cannot be.
bool st_RunOntoBoth(const st_FitContext& c, std::vector<SSIPoint>* pvRun)
{
    const ZB_TOL zTol{c.adTol[0], c.adTol[1], c.adTol[2]};
    std::vector<SSIPoint>& v = *pvRun;
    for (size_t i = 0; i < v.size(); ++i) {
        double P1[3], P2[3];
        if (nfGtPtVc(&zTol, 0, v[i].adUv1[0], v[i].adUv1[1], c.pzSurf1, P1, nullptr, nullptr) != 0 ||
            nfGtPtVc(&zTol, 0, v[i].adUv2[0], v[i].adUv2[1], c.pzSurf2, P2, nullptr, nullptr) != 0)
            return false;
        if (st_Dist(P1, P2) <= c.dEps && st_Dist(P1, v[i].adPnt) <= c.dEps)
            continue;
        const double* a = v[i > 0 ? i - 1 : i].adPnt;
        const double* e = v[i + 1 < v.size() ? i + 1 : i].adPnt;
        const double adAcross[3] = {e[0] - a[0], e[1] - a[1], e[2] - a[2]};
        if (!st_OntoBoth(c, adAcross, &v[i]))
            return false;
    }
    return true;
}

// st_FitRun, and the curve held within dTol of both surfaces: a curve
// the recomputation left farther off (its last tries are looser than dTol,
// and under a fitting tolerance far below dTol the fit may find no curve)
// is fitted again through the traced points at dTol, checked at the middle
// of every span. A curve that still strays fails the trace (96).
int st_FitRunWithin(const st_FitContext& c, const std::vector<SSIPoint>& vRun, int* piCode, st_Curve* pzOut,
                    bool* pbRecomputed)
{
    bool bChecked = false;
    if (const int iRc = st_FitRun(c, vRun, piCode, pzOut, pbRecomputed, &bChecked))
        return iRc;
    if (bChecked || *piCode == INT_SSI_END_LINE || c.pzBox == nullptr || !(c.dTol > 0.0))
        return 0;
    if (st_CurveGap(c, pzOut->p, vRun) <= c.dTol)
        return 0;
    const double adFit[3] = {c.adTol[0], c.adTol[1], c.dTol};
    st_FitContext zAtTol = c;
    zAtTol.adTol = adFit;
    st_Curve zRefit;
    std::vector<SSIPoint> vOnto = vRun;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const bool bOnto = st_RunOntoBoth(c, &vOnto);
    erClearTo(nKeep);
    const bool bV = bOnto && st_VerifiedFit(zAtTol, vOnto, &zRefit, 24);
    if (bV && st_CurveGap(c, zRefit.p, vOnto) <= c.dTol) {
        pzOut->reset(zRefit.release());
        *pbRecomputed = true;
        return 0;
    }
    return ax_Fail(c_acName, INT_SSI_RC_OFF_SURFACES, "curve off the surfaces");
}

} // namespace

int int_SsiGetPointLimit(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, int* pnLimit)
{
    double dP = 0.0;
    bool bFirst = true;
    for (NF_SURFACE* pz : {pzSurf1, pzSurf2}) {
        double s = 0.0, lu = 0.0, lv = 0.0;
        if (gm_CalcMinMaxOfIsoparaLength(adTol, pz, 0, &s, &lu) != 0)
            return ax_Fail(c_acName, 13, "gm_CalcMinMaxOfIsoparaLength");
        if (gm_CalcMinMaxOfIsoparaLength(adTol, pz, 1, &s, &lv) != 0)
            return ax_Fail(c_acName, 14, "gm_CalcMinMaxOfIsoparaLength");
        dP = bFirst ? lu + lv : std::min(dP, lu + lv);
        bFirst = false;
    }
    // In double: a large surface against a tiny spacing must not overflow
    // the int nor make the trace unbounded.
    const double dCount = adTol[2] > 0.0 ? dP / (2.0 * adTol[2]) : static_cast<double>(c_nSsiMaxPointLimit);
    const double dLimit = std::min(std::max(1000.0, dCount), static_cast<double>(c_nSsiMaxPointLimit));
    *pnLimit = std::isfinite(dLimit) ? static_cast<int>(dLimit) : c_nSsiMaxPointLimit;
    return 0;
}

int int_SsiGetOneCrv(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                     SSIPair* pzPairs, int nPair, int iCurve, int* piResume, const SSIPoint* pzStart,
                     SSIData* pzData)
{
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || pzPairs == nullptr || nPair < 1 ||
        pzStart == nullptr)
        return ax_Fail(c_acName, 10, "Illegal input");
    double r1[4], r2[4];
    if (gm_GetSurfParamRange(pzSurf1, &r1[0], &r1[1], &r1[2], &r1[3]) != 0)
        return ax_Fail(c_acName, 11, "gm_GetSurfParamRange");
    if (gm_GetSurfParamRange(pzSurf2, &r2[0], &r2[1], &r2[2], &r2[3]) != 0)
        return ax_Fail(c_acName, 12, "gm_GetSurfParamRange");
    int nLimit = 0;
    if (const int iRc = int_SsiGetPointLimit(adTol, pzSurf1, pzSurf2, &nLimit); iRc != 0)
        return iRc;
    double dTol3 = 0.0;
    if (ax_GetTolByIndex(3, &dTol3) != 0)
        return ax_Fail(c_acName, 11, "ax_GetTolByIndex");
    const double dBoundaryAngle = 90.0 - dTol3; // degrees
    // The correction's move limit is the model's limit of modification, as
    // mcItePnt2 takes it for -1; read once here rather than at every step.
    double dMoveLimit = 0.0;
    if (ax_GetLimitOfMod(&dMoveLimit) != 0 || !(dMoveLimit >= adTol[2])) {
        erClear();
        dMoveLimit = std::max(std::min(100.0 * adTol[2], 1.0), adTol[2]);
    }
    const double t = std::max(dTol, 0.01);
    const double L0 = 200.0 * t, K0 = std::min(4.0 * t, c_dMaxTurn);
    const double c = dAngle > 0.0 ? std::cos(dAngle) : c_dTangentCos;

    double N1[3] = {0, 0, 0}, N2[3] = {0, 0, 0}, dCos = 0.0;
    if (int_SsiNormVecs(adTol, pzSurf1, pzSurf2, pzStart->adUv1, pzStart->adUv2, N1, N2, &dCos) != 0)
        ax_Warn(c_acName, 1, "int_SsiNormVecs");
    const double ac = std::abs(dCos);
    int iMode = 0;
    if (ac >= c) {
        const int iRc = ac >= c_dTangentCos ? INT_SSI_RC_TANGENT : INT_SSI_RC_NEAR_TANGENT;
        return ax_Fail(c_acName, iRc, "surfaces are probably (locally) overlaping");
    }
    if (ac >= c_dSsiNearTangentCos)
        iMode = 1;

    st_Seams zSeams;
    zSeams.Init(adTol, pzSurf1, pzSurf2, r1, r2);
    IntSsiParamBox zBox{};
    for (int j = 0; j < 4; ++j) {
        zBox.adLo[j] = zSeams.adLo[j];
        zBox.adHi[j] = zSeams.adHi[j];
        zBox.abClosed[j] = zSeams.Closed(j) ? 1 : 0;
    }
    // The traced points lie closer to both surfaces than the tolerances ask.
    const double dEps = 0.1 * std::min(adTol[2], dTol > 0.0 ? dTol : adTol[2]);
    auto inRange = [&](const double* uv) {
        return uv[0] >= r1[0] + adTol[1] && uv[0] <= r1[1] - adTol[1] && uv[1] >= r1[2] + adTol[1] &&
               uv[1] <= r1[3] - adTol[1] && uv[2] >= r2[0] + adTol[1] && uv[2] <= r2[1] - adTol[1] &&
               uv[3] >= r2[2] + adTol[1] && uv[3] <= r2[3] - adTol[1];
    };

    st_Polyline zCur;
    std::vector<SSIPoint> vSaved;
    if (!zCur.Clear() || !zCur.Push(*pzStart))
        return ax_Fail(c_acName, 67, "ax_calloc");
    std::vector<SSIPoint>& vCur = zCur.v;
    int iResume = 0, nTiny = 0, nStepFail = 0, iCode = 0;
    double K = K0, L = L0;
    SSIPoint zLast0{};
    bool bPass1 = false;
    for (int iPass = 0; iPass < 2; ++iPass) {
        int n = iPass == 0 ? 0 : -1;
        if (iPass == 1 && !zCur.Clear())
            return ax_Fail(c_acName, 52, "ax_QVectorClear");
        // uv: where the next step is evaluated and corrected from; uvPrev:
        // the parameters of the point before the current one.
        double P[3], uv[4], uvPrev[4], T[3];
        std::copy(pzStart->adPnt, pzStart->adPnt + 3, P);
        std::copy(pzStart->adUv1, pzStart->adUv1 + 2, uv);
        std::copy(pzStart->adUv2, pzStart->adUv2 + 2, uv + 2);
        std::copy(uv, uv + 4, uvPrev);
        double uvPt[4];
        std::copy(uv, uv + 4, uvPt);
        st_Cross(N1, N2, T);
        if (iPass == 1)
            for (double& x : T)
                x = -x;
        bool bStuck = false;
        st_PassEnd eEnd = st_END_CODE;
        int iPassCode = 0;
        for (;;) {
            double S[3], Q[3];
            int bBoundary = 0;
            // The step leaves from the current point's own parameters; the
            // extrapolated ones in uv only start its correction.
            int iStep = int_SsiStepVector(adTol, -1.0, K, L, pzSurf1, pzSurf2, uvPt, uvPt + 2, 0, iPass, P, T, iMode,
                                          S, Q, &bBoundary);
            if (iStep == INT_SSI_END_STEP_FAILURE && iMode == 0) {
                // The normals close on the way: the branch goes on through
                // the near-tangency, traced from here on as from a
                // near-tangent start (the corrections hold there), rather
                // than left in pieces that no later start may join.
                ++nStepFail;
                iMode = 1;
                iStep = int_SsiStepVector(adTol, -1.0, K, L, pzSurf1, pzSurf2, uvPt, uvPt + 2, 0, iPass, P, T, iMode,
                                          S, Q, &bBoundary);
            }
            if (iStep != 0) {
                if (iStep == INT_SSI_END_STEP_FAILURE)
                    ++nStepFail;
                else
                    erClear();
                eEnd = st_END_STEP;
                break;
            }
            const double dPredicted = st_Dist(P, Q);
            double adNew[3], uvNew[4], uvStart[4];
            std::copy(uv, uv + 4, uvStart);
            st_StartAcrossSeam(adTol, zSeams, pzSurf1, pzSurf2, uv, S, uvStart);
            // Newton's method on the plane across the step finds the point
            // in a few evaluations, also where the surfaces meet at a small
            // angle; the projections and halvings are the fall-back.
            int k = 0;
            double adAcross[3];
            const double dStep = hx::Len(S);
            const bool bNewton = dStep > adTol[1] && hxVecUnt(adTol[1], S, adAcross) == 0;
            // Newton held at a border is the curve running out of a surface
            // only where the step leaves a parameter range; elsewhere the
            // iteration strayed, and the projections take over.
            bool bByNewton = false, bBorderOnly = bNewton && bBoundary != 0;
            double T0[3];
            const double* pT0 = st_Tangent(adTol, pzSurf1, pzSurf2, uvPt, T0) ? T0 : nullptr;
            for (;;) {
                // A halved prediction may lie back before the seam: from the
                // second try on the projection starts where the point was.
                // The plane across the step, or the projections, may land on
                // another branch ahead: a point is taken only within the
                // step's length of the prediction and where the chord to it
                // runs along the curve there, else a shorter step is tried.
                const double dReach = st_Dist(P, Q);
                std::copy(k == 0 ? uvStart : uv, (k == 0 ? uvStart : uv) + 4, uvNew);
                const int iNewton = bNewton ? int_SsiCommonPointOnPlane(adTol, pzSurf1, pzSurf2, zBox, Q, adAcross,
                                                                        dEps, dReach, uvNew, adNew)
                                            : 1;
                if (iNewton == 0) {
                    bBorderOnly = false;
                    if (st_ChordAlongCurve(adTol, pzSurf1, pzSurf2, P, pT0, adNew, uvNew) &&
                        st_ChordFollowsCurve(adTol, pzSurf1, pzSurf2, zBox, dEps, P, adNew, uvNew)) {
                        bByNewton = true;
                        break;
                    }
                }
                // Held at a border where the step leaves a surface: only a
                // shorter step can give a point.
                if (iNewton == 1 || (iNewton == 2 && !bBorderOnly)) {
                    bBorderOnly = false;
                    std::copy(k == 0 ? uvStart : uv, (k == 0 ? uvStart : uv) + 4, uvNew);
                    if (mcItePnt2(adTol, Q, pzSurf1, pzSurf2, dMoveLimit, 1, uvNew, adNew, nullptr, nullptr) == 0) {
                        if (st_ChordAlongCurve(adTol, pzSurf1, pzSurf2, P, pT0, adNew, uvNew) &&
                            st_ChordFollowsCurve(adTol, pzSurf1, pzSurf2, zBox, dEps, P, adNew, uvNew))
                            break;
                    } else {
                        erClear();
                    }
                }
                if (++k >= c_nMaxCorrections || (bBorderOnly && st_Dist(P, Q) < adTol[0]))
                    break;
                for (int j = 0; j < 3; ++j)
                    Q[j] = 0.5 * (P[j] + Q[j]);
            }
            if (!bByNewton && bBorderOnly) {
                // Every shorter step still leaves a surface: the curve runs
                // out of it at the current point.
                eEnd = st_END_BOUNDARY;
                break;
            }
            if (k >= c_nMaxCorrections) {
                iPassCode = INT_SSI_END_NO_CORRECTION;
                break;
            }
            if (!bByNewton && bNewton) {
                // The projections stop within the fitting tolerance of both
                // surfaces, which across a small angle leaves the point off
                // the curve: the same tightening as above from there.
                double uvFine[4], adFine[3];
                std::copy(uvNew, uvNew + 4, uvFine);
                if (int_SsiCommonPointOnPlane(adTol, pzSurf1, pzSurf2, zBox, adNew, adAcross, dEps, dStep, uvFine,
                                              adFine) == 0) {
                    std::copy(uvFine, uvFine + 4, uvNew);
                    std::copy(adFine, adFine + 3, adNew);
                }
            }
            const double dChord = st_Dist(adNew, P);
            if (bStuck && dChord < t && dChord < 0.5 * dPredicted) {
                eEnd = st_END_STUCK;
                break;
            }
            if (dChord < adTol[0] && ++nTiny > c_nMaxTinySteps) {
                iPassCode = iPass == 1 ? INT_SSI_END_TINY_STEPS : -1;
                break;
            }
            if (bBoundary != 0) {
                double C[3];
                for (int j = 0; j < 3; ++j)
                    C[j] = adNew[j] - P[j];
                double dRad = 0.0;
                if (hxVecRad(adTol[1], C, S, &dRad) == 0 && dRad * 180.0 / M_PI > dBoundaryAngle) {
                    iPassCode = iPass == 1 ? INT_SSI_END_TINY_STEPS : -1;
                    break;
                }
            }
            const int iMark = int_SsiTreeMarkSweptPairs(adTol, P, Q, pzPairs, nPair, iCurve, &iResume);
            if (iMark > 0)
                return ax_Fail(c_acName, 21, "int_SsiTreeMarkSweptPairs");
            // The last point's own parameters, not the extrapolation its
            // correction started from: extrapolating from those would feed
            // back and swing from step to step.
            std::copy(uvPt, uvPt + 4, uvPrev);
            std::copy(uvNew, uvNew + 4, uvPt);
            std::copy(uvNew, uvNew + 4, uv);
            std::copy(adNew, adNew + 3, P);
            std::copy(S, S + 3, T);
            if (n >= nLimit) {
                iPassCode = iPass == 0 ? INT_SSI_END_LIMIT_0 : INT_SSI_END_LIMIT_1;
                break;
            }
            SSIPoint z{};
            std::copy(P, P + 3, z.adPnt);
            std::copy(uv, uv + 2, z.adUv1);
            std::copy(uv + 2, uv + 4, z.adUv2);
            if (!zCur.Push(z))
                return ax_Fail(c_acName, 49, "ax_QVectorReplace");
            ++n;
            if (static_cast<int>(vCur.size()) - 1 > 4) {
                int bSelf = 0, iPos = -1;
                if (int_CheckPolylineSelfIntAtLastPoint(adTol, dTol, zCur.pzQ, iPass == 0 ? 1 : 0, &bSelf, &iPos) !=
                    0) {
                    ax_Warn(c_acName, 1, "int_CheckPolylineSelfIntAtLastPoint");
                    bSelf = 0;
                }
                if (bSelf != 0 && iPos >= 0 && iPos < static_cast<int>(vCur.size())) {
                    if (!zCur.ReplaceLast(vCur[static_cast<size_t>(iPos)]))
                        return ax_Fail(c_acName, 53, "ax_QVectorReplace");
                    iPassCode = iPass == 0 ? (iPos == 0 ? INT_SSI_END_CLOSED : INT_SSI_END_SELF_INT_0)
                                           : INT_SSI_END_SELF_INT_1;
                    break;
                }
            }
            int bInside = 1;
            if (int_SsiCheckPntOnBoundary(adTol, adTol[2], pzSurf1, pzSurf2, uv, &bInside, zSeams.ab) != 0) {
                ax_Warn(c_acName, 1, "int_SsiCheckPntOnBoundary");
                bInside = 1;
            }
            if (bInside == 0 && !bStuck) {
                if (n == (iPass == 0 ? 1 : 0)) {
                    bStuck = true;
                } else {
                    eEnd = st_END_BOUNDARY;
                    break;
                }
            }
            // The next correction starts from the extrapolated parameters,
            // taken across a seam the last step crossed.
            double uvNext[4];
            for (int j = 0; j < 4; ++j)
                uvNext[j] = zSeams.Wrap(j, 2.0 * uv[j] - zSeams.Beside(j, uvPrev[j], uv[j]));
            if (inRange(uvNext))
                std::copy(uvNext, uvNext + 4, uv);
            if (k > 1) {
                K /= std::pow(2.0, k - 1);
                L /= std::pow(2.0, k - 1);
            } else if (k == 0) {
                K = K0;
                L = L0;
            }
        }
        if (iPass == 0) {
            if (iPassCode == INT_SSI_END_CLOSED || iPassCode == INT_SSI_END_NO_CORRECTION ||
                iPassCode == INT_SSI_END_LIMIT_0 || iPassCode == INT_SSI_END_SELF_INT_0) {
                iCode = iPassCode;
                break;
            }
            zLast0 = vCur.back();
            vSaved = vCur;
            bPass1 = true;
            continue;
        }
        if (iPassCode > 0) {
            iCode = iPassCode;
        } else {
            iCode = INT_SSI_END_OPEN;
            if (eEnd != st_END_STEP && vCur.size() + vSaved.size() > 5 && !vCur.empty()) {
                const double* adPrevPnt = vCur.size() > 1 ? vCur[vCur.size() - 2].adPnt : pzStart->adPnt;
                const double w = st_Dist(vCur.back().adPnt, zLast0.adPnt);
                if (w + adTol[0] < st_Dist(vCur.back().adPnt, adPrevPnt)) {
                    vCur.back() = zLast0;
                    iCode = INT_SSI_END_MET;
                }
            }
        }
    }
    // Join: pass 1 reversed, then pass 0 from the start point on.
    std::vector<SSIPoint> vTrace;
    if (bPass1 && vCur.empty() && vSaved.size() <= 1) {
        SSIPoint z = *pzStart;
        for (double& x : z.adPnt)
            x += adTol[1];
        vTrace = {*pzStart, z};
        iCode = INT_SSI_END_DEGENERATE;
    } else if (bPass1 && (iCode == INT_SSI_END_OPEN || iCode == INT_SSI_END_MET || iCode == INT_SSI_END_TINY_STEPS ||
                          iCode == INT_SSI_END_LIMIT_1 || iCode == INT_SSI_END_SELF_INT_1)) {
        vTrace.assign(vCur.rbegin(), vCur.rend());
        vTrace.insert(vTrace.end(), vSaved.begin(), vSaved.end());
    } else {
        vTrace = vCur;
    }
    if (vTrace.size() < 2) {
        SSIPoint z = vTrace.empty() ? *pzStart : vTrace[0];
        vTrace = {z, z};
        for (double& x : vTrace[1].adPnt)
            x += adTol[1];
        iCode = INT_SSI_END_DEGENERATE;
    }

    // A trace across seams is fitted and recomputed run by run between its
    // seam points, where each run lies on one side of every seam, and the
    // runs are joined again: the recomputation carries the parameters from
    // point to point and cannot follow a jump across a seam.
    const bool bClosed = vTrace.size() > 3 && st_Dist(vTrace.front().adPnt, vTrace.back().adPnt) <= adTol[0];
    std::vector<std::vector<SSIPoint>> vRuns;
    st_SplitAtSeams(adTol, zSeams, pzSurf1, pzSurf2, dMoveLimit, dEps, vTrace, bClosed, &vRuns);
    st_Curve zFit;
    const st_FitContext zFitCtx{adTol, dTol, t, ac, iMode, pzSurf1, pzSurf2, &zBox, dEps};
    bool bRecomputed = true;
    for (size_t r = 0; r < vRuns.size(); ++r) {
        st_Curve zRun;
        int iRunCode = iCode;
        bool bRunRecomputed = true;
        if (const int iRc = st_FitRunWithin(zFitCtx, vRuns[r], &iRunCode, &zRun, &bRunRecomputed))
            return iRc;
        bRecomputed = bRecomputed && bRunRecomputed;
        if (vRuns.size() == 1) {
            iCode = iRunCode;
            zFit.reset(zRun.release());
        } else if (zFit.p == nullptr) {
            zFit.reset(zRun.release());
        } else if (join_two_cv(&zFit.p, &zRun.p, adTol) != 0) {
            return ax_Fail(c_acName, 95, "join_two_cv");
        }
    }
    // A closed trace gives a closed curve: the recomputation and the joints
    // leave its two ends apart by up to the fitting tolerance.
    if (bClosed && iCode != INT_SSI_END_LINE)
        int_SsiCloseCurveAtStart(zFit.p);
    if (!bRecomputed)
        iCode += INT_SSI_END_NOT_RECOMPUTED;

    // The record takes the curve and the joined points.
    void* pv = nullptr;
    if (ax_calloc(vTrace.size(), sizeof(SSIPoint), &pv) != 0 || pv == nullptr)
        return ax_Fail(c_acName, 67, "ax_calloc");
    std::copy(vTrace.begin(), vTrace.end(), static_cast<SSIPoint*>(pv));
    if (piResume != nullptr)
        *piResume = iResume;
    if (pzData == nullptr) {
        ax_free(&pv);
        return 0;
    }
    pzData->pzSsiCurve = zFit.release();
    pzData->nPnt = static_cast<int32_t>(vTrace.size());
    pzData->pPnt = static_cast<SSIPoint*>(pv);
    pzData->nStatus = iCode + INT_SSI_END_STEP_FAILURE * nStepFail;
    return 0;
}
