/*
 * Measures how much of a face group's boundary has an opposite boundary across it towards which
 * the neighbouring faces could be extended until they meet. Temporary loops are built round each
 * connected group of walls and side faces, searched for opposite uv-curve pairs, and kept as the
 * base of the length ratio. For planar sides a second search of the outer loop may add pairs. Each
 * pair is then judged by the normals and tangents of the faces outside the group, and the edges of
 * accepted pairs are collected in sets and measured at the end. Loops and pairs belong to local
 * guards, so a raise part way still deletes them.
 */
#include "vuq_simplify/step_removal/st_CalculateLengthOfIntersectionExistenceAlongBoundary.h"

#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_removal/sp_IsInnerLoopOfSingleFace.h"
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/nf/nf_project.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

using steprm::Data;
using steprm::Faces;

namespace {

constexpr double kSearchAngle = 1.0471975511965976; // pi / 3
// Upper bound for the dot product of two unit vectors: a value below it means they are more than
// 30 degrees apart.
constexpr double kCos30 = 0.8660254037844386;
// Surface forms that st_IsPlanarSideFaces accepts as planar without measuring them.
enum : int { ST_FORM_PLANE = 1, ST_FORM_INFINITE_PLANE = 8 };

// The pairs of the searches, deleted on every way out.
class PairList {
public:
    PairList() = default;
    PairList(const PairList&) = delete;
    PairList& operator=(const PairList&) = delete;
    // A failed deletion is only warned about, so the remaining pairs are still deleted and nothing
    // is thrown out of a destructor. Null entries are passed over.
    ~PairList()
    {
        for (AX_ELEMENT*& pzPair : m_vPair)
            if (pzPair != nullptr && ax_delatr(&pzPair) != 0)
                ax_Warn("st_CalculateLengthOfIntersectionExistenceAlongBoundary", 31, "ax_delatr");
    }
    // Appends to what is already held, so the pairs of several searches gather in one list in the
    // order they were found. The caller relies on that order when it adds the pairs of the outer
    // loop.
    void Take(int n, AX_ELEMENT** apz)
    {
        const Faces v = st_Take(n, apz);
        m_vPair.insert(m_vPair.end(), v.begin(), v.end());
    }
    Faces& Get() { return m_vPair; }

private:
    Faces m_vPair;
};

// The temporary loops kept for the length sum, deleted on every way out.
class TempLoops {
public:
    TempLoops() = default;
    TempLoops(const TempLoops&) = delete;
    TempLoops& operator=(const TempLoops&) = delete;
    // Reached for loops that were kept; loops rejected while they are built are deleted on the
    // spot and do not enter this list.
    ~TempLoops()
    {
        for (AX_ELEMENT* pzLoop : m_vLoop)
            if (pzLoop != nullptr && ax_dellop(0, pzLoop) != 0)
                ax_Warn("KtpAutoTempLoopArray::Free", 11, "ax_dellop");
    }
    Faces& Get() { return m_vLoop; }

private:
    Faces m_vLoop;
};

// Searches the loops with the search angle set to pi / 3 for the call.
void SearchPairs(const double adTol[3], Faces& vLoop, PairList* pzPairs)
{
    // The guard restores the former angle when the function is left, also when the raise below
    // leaves it.
    KspAutoRestoreOppositeEdgeAngleTol zAngle(kSearchAngle);
    int nPair = 0;
    AX_ELEMENT** apzPair = nullptr;
    const int iRc = sp_SearchOppositeSideEdgesInLoops(adTol, static_cast<int>(vLoop.size()), Data(vLoop), 1, 0,
                                                      &nPair, &apzPair);
    // The pairs are taken before the return code is looked at, so pairs handed back together with
    // an error are deleted as well.
    pzPairs->Take(nPair, apzPair);
    if (iRc != 0)
        AX_RAISE("sp_SearchOppositeSideEdgesInLoops");
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

// Stops at the first face that is not flat enough. An empty face list gives true. An exception
// gives false, which makes the caller skip the extra search of the outer loop instead of failing.
bool st_IsPlanarSideFaces(int nFace, AX_ELEMENT** apzFace)
{
    static const char* const acName = "st_IsPlanarSideFaces";
    try {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        for (int i = 0; i < nFace; ++i) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(apzFace[i], &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            int iType = 0;
            if (ac_GetNbfType(pzSurface, &iType) != 0)
                AX_RAISE("ac_GetNbfType");
            if (iType == ST_FORM_PLANE || iType == ST_FORM_INFINITE_PLANE)
                continue;
            // The four boundary curves of the surface are measured to scale the flatness tolerance
            // to the size of the face.
            double adLen[4] = {0.0, 0.0, 0.0, 0.0};
            for (int k = 0; k < 4; ++k) {
                NW_CURVE* pzCurve = nullptr;
                int bDegen = 0;
                if (ac_GetNbfBndCrv(pzSurface, k + 1, &pzCurve, &bDegen) != 0 || pzCurve == nullptr)
                    AX_RAISE("ac_GetNbfBndCrv");
                int bShort = 0;
                double dLength = 0.0;
                if (gm_IsShortCurve(adTol, 0.0, pzCurve, 1, 0.0, 0.0, &bShort, &dLength, nullptr) != 0)
                    AX_RAISE("gm_IsShortCurve");
                adLen[k] = dLength;
            }
            // Taking the longer curve of 1 and 2 and of 3 and 4 keeps one collapsed boundary from
            // shrinking the tolerance to nothing. Lengths 10, 8, 4 and 0 give 10 and 4, so the
            // tolerance is 0.025 * 4 = 0.1, unless the model tolerance dTol0 is larger.
            const double dA = std::max(adLen[0], adLen[1]);
            const double dB = std::max(adLen[2], adLen[3]);
            const double dPlaneTol = std::max(0.025 * std::min(dA, dB), dTol0);
            const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
            int bYes = 0;
            // A failed flatness test counts as not planar and is only warned about.
            if (nfApNfPl(&zTol, dPlaneTol, pzSurface, &bYes, nullptr) != 0) {
                ax_Warn(acName, 11, "nfApNfPl");
                return false;
            }
            if (bYes == 0)
                return false;
        }
        return true;
    } catch (...) {
        ax_Warn(acName, 99, "exception");
        return false;
    }
}

// Projects each pole of the surface onto the edge's curve and compares the distance with the
// limit. The comparison is strict: a pole exactly dDistance away does not count, and with a limit
// of zero no pole does. An exception gives false, so the caller goes on with the edge.
bool st_IsEdgePassingThroughPole(AX_ELEMENT* pzEdge, NF_SURFACE* pzSurface, double dDistance)
{
    static const char* const acName = "st_IsEdgePassingThroughPole";
    try {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AX_DEGEN_INFO zInfo = {};
        if (ax_GetNbfDegenInfo(adTol, pzSurface, &zInfo) != 0)
            AX_RAISE("ax_GetNbfDegenInfo");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        // At most four poles are read, whatever count the degeneracy query reports.
        for (int i = 0; i < zInfo.nPole && i < 4; ++i) {
            double dParam = 0.0, dDist = 0.0;
            if (ax_cvprp0(adTol, adTol[2], pzCurve, zInfo.adPole[i], &dParam, nullptr, &dDist) != 0)
                AX_RAISE("ax_cvprp0");
            if (dDist < dDistance)
                return true;
        }
        return false;
    } catch (...) {
        ax_Warn(acName, 99, "exception");
        return false;
    }
}

// Works only when exactly one loop is open to the search, which is then taken as the outer one. A
// return of 0 does not tell whether pairs were added: the caller must set the output array to null
// beforehand and test it afterwards.
int st_AddOppositeUvcPairByOuterLoop(const double adTol[3], int nLoop, AX_ELEMENT** apzLoop, int nPair,
                                     AX_ELEMENT** apzPair, int* piNumOppUvcPairNew, AX_ELEMENT*** papzOppUvcPairNew)
{
    static const char* const acName = "st_AddOppositeUvcPairByOuterLoop";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piNumOppUvcPairNew == nullptr || papzOppUvcPairNew == nullptr)
            AX_RAISE("piNumOppUvcPairNew && papzOppUvcPairNew");
        if (nLoop < 2)
            return 0;
        AX_ELEMENT* pzOuter = nullptr;
        int nDetectable = 0;
        for (int i = 0; i < nLoop; ++i) {
            int bNoDetect = 0;
            if (sp_IsEdgeLoopNot2DetectOppositeEdgeInside(apzLoop[i], &bNoDetect) != 0) {
                ax_Warn(acName, 11, "sp_IsEdgeLoopNot2DetectOppositeEdgeInside");
                // A loop whose check fails is treated as detectable. This can raise the count
                // above one and so end the function without a second search.
                bNoDetect = 0;
            }
            if (bNoDetect == 0) {
                ++nDetectable;
                pzOuter = apzLoop[i];
            }
        }
        // With no detectable loop, or with several, the outer loop cannot be told, so nothing is
        // added.
        if (nDetectable != 1)
            return 0;
        const Faces vLoop(apzLoop, apzLoop + nLoop);
        std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vKept;
        bool bJoinsOuter = false;
        for (int i = 0; i < nPair; ++i) {
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (sp_GetInfoOppositeUvcPairAttr(apzPair[i], &apzUvc[0], &apzUvc[1]) != 0)
                AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
            AX_ELEMENT* apzPairLoop[2] = {nullptr, nullptr};
            for (int k = 0; k < 2; ++k)
                if (ax_GetUvcLoop(apzUvc[k], &apzPairLoop[k]) != 0)
                    AX_RAISE("ax_GetUvcLoop");
            // Both curves must lie on the given loops. A pair reaching elsewhere is neither a
            // reason for the second search nor remembered for the duplicate test below.
            if (!steprm::Contains(vLoop, apzPairLoop[0]) || !steprm::Contains(vLoop, apzPairLoop[1]))
                continue;
            vKept.emplace_back(apzUvc[0], apzUvc[1]);
            // True when exactly one of the two curves is on the outer loop. Outer with inner
            // counts; outer with outer and inner with inner do not.
            bJoinsOuter = bJoinsOuter || ((apzPairLoop[0] == pzOuter) != (apzPairLoop[1] == pzOuter));
        }
        if (!bJoinsOuter)
            return 0;
        // The outer loop is searched alone this time, so the other loops cannot supply partners.
        Faces vOuter{pzOuter};
        int nFound = 0;
        AX_ELEMENT** apzFound = nullptr;
        int iRc = 0;
        {
            KspAutoRestoreOppositeEdgeAngleTol zAngle(kSearchAngle);
            iRc = sp_SearchOppositeSideEdgesInLoops(adTol, 1, vOuter.data(), 1, 0, &nFound, &apzFound);
        }
        // After a failed search the count is passed as 0, so no entry of the array is used as a
        // pair before the raise.
        Faces vFound = st_Take(iRc == 0 ? nFound : 0, apzFound);
        if (iRc != 0)
            AX_RAISE("sp_SearchOppositeSideEdgesInLoops");
        // The old pairs are copied first and their number is kept, both to see whether anything
        // was added and because the caller picks the new pairs by position.
        Faces vAll(apzPair, apzPair + nPair);
        const size_t nOld = vAll.size();
        for (AX_ELEMENT*& pzFound : vFound) {
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (sp_GetInfoOppositeUvcPairAttr(pzFound, &apzUvc[0], &apzUvc[1]) != 0)
                AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
            // The two curves of a pair may come in either order: a new pair (b, a) is the same as
            // a kept pair (a, b).
            const bool bKnown = std::any_of(vKept.begin(), vKept.end(), [&](const auto& z) {
                return (z.first == apzUvc[0] && z.second == apzUvc[1]) ||
                       (z.first == apzUvc[1] && z.second == apzUvc[0]);
            });
            if (bKnown) {
                // A pair this search made again is not handed on: delete it.
                if (ax_delatr(&pzFound) != 0)
                    ax_Warn(acName, 12, "ax_delatr");
                continue;
            }
            vAll.push_back(pzFound);
        }
        if (vAll.size() == nOld)
            return 0;
        void* pBlock = nullptr;
        if (ax_calloc(vAll.size(), sizeof(AX_ELEMENT*), &pBlock) != 0 || pBlock == nullptr)
            AX_RAISE("ax_calloc");
        // The outputs are set only once the block is allocated and filled, so a failed allocation
        // leaves them as they were.
        AX_ELEMENT** apzNew = static_cast<AX_ELEMENT**>(pBlock);
        std::copy(vAll.begin(), vAll.end(), apzNew);
        *piNumOppUvcPairNew = static_cast<int>(vAll.size());
        *papzOppUvcPairNew = apzNew;
        return 0;
    });
}

