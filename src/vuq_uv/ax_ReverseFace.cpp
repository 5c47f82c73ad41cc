/*
 * Turns the loops of a face around and then works out again how the face sits in its shells. A
 * loop is emptied and refilled backwards with flipped direction flags, while its 2D curves stay as
 * they are. ax_ReverseFace does this first and the sense check afterwards, because the check
 * compares the direction flags of two UV curves on a shared edge and must see the new ones.
 * Failure codes gain a decimal digit as they climb from loop to face.
 */
#include "vuq_uv/ax_ReverseFace.h"

#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_uv/ax_CheckIfCurveIsSeam.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTFace.h"

#include <vector>

namespace {

// Flipping twice gives back 1 and -1, but a flag that was neither is lost: 2 becomes 0 and stays
// 0.
int st_Flip(int iDir)
{
    return iDir == 1 ? -1 : iDir == -1 ? 1 : 0;
}

// The face of a UV curve, through its loop.
mox::KxmSmartPtr<mox::KxmBrepFace> st_FaceOf(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc)
{
    const mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pzUvc->GetLoop();
    return pzLoop.IsNull() ? nullptr : pzLoop->GetFace();
}

// The face use of a face in a shell, or null.
AX_ELEMENT* st_UseInShell(AX_ELEMENT* pFace, AX_ELEMENT* pShell)
{
    std::vector<AX_ELEMENT*> vUse;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_TFACE, &vUse))
        return nullptr;
    // The first use that belongs to pShell wins; a use in another shell would be no reference for
    // the sense.
    for (AX_ELEMENT* pUse : vUse) {
        const auto pzUse = st_uv::ObjectOf<mox::KxmBrepTFace>(pUse);
        if (!pzUse.IsNull() && st_uv::HandleOf(pzUse->GetShell()) == pShell)
            return pUse;
    }
    return nullptr;
}

// Whether the UV curve that follows in the loop is the UV curve itself or a
// seam.
bool st_FollowedBySelfOrSeam(AX_ELEMENT* pUvc)
{
    AX_ELEMENT* pNext = nullptr;
    if (ax_GetUvcNextInLoop(pUvc, &pNext) != 0 || pNext == nullptr)
        return false;
    // The loop is a ring, so a UV curve alone in it is its own successor.
    if (pNext == pUvc)
        return true;
    int bSeam = 0;
    return ax_CheckIfCurveIsSeam(pNext, 1, 1, &bSeam) == 0 && bSeam == 1;
}

} // namespace

// Works on a copy of the curve list, so taking curves out of the loop does not disturb the walk.
int ax_ReverseLoop(AX_ELEMENT* pLoop)
{
    static const char* const acName = "ax_ReverseLoop";
    if (st_uv::ObjectOf<mox::KxmBrepLoop>(pLoop).IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(acName, 2, "ax_GetAllElement");
    if (vUvc.empty())
        return 0;
    // Overwritten by each removal, so after the walk it tells whether the last one left the loop
    // empty.
    int fEmpty = 0;
    for (AX_ELEMENT* pUvc : vUvc) {
        const auto pzUvc = st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc);
        if (pzUvc.IsNull())
            return ax_Fail(acName, 3, "ax_GetUvcDirectionFlag");
        if (const int iRc = ax_SetUvcDirectionFlag(pUvc, st_Flip(pzUvc->GetDirectionForVuqInternalUse())))
            return ax_Fail(acName, iRc, "ax_SetUvcDirectionFlag");
        if (const int iRc = ax_RemoveFromListUvc2(pUvc, 0, &fEmpty))
            return ax_Fail(acName, iRc, "ax_RemoveFromListUvc2");
    }
    if (!fEmpty)
        return ax_Fail(acName, 1, "Illegal topology");
    // Appending from the back of the copy gives the opposite order: A, B, C is put back as C, B,
    // A.
    for (auto it = vUvc.rbegin(); it != vUvc.rend(); ++it)
        if (const int iRc = ax_PushBackUvc2(*it, pLoop, 0))
            return ax_Fail(acName, iRc, "ax_PushBackUvc2");
    return 0;
}

// Stops at the first loop that fails; loop code 1 comes out as 10 * 1 + 3 = 13.
int ax_ReverseLoopsInFace(AX_ELEMENT* pFace)
{
    static const char* const acName = "ax_ReverseLoopsInFace";
    if (st_uv::ObjectOf<mox::KxmBrepFace>(pFace).IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(acName, 12, "ax_GetFaceFirstLoop");
    if (vLoop.empty())
        return ax_Fail(acName, 2, "ax_GetFaceFirstLoop");
    for (AX_ELEMENT* pLoop : vLoop)
        if (const int iRc = ax_ReverseLoop(pLoop))
            return ax_Fail(acName, 10 * iRc + 3, "ax_ReverseLoop");
    return 0;
}

// A reversal code gets another digit here: 13 becomes 132, and 2 for a face without loops becomes
// 22.
int ax_ReverseFace(AX_ELEMENT* pFace)
{
    static const char* const acName = "ax_ReverseFace";
    if (st_uv::ObjectOf<mox::KxmBrepFace>(pFace).IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = ax_ReverseLoopsInFace(pFace))
        return ax_Fail(acName, 10 * iRc + 2, "ax_ReverseLoopsInFace");
    std::vector<AX_ELEMENT*> vUse;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_TFACE, &vUse))
        return ax_Fail(acName, 13, "ax_DoForAll");
    // With the neighbours unchanged, a flipped edge direction also flips the derived sense: flags
    // 1 and -1 beside a neighbour of sense 1 gave 1, while -1 and -1 now give -1. An undecided or
    // failed use does not change the return value.
    for (AX_ELEMENT* pUse : vUse) {
        const int iRc = ax_CheckTFaceSenseFlag(pUse);
        if (iRc > 0)
            ax_ErrorClearHere(acName, iRc, "ax_CheckTFaceSenseFlag");
    }
    return 0;
}

