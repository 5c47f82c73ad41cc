/*
 * Refines a trial surface where sampled gaps to its constraint curves are too large. Each check
 * copies the surface, derives u and v insertion parameters from its table of samples, inserts
 * knots into the copy and restores the closed and pole flags. The C0 parameters come from the
 * general gap table routine; G1 and G2 share a body here that groups bad samples into runs and
 * picks one segment per run. With bAdjust set, those segment middles are then moved according to
 * the spacing of the control points.
 */
#include "vuq_geometry/interface/fitting/st_CheckC0GapAndInsertKnots.h"

#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"
#include "vuq_geometry/interface/fitting/st_CheckDistances.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

namespace {

// The pointer goes through a void* copy because ax_free takes the address of a void*, and a T**
// does not convert to that.
template <typename T>
void st_Free(T** pp)
{
    void* p = *pp;
    ax_free(&p);
    *pp = nullptr;
}

// A new ax_calloc copy of the values (null for none).
bool st_ToArray(const std::vector<double>& v, double** pp)
{
    *pp = nullptr;
    if (v.empty())
        return true;
    void* p = nullptr;
    if (ax_calloc(v.size(), sizeof(double), &p) != 0 || p == nullptr)
        return false;
    *pp = static_cast<double*>(p);
    for (size_t i = 0; i < v.size(); ++i)
        (*pp)[i] = v[i];
    return true;
}

// Middle of the segment from sample m to m + 1, so m must not be the last sample of the table.
double st_Mid(const GM_CONSTRAINT_POINT* az, int32_t m, int iCoord)
{
    return 0.5 * (az[m].uv[iCoord] + az[m + 1].uv[iCoord]);
}

// 1 u only, 2 v only, 0 both: one side leads when it holds more than three
// quarters of the larger sum beyond the other.
int st_DirectionFlag(double su, double sv)
{
    // With su = 1, sv = 0.2 leaves a lead of 0.8, over 0.75, and gives u only; sv = 0.3 leaves 0.7
    // and gives both. Two zero sums also give both, since the comparison is strict.
    if (su >= sv)
        return su - sv > 0.75 * su ? 1 : 0;
    return sv - su > 0.75 * sv ? 2 : 0;
}

// The shared body of the G1 and G2 parameters; iVSide is the measure of the
// v-side change (G1 2, G2 3).
int st_CreateInsertParametersForGap(const char* acName, const double adTol[3], double dThreshold,
                                    const NF_SURFACE* pzSurface, const GM_CONSTRAINT_POINT_TABLE* pzTable,
                                    int bAdjust, int iVSide, int32_t* pnU, double** ppdU, int32_t* pnV,
                                    double** ppdV)
{
    if (adTol == nullptr || pzSurface == nullptr || pzTable == nullptr || pnU == nullptr || ppdU == nullptr ||
        pnV == nullptr || ppdV == nullptr || (pzTable->count > 0 && pzTable->points == nullptr))
        return ax_Fail(acName, 1, "NULL Input");
    *pnU = *pnV = 0;
    *ppdU = *ppdV = nullptr;
    int32_t nUCpt = 0, nVCpt = 0;
    if (nfGetInt(pzSurface, nullptr, nullptr, &nUCpt, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 20, "nfGetInt");
    if (nfGetInt(pzSurface, nullptr, nullptr, nullptr, &nVCpt, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "nfGetInt");
    const int32_t n = pzTable->count > 0 ? pzTable->count : 0;
    const GM_CONSTRAINT_POINT* az = pzTable->points;
    std::vector<char> vOver, vJump;
    std::vector<std::pair<int32_t, int32_t>> vRun;
    std::vector<double> vUSide, vVSide;  // (u, v) pairs of the kept segments
    try {
        vOver.resize(static_cast<size_t>(n));
        vJump.resize(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            vOver[i] = az[i].measure[0] > dThreshold;
            // A step of more than 0.4 in u or v breaks the sequence, for example u going from 0.95
            // to 0.05. The mark sits on the later sample, so that one opens a new run and the one
            // before it closes its own.
            vJump[i] = i > 0 && (std::fabs(az[i].uv[0] - az[i - 1].uv[0]) > 0.4 ||
                                 std::fabs(az[i].uv[1] - az[i - 1].uv[1]) > 0.4);
        }
        // A run never crosses a curve end: the first sample of a curve makes
        // a run of its own, and the over samples after it wait for one
        // within tolerance.
        bool bIn = false;
        int32_t s = 0;
        for (int32_t i = 0; i < n; ++i) {
            if (!vOver[i]) {
                bIn = false;
                continue;
            }
            const bool bEnd = gm_IsConstraintFlagSet(az[i].flags, GM_CPT_FLAG_CURVE_END);
            if (!bIn) {
                // Example: samples 1, 2 and 3 of five are over and sample 2 is a curve end. The
                // run (1, 2) is closed at sample 2, and sample 3 is passed over because its
                // predecessor is over and nothing else marks a fresh start.
                if (!(bEnd || vJump[i] || i == 0 || !vOver[i - 1]))
                    continue;
                bIn = true;
                s = i;
            }
            // The test for the last sample must come before the two that read entry i + 1.
            if (bEnd || i == n - 1 || vJump[i + 1] || !vOver[i + 1]) {
                vRun.emplace_back(s, i);
                bIn = false;
            }
        }
        const size_t nRun = vRun.size();
        for (const auto& zRun : vRun) {
            const int32_t s0 = zRun.first, e = zRun.second;
            int32_t aiSeg[2] = {-1, -1};
            int iFlag = 0;
            if (s0 < e) {
                int32_t m = s0;
                double su = 0.0, sv = 0.0;
                // The last sample is left out because each k stands for the segment from k to k +
                // 1, which must stay inside the run. For a run 3 to 5 with measures 0.2, 0.5 and
                // 0.9, m becomes 4 and the middle of samples 4 and 5 is used.
                for (int32_t k = s0; k < e; ++k) {
                    if (az[k].measure[0] > az[m].measure[0])
                        m = k;
                    su += az[k].measure[1];
                    sv += az[k].measure[iVSide];
                }
                aiSeg[0] = aiSeg[1] = m;
                iFlag = st_DirectionFlag(su, sv);
            } else {
                // Runs of a single sample count only while there are fewer than 15 runs of both
                // sorts together; beyond that only the longer runs ask for knots.
                if (nRun >= 15)
                    continue;
                // A single sample has no segment of its own, so each parameter takes the
                // neighbouring segment along which it changes more, the earlier one on a tie. With
                // u = 0.1, 0.2, 0.25 and constant v, u takes the earlier segment with middle 0.15,
                // and v keeps -1 and inserts nothing.
                for (int c = 0; c < 2; ++c) {
                    double dBest = 0.0;
                    if (s0 > 0) {
                        const double d = std::fabs(az[s0].uv[c] - az[s0 - 1].uv[c]);
                        if (d > 0.0) {
                            aiSeg[c] = s0 - 1;
                            dBest = d;
                        }
                    }
                    if (s0 < n - 1 && std::fabs(az[s0 + 1].uv[c] - az[s0].uv[c]) > dBest)
                        aiSeg[c] = s0;
                }
                iFlag = st_DirectionFlag(az[s0].measure[1], az[s0].measure[iVSide]);
            }
            // Both coordinates are kept although only one is inserted, because the adjustment
            // needs the full (u, v) to find the knot span.
            if (aiSeg[0] >= 0 && (iFlag == 0 || iFlag == 1))
                vUSide.insert(vUSide.end(), {st_Mid(az, aiSeg[0], 0), st_Mid(az, aiSeg[0], 1)});
            if (aiSeg[1] >= 0 && (iFlag == 0 || iFlag == 2))
                vVSide.insert(vVSide.end(), {st_Mid(az, aiSeg[1], 0), st_Mid(az, aiSeg[1], 1)});
        }
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 10, "memory");
    }
    const int32_t nUPair = static_cast<int32_t>(vUSide.size() / 2), nVPair = static_cast<int32_t>(vVSide.size() / 2);
    if (bAdjust) {
        if (nUPair > 0 && st_AdjustInsertParametersForG1Gap(adTol, pzSurface, 0, nUPair, vUSide.data(), pnU, ppdU))
            return ax_Fail(acName, 40, "st_AdjustInsertParametersForG1Gap");
        // The u list may already be allocated at this point, so it is released and its count
        // cleared; a failing call hands out no array.
        if (nVPair > 0 && st_AdjustInsertParametersForG1Gap(adTol, pzSurface, 1, nVPair, vVSide.data(), pnV, ppdV)) {
            st_Free(ppdU);
            *pnU = 0;
            return ax_Fail(acName, 40, "st_AdjustInsertParametersForG1Gap");
        }
        return 0;
    }
    // Without adjustment the u list takes the first value of its pairs and the v list the second.
    // Equal values are not merged here, unlike in the adjusted lists.
    std::vector<double> vU, vV;
    for (int32_t k = 0; k < nUPair; ++k)
        vU.push_back(vUSide[2 * k]);
    for (int32_t k = 0; k < nVPair; ++k)
        vV.push_back(vVSide[2 * k + 1]);
    // The counts are set only after both copies exist, so a failure of either leaves them at 0.
    if (!st_ToArray(vU, ppdU))
        return ax_Fail(acName, 50, "ax_calloc");
    if (!st_ToArray(vV, ppdV)) {
        st_Free(ppdU);
        return ax_Fail(acName, 51, "ax_calloc");
    }
    *pnU = nUPair;
    *pnV = nVPair;
    return 0;
}

// Selects the threshold and also the type that the untyped table pointer is cast to, so the kind
// and the table passed must belong together.
enum Kind { C0, G1, G2 };

// The shared body of the three gap checks.
int st_CheckGapAndInsertKnots(const char* acName, Kind eKind, const double adTol[3], double dG1Tol,
                              const NF_SURFACE* pzSurface, const void* pTable, int bAdjust, NF_SURFACE** ppzNew)
{
    if (adTol == nullptr || pzSurface == nullptr || pTable == nullptr || ppzNew == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    int aiCls[2] = {0, 0}, aiPole[2] = {0, 0};
    for (int d = 0; d < 2; ++d)
        if (ac_GetNbfOpnCls(pzSurface, d, &aiCls[d]) != 0)
            return ax_Fail(acName, 10 + d, "ac_GetNbfOpnCls");
    for (int d = 0; d < 2; ++d)
        if (ac_GetNbfPoleFlag(pzSurface, d, &aiPole[d]) != 0)
            return ax_Fail(acName, 12 + d, "ac_GetNbfPoleFlag");
    // All insertion works on this copy. The input surface stays as it was, and *ppzNew is not
    // written unless every step succeeds.
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, 14, "nfCpyNbf");
    int32_t anParam[2] = {0, 0};
    double* apdParam[2] = {nullptr, nullptr};
    // Common exit once the copy exists: it frees both parameter lists and whatever copy is still
    // held. Only positive codes are logged; 0 and GM_NO_KNOT_INSERTED pass through as they are.
    const auto Done = [&](int iCode, const char* acCallee) {
        st_Free(&apdParam[0]);
        st_Free(&apdParam[1]);
        if (pzCopy != nullptr)
            nfFreNbf(&pzCopy);
        return iCode > 0 ? ax_Fail(acName, iCode, acCallee) : iCode;
    };
    int iRc = 0;
    if (eKind == C0)
        iRc = st_CreateInsertParametersForC0Gap(adTol, adTol[2], pzSurface,
                                                static_cast<const GM_C0_CONSTRAINT_POINT_TABLE*>(pTable),
                                                &anParam[0], &apdParam[0], &anParam[1], &apdParam[1]);
    else if (eKind == G1)
        iRc = st_CreateInsertParametersForG1Gap(adTol, dG1Tol * 0.5 * M_PI / 180.0, pzSurface,
                                                static_cast<const GM_CONSTRAINT_POINT_TABLE*>(pTable), bAdjust,
                                                &anParam[0], &apdParam[0], &anParam[1], &apdParam[1]);
    else
        iRc = st_CreateInsertParametersForG2Gap(adTol, 0.01, pzSurface,
                                                static_cast<const GM_CONSTRAINT_POINT_TABLE*>(pTable), bAdjust,
                                                &anParam[0], &apdParam[0], &anParam[1], &apdParam[1]);
    if (iRc != 0)
        return Done(20, "st_CreateInsertParameters");
    // u comes before v, and a direction without parameters is skipped. If neither has any, the
    // caller receives a plain copy and 0. A direction that asked for knots and got none ends the
    // whole check, even when u was already refined.
    for (int d = 0; d < 2; ++d) {
        if (anParam[d] <= 0)
            continue;
        iRc = st_InsertControlPoint(adTol, d, anParam[d], apdParam[d], &pzCopy);
        if (iRc == -1)
            return Done(GM_NO_KNOT_INSERTED, nullptr);
        if (iRc != 0)
            return Done(30 + d, "st_InsertControlPoint");
    }
    // Raising the order and inserting knots leave the flags to be decided
    // again; the geometry of the surface did not change.
    for (int d = 0; d < 2; ++d)
        if (ac_SetNbfCloseFlag(pzCopy, d, aiCls[d]) != 0)
            return Done(35 + d, "ac_SetNbfCloseFlag");
    for (int d = 0; d < 2; ++d)
        if (ac_SetNbfPoleFlag(pzCopy, d, aiPole[d]) != 0)
            return Done(37 + d, "ac_SetNbfPoleFlag");
    *ppzNew = pzCopy;
    // Ownership has passed to the caller; clearing the pointer keeps Done from freeing the surface
    // just handed out.
    pzCopy = nullptr;
    return Done(0, nullptr);
}

} // namespace

int st_CreateInsertParametersForC0Gap(const double adTol[3], double dThreshold, const NF_SURFACE* pzSurface,
                                      const GM_C0_CONSTRAINT_POINT_TABLE* pzTable, int32_t* pnU, double** ppdU,
                                      int32_t* pnV, double** ppdV)
{
    static const char* const acName = "st_CreateInsertParametersForC0Gap";
    if (adTol == nullptr || pzSurface == nullptr || pzTable == nullptr || pnU == nullptr || ppdU == nullptr ||
        pnV == nullptr || ppdV == nullptr || (pzTable->count > 0 && pzTable->points == nullptr))
        return ax_Fail(acName, 1, "NULL input");
    *pnU = *pnV = 0;
    *ppdU = *ppdV = nullptr;
    if (pzTable->count <= 0)
        return 0;
    const size_t n = static_cast<size_t>(pzTable->count);
    std::vector<double> vUv, vGap;
    try {
        vUv.resize(2 * n);
        vGap.resize(n);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 10, "memory");
    }
    for (size_t i = 0; i < n; ++i) {
        vUv[2 * i] = pzTable->points[i].uv[0];
        vUv[2 * i + 1] = pzTable->points[i].uv[1];
        vGap[i] = pzTable->points[i].gap;
    }
    // The gap table only borrows the two local vectors, so it must not be freed as an owner and is
    // of no use after this call. The (u, v) pairs lie interleaved: sample i is at 2i and 2i + 1.
    GR_GAP_TABLE z;
    gm_InitializeGapTable(&z);
    z.count = pzTable->count;
    z.uvs = vUv.data();
    z.slot6 = vGap.data();
    z.largestGap = pzTable->largestGap;
    if (const int iRc = st_CreateInsertParam(adTol, dThreshold, pzSurface, &z, pnU, ppdU, pnV, ppdV)) {
        ax_ErrorPush(acName, iRc, "st_CreateInsertParam", __FILE__, __LINE__);
        return 20;
    }
    return 0;
}

