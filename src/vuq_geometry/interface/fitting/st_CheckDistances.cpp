/*
 * Turns the points of a gap table that lie beyond a threshold into u and v parameters, and gives
 * the knot spans holding them at most one new knot each. st_CheckDistances collects the parameters
 * first, then refines a copy of the surface in u and after that in v, so the second pass works on
 * what the first one left. Inside a pass the order is raised before the knots are read, because
 * spans are marked by index in that knot list. Positive codes are failures, while -1 from a pass
 * only says that no knot went in.
 */
#include "vuq_geometry/interface/fitting/st_CheckDistances.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPatchWidth.h"
#include "vuq_geometry/interface/fitting/gm_ConvGrevilleToInsertParam.h"
#include "vuq_geometry/interface/fitting/gm_GetNbfAllKnot.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Puts the callee's code on the error stack but returns the caller's own step code, so the two
// numberings never mix.
int st_Fail(const char* acName, int iCode, int iCallee, const char* acCallee, int iLine)
{
    ax_ErrorPush(acName, iCallee, acCallee, __FILE__, iLine);
    return iCode;
}

// Midpoint of the interval (k0, k0 + 1) in one coordinate.
double st_Mid(const double* pdUv, int32_t k0, int iCoord)
{
    return 0.5 * (pdUv[2 * k0 + iCoord] + pdUv[2 * (k0 + 1) + iCoord]);
}

} // namespace

int st_CreateInsertParam(const double /*adTol*/[3], double dThreshold, const NF_SURFACE* pzSurface,
                         const GR_GAP_TABLE* pzTable, int32_t* pnU, double** ppdU, int32_t* pnV, double** ppdV)
{
    static const char* const acName = "st_CreateInsertParam";
    *pnU = *pnV = 0;
    *ppdU = *ppdV = nullptr;
    int32_t iOrdU = 0, iOrdV = 0;
    if (const int iRc = nfGetInt(pzSurface, &iOrdU, &iOrdV, nullptr, nullptr, nullptr, nullptr))
        return st_Fail(acName, 5, iRc, "nfGetInt", __LINE__);
    const int32_t n = std::max<int32_t>(pzTable->count, 0);
    // At most one parameter a run in each coordinate, and a run per point
    // where every point stands alone.
    const size_t nCap = static_cast<size_t>(n);
    if (!st_Alloc(nCap, ppdU))
        return st_Fail(acName, 1, 0, "ax_calloc", __LINE__);
    if (!st_Alloc(nCap, ppdV)) {
        st_Free(ppdU);
        return st_Fail(acName, 2, 0, "ax_calloc", __LINE__);
    }
    const double* pdGap = gm_GapValues(pzTable);
    const double* pdUv = pzTable->uvs;
    if (n == 0 || pdGap == nullptr || pdUv == nullptr)
        return 0;
    std::vector<char> vOver, vJump;
    std::vector<std::pair<int32_t, int32_t>> vRun;
    try {
        vOver.resize(n);
        vJump.resize(n);
        for (int32_t k = 0; k < n; ++k) {
            vOver[k] = pdGap[k] > dThreshold;
            // A jump belongs to the interval before point k and is tested in u and v separately.
            // From u = 0.2 to 0.7 the step is 0.5, so a run ends there even when both points are
            // over the threshold.
            vJump[k] = k > 0 && (std::fabs(pdUv[2 * k] - pdUv[2 * (k - 1)]) > 0.4 ||
                                 std::fabs(pdUv[2 * k + 1] - pdUv[2 * (k - 1) + 1]) > 0.4);
        }
        int32_t s = -1;
        // Over flags 0, 1, 1, 0, 1 without jumps give the runs (1, 2) and (4, 4). s needs no reset
        // between runs, since the first over point after a break sets it again.
        for (int32_t k = 0; k < n; ++k) {
            if (!vOver[k])
                continue;
            if (k == 0 || vJump[k] || !vOver[k - 1])
                s = k;
            // Testing for the last point first keeps the reads at k + 1 inside the arrays.
            if (k == n - 1 || vJump[k + 1] || !vOver[k + 1])
                vRun.emplace_back(s, k);
        }
    } catch (const std::bad_alloc&) {
        // The counts are still zero here, so the caller sees a lack of memory as nothing to
        // insert.
        ax_ErrorPush(acName, 0, "run list", __FILE__, __LINE__);
        return 0;
    }
    const size_t nRun = vRun.size();
    for (const auto& zRun : vRun) {
        const int32_t s = zRun.first, e = zRun.second;
        if (s < e) {
            // m is the left end of an interval, so the search stops before e to keep m + 1 inside
            // the run. Equal gaps keep the earlier interval.
            int32_t m = s;
            for (int32_t k = s + 1; k < e; ++k)
                if (pdGap[k] > pdGap[m])
                    m = k;
            (*ppdU)[(*pnU)++] = st_Mid(pdUv, m, 0);
            (*ppdV)[(*pnV)++] = st_Mid(pdUv, m, 1);
            continue;
        }
        // The limit counts all runs, long ones included. From 15 runs on, lone points give
        // nothing, while runs of two or more points still do.
        if (nRun >= 15)
            continue;
        // A lone point: the neighbouring interval that moves most in each
        // coordinate.
        for (int iCoord = 0; iCoord < 2; ++iCoord) {
            // u and v choose their intervals independently, so the two lists can differ in length.
            // With u fixed at 0.5 and v = 0.1, 0.2, 0.4 around the middle point, u gives nothing;
            // v moves 0.1 before and 0.2 after, so the later interval gives 0.3. A tie goes to the
            // interval before the point.
            int32_t k0 = -1;
            double dBest = 0.0;
            if (s > 0) {
                const double d = std::fabs(pdUv[2 * s + iCoord] - pdUv[2 * (s - 1) + iCoord]);
                if (d > 0.0) {
                    k0 = s - 1;
                    dBest = d;
                }
            }
            if (s < n - 1) {
                const double d = std::fabs(pdUv[2 * (s + 1) + iCoord] - pdUv[2 * s + iCoord]);
                if (d > dBest)
                    k0 = s;
            }
            if (k0 < 0)
                continue;
            if (iCoord == 0)
                (*ppdU)[(*pnU)++] = st_Mid(pdUv, k0, 0);
            else
                (*ppdV)[(*pnV)++] = st_Mid(pdUv, k0, 1);
        }
    }
    return 0;
}

