/*
 * Prepares the input for fitting a surface to curves and points in three independent steps that
 * share no state. Constraint curves are put into chains by matching their end points, and each
 * target curve is moved and turned together with its curve. A surface gets extra knots, at most
 * one in a span per call, where the strip is wide enough to take them. A gap table is thinned
 * curve by curve before it goes into a fit. The work runs inside a guard with return code 99 for
 * exceptions, while the return codes of the callees are checked one by one.
 */
#include "vuq_geometry/fitting_points/KgmFitSurfaceToCurveAndPointUtil.h"

#include "vuq_geometry/fitting_points/gm_CopyGapTable.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPatchWidth.h"
#include "vuq_geometry/interface/fitting/gm_ConvGrevilleToInsertParam.h"
#include "vuq_geometry/interface/fitting/gm_GetNbfAllKnot.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Replaces a curve on the surface and its target by their reversals, both
// or neither: a pair turned only halfway would pair each sample with the
// wrong end of its target.
void st_ReversePair(NW_CURVE** ppzA, NW_CURVE** ppzB)
{
    if (*ppzA == nullptr || *ppzB == nullptr)
        return;
    NW_CURVE* pzRevA = nullptr;
    NW_CURVE* pzRevB = nullptr;
    // Both reversals are built before either original is freed, so when the second one fails the
    // first can simply be dropped.
    if (nwRevNbs(*ppzA, &pzRevA) != 0 || pzRevA == nullptr || nwRevNbs(*ppzB, &pzRevB) != 0 ||
        pzRevB == nullptr) {
        if (pzRevA != nullptr)
            nwFreNbs(&pzRevA);
        if (pzRevB != nullptr)
            nwFreNbs(&pzRevB);
        return;
    }
    nwFreNbs(ppzA);
    nwFreNbs(ppzB);
    *ppzA = pzRevA;
    *ppzB = pzRevB;
}

} // namespace

