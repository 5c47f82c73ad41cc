/*
 * Looks for a path of intersection curves that leads from the start vertex of a uv curve to its
 * tail vertex: an optional first branch curve, a chain of trunk curves with directions, and an
 * optional last branch curve. The entry at the end of the file finds the adjacent surface and the
 * start connector, then hands each candidate to the branch or trunk search, which goes depth first
 * from connector to connector. The searches share the caller's chain and last branch, so a failed
 * attempt has to restore both before the next one starts. They answer 0 for a path, -1 for none
 * and 99 for a failure, and the callers mostly log a failure and try the next candidate.
 */
#include "vuq_simplify/fillet_intersection/st_SearchFilletIntCrvPath.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

using Attrs = std::vector<mox::KxmAttribute*>;

// Takes over an array handed out by the attribute readers.
template <class T>
std::vector<T> st_Take(int n, T* ap)
{
    std::vector<T> v;
    if (ap != nullptr && n > 0)
        v.assign(ap, ap + n);
    // The caller's own pointer still holds the freed address afterwards and must not be used
    // again.
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The curves that meet at a connector, of either type and including the one the search came along.
// Callers have to sort that one out themselves.
Attrs st_CurvesAt(const char* acName, mox::KxmAttribute* pzCon)
{
    int n = 0;
    mox::KxmAttribute** ap = nullptr;
    const int iRc = sp_GetFilletIntCrvsFromConnector(pzCon, &n, &ap);
    // The array is taken over before the code is checked, so it is released even when the throw
    // follows. The other list readers here keep the same order.
    Attrs v = st_Take(n, ap);
    if (iRc != 0)
        KxuThrowCallFailure(acName, iRc, "sp_GetFilletIntCrvsFromConnector", __FILE__, __LINE__);
    return v;
}

// What the search decides on: branch or trunk, the relation that leads to the end connector, and
// the fillet the curve belongs to. The defaults stand for a curve not read yet.
struct st_CurveData {
    int iType = -1;
    mox::KxmAttribute* pzEndRel = nullptr;
    AX_ELEMENT* pzFilletFace = nullptr;
};

// 0 or the reader's code; nothing is thrown, the callers decide.
int st_ReadCurve(mox::KxmAttribute* pzIntCrv, st_CurveData* pz)
{
    return sp_GetFilletIntCrvInfo(pzIntCrv, &pz->iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  &pz->pzEndRel, &pz->pzFilletFace, nullptr, nullptr);
}

// Unlike st_ReadCurve this does not return a code: a relation that cannot be read fails the
// calling search as a whole.
mox::KxmAttribute* st_RelConnector(const char* acName, mox::KxmAttribute* pzRel)
{
    mox::KxmAttribute* pzCon = nullptr;
    KXU_CALL(acName, "sp_GetFilletIntCrvConnectorRelInfo",
             sp_GetFilletIntCrvConnectorRelInfo(pzRel, &pzCon, nullptr, nullptr));
    return pzCon;
}

// Turns a connector into its vertex, because the goal of the search is given as a vertex while the
// steps go from connector to connector.
AX_ELEMENT* st_ConnectorVertex(const char* acName, mox::KxmAttribute* pzCon)
{
    AX_ELEMENT* pzVertex = nullptr;
    KXU_CALL(acName, "sp_GetFilletIntCrvConnectorInfo",
             sp_GetFilletIntCrvConnectorInfo(pzCon, nullptr, &pzVertex, nullptr, nullptr));
    return pzVertex;
}

// The face of a fillet-face attribute; false when it cannot be read.
bool st_FaceOfFillet(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace)
{
    *ppzFace = nullptr;
    // The null test comes first, so a curve without a fillet face gives false without a call to
    // the reader.
    return pzFilletFace != nullptr && sp_GetInfoFilletFaceAttr(pzFilletFace, ppzFace, nullptr, nullptr, nullptr,
                                                               nullptr, nullptr, nullptr, nullptr, nullptr,
                                                               nullptr) == 0;
}

// A failed link test is logged and counts as not linked.
bool st_Linked(const char* acName, mox::KxmAttribute* pzIntCrv, mox::KxmAttribute* pzAdjSrf)
{
    bool bLinked = false;
    if (st_IsAdjacentSurfaceLinked2Trunk(pzIntCrv, pzAdjSrf, &bLinked) != 0) {
        KxuErrorLog::ErrorClear(acName, 0, "st_IsAdjacentSurfaceLinked2Trunk", __FILE__, __LINE__);
        return false;
    }
    return bLinked;
}

// Used where one unreadable candidate must not end the search: the failure is logged under the
// searching function's name and the loop goes on.
void st_LogClear(const char* acName, const char* acCallee)
{
    KxuErrorLog::ErrorClear(acName, 0, acCallee, __FILE__, __LINE__);
}

// Ignores the stored direction, so a curve already walked one way is not taken again the other
// way.
bool st_InChain(const st_FilletIntCrvChain& v, mox::KxmAttribute* pz)
{
    return std::any_of(v.begin(), v.end(), [&](const st_FilletIntCrvEntry& z) { return z.pzIntCrv == pz; });
}

// The adjacent surfaces related to the curve; throws when unreadable.
Attrs st_AdjSurfaces(const char* acName, mox::KxmAttribute* pzIntCrv, int* pbDegenerate)
{
    int n = 0;
    mox::KxmAttribute** ap = nullptr;
    const int iRc = sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, nullptr, nullptr, nullptr, pbDegenerate, &n, &ap,
                                           nullptr, nullptr, nullptr, nullptr, nullptr);
    Attrs v = st_Take(n, ap);
    if (iRc != 0)
        KxuThrowCallFailure(acName, iRc, "sp_GetFilletIntCrvInfo", __FILE__, __LINE__);
    return v;
}

