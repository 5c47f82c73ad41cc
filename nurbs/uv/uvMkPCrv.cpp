#include "nurbs/uv/uvMkPCrv.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/uv/uvBkKnot.h"
#include "nurbs/uv/uvCvJoin.h"
#include "nurbs/uv/uvMkPCrvByForm.h"
#include "nurbs/uv/uvUVAlin.h"
#include "nurbs/uv/uvUVCrv2Plain.h"
#include "nurbs/uv/uvUVEdg2.h"
#include "nurbs/uv/uv_CurveEval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_record_checks.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

const char* const kName = "uvMkPCrv";

int Push(int iCode, const char* acComment)
{
    erPush(kName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Curves made here, freed on every way out.
struct CurveList {
    std::vector<NW_CURVE*> v;
    ~CurveList()
    {
        for (NW_CURVE*& p : v)
            nwFreNbs(&p);
    }
};

bool Has(const std::vector<int32_t>& v, int32_t c)
{
    return std::find(v.begin(), v.end(), c) != v.end();
}

int32_t PoleSummary(const std::vector<int32_t>& v)
{
    if (Has(v, 23) || (Has(v, 21) && Has(v, 22)))
        return 23;
    if (Has(v, 21))
        return 21;
    if (Has(v, 22))
        return 22;
    if (Has(v, 13) || (Has(v, 11) && Has(v, 12)))
        return 13;
    if (Has(v, 11))
        return 11;
    if (Has(v, 12))
        return 12;
    return 0;
}

// Only the plain side codes count: a span's 14 or 24 is neither side.
int32_t SeamSummary(const std::vector<int32_t>& v)
{
    if (Has(v, 21) && Has(v, 22))
        return 24;
    if (Has(v, 21))
        return 21;
    if (Has(v, 22))
        return 22;
    if (Has(v, 23))
        return 23;
    if (Has(v, 11) && Has(v, 12))
        return 14;
    if (Has(v, 11))
        return 11;
    if (Has(v, 12))
        return 12;
    if (Has(v, 13))
        return 13;
    return 0;
}

void UvOf(const NW_CURVE* pz, int32_t i, double adUv[2])
{
    double ad[4];
    nwGetXYZW(pz, i, ad);
    const double w = (pz->ratflg == 0 && pz->dim == 2) || ad[3] == 0.0 ? 1.0 : ad[3];
    adUv[0] = ad[0] / w;
    adUv[1] = ad[1] / w;
}

// Pieces live in the unit square, whose period is 1 in a closed direction.
void ShiftByPeriod(const NW_CURVE* pzPrev, NW_CURVE* pzNext, double dTol, bool abShifted[2])
{
    double adEnd[2], adStart[2];
    UvOf(pzPrev, pzPrev->ncpnt - 1, adEnd);
    UvOf(pzNext, 0, adStart);
    double adShift[2] = {0.0, 0.0};
    for (int c = 0; c < 2; ++c)
        if (std::fabs(adEnd[c] - adStart[c]) > 0.5)
            adShift[c] = std::round(adEnd[c] - adStart[c]);
    if ((adShift[0] == 0.0 && adShift[1] == 0.0) ||
        std::hypot(adStart[0] + adShift[0] - adEnd[0], adStart[1] + adShift[1] - adEnd[1]) > dTol)
        return;
    for (int32_t i = 0; i < pzNext->ncpnt; ++i) {
        double ad[4];
        nwGetXYZW(pzNext, i, ad);
        const double w = (pzNext->ratflg == 0 && pzNext->dim == 2) ? 1.0 : ad[3];
        for (int c = 0; c < 2; ++c)
            if (adShift[c] != 0.0)
                zbSetDouble(nwGetCptRef(pzNext, i, c), ad[c] + adShift[c] * w);
    }
    for (int c = 0; c < 2; ++c)
        abShifted[c] = abShifted[c] || adShift[c] != 0.0;
}

// The closed, pole and rational flags of one surface given to another.
void CopyFlags(const NF_SURFACE* pzFrom, NF_SURFACE* pzTo)
{
    pzTo->uclsflg = pzFrom->uclsflg;
    pzTo->vclsflg = pzFrom->vclsflg;
    pzTo->upolflg = pzFrom->upolflg;
    pzTo->vpolflg = pzFrom->vpolflg;
    pzTo->uratflg = pzFrom->uratflg;
    pzTo->vratflg = pzFrom->vratflg;
}

// The unit-square surface closed in u with its seam moved to the middle:
// the halves [0.5, 1] and [0, 0.5] joined in that order over [0, 1], so a
// parameter u' on it is u - 0.5 on the input (modulo 1). False when the
// surface does not close exactly or cannot be split.
bool ReseamU(const NF_SURFACE* pzNorm, na::SurfaceHolder* pzOut)
{
    na::SurfaceHolder zA, zB;
    if (nfBrkNb2(zbGetThreadTol(), 0, 0.5, pzNorm, zA.Out(), zB.Out()) != 0 || zA.Get() == nullptr ||
        zB.Get() == nullptr)
        return false;
    const NF_SURFACE *pa = zA.Get(), *pb = zB.Get();
    const int32_t k = pa->uord, nv = pa->vcpnt;
    if (pb->uord != k || pb->vcpnt != nv || pb->vord != pa->vord)
        return false;
    const int32_t nA = pa->ucpnt, nB = pb->ucpnt, n = nA + nB - 1;
    const auto At = [](const NF_SURFACE* ps, int32_t i, int32_t j) {
        return ps->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * ps->ucpnt) * 4;
    };
    for (int32_t j = 0; j < nv; ++j)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(At(pb, nB - 1, j)[c] - At(pa, 0, j)[c]) > 1e-12 * (1.0 + std::fabs(At(pa, 0, j)[c])))
                return false;
    std::vector<double> vdCp, vdKu;
    try {
        vdCp.reserve(static_cast<size_t>(n) * nv * 4);
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j < nv; ++j) {
                const double* q = i < nB ? At(pb, i, j) : At(pa, i - nB + 1, j);
                vdCp.insert(vdCp.end(), q, q + 4);
            }
        for (int32_t i = 0; i < nB + k - 1; ++i)
            vdKu.push_back(pb->uknot[i] - 0.5);
        for (int32_t i = k; i < nA + k; ++i)
            vdKu.push_back(pa->uknot[i] + 0.5);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (nfStNURB(k, pa->vord, n, nv, vdCp.data(), vdKu.data(), pa->vknot, pzOut->Out()) != 0 ||
        pzOut->Get() == nullptr)
        return false;
    CopyFlags(pzNorm, pzOut->Get());
    return true;
}

