/*
 * Breaks the edges behind two matched lists of pieces so that each entry of either list ends up
 * with an edge of its own. The ids of all edges are stored first, because st_Break finds its edge
 * by id. Each side is then walked once: a whole element passes straight through, while a divided
 * one has its cuts collected by st_CollectBreakParameter, is broken by st_Break, and has its
 * pieces dealt out in walking order. Side two may wrap from its last entry to its first. The
 * output arrays are allocated only after both sides have succeeded.
 */
#include "vuq_topology/illegal_face/ax_BreakEdgesByTempEdgeData.h"

#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_BreakEdgesByTempEdgeData";

struct Run {
    std::vector<int> vIndex;     // entries in walking order
    std::vector<double> vParam;  // n cut parameters
    std::vector<double> vGap;    // n + 1 gaps
    int iNext = 0;
};

// The same sign means opposite things on the two sides: -1 is against the walk on side one, 1 is
// against it on side two.
bool Against(int iSide, int iDir)
{
    return iSide == 1 ? iDir == -1 : iDir == 1;
}

// The entries of the element divided from entry j on and the parameters
// of its cuts. With bClosing and j 0 the last entry, cut off where a
// two-loop pairing began, leads the run.
int st_CollectBreakParameter(int iSide, const TempEdgeData* az, int nPair, bool bClosing, int j, Run* pz)
{
    static const char* const NAME_RUN = "st_CollectBreakParameter";
    *pz = Run();
    if (bClosing && j == 0)
        pz->vIndex.push_back(nPair - 1);
    int i = j;
    // The first entry is taken whatever it holds; after it the run goes on while the element stays
    // the same. An entry marked AX_TEMP_EDGE_LAST ends the run even if the next entry names the
    // same element.
    for (; i < nPair && (i == j || az[i].pzElement == az[j].pzElement); ++i) {
        // The last entry already leads a closing run and must not be taken twice.
        if (bClosing && j == 0 && i == nPair - 1)
            break;
        pz->vIndex.push_back(i);
        if (az[i].uDivision == AX_TEMP_EDGE_LAST) {
            ++i;
            break;
        }
    }
    pz->iNext = i;
    // The last piece of a run gives no cut, so a run of one piece has none and is an error.
    const int n = static_cast<int>(pz->vIndex.size()) - 1;
    if (n < 1)
        return ax_Fail(NAME_RUN, -1, "Internal error");
    // Against the walk, piece ends 0.2 and 0.3 give the cuts 0.2 and 0.5; with the walk, ends 0.2
    // and 0.5 are taken as they stand.
    double dPrev = 0.0;
    for (int m = 0; m < n; ++m) {
        const TempEdgeData& r = az[pz->vIndex[static_cast<size_t>(m)]];
        double p = 0.0;
        if (r.pzCurve == nullptr || ac_GetNbcEndParam(r.pzCurve, &p) != 0)
            return ax_Fail(NAME_RUN, 12, "ac_GetNbcEndParam");
        // A piece stored against the walk starts its parameters at 0 again.
        if (m > 0 && Against(iSide, r.iSign))
            p += dPrev;
        pz->vParam.push_back(p);
        dPrev = p;
    }
    for (int idx : pz->vIndex)
        pz->vGap.push_back(az[idx].dDistance);
    return 0;
}

// Breaks the entry's edge at the run's parameters (in the edge's sense).
int st_Break(double dTol, TempEdgeData* pzEntry, std::vector<double> vParam, bool bMirror, int iGone, int iBreak,
             int iCount, std::vector<AX_ELEMENT*>* pvPiece)
{
    // Cuts measured from the other end of the edge are turned round and put in rising order again:
    // 0.2 and 0.5 become 0.8 and 0.5, then 0.5 and 0.8.
    if (bMirror) {
        for (double& p : vParam)
            p = 1.0 - p;
        std::reverse(vParam.begin(), vParam.end());
    }
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_ckegid(pzEntry->iEdgeId, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, iGone, "ax_ckegid");
    pzEntry->pzElement = pzEdge;
    int nPiece = 0;
    AX_ELEMENT** apzPiece = nullptr;
    const int iRc = ax_brkedg2(&pzEntry->pzElement, static_cast<int>(vParam.size()), vParam.data(), dTol, &nPiece,
                               &apzPiece);
    // The pieces are copied and the array freed before the return code is looked at, so no failing
    // path leaves it allocated.
    pvPiece->assign(apzPiece, apzPiece + (apzPiece != nullptr ? std::max(nPiece, 0) : 0));
    void* pv = apzPiece;
    if (pv != nullptr)
        ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(NAME, iBreak, "ax_brkedg2");
    // The caller fills one slot per run entry, so another count would shift or overrun its slots.
    if (pvPiece->size() != vParam.size() + 1)
        return ax_Fail(NAME, iCount, "Internal error");
    return 0;
}

} // namespace

