/*
 * Prepares the seams of a list for being joined up: it measures their curves, has their
 * connections set and finally gives a vertex of its own to any end left with neither vertex nor
 * edge. The steps pass their results on through the seam records, so their order in
 * sm_CalcSeamInfo matters. sp_SearchConnectedSeamInfo does the matching, listing the free ends
 * that coincide with a given one.
 */
#include "vuq_seam/sm_CalcSeamInfo.h"

#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_seam/sm_SetConnectedSeamInfo.h"
#include "vuq_seam/sm_SetConnectingElmSeamInfo.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

// A seam without a curve is an error, not a seam of length 0.
int sp_SetCurveLength(const double adTol[3], SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sp_SetCurveLength";
    if (adTol == nullptr || pzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        if (p->pzCurve == nullptr || ax_CalculateCurveLengthByPassPoints(adTol, p->pzCurve, &p->dLength) != 0)
            return ax_Fail(NAME, 310, "ax_CalculateCurveLengthByPassPoints");
    return 0;
}

// Apart from pzSeam itself, only seams after it in the list are searched, so a pair shows up once,
// from the seam that comes first. An end that already has a vertex yields no candidates, which is
// still success.
int sp_SearchConnectedSeamInfo(const double adTol[3], int iEnd, SM_SEAM_INFO* pzSeam, int* pn,
                               SM_SEAM_CANDIDATE** ppzCandidates)
{
    static const char* const NAME = "sp_SearchConnectedSeamInfo";
    if (adTol == nullptr || pzSeam == nullptr || pn == nullptr || ppzCandidates == nullptr ||
        (iEnd != SM_LINK_START && iEnd != SM_LINK_END))
        return ax_Fail(NAME, 100, "argument is invalid !");
    *pn = 0;
    *ppzCandidates = nullptr;
    const bool bStart = iEnd == SM_LINK_START;
    if ((bStart ? pzSeam->pzStartVertex : pzSeam->pzEndVertex) != nullptr)
        return 0;
    const double* P = bStart ? pzSeam->adStartPoint : pzSeam->adEndPoint;
    const double d0 = adTol[0];
    std::vector<SM_SEAM_CANDIDATE> v;
    // A seam closing on itself is reported for its start only; otherwise the same joint would
    // appear again from its end.
    if (bStart && pzSeam->pzEndVertex == nullptr && sm_Distance(pzSeam->adEndPoint, P) < d0)
        v.push_back({SM_LINK_END, pzSeam, 0.0});
    for (SM_SEAM_INFO* q = pzSeam->pzNext; q != nullptr; q = q->pzNext) {
        // An end that has a vertex gets a distance far beyond the limit and cannot match: with d0
        // = 0.01 it counts as 10 away.
        const double dS = q->pzStartVertex == nullptr ? sm_Distance(q->adStartPoint, P) : 1000.0 * d0;
        const double dE = q->pzEndVertex == nullptr ? sm_Distance(q->adEndPoint, P) : 1000.0 * d0;
        // With d0 = 0.01, a length of 0.004, dS = 0.002 and dE = 0.005, only the start is listed;
        // equal distances list the end.
        if (q->dLength < d0 && dS < d0 && dE < d0) {
            // A piece too short to tell its ends apart counts once.
            v.push_back({dS < dE ? SM_LINK_START : SM_LINK_END, q, 0.0});
            continue;
        }
        if (dS < d0)
            v.push_back({SM_LINK_START, q, 0.0});
        if (dE < d0)
            v.push_back({SM_LINK_END, q, 0.0});
    }
    if (v.empty())
        return 0;
    // The caller owns this copy and releases it with ax_free.
    SM_SEAM_CANDIDATE* a = nullptr;
    if (ax_calloc(v.size(), sizeof(SM_SEAM_CANDIDATE), reinterpret_cast<void**>(&a)) != 0 || a == nullptr)
        return ax_Fail(NAME, 310, "ax_calloc");
    for (size_t i = 0; i < v.size(); ++i)
        a[i] = v[i];
    *pn = static_cast<int>(v.size());
    *ppzCandidates = a;
    return 0;
}

int sp_CreateAconeVertex(SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sp_CreateAconeVertex";
    if (pzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext) {
        for (int iEnd : {SM_LINK_START, SM_LINK_END}) {
            const bool bStart = iEnd == SM_LINK_START;
            AX_ELEMENT*& pzVertex = bStart ? p->pzStartVertex : p->pzEndVertex;
            // An end on an edge is left alone; its vertex comes from breaking that edge in
            // sm_AddSeamVertex.
            if (pzVertex != nullptr || (bStart ? p->pzStartEdge : p->pzEndEdge) != nullptr)
                continue;
            int iId = 0;
            // The id is asked for again before each vertex, and the new vertex takes the next
            // number: 41 gives 42.
            if (ax_mxvxid2(&iId) != 0)
                return ax_Fail(NAME, bStart ? 10 : 30, "ax_mxvxid2");
            if (ax_AddVertex(iId + 1, 0, 0, 1, 0, 3, bStart ? p->adStartPoint : p->adEndPoint, &pzVertex) != 0 ||
                pzVertex == nullptr)
                return ax_Fail(NAME, bStart ? 20 : 40, "ax_AddVertex");
            // A link back to the same end of the same seam records that the end has no partner.
            if (bStart) {
                p->pzStartLink = p;
                p->iStartLinkKind = SM_LINK_START;
            } else {
                p->pzEndLink = p;
                p->iEndLinkKind = SM_LINK_END;
            }
        }
    }
    return 0;
}

int sm_CalcSeamInfo(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sm_CalcSeamInfo";
    if (adTol == nullptr || pzFace == nullptr || pzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    // Lengths come first because the short-piece test in sp_SearchConnectedSeamInfo reads dLength.
    if (sp_SetCurveLength(adTol, pzList) != 0)
        return ax_Fail(NAME, 310, "sp_SetCurveLength");
    if (sm_SetConnectedSeamInfo(adTol, pzFace, pzList) != 0)
        return ax_Fail(NAME, 410, "sm_SetConnectedSeamInfo");
    if (sm_SetConnectingElmSeamInfo(adTol, pzFace, pzList) != 0)
        return ax_Fail(NAME, 510, "sm_SetConnectingElmSeamInfo");
    // Must come last: sp_SearchConnectedSeamInfo passes over ends that have a vertex, so vertices
    // made earlier would hide those ends from matching.
    if (sp_CreateAconeVertex(pzList) != 0)
        return ax_Fail(NAME, 610, "sp_CreateAconeVertex");
    return 0;
}