// The same with the seam of a surface closed in v moved (iDir 1).
bool Reseam(const NF_SURFACE* pzNorm, int iDir, na::SurfaceHolder* pzOut)
{
    if (iDir == 0)
        return ReseamU(pzNorm, pzOut);
    na::SurfaceHolder zT, zR;
    if (nfTrpNbf(pzNorm, zT.Out()) != 0 || zT.Get() == nullptr)
        return false;
    std::swap(zT.Get()->uclsflg, zT.Get()->vclsflg);
    std::swap(zT.Get()->upolflg, zT.Get()->vpolflg);
    std::swap(zT.Get()->uratflg, zT.Get()->vratflg);
    if (!ReseamU(zT.Get(), &zR))
        return false;
    if (nfTrpNbf(zR.Get(), pzOut->Out()) != 0 || pzOut->Get() == nullptr)
        return false;
    CopyFlags(pzNorm, pzOut->Get());
    return true;
}

// Adds dShift to coordinate c of every control point.
void ShiftCoordinate(NW_CURVE* pz, int c, double dShift)
{
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double ad[4];
        nwGetXYZW(pz, i, ad);
        const double w = (pz->ratflg == 0 && pz->dim == 2) ? 1.0 : ad[3];
        zbSetDouble(nwGetCptRef(pz, i, c), ad[c] + dShift * w);
    }
}