namespace {

// The body of both forms; bConvert lets the switches turn the parameters
// from Greville abscissae into knot values.
int st_InsertKnotsInMarkedSpans(const double adTol[3], double dFitTol, int iDir, int32_t nParam,
                                const double* pdParam, int bKeepMid, bool bConvert, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_InsertControlPoint";
    if (adTol == nullptr || ppzSurface == nullptr || *ppzSurface == nullptr || (nParam > 0 && pdParam == nullptr))
        return ax_Fail(acName, 1, "NULL Input");
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 1, "Illegal_direction");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double tol0 = adTol[0];
    std::vector<double> vParam(pdParam, pdParam + std::max<int32_t>(nParam, 0));
    if (bConvert && ax_GetSwitch(AX_SW_CHECK_POINT_IN_FITTING_SRF, nullptr) != 0 &&
        ax_GetSwitch(AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY, nullptr) != 0) {
        // The conversion is all or nothing: one failure keeps the whole original list, so Greville
        // abscissae and knot values are never mixed in vParam.
        std::vector<double> vConv(vParam.size());
        bool bOk = true;
        for (size_t k = 0; k < vParam.size() && bOk; ++k)
            if (gm_ConvGrevilleToInsertParam(adTol, *ppzSurface, iDir, vParam[k], &vConv[k]) != 0) {
                ax_ErrorPush(acName, 0, "gm_ConvGrevilleToInsertParam", __FILE__, __LINE__);
                bOk = false;
            }
        if (bOk)
            vParam.swap(vConv);
    }
    int32_t iOrdU = 0, iOrdV = 0;
    if (const int iRc = nfGetInt(*ppzSurface, &iOrdU, &iOrdV, nullptr, nullptr, nullptr, nullptr))
        return st_Fail(acName, 2, iRc, "nfGetInt", __LINE__);
    // Raising happens before it is known whether a knot fits, so the surface may come back with
    // order 4 and no new knot. If raising fails, the caller's surface is still the old one.
    if ((iDir == 0 ? iOrdU : iOrdV) <= 3) {
        NF_SURFACE* pzRaised = nullptr;
        if (const int iRc = nfDupNbf(&zTol, iDir, 4, *ppzSurface, &pzRaised); iRc != 0 || pzRaised == nullptr)
            return st_Fail(acName, 4, iRc, "nfDupNbf", __LINE__);
        nfFreNbf(ppzSurface);
        *ppzSurface = pzRaised;
    }
    int32_t nKnot = 0;
    double* pdKnot = nullptr;
    if (const int iRc = gm_GetNbfAllKnot(*ppzSurface, iDir, &nKnot, &pdKnot))
        return st_Fail(acName, 5, iRc, "gm_GetNbfAllKnot", __LINE__);
    // This copy of the knots stays fixed while the loop below inserts into the surface. The marks
    // and the ends g and h therefore keep their meaning after each insertion.
    const std::vector<double> vKnot(pdKnot, pdKnot + nKnot);
    st_Free(&pdKnot);
    // Marks make several parameters in one span count once: 0.15 and 0.75 in a single span [0, 1]
    // lead to one knot, not two.
    std::vector<char> vMark(static_cast<size_t>(std::max<int32_t>(nKnot, 1)), 0);
    for (const double t : vParam) {
        int32_t aiIs[2] = {0, 0};
        if (const int iRc = nfGetIs(&zTol, iDir + 1, t, t, &aiIs[0], &aiIs[1], *ppzSurface))
            return st_Fail(acName, 6, iRc, "nfGetIs", __LINE__);
        if (aiIs[iDir] >= 0 && aiIs[iDir] + 1 < nKnot)
            vMark[aiIs[iDir]] = 1;
    }
    const double dWide = std::max(10.0 * tol0, 100.0 * dFitTol);
    int nInserted = 0;
    for (int32_t s = 0; s + 1 < nKnot; ++s) {
        if (!vMark[s])
            continue;
        const double g = vKnot[s], h = vKnot[s + 1];
        double l = 0.5 * (g + h);
        // Skips the empty spans between repeated knots and those too short to halve. In this
        // negated form a NaN knot is skipped as well.
        if (!(l - g > 1e-8 && h - l > 1e-8))
            continue;
        double w = 0.0;
        if (const int iRc = gm_CheckNbfPatchWidth(adTol, *ppzSurface, iDir, g, h, &w))
            return st_Fail(acName, 7, iRc, "gm_CheckNbfPatchWidth", __LINE__);
        if (w <= 2.0 * tol0)
            continue;
        // Only a span wider than 2 dWide may take its knot off the middle. This also keeps dWide /
        // w below 0.5, so the limits r and 1 - r below cannot cross.
        if (bKeepMid == 0 && w > 2.0 * dWide) {
            const double* pdNear = nullptr;
            // Takes the parameter closest to the middle of the span, the earlier one on a tie. If
            // none lies strictly inside, the knot stays at the middle.
            for (const double& t : vParam)
                if (g + 1e-8 <= t && t <= h - 1e-8 &&
                    (pdNear == nullptr || std::fabs(t - l) < std::fabs(*pdNear - l)))
                    pdNear = &t;
            if (pdNear != nullptr) {
                // r is the share of the span kept free at both ends. With w = 1000 and dWide = 0.1
                // it is 0.3, so a parameter at 0.1 in [0, 1] puts the knot at 0.3; with w = 0.25
                // it grows to 0.4.
                const double r = std::max(dWide / w, 0.3);
                const double D = std::min(std::max((*pdNear - g) / (h - g), r), 1.0 - r);
                l = g + D * (h - g);
            }
        }
        int32_t iAt = 0;
        if (const int iRc = nfInsNt(&zTol, iDir + 1, l, &iAt, ppzSurface))
            return st_Fail(acName, 8, iRc, "nfInsNt", __LINE__);
        ++nInserted;
    }
    if (nInserted == 0) {
        if (ax_GetDebugLevel() > 0)
            ax_ShowMessageString(AX_MESSAGE_INFO, 1, " Could not insert (narrow patch)");
        return -1;
    }
    return 0;
}

} // namespace

