/*
 * Removes knot spans along which a surface is shorter than the fitting tolerance, one direction
 * per pass. A pass measures the spans on iso-curves, raises the knots at both ends of each short
 * span on a copy until the span is a strip of its own, then drops knots and control points by
 * index and builds a new surface. The v pass starts from the u pass's result if there is one, so
 * its result carries both removals. Inside a pass -1 means nothing removed and is no error.
 */
#include "gr_geometry/extension_vertex/gr_mkRmvSeg.h"

#include "gr_geometry/extension_vertex/ax_CheckDuplicateKnot.h"
#include "gr_geometry/extension_vertex/gr_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/extension_vertex/gr_CompactShortSpans.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/intersection/gr_GetNbfGeometry.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace {

// These numbers are the last two digits of a pass's return code, which callers can see, so they
// must stay below 100 and in step with the header.
enum Step {
    STEP_GET_INT = 2,
    STEP_GET_DBL = 3,
    STEP_DISTINCT = 4,
    STEP_BUILD = 5,
    STEP_LENGTH = 6,
    STEP_SPAN = 7,
    STEP_INSERT = 8,
    STEP_COPY = 9,
    STEP_ISO = 10,
    STEP_TRANSPOSE = 11,
};

// A failure 1 of nfStNURB gives 105, which gr_mkRmvSeg returns as 1051 for the u pass and 1052 for
// the v pass. A callee code of 0 counts as 1.
int st_Code(int iCallee, Step s)
{
    return 100 * (iCallee != 0 ? iCallee : 1) + s;
}

// Knots merged within the tolerance: vMult[i] is how often vValue[i] occurs, so span j runs from
// vValue[j] to vValue[j + 1].
struct Distinct {
    std::vector<double> vValue;
    std::vector<int32_t> vMult;
};

int st_Distinct(double dTol, int32_t n, const double* adKnot, Distinct& z)
{
    int nD = 0;
    double* adValue = nullptr;
    int* aiMult = nullptr;
    const int iRc = ax_CheckDuplicateKnot(dTol, n, adKnot, &nD, &adValue, &aiMult);
    if (iRc == 0) {
        z.vValue.assign(adValue, adValue + nD);
        z.vMult.assign(aiMult, aiMult + nD);
    }
    ts_free(reinterpret_cast<void**>(&adValue));
    ts_free(reinterpret_cast<void**>(&aiMult));
    return iRc;
}

// The compaction assumes k equal knots at each end.
bool st_Clamped(double dTol, int32_t k, int32_t nT, const double* adKnot)
{
    for (int32_t i = 1; i < k; ++i)
        if (std::fabs(adKnot[i] - adKnot[0]) > dTol || std::fabs(adKnot[nT - 1 - i] - adKnot[nT - 1]) > dTol)
            return false;
    return nT >= 2 * k;
}