int ax_BreakEdgesByTempEdgeData(double dTol, int nPair, TempEdgeData* az1, TempEdgeData* az2, AX_ELEMENT*** pppzEdge1,
                                AX_ELEMENT*** pppzEdge2, double** ppdGap)
{
    if (pppzEdge1 == nullptr || pppzEdge2 == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pppzEdge1 = nullptr;
    *pppzEdge2 = nullptr;
    if (ppdGap != nullptr)
        *ppdGap = nullptr;
    if (nPair <= 0)
        return 0;
    // Checked only now, so that an empty pairing may come with null arrays.
    if (az1 == nullptr || az2 == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const size_t n = static_cast<size_t>(nPair);
    std::vector<AX_ELEMENT*> v1(n, nullptr), v2(n, nullptr);
    std::vector<double> vGap(n, -1.0);
    for (int iSide = 1; iSide <= 2; ++iSide)
        for (int i = 0; i < nPair; ++i) {
            TempEdgeData& r = (iSide == 1 ? az1 : az2)[i];
            int32_t iId = 0;
            if (r.pzElement == nullptr || ax_getidx(r.pzElement, &iId) != 0)
                return ax_Fail(NAME, iSide == 1 ? 13 : 14, "ax_getidx");
            r.iEdgeId = iId;
        }

    for (int j = 0; j < nPair;) {
        TempEdgeData& r = az1[j];
        if (r.uDivision == AX_TEMP_EDGE_WHOLE) {
            v1[static_cast<size_t>(j)] = r.pzElement;
            vGap[static_cast<size_t>(j)] = r.dDistance;
            ++j;
            continue;
        }
        Run zRun;
        if (st_CollectBreakParameter(1, az1, nPair, false, j, &zRun) != 0)
            return ax_Fail(NAME, 22, "st_CollectBreakParameter");
        std::vector<AX_ELEMENT*> vPiece;
        if (int iRc = st_Break(dTol, &r, zRun.vParam, r.iSign == -1, 23, 23, 24, &vPiece); iRc != 0)
            return iRc;
        const size_t m = vPiece.size();
        // With sign -1 the edge runs against the walk, so its pieces are dealt out backwards.
        // There are as many pieces as run entries, which keeps pos below nPair.
        for (size_t q = 0; q < m; ++q) {
            const size_t pos = static_cast<size_t>(j) + q;
            v1[pos] = r.iSign == 1 ? vPiece[q] : vPiece[m - 1 - q];
            vGap[pos] = az1[pos].dDistance;
        }
        j = zRun.iNext;
    }

    // Side two is a loop cut open in the middle of an element when its first and last entries
    // share that element, the first continuing it and the last beginning it.
    const bool bClosing = nPair > 1 && az2[0].pzElement == az2[nPair - 1].pzElement &&
                          (az2[0].uDivision == AX_TEMP_EDGE_LAST || az2[0].uDivision == AX_TEMP_EDGE_MIDDLE) &&
                          (az2[nPair - 1].uDivision == AX_TEMP_EDGE_FIRST ||
                           az2[nPair - 1].uDivision == AX_TEMP_EDGE_MIDDLE);
    for (int k = 0; k < nPair;) {
        TempEdgeData& r = az2[k];
        // The run from entry 0 has already filled this slot.
        if (bClosing && k == nPair - 1)
            break;
        if (r.uDivision == AX_TEMP_EDGE_WHOLE) {
            v2[static_cast<size_t>(k)] = r.pzElement;
            ++k;
            continue;
        }
        Run zRun;
        if (st_CollectBreakParameter(2, az2, nPair, bClosing, k, &zRun) != 0)
            return ax_Fail(NAME, 32, "st_CollectBreakParameter");
        std::vector<AX_ELEMENT*> vPiece;
        const bool bAgainst = r.iSign == 1;
        if (int iRc = st_Break(dTol, &r, zRun.vParam, bAgainst, 23, 33, 34, &vPiece); iRc != 0)
            return iRc;
        const size_t m = vPiece.size();
        // With nPair 4 and a run of entries 3, 0, 1, the pieces go to slots 3, 0, 1 in that order,
        // or from the last piece back when the edge runs against the walk.
        if (bClosing && k == 0) {
            // The piece at the far end is the one the walk met last.
            v2[n - 1] = bAgainst ? vPiece[m - 1] : vPiece[0];
            for (size_t q = 0; q + 1 < m; ++q)
                v2[q] = bAgainst ? vPiece[m - 2 - q] : vPiece[q + 1];
        } else {
            for (size_t q = 0; q < m; ++q)
                v2[static_cast<size_t>(k) + q] = bAgainst ? vPiece[m - 1 - q] : vPiece[q];
        }
        k = zRun.iNext;
    }

    void* pv1 = nullptr;
    void* pv2 = nullptr;
    void* pvGap = nullptr;
    if (ax_calloc(n, sizeof(AX_ELEMENT*), &pv1) != 0 || pv1 == nullptr)
        return ax_Fail(NAME, 11, "ax_calloc");
    if (ax_calloc(n, sizeof(AX_ELEMENT*), &pv2) != 0 || pv2 == nullptr) {
        ax_free(&pv1);
        return ax_Fail(NAME, 12, "ax_calloc");
    }
    if (ppdGap != nullptr && (ax_calloc(n, sizeof(double), &pvGap) != 0 || pvGap == nullptr)) {
        ax_free(&pv1);
        ax_free(&pv2);
        return ax_Fail(NAME, 12, "ax_calloc");
    }
    std::copy(v1.begin(), v1.end(), static_cast<AX_ELEMENT**>(pv1));
    std::copy(v2.begin(), v2.end(), static_cast<AX_ELEMENT**>(pv2));
    *pppzEdge1 = static_cast<AX_ELEMENT**>(pv1);
    *pppzEdge2 = static_cast<AX_ELEMENT**>(pv2);
    if (ppdGap != nullptr) {
        std::copy(vGap.begin(), vGap.end(), static_cast<double*>(pvGap));
        *ppdGap = static_cast<double*>(pvGap);
    }
    return 0;
}
