/*
 * Turns a parameter curve on a surface into a 3D curve. Both inputs are copied first. A straight
 * two-point line along one parameter is tried as the surface's own iso-curve; if that gives
 * nothing, the curve is cut at its knots and each span that is wide and long enough is filled with
 * cubic segments by uvCrSeg. One owning list gathers the segments of all spans, and uvSetCv joins
 * them into the result. Where an attempt may fail without harm, the height of the error stack is
 * noted beforehand so that its entries can be dropped again.
 */
#include "nurbs/uv/uvUv3dc.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/uv/uvCrSeg.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_record_checks.h"
#include "vecmath/hx_memory.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

const char* const kName = "uvUv3dc";
const char* const kIso = "st_CreateUV3DFromUvIso";
const char* const kLen = "st_CheckLenPolyOn3D";
const char* const kBend = "st_IsSurfaceBendingWithinUv";

// Segments per knot span; a crease inside the curve's box may need more.
const int32_t kSegPerSpan = 1000;
// A crease in the surface calls for short segments near it, hence ten times the room.
const int32_t kSegPerSpanCrease = 10000;
// Samples of the iso-curve test, ends included.
const int kIsoSamples = 11;

// Logs a code and hands the same code back, so a failed check is a single return statement.
int Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Packs a callee's code and the step number into one: code 1 at step 5 gives 15, code 2 at step 7
// gives 27. A code above 200000000 is passed on bare, because ten times it could leave the int
// range.
int Composite(int k, int iStep)
{
    return k > 200000000 ? k : 10 * k + iStep;
}

double Dist3(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// The (u, v) of control point i, the weight divided out when rational.
void UvPoint(const NW_CURVE* pz, int32_t i, double* pdU, double* pdV)
{
    double adQ[4];
    nwGetXYZW(pz, i, adQ);
    // A weight of exactly zero counts as 1, which keeps the division defined.
    const double w = pz->ratflg == 0 || adQ[3] == 0.0 ? 1.0 : adQ[3];
    *pdU = adQ[0] / w;
    *pdV = adQ[1] / w;
}

// Into the parameter range of a direction that is not periodic.
void ClampOpen(const NF_SURFACE* pz, double* pdU, double* pdV)
{
    // The range runs from knot[order - 1] to knot[control points]: for order 4 and 5 points,
    // knot[3] to knot[5]. A periodic direction (flag 2) keeps its value, so a curve may run on
    // past the seam.
    if (pz->uclsflg != 2)
        *pdU = std::clamp(*pdU, pz->uknot[pz->uord - 1], pz->uknot[pz->ucpnt]);
    if (pz->vclsflg != 2)
        *pdV = std::clamp(*pdV, pz->vknot[pz->vord - 1], pz->vknot[pz->vcpnt]);
}

// The surface point of the parameter curve at t.
int ImagePoint(const ZB_TOL* pzTol, const NW_CURVE* pzUv, const NF_SURFACE* pzSurface, double t, double adX[3],
               int* piWhich)
{
    // piWhich is written on failure only: 0 when the parameter curve could not be evaluated, 1
    // when the surface could not. The caller picks its code from it.
    double adUv[3] = {0, 0, 0};
    if (nwGtPtVc(pzTol, 0, t, pzUv, adUv, nullptr, nullptr) != 0) {
        *piWhich = 0;
        return 1;
    }
    double u = adUv[0], v = adUv[1];
    ClampOpen(pzSurface, &u, &v);
    if (nfGtPtVc(pzTol, 0, u, v, pzSurface, adX, nullptr, nullptr) != 0) {
        *piWhich = 1;
        return 1;
    }
    return 0;
}

// Segments of the whole curve; each is one block, freed with the owner.
class SegmentList {
public:
    // Every early return of uvUv3dc after the list exists relies on this to release the segments
    // gathered so far.
    ~SegmentList() { Clear(); }
    void Clear()
    {
        for (UV_CUBIC_SEG*& p : m_v)
            hxMemFre(reinterpret_cast<void**>(&p));
        m_v.clear();
    }
    std::vector<UV_CUBIC_SEG*> m_v;
};

// Frees the first n blocks but not the pointer array, which serves the next span too.
void FreeSegments(int32_t n, UV_CUBIC_SEG** apz)
{
    for (int32_t i = 0; i < n; ++i)
        hxMemFre(reinterpret_cast<void**>(&apz[i]));
}

} // namespace