// Searches the UV curves in list order and lets the first usable neighbour decide; later ones are
// not compared with it. A continue means that this edge gives no evidence, a positive code that
// the search itself broke down.
int ax_CheckTFaceSenseFlag(AX_ELEMENT* pTFace)
{
    static const char* const acName = "ax_CheckTFaceSenseFlag";
    const auto pzUse = st_uv::ObjectOf<mox::KxmBrepTFace>(pTFace);
    if (pzUse.IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = pzUse->GetFace();
    const mox::KxmSmartPtr<mox::KxmBrepShell> pzShell = pzUse->GetShell();
    if (pzFace.IsNull() || pzShell.IsNull())
        return ax_Fail(acName, 2, "ax_GetTFaceFace");
    AX_ELEMENT* pFace = st_uv::HandleOf(pzFace);
    AX_ELEMENT* pShell = st_uv::HandleOf(pzShell);
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    std::vector<AX_ELEMENT*> vLoop, vUvc, vPartner;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(acName, 3, "st_GetUvcNeighbor");
    bool bAnyPartner = false;
    for (AX_ELEMENT* pLoop : vLoop) {
        if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(acName, 3, "st_GetUvcNeighbor");
        for (AX_ELEMENT* pUvc : vUvc) {
            const auto pzUvc = st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc);
            const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc.IsNull() ? nullptr : pzUvc->GetEdge();
            if (pzEdge.IsNull() || !st_uv::ListOf(st_uv::HandleOf(pzEdge), AX_LIST_EDGE_UVC, &vPartner))
                continue;
            const mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
            // A degenerate edge or one with a single UV curve is skipped before bAnyPartner is
            // set, so it does not block the default sense at the end.
            if (pzCurve.IsNull() || pzCurve->GetDegenerateForVuqInternalUse() == 1 || vPartner.size() < 2)
                continue;
            // The list holds this UV curve too, at either place: from {own, B} or {B, own} the
            // choice is B.
            AX_ELEMENT* pPartner = vPartner[0] == pUvc ? vPartner[1] : vPartner[0];
            const auto pzPartner = st_uv::ObjectOf<mox::KxmBrepTEdge>(pPartner);
            if (pzPartner.IsNull() || pPartner == pUvc)
                continue;
            // Set before the tests that follow, so a partner that is then rejected still leads to
            // -1 and not to the default sense 1.
            bAnyPartner = true;
            // With three or more UV curves on the edge there is no single neighbour to compare
            // with.
            if (vPartner.size() != 2)
                continue;
            // Two UV curves in the same face make the edge a seam of that face, which tells
            // nothing about an adjoining one.
            const mox::KxmSmartPtr<mox::KxmBrepFace> pzOther = st_FaceOf(pzPartner);
            if (pzOther.IsNull() || st_uv::HandleOf(pzOther) == pFace)
                continue;
            const int d1 = pzUvc->GetDirectionForVuqInternalUse(), d2 = pzPartner->GetDirectionForVuqInternalUse();
            if (d1 == 0 || d2 == 0)
                continue;
            // A closed edge tells the sense only where one of its UV curves
            // is alone in its loop or followed by a seam.
            int iClosed = 0;
            NW_CURVE* pz3D = nullptr;
            if (ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D) != 0 || pz3D == nullptr ||
                gm_CheckNbcOpnCls(adTol, adTol[2], pz3D, &iClosed) != 0)
                return ax_Fail(acName, 3, "st_GetUvcNeighbor");
            if ((iClosed == 1 || iClosed == 2) && !st_FollowedBySelfOrSeam(pUvc) && !st_FollowedBySelfOrSeam(pPartner))
                continue;
            AX_ELEMENT* pOtherUse = st_UseInShell(st_uv::HandleOf(pzOther), pShell);
            const auto pzOtherUse = st_uv::ObjectOf<mox::KxmBrepTFace>(pOtherUse);
            if (pzOtherUse.IsNull() || pzOtherUse->GetDirectionForVuqInternalUse() == 0)
                continue;
            const int s = pzOtherUse->GetDirectionForVuqInternalUse() == 1 ? 1 : -1;
            // Two faces with matching orientation run a shared edge in opposite ways. So flags 1
            // and -1 beside a neighbour of sense 1 give 1, while 1 and 1 give -1.
            if (ax_SetTFaceDirection(pTFace, d1 != d2 ? s : -s) != 0)
                return ax_Fail(acName, 7, "ax_SetTFaceDirection");
            return 0;
        }
    }
    // Neighbours exist but none was usable: the old sense is kept, since a default could
    // contradict them.
    if (bAnyPartner)
        return -1;
    if (ax_SetTFaceDirection(pTFace, 1) != 0)
        return ax_Fail(acName, 12, "ax_SetTFaceDirection");
    return 0;
}