// Asks for the simple curves only; the two null arguments leave out the branch curves.
Attrs st_SimpleCurvesOf(const char* acName, AX_ELEMENT* pzFilletFace)
{
    int n = 0;
    mox::KxmAttribute** ap = nullptr;
    const int iRc = sp_GetIntCrvFromFilletFace(pzFilletFace, &n, &ap, nullptr, nullptr);
    Attrs v = st_Take(n, ap);
    if (iRc != 0)
        KxuThrowCallFailure(acName, iRc, "sp_GetIntCrvFromFilletFace", __FILE__, __LINE__);
    return v;
}

bool st_Has(const Attrs& v, const mox::KxmAttribute* pz)
{
    return std::find(v.begin(), v.end(), pz) != v.end();
}

} // namespace

// Tells whether a trunk curve belongs to the adjacent surface, directly or through its fillet.
// Three tests run from the nearest relation to the widest: the curve's own surfaces, the fillets
// of the curves the surface names, and the other simple curves of the curve's own fillet. The
// first hit ends the search; no hit is still a success with false.
int st_IsAdjacentSurfaceLinked2Trunk(mox::KxmAttribute* pzIntCrv, mox::KxmAttribute* pzAdjSrf, bool* pbIsLinked)
{
    static const char* const acName = "st_IsAdjacentSurfaceLinked2Trunk";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsLinked);
        *pbIsLinked = false;
        st_CurveData zK;
        KXU_CALL(acName, "sp_GetFilletIntCrvInfo", st_ReadCurve(pzIntCrv, &zK));
        // A branch curve is no trunk, so the answer stays false whatever surfaces it has.
        if (zK.iType == SP_FILLET_INT_CRV_BRANCH)
            return 0;
        if (st_Has(st_AdjSurfaces(acName, pzIntCrv, nullptr), pzAdjSrf)) {
            *pbIsLinked = true;
            return 0;
        }
        int nIntCrv = 0;
        mox::KxmAttribute* apzIntCrv[2] = {nullptr, nullptr};
        KXU_CALL(acName, "sp_GetFilletAdjacentSurfaceInfo",
                 sp_GetFilletAdjacentSurfaceInfo(pzAdjSrf, &nIntCrv, apzIntCrv, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr));
        // The array has room for two curves, so a larger count must not carry the loop past it.
        for (int i = 0; i < std::min(nIntCrv, 2); ++i) {
            if (apzIntCrv[i] == nullptr)
                continue;
            int bDegenerate = 0;
            st_CurveData zJ;
            KXU_CALL(acName, "sp_GetFilletIntCrvInfo", st_ReadCurve(apzIntCrv[i], &zJ));
            // Called for the degenerate flag alone; the list of surfaces is dropped. A degenerate
            // curve does not count as a link.
            st_AdjSurfaces(acName, apzIntCrv[i], &bDegenerate);
            if (bDegenerate != 0 || zJ.pzFilletFace == nullptr)
                continue;
            // The surface names a curve of some fillet; if pzIntCrv is a simple curve of that same
            // fillet, the two are linked through it.
            if (st_Has(st_SimpleCurvesOf(acName, zJ.pzFilletFace), pzIntCrv)) {
                *pbIsLinked = true;
                return 0;
            }
        }
        if (zK.pzFilletFace != nullptr) {
            const Attrs vSibling = st_SimpleCurvesOf(acName, zK.pzFilletFace);
            // A single entry adds nothing when it is the curve itself, whose surfaces were tested
            // first.
            if (vSibling.size() > 1) {
                for (mox::KxmAttribute* pzJ : vSibling) {
                    int bDegenerate = 0;
                    const Attrs vAdj = st_AdjSurfaces(acName, pzJ, &bDegenerate);
                    if (bDegenerate == 0 && st_Has(vAdj, pzAdjSrf)) {
                        *pbIsLinked = true;
                        return 0;
                    }
                }
            }
        }
        return 0;
    });
}

