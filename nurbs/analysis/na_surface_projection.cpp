#include "nurbs/analysis/na_surface_projection.h"

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_context.h"

#include <algorithm>

using namespace na;

namespace {

const int kMaxStep = 100;
const double kDamping[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.01, 0.001, 0.0001};

ZB_TOL ThreadPair()
{
    const ZB_TOL* pz = zbGetThreadTol();
    return ZB_TOL{pz->pnttol, pz->undflw, pz->fittol};
}

// Projection tolerance: the thread's setting when positive, else pnttol.
double ProjectionTol()
{
    const double d = zbGetProjectionSettings()->tol;
    return d > 0.0 ? d : zbGetThreadTol()->pnttol;
}

// ---- start-value search ----------------------------------------------------

struct Best {
    double S[3] = {0.0, 0.0, 0.0};
    double u = 0.0;
    double v = 0.0;
    double d = -1.0;
};

// Fixed-size value list: the search runs once per projection, which runs in
// loops over sample points, so it allocates nothing. At most 11 breaks give
// 61 level-1 values; fine lists hold at most 17.
struct Values {
    double a[64];
    int n = 0;
    void clear() { n = 0; }
    void push_back(double d) { a[n++] = d; }
    double back() const { return a[n - 1]; }
    int size() const { return n; }
    const double* data() const { return a; }
    double operator[](int i) const { return a[i]; }
};

// Break values of one direction over its parameter range.
int Breaks(const double* K, int32_t ord, int32_t ncpnt, double p, Values& vBreak)
{
    const double a = K[ord - 1], b = K[ncpnt];
    int n = 0;
    for (int32_t i = ord; i <= ncpnt; ++i)
        n += K[i - 1] < K[i] - p ? 1 : 0;
    if (n == 0)
        return 2;
    vBreak.clear();
    const double d = b - a;
    if (n >= 10) {
        for (double f : {0.0, 0.06, 0.17, 0.28, 0.39, 0.5, 0.61, 0.72, 0.83, 0.94})
            vBreak.push_back(a + d * f);
    } else if (n <= 2) {
        for (double f : {0.0, 0.33, 0.67})
            vBreak.push_back(a + d * f);
    } else {
        // Between 3 and 9 spans: at most 10 breaks.
        vBreak.push_back(a);
        for (int32_t i = ord; i < ncpnt; ++i) {
            if (K[i] - vBreak.back() > p && b - K[i] > p)
                vBreak.push_back(K[i]);
        }
    }
    vBreak.push_back(b);
    return 0;
}

// Six values per break interval and the last break (6 n + 1 values).
void LevelOne(const Values& vBreak, Values& vFull)
{
    vFull.clear();
    for (int i = 0; i + 1 < vBreak.size(); ++i) {
        const double c = vBreak[i], h = vBreak[i + 1] - vBreak[i];
        for (double f : {0.0, 0.05, 0.25, 0.5, 0.75, 0.95})
            vFull.push_back(c + h * f);
    }
    vFull.push_back(vBreak.back());
}

// Values between the neighbours G and E of F at quarter (eighth) steps.
void FineList(double G, double F, double E, bool bRational, Values& vFine)
{
    const int m = bRational ? 8 : 4;
    vFine.clear();
    for (int k = 0; k < m; ++k)
        vFine.push_back(G + (F - G) * k / m);
    for (int k = 0; k < m; ++k)
        vFine.push_back(F + (E - F) * k / m);
    vFine.push_back(E);
}

// Basis rows of one direction at a list of values: the sample grid reuses
// each row for every value of the other direction, so one sample costs a
// uord x vord sum instead of a full evaluation.
struct DirBasis {
    int32_t span[64];
    double N[64][ZB_MAXORD];
};

int FillBasis(const ZB_TOL& zTol, const NF_SURFACE* pzSrf, NF_DEBOOR* pzArea, bool bU, const double* at, int n,
              DirBasis& z)
{
    const int32_t m = bU ? pzSrf->uord : pzSrf->vord;
    for (int i = 0; i < n; ++i) {
        int32_t su = 0, sv = 0;
        if (nfGetIs(&zTol, bU ? 1 : 2, at[i], at[i], &su, &sv, pzSrf) != 0)
            return 1;
        const int32_t sp = bU ? su : sv;
        if (nfSetBf2(&zTol, bU ? 1 : 2, at[i], at[i], su, sv, pzSrf, pzArea) != 0)
            return 1;
        const double* B = bU ? pzArea->ubxfunc : pzArea->vbxfunc;
        z.span[i] = sp;
        for (int32_t k = 0; k < m; ++k)
            z.N[i][k] = B[(m - 1) + (sp - m + 1 + k) * m];
    }
    return 0;
}

// Samples every (u, v) pair, v outer; a sample replaces the best only when
// strictly nearer. Positions of the winner are reported through piU, piV.
// 0, 7 evaluation failed, 11 a weight below undflw.
int Sample(const ZB_TOL& zTol, const NF_SURFACE* pzSrf, const double* P, const double* au, int nu,
           const double* av, int nv, Best& best, int* piU = nullptr, int* piV = nullptr)
{
    if (pzSrf->uord > ZB_MAXORD || pzSrf->vord > ZB_MAXORD || nu > 64 || nv > 64)
        return 7;
    ZB_THREAD_LOCAL_BUFFER* pzBuffer = zbGetNfThreadLocalBuffer();
    NF_DEBOOR* pzArea = nullptr;
    if (nfAlcDBRByThreadLocalBuffer(pzBuffer, pzSrf->uord, pzSrf->vord, pzSrf->ucpnt, pzSrf->vcpnt, &pzArea) != 0)
        return 7;
    DirBasis zU, zV;
    const int iFill = FillBasis(zTol, pzSrf, pzArea, true, au, nu, zU) != 0 ||
                              FillBasis(zTol, pzSrf, pzArea, false, av, nv, zV) != 0
                          ? 7
                          : 0;
    nfFreDBRByThreadLocalBuffer(pzBuffer, &pzArea);
    if (iFill != 0)
        return iFill;
    const int32_t mu = pzSrf->uord, mv = pzSrf->vord, nuc = pzSrf->ucpnt;
    const double* C = pzSrf->cpnt;
    for (int j = 0; j < nv; ++j) {
        const int32_t b0 = zV.span[j] - mv + 1;
        for (int i = 0; i < nu; ++i) {
            const int32_t a0 = zU.span[i] - mu + 1;
            double q[4] = {0.0, 0.0, 0.0, 0.0};
            for (int32_t l = 0; l < mv; ++l) {
                const double g = zV.N[j][l];
                const double* row = C + (static_cast<size_t>(b0 + l) * nuc + a0) * 4;
                for (int32_t k = 0; k < mu; ++k) {
                    const double f = zU.N[i][k] * g;
                    q[0] += f * row[4 * k];
                    q[1] += f * row[4 * k + 1];
                    q[2] += f * row[4 * k + 2];
                    q[3] += f * row[4 * k + 3];
                }
            }
            if (std::fabs(q[3]) < zTol.undflw)
                return 11;
            const double S[3] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
            const double d = P != nullptr ? Dist(S, P) : 0.0;
            if (best.d < 0.0 || d < best.d) {
                Copy3(best.S, S);
                best.u = au[i];
                best.v = av[j];
                best.d = d;
                if (piU != nullptr)
                    *piU = i;
                if (piV != nullptr)
                    *piV = j;
            }
        }
    }
    return 0;
}

int FailStat(int iCode, const char* acComment)
{
    erPush("nfStatPt", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// ---- local iteration -------------------------------------------------------

struct Candidate {
    double u = 0.0;
    double v = 0.0;
    NF_DIFF_DATA z{};
    double r[3] = {0.0, 0.0, 0.0};
    double d = 0.0;
};

int Evaluate(const NF_SURFACE* pzSrf, const double* P, double u, double v, Candidate& c)
{
    c.u = std::min(1.0, std::max(0.0, u));
    c.v = std::min(1.0, std::max(0.0, v));
    if (nfSfDiffData(pzSrf, c.u, c.v, &c.z) != 0)
        return 1;
    Sub(P, c.z.S, c.r);
    c.d = Norm(c.r);
    return 0;
}

// Newton step on the squared distance; Gauss-Newton where the Hessian is not
// positive definite. A direction held at a bound while the residual pulls
// outwards is frozen, so the search slides along that edge.
void NextStep(const ZB_TOL& zTol, const Candidate& c, double* pdDu, double* pdDv)
{
    const NF_DIFF_DATA& z = c.z;
    const double gu = Dot(c.r, z.Su), gv = Dot(c.r, z.Sv);
    const double E = Dot(z.Su, z.Su), F = Dot(z.Su, z.Sv), G = Dot(z.Sv, z.Sv);
    double huu = E - Dot(c.r, z.Suu), huv = F - Dot(c.r, z.Suv), hvv = G - Dot(c.r, z.Svv);
    if (!(huu > 0.0 && huu * hvv - huv * huv > zTol.undflw * std::max(1.0, E * G)))
        huu = E, huv = F, hvv = G;
    const bool bFreezeU = (c.u <= 0.0 && gu <= 0.0) || (c.u >= 1.0 && gu >= 0.0) || E < zTol.undflw;
    const bool bFreezeV = (c.v <= 0.0 && gv <= 0.0) || (c.v >= 1.0 && gv >= 0.0) || G < zTol.undflw;
    double du = 0.0, dv = 0.0;
    const double det = huu * hvv - huv * huv;
    if (!bFreezeU && !bFreezeV && det > zTol.undflw * std::max(1.0, E * G)) {
        du = (gu * hvv - gv * huv) / det;
        dv = (huu * gv - huv * gu) / det;
        // A full step that leaves the domain through a frozen-worthy bound
        // is cut back by the clamp in the evaluation.
    } else {
        if (!bFreezeU && huu > zTol.undflw)
            du = gu / huu;
        if (!bFreezeV && hvv > zTol.undflw)
            dv = gv / hvv;
    }
    *pdDu = du;
    *pdDv = dv;
}

bool IsAnswer(const ZB_TOL& zTol, double dPrjTol, const Candidate& c, const Candidate* pPrev)
{
    if (c.d < dPrjTol)
        return true;
    const double lu = Norm(c.z.Su), lv = Norm(c.z.Sv);
    const double gu = Dot(c.r, c.z.Su), gv = Dot(c.r, c.z.Sv);
    // A component whose bound holds the residual back counts as perpendicular.
    const bool bHeldU = (c.u <= 0.0 && gu <= 0.0) || (c.u >= 1.0 && gu >= 0.0);
    const bool bHeldV = (c.v <= 0.0 && gv <= 0.0) || (c.v >= 1.0 && gv >= 0.0);
    // Perpendicular when the residual's part along each tangent is below the
    // projection tolerance: that part is the foot's error, so the answer is
    // good to the tolerance at any distance (an angle test alone would let
    // it grow with the distance).
    const bool bPerpU = bHeldU || (lu > zTol.undflw && std::fabs(gu) / lu < dPrjTol);
    const bool bPerpV = bHeldV || (lv > zTol.undflw && std::fabs(gv) / lv < dPrjTol);
    if (bPerpU && bPerpV)
        return true;
    return pPrev != nullptr && Dist(c.z.S, pPrev->z.S) < dPrjTol;
}

int BoundaryStatus(double u, double v)
{
    if (u <= 0.0)
        return 1;
    if (u >= 1.0)
        return 2;
    if (v <= 0.0)
        return 3;
    if (v >= 1.0)
        return 4;
    return 0;
}

int FailPrp1(int iCode, const char* acComment)
{
    erPush("nfwSfPrp1", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

} // namespace

extern "C" {

int st_nfStatPt(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                double* pdD0)
{
    if (pzSrf == nullptr)
        return FailStat(1, "illegal inputs ( srfp == NULL )");
    const ZB_TOL zTol = ThreadPair();
    const double p = zbGetPrmTol();  // distinct knots differ by more than this
    Values vuBreak, vvBreak, vuFull, vvFull;
    if (Breaks(pzSrf->uknot, pzSrf->uord, pzSrf->ucpnt, p, vuBreak) != 0 ||
        Breaks(pzSrf->vknot, pzSrf->vord, pzSrf->vcpnt, p, vvBreak) != 0)
        return FailStat(2, "surf. parametric degen ?");
    LevelOne(vuBreak, vuFull);
    LevelOne(vvBreak, vvFull);
    Best best;
    // Level 1 without the two range ends.
    int iu = 0, iv = 0;
    int iSample = Sample(zTol, pzSrf, adPnt, vuFull.data() + 1, vuFull.size() - 2, vvFull.data() + 1,
                         vvFull.size() - 2, best, &iu, &iv);
    if (iSample != 0)
        return FailStat(iSample, iSample == 11 ? "zeto weight" : "err in nfGenerateSamplePointInSurf()");
    if (best.d < 0.0)
        return FailStat(8, "pnt too far from surface");
    ++iu;
    ++iv;  // positions in the full lists
    Values vuFine, vvFine;
    const bool bRatU = pzSrf->uratflg != 0, bRatV = pzSrf->vratflg != 0;
    FineList(vuFull[iu - 1], vuFull[iu], vuFull[iu + 1], bRatU, vuFine);
    FineList(vvFull[iv - 1], vvFull[iv], vvFull[iv + 1], bRatV, vvFine);
    // Level 2: the even inner positions of the fine lists.
    Values vu2, vv2;
    for (int k = 2; k + 2 < vuFine.size(); k += 2)
        vu2.push_back(vuFine[k]);
    for (int k = 2; k + 2 < vvFine.size(); k += 2)
        vv2.push_back(vvFine[k]);
    int ju = -1, jv = -1;
    if (Sample(zTol, pzSrf, adPnt, vu2.data(), vu2.size(), vv2.data(),
               vv2.size(), best, &ju, &jv) != 0)
        return FailStat(7, "err in nfGenerateSamplePointInSurf()");
    // Level 3: 3 x 3 fine values round the best level-2 position.
    const int cu = ju >= 0 ? 2 + 2 * ju : vuFine.size() / 2;
    const int cv = jv >= 0 ? 2 + 2 * jv : vvFine.size() / 2;
    const double au3[3] = {vuFine[cu - 1], vuFine[cu], vuFine[cu + 1]};
    const double av3[3] = {vvFine[cv - 1], vvFine[cv], vvFine[cv + 1]};
    if (Sample(zTol, pzSrf, adPnt, au3, 3, av3, 3, best) != 0)
        return FailStat(7, "err in nfGenerateSamplePointInSurf()");
    Copy3(adS0, best.S);
    Put(pdU0, best.u);
    Put(pdV0, best.v);
    Put(pdD0, best.d);
    return 0;
}

int nfStatPt(NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0, double* pdD0)
{
    if (pzSrf == nullptr)
        return FailStat(1, "srfp == NULL");
    if (pzSrf->uratflg == -1 || pzSrf->vratflg == -1) {
        const ZB_TOL zTol = {zbGetPntTol(), zbGetZeroTol(), zbGetFitTol()};
        if (nfStRatF(&zTol, pzSrf) != 0)
            return FailStat(51, "err in nfSfRatF()");
    }
    if (st_nfStatPt(pzSrf, adPnt, adS0, pdU0, pdV0, pdD0) != 0)
        return FailStat(11, "err in st_nfStatPt()");
    return 0;
}

int nfwSfPrp1(NF_WORK_SURFACE* pzWork, const double adPnt[3], double u0, double v0, double adFoot[3], double* pdU,
              double* pdV, double* pdDist, int* piStatus)
{
    if (pzWork == nullptr)
        return FailPrp1(1, "illegal inputs ( pzWorkSurf == NULL )");
    const NF_SURFACE* pzSrf = pzWork->pzNbf;
    if (pzSrf == nullptr || adPnt == nullptr)
        return FailPrp1(2, "illegal inputs ( srfp == NULL )");
    {
        const int32_t nMark = ErrorMark();
        double F[3], u, v, d;
        int s;
        if (nfwPlaneSfPrp1(pzWork, adPnt, F, &u, &v, &d, &s, 0, nullptr) == 0) {
            Copy3(adFoot, F);
            Put(pdU, u);
            Put(pdV, v);
            Put(pdDist, d);
            Put(piStatus, s);
            return 0;
        }
        DropErrorsTo(nMark);
    }
    const double p = zbGetZeroTol();
    const double* U = pzSrf->uknot;
    const double* V = pzSrf->vknot;
    if (std::fabs(U[pzSrf->uord - 1]) > p || std::fabs(U[pzSrf->ucpnt] - 1.0) > p)
        return FailPrp1(3, "surface not normalized");
    if (std::fabs(V[pzSrf->vord - 1]) > p || std::fabs(V[pzSrf->vcpnt] - 1.0) > p)
        return FailPrp1(4, "surface not normalized");
    const ZB_TOL zTol = ThreadPair();
    const double dPrjTol = ProjectionTol();
    auto snap = [p](double t) { return t < 0.0 && t > -p ? 0.0 : (t > 1.0 && t < 1.0 + p ? 1.0 : t); };

    Candidate aSlot[2];
    Candidate* pCur = &aSlot[0];
    Candidate* pPrev = nullptr;
    if (Evaluate(pzSrf, adPnt, snap(u0), snap(v0), *pCur) != 0)
        return FailPrp1(5, "err in st_CalculateCurrentCandidate()");
    double dBest = pCur->d;
    int iRet = -1;
    for (int n = 1; n <= kMaxStep; ++n) {
        if (IsAnswer(zTol, dPrjTol, *pCur, pPrev)) {
            iRet = 0;
            break;
        }
        if (n == kMaxStep)
            break;
        double du = 0.0, dv = 0.0;
        NextStep(zTol, *pCur, &du, &dv);
        Candidate* pNext = pCur == &aSlot[0] ? &aSlot[1] : &aSlot[0];
        // Damped tries: the first whose distance does not grow by pnttol or
        // more wins; if none does, the full step is taken anyway.
        bool bAccepted = false;
        Candidate zFull;
        for (size_t k = 0; k < sizeof(kDamping) / sizeof(kDamping[0]); ++k) {
            if (Evaluate(pzSrf, adPnt, pCur->u + kDamping[k] * du, pCur->v + kDamping[k] * dv, *pNext) != 0)
                return FailPrp1(5, "err in st_CalculateCurrentCandidate()");
            if (k == 0)
                zFull = *pNext;
            if (zTol.pnttol + dBest > pNext->d) {
                bAccepted = true;
                break;
            }
        }
        if (!bAccepted)
            *pNext = zFull;
        dBest = std::min(dBest, pNext->d);
        pPrev = pCur;
        pCur = pNext;
    }
    Copy3(adFoot, pCur->z.S);
    Put(pdU, pCur->u);
    Put(pdV, pCur->v);
    Put(pdDist, pCur->d);
    Put(piStatus, BoundaryStatus(pCur->u, pCur->v));
    return iRet;
}

int nfMdPrpClSf(NF_WORK_SURFACE* pzWork, const double adPnt[3], double u, double v, double d, int* piChanged,
                double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piStatus)
{
    static const char* const kName = "nfMdPrpClSf";
    if (pzWork == nullptr || pzWork->pzNbf == nullptr) {
        erPush(kName, 11, "illegal inputs ( pzWorkSurf == NULL )");
        return 11;
    }
    if (piChanged == nullptr) {
        erPush(kName, 1, "illegal inputs ( b_modp == NULL )");
        return 1;
    }
    *piChanged = 0;
    const NF_SURFACE* pzSrf = pzWork->pzNbf;
    const double t = zbGetZeroTol();
    const double pnttol = zbGetPntTol();
    const double us = pzSrf->uknot[pzSrf->uord - 1], ue = pzSrf->uknot[pzSrf->ucpnt];
    const double vs = pzSrf->vknot[pzSrf->vord - 1], ve = pzSrf->vknot[pzSrf->vcpnt];
    struct Result {
        double F[3];
        double u, v, d;
        int s;
    } best{{0.0, 0.0, 0.0}, u, v, d, 0};
    auto project = [&](double u0, double v0, Result& r) {
        const int iRet = nfwSfPrp1(pzWork, adPnt, u0, v0, r.F, &r.u, &r.v, &r.d, &r.s);
        return iRet > 0 ? iRet : 0;  // an unconverged answer is used like a converged one
    };
    // Seam alternatives: the same point seen from the other side.
    double au[3], av[3];
    int n = 0;
    const bool bClsU = pzSrf->uclsflg == 1 || pzSrf->uclsflg == 2;
    const bool bClsV = pzSrf->vclsflg == 1 || pzSrf->vclsflg == 2;
    if (bClsU) {
        if (u - us < t)
            au[n] = ue, av[n++] = v;
        else if (ue - u < t)
            au[n] = us, av[n++] = v;
    }
    if (bClsV) {
        if (v - vs < t)
            au[n] = u, av[n++] = ve;
        else if (ve - v < t)
            au[n] = u, av[n++] = vs;
    }
    if (bClsU && bClsV && n == 2)
        au[n] = au[0], av[n++] = av[1];
    for (int i = 0; i < n; ++i) {
        Result r;
        if (project(au[i], av[i], r) != 0) {
            erPush(kName, 7, "unknown error");
            return 7;
        }
        if (best.d - r.d > pnttol) {
            best = r;
            *piChanged = 1;
        }
    }
    // Pole alternatives: start points spread along a collapsed edge.
    const int pu = pzSrf->upolflg, pv = pzSrf->vpolflg;
    n = 0;
    if (((pu == 1 || pu == 3) && best.u - us < t) || ((pu == 2 || pu == 3) && ue - best.u < t)) {
        for (double f : {0.9, 0.5, 0.1})
            au[n] = best.u, av[n++] = (1.0 - f) * vs + f * ve;
    } else if (((pv == 1 || pv == 3) && best.v - vs < t) || ((pv == 2 || pv == 3) && ve - best.v < t)) {
        for (double f : {0.9, 0.5, 0.1})
            au[n] = (1.0 - f) * us + f * ue, av[n++] = best.v;
    }
    for (int i = 0; i < n; ++i) {
        Result r;
        if (project(au[i], av[i], r) != 0) {
            erPush(kName, 7, "unknown error");
            return 7;
        }
        if (r.d < best.d) {
            best = r;
            *piChanged = 2;
        }
    }
    if (*piChanged != 0) {
        Copy3(adFoot, best.F);
        Put(pdU, best.u);
        Put(pdV, best.v);
        Put(pdDist, best.d);
        Put(piStatus, best.s);
    }
    return 0;
}

} // extern "C"