// The largest distance from the span of the image of its parameter curve
// on the surface it was built on, at three points of every knot interval
// of the piece and at its ends.
double PieceDeviation(const NF_SURFACE* pzOn, const NW_CURVE* pzPiece, const uvcv::CurveEval& zSpan)
{
    uvcv::CurveEval zUv;
    if (!zUv.Load(pzPiece))
        return 0.0;
    const double u0 = pzOn->uknot[pzOn->uord - 1], u1 = pzOn->uknot[pzOn->ucpnt];
    const double v0 = pzOn->vknot[pzOn->vord - 1], v1 = pzOn->vknot[pzOn->vcpnt];
    double dMax = 0.0;
    const auto At = [&](double t) {
        double X[3], D[3], S[3];
        zUv.Eval(t, 1, X, D);
        if (nfSfVect(pzOn, std::min(u1, std::max(u0, X[0])), std::min(v1, std::max(v0, X[1])), 0, S, nullptr,
                     nullptr) == 0)
            dMax = std::max(dMax, zSpan.Distance(S));
    };
    const double* k = pzPiece->knot;
    for (int32_t i = pzPiece->mord - 1; i < pzPiece->ncpnt; ++i) {
        if (!(k[i + 1] > k[i]))
            continue;
        At(k[i]);
        for (int q = 1; q <= 3; ++q)
            At(k[i] + (k[i + 1] - k[i]) * q / 4.0);
    }
    At(zUv.End());
    return dMax;
}

} // namespace