extern "C" int st_IsSurfaceBendingWithinUv(const double adPair[2], const NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
                                           int32_t* piBend)
{
    if (piBend == nullptr || adPair == nullptr || !nfIsSoundRecord(pzSurface))
        return Push(kBend, 1, "null pointer");
    *piBend = 0;
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    if (nwBoxNbs2(&zTol, pzUv, 2, adMin, adMax) != 0)
        return Push(kBend, 2, "nwBoxNbs2");
    for (int iDir = 0; iDir < 2; ++iDir) {
        const int32_t nOrd = iDir == 0 ? pzSurface->uord : pzSurface->vord;
        const int32_t nCpt = iDir == 0 ? pzSurface->ucpnt : pzSurface->vcpnt;
        const double* pdKnot = iDir == 0 ? pzSurface->uknot : pzSurface->vknot;
        // Indices order to points - 1 are the interior knots. With order 3, 5 points and knots 0 0
        // 0 .5 .5 1 1 1 these are 3 and 4, both 0.5, of multiplicity 2 = order - 1: a crease.
        for (int32_t i = nOrd; i < nCpt; ++i) {
            const double k = pdKnot[i];
            // The box is widened by undflw, so a crease lying just on its border counts as inside.
            if (k < adMin[iDir] - zTol.undflw || k > adMax[iDir] + zTol.undflw)
                continue;
            int32_t nMult = 0;
            if (nfSchMnt(&zTol, iDir, k, pzSurface, &nMult) != 0)
                return Push(kBend, 3 + iDir, "nfSchMnt");
            // At this multiplicity only the position is sure to be continuous across the knot, not
            // the tangent. One such knot settles the answer.
            if (nMult >= nOrd - 1) {
                *piBend = 1;
                return 0;
            }
        }
    }
    return 0;
}

// A cheap measure for telling a collapsed image from a real one, not an arc length: a chord is
// never longer than the arc it spans.
extern "C" int st_CheckLenPolyOn3D(const ZB_TOL* pzTol, const NW_CURVE* pzUv, const NF_SURFACE* pzSurface, double t0,
                                   double t1, int32_t, double* pdLength, double adStart[3], double adEnd[3])
{
    double adRange[4];
    int aiFlag[2];
    for (int d = 0; d < 2; ++d) {
        // The code tells direction and end: 5 and 6 for the start and end of u, 7 and 8 for v.
        if (ac_GetNbfStartParam(pzSurface, d, &adRange[2 * d]) != 0)
            return Push(kLen, 5 + 2 * d, "error in ac_GetNbfStartParam()");
        if (ac_GetNbfEndParam(pzSurface, d, &adRange[2 * d + 1]) != 0)
            return Push(kLen, 6 + 2 * d, "error in ac_GetNbfEndParam()");
    }
    for (int d = 0; d < 2; ++d)
        if (ac_GetNbfOpnCls(pzSurface, d, &aiFlag[d]) != 0)
            return Push(kLen, 9 + d, "error in ac_GetNbfOpnCls()");
    if (pdLength == nullptr || !nwIsSoundRecord(pzUv))
        return Push(kLen, 1, "null pointer");
    // Evaluates one image point with the same clamping as ClampOpen. The two codes passed in show
    // which point failed: 11 and 12 at t0, 13 and 14 at t1, 21 and 22 on the walk.
    auto Point = [&](double t, double adX[3], int iCurveCode, int iSurfCode) {
        double adUv[3] = {0, 0, 0};
        if (nwGtPtVc(pzTol, 0, t, pzUv, adUv, nullptr, nullptr) != 0)
            return Push(kLen, iCurveCode, "error in nwGtPtVc()");
        for (int d = 0; d < 2; ++d)
            if (aiFlag[d] != 2)
                adUv[d] = std::clamp(adUv[d], adRange[2 * d], adRange[2 * d + 1]);
        if (nfGtPtVc(pzTol, 0, adUv[0], adUv[1], pzSurface, adX, nullptr, nullptr) != 0)
            return Push(kLen, iSurfCode, "error in nfGtPtVc()");
        return 0;
    };
    double adP0[3], adP1[3];
    if (const int iRc = Point(t0, adP0, 11, 12))
        return iRc;
    if (const int iRc = Point(t1, adP1, 13, 14))
        return iRc;
    // The end points are handed out before the walk below, so they are set even if that fails.
    for (int k = 0; k < 3; ++k) {
        if (adStart != nullptr)
            adStart[k] = adP0[k];
        if (adEnd != nullptr)
            adEnd[k] = adP1[k];
    }
    double dLength = Dist3(adP0, adP1);
    if (dLength < pzTol->pnttol) {
        // Ends together: a closed or short image; walk it.
        dLength = 0.0;
        double adPrev[3] = {adP0[0], adP0[1], adP0[2]};
        for (int i = 1; i <= 8; ++i) {
            double adX[3];
            // Step 8 lands on t1. For a loop there and back over a length of 2, the eight chords
            // of 0.5 add up to 4 where the single chord gives 0.
            if (const int iRc = Point(t0 + i * (t1 - t0) / 8.0, adX, 21, 22))
                return iRc;
            dLength += Dist3(adPrev, adX);
            for (int k = 0; k < 3; ++k)
                adPrev[k] = adX[k];
        }
    }
    *pdLength = dLength;
    return 0;
}

