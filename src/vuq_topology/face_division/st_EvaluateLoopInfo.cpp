/*
 * Pulls a vertex apart where the edge ends recorded around it fall into separate groups, so that a
 * gap wider than the tolerance becomes two vertices, in most modes joined by a new edge. Both
 * entry points take the loop records of the vertex, cluster their terminals under a working
 * tolerance, let st_IsEdgeInsertable reject pairs that would step across a face, and hand the rest
 * to a vertex split. EvaluateLoopInfoNew first tries to repair a T-intersection and then works
 * through ranked candidate pairs; EvaluateLoopInfo handles exactly two clusters and tries one
 * split. A new edge is then checked for being a bridge inside one face, and may vanish again. The
 * records must come sorted by falling dGap, because the first one sets the limit of the tolerance.
 */
#include "vuq_topology/face_division/st_EvaluateLoopInfo.h"

#include "vuq_topology/face_division/st_EdgeInsertableAtGap.h"
#include "vuq_topology/face_division/st_TIntersectionGap.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/seam_pole/ax_SplitVertex.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr const char* kNew = "EvaluateLoopInfoNew";
constexpr const char* kOld = "EvaluateLoopInfo";

using Point = std::array<double, 3>;

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The first cluster nearer than dTol, else a new one at the point.
int Place(const double p[3], double dTol, std::vector<Point>* pvCluster)
{
    // A cluster stays at the point that founded it, and the first match wins over the nearest, so
    // the result depends on the order of the points. With dTol 0.1 and points at x = 0, 0.08 and
    // 0.16, the second joins the first, but the third founds a new cluster although it is only
    // 0.08 from the second.
    for (size_t i = 0; i < pvCluster->size(); ++i)
        if (Distance(p, (*pvCluster)[i].data()) < dTol)
            return static_cast<int>(i);
    pvCluster->push_back({p[0], p[1], p[2]});
    return static_cast<int>(pvCluster->size()) - 1;
}

// The next working tolerance of the clustering, false when it reaches the
// limit. A tolerance that cannot grow (zero, negative, not a number) ends
// the growth at once, or the clustering would repeat for ever.
bool GrowTolerance(double dLimit, double* pt)
{
    *pt *= 1.3;
    // From 0.01 with a limit of 0.1 this allows eight growths, up to about 0.082; the ninth gives
    // about 0.106 and ends the search. Comparisons with a value that is not a number are false,
    // which ends it as well.
    return *pt > 0.0 && *pt < dLimit;
}

// How many record terminals lie within dTol of the point.
int TerminalsNear(const double p[3], double dTol, int nInfo, LOOP_INFO** ppzInfo)
{
    // Counts by distance, not by cluster index: a record with both ends near the point counts
    // twice, and a terminal lying between two clusters can count for both.
    int n = 0;
    for (int k = 0; k < nInfo; ++k) {
        if (Distance(p, ppzInfo[k]->adFirstPoint) < dTol)
            ++n;
        if (Distance(p, ppzInfo[k]->adSecondPoint) < dTol)
            ++n;
    }
    return n;
}

int IdOf(AX_ELEMENT* pz)
{
    int32_t i = 0;
    // 0 stands for a null element or a failed lookup, so traces need no error path of their own.
    return pz != nullptr && ax_getidx(pz, &i) == 0 ? i : 0;
}

// The ids the split trace shows, taken before the split (which may delete
// the vertex).
struct SplitTrace {
    int iVertex = 0;
    struct Row {
        int iFace, iFirstEdge, iSecondEdge;
        double dFirst, dSecond, dGap;
    };
    std::vector<Row> vRow;
};

SplitTrace TakeSplitTrace(AX_ELEMENT* pzVertex, int nInfo, LOOP_INFO** ppzInfo)
{
    SplitTrace z;
    z.iVertex = IdOf(pzVertex);
    for (int k = 0; k < nInfo; ++k) {
        const LOOP_INFO* pz = ppzInfo[k];
        z.vRow.push_back({IdOf(pz->pzFace), IdOf(pz->pzFirstEdge), IdOf(pz->pzSecondEdge), pz->dFirstDistance,
                          pz->dSecondDistance, pz->dGap});
    }
    return z;
}

