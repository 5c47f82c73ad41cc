/*
 * Takes the fillet-face attribute away again from faces that turn out not to be fillets. Control
 * enters at the bottom, in three walks over one body that pass results on only through the
 * attributes of the faces. The first compares the smoothness of the two sides of a face, the
 * second clears the marks, and the third follows side neighbours from face to face. The order
 * matters: the first walk needs the marks that the second deletes, and a face rejected by the
 * first no longer links a ring in the third. Helpers of the first walk throw, the later walks pass
 * return codes.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_ValidateFilletFaceInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckEdgeIsG1.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_box.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace {

// Edges of one side, walked in element-id order.
using st_EdgeSet = std::map<int32_t, AX_ELEMENT*>;

// Throws when the id cannot be read, so call it only inside a KXU_GUARD_RC body. The ids serve as
// set keys, which keeps the walking order independent of pointer addresses.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    KXU_CALL("st_IdOf", "ax_getidx", ax_getidx(pz, &iId));
    return iId;
}

// Takes the pointer by value, so the caller's own copy is not cleared and must not be used or
// freed afterwards.
void st_Free(void* pv)
{
    ax_free(&pv);
}

// The two side-edge sets of a fillet face: the edges of every uv curve of
// every side part. 0, or 99 after any failure.
int st_CollectSideEdgesOfFilletFace(AX_ELEMENT* pzFilletFace, st_EdgeSet* asetSideEdge)
{
    static const char* const acName = "st_CollectSideEdgesOfFilletFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzFilletFace != 0);
        KXU_CHECK(asetSideEdge != 0);
        int anPart[2] = {0, 0};
        AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
        const int iRc = sp_GetInfoFilletFaceAttr(pzFilletFace, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 &anPart[0], &aapzPart[0], &anPart[1], &aapzPart[1], nullptr);
        // Built before iRc is checked, so both part arrays are released on every way out, also
        // when the query fails or a later call throws.
        struct Parts {
            AX_ELEMENT*** aapz;
            ~Parts()
            {
                st_Free(aapz[0]);
                st_Free(aapz[1]);
            }
        } zParts{aapzPart};
        KXU_CALL(acName, "sp_GetInfoFilletFaceAttr", iRc);
        for (int iSide = 0; iSide < 2; ++iSide) {
            for (int iPart = 0; iPart < anPart[iSide]; ++iPart) {
                int nUvc = 0;
                AX_ELEMENT** apzUvc = nullptr;
                // A part is stored as a pair of uv curves, its two ends: part 1 sits in entries 2
                // and 3. The call expands the pair into the whole run of curves.
                KXU_CALL(acName, "ax_GetAllUvcBetween2Uvc",
                         ax_GetAllUvcBetween2Uvc(aapzPart[iSide][2 * iPart], aapzPart[iSide][2 * iPart + 1], &nUvc,
                                                 &apzUvc));
                // The run is copied and its array freed at once, because the calls in the loop
                // below may throw. A null array counts as empty, whatever nUvc says.
                std::vector<AX_ELEMENT*> vpzUvc(apzUvc, apzUvc + (apzUvc != nullptr ? nUvc : 0));
                st_Free(apzUvc);
                for (AX_ELEMENT* pzUvc : vpzUvc) {
                    if (pzUvc == nullptr)
                        continue;
                    AX_ELEMENT* pzEdge = nullptr;
                    KXU_CALL(acName, "ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
                    // A uv curve without an edge adds nothing. An edge reached through two uv
                    // curves is kept once, since its id is the key.
                    if (pzEdge != nullptr)
                        asetSideEdge[iSide][st_IdOf(pzEdge)] = pzEdge;
                }
            }
        }
        return 0;
    });
}

// Whether no edge of the set is a tangent-only join of the face (G1 and not
// G2); a sharp edge does not count. Takes the set by value; failures are
// thrown.
int st_IsAllEdgeG2Continuous(AX_ELEMENT* pzFace, st_EdgeSet setSideEdge, double dAngleTol, bool* pbIsAllG2)
{
    static const char* const acName = "st_IsAllEdgeG2Continuous";
    KXU_CHECK(pzFace != 0);
    KXU_CHECK(pbIsAllG2 != 0);
    double adTol[3] = {0.0, 0.0, 0.0};
    KXU_CALL(acName, "ax_GetTol", ax_GetTol(adTol));
    *pbIsAllG2 = true;
    // An empty set never enters the loop and leaves the answer true, so a side without edges
    // counts as smooth.
    for (const auto& zEdge : setSideEdge) {
        int bIsG1 = 0;
        KXU_CALL(acName, "sp_CheckEdgeIsG1", sp_CheckEdgeIsG1(adTol, dAngleTol, pzFace, zEdge.second, 1, &bIsG1));
        // One tangent-only edge settles the side, so the remaining edges are not measured.
        if (bIsG1 != 0) {
            *pbIsAllG2 = false;
            break;
        }
    }
    return 0;
}

// The attribute is deleted first, then the face is marked; either failure throws into the caller's
// guard. The caller's copy of pzFilletFace is stale after this, so callers return straight away.
void st_RejectFilletFace(const char* acName, AX_ELEMENT* pzFace, AX_ELEMENT* pzFilletFace)
{
    KXU_CALL(acName, "ax_delatr", ax_delatr(&pzFilletFace));
    KXU_CALL(acName, "sp_MarkInvalidFilletFace", sp_MarkInvalidFilletFace(pzFace));
}

// Pass 1: a G2-marked fillet face whose sides are both smooth, or whose one
// smooth side leads only to smooth fillet faces or to no fillet face, is no
// fillet. lData: the address of the angle tolerance.
int st_ValidateFilletFaceG2Continuous(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_ValidateFilletFaceG2Continuous";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The integer carries the address of a double, not the angle itself. It points at the
        // parameter of sp_ValidateFilletFaceInBody and is good only while that call runs.
        const double* pdTolAngle = reinterpret_cast<const double*>(static_cast<intptr_t>(lData));
        KXU_CHECK(pzFace != 0);
        KXU_CHECK(pdTolAngle != 0);
        AX_ELEMENT* pzG2 = nullptr;
        KXU_CALL(acName, "sp_GetRelatedFilletFaceG2ContinuousAttr",
                 sp_GetRelatedFilletFaceG2ContinuousAttr(pzFace, &pzG2));
        if (pzG2 == nullptr)
            return 0;
        AX_ELEMENT* pzFilletFace = nullptr;
        KXU_CALL(acName, "sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(pzFace, &pzFilletFace));
        // A marked face without a fillet-face attribute has nothing to lose here; its mark goes in
        // the next walk.
        if (pzFilletFace == nullptr)
            return 0;
        st_EdgeSet asetSide[2];
        KXU_CALL(acName, "st_CollectSideEdgesOfFilletFace", st_CollectSideEdgesOfFilletFace(pzFilletFace, asetSide));
        bool abAllG2[2] = {false, false};
        for (int i = 0; i < 2; ++i)
            KXU_CALL(acName, "st_IsAllEdgeG2Continuous",
                     st_IsAllEdgeG2Continuous(pzFace, asetSide[i], *pdTolAngle, &abAllG2[i]));
        // A marked face that has no side edges at all also ends here, because both empty sets read
        // as smooth.
        if (abAllG2[0] && abAllG2[1]) {
            st_RejectFilletFace(acName, pzFace, pzFilletFace);
            return 0;
        }
        // A tangent-only edge on each side is what a fillet looks like, so the face stays. Past
        // this point exactly one side is smooth.
        if (!abAllG2[0] && !abAllG2[1])
            return 0;
        // With abAllG2 = {false, true} setSmooth is asetSide[1] and setOpen is asetSide[0], the
        // side that holds a tangent-only edge.
        const st_EdgeSet& setSmooth = asetSide[abAllG2[0] ? 0 : 1];
        const st_EdgeSet& setOpen = asetSide[abAllG2[0] ? 1 : 0];
        std::set<int32_t> siVisited;
        // The loop looks for a reason to keep the face. A return inside it keeps the face, a
        // continue means that this edge gives no reason, and running out of edges leads to the
        // rejection below.
        for (const auto& zEdge : setSmooth) {
            AX_ELEMENT* pzNeighbor = nullptr;
            KXU_CALL(acName, "sp_GetFaceNeighborAboutEdge",
                     sp_GetFaceNeighborAboutEdge(pzFace, zEdge.second, &pzNeighbor));
            if (pzNeighbor == nullptr)
                return 0;
            // Each neighbour is judged once, through the shared edge with the lowest id.
            if (!siVisited.insert(st_IdOf(pzNeighbor)).second)
                continue;
            AX_ELEMENT* pzNeighborFillet = nullptr;
            KXU_CALL(acName, "sp_GetRelatedFilletFaceAttr",
                     sp_GetRelatedFilletFaceAttr(pzNeighbor, &pzNeighborFillet));
            // A neighbour rejected earlier in this same walk has already lost its attribute, so it
            // counts as a plain face here.
            if (pzNeighborFillet == nullptr)
                continue;
            st_EdgeSet asetNeighbor[2];
            KXU_CALL(acName, "st_CollectSideEdgesOfFilletFace",
                     st_CollectSideEdgesOfFilletFace(pzNeighborFillet, asetNeighbor));
            // Crosses the neighbour from the shared edge to its opposite side: an edge found in
            // set 0 gives far side 1, one found only in set 1 gives far side 0. An edge in neither
            // set is not on a side of the neighbour, so there is no far side to test.
            int iFar = -1;
            if (asetNeighbor[0].count(zEdge.first) != 0)
                iFar = 1;
            else if (asetNeighbor[1].count(zEdge.first) != 0)
                iFar = 0;
            else
                continue;
            // One common edge is enough to say that the neighbour leads back to the open side of
            // this face. Its far side then adds no new join and cannot speak for keeping the face.
            bool bShared = false;
            for (const auto& zFar : asetNeighbor[iFar])
                bShared = bShared || setOpen.count(zFar.first) != 0;
            if (bShared)
                continue;
            bool bFarAllG2 = false;
            KXU_CALL(acName, "st_IsAllEdgeG2Continuous",
                     st_IsAllEdgeG2Continuous(pzNeighbor, asetNeighbor[iFar], *pdTolAngle, &bFarAllG2));
            // The far side has a tangent-only edge, as the open side of this face does. The two
            // faces together run from one tangent join to another, so this one stays.
            if (!bFarAllG2)
                return 0;
        }
        st_RejectFilletFace(acName, pzFace, pzFilletFace);
        return 0;
    });
}

// Pass 2: the G2 mark goes from every face.
int st_DeleteFilletFaceG2ContinuousAttr(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_DeleteFilletFaceG2ContinuousAttr";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    // Having no mark is no error. Clearing in a walk of its own also reaches faces on which the
    // first walk failed or returned early.
    AX_ELEMENT* pzG2 = nullptr;
    if (sp_GetRelatedFilletFaceG2ContinuousAttr(pzFace, &pzG2) != 0)
        return ax_Fail(acName, 11, "sp_GetRelatedFilletFaceG2ContinuousAttr");
    if (pzG2 != nullptr && ax_delatr(&pzG2) != 0)
        return ax_Fail(acName, 12, "ax_delatr");
    return 0;
}

// The side part that stands for one side (iSide 1 or 2): the lowest (side
// 1) or highest (side 2) in the parameter across the arcs; ties keep the
// earlier part.
int st_GetG1PartToBeChecked(int iCircularDir, int nPart, AX_ELEMENT* const* apzPart, int iSide, int* piPart)
{
    static const char* const acName = "st_GetG1PartToBeChecked";
    if (piPart == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piPart = 0;
    // With one part there is nothing to compare and no geometry is read. Part 0 is also the answer
    // for nPart 0, so the caller has to check that a part exists.
    if (nPart < 2)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    // Circular direction 0 compares the first parameter of the 2D curve box, any other value the
    // second.
    const int iCoord = iCircularDir == 0 ? 0 : 1;
    bool bHaveKey = false;
    double dBest = 0.0;
    for (int i = 0; i < nPart; ++i) {
        int iStatus = 0;
        NW_CURVE* pzCurve = nullptr;
        // Only the first uv curve of a part, at index 2 * i, stands for the part.
        if (ax_GetUvc2DCurveGeometryPtr(apzPart[2 * i], &iStatus, &pzCurve) != 0)
            return ax_Fail(acName, 11, "ax_GetUvc2DCurveGeometryPtr");
        // Without a 2D curve there is no box to compare. At part 0 this ends the search with part
        // 0 as the answer; later on only the part concerned drops out.
        if (pzCurve == nullptr) {
            if (i == 0)
                return 0;
            continue;
        }
        double adMin[3] = {0.0, 0.0, 0.0};
        double adMax[3] = {0.0, 0.0, 0.0};
        if (nwBoxNbs2_2(adTol[1], pzCurve, 2, adMin, adMax) != 0)
            return ax_Fail(acName, 12, "nwBoxNbs");
        const double dKey = iSide == 1 ? adMin[iCoord] : adMax[iCoord];
        // For side 2 with upper bounds 0.7, 0.9 and 0.9 the choice moves from part 0 to part 1 and
        // stays there, because the comparison is strict.
        if (!bHaveKey || (iSide == 1 ? dKey < dBest : dKey > dBest)) {
            bHaveKey = true;
            dBest = dKey;
            *piPart = i;
        }
    }
    return 0;
}

// The faces beyond the chosen part of each side; *pbBoth when both exist.
int st_GetSideNeighbor(AX_ELEMENT* pzFilletFace, AX_ELEMENT* apzNeighbor[2], bool* pbBoth)
{
    static const char* const acName = "st_GetSideNeighbor";
    if (apzNeighbor == nullptr || pbBoth == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    apzNeighbor[0] = apzNeighbor[1] = nullptr;
    *pbBoth = false;
    AX_ELEMENT* pzFace = nullptr;
    int iCircularDir = 0;
    int anPart[2] = {0, 0};
    AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
    const int iRc = sp_GetInfoFilletFaceAttr(pzFilletFace, &pzFace, &iCircularDir, nullptr, nullptr, nullptr,
                                             &anPart[0], &aapzPart[0], &anPart[1], &aapzPart[1], nullptr);
    // Set up ahead of the iRc test so that the early returns below release both arrays as well.
    struct Parts {
        AX_ELEMENT*** aapz;
        ~Parts()
        {
            st_Free(aapz[0]);
            st_Free(aapz[1]);
        }
    } zParts{aapzPart};
    if (iRc != 0)
        return ax_Fail(acName, 12, "sp_GetInfoFilletFaceAttr");
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    for (int iSide = 0; iSide < 2; ++iSide) {
        // A side without parts is no failure: the result is 0 with *pbBoth false and both
        // neighbours null, which st_WalkRing takes as the end of the chain.
        if (anPart[iSide] < 1)
            return 0;
        int iPart = 0;
        if (st_GetG1PartToBeChecked(iCircularDir, anPart[iSide], aapzPart[iSide], iSide + 1, &iPart) != 0)
            return ax_Fail(acName, 13, "st_GetG1PartToBeChecked");
        if (ax_GetUvcEdge(aapzPart[iSide][2 * iPart], &apzEdge[iSide]) != 0)
            return ax_Fail(acName, iSide == 0 ? 21 : 22, "ax_GetUvcEdge");
    }
    // Index 0 holds the face across side 1, index 1 the face across side 2. If just one of them
    // exists, *pbBoth stays false although that entry is filled.
    for (int iSide = 0; iSide < 2; ++iSide)
        if (sp_GetFaceNeighborAboutEdge(pzFace, apzEdge[iSide], &apzNeighbor[iSide]) != 0)
            return ax_Fail(acName, 31, "sp_GetFaceNeighborAboutEdge");
    *pbBoth = apzNeighbor[0] != nullptr && apzNeighbor[1] != nullptr;
    return 0;
}

// ST_WALK_OPEN covers every ordinary end that is not a ring, the step limit included.
// ST_WALK_FAILED means that an attribute or neighbour query failed.
enum StWalk { ST_WALK_OPEN, ST_WALK_RING, ST_WALK_FAILED };

// One walk from F along side neighbours, away from the face it came from.
// It ends when it comes back to F (a ring), leaves the chain, reaches a face
// met before, or has taken as many steps as the body has faces; each face
// of the walk goes to *pvpzRing when given.
StWalk st_WalkRing(AX_ELEMENT* pzStart, int nMaxStep, std::vector<AX_ELEMENT*>* pvpzRing)
{
    AX_ELEMENT* pzCurrent = pzStart;
    AX_ELEMENT* pzPrevious = nullptr;
    std::set<int32_t> siSeen;
    for (int iStep = 0; iStep <= nMaxStep; ++iStep) {
        int32_t iId = 0;
        // Meeting an earlier face other than the start means that the chain loops without passing
        // through the start, so this is no ring of the start face. An unreadable id also ends the
        // walk as open.
        if (ax_getidx(pzCurrent, &iId) != 0 || !siSeen.insert(iId).second)
            return ST_WALK_OPEN;
        // The face is added before it is known to carry a fillet-face attribute, so the list
        // describes a ring only when the result is ST_WALK_RING.
        if (pvpzRing != nullptr)
            pvpzRing->push_back(pzCurrent);
        AX_ELEMENT* pzFilletFace = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzCurrent, &pzFilletFace) != 0)
            return ST_WALK_FAILED;
        if (pzFilletFace == nullptr)
            return ST_WALK_OPEN;
        AX_ELEMENT* apzNeighbor[2] = {nullptr, nullptr};
        bool bBoth = false;
        if (st_GetSideNeighbor(pzFilletFace, apzNeighbor, &bBoth) != 0)
            return ST_WALK_FAILED;
        if (!bBoth)
            return ST_WALK_OPEN;
        AX_ELEMENT* pzNext = nullptr;
        // The first step has no previous face and leaves through side 2. After that the walk
        // leaves opposite to where it came in: from face 2 to 3, with 2 across side 1 of 3, it
        // goes on across side 2. If neither side names the previous face, the link is one-way and
        // the chain ends.
        if (pzPrevious == nullptr || pzPrevious == apzNeighbor[0])
            pzNext = apzNeighbor[1];
        else if (pzPrevious == apzNeighbor[1])
            pzNext = apzNeighbor[0];
        else
            return ST_WALK_OPEN;
        // Tested before moving on, so a face that is its own neighbour is a ring of one after the
        // first step. Two faces naming each other close on the second.
        if (pzNext == pzStart)
            return ST_WALK_RING;
        pzPrevious = pzCurrent;
        pzCurrent = pzNext;
    }
    return ST_WALK_OPEN;
}

// Pass 3: a closed ring of fillet faces through the face loses every
// fillet-face attribute and each face is marked invalid. lData: the
// number of faces of the body, which bounds the walk.
int st_ValidateFilletFace(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_ValidateFilletFace";
    const int nFace = static_cast<int>(lData);
    std::vector<AX_ELEMENT*> vpzRing;
    // This first walk only classifies. A face whose ring was already cleared from another of its
    // faces has no attribute left and comes out as open at once.
    switch (st_WalkRing(pzFace, nFace, nullptr)) {
    case ST_WALK_OPEN:
        return 0;
    case ST_WALK_FAILED:
        return ax_Fail(acName, 21, "st_GetSideNeighbor");
    case ST_WALK_RING:
        break;
    }
    try {
        // The faces of a walk are distinct, so nFace places are enough and the list does not grow
        // during the second walk. A failed allocation becomes return code 31 here.
        vpzRing.reserve(static_cast<size_t>(nFace));
    } catch (...) {
        return ax_Fail(acName, 31, "ax_calloc");
    }
    // Repeats the same walk to gather the faces. Nothing has changed in between, so any answer
    // other than a ring is an internal error.
    if (st_WalkRing(pzFace, nFace, &vpzRing) != ST_WALK_RING)
        return ax_Fail(acName, 21, "internal error");
    // Deleting starts only after the whole ring is gathered, because the walk finds its way
    // through the very attributes removed here.
    for (AX_ELEMENT* pzRingFace : vpzRing) {
        AX_ELEMENT* pzFilletFace = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzRingFace, &pzFilletFace) != 0)
            return ax_Fail(acName, 51, "sp_GetRelatedFilletFaceAttr");
        if (pzFilletFace == nullptr)
            return ax_Fail(acName, 52, "internal error");
        if (ax_delatr(&pzFilletFace) != 0)
            return ax_Fail(acName, 53, "ax_delatr");
        if (sp_MarkInvalidFilletFace(pzRingFace) != 0)
            return ax_Fail(acName, 54, "sp_MarkInvalidFilletFace");
    }
    return 0;
}

} // namespace

int sp_ValidateFilletFaceInBody(AX_ELEMENT* pzBody, double dAngleTol)
{
    static const char* const acName = "sp_ValidateFilletFaceInBody";
    // Handing over the address of the parameter works because the walk is finished before this
    // function returns.
    if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_ValidateFilletFaceG2Continuous, 0,
                            static_cast<int64_t>(reinterpret_cast<intptr_t>(&dAngleTol))) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithData");
    if (ax_DoForAll(pzBody, AX_LIST_BODY_FACE, st_DeleteFilletFaceG2ContinuousAttr, 0) != 0)
        return ax_Fail(acName, 12, "ax_DoForAll");
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    // Only the count is wanted, as the bound for the ring walks, so the array is freed unused.
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace) != 0)
        return ax_Fail(acName, 21, "ax_GetAllElement");
    st_Free(apzFace);
    if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_ValidateFilletFace, 0, nFace) != 0)
        return ax_Fail(acName, 21, "ax_DoForAllWithData");
    return 0;
}