extern "C" int st_CreateUV3DFromUvIso(const double adPair[2], double dFitTol, NF_SURFACE* pzSurface,
                                      const NW_CURVE* pzUv, int32_t* piMade, NW_CURVE** ppzCurve)
{
    if (piMade == nullptr || ppzCurve == nullptr || adPair == nullptr)
        return Push(kIso, 1, "null pointer");
    *piMade = 0;
    // Returning 0 with *piMade still 0 means that the shortcut does not apply; it is not an error,
    // and *ppzCurve is left untouched.
    if (!nwIsSoundRecord(pzUv) || pzUv->ncpnt != 2 || !nfIsSoundRecord(pzSurface))
        return 0;
    const ZB_TOL zTol = {adPair[0], adPair[1], dFitTol};
    double u0, v0, u1, v1;
    UvPoint(pzUv, 0, &u0, &v0);
    UvPoint(pzUv, 1, &u1, &v1);
    const bool bUConst = std::fabs(u0 - u1) < zTol.pnttol;
    const bool bVConst = std::fabs(v0 - v1) < zTol.pnttol;
    // Equal flags mean no iso line: both set is a line shrunk to a point, neither set is a
    // diagonal. From (0.3, 0.1) to (0.3, 0.9) only u is constant.
    if (bUConst == bVConst)
        return 0;

    na::CurveHolder zIso, zTrim;
    // a and b are the start and end of the parameter that runs; b < a when the line runs
    // backwards.
    const double a = bUConst ? v0 : u0, b = bUConst ? v1 : u1;
    if (bUConst) {
        // The fixed parameter is the mean of the two ends, which splits any remaining difference
        // between them.
        if (nfNbsUvv(&zTol, 1, 0.5 * (u0 + u1), v0, pzSurface, zIso.Out()) != 0)
            return Push(kIso, 2, "nfNbsUvv");
        // The trim takes the lower bound first whatever the line's direction; the reversal below
        // restores the direction.
        if (nwTrmNbs(&zTol, std::min(a, b), std::max(a, b), zIso.Get(), zTrim.Out()) != 0)
            return Push(kIso, 3, "nwTrmNbs");
    } else {
        if (nfNbsUvv(&zTol, 2, u0, 0.5 * (v0 + v1), pzSurface, zIso.Out()) != 0)
            return Push(kIso, 4, "nfNbsUvv");
        if (nwTrmNbs(&zTol, std::min(a, b), std::max(a, b), zIso.Get(), zTrim.Out()) != 0)
            return Push(kIso, 5, "nwTrmNbs");
    }
    if (nwStdKnt(&zTol, zTrim.Get()) != 0)
        return Push(kIso, 6, "nwStdKnt");
    if (b < a) {
        na::CurveHolder zRev;
        if (nwRevNbs(zTrim.Get(), zRev.Out()) != 0)
            return Push(kIso, 7, "nwRevNbs");
        zTrim.Reset(zRev.Release());
    }
    if (ac_PrepareNbcPolynomial(zTrim.Get()) != 0)
        return Push(kIso, 8, "ac_PrepareNbcPolynomial");

    const double ts = nwRangeStart(pzUv), te = nwRangeEnd(pzUv);
    double dFoot = 0.0;
    // Checks the candidate against the true image. Each sample is compared with its nearest point
    // on the iso-curve, not with the point at the same parameter, so a different speed along the
    // line does no harm.
    for (int i = 0; i < kIsoSamples; ++i) {
        // The last sample takes te itself, since the sum could miss it by rounding.
        const double t = i == kIsoSamples - 1 ? te : ts + i * (te - ts) / (kIsoSamples - 1);
        double adX[3], adFoot[3], dT = 0.0, dDist = 0.0;
        int iWhich = 0, iEnd = 0;
        if (ImagePoint(&zTol, pzUv, pzSurface, t, adX, &iWhich) != 0)
            return Push(kIso, iWhich == 0 ? 11 : 12, iWhich == 0 ? "nwGtPtVc" : "nfGtPtVc");
        bool bFound = false;
        if (i > 0) {
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            // The search starts from the foot of the previous sample, which lies close by. If it
            // fails or ends too far away, the global search below decides, so its log entries are
            // dropped.
            const int iRc = nwCvPrp1(zTrim.Get(), adX, dFoot, adFoot, &dT, &dDist, &iEnd);
            bFound = iRc == 0 && dDist <= dFitTol;
            if (iRc > 0)
                erClearTo(nKeep);
        }
        if (!bFound && nwCvPrp0(zTrim.Get(), adX, adFoot, &dT, &dDist, &iEnd) != 0)
            return Push(kIso, i == 0 ? 13 : 15, "nwCvPrp0");
        // Too far off is a refusal, not an error: the holder frees the curve and the caller builds
        // segments instead.
        if (dDist > dFitTol)
            return 0;
        dFoot = dT;
    }
    *ppzCurve = zTrim.Release();
    *piMade = 1;
    return 0;
}