int st_CreateInsertParametersForG1Gap(const double adTol[3], double dThreshold, const NF_SURFACE* pzSurface,
                                      const GM_CONSTRAINT_POINT_TABLE* pzTable, int bAdjust, int32_t* pnU,
                                      double** ppdU, int32_t* pnV, double** ppdV)
{
    // The 2 names measure[2] as the v-side value that is weighed against measure[1].
    return st_CreateInsertParametersForGap("st_CreateInsertParametersForG1Gap", adTol, dThreshold, pzSurface,
                                           pzTable, bAdjust, 2, pnU, ppdU, pnV, ppdV);
}

int st_CreateInsertParametersForG2Gap(const double adTol[3], double dThreshold, const NF_SURFACE* pzSurface,
                                      const GM_CONSTRAINT_POINT_TABLE* pzTable, int bAdjust, int32_t* pnU,
                                      double** ppdU, int32_t* pnV, double** ppdV)
{
    // As for G1, but the v side is read from measure[3].
    return st_CreateInsertParametersForGap("st_CreateInsertParametersForG2Gap", adTol, dThreshold, pzSurface,
                                           pzTable, bAdjust, 3, pnU, ppdU, pnV, ppdV);
}

// Finds the knot span of each (u, v), compares the neighbouring control points that act on that
// span and returns the middle of the knot range shared by the widest pair. The outputs are written
// only at the end, and there may be fewer values than inputs.
int st_AdjustInsertParametersForG1Gap(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, int32_t n,
                                      const double* pdUv, int32_t* pnOut, double** ppdOut)
{
    static const char* const acName = "st_AdjustInsertParametersForG1Gap";
    if (adTol == nullptr || pzSurface == nullptr || (iDir != 0 && iDir != 1) || n < 0 ||
        (n > 0 && pdUv == nullptr) || pnOut == nullptr || ppdOut == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    int32_t iOrdU = 0, iOrdV = 0, nU = 0, nV = 0;
    if (nfGetInt(pzSurface, &iOrdU, nullptr, &nU, &nV, nullptr, nullptr) != 0)
        return ax_Fail(acName, 20, "nfGetInt");
    if (nfGetInt(pzSurface, nullptr, &iOrdV, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "nfGetInt");
    std::vector<double> vCpt, vKu, vKv, vOut;
    try {
        vCpt.resize(4 * static_cast<size_t>(nU) * static_cast<size_t>(nV));
        vKu.resize(static_cast<size_t>(nU + iOrdU));
        vKv.resize(static_cast<size_t>(nV + iOrdV));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 10, "memory");
    }
    if (nfGetDbl(pzSurface, vCpt.data(), nullptr, nullptr) != 0)
        return ax_Fail(acName, 31, "nfGetDbl");
    if (nfGetDbl(pzSurface, nullptr, vKu.data(), vKv.data()) != 0)
        return ax_Fail(acName, 33, "nfGetDbl");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const std::vector<double>& vK = iDir == 0 ? vKu : vKv;
    const int32_t p = (iDir == 0 ? iOrdU : iOrdV) - 1;
    const int32_t nCpt = iDir == 0 ? nU : nV;
    // Point j of the first row of the direction.
    const auto Point = [&](int32_t j, double a[3]) {
        const size_t i = 4 * static_cast<size_t>(iDir == 0 ? j : j * nU);
        // The coordinates are stored multiplied by the weight, so they are divided by it to get
        // real distances. A weight no larger than adTol[1] in size is replaced by 1 to avoid
        // dividing by almost zero.
        const double w = std::fabs(vCpt[i + 3]) > adTol[1] ? vCpt[i + 3] : 1.0;
        for (int c = 0; c < 3; ++c)
            a[c] = vCpt[i + c] / w;
    };
    for (int32_t q = 0; q < n; ++q) {
        int32_t aiIs[2] = {0, 0};
        if (const int iRc = nfGetIs(&zTol, 0, pdUv[2 * q], pdUv[2 * q + 1], &aiIs[0], &aiIs[1], pzSurface)) {
            ax_ErrorPush(acName, iRc, "nfGetIs", __FILE__, __LINE__);
            return 30;
        }
        const int32_t k = aiIs[iDir];
        int32_t e = -1;
        // Starting below zero lets even a pair of coincident points be chosen; on equal distances
        // the first pair stays.
        double dBest = -1.0;
        // For degree p the control points k - p to k act on span k. With p = 3 and k = 5 the pairs
        // are (2,3), (3,4) and (4,5); the bounds keep j inside the row.
        for (int32_t j = std::max<int32_t>(k - p, 0); j + 1 <= k && j + 1 < nCpt; ++j) {
            double a[3], b[3];
            Point(j, a);
            Point(j + 1, b);
            const double d = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                       (a[2] - b[2]) * (a[2] - b[2]));
            if (d > dBest) {
                dBest = d;
                e = j + 1;
            }
        }
        if (e < 0 || e + p >= static_cast<int32_t>(vK.size()))
            continue;  // a linear direction has no pair to choose from
        // Points e - 1 and e act together from knot e to knot e + p. If (3,4) is the widest pair
        // for p = 3, e is 4 and t lies midway between knots 4 and 7, a range that includes span 5
        // but whose middle may fall in another span.
        const double t = 0.5 * (vK[e] + vK[e + p]);
        bool bNear = false;
        // Several places often lead to the same pair and hence the same t; only the first is kept,
        // so that one range is not asked to take the same knot twice.
        for (const double d : vOut)
            bNear = bNear || std::fabs(d - t) < adTol[1];
        if (!bNear)
            vOut.push_back(t);
    }
    // With no values left the array is null and the count 0, which the insertion loop takes as
    // nothing to do in this direction.
    if (!st_ToArray(vOut, ppdOut))
        return ax_Fail(acName, 35, "ax_calloc");
    *pnOut = static_cast<int32_t>(vOut.size());
    return 0;
}