// The last step of a path. A branch curve is walked here from its end connector back to its start
// connector, so only the start has to lie at the tail vertex. A miss is -1, not a failure.
int st_SearchTailVertexFromBranch1(AX_ELEMENT* pzTailVtx, mox::KxmAttribute* pzBranch1)
{
    static const char* const acName = "st_SearchTailVertexFromBranch1";
    return KXU_GUARD_RC(acName, 99, [&] {
        mox::KxmAttribute* pzStartCon = nullptr;
        KXU_CALL(acName, "sp_GetConnectorsFromFilletIntCrv",
                 sp_GetConnectorsFromFilletIntCrv(pzBranch1, &pzStartCon, nullptr));
        return st_ConnectorVertex(acName, pzStartCon) == pzTailVtx ? 0 : -1;
    });
}

// Walks curve pzIntCrv from pzConnector to its other connector and tries to finish there: at the
// tail vertex itself, then over one branch curve, then by calling itself for the next trunk curve
// of the same fillet. On success the chain has grown by the curves walked, in order; otherwise it
// has its old length again.
int st_SearchTailVertexFromTrunk(AX_ELEMENT* pzTailVtx, mox::KxmAttribute* pzConnector, mox::KxmAttribute* pzIntCrv,
                                 mox::KxmAttribute* pzAdjSrf, st_FilletIntCrvChain* pvChain,
                                 mox::KxmAttribute** ppzBranch1)
{
    static const char* const acName = "st_SearchTailVertexFromTrunk";
    // Taken outside the guard because the cleanup after it needs the length too, so a null chain
    // has to be handled before KXU_CHECK reports it.
    const size_t nBefore = pvChain != nullptr ? pvChain->size() : 0;
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(ppzBranch1);
        KXU_CHECK(pvChain);
        mox::KxmAttribute* pzStartCon = nullptr;
        mox::KxmAttribute* pzEndCon = nullptr;
        KXU_CALL(acName, "sp_GetConnectorsFromFilletIntCrv",
                 sp_GetConnectorsFromFilletIntCrv(pzIntCrv, &pzStartCon, &pzEndCon));
        // 1 means walked from start to end, -1 the reverse. With A stored C0 -> C1 and B stored C2
        // -> C1, a walk from C0 gives {A, 1} and then {B, -1}, which arrives at C2. A connector
        // that is not the start is taken for the end, so pzConnector must be one of the two.
        const int iDir = pzConnector == pzStartCon ? 1 : -1;
        mox::KxmAttribute* pzNext = iDir == 1 ? pzEndCon : pzStartCon;
        st_CurveData zK;
        KXU_CALL(acName, "sp_GetFilletIntCrvInfo", st_ReadCurve(pzIntCrv, &zK));
        // Entered before the search goes on, so that the calls further down see this curve in the
        // chain and do not walk it again.
        pvChain->push_back({pzIntCrv, iDir});
        if (st_ConnectorVertex(acName, pzNext) == pzTailVtx)
            return 0;

        const Attrs vAt = st_CurvesAt(acName, pzNext);
        // Branch curves are tried before further trunk curves, so a path that can leave the fillet
        // here is preferred to a longer chain.
        for (mox::KxmAttribute* pzJ : vAt) {
            st_CurveData zJ;
            if (st_ReadCurve(pzJ, &zJ) != 0) {
                st_LogClear(acName, "sp_GetFilletIntCrvInfo");
                continue;
            }
            if (zJ.iType != SP_FILLET_INT_CRV_BRANCH)
                continue;
            mox::KxmAttribute* pzJEnd = nullptr;
            if (sp_GetFilletIntCrvConnectorRelInfo(zJ.pzEndRel, &pzJEnd, nullptr, nullptr) != 0) {
                st_LogClear(acName, "sp_GetFilletIntCrvConnectorRelInfo");
                continue;
            }
            // The trunk joins a branch curve at the branch's end connector; one that merely starts
            // here leads away and is no last step.
            if (pzJEnd != pzNext)
                continue;
            *ppzBranch1 = pzJ;
            const int iB = st_SearchTailVertexFromBranch1(pzTailVtx, pzJ);
            if (iB == 0)
                return 0;
            *ppzBranch1 = nullptr;
            // -1 only says that this branch ends elsewhere, which is normal and not logged.
            if (iB > 0)
                st_LogClear(acName, "st_SearchTailVertexFromBranch1");
        }
        for (mox::KxmAttribute* pzJ : vAt) {
            st_CurveData zJ;
            if (st_ReadCurve(pzJ, &zJ) != 0) {
                st_LogClear(acName, "sp_GetFilletIntCrvInfo");
                continue;
            }
            // The chain test keeps a closed ring of curves from recursing without end and also
            // drops the curve just walked. The trunk must stay on one fillet face and on curves
            // linked to the adjacent surface.
            if (st_InChain(*pvChain, pzJ) || zJ.iType == SP_FILLET_INT_CRV_BRANCH ||
                zJ.pzFilletFace != zK.pzFilletFace || !st_Linked(acName, pzJ, pzAdjSrf))
                continue;
            const int iT = st_SearchTailVertexFromTrunk(pzTailVtx, pzNext, pzJ, pzAdjSrf, pvChain, ppzBranch1);
            if (iT == 0)
                return 0;
            st_LogClear(acName, "st_SearchTailVertexFromTrunk");
        }
        // A dead end takes its own curve off again, so the caller can try its next candidate with
        // the chain it had.
        pvChain->resize(nBefore);
        return -1;
    });
    // A failure leaves the chain as it came too.
    if (iRc > 0 && pvChain != nullptr && pvChain->size() > nBefore)
        pvChain->resize(nBefore);
    return iRc;
}