int st_InsertControlPoint(const double adTol[3], double dFitTol, int iDir, int32_t nParam, const double* pdParam,
                          int bKeepMid, NF_SURFACE** ppzSurface)
{
    return st_InsertKnotsInMarkedSpans(adTol, dFitTol, iDir, nParam, pdParam, bKeepMid, true, ppzSurface);
}

// The zero fitting tolerance has no effect here, because it only matters when a knot may leave the
// middle.
int st_InsertControlPoint(const double adTol[3], int iDir, int32_t nParam, const double* pdParam,
                          NF_SURFACE** ppzSurface)
{
    return st_InsertKnotsInMarkedSpans(adTol, 0.0, iDir, nParam, pdParam, 1, false, ppzSurface);
}

int st_CheckDistances(const double adTol[3], double dFitTol, const NF_SURFACE* pzSurface, const GR_GAP_TABLE* pzTable,
                      int bKeepMid, NF_SURFACE** ppzNew, int* pbStop)
{
    static const char* const acName = "st_CheckDistances";
    if (ppzNew != nullptr)
        *ppzNew = nullptr;
    // Set before the input check, so a failed call also tells the caller to stop.
    if (pbStop != nullptr)
        *pbStop = 1;
    if (adTol == nullptr || pzSurface == nullptr || ppzNew == nullptr || pbStop == nullptr || pzTable == nullptr ||
        pzTable->count <= 0)
        return ax_Fail(acName, 1, "NULL_Input");
    int32_t nU = 0, nV = 0;
    double* pdU = nullptr;
    double* pdV = nullptr;
    if (const int iRc = st_CreateInsertParam(adTol, 0.7 * dFitTol, pzSurface, pzTable, &nU, &pdU, &nV, &pdV))
        return st_Fail(acName, 2, iRc, "st_CreateInsertKnot", __LINE__);
    // From here on every return goes through Done, which releases both parameter arrays.
    const auto Done = [&](int iCode) {
        st_Free(&pdU);
        st_Free(&pdV);
        return iCode;
    };
    if (nU == 0 && nV == 0)
        return Done(0);
    // Insertion frees and replaces the surface it is given, so it must work on a copy and not on
    // the caller's.
    NF_SURFACE* pzNew = nullptr;
    if (const int iRc = nfCpyNbf(pzSurface, &pzNew))
        return Done(st_Fail(acName, 3, iRc, "nfCpyNbf", __LINE__));
    int bStop = 1;
    // A direction without parameters is passed on too: it gets its order raised if needed and
    // returns -1, which is no failure.
    for (int iDir = 0; iDir < 2; ++iDir) {
        const int iRc = st_InsertControlPoint(adTol, dFitTol, iDir, iDir == 0 ? nU : nV, iDir == 0 ? pdU : pdV,
                                              bKeepMid, &pzNew);
        if (iRc > 0) {
            nfFreNbf(&pzNew);
            return Done(st_Fail(acName, 4 + iDir, iRc, "st_InsertControlPoint", __LINE__));
        }
        // One knot in either direction is enough to clear the stop flag; -1 from the other does
        // not set it again.
        if (iRc == 0)
            bStop = 0;
    }
    *ppzNew = pzNew;
    *pbStop = bStop;
    return Done(0);
}
