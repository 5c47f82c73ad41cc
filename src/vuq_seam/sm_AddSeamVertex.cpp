/*
 * Turns seam ends that lie on a face's edges into vertices. For each edge of each loop,
 * sm_AddSeamVertex collects the seam parameters on it, breaks the edge there from start to end and
 * writes the resulting vertices back into the seam list. The parameter and vertex arrays run in
 * parallel, entry i of one belonging to entry i of the other, so neither may be reordered between
 * the steps. The seam list is the shared state: an end that has received its vertex no longer
 * names an edge, which keeps it out of later passes.
 */
#include "vuq_seam/sm_AddSeamVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_seam/sm_SeamTopology.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <vector>

namespace {

// The edge's curve points at its start, end and at the unit parameter t.
int EdgePoints(const double adTol[3], AX_ELEMENT* pzEdge, double t, double adS[3], double adE[3], double adP[3])
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return 10;
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcStartParam(pzCurve, &t0) != 0 || ac_GetNbcEndParam(pzCurve, &t1) != 0 ||
        sm_CurvePoint(adTol, t0, pzCurve, adS) != 0 || sm_CurvePoint(adTol, t1, pzCurve, adE) != 0)
        return 11;
    // The unit parameter is stretched to the curve's own range: with t0 = 2, t1 = 6 and t = 0.25
    // the point is taken at 3.
    if (sm_CurvePoint(adTol, t0 + t * (t1 - t0), pzCurve, adP) != 0)
        return 12;
    return 0;
}

} // namespace