// Goes on from the end connector of the first branch curve. A second branch curve there can finish
// the path at once, which leaves the chain empty; otherwise a trunk curve of another face than
// pzOwnFace is followed. The chain is only added to, so it should come in empty for a path of its
// own.
int st_SearchTailVertexFromBranch0(AX_ELEMENT* pzTailVtx, AX_ELEMENT* pzOwnFace, mox::KxmAttribute* pzAdjSrf,
                                   mox::KxmAttribute* pzBranch0, st_FilletIntCrvChain* pvChain,
                                   mox::KxmAttribute** ppzBranch1)
{
    static const char* const acName = "st_SearchTailVertexFromBranch0";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(ppzBranch1);
        KXU_CHECK(pvChain);
        mox::KxmAttribute* pzEndCon = nullptr;
        KXU_CALL(acName, "sp_GetConnectorsFromFilletIntCrv",
                 sp_GetConnectorsFromFilletIntCrv(pzBranch0, nullptr, &pzEndCon));
        for (mox::KxmAttribute* pzJ : st_CurvesAt(acName, pzEndCon)) {
            st_CurveData zJ;
            if (st_ReadCurve(pzJ, &zJ) != 0) {
                st_LogClear(acName, "sp_GetFilletIntCrvInfo");
                continue;
            }
            if (zJ.iType == SP_FILLET_INT_CRV_BRANCH) {
                *ppzBranch1 = pzJ;
                const int iB = st_SearchTailVertexFromBranch1(pzTailVtx, pzJ);
                if (iB == 0)
                    return 0;
                *ppzBranch1 = nullptr;
                if (iB > 0)
                    st_LogClear(acName, "st_SearchTailVertexFromBranch1");
                continue;
            }
            AX_ELEMENT* pzFace = nullptr;
            if (!st_FaceOfFillet(zJ.pzFilletFace, &pzFace)) {
                st_LogClear(acName, "sp_GetInfoFilletFaceAttr");
                continue;
            }
            // A null pzOwnFace rules out no real face, so then only the link to the adjacent
            // surface decides.
            if (pzFace == pzOwnFace || !st_Linked(acName, pzJ, pzAdjSrf))
                continue;
            const size_t nBefore = pvChain->size();
            const int iT = st_SearchTailVertexFromTrunk(pzTailVtx, pzEndCon, pzJ, pzAdjSrf, pvChain, ppzBranch1);
            if (iT == 0)
                return 0;
            if (iT > 0) {
                st_LogClear(acName, "st_SearchTailVertexFromTrunk");
                pvChain->resize(nBefore);
            }
        }
        return -1;
    });
}