// Collects loops and pairs, passes each pair through a chain of tests and measures the edges of
// those that remain. Numeric outputs start at zero, but *psetT is only added to: edges already in
// it count in the existence length and the ratio.
int st_CalculateLengthOfIntersectionExistenceAlongBoundary(int nWall, AX_ELEMENT** apzWall,
                                                           const st_ElementIdSet& setOtherWallEdge, int nSide,
                                                           AX_ELEMENT** apzSide, double dWidthThreshold,
                                                           double* pdLengthOfIntersectionExistence,
                                                           double* pdRatioOfIntersectionExistence,
                                                           double* pdLengthOfIntersectionBetweenWall,
                                                           st_ElementIdSet* psetT, double* pdMaxWidth)
{
    static const char* const acName = "st_CalculateLengthOfIntersectionExistenceAlongBoundary";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pdLengthOfIntersectionExistence == nullptr || pdRatioOfIntersectionExistence == nullptr ||
            pdLengthOfIntersectionBetweenWall == nullptr || pdMaxWidth == nullptr || psetT == nullptr)
            AX_RAISE("pdLengthOfIntersectionExistence && pdRatioOfIntersectionExistence && "
                     "pdLengthOfIntersectionBetweenWall && pdMaxWidth");
        *pdLengthOfIntersectionExistence = *pdRatioOfIntersectionExistence = 0.0;
        *pdLengthOfIntersectionBetweenWall = *pdMaxWidth = 0.0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // A negative count is treated as zero, giving an empty range.
        Faces vF(apzWall, apzWall + std::max(nWall, 0));
        vF.insert(vF.end(), apzSide, apzSide + std::max(nSide, 0));
        // The full set decides which side of an edge is inside the group; the side set later
        // recognises pairs that run between side faces alone.
        const st_ElementIdSet setF(vF.begin(), vF.end());
        const st_ElementIdSet setSide(apzSide, apzSide + std::max(nSide, 0));

        // Declared before the pair list on purpose of order: locals are destroyed in reverse, so
        // the pairs go first and the loops they were found on afterwards.
        TempLoops zKept;
        Faces& vKeptLoop = zKept.Get();
        PairList zPairs;
        // Each connected group is searched by itself, so edges of separate groups are not paired
        // with each other.
        for (const Faces& vGroup : steprm::ConnectedGroups(vF)) {
            Faces vLoopHere;
            for (Faces vEdge : steprm::BoundaryLoops(vGroup)) {
                AX_ELEMENT* pzLoop = nullptr;
                int bOpen = 0;
                if (ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), Data(vEdge), &pzLoop, &bOpen) != 0 ||
                    pzLoop == nullptr)
                    AX_RAISE("ax_CreateTemporaryLoop");
                // Such a loop is left out twice over: it is not searched, and its length does not
                // enter the total that the ratio is divided by.
                if (sp_IsInnerLoopOfSingleFace(pzLoop, static_cast<int>(vF.size()), vF.data())) {
                    if (ax_dellop(1, pzLoop) != 0)
                        ax_Warn(acName, 11, "ax_dellop");
                    continue;
                }
                // Handing the loop to the guard before the search means it is deleted even if the
                // search raises.
                vKeptLoop.push_back(pzLoop);
                vLoopHere.push_back(pzLoop);
            }
            if (!vLoopHere.empty())
                SearchPairs(adTol, vLoopHere, &zPairs);
        }
        // Without pairs the zeroed outputs stand and the result is 0. The check comes before the
        // length test, so short loops alone do not give -1.
        if (zPairs.Get().empty())
            return 0;
        // The extra pairs are optional: if the call fails, or leaves the array null because
        // nothing was added, the calculation goes on with the pairs it has.
        if (st_IsPlanarSideFaces(nSide, apzSide)) {
            int nNew = 0;
            AX_ELEMENT** apzNew = nullptr;
            if (st_AddOppositeUvcPairByOuterLoop(adTol, static_cast<int>(vKeptLoop.size()), Data(vKeptLoop),
                                                 static_cast<int>(zPairs.Get().size()), Data(zPairs.Get()), &nNew,
                                                 &apzNew) == 0 &&
                apzNew != nullptr) {
                const Faces vNew = st_Take(nNew, apzNew);
                // The old pairs lead the new list: only the added ones join.
                for (size_t i = zPairs.Get().size(); i < vNew.size(); ++i)
                    zPairs.Get().push_back(vNew[i]);
            }
        }

        st_ElementIdSet setBetween;
        for (AX_ELEMENT* pzPair : zPairs.Get()) {
            double dWidth = 0.0;
            double aadPos[2][3] = {{0, 0, 0}, {0, 0, 0}};
            // A negative result passes the pair over silently, a positive one with a warning;
            // neither stops the calculation. The two positions, one for each curve, are where
            // normals, tangents and the gap are evaluated below.
            const int iWidth = sp_CalcOppositeUvcPairMaxWidth(pzPair, dWidthThreshold, &dWidth, aadPos, nullptr);
            if (iWidth < 0)
                continue;
            if (iWidth > 0) {
                ax_Warn(acName, 21, "sp_CalcOppositeUvcPairMaxWidth");
                continue;
            }
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (sp_GetInfoOppositeUvcPairAttr(pzPair, &apzUvc[0], &apzUvc[1]) != 0)
                AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
            AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
            AX_ELEMENT* apzInFace[2] = {nullptr, nullptr};
            bool abOtherWall[2] = {false, false};
            double aadNormal[2][3], aadTangent[2][3];
            bool bSkip = false;
            // Gathers the same data for both curves of the pair. The first one that cannot be
            // judged ends the loop and drops the whole pair.
            for (int k = 0; k < 2 && !bSkip; ++k) {
                if (ax_GetUvcEdge(apzUvc[k], &apzEdge[k]) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                abOtherWall[k] = setOtherWallEdge.count(apzEdge[k]) != 0;
                AX_ELEMENT* pzInUvc = nullptr;
                // Side 1 gives the uv curve inside the group, whose face tells wall from side.
                // Side 2 further down gives the one outside, whose surface is the one judged for
                // an intersection.
                if (sp_GetUvcAtSpecifiedSideOfFaceGroup(apzEdge[k], setF, 1, &pzInUvc) != 0 || pzInUvc == nullptr)
                    AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
                if (ax_GetUvcFace(pzInUvc, &apzInFace[k]) != 0)
                    AX_RAISE("ax_GetUvcFace");
                AX_ELEMENT* pzOutUvc = nullptr;
                const int iOut = sp_GetUvcAtSpecifiedSideOfFaceGroup(apzEdge[k], setF, 2, &pzOutUvc);
                if (iOut > 0)
                    AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
                // An edge with no uv curve outside the group has no neighbouring surface to
                // extend, so the pair is passed over instead of raising.
                if (iOut < 0 || pzOutUvc == nullptr) {
                    bSkip = true;
                    break;
                }
                NF_SURFACE* pzSurface = nullptr;
                if (ax_GetUvcSurfaceGeometryPtr(pzOutUvc, &pzSurface) != 0 || pzSurface == nullptr)
                    AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
                // The pair's own width is the limit here: the pair is dropped when a pole of the
                // outside surface lies nearer to the edge than the gap to be crossed.
                if (st_IsEdgePassingThroughPole(apzEdge[k], pzSurface, dWidth)) {
                    bSkip = true;
                    break;
                }
                double adFoot[3], dU = 0, dV = 0, dDist = 0;
                int iStatus = 0;
                // The position is projected onto the outside surface because the normal is asked
                // for by u and v. Only a positive return code is an error.
                if (nfSfPrp0(pzSurface, aadPos[k], adFoot, &dU, &dV, &dDist, &iStatus) > 0)
                    AX_RAISE("nfSfPrp0");
                const double adUv[2] = {dU, dV};
                double adRaw[3] = {0, 0, 0};
                if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adRaw) != 0 ||
                    hxVecUnt(adTol[1], adRaw, aadNormal[k]) != 0) {
                    // No direction to judge the pair by: it is passed over,
                    // the other pairs still count.
                    bSkip = true;
                    break;
                }
                NW_CURVE* pzCurve = nullptr;
                AX_ELEMENT* pzOutEdge = nullptr;
                if (ax_GetUvcEdge(pzOutUvc, &pzOutEdge) != 0 || ax_GetEdgeGeometryPtr(pzOutEdge, &pzCurve) != 0 ||
                    pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                // The tangent is taken at the curve point nearest to the same position, so that
                // normal and tangent belong to one place on the edge.
                double dT = 0.0;
                if (ax_cvprp0(adTol, adTol[2], pzCurve, aadPos[k], &dT, nullptr, nullptr) != 0)
                    AX_RAISE("ax_cvprp0");
                double adPoint[3];
                if (ax_gtptvc(adTol, 1, dT, pzCurve, adPoint, aadTangent[k], nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                int iDir = 1;
                if (ax_getdir(pzOutUvc, &iDir) != 0)
                    AX_RAISE("ax_getdir");
                // Turns the tangent into the running direction of the outside uv curve. Left
                // unturned, it would flip the sign of the cross product below and could change
                // whether the pair is accepted.
                if (iDir == -1)
                    for (double& d : aadTangent[k])
                        d = -d;
            }
            if (bSkip)
                continue;
            bool bIntersect = false;
            // Each outside surface is represented by its tangent plane at the pair's position;
            // planes that do not intersect rule the pair out.
            if (sp_IsPlanePairWithIntersection(adTol, aadPos[0], aadNormal[0], aadPos[1], aadNormal[1], &bIntersect) !=
                0)
                AX_RAISE("sp_IsPlanePairWithIntersection");
            if (!bIntersect)
                continue;
            // A pair with side faces at both ends does not count; at least one end must be on a
            // wall.
            if (setSide.count(apzInFace[0]) != 0 && setSide.count(apzInFace[1]) != 0)
                continue;
            bool bAccepted = false;
            // Either end may accept the pair. The cross product of the tangent and the gap to the
            // other position is compared with the outside normal, and the end passes if they are
            // more than 30 degrees apart. With tangent (1,0,0) and gap (0,1,0) the product is
            // (0,0,1): a normal (0,0,1) gives 1 and fails, a normal (0,-1,0) gives 0 and passes.
            for (int k = 0; k < 2 && !bAccepted; ++k) {
                const double* t = aadTangent[k];
                double adGap[3];
                for (int j = 0; j < 3; ++j)
                    adGap[j] = aadPos[1 - k][j] - aadPos[k][j];
                const double adC[3] = {t[1] * adGap[2] - t[2] * adGap[1], t[2] * adGap[0] - t[0] * adGap[2],
                                       t[0] * adGap[1] - t[1] * adGap[0]};
                double adUnit[3];
                // A gap that is zero or parallel to the tangent leaves no direction to compare.
                // This end then does not accept, but the other one still may.
                if (hxVecUnt(adTol[1], adC, adUnit) != 0)
                    continue;
                bAccepted = Dot(adUnit, aadNormal[k]) < kCos30;
            }
            if (!bAccepted)
                continue;
            // Sets are used because an edge can belong to several pairs; its length is then
            // counted once. The whole edge counts, not just the stretch facing its partner.
            psetT->insert(apzEdge[0]);
            psetT->insert(apzEdge[1]);
            // Both edges must be shared with the other side for the pair to count as lying between
            // walls; one alone adds only to the existence length.
            if (abOtherWall[0] && abOtherWall[1]) {
                setBetween.insert(apzEdge[0]);
                setBetween.insert(apzEdge[1]);
            }
            *pdMaxWidth = std::max(*pdMaxWidth, dWidth);
        }
        double dTotal = 0.0;
        for (AX_ELEMENT* pzLoop : vKeptLoop)
            dTotal += steprm::EdgeLength(st_Collect(
                "ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(pzLoop, pn, papz); }));
        // Guards the division below. On this way out the three length results stay zero, while
        // *psetT and *pdMaxWidth keep what the accepted pairs gave them.
        if (dTotal < adTol[1])
            return -1;
        // Two accepted edges of length 3 on kept loops of total length 20 give an existence length
        // of 6 and a ratio of 0.3.
        const double dX = steprm::EdgeLength(Faces(psetT->begin(), psetT->end()));
        *pdLengthOfIntersectionExistence = dX;
        *pdRatioOfIntersectionExistence = dX / dTotal;
        *pdLengthOfIntersectionBetweenWall = steprm::EdgeLength(Faces(setBetween.begin(), setBetween.end()));
        return 0;
    });
}
