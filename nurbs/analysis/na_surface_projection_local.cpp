// The local surface projection: a damped Newton-type iteration in parameter
// space from a start (u0, v0) that walks along the boundary curves, steps
// round poles and recognises answers on collapsed edges.
#include "nurbs/analysis/na_surface_projection.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_surface_projection_boundary.h"
#include "nurbs/analysis/na_surface_projection_step.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_context.h"

#include <algorithm>
#include <cstring>
#include <limits>

using namespace na;
using zb::Fail;

namespace {

const char* const kDriver = "nfSfPrp1";
const int kMaxIteration = 100;
const double kDamping[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.01, 0.001, 0.0001};
const int kTries = sizeof(kDamping) / sizeof(kDamping[0]);
const double kPerpendicular = 1e-4;

bool Huge(const double* a) { return std::fabs(a[0]) > 1e20 || std::fabs(a[1]) > 1e20 || std::fabs(a[2]) > 1e20; }

// st_IsPntOnPole: whether the candidate lies on a collapsed edge.
int st_IsPntOnPole(NF_WORK_SURF* pzWork, const NF_PRP_CANDIDATE& c, bool* pbOnPole)
{
    static const char* const kName = "st_IsPntOnPole";
    *pbOnPole = false;
    if (pzWork == nullptr || pzWork->srf == nullptr)
        return Fail(kName, 1, "illegal inputs ( srfp == NULL )");
    const NF_SURFACE* pzSrf = pzWork->srf;
    if (pzSrf->upolflg == -1 || pzSrf->vpolflg == -1) {
        // Computed into the work surface: the surface itself is not written.
        NF_WORK_SURF zFlags = {pzWork->srf, pzWork->upolflg, pzWork->vpolflg, {}};
        const ZB_TOL zTol = {zbGetFitTol(), zbGetPrmTol(), zbGetFitTol()};
        if (nfwStPolF(&zTol, &zFlags) == 0) {
            pzWork->upolflg = zFlags.upolflg;
            pzWork->vpolflg = zFlags.vpolflg;
        }
    }
    const int pu = pzSrf->upolflg != -1 ? pzSrf->upolflg : pzWork->upolflg;
    const int pv = pzSrf->vpolflg != -1 ? pzSrf->vpolflg : pzWork->vpolflg;
    const double us = pzSrf->uknot[pzSrf->uord - 1], ue = pzSrf->uknot[pzSrf->ucpnt];
    const double vs = pzSrf->vknot[pzSrf->vord - 1], ve = pzSrf->vknot[pzSrf->vcpnt];
    const double dFit = zbGetFitTol();
    struct Check {
        bool bRegion;
        double u, v;
        int iCode;
    } aCheck[] = {
        {(pu == 1 || pu == 3) && c.u < 0.9 * us + 0.1 * ue, us, vs, 2},
        {(pu == 2 || pu == 3) && c.u > 0.1 * us + 0.9 * ue, ue, vs, 3},
        {(pv == 1 || pv == 3) && c.v < 0.9 * vs + 0.1 * ve, us, vs, 2},
        {(pv == 2 || pv == 3) && c.v > 0.1 * vs + 0.9 * ve, us, ve, 3},
    };
    for (const Check& k : aCheck) {
        if (!k.bRegion)
            continue;
        double Q[3];
        if (nfSfVect(pzSrf, k.u, k.v, 0, Q, nullptr, nullptr) != 0)
            return Fail(kName, k.iCode, k.iCode == 2 ? "err in nfSfVect()" : "unknown error");
        if (Dist(c.z.S, Q) < dFit) {
            *pbOnPole = true;
            return 0;
        }
    }
    return 0;
}

int Evaluate(const NF_SURFACE* pzSrf, const double* P, double u, double v, NF_PRP_CANDIDATE& c)
{
    const double us = pzSrf->uknot[pzSrf->uord - 1], ue = pzSrf->uknot[pzSrf->ucpnt];
    const double vs = pzSrf->vknot[pzSrf->vord - 1], ve = pzSrf->vknot[pzSrf->vcpnt];
    c.u = std::min(ue, std::max(us, u));
    c.v = std::min(ve, std::max(vs, v));
    if (nfSfDiffData(pzSrf, c.u, c.v, &c.z) != 0)
        return 1;
    Sub(P, c.z.S, c.r);
    c.d = Norm(c.r);
    return 0;
}

// st_CalculateCurrentCandidate: the step from (up, vp) to (u, v), damped
// until the distance does not grow by pnttol or more.
int st_CalculateCurrentCandidate(NF_WORK_SURF* pzWork, const double* P, double u, double v, double up, double vp,
                                 double dBest, bool bSkipFirst, NF_PRP_CANDIDATE& c)
{
    static const char* const kName = "st_CalculateCurrentCandidate";
    if (pzWork == nullptr || pzWork->srf == nullptr)
        return Fail(kName, 1, "illegal inputs ( srfp == NULL )");
    const NF_SURFACE* pzSrf = pzWork->srf;
    const double dPnt = zbGetPntTol();
    const double du = u - up, dv = v - vp;
    NF_PRP_CANDIDATE zFull = c;
    for (int k = 0; k < kTries; ++k) {
        NF_PRP_CANDIDATE t = c;
        if (k == 0 && bSkipFirst) {
            Sub(P, t.z.S, t.r);
            t.d = Norm(t.r);
        } else if (Evaluate(pzSrf, P, up + kDamping[k] * du, vp + kDamping[k] * dv, t) != 0) {
            return Fail(kName, 2, "error in nfSfDiff()");
        }
        if (dPnt + dBest > t.d) {
            if (k >= 1 && (Huge(t.z.Su) || Huge(t.z.Sv)))
                t = zFull;
            c = t;
            return 0;
        }
        if (k == 0) {
            zFull = t;
            if (pzSrf->upolflg != 0 || pzSrf->vpolflg != 0) {
                bool bOnPole = false;
                if (st_IsPntOnPole(pzWork, t, &bOnPole) != 0)
                    return Fail(kName, 3, "error in st_IsPntOnPole()");
                if (bOnPole) {
                    c = t;
                    return 0;
                }
            }
        }
    }
    c = zFull;
    return 0;
}

// st_IsAnswer. 0 with *pbAnswer, or 2 when both tangents vanish.
int st_IsAnswer(const NF_PRP_CANDIDATE& c, const NF_PRP_CANDIDATE* pPrev, int iPoleEdge, int iCorner, bool* pbAnswer)
{
    *pbAnswer = false;
    const double dPrj = nfGetSfPrpTol();
    if (c.d < dPrj) {
        *pbAnswer = true;
        return 0;
    }
    const double t = zbGetUflTol();
    const double Lu = Norm(c.z.Su), Lv = Norm(c.z.Sv);
    if (Lu < t && Lv < t)
        return Fail("st_IsAnswer", 2, "vanish u&v tangent vector");
    // Perpendicular: the residual's angle with each tangent below 1e-4, and
    // its part along each tangent (the foot's own error) below the
    // projection tolerance, so that a far point's foot is as good as a near
    // one's.
    const double dAlong = std::min(kPerpendicular * c.d, std::max(dPrj, 1e-12 * (1.0 + Norm(c.z.S) + c.d)));
    if (Lu > t && Lv > t && std::fabs(Dot(c.r, c.z.Su)) / Lu < dAlong && std::fabs(Dot(c.r, c.z.Sv)) / Lv < dAlong) {
        *pbAnswer = true;
        return 0;
    }
    if (iPoleEdge != 0 && iCorner == 0)
        return 0;
    if (pPrev != nullptr && Dist(c.z.S, pPrev->z.S) < dPrj)
        *pbAnswer = true;
    return 0;
}

int Status(const NF_PRP_CANDIDATE& c)
{
    const double e = 2.0 * zbGetPntTol();
    const bool bU = Norm(c.z.Su) < e, bV = Norm(c.z.Sv) < e;
    return bU && bV ? 4 : bU ? 2 : bV ? 3 : 1;
}

int CornerOf(double u, double v)
{
    if (u < 0.01 && v < 0.01)
        return 1;
    if (u > 0.99 && v < 0.01)
        return 2;
    if (u < 0.01 && v > 0.99)
        return 3;
    if (u > 0.99 && v > 0.99)
        return 4;
    return 0;
}

struct Outputs {
    double* adFoot;
    double* pdU;
    double* pdV;
    double* pdDist;
    int* piBoundary;
    int* piStatus;
    NF_DIFF_DATA* pzDiff;
};

void Write(const Outputs& o, const NF_PRP_CANDIDATE& c, int iBoundary, int iStatus)
{
    Copy3(o.adFoot, c.z.S);
    Put(o.pdU, c.u);
    Put(o.pdV, c.v);
    Put(o.pdDist, c.d);
    Put(o.piBoundary, iBoundary);
    Put(o.piStatus, iStatus);
    if (o.pzDiff != nullptr)
        *o.pzDiff = c.z;
}

// Everything an iteration of the search reads at its start, laid out with
// its padding zeroed so that two states compare byte for byte. Of the step
// that last went onto the boundary only whether it was the one before
// counts.
struct IterationState {
    double u, v, up, vp, dBest;
    int iNearBnd, iBoundary, iLastBoundary, iCorner, iPoleEdge, iDamping, bPoleStepJustBefore;
    int32_t upolflg, vpolflg, nError;
    int iPrev;  // the slot of the previous candidate, -1 for none
    NW_CURVE* apzBoundary[4];
    NF_PRP_CANDIDATE aSlot[2];
};

// The search itself.
int st_nfwSfPrp1(NF_WORK_SURF* pzWork, const double* P, double u0, double v0, int iVerify,
                 const NF_DIFF_DATA* pzStart, const Outputs& o)
{
    if (pzWork == nullptr)
        return Fail(kDriver, 1, "illegal inputs ( pzWorkSurf == NULL )");
    const NF_SURFACE* pzSrf = pzWork->srf;
    if (pzSrf == nullptr || P == nullptr)
        return Fail(kDriver, 2, "illegal inputs ( srfp == NULL )");
    {
        const int32_t nMark = ErrorMark();
        NF_PRP_CANDIDATE c{};
        int iBnd = 0;
        if (nfwPlaneSfPrp1(pzWork, P, c.z.S, &c.u, &c.v, &c.d, &iBnd, o.pzDiff != nullptr ? 1 : 0, o.pzDiff) == 0) {
            Copy3(o.adFoot, c.z.S);
            Put(o.pdU, c.u);
            Put(o.pdV, c.v);
            Put(o.pdDist, c.d);
            Put(o.piBoundary, iBnd);
            Put(o.piStatus, 1);
            return 0;
        }
        DropErrorsTo(nMark);
    }
    const double p = zbGetZeroTol();
    const double* U = pzSrf->uknot;
    const double* V = pzSrf->vknot;
    if (std::fabs(U[pzSrf->uord - 1]) > p || std::fabs(U[pzSrf->ucpnt] - 1.0) > p)
        return Fail(kDriver, 3, "surface not normalized");
    if (std::fabs(V[pzSrf->vord - 1]) > p || std::fabs(V[pzSrf->vcpnt] - 1.0) > p)
        return Fail(kDriver, 4, "surface not normalized");
    auto snap = [p](double t) { return t < 0.0 && t > -p ? 0.0 : (t > 1.0 && t < 1.0 + p ? 1.0 : t); };
    double u = snap(u0), v = snap(v0);
    double up = u, vp = v;
    double dBest = std::numeric_limits<double>::infinity();
    const double dPrm = zbGetPrmTol();
    int iNearBnd = (u < dPrm || u > 1.0 - dPrm || v < dPrm || v > 1.0 - dPrm) ? 1 : 0;
    int iBoundary = 0, iLastBoundary = 0, iCorner = 0, iPoleEdge = 0, iDamping = 0, iPoleStep = -1;
    NF_PRP_CANDIDATE aSlot[2] = {};
    NF_PRP_CANDIDATE* pCur = nullptr;
    NF_PRP_CANDIDATE* pPrev = nullptr;
    // A search that cannot accept its foot (a zero point tolerance, a foot
    // at rounding distance) may settle into a cycle of two iterations and
    // would run it to the step limit; once the state at the start of an
    // iteration is the one of two iterations before, the iterations left
    // are skipped in pairs, which leaves the same last candidate.
    IterationState azState[2];
    std::memset(azState, 0, sizeof(azState));
    bool abFresh[2] = {true, true};
    for (int n = 1; n <= kMaxIteration; ++n) {
        {
            IterationState zNow;
            std::memset(&zNow, 0, sizeof(zNow));
            zNow.u = u, zNow.v = v, zNow.up = up, zNow.vp = vp, zNow.dBest = dBest;
            zNow.iNearBnd = iNearBnd, zNow.iBoundary = iBoundary, zNow.iLastBoundary = iLastBoundary;
            zNow.iCorner = iCorner, zNow.iPoleEdge = iPoleEdge, zNow.iDamping = iDamping;
            zNow.bPoleStepJustBefore = iPoleStep == n - 1 ? 1 : 0;
            std::copy(pzWork->bndcv, pzWork->bndcv + 4, zNow.apzBoundary);
            zNow.upolflg = pzWork->upolflg, zNow.vpolflg = pzWork->vpolflg, zNow.nError = ErrorMark();
            zNow.iPrev = pPrev == nullptr ? -1 : static_cast<int>(pPrev - aSlot);
            zNow.aSlot[0] = aSlot[0];
            zNow.aSlot[1] = aSlot[1];
            IterationState& zBefore = azState[n % 2];
            // Iterations 1 and those just after a boundary step onto a pole
            // read more than the state.
            if (n >= 4 && !abFresh[0] && !abFresh[1] && std::memcmp(&zNow, &zBefore, sizeof(zNow)) == 0)
                n += (kMaxIteration - n) / 2 * 2;
            zBefore = zNow;
        }
        pCur = &aSlot[n % 2];
        bool bSkip = false;
        if (n == 1 && pzStart != nullptr) {
            pCur->u = u;
            pCur->v = v;
            pCur->z = *pzStart;
            bSkip = true;
        }
        if (st_CalculateCurrentCandidate(pzWork, P, u, v, up, vp, dBest, bSkip, *pCur) != 0)
            return Fail(kDriver, 5, "err in nfSfDiff()");
        dBest = std::min(dBest, pCur->d);
        bool bAnswer = false;
        // A boundary step onto a collapsed edge lands on the pole at an
        // arbitrary parameter, so the surface point standing still says
        // nothing in the next iteration; once a step from there stays on the
        // pole it does (else a foot at the pole would never be accepted).
        const bool bFreshPole = iPoleEdge != 0 && iPoleStep == n - 1;
        abFresh[n % 2] = n == 1 || bFreshPole;
        if (st_IsAnswer(*pCur, pPrev, bFreshPole ? 1 : 0, iCorner, &bAnswer) != 0)
            return Fail(kDriver, 6, "vanish u&v tangent vector");
        if (bAnswer) {
            Write(o, *pCur, iBoundary, Status(*pCur));
            return 0;
        }
        double adDiffUV[2], adDiffS[3];
        bool bOvershoot = false;
        if (iVerify != 0 && pPrev != nullptr) {
            double m[3], r[3];
            Sub(pCur->z.S, pPrev->z.S, m);
            Sub(P, pCur->z.S, r);
            if (Dot(m, r) < 0.0) {
                bOvershoot = true;
                adDiffUV[0] = pPrev->u - pCur->u;
                adDiffUV[1] = pPrev->v - pCur->v;
                Sub(pPrev->z.S, pCur->z.S, adDiffS);
            }
        }
        up = pCur->u;
        vp = pCur->v;
        if (st_CalculateNextUV(pzSrf, P, pCur, iNearBnd, bOvershoot ? adDiffUV : nullptr,
                               bOvershoot ? adDiffS : nullptr, &iDamping, &u, &v) != 0)
            return Fail(kDriver, 7, "err in st_CalculateNextUV()");
        iNearBnd = 0;
        if (u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0) {
            const int iCode = v > 1.0 ? 4 : v < 0.0 ? 3 : u > 1.0 ? 2 : 1;
            iDamping = iCode == iLastBoundary ? 2 : 0;
            iPoleEdge = 0;
            iNearBnd = 1;
            iCorner = CornerOf(u, v);
            double F[3], nu = 0.0, nv = 0.0, d = 0.0;
            int iOut = 0;
            if (st_CalcNextPointOnBoundary(P, pzWork, pCur->u, pCur->v, u, v, pCur->z.Su, pCur->z.Sv, iCode,
                                           iCorner, pCur->d, F, &nu, &nv, &d, &iOut, &iPoleEdge) != 0)
                return Fail(kDriver, 8, "err in st_CalcNextPointOnBoundary()");
            u = nu;
            v = nv;
            iBoundary = iLastBoundary = iOut;
            iPoleStep = n;
            dBest = std::min(dBest, d);
        }
        pPrev = pCur;
    }
    Write(o, *pCur, iBoundary, Status(*pCur));
    return -1;  // not converged: the last candidate stands
}

// Polynomial segments of the boundary curves the surface holds.
int PrepareBoundaryCurves(NF_SURFACE* pzSrf)
{
    NW_CURVE* apz[4] = {pzSrf->u0bndcv, pzSrf->u1bndcv, pzSrf->v0bndcv, pzSrf->v1bndcv};
    for (int i = 0; i < 4; ++i) {
        if (apz[i] != nullptr && ac_PrepareNbcPolynomial(apz[i]) != 0)
            return Fail("nfSfPrp1_3", 2 + i, "err in ac_PrepareNbcPolynomial()");
    }
    return 0;
}

} // namespace