// Entry of the search for one uv curve. For a first branch S -> T1, a trunk curve T1 -> T2 and a
// last branch X -> T2 with X at the tail vertex, it gives both branches and the chain {trunk, 1}.
// Either branch is null when the path does without it. The first path found wins, in the order of
// the curves at the start connector; lengths are not compared.
int st_Search3IntCrv4ModifyingTopologyRelated2Fillet(AX_ELEMENT* pzUvc, int* piSurfaceType,
                                                     mox::KxmAttribute** ppzBranch0, st_FilletIntCrvChain* pvChain,
                                                     mox::KxmAttribute** ppzBranch1)
{
    static const char* const acName = "st_Search3IntCrv4ModifyingTopologyRelated2Fillet";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzUvc != nullptr && piSurfaceType != nullptr && ppzBranch0 != nullptr && pvChain != nullptr &&
                  ppzBranch1 != nullptr);
        *ppzBranch0 = nullptr;
        *ppzBranch1 = nullptr;
        pvChain->clear();
        mox::KxmAttribute* pzAdjSrf = nullptr;
        KXU_CALL(acName, "sp_GetFilletAdjacentSurfaceFromUvc", sp_GetFilletAdjacentSurfaceFromUvc(pzUvc, &pzAdjSrf));
        // No adjacent surface for the uv curve, or below no connector at its start vertex, means
        // there is nothing to search and is not a failure.
        if (pzAdjSrf == nullptr)
            return -1;
        AX_ELEMENT* pzStartVtx = nullptr;
        AX_ELEMENT* pzTailVtx = nullptr;
        KXU_CALL(acName, "ax_GetUvcInfoInLoop",
                 ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzStartVtx, &pzTailVtx, nullptr, nullptr));
        mox::KxmAttribute* pzStartCon = nullptr;
        KXU_CALL(acName, "sp_GetFilletIntCrvConnectorFromVertex",
                 sp_GetFilletIntCrvConnectorFromVertex(pzStartVtx, &pzStartCon));
        if (pzStartCon == nullptr)
            return -1;
        // The surface type is written before the search, so it is set even when no path is found;
        // the returns above leave it untouched.
        KXU_CALL(acName, "sp_GetFilletAdjacentSurfaceInfo",
                 sp_GetFilletAdjacentSurfaceInfo(pzAdjSrf, nullptr, nullptr, piSurfaceType, nullptr, nullptr, nullptr,
                                                 nullptr));
        AX_ELEMENT* pzPartner = nullptr;
        KXU_CALL(acName, "ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzPartner));
        AX_ELEMENT* pzOwnFace = nullptr;
        // The own face is set only when the edge has another uv curve. If the uv curve is its own
        // next one, pzOwnFace stays null and no fillet is left out for lying on it.
        if (pzPartner != pzUvc)
            KXU_CALL(acName, "ax_GetUvcFace", ax_GetUvcFace(pzUvc, &pzOwnFace));

        for (mox::KxmAttribute* pzK : st_CurvesAt(acName, pzStartCon)) {
            st_CurveData zK;
            if (st_ReadCurve(pzK, &zK) != 0) {
                st_LogClear(acName, "sp_GetFilletIntCrvInfo");
                continue;
            }
            if (zK.iType == SP_FILLET_INT_CRV_BRANCH) {
                // A first branch has to be walked from start to end. One that ends at the start
                // connector would be walked backwards, so it is passed over.
                if (st_RelConnector(acName, zK.pzEndRel) == pzStartCon)
                    continue;
                *ppzBranch0 = pzK;
                const int iB = st_SearchTailVertexFromBranch0(pzTailVtx, pzOwnFace, pzAdjSrf, pzK, pvChain, ppzBranch1);
                if (iB == 0)
                    return 0;
                *ppzBranch0 = nullptr;
                *ppzBranch1 = nullptr;
                // The next curve at the start connector needs an empty chain and no branches, or
                // parts of the failed attempt would end up in its path.
                pvChain->clear();
                if (iB > 0)
                    st_LogClear(acName, "st_SearchTailVertexFromBranch0");
                continue;
            }
            AX_ELEMENT* pzFace = nullptr;
            if (!st_FaceOfFillet(zK.pzFilletFace, &pzFace)) {
                st_LogClear(acName, "sp_GetInfoFilletFaceAttr");
                continue;
            }
            // The path may also begin directly on a trunk curve, without a first branch, under the
            // same conditions as after one.
            if (pzFace == pzOwnFace || !st_Linked(acName, pzK, pzAdjSrf))
                continue;
            *ppzBranch0 = nullptr;
            const int iT = st_SearchTailVertexFromTrunk(pzTailVtx, pzStartCon, pzK, pzAdjSrf, pvChain, ppzBranch1);
            if (iT == 0)
                return 0;
            *ppzBranch1 = nullptr;
            if (iT > 0) {
                st_LogClear(acName, "st_SearchTailVertexFromTrunk");
                pvChain->clear();
            }
        }
        return -1;
    });
}