// Curve i has the ends 2i (start) and 2i + 1 (end), so e / 2 gives the curve and e % 2 the side.
// Close ends are linked in pairs and the chains are walked along the links. For the curves B-C,
// C-D, A-B the links are 0-5 and 1-2; the walk enters at the free end 3, turns all three curves
// and gives D-C, C-B, B-A.
int KgmFitSurfaceToCurveAndPointUtil::AlignCurves(const double* pdTol, int nCurve, NW_CURVE** apzA, NW_CURVE** apzB)
{
    return KXU_GUARD_RC("KgmFitSurfaceToCurveAndPointUtil::AlignCurves", 99, [&] {
        if (apzA == nullptr || apzB == nullptr || pdTol == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL input", __FILE__, __LINE__);
        if (nCurve <= 1)
            return 0;
        const ZB_TOL zTol{pdTol[0], pdTol[1], pdTol[2]};
        const size_t nEnd = 2 * static_cast<size_t>(nCurve);
        std::vector<double> vPt(3 * nEnd);
        // All end points are read before the first reversal, so a curve that cannot be evaluated
        // fails the call with both arrays untouched.
        for (int i = 0; i < nCurve; ++i) {
            double t0 = 0.0, t1 = 0.0;
            if (apzA[i] == nullptr || ac_GetNbcStartParam(apzA[i], &t0) != 0)
                throw KxuRuntimeErrorWithMsg("ac_GetNbcStartParam", __FILE__, __LINE__);
            if (nwGtPtVc(&zTol, 0, t0, apzA[i], &vPt[6 * i], nullptr, nullptr) != 0)
                throw KxuRuntimeErrorWithMsg("nwGtPtVc", __FILE__, __LINE__);
            if (ac_GetNbcEndParam(apzA[i], &t1) != 0)
                throw KxuRuntimeErrorWithMsg("ac_GetNbcEndParam", __FILE__, __LINE__);
            if (nwGtPtVc(&zTol, 0, t1, apzA[i], &vPt[6 * i + 3], nullptr, nullptr) != 0)
                throw KxuRuntimeErrorWithMsg("nwGtPtVc", __FILE__, __LINE__);
        }
        // First match in ascending order, not the nearest.
        std::vector<long> vLink(nEnd, -1);
        // An end takes at most one partner: where three curves meet in a point, two ends are
        // linked and the third stays free.
        for (size_t j = 0; j < nEnd; ++j) {
            if (vLink[j] >= 0)
                continue;
            for (size_t k = j + 1; k < nEnd; ++k) {
                if (k / 2 == j / 2 || vLink[k] >= 0)
                    continue;
                if (st_Dist(&vPt[3 * j], &vPt[3 * k]) < pdTol[2]) {
                    vLink[j] = static_cast<long>(k);
                    vLink[k] = static_cast<long>(j);
                    break;
                }
            }
        }
        std::vector<char> vPlaced(static_cast<size_t>(nCurve), 0);
        std::vector<int> vOrder;
        // e is the end through which a curve is entered; an odd one means that the curve runs
        // against the chain and is turned. End numbers and links keep referring to the directions
        // before any turning, so the exit is derived from e and not from the turned curve.
        const auto Chain = [&](size_t e) {
            while (true) {
                const size_t c = e / 2;
                if (vPlaced[c])
                    return;
                if (e % 2 == 1)
                    st_ReversePair(&apzA[c], &apzB[c]);
                vOrder.push_back(static_cast<int>(c));
                vPlaced[c] = 1;
                const size_t other = (e % 2 == 0) ? 2 * c + 1 : 2 * c;
                if (vLink[other] < 0)
                    return;
                e = static_cast<size_t>(vLink[other]);
            }
        };
        // Open chains go first, entered at a free end; a start in the middle would split them.
        for (size_t e = 0; e < nEnd; ++e)
            if (!vPlaced[e / 2] && vLink[e] < 0)
                Chain(e);
        // Only closed loops are left now. Each is entered at the start of its lowest-numbered
        // curve, which therefore keeps its direction, and the walk ends on returning to it.
        for (size_t e = 0; e < nEnd; ++e)
            if (!vPlaced[e / 2])
                Chain(e);
        if (static_cast<long>(vOrder.size()) != nCurve)
            throw KxuRuntimeError("(long)viSortIndex.size()==iNumCrv", __FILE__, __LINE__);
        // Reads from copies of the pointer arrays, since writing slot i in place could overwrite a
        // pointer that is still to be moved.
        std::vector<NW_CURVE*> vA(apzA, apzA + nCurve), vB(apzB, apzB + nCurve);
        for (int i = 0; i < nCurve; ++i) {
            apzA[i] = vA[static_cast<size_t>(vOrder[static_cast<size_t>(i)])];
            apzB[i] = vB[static_cast<size_t>(vOrder[static_cast<size_t>(i)])];
        }
        return 0;
    });
}

// The abscissae only select spans; the knot itself goes into the middle, so a converted value of
// 0.9 in the span [0, 1] gives a knot at 0.5. A failure after the order was raised does not undo
// the raising or the knots already inserted.
int KgmFitSurfaceToCurveAndPointUtil::InsertControlPoint(const double* pdTol, int iDir, int32_t nParam,
                                                         const double* pdParam, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_InsertControlPoint";
    if (pdTol == nullptr || ppzSurface == nullptr || *ppzSurface == nullptr || (nParam > 0 && pdParam == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    if (iDir != 0 && iDir != 1)
        return 1;
    return KXU_GUARD_RC(acName, 99, [&] {
        const ZB_TOL zTol{pdTol[0], pdTol[1], pdTol[2]};
        const auto Fail = [&](int iCode, int iRc, const char* acCallee) {
            ax_ErrorPush(acName, iRc, acCallee, __FILE__, __LINE__);
            return iCode;
        };
        // A negative count is taken as zero; then only overlong spans can get a knot.
        const size_t n = static_cast<size_t>(std::max<int32_t>(nParam, 0));
        std::vector<double> vKnotToInsert(pdParam, pdParam + n);
        // The conversion uses the surface as passed in, so it comes before the order is raised. A
        // single failure discards all converted values in favour of the plain abscissae, so the
        // two kinds are never mixed.
        for (size_t k = 0; k < n; ++k) {
            if (gm_ConvGrevilleToInsertParam(pdTol, *ppzSurface, iDir, pdParam[k], &vKnotToInsert[k]) != 0) {
                ax_ErrorClear(acName, 0, "gm_ConvGrevilleToInsertParam", __FILE__, __LINE__);
                vKnotToInsert.assign(pdParam, pdParam + n);
                break;
            }
        }
        int iOrder = 0;
        if (const int iRc = ac_GetNbfOrder(*ppzSurface, iDir, &iOrder))
            return Fail(2, iRc, "ac_GetNbfOrder");
        if (iOrder < 4) {
            NF_SURFACE* pzCopy = nullptr;
            if (const int iRc = nfCpyNbf(*ppzSurface, &pzCopy))
                return Fail(3, iRc, "nfCpyNbf");
            NF_SURFACE* pzRaised = nullptr;
            const int iRc = nfDupNbf(&zTol, iDir, 4, pzCopy, &pzRaised);
            nfFreNbf(&pzCopy);
            // The caller keeps a surface when the raising fails.
            if (iRc != 0 || pzRaised == nullptr)
                return Fail(4, iRc, "nfDupNbf");
            // The original is freed only once the raised surface exists. The raised one stays with
            // the caller even when no knot goes in and the result is -1.
            nfFreNbf(ppzSurface);
            *ppzSurface = pzRaised;
        }
        int32_t nKnot = 0;
        double* pdKnot = nullptr;
        if (const int iRc = gm_GetNbfAllKnot(*ppzSurface, iDir, &nKnot, &pdKnot)) {
            st_Free(&pdKnot);
            return Fail(5, iRc, "gm_GetNbfAllKnot");
        }
        // With the knots in a vector and the array freed at once, the returns below need no
        // cleanup.
        const std::vector<double> vKnot(pdKnot, pdKnot + std::max<int32_t>(nKnot, 0));
        st_Free(&pdKnot);
        if (vKnot.size() < 2)
            return Fail(5, 0, "gm_GetNbfAllKnot");
        const size_t nSpan = vKnot.size() - 1;
        std::vector<char> vFlag(nSpan, 0);
        // Several values in one span set the same flag and so lead to one knot. nfGetIs and
        // nfInsNt are given the direction as iDir + 1, while aiIs is indexed by iDir itself.
        for (const double t : vKnotToInsert) {
            int32_t aiIs[2] = {0, 0};
            if (const int iRc = nfGetIs(&zTol, iDir + 1, t, t, &aiIs[0], &aiIs[1], *ppzSurface))
                return Fail(7, iRc, "nfGetIs");
            if (aiIs[iDir] >= 0 && static_cast<size_t>(aiIs[iDir]) < nSpan)
                vFlag[static_cast<size_t>(aiIs[iDir])] = 1;
        }
        // Spans far longer than the others get a knot too, so that the net
        // stays evenly spaced.
        const double dL = vKnot.back() - vKnot.front();
        // Spans below 1e-8, such as those between repeated knots, do not count as the shortest;
        // they would pull the limit 20 * dShort down to almost nothing.
        double dShort = -1.0;
        for (size_t s = 0; s < nSpan; ++s) {
            const double d = vKnot[s + 1] - vKnot[s];
            if (d >= 1e-8 && (dShort < 0.0 || d < dShort))
                dShort = d;
        }
        if (dShort < 0.0)
            dShort = dL;
        // For the knots 0, 0.01, 1 the limit is max(0.05, 0.2) = 0.2, so the span of 0.99 is
        // flagged. A single span of length 1 has the limit 20 and is not.
        const double dLong = std::max(dL / 20.0, 20.0 * dShort);
        for (size_t s = 0; s < nSpan; ++s)
            if (!vFlag[s] && vKnot[s + 1] - vKnot[s] > dLong)
                vFlag[s] = 1;
        int nInserted = 0;
        // The span list dates from before the first insertion. It stays usable because the calls
        // below take the parameter values a, b and m, not span indices.
        for (size_t s = 0; s < nSpan; ++s) {
            if (!vFlag[s])
                continue;
            const double a = vKnot[s], b = vKnot[s + 1], m = 0.5 * (a + b);
            if (!(m - a > 1e-8 && b - m > 1e-8))
                continue;
            double dWidth = 0.0;
            if (const int iRc = gm_CheckNbfPatchWidth(pdTol, *ppzSurface, iDir, a, b, &dWidth))
                return Fail(8, iRc, "gm_CheckNbfPatchWidth");
            // With pdTol[0] = 1e-4 a strip must be wider than 2e-4; one of 1e-5 gets no knot.
            if (dWidth <= 2.0 * pdTol[0])
                continue;
            int32_t iAt = 0;
            if (const int iRc = nfInsNt(&zTol, iDir + 1, m, &iAt, ppzSurface))
                return Fail(9, iRc, "nfInsNt");
            ++nInserted;
        }
        return nInserted > 0 ? 0 : -1;
    });
}

// Consecutive entries of a curve in the same Greville cell form a run; each run is thinned, and
// the kept indices are collected and copied at the end. pzOut must be an initialised table other
// than pzIn, because it is discarded first. After a 99 it may hold arrays that the caller has to
// discard, and aiCount may already be changed for the curves done so far.
int KgmFitSurfaceToCurveAndPointUtil::PrepareConstraintPntToFit1(const double* pdTol, double dCurveTol,
                                                                 const NF_SURFACE* pzSurface, int nCurve,
                                                                 int* aiCount, const GR_GAP_TABLE* pzIn,
                                                                 GR_GAP_TABLE* pzOut)
{
    return KXU_GUARD_RC("st_PrepareConstraintPntToFit1", 99, [&] {
        if (pdTol == nullptr || pzSurface == nullptr || pzIn == nullptr || pzOut == nullptr ||
            (nCurve > 0 && aiCount == nullptr) || nCurve < 0)
            throw KxuRuntimeErrorWithMsg("NULL input", __FILE__, __LINE__);
        gm_DiscardGapTable(pzOut);
        const int32_t nIn = std::max<int32_t>(pzIn->count, 0);
        const size_t n = static_cast<size_t>(nIn);
        if (!gm_AllocGapTableArrays(n, pzOut))
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        double* const p3 = gm_GapCurvePoints(pzOut);
        double* const p5 = gm_GapSurfacePoints(pzOut);
        double* const p6 = gm_GapValues(pzOut);
        double* const pUv = pzOut->uvs;
        if (n > 0 && (pzIn->uvs == nullptr || pzIn->slot3 == nullptr || pzIn->slot5 == nullptr ||
                      pzIn->slot6 == nullptr))
            throw KxuRuntimeErrorWithMsg("NULL input", __FILE__, __LINE__);
        const double* g = gm_GapValues(pzIn);
        // A largest gap of 0.5 with a tolerance of 0.01 gives 0.15; with a largest gap of 0.02 the
        // tolerance itself is the limit.
        const double thr = std::max(0.3 * pzIn->largestGap, dCurveTol);
        int32_t iUOrd = 0, iVOrd = 0;
        if (nfGetInt(pzSurface, &iUOrd, &iVOrd, nullptr, nullptr, nullptr, nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("nfGetInt", __FILE__, __LINE__);
        const int N = std::max({iUOrd, iVOrd, 4});
        const ZB_TOL zTol{pdTol[0], pdTol[1], pdTol[2]};
        // Sorted and free of duplicates: an entry kept for several reasons is copied once, and the
        // output follows the input order, so each curve's entries stay together as aiCount counts
        // them.
        std::set<int32_t> sKeep;
        int32_t iStart = 0;
        for (int c = 0; c < nCurve; ++c) {
            // Counts that run past the table are cut to what it holds.
            const int32_t iEnd = static_cast<int32_t>(
                std::min<int64_t>(static_cast<int64_t>(iStart) + std::max(aiCount[c], 0), nIn));
            double dBest = dCurveTol;
            int32_t iBest = -1;
            double dKeptMax = 0.0;
            int32_t iRun = iStart;
            std::pair<int32_t, int32_t> zPrevCell(-1, -1);
            const auto Keep = [&](int32_t k) {
                sKeep.insert(k);
                dKeptMax = std::max(dKeptMax, g[k]);
            };
            // Thins the run r to s - 1. With N = 4, a run of 12 has step 3 and keeps every third
            // entry besides the large gaps, while a run of 7 has step 1 and stays whole. Testing
            // step < 2 first also keeps a step of 0 away from the modulo.
            const auto CloseRun = [&](int32_t r, int32_t s, int32_t iOrigin) {
                const int32_t step = (s - r) / N;
                double dRunMax = 0.0;
                for (int32_t k = r + 1; k < s; ++k)
                    dRunMax = std::max(dRunMax, g[k]);
                if (dRunMax >= 0.5 * dCurveTol) {
                    for (int32_t k = r; k < s; ++k)
                        if (step < 2 || g[k] > thr || (k - iOrigin) % step == 0)
                            Keep(k);
                } else {
                    Keep(r);
                    Keep(s - 1);
                }
            };
            for (int32_t i = iStart; i < iEnd; ++i) {
                std::pair<int32_t, int32_t> zCell(0, 0);
                if (nfGetGrevilleIs(&zTol, pzSurface, 0, pzIn->uvs[2 * i], pzIn->uvs[2 * i + 1], &zCell.first,
                                    &zCell.second) != 0)
                    throw KxuRuntimeErrorWithMsg("nfGetGrevilleIs", __FILE__, __LINE__);
                if (g[i] > dBest) {
                    dBest = g[i];
                    iBest = i;
                }
                if (i == iStart) {
                    if (g[i] > thr || (i + 1 < iEnd && g[i + 1] > thr))
                        Keep(i);
                } else if (i == iEnd - 1) {
                    // The last entry is not tested for a new cell, so it joins the run before it
                    // even when it lies in another one.
                    if (g[i] > thr || (i > iStart && g[i - 1] > thr))
                        Keep(i);
                } else if (zCell != zPrevCell) {
                    CloseRun(iRun, i, iStart);
                    iRun = i;
                }
                zPrevCell = zCell;
            }
            // The loop closes a run only when the next one begins, so the last is closed here. Its
            // pattern counts from its own first entry, which is therefore kept.
            if (iEnd > iStart)
                CloseRun(iRun, iEnd, iRun);
            // When the largest gap sits at an end of the curve, up to N - 1 entries beside it are
            // dropped again, stopping at the first gap that reaches thr.
            if (iBest >= 0 && dBest > thr) {
                if (iBest == iStart) {
                    for (int32_t d = 1; d < N && iStart + d < iEnd && g[iStart + d] < thr; ++d)
                        sKeep.erase(iStart + d);
                } else if (iBest == iEnd - 1) {
                    for (int32_t d = 2; d <= N && iEnd - d >= iStart && g[iEnd - d] < thr; ++d)
                        sKeep.erase(iEnd - d);
                }
                if (dKeptMax < thr)
                    sKeep.insert(iBest);
            }
            // Counted after the dropping, and by range, because the set also holds the entries of
            // earlier curves.
            aiCount[c] = static_cast<int>(std::distance(sKeep.lower_bound(iStart), sKeep.lower_bound(iEnd)));
            iStart = iEnd;
        }
        for (int32_t i = iStart; i < nIn; ++i)
            sKeep.insert(i);
        int32_t m = 0;
        // Gap, both points and parameters are carried over; tags and params are not.
        for (const int32_t i : sKeep) {
            p6[m] = g[i];
            std::copy(gm_GapCurvePoints(pzIn) + 3 * i, gm_GapCurvePoints(pzIn) + 3 * i + 3, p3 + 3 * m);
            std::copy(gm_GapSurfacePoints(pzIn) + 3 * i, gm_GapSurfacePoints(pzIn) + 3 * i + 3, p5 + 3 * m);
            pUv[2 * m] = pzIn->uvs[2 * i];
            pUv[2 * m + 1] = pzIn->uvs[2 * i + 1];
            ++m;
        }
        pzOut->count = m;
        pzOut->largestGap = 0.0;
        return 0;
    });
}