void ShowSplitTrace(const SplitTrace& z)
{
    char ac[512];
    mog_sprintf(ac, "      ----- Splitting vertex(%4ld)", static_cast<long>(z.iVertex));
    ax_ShowMessageString(1, 5, ac);
    for (size_t k = 0; k < z.vRow.size(); ++k) {
        const SplitTrace::Row& r = z.vRow[k];
        mog_sprintf(ac, "          ----- %2ld Face id = (%4ld) -----", static_cast<long>(k),
                    static_cast<long>(r.iFace));
        ax_ShowMessageString(1, 5, ac);
        mog_sprintf(ac, "               EdgeId=(%4ld)--(%lf)-->Vertex--(%lf)-->EdgeId=(%4ld), Distance2Edges(%lf)",
                    static_cast<long>(r.iFirstEdge), r.dFirst, r.dSecond, static_cast<long>(r.iSecondEdge), r.dGap);
        ax_ShowMessageString(1, 5, ac);
    }
}

// A new edge that one face uses on both sides is a bridge inside that face:
// its inner seams go again. *pbGone 1 when the edge went with them.
int RemoveBridgeOfNewEdge(const char* acName, AX_ELEMENT* pzEdge, int iFacesCode, int iSeamCode, int* pbGone)
{
    *pbGone = 0;
    // The id is read first because removing the seams may delete the edge, after which the pointer
    // must not be used.
    const int iId = IdOf(pzEdge);
    int nFace = 0;
    AX_ELEMENT** ppzFace = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, &ppzFace) != 0)
        return ax_Fail(acName, iFacesCode, "ax_GetEdgeAllFace Error");
    // An edge used on both sides by one face shows up as the same face twice in the list. The face
    // is kept in pzTwice so that the list can be freed before the removal.
    AX_ELEMENT* pzTwice = nullptr;
    for (int i = 0; i < nFace && pzTwice == nullptr; ++i)
        for (int j = i + 1; j < nFace; ++j)
            if (ppzFace[i] == ppzFace[j]) {
                pzTwice = ppzFace[i];
                break;
            }
    void* pv = ppzFace;
    ax_free(&pv);
    if (pzTwice != nullptr) {
        // The failure codes come from the caller, so each entry point keeps its own numbers for
        // the same step.
        int bRemoved = 0;
        if (ax_RemoveInnerSeamInFace(&pzTwice, &bRemoved, nullptr, nullptr) != 0)
            return ax_Fail(acName, iSeamCode, "ax_RemoveInnerSeamInFace Error");
    }
    AX_ELEMENT* pzAgain = nullptr;
    // Asks for the edge by its id: a failed lookup or a null result both count as gone.
    if (ax_ckegid(iId, &pzAgain) != 0 || pzAgain == nullptr)
        *pbGone = 1;
    return 0;
}

} // namespace

int st_CompareInsertCandidate(const INSERT_CANDIDATE* pzA, const INSERT_CANDIDATE* pzB)
{
    // The longer distance sorts first: for 0.5 against 0.3 the result is -1, which puts 0.5 ahead.
    if (pzA->dDistance < pzB->dDistance)
        return 1;
    if (pzA->dDistance > pzB->dDistance)
        return -1;
    return 0;
}