// Compares distances between points, not parameters, so uneven parameter speed along the curve
// does not matter. Equal distances, as on a closed curve, give 2. *piWhere is written on success
// only.
int st_CheckNearTerminal(const double adTol[3], AX_ELEMENT* pzEdge, double t, int* piWhere)
{
    static const char* const NAME = "st_CheckNearTerminal";
    if (piWhere == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adS[3], adE[3], adP[3];
    if (const int iRc = EdgePoints(adTol, pzEdge, t, adS, adE, adP))
        return ax_Fail(NAME, iRc, iRc == 10 ? "ax_GetEdgeGeometryPtr" : iRc == 11 ? "gm_GetNbcTerminals" : "ax_gtptvc");
    *piWhere = sm_Distance(adP, adS) < sm_Distance(adP, adE) ? 1 : 2;
    return 0;
}

// A negative code from ax_Break1EdgeTo2_2 counts as a refused break and ends in success with
// *ppzRest null; a positive one is an error. Callers must look at *ppzRest to learn whether the
// edge was divided.
int st_BreakEdgeTo2(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, double t, int bRetry,
                    AX_ELEMENT* apzPair[2], AX_ELEMENT** ppzRest, AX_ELEMENT** ppzVertex, int* piWhere)
{
    static const char* const NAME = "st_BreakEdgeTo2";
    if (apzPair == nullptr || ppzRest == nullptr || ppzVertex == nullptr || piWhere == nullptr || adTol == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    apzPair[0] = apzPair[1] = nullptr;
    *ppzRest = nullptr;
    *ppzVertex = nullptr;
    *piWhere = 0;
    // With dTol = 0.001 and adTol[2] = 0.01 the break runs at 0.0005 and the retry at 0.00025; a
    // dTol of 0 starts at 0.01.
    double dBreakTol = dTol > 0.0 ? std::min(0.5 * dTol, adTol[2]) : adTol[2];
    int iRc = ax_Break1EdgeTo2_2(pzEdge, t, dBreakTol, &apzPair[0], &apzPair[1]);
    if (iRc < 0 && bRetry) {
        ax_Warn(NAME, iRc, "failed to divide a curve -> retry with smaller tolerance");
        dBreakTol *= 0.5;
        iRc = ax_Break1EdgeTo2_2(pzEdge, t, dBreakTol, &apzPair[0], &apzPair[1]);
    }
    if (iRc < 0) {
        *piWhere = 1;
        // The start vertex is the default: it stands when bRetry is 0 or when the distance check
        // fails, since that leaves *piWhere at 1.
        if (bRetry && st_CheckNearTerminal(adTol, pzEdge, t, piWhere) != 0)
            ax_Warn(NAME, 11, "st_CheckNearTerminal");
        if (ax_GetEdgeVertex(pzEdge, *piWhere == 2 ? 2 : 1, ppzVertex) != 0 || *ppzVertex == nullptr)
            return ax_Fail(NAME, *piWhere == 2 ? 22 : 21, "ax_GetEdgeVertex");
        ax_Warn(NAME, iRc, "failed to divide a curve");
        return 0;
    }
    if (iRc > 0)
        return ax_Fail(NAME, 25, "ax_Break1EdgeTo2_2");
    *ppzRest = apzPair[1];
    // The second half begins at the cut, so its start vertex is the break vertex.
    if (*ppzRest == nullptr || ax_GetEdgeStartVertex(*ppzRest, ppzVertex) != 0 || *ppzVertex == nullptr)
        return ax_Fail(NAME, 30, "ax_GetEdgeStartVertex");
    return 0;
}

// Works from the start of the edge to its end, each break acting on what the previous one left
// over. On failure the pointer array is freed and *pppzVertex stays null, but breaks already made
// are not undone.
int sp_BreakEdge(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int n, const double* adParam,
                 AX_ELEMENT*** pppzVertex)
{
    static const char* const NAME = "sp_BreakEdge";
    if (pppzVertex == nullptr || adTol == nullptr || (n > 0 && adParam == nullptr))
        return ax_Fail(NAME, 1, "NULL pointer");
    *pppzVertex = nullptr;
    if (n < 1)
        return 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), reinterpret_cast<void**>(&apz)) != 0 || apz == nullptr)
        return ax_Fail(NAME, 10, "ax_calloc");
    auto fail = [&](int iCode, const char* acWhat) {
        ax_free(reinterpret_cast<void**>(&apz));
        return ax_Fail(NAME, iCode, acWhat);
    };
    AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
    AX_ELEMENT* pzRest = nullptr;
    int iWhere = 0;
    if (st_BreakEdgeTo2(adTol, dTol, pzEdge, adParam[0], 1, apzPair, &pzRest, &apz[0], &iWhere) != 0)
        return fail(20, "st_BreakEdgeTo2");
    // No rest means the break was refused and the edge is still whole, so the following breaks go
    // on with the edge itself; a first half without a rest is an error.
    if (pzRest == nullptr) {
        if (apzPair[0] != nullptr || pzEdge == nullptr)
            return fail(21, "st_BreakEdgeTo2");
        pzRest = pzEdge;
    }
    // A first break refused at the far end leaves no room for the larger parameters still to come.
    if (n > 1 && iWhere == 2)
        return fail(100, "failed to break");
    for (int i = 1; i < n; ++i) {
        // The negated comparison turns down equal neighbours and NaN as well as descending values.
        if (!(adParam[i] > adParam[i - 1]))
            return fail(110, "invalid break parameters");
        // Parameters refer to the whole edge, but the rest covers only the part after the previous
        // break, so they are rescaled: 0.2 followed by 0.6 gives 0.4 / 0.8 = 0.5. Inside the unit
        // interval the divisor stays positive, because the previous parameter is smaller than the
        // current one.
        const double t = (adParam[i] - adParam[i - 1]) / (1.0 - adParam[i - 1]);
        AX_ELEMENT* pzNewRest = nullptr;
        apzPair[0] = apzPair[1] = nullptr;
        if (st_BreakEdgeTo2(adTol, dTol, pzRest, t, 1, apzPair, &pzNewRest, &apz[i], &iWhere) != 0)
            return fail(120, "st_BreakEdgeTo2");
        if (pzNewRest != nullptr)
            pzRest = pzNewRest;
        else if (apzPair[0] != nullptr)
            return fail(121, "st_BreakEdgeTo2");
    }
    *pppzVertex = apz;
    return 0;
}