extern "C" {

double nfGetSfPrpTol(void)
{
    const double d = zbGetProjectionSettings()->tol;
    return d > 0.0 ? d : zbGetPntTol();
}

void nfSetSfPrpTol(double dTol) { zbGetProjectionSettings()->tol = dTol > 0.0 ? dTol : -1.0; }

int nfGetSfPrpDerivChk(void) { return zbGetProjectionSettings()->setting; }

void nfSetSfPrpDerivChk(int iFlag) { zbGetProjectionSettings()->setting = iFlag; }

int nfSfPrp1_3(NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, int iVerify,
               const NF_DIFF_DATA* pzStart, double adFoot[3], double* pdU, double* pdV, double* pdDist,
               int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff)
{
    static const char* const kName = "nfSfPrp1_3";
    if (pzSrf == nullptr)
        return Fail(kName, 1, "illegal inputs ( srfp == NULL )");
    const int iPrep = PrepareBoundaryCurves(pzSrf);
    if (iPrep != 0)
        return iPrep;
    NF_WORK_SURF zWork;
    nfwInitWorkSurf(pzSrf, &zWork);
    const Outputs o = {adFoot, pdU, pdV, pdDist, piBoundary, piStatus, pzDiff};
    const int iRc = st_nfwSfPrp1(&zWork, adPnt, u0, v0, iVerify, pzStart, o);
    if (iRc != 0) {
        nfwFreeWorkSurf(&zWork);
        return iRc < 0 ? iRc : Fail(kName, 11, "err in st_nfwSfPrp1()");
    }
    const int iMove = nfwTransferCache(&zWork, pzSrf);
    nfwFreeWorkSurf(&zWork);
    if (iMove != 0)
        return Fail(kName, 12, "err in nfwAtcInfo()");
    return 0;
}

int nfcSfPrp1_3(const NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, int iVerify,
                const NF_DIFF_DATA* pzStart, double adFoot[3], double* pdU, double* pdV, double* pdDist,
                int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff)
{
    static const char* const kName = "nfcSfPrp1_3";
    if (pzSrf == nullptr)
        return Fail(kName, 1, "illegal inputs ( srfp == NULL )");
    // The work surface only reads the surface: whatever it builds is freed.
    NF_WORK_SURF zWork;
    nfwInitWorkSurf(const_cast<NF_SURFACE*>(pzSrf), &zWork);
    const Outputs o = {adFoot, pdU, pdV, pdDist, piBoundary, piStatus, pzDiff};
    const int iRc = st_nfwSfPrp1(&zWork, adPnt, u0, v0, iVerify, pzStart, o);
    nfwFreeWorkSurf(&zWork);
    if (iRc > 0)
        return Fail(kName, 2, "err in st_nfwSfPrp1()");
    return iRc;
}

int nfSfPrp1(NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, double adFoot[3], double* pdU,
             double* pdV, double* pdDist, int* piBoundary)
{
    return nfSfPrp1_3(pzSrf, adPnt, u0, v0, 1, nullptr, adFoot, pdU, pdV, pdDist, piBoundary, nullptr, nullptr);
}

int nfcSfPrp1(const NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, double adFoot[3], double* pdU,
              double* pdV, double* pdDist, int* piBoundary)
{
    return nfcSfPrp1_3(pzSrf, adPnt, u0, v0, 1, nullptr, adFoot, pdU, pdV, pdDist, piBoundary, nullptr, nullptr);
}

int nfSfPrp1_2(NF_SURFACE* pzSrf, const double adPnt[3], double u0, double v0, int iUseStart,
               const NF_DIFF_DATA* pzStart, double adFoot[3], double* pdU, double* pdV, double* pdDist,
               int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff)
{
    if (iUseStart != 0 && pzStart == nullptr)
        return Fail("nfSfPrp1_2", 1, "illegal inputs");
    return nfSfPrp1_3(pzSrf, adPnt, u0, v0, 1, iUseStart != 0 ? pzStart : nullptr, adFoot, pdU, pdV, pdDist,
                      piBoundary, piStatus, pzDiff);
}

int nfwSfPrp1(NF_WORK_SURF* pzWork, const double adPnt[3], double u0, double v0, double adFoot[3], double* pdU,
              double* pdV, double* pdDist, int* piBoundary)
{
    const Outputs o = {adFoot, pdU, pdV, pdDist, piBoundary, nullptr, nullptr};
    return st_nfwSfPrp1(pzWork, adPnt, u0, v0, 1, nullptr, o);
}

} // extern "C"