extern "C" int uvUv3dc(const double adPair[2], double dFitTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
                       int32_t iNoIso, NW_CURVE** ppzCurve)
{
    if (adPair == nullptr || ppzCurve == nullptr || *ppzCurve != nullptr)
        return Push(kName, 1, "Allocation");
    const ZB_TOL zTol = {adPair[0], adPair[1], dFitTol};

    // Evaluation attaches caches; the copies keep the inputs as they were.
    na::CurveHolder zUv;
    na::SurfaceHolder zSurface;
    if (const int k = nwCpyNbs(pzUv, zUv.Out()))
        return Push(kName, Composite(k, 5), "nwCpyNbs");
    if (const int k = nfCpyNbf(pzSurface, zSurface.Out()))
        return Push(kName, Composite(k, 6), "nfCpyNbf");
    NW_CURVE* pzC = zUv.Get();
    NF_SURFACE* pzS = zSurface.Get();

    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (iNoIso == 0 && pzC->mord == 2 && pzC->ncpnt == 2) {
        int32_t iMade = 0;
        NW_CURVE* pzIso = nullptr;
        // A failed shortcut is not fatal. Its log entries are removed and the segment path takes
        // over.
        if (st_CreateUV3DFromUvIso(adPair, dFitTol, pzS, pzC, &iMade, &pzIso) != 0)
            erClearTo(nKeep);
        if (iMade == 1 && pzIso != nullptr) {
            *ppzCurve = pzIso;
            return 0;
        }
        nwFreNbs(&pzIso);
    }

    int32_t iBend = 0;
    // If the crease test itself fails, the work goes on with the smaller capacity.
    if (st_IsSurfaceBendingWithinUv(adPair, pzS, pzC, &iBend) != 0) {
        erClearTo(nKeep);
        iBend = 0;
    }
    // Both the length of the buffer for one span and the share of each span in the total limit:
    // order 2 with 4 points has 3 spans, so 3000 segments, or 30000 with a crease.
    const int32_t nCapacity = iBend != 0 ? kSegPerSpanCrease : kSegPerSpan;
    // The limit of all segments; the buffer itself grows as segments come.
    const int64_t nLimit = static_cast<int64_t>(pzC->ncpnt - pzC->mord + 1) * nCapacity;
    std::unique_ptr<UV_CUBIC_SEG*[]> apzSpan(new (std::nothrow) UV_CUBIC_SEG*[nCapacity]());
    if (!apzSpan)
        return Push(kName, 1, "Allocation");
    SegmentList zAll;

    // Knot spans wide enough to carry a segment.
    std::vector<int32_t> viSpan;
    // Repeated knots give spans of no width, which cannot carry a segment: knots 0 0 .5 .5 1 1 at
    // order 2 leave the first and last of three.
    for (int32_t i = pzC->mord - 1; i < pzC->ncpnt; ++i)
        if (pzC->knot[i + 1] - pzC->knot[i] > zTol.undflw)
            viSpan.push_back(i);
    double dTotal = 0.0;
    // The total must be known before any span is dropped for its length, as the test in the next
    // loop depends on it.
    for (const int32_t i : viSpan) {
        double dLen = 0.0;
        if (const int k = st_CheckLenPolyOn3D(&zTol, pzC, pzS, pzC->knot[i], pzC->knot[i + 1], 0, &dLen, nullptr,
                                              nullptr))
            return Push(kName, Composite(k, 7), "st_CheckLenPolyOn3D");
        dTotal += dLen;
    }

    for (const int32_t i : viSpan) {
        const double ts = pzC->knot[i], te = pzC->knot[i + 1];
        // Short spans are skipped only if the whole image is longer than pnttol. In a curve that
        // is tiny altogether they are kept, or nothing would remain to build from.
        if (dTotal > zTol.pnttol) {
            double dLen = 0.0;
            if (const int k = st_CheckLenPolyOn3D(&zTol, pzC, pzS, ts, te, 0, &dLen, nullptr, nullptr))
                return Push(kName, Composite(k, 7), "st_CheckLenPolyOn3D");
            if (dLen < zTol.pnttol)
                continue;
        }
        int32_t nSpan = 0;
        // Noted anew for each span, so that clearing drops only what this span's first attempt
        // logged.
        erGetNum(&nKeep);
        // A second attempt with the seventh argument 0 follows a failed first one. Segments the
        // first left behind are freed and the count reset beforehand, because both attempts fill
        // the same buffer.
        if (uvCrSeg(&zTol, pzC, pzS, nCapacity, ts, te, 1, 0, &nSpan, apzSpan.get()) != 0) {
            FreeSegments(nSpan, apzSpan.get());
            nSpan = 0;
            const int k = uvCrSeg(&zTol, pzC, pzS, nCapacity, ts, te, 0, 0, &nSpan, apzSpan.get());
            if (k != 0) {
                FreeSegments(nSpan, apzSpan.get());
                return Push(kName, Composite(k, 4), "uvCrSeg");
            }
            erClearTo(nKeep);
        }
        if (static_cast<int64_t>(zAll.m_v.size()) + nSpan > nLimit) {
            FreeSegments(nSpan, apzSpan.get());
            return Push(kName, 2, "Exceeded max segment num");
        }
        try {
            zAll.m_v.insert(zAll.m_v.end(), apzSpan.get(), apzSpan.get() + nSpan);
        } catch (const std::bad_alloc&) {
            // The list has not taken this span's segments, so they are freed by hand; those of
            // earlier spans go with the list.
            FreeSegments(nSpan, apzSpan.get());
            return Push(kName, 1, "Allocation");
        }
        // The list owns the segments now. Clearing the buffer leaves no second pointer to them and
        // gives the next span empty slots.
        std::fill(apzSpan.get(), apzSpan.get() + nSpan, nullptr);
    }
    if (zAll.m_v.empty())
        return Push(kName, 3, "Segment num is zero");
    // Keeps 3 n + 1 within int32_t: the largest n allowed, 715827882, gives exactly 2147483647.
    if (zAll.m_v.size() > static_cast<size_t>((INT32_MAX - 1) / 3))
        return Push(kName, 2, "Exceeded max segment num");
    // The list keeps ownership during the call and frees the segments on return, whether or not
    // the curve was made.
    if (const int k = uvSetCv(static_cast<int32_t>(zAll.m_v.size()), zAll.m_v.data(), ppzCurve))
        return Push(kName, Composite(k, 8), "uvSetCv");
    return 0;
}

extern "C" int uvUv3dcStd(const double adPair[2], double dFitTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
                          NW_CURVE** ppzCurve)
{
    return uvUv3dc(adPair, dFitTol, pzSurface, pzUv, 0, ppzCurve);
}