// Returns 0 also when nothing was done; *pbChanged tells the outcome: 0 unchanged, 1 split, 2
// T-intersection repaired. aiVertexId is filled only when iMode is not 0 and the new edge
// survives, and stays 0, 0 otherwise.
int EvaluateLoopInfoNew(double dTol, AX_ELEMENT* pzVertex, int iMode, int nInfo, LOOP_INFO** ppzInfo,
                        int* pbChanged, int32_t aiVertexId[2])
{
    if (pbChanged != nullptr)
        *pbChanged = 0;
    if (aiVertexId != nullptr)
        aiVertexId[0] = aiVertexId[1] = 0;
    if (pzVertex == nullptr || nInfo <= 0 || ppzInfo == nullptr)
        return 0;

    // The working tolerance and the limit of its growth.
    const double dLargest = ppzInfo[0]->dGap;
    const double dSmallest = ppzInfo[nInfo - 1]->dGap;
    double t = dTol;
    double dLimit = 0.1 * dLargest;
    // With more than four records whose smallest gap already exceeds dTol, and a negative model
    // setting, clustering starts from the spread of the gaps instead. Gaps from 1.0 down to 0.2
    // give t = 0.4 and a limit of 0.4 + 0.1 * 0.6 = 0.46.
    if (dSmallest > dTol && nInfo > 4 && ax_GetFitEdgeVertexTolMove(ax_GetModel()) < 0.0) {
        t = 0.5 * (dLargest - dSmallest);
        dLimit = t + 0.1 * (dLargest - t);
    }

    std::vector<Point> vCluster;
    // Holds the cluster numbers of both terminals of each record. It is rewritten in each round
    // together with vCluster, so the two always belong to the same tolerance.
    std::vector<std::array<int, 2>> vIndex(static_cast<size_t>(nInfo));
    for (;;) {
        vCluster.clear();
        for (int k = 0; k < nInfo; ++k) {
            vIndex[k][0] = Place(ppzInfo[k]->adFirstPoint, t, &vCluster);
            vIndex[k][1] = Place(ppzInfo[k]->adSecondPoint, t, &vCluster);
        }
        if (vCluster.size() >= 2)
            break;
        if (!GrowTolerance(dLimit, &t))
            return 0;
    }

    if (iMode != 0) {
        double dTol1 = 0.0, dTol8 = 0.0;
        if (ax_GetTolByIndex(1, &dTol1) != 0)
            return ax_Fail(kNew, 21, "ax_GetTolByIndex Error");
        if (ax_GetTolByIndex(8, &dTol8) != 0)
            return ax_Fail(kNew, 22, "ax_GetTolByIndex Error");
        // The tolerance of index 8 bounds the gap unless it is below that of index 1, in which
        // case dTol does. With 0.01 for index 1, a value of 0.1 for index 8 is used, while 0.001
        // gives way to dTol.
        const double dLargestGap = dTol8 < dTol1 ? dTol : dTol8;
        AX_ELEMENT* apzHorizontal[2] = {nullptr, nullptr};
        AX_ELEMENT* pzVertical = nullptr;
        double adJoint[3] = {0, 0, 0};
        NW_CURVE* apzCurve[2] = {nullptr, nullptr};
        NW_CURVE* pzVerticalCurve = nullptr;
        int bFound = 0;
        int bRepaired = 0;
        if (st_IsExistGapAtJointOfTIntersection(pzVertex, dLargestGap, apzHorizontal, &pzVertical, adJoint,
                                                apzCurve, &pzVerticalCurve, &bFound) != 0) {
            // A failure in the search or the repair is only a warning: the flag is cleared and the
            // ordinary split below still gets its turn.
            ax_Warn(kNew, 23, "st_IsExistGapAtJointOfTIntersection Error");
            bFound = 0;
        }
        if (bFound != 0 && st_RepairGapAtJointOfTIntersection(pzVertex, apzHorizontal, pzVertical, adJoint, apzCurve,
                                                              pzVerticalCurve, &bRepaired) != 0) {
            ax_Warn(kNew, 24, "st_RepairGapAtJointOfTIntersection Error");
            bRepaired = 0;
        }
        // The curves are released here on every outcome, found or not, repaired or failed, so this
        // must stay ahead of the return below.
        for (NW_CURVE*& pz : apzCurve)
            if (pz != nullptr)
                nwFreNbs(&pz);
        if (pzVerticalCurve != nullptr)
            nwFreNbs(&pzVerticalCurve);
        if (bRepaired != 0) {
            if (pbChanged != nullptr)
                *pbChanged = 2;
            if (ax_GetDebugLevel() > 0) {
                char ac[128];
                mog_sprintf(ac, "repair gap at joint of T-intersection : vertex = %d", IdOf(pzVertex));
                ax_ShowMessageString(1, 1, ac);
            }
            return 0;
        }
    }

    // Only a cluster with more than two terminals stands for a corner of
    // its own.
    bool bCrowded = false;
    // Two records running between the same two corners put two terminals at each, so nothing is
    // split; a third terminal at one of them is enough to go on.
    for (const Point& p : vCluster)
        if (TerminalsNear(p.data(), t, nInfo, ppzInfo) > 2)
            bCrowded = true;
    if (!bCrowded)
        return 0;

    std::vector<INSERT_CANDIDATE> vCandidate;
    const int nCluster = static_cast<int>(vCluster.size());
    for (int i = 0; i < nCluster; ++i)
        for (int j = i + 1; j < nCluster; ++j) {
            bool bOfRecord = false;
            // Only pairs that a record joins, in either direction, are considered. A record with
            // both terminals in one cluster offers no pair, since i is always below j.
            for (int k = 0; k < nInfo && !bOfRecord; ++k)
                bOfRecord = (vIndex[k][0] == i && vIndex[k][1] == j) || (vIndex[k][0] == j && vIndex[k][1] == i);
            if (!bOfRecord)
                continue;
            int bPerpendicular = 0;
            // These start at 0 for each pair because the test writes the angle only when it is
            // above 0. An edge lying in the tangent planes thus keeps angle 0 and is tried in the
            // first pass.
            double dDistance = 0.0, dAngle = 0.0;
            // The grown tolerance t decides which records the edge bridges, while the caller's
            // dTol is handed over as the tangential tolerance. The result needs no check, as the
            // function always returns 0.
            st_IsEdgeInsertable(t, dTol, pzVertex, vCluster[i].data(), vCluster[j].data(), nInfo, ppzInfo, 1,
                                &bPerpendicular, &dDistance, &dAngle);
            if (bPerpendicular == 0)
                vCandidate.push_back({i, j, dDistance, dAngle});
        }
    if (vCandidate.empty())
        return 0;
    // Equal distances keep the order in which the pairs were found, so the
    // split does not depend on the sort.
    std::stable_sort(vCandidate.begin(), vCandidate.end(), [](const INSERT_CANDIDATE& a, const INSERT_CANDIDATE& b) {
        return st_CompareInsertCandidate(&a, &b) < 0;
    });

    const bool bTrace = ax_GetDebugLevel() > 5;
    SplitTrace zTrace;
    if (bTrace)
        zTrace = TakeSplitTrace(pzVertex, nInfo, ppzInfo);
    AX_ELEMENT* pzNew1 = nullptr;
    AX_ELEMENT* pzNew2 = nullptr;
    AX_ELEMENT* pzNewEdge = nullptr;
    // The first pass takes candidates within 10 degrees of the faces, the second the steeper ones,
    // and only if the first created nothing. A pair at distance 0.3 and 4 degrees is therefore
    // tried before one at 0.5 and 25 degrees, although the latter sorts first.
    for (int iPass = 0; iPass < 2; ++iPass) {
        if (iPass == 1 && (pzNewEdge != nullptr || pzNew1 != nullptr || pzNew2 != nullptr))
            break;
        for (const INSERT_CANDIDATE& z : vCandidate) {
            if ((iPass == 0) != (z.dAngle <= 10.0))
                continue;
            // A refused split leaves nothing behind from this candidate.
            pzNew1 = pzNew2 = pzNewEdge = nullptr;
            int iRc = 0;
            if (iMode == 0)
                iRc = ax_SplitVertexRelatedToEdgeBothTerms(pzVertex, vCluster[z.iFirst].data(),
                                                           vCluster[z.iSecond].data(), &pzNew1, &pzNew2);
            else
                iRc = ax_SplitVertex2(pzVertex, vCluster[z.iFirst].data(), vCluster[z.iSecond].data(), 1, &pzNew1,
                                      &pzNew2, &pzNewEdge);
            // A negative code means this pair was refused and the next may be tried; a positive
            // one is an error and ends the whole evaluation.
            if (iRc < 0)
                continue;
            if (iRc > 0)
                return ax_Fail(kNew, iPass == 0 ? 51 : 52,
                               iMode == 0 ? "ax_SplitVertexRelatedToEdgeBothTerms Error" : "ax_SplitVertex2 Error");
            if (pzNew1 != nullptr || pzNew2 != nullptr || pzNewEdge != nullptr)
                break;
        }
    }

    // This mode asks for no new edge, so new vertices alone count as a change and the bridge check
    // does not apply.
    if (iMode == 0) {
        if ((pzNew1 != nullptr || pzNew2 != nullptr) && pbChanged != nullptr)
            *pbChanged = 1;
        return 0;
    }
    if (pzNewEdge == nullptr)
        return 0;
    // Set before the remaining steps, so a failure code from one of them comes back with
    // *pbChanged already 1: the split has been made by then.
    if (pbChanged != nullptr)
        *pbChanged = 1;
    if (bTrace)
        ShowSplitTrace(zTrace);
    // Kept so that the edge can be fetched afresh once the seam removal has run.
    int32_t iEdgeId = 0;
    if (ax_getidx(pzNewEdge, &iEdgeId) != 0)
        return ax_Fail(kNew, 61, "ax_getidx Error");
    int bGone = 0;
    const int iRc = RemoveBridgeOfNewEdge(kNew, pzNewEdge, 62, 63, &bGone);
    if (iRc != 0)
        return iRc;
    if (bGone != 0) {
        if (pbChanged != nullptr)
            *pbChanged = 0;
        return 0;
    }
    if (aiVertexId != nullptr) {
        AX_ELEMENT* pzEdge = nullptr;
        ax_ckegid(iEdgeId, &pzEdge);
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || ax_getidx(pzStart, &aiVertexId[0]) != 0)
            return ax_Fail(kNew, 71, "ax_getidx Error");
        if (ax_getidx(pzEnd, &aiVertexId[1]) != 0)
            return ax_Fail(kNew, 72, "ax_getidx Error");
    }
    return 0;
}