// One pass over direction iDir (0 u, 1 v). 0 with *ppzResult; -1 nothing
// removed; 100 c + s; 1 no memory.
int st_Pass(const double adTol[3], int iDir, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nTu = 0, nTv = 0;
    if (const int iRc = nfGetInt(pzSurface, &ku, &kv, &nu, &nv, &nTu, &nTv))
        return st_Code(iRc, STEP_GET_INT);
    std::vector<double> vNet(4 * static_cast<size_t>(nu) * static_cast<size_t>(nv)),
        vKu(static_cast<size_t>(nTu)), vKv(static_cast<size_t>(nTv));
    if (const int iRc = nfGetDbl(pzSurface, vNet.data(), vKu.data(), vKv.data()))
        return st_Code(iRc, STEP_GET_DBL);
    // This direction (d) and the other one (o).
    const int32_t kd = iDir == 0 ? ku : kv, nTd = iDir == 0 ? nTu : nTv, nTo = iDir == 0 ? nTv : nTu;
    const std::vector<double>& vKd = iDir == 0 ? vKu : vKv;
    const std::vector<double>& vKo = iDir == 0 ? vKv : vKu;
    // Both directions have to be clamped, not just the one being shortened. Otherwise the pass
    // ends with 104.
    if (!st_Clamped(adTol[1], ku, nTu, vKu.data()) || !st_Clamped(adTol[1], kv, nTv, vKv.data()))
        return st_Code(1, STEP_DISTINCT);
    Distinct zD, zO;
    if (const int iRc = st_Distinct(adTol[1], nTd, vKd.data(), zD))
        return st_Code(iRc, STEP_DISTINCT);
    if (const int iRc = st_Distinct(adTol[1], nTo, vKo.data(), zO))
        return st_Code(iRc, STEP_DISTINCT);
    const int32_t m = static_cast<int32_t>(zD.vValue.size()), mo = static_cast<int32_t>(zO.vValue.size());
    // Without a span in both directions there is nothing to measure, and vShort below needs m - 1
    // of at least 1.
    if (m < 2 || mo < 2)
        return -1;

    // The iso-curve along this direction at the other direction's value w;
    // the thread's work buffer keeps the input unwritten.
    const int iIsoFlag = iDir == 0 ? 2 : 1;
    // One flag per span. The first iso-curve sets the flags, later ones can do no more than clear
    // them.
    std::vector<char> vShort(static_cast<size_t>(m - 1), 0);
    // With bFirst all spans are measured; afterwards those already cleared are skipped. A span
    // therefore stays flagged just when it was short on each iso-curve tested, and one long place
    // is enough to keep it.
    auto test = [&](double w, bool bFirst) -> int {
        grh::CurveHolder zIso;
        const double u = iDir == 0 ? 0.0 : w, v = iDir == 0 ? w : 0.0;
        if (const int iRc = nfcNbsUvv(&zTol, iIsoFlag, u, v, pzSurface, &zIso.p))
            return st_Code(iRc, STEP_ISO);
        for (int32_t j = 0; j + 1 < m; ++j) {
            if (!bFirst && vShort[static_cast<size_t>(j)] == 0)
                continue;
            int bSmall = 0;
            if (const int iRc = gr_CheckOneSegCurveLengthIsSmall(adTol, zIso.p, kd, zD.vValue[static_cast<size_t>(j)],
                                                                 zD.vValue[static_cast<size_t>(j + 1)], &bSmall))
                return st_Code(iRc, STEP_LENGTH);
            vShort[static_cast<size_t>(j)] = bSmall != 0 ? 1 : 0;
        }
        return 0;
    };
    auto anyShort = [&]() { return std::find(vShort.begin(), vShort.end(), 1) != vShort.end(); };
    if (const int iRc = test(zO.vValue[0], true))
        return iRc;
    if (!anyShort())
        return -1;
    // Knot values 0, 0.4 and 1 in the other direction give tests at 0 (done above), 0.2, 0.4, 0.7
    // and 1. The pass stops as soon as no flag is left.
    for (int32_t i = 0; i + 1 < mo; ++i) {
        const double w0 = zO.vValue[static_cast<size_t>(i)], w1 = zO.vValue[static_cast<size_t>(i + 1)];
        for (double w : {0.5 * (w0 + w1), std::min(w1, zO.vValue.back())}) {
            if (const int iRc = test(w, false))
                return iRc;
            if (!anyShort())
                return -1;
        }
    }

    // Every flagged span a Bezier strip of a copy.
    grh::SurfaceHolder zCopy;
    // nfInsNt below changes the surface it is given, so it works on a copy and the caller's input
    // stays as it was.
    if (const int iRc = nfCpyNbf(pzSurface, &zCopy.p))
        return st_Code(iRc, STEP_COPY);
    // A knot repeated p = order - 1 times puts a control point on the surface there, which
    // separates a span's points from its neighbours'.
    const int32_t p = kd - 1;
    std::vector<int32_t> vMult = zD.vMult, vFirst;
    bool bReachesEnd = false;
    // Inserts the knot until it occurs p times and records that in vMult, so a knot shared by two
    // flagged spans is raised once. A clamped end already has p + 1 and is left alone.
    auto raise = [&](int32_t j) -> int {
        for (int32_t r = vMult[static_cast<size_t>(j)]; r < p; ++r) {
            int32_t iIndex = 0;
            if (const int iRc = nfInsNt(&zTol, iDir + 1, zD.vValue[static_cast<size_t>(j)], &iIndex, &zCopy.p))
                return st_Code(iRc, STEP_INSERT);
        }
        vMult[static_cast<size_t>(j)] = std::max(vMult[static_cast<size_t>(j)], p);
        return 0;
    };
    for (int32_t j = 0; j + 1 < m; ++j) {
        if (vShort[static_cast<size_t>(j)] == 0)
            continue;
        int32_t f = 0;
        if (j > 0) {
            const double t = zD.vValue[static_cast<size_t>(j)];
            int32_t iU = 0, iV = 0, nHere = 0;
            // nfInsNt and nfGetIs take the direction counted from 1 here, nfSchMnt from 0.
            if (const int iRc = nfGetIs(&zTol, iDir + 1, iDir == 0 ? t : 0.0, iDir == 0 ? 0.0 : t, &iU, &iV, zCopy.p))
                return st_Code(iRc, STEP_SPAN);
            if (const int iRc = nfSchMnt(&zTol, iDir, t, zCopy.p, &nHere))
                return st_Code(iRc, STEP_SPAN);
            // Index of the first knot equal to t: with 0, 0, 0, 0, 0.4, 0.4001, ... and t = 0.4 it
            // is 4 - 1 + 1 = 4. It is taken before the raise and stays valid, because the loop
            // ascends and later insertions land behind it. The first span starts at 0.
            f = (iDir == 0 ? iU : iV) - nHere + 1;
        }
        if (const int iRc = raise(j))
            return iRc;
        if (const int iRc = raise(j + 1))
            return iRc;
        vFirst.push_back(f);
        // Spans come in ascending order, so the last flagged one decides this.
        bReachesEnd = j == m - 2;
    }

    // The copy's tables with this direction running along each row.
    int32_t nu2 = 0, nv2 = 0, nTu2 = 0, nTv2 = 0;
    if (const int iRc = nfGetInt(zCopy.p, nullptr, nullptr, &nu2, &nv2, &nTu2, &nTv2))
        return st_Code(iRc, STEP_GET_INT);
    std::vector<double> vNet2(4 * static_cast<size_t>(nu2) * static_cast<size_t>(nv2)),
        vKu2(static_cast<size_t>(nTu2)), vKv2(static_cast<size_t>(nTv2));
    if (const int iRc = nfGetDbl(zCopy.p, vNet2.data(), vKu2.data(), vKv2.data()))
        return st_Code(iRc, STEP_GET_DBL);
    // The readers give v running fastest; u rows need the transposition.
    if (iDir == 0)
        if (const int iRc = gr_TransposeNbfCpntToOld(nu2, nv2, vNet2.data()))
            return st_Code(iRc, STEP_TRANSPOSE);
    const int32_t nRowLen = iDir == 0 ? nu2 : nv2, nRows = iDir == 0 ? nv2 : nu2;
    const std::vector<double>& vKd2 = iDir == 0 ? vKu2 : vKv2;
    const int32_t nTd2 = iDir == 0 ? nTu2 : nTv2;
    const int32_t r = static_cast<int32_t>(vFirst.size());
    // Each flagged span gives up p points and p knots, which keeps knots = points + order. With
    // order 4, 6 points and 10 knots, raising two single inner knots to three gives 10 and 14; one
    // span removed leaves 7 and 11.
    const int32_t nNewLen = nRowLen - p * r, nNewT = nTd2 - p * r;
    // Fewer points than the order make no surface. With 5 points, one inner knot and both spans
    // flagged, 7 - 6 = 1 would be left, so the direction stays unchanged.
    if (nNewLen < kd)
        return -1;
    std::vector<int32_t> vKnotKept, vPointKept;
    gr_CompactShortSpans(kd, nTd2, nRowLen, vFirst, bReachesEnd, vKnotKept, vPointKept);
    if (static_cast<int32_t>(vKnotKept.size()) != nNewT || static_cast<int32_t>(vPointKept.size()) != nNewLen)
        return st_Code(1, STEP_BUILD);
    std::vector<double> vNewKnot, vNewNet;
    vNewNet.reserve(4 * static_cast<size_t>(nNewLen) * static_cast<size_t>(nRows));
    for (int32_t i : vKnotKept)
        vNewKnot.push_back(vKd2[static_cast<size_t>(i)]);
    // Sets the first kd knots to exactly the first kept value, so the new table starts clamped.
    std::fill(vNewKnot.begin(), vNewKnot.begin() + kd, vNewKnot[0]);
    // The same point indices are kept in each row, so the net stays rectangular.
    for (int32_t row = 0; row < nRows; ++row)
        for (int32_t i : vPointKept) {
            const double* ad = &vNet2[4 * (static_cast<size_t>(row) * static_cast<size_t>(nRowLen) + static_cast<size_t>(i))];
            vNewNet.insert(vNewNet.end(), ad, ad + 4);
        }
    // Back to v running fastest for nfStNURB. The rows are now nNewLen long, no longer nu2.
    if (iDir == 0)
        if (const int iRc = gr_TransposeNbfCpntToNew(nNewLen, nv2, vNewNet.data()))
            return st_Code(iRc, STEP_TRANSPOSE);
    const int32_t nuNew = iDir == 0 ? nNewLen : nu2, nvNew = iDir == 0 ? nv2 : nNewLen;
    NF_SURFACE* pzNew = nullptr;
    if (const int iRc = nfStNURB(ku, kv, nuNew, nvNew, vNewNet.data(), iDir == 0 ? vNewKnot.data() : vKu2.data(),
                                 iDir == 0 ? vKv2.data() : vNewKnot.data(), &pzNew))
        return st_Code(iRc, STEP_BUILD);
    *ppzResult = pzNew;
    return 0;
}

// Turns a failed vector allocation into code 1, which gr_mkRmvSeg reports as 11 for u or 12 for v.
int st_PassGuarded(const double adTol[3], int iDir, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    try {
        return st_Pass(adTol, iDir, pzSurface, ppzResult);
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

} // namespace

int gr_mkRmvSeg(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    if (adTol == nullptr || pzSurface == nullptr || ppzResult == nullptr)
        return 1;
    grh::SurfaceHolder zU;
    const int iU = st_PassGuarded(adTol, 0, pzSurface, &zU.p);
    if (iU > 0)
        return 10 * iU + 1;
    grh::SurfaceHolder zV;
    // A u pass that removed nothing leaves zU empty, so v then reads the caller's surface. If this
    // pass fails, the u result is dropped and *ppzResult is not written.
    const int iV = st_PassGuarded(adTol, 1, iU == 0 ? zU.p : pzSurface, &zV.p);
    if (iV > 0)
        return 10 * iV + 2;
    if (iV == 0) {
        *ppzResult = zV.Release();
        return 0;
    }
    // Nothing went in v, so the u result is the final one.
    if (iU == 0) {
        *ppzResult = zU.Release();
        return 0;
    }
    return -1;
}