extern "C" int uvMkPCrv(NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t iBnd,
                                           NW_CURVE** ppzUv, double* pdAccuracy, int32_t* piPole, int32_t* piSeam)
{
    if (!nfIsSoundRecord(pzSurface))
        return Push(1, "No input surface ??");
    if (!nwIsSoundRecord(pzCurve))
        return Push(2, "No input curve on surface ?");
    if (static_cast<uint32_t>(iBnd) > 4)
        return Push(3, "boundary flag not 0,1,2,3,4.");
    if (ppzUv == nullptr || *ppzUv != nullptr || pdAccuracy == nullptr || piPole == nullptr || piSeam == nullptr)
        return Push(22, "illegal inputs ( output pointers ).");
    *pdAccuracy = 0.0;
    *piPole = *piSeam = 0;
    const double dFit = zbGetFitTol();

    if (iBnd != 0) {
        double dGap = 0.0;
        if (uvUVEdg2(pzSurface, pzCurve, iBnd, ppzUv, &dGap) != 0)
            return Push(4, "err in uv_uvedge().");
        *pdAccuracy = dGap > dFit ? dGap : 0.0;
        return 0;
    }

    // A surface whose net is an affine patch or a revolution of circle
    // arcs inverts in closed form; the rest goes through the spans.
    double dFormDev = 0.0;
    int32_t iFormSeam = 0;
    const int iForm = uvMkPCrvByForm(pzSurface, pzCurve, dFit, ppzUv, &dFormDev, &iFormSeam);
    if (iForm == 0) {
        *pdAccuracy = dFormDev > dFit ? dFormDev : 0.0;
        *piSeam = iFormSeam;
        return 0;
    }
    if (iForm != UV_BYFORM_NONE)
        return Push(13, "err in calloc of uv curves.");

    // Cut at every distinct knot.
    int32_t nKnot = 0;
    double* pdKnot = nullptr;
    if (uvBkKnot(pzCurve, &nKnot, &pdKnot) != 0)
        return Push(5, "err in uv_bkknot().");
    std::unique_ptr<double, decltype(&std::free)> zKnot(pdKnot, &std::free);
    const int32_t nSpan = nKnot - 1;
    if (nSpan < 1)
        return Push(10, "all segments degenerated?");
    CurveList zSpans, zKept;
    try {
        zSpans.v.reserve(static_cast<size_t>(nSpan));
    } catch (const std::bad_alloc&) {
        return Push(6, "err in calloc of crvary2[].");
    }
    try {
        zKept.v.reserve(static_cast<size_t>(nSpan));
    } catch (const std::bad_alloc&) {
        return Push(7, "err in calloc of crvary3[].");
    }
    for (int32_t i = 0; i < nSpan; ++i) {
        NW_CURVE* pz = nullptr;
        if (uvPrtCv1(pzCurve, pdKnot[i], pdKnot[i + 1], &pz) != 0)
            return Push(8, "err in uv_prtcv1().");
        zSpans.v.push_back(pz);
    }

    // Drop the spans that collapse to a point; the others keep their order.
    for (NW_CURVE*& pz : zSpans.v) {
        int iDegenerate = 0;
        if (nwCvDegn(pz, &iDegenerate) != 0)
            return Push(9, "err in nf_cvdegn().");
        if (iDegenerate == 0) {
            zKept.v.push_back(pz);
            pz = nullptr;
        }
    }
    if (zKept.v.empty())
        return Push(10, "all segments degenerated?");
    const int32_t n = static_cast<int32_t>(zKept.v.size());

    // Close the gaps: each span starts where the one before it ends.
    const double dUfl = zbGetUflTol();
    for (int32_t i = 0; i + 1 < n; ++i) {
        NW_CURVE* pzA = zKept.v[static_cast<size_t>(i)];
        NW_CURVE* pzB = zKept.v[static_cast<size_t>(i) + 1];
        double adEnd[4], adStart[4];
        nwGetXYZW(pzA, pzA->ncpnt - 1, adEnd);
        nwGetXYZW(pzB, 0, adStart);
        if (std::fabs(adEnd[3]) < dUfl)
            return Push(11, "zero of negative weight.");
        for (int c = 0; c < 3; ++c)
            zbSetDouble(nwGetCptRef(pzB, 0, c), adEnd[c] / adEnd[3] * adStart[3]);
    }
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    for (NW_CURVE* pz : zKept.v)
        if (ac_PrepareNbcPolynomial(pz) != 0)
            erClearTo(nKeep);

    CurveList zUv;
    std::vector<int32_t> viPole, viSeam;
    try {
        zUv.v.assign(static_cast<size_t>(n), nullptr);
    } catch (const std::bad_alloc&) {
        return Push(13, "err in calloc of uv curves.");
    }
    try {
        viPole.assign(static_cast<size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        return Push(14, "err in calloc of polary[].");
    }
    try {
        viSeam.assign(static_cast<size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        return Push(15, "err in calloc of semary[].");
    }

    na::SurfaceHolder zNorm;
    if (nfNrmPrm(pzSurface, zNorm.Out()) != 0 || zNorm.Get() == nullptr)
        return Push(16, "err in nf_nrmprm().");
    erGetNum(&nKeep);
    if (ac_PrepareNbfPolynomial(zNorm.Get()) != 0)
        erClearTo(nKeep);

    double dAccuracy = 0.0;
    // A span that crosses the seam inside it is built on a copy whose seam
    // lies half a period away, then moved back by that half period.
    na::SurfaceHolder azReseamed[2];
    bool abTried[2] = {false, false}, abCrossed[2] = {false, false};
    double adPair[2] = {0.0, 0.0};
    nfGetTol(adPair, nullptr);
    for (int32_t i = 0; i < n; ++i) {
        double dAcc = 0.0;
        const size_t k = static_cast<size_t>(i);
        erGetNum(&nKeep);
        NF_SURFACE* pzOn = zNorm.Get();
        int iMoved = -1;
        int iRc = uvUVCrv2Plain(zNorm.Get(), zKept.v[k], &zUv.v[k], &dAcc, &viPole[k], &viSeam[k]);
        for (int iDir = 0; iDir < 2 && (iRc != 0 || zUv.v[k] == nullptr); ++iDir) {
            if ((iDir == 0 ? pzSurface->uclsflg : pzSurface->vclsflg) == 0)
                continue;
            if (!abTried[iDir]) {
                abTried[iDir] = true;
                if (!Reseam(zNorm.Get(), iDir, &azReseamed[iDir]))
                    azReseamed[iDir].Reset();
            }
            if (azReseamed[iDir].Get() == nullptr)
                continue;
            nwFreNbs(&zUv.v[k]);
            dAcc = 0.0;
            int32_t iPieceSeam = 0;
            iRc = uvUVCrv2Plain(azReseamed[iDir].Get(), zKept.v[k], &zUv.v[k], &dAcc, &viPole[k], &iPieceSeam);
            if (iRc == 0 && zUv.v[k] != nullptr) {
                erClearTo(nKeep);
                pzOn = azReseamed[iDir].Get();
                iMoved = iDir;
                viSeam[k] = 0;
            }
        }
        if (iRc != 0 || zUv.v[k] == nullptr)
            return Push(18, "err in uv_uvcrv0().");
        // The builder's own figure may miss the worst point: measure, and
        // where a piece it took for good strays beyond the tolerance build
        // it again under a tighter one, keeping the closer of the two.
        uvcv::CurveEval zSpan;
        if (zSpan.Load(zKept.v[k])) {
            double dDev = PieceDeviation(pzOn, zUv.v[k], zSpan);
            if (dDev > dFit && dAcc <= dFit) {
                NW_CURVE* pzTight = nullptr;
                double dTightAcc = 0.0;
                int32_t iTightPole = 0, iTightSeam = 0;
                int iTight = 1;
                {
                    const na::ThreadTolScope zKeepTol;
                    erGetNum(&nKeep);
                    if (nfSetTol(adPair, 0.25 * dFit) == 0)
                        iTight = uvUVCrv2Plain(pzOn, zKept.v[k], &pzTight, &dTightAcc,
                                               &iTightPole, &iTightSeam);
                    erClearTo(nKeep);
                }
                const double dTightDev =
                    iTight == 0 && pzTight != nullptr ? PieceDeviation(pzOn, pzTight, zSpan) : dDev;
                if (iTight == 0 && pzTight != nullptr && dTightDev < dDev) {
                    nwFreNbs(&zUv.v[k]);
                    zUv.v[k] = pzTight;
                    pzTight = nullptr;
                    dDev = dTightDev;
                    dAcc = dTightAcc;
                    viPole[k] = iTightPole;
                    if (iMoved < 0)
                        viSeam[k] = iTightSeam;
                }
                nwFreNbs(&pzTight);
            }
            dAcc = std::max(dAcc, dDev);
        }
        if (iMoved >= 0) {
            ShiftCoordinate(zUv.v[k], iMoved, 0.5);
            abCrossed[iMoved] = true;
        }
        dAccuracy = std::max(dAccuracy, dAcc);
    }
    const int32_t iPole = PoleSummary(viPole);
    int32_t iSeam = SeamSummary(viSeam);

    // The spans' curves live in the unit square: they are aligned on the
    // normalised surface, whose ranges are the square's.
    if (uvUVAlin(n, zUv.v.data(), viSeam.data(), zNorm.Get()) != 0)
        return Push(19, "err in uv_uvalin().");
    // A piece that starts a whole period away from where the one before it
    // ends (a seam crossed between spans) is moved by that period, so that
    // the joined curve runs on across the seam.
    for (int32_t i = 1; i < n; ++i)
        ShiftByPeriod(zUv.v[static_cast<size_t>(i) - 1], zUv.v[static_cast<size_t>(i)], dFit, abCrossed);
    na::CurveHolder zJoined;
    if (uvConcat(n, zUv.v.data(), zJoined.Out()) != 0 || zJoined.Get() == nullptr)
        return Push(20, "err in uv_concat().");
    // A curve across the seam meets both its sides.
    if (abCrossed[1])
        iSeam = 24;
    else if (abCrossed[0] && iSeam < 20)
        iSeam = 14;
    // The curve starts inside the square; it may run on a period beyond it.
    for (int c = 0; c < 2; ++c) {
        double adStart[2];
        UvOf(zJoined.Get(), 0, adStart);
        const double dShift = -std::floor(adStart[c] + 1e-12);
        if (abCrossed[c] && dShift != 0.0)
            ShiftCoordinate(zJoined.Get(), c, dShift);
    }
    if (uvInvCTP(pzSurface, zJoined.Get(), ppzUv) != 0)
        return Push(21, "err in uv_invctp().");
    *pdAccuracy = dAccuracy > dFit ? dAccuracy : 0.0;
    *piPole = iPole;
    *piSeam = iSeam;
    return 0;
}