// The simpler variant: it needs exactly two clusters, makes a single attempt and does not look for
// a T-intersection.
int EvaluateLoopInfo(double dTol, AX_ELEMENT* pzVertex, int iMode, int nInfo, LOOP_INFO** ppzInfo, int* pbChanged)
{
    if (pbChanged != nullptr)
        *pbChanged = 0;
    if (pzVertex == nullptr || nInfo <= 0 || ppzInfo == nullptr)
        return 0;
    double t = dTol;
    const double dLimit = 0.1 * ppzInfo[0]->dGap;
    std::vector<Point> vCluster;
    for (;;) {
        vCluster.clear();
        // Only the first points of records with a gap above t are clustered, so growth both merges
        // clusters and drops records. First points at x = 0, 0.015 and 1, all with gaps near 1,
        // give three clusters at t = 0.01 and 0.013, and two at 0.0169.
        for (int k = 0; k < nInfo; ++k)
            if (ppzInfo[k]->dGap > t)
                Place(ppzInfo[k]->adFirstPoint, t, &vCluster);
        if (vCluster.size() == 2)
            break;
        if (!GrowTolerance(dLimit, &t))
            return 0;
    }
    // Here both ends of all records count, including those left out of the clustering. At least
    // one cluster must gather more than two terminals.
    if (TerminalsNear(vCluster[0].data(), t, nInfo, ppzInfo) <= 2 &&
        TerminalsNear(vCluster[1].data(), t, nInfo, ppzInfo) <= 2)
        return 0;
    int bPerpendicular = 0;
    // Uses the plain test of mode 0, which judges by the tangential part of the gap and not by an
    // angle, so neither distance nor angle is requested.
    st_IsEdgeInsertable(t, dTol, pzVertex, vCluster[0].data(), vCluster[1].data(), nInfo, ppzInfo, 0,
                        &bPerpendicular, nullptr, nullptr);
    if (bPerpendicular != 0)
        return 0;
    // Shown before the split, so the trace also appears for a split that is then refused.
    if (ax_GetDebugLevel() > 5)
        ShowSplitTrace(TakeSplitTrace(pzVertex, nInfo, ppzInfo));
    if (iMode == 0) {
        AX_ELEMENT* pzNew1 = nullptr;
        AX_ELEMENT* pzNew2 = nullptr;
        const int iRc =
            ax_SplitVertexRelatedToEdgeBothTerms(pzVertex, vCluster[0].data(), vCluster[1].data(), &pzNew1, &pzNew2);
        if (iRc > 0)
            return ax_Fail(kOld, 99, "ax_SplitVertexRelatedToEdgeBothTerms Error");
        if (iRc == 0 && (pzNew1 != nullptr || pzNew2 != nullptr) && pbChanged != nullptr)
            *pbChanged = 1;
        return 0;
    }
    // The value is 1 only when one of the two switches is on, whereas EvaluateLoopInfoNew passes 1
    // in the same place without asking.
    const int bSelfIntTest =
        ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, nullptr) != 0 || ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr) != 0
            ? 1
            : 0;
    AX_ELEMENT* pzNewEdge = nullptr;
    const int iRc =
        ax_SplitVertex2(pzVertex, vCluster[0].data(), vCluster[1].data(), bSelfIntTest, nullptr, nullptr, &pzNewEdge);
    if (iRc > 0)
        return ax_Fail(kOld, 99, "ax_SplitVertex2 Error");
    // A refused split, with a negative code, ends here as unchanged; there is no second pair to
    // fall back on.
    if (iRc != 0 || pzNewEdge == nullptr)
        return 0;
    if (pbChanged != nullptr)
        *pbChanged = 1;
    int bGone = 0;
    const int iSeam = RemoveBridgeOfNewEdge(kOld, pzNewEdge, 21, 22, &bGone);
    if (iSeam != 0)
        return iSeam;
    // When the edge went with the inner seams, the caller is told that nothing changed.
    if (bGone != 0 && pbChanged != nullptr)
        *pbChanged = 0;
    return 0;
}
