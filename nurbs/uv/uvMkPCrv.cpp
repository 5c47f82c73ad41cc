#include "nurbs/uv/uvMkPCrv.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/uv/uvBkKnot.h"
#include "nurbs/uv/uvCvJoin.h"
#include "nurbs/uv/uvMkPCrvByForm.h"
#include "nurbs/uv/uvUVAlin.h"
#include "nurbs/uv/uvUVCrv2Plain.h"
#include "nurbs/uv/uvUVEdg2.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_record_checks.h"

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
    for (int32_t i = 0; i < n; ++i) {
        double dAcc = 0.0;
        if (uvUVCrv2Plain(zNorm.Get(), zKept.v[static_cast<size_t>(i)], &zUv.v[static_cast<size_t>(i)], &dAcc,
                          &viPole[static_cast<size_t>(i)], &viSeam[static_cast<size_t>(i)]) != 0 ||
            zUv.v[static_cast<size_t>(i)] == nullptr)
            return Push(18, "err in uv_uvcrv0().");
        dAccuracy = std::max(dAccuracy, dAcc);
    }
    const int32_t iPole = PoleSummary(viPole), iSeam = SeamSummary(viSeam);

    // The spans' curves live in the unit square: they are aligned on the
    // normalised surface, whose ranges are the square's.
    if (uvUVAlin(n, zUv.v.data(), viSeam.data(), zNorm.Get()) != 0)
        return Push(19, "err in uv_uvalin().");
    na::CurveHolder zJoined;
    if (uvConcat(n, zUv.v.data(), zJoined.Out()) != 0 || zJoined.Get() == nullptr)
        return Push(20, "err in uv_concat().");
    if (uvInvCTP(pzSurface, zJoined.Get(), ppzUv) != 0)
        return Push(21, "err in uv_invctp().");
    *pdAccuracy = dAccuracy > dFit ? dAccuracy : 0.0;
    *piPole = iPole;
    *piSeam = iSeam;
    return 0;
}