int sp_GetDividingParamArray(AX_ELEMENT* pzEdge, SM_SEAM_INFO_LIST* pzList, int* pn, double** ppdParam)
{
    static const char* const NAME = "sp_GetDividingParamArray";
    if (pzList == nullptr || pn == nullptr || ppdParam == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pn = 0;
    *ppdParam = nullptr;
    std::vector<double> v;
    for (const SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        if (p->pzStartEdge == pzEdge)
            v.push_back(p->dStartParam);
    for (const SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        if (p->pzEndEdge == pzEdge)
            v.push_back(p->dEndParam);
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    double* ad = nullptr;
    // Each seam adds at most its start and its end, so twice nCount entries are enough as long as
    // nCount matches the chain.
    if (ax_calloc(2 * static_cast<size_t>(pzList->nCount), sizeof(double), reinterpret_cast<void**>(&ad)) != 0 ||
        ad == nullptr)
        return ax_Fail(NAME, 10, "ax_calloc");
    std::copy(v.begin(), v.end(), ad);
    *pn = static_cast<int>(v.size());
    *ppdParam = ad;
    return 0;
}

// pzEdge serves only for pointer comparison here, so the call works after the edge has been
// broken.
int sp_AssignBreakVertexToSeamInfo(const double adTol[3], AX_ELEMENT* pzEdge, SM_SEAM_INFO_LIST* pzList, int n,
                                   const double* adParam, AX_ELEMENT** apzVertex)
{
    if (adTol == nullptr || pzList == nullptr || (n > 0 && (adParam == nullptr || apzVertex == nullptr)))
        return ax_Fail("sp_AssignBreakVertexToSeamInfo", 100, "argument is invalid !");
    for (int i = 0; i < n; ++i)
        for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext) {
            // Clearing the edge takes this end out of the search, so the first parameter within
            // adTol[1] decides and a later close one cannot replace the vertex.
            if (p->pzStartEdge == pzEdge && std::fabs(p->dStartParam - adParam[i]) < adTol[1]) {
                p->pzStartEdge = nullptr;
                p->dStartParam = -1.0;
                p->pzStartVertex = apzVertex[i];
            }
            if (p->pzEndEdge == pzEdge && std::fabs(p->dEndParam - adParam[i]) < adTol[1]) {
                p->pzEndEdge = nullptr;
                p->dEndParam = -1.0;
                p->pzEndVertex = apzVertex[i];
            }
        }
    return 0;
}

int sm_AddSeamVertex(const double adTol[3], double dTol, AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sm_AddSeamVertex";
    if (adTol == nullptr || pzFace == nullptr || pzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    std::vector<AX_ELEMENT*> vLoop;
    if (sm_FaceLoops(pzFace, &vLoop) != 0)
        return ax_Fail(NAME, 10, "ax_GetFaceAllLoop");
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (sm_LoopAllUvcs(pzLoop, &vUvc) != 0)
            return ax_Fail(NAME, 20, "ax_GetLoopAllUVc");
        // The edges first: a break replaces the broken edge's uv-curves in
        // the loop, so the list read here does not outlive it.
        std::vector<AX_ELEMENT*> vEdge;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            if (sm_UvcWalk(pzUvc, &pzEdge, nullptr, nullptr, nullptr) != 0)
                return ax_Fail(NAME, 30, "ax_GetUvcEdge");
            // An edge can carry two uv-curves of the same loop, as along the closing line of a
            // cylinder; it must be broken only once.
            if (std::find(vEdge.begin(), vEdge.end(), pzEdge) == vEdge.end())
                vEdge.push_back(pzEdge);
        }
        for (AX_ELEMENT* pzEdge : vEdge) {
            int n = 0;
            double* adParam = nullptr;
            if (sp_GetDividingParamArray(pzEdge, pzList, &n, &adParam) != 0)
                return ax_Fail(NAME, 40, "sp_GetDividingParamArray");
            if (n == 0)
                continue;
            // The breaks run with tolerances read afresh from ax_GetTol, whereas the matching
            // afterwards uses the caller's adTol.
            double adFresh[3] = {0.0, 0.0, 0.0};
            AX_ELEMENT** apzVertex = nullptr;
            int iRc = 0;
            if (ax_GetTol(adFresh) != 0 || sp_BreakEdge(adFresh, dTol, pzEdge, n, adParam, &apzVertex) != 0)
                iRc = ax_Fail(NAME, 50, "sp_BreakEdge");
            else if (sp_AssignBreakVertexToSeamInfo(adTol, pzEdge, pzList, n, adParam, apzVertex) != 0)
                iRc = ax_Fail(NAME, 60, "sp_AssignBreakVertexToSeamInfo");
            // Only the two arrays are released, on success and failure alike; the seams keep the
            // vertex pointers copied out of them.
            ax_free(reinterpret_cast<void**>(&adParam));
            ax_free(reinterpret_cast<void**>(&apzVertex));
            if (iRc != 0)
                return iRc;
        }
    }
    return 0;
}