int st_CheckC0GapAndInsertKnots(const double adTol[3], const NF_SURFACE* pzSurface,
                                const GM_C0_CONSTRAINT_POINT_TABLE* pzTable, NF_SURFACE** ppzNew)
{
    // The 0.0 and the 0 fill the angle tolerance and the adjust switch, neither of which the C0
    // branch reads.
    return st_CheckGapAndInsertKnots("st_CheckC0GapAndInsertKnots", C0, adTol, 0.0, pzSurface, pzTable, 0, ppzNew);
}

int st_CheckG1GapAndInsertKnots(const double adTol[3], double dG1Tol, const NF_SURFACE* pzSurface,
                                const GM_CONSTRAINT_POINT_TABLE* pzTable, int bAdjust, NF_SURFACE** ppzNew)
{
    return st_CheckGapAndInsertKnots("st_CheckG1GapAndInsertKnots", G1, adTol, dG1Tol, pzSurface, pzTable, bAdjust,
                                     ppzNew);
}

int st_CheckG2GapAndInsertKnots(const double adTol[3], const NF_SURFACE* pzSurface,
                                const GM_CONSTRAINT_POINT_TABLE* pzTable, int bAdjust, NF_SURFACE** ppzNew)
{
    // The 0.0 stands in the place of the angle tolerance, which the G2 branch does not read; its
    // threshold is fixed in the shared body.
    return st_CheckGapAndInsertKnots("st_CheckG2GapAndInsertKnots", G2, adTol, 0.0, pzSurface, pzTable, bAdjust,
                                     ppzNew);
}
