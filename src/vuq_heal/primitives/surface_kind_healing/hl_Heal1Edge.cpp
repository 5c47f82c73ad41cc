/*
 * Heals one edge by running, for each of its one or two faces, the healing member that fits the
 * kind of the face's surface. The faces and their uv-curves are collected from the edge's ring,
 * sorted by surface kind and tested for forbidden changes; then each permitted face whose kind has
 * a member is healed in that order. Two status arrays indexed by element id are handed from member
 * to member, so marks made for the first face are there for the second. A last pass may heal the
 * second face on its full boundary. The first failing step ends the run with its code.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_Heal1Edge.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_InfinitePlaneForms.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_SortFacesBySurfaceKind.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr const char* kName = "hl_Heal1Edge";

// Packs the callee's code and the step into one number: callee code 3 at step 9 becomes 309.
int Fail(int iCallee, int iStep, const char* acCallee) { return ax_Fail(kName, iCallee * 100 + iStep, acCallee); }

using OneCurveMember = int (*)(const double*, AX_ELEMENT*, AX_ELEMENT*, int, int16_t*, int16_t*);
using PairMember = int (*)(const double*, AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*, int, int, int16_t*, int16_t*);

// Per face of the edge.
struct FaceOfEdge {
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzUvc = nullptr;  // the edge's uv-curve on it
    // Equal to pzUvc when the loop has just this one uv-curve; stays null for a forbidden face.
    AX_ELEMENT* pzNext = nullptr; // the next uv-curve of its loop
    int16_t sKey = 0;
    bool bForbid = false;
    // Set when the surface intersects itself or when that test fails; handed to the face's member.
    int bSkipFreeEdges = 0;
};

// The faces and uv-curves of the edge in the order of its ring.
int CollectFaces(AX_ELEMENT* pzEdge, std::vector<FaceOfEdge>* pv)
{
    int nUvc = 0;
    if (const int iRc = ax_GetEdgeNumUvc(pzEdge, &nUvc))
        return iRc * 10 + 1;
    // Any other count leaves the vector empty with code 0, which the caller takes as nothing to
    // heal.
    if (nUvc < 1 || nUvc > 2)
        return 0;
    AX_ELEMENT* pzUvc = nullptr;
    // A null result with code 0 counts as code 1, so it can't pass for success: here 1 * 10 + 3 =
    // 13, which the caller turns into 1305.
    if (const int iRc = ax_GetEdgeFirstUvc(pzEdge, &pzUvc); iRc != 0 || pzUvc == nullptr)
        return (iRc != 0 ? iRc : 1) * 10 + 3;
    for (int i = 0; i < nUvc; ++i) {
        FaceOfEdge z;
        z.pzUvc = pzUvc;
        AX_ELEMENT* pzLoop = nullptr;
        if (const int iRc = ax_GetUvcLoop(pzUvc, &pzLoop); iRc != 0 || pzLoop == nullptr)
            return (iRc != 0 ? iRc : 1) * 10 + 4;
        if (const int iRc = ax_GetLoopFace(pzLoop, &z.pzFace); iRc != 0 || z.pzFace == nullptr)
            return (iRc != 0 ? iRc : 1) * 10 + 6;
        pv->push_back(z);
        // The ring is taken as closed: a next uv-curve is expected even after the last one, and
        // null is a failure.
        if (const int iRc = ax_GetUvcNextInEdge(pzUvc, &pzUvc); iRc != 0 || pzUvc == nullptr)
            return (iRc != 0 ? iRc : 1) * 10 + 5;
    }
    return 0;
}

// Runs one member on one face and folds its answer. A positive code becomes code * 10 + 2 or + 3,
// while zero and negative answers both become 0, because a member's refusal is not a failure. Code
// 5 from a pair member gives 53 here and 5309 from the caller.
int Dispatch(const double adTol[3], const FaceOfEdge& z, OneCurveMember pfOne, PairMember pfPair,
             int16_t* asEdgeStatus, int16_t* asSurfStatus)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(z.pzUvc, &pzEdge); iRc != 0 || pzEdge == nullptr)
        return (iRc != 0 ? iRc : 1) * 10 + 1;
    int iRc = 0;
    // A loop with a single uv-curve is its own successor. There is no second edge to pair, so the
    // one-curve member has to take it.
    if (z.pzNext == z.pzUvc) {
        // Just the full-boundary pass comes without a one-curve member; such a loop then ends in
        // code 4, reported as 409.
        if (pfOne == nullptr)
            return 4;
        iRc = pfOne(adTol, pzEdge, z.pzFace, z.bSkipFreeEdges, asEdgeStatus, asSurfStatus);
        return iRc > 0 ? iRc * 10 + 2 : 0;
    }
    AX_ELEMENT* pzNextEdge = nullptr;
    if (const int iGet = ax_GetUvcEdge(z.pzNext, &pzNextEdge); iGet != 0 || pzNextEdge == nullptr)
        return (iGet != 0 ? iGet : 1) * 10 + 1;
    iRc = pfPair(adTol, pzEdge, pzNextEdge, z.pzFace, z.bSkipFreeEdges, 0, asEdgeStatus, asSurfStatus);
    return iRc > 0 ? iRc * 10 + 3 : 0;
}

} // namespace

int hl_Heal1Edge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    if (adTol == nullptr || pzEdge == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    NfThreadTolGuard zTolGuard;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (const int iRc = nfSetTol(adPair, adTol[2]))
        return Fail(iRc, 7, "nfSetTol");
    // The marks are indexed by element id: sized by the edge's own body,
    // which need not be the current one.
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = ax_GetElementBody(pzEdge, &pzBody); iRc != 0 || pzBody == nullptr)
        return Fail(iRc != 0 ? iRc : 1, 7, "ax_GetElementBody");
    int32_t iMaxFace = 0, iMaxEdge = 0, iMaxTSur = 0;
    if (const int iRc = ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFace))
        return Fail(iRc, 2, "ax_mxfcid2");
    if (iMaxFace <= 0)
        return 0;
    if (const int iRc = ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_TSUR, &iMaxTSur))
        return Fail(iRc, 4, "ax_mxtsid2");
    if (const int iRc = ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdge))
        return Fail(iRc, 3, "ax_mxegid2");
    // Ids serve directly as indices, hence one entry more than the largest id: a largest id of 12
    // needs entries 0 to 12.
    std::vector<int16_t> vEdgeStatus(static_cast<size_t>(std::max(iMaxEdge, 0)) + 1, 0);
    std::vector<int16_t> vSurfStatus(static_cast<size_t>(std::max(iMaxTSur, 0)) + 1, 0);

    std::vector<FaceOfEdge> vFace;
    if (const int iRc = CollectFaces(pzEdge, &vFace))
        return Fail(iRc, 5, "st_CollectFacesOfEdge");
    if (vFace.empty() || vFace.size() > 2)
        return 0;
    {
        std::vector<AX_ELEMENT*> vpzFace, vpzUvc;
        for (const FaceOfEdge& z : vFace)
            vpzFace.push_back(z.pzFace), vpzUvc.push_back(z.pzUvc);
        // The sort reorders faces and uv-curves together and fills the keys, so all three are
        // copied back index by index. pzNext is still unset here and can't fall out of step.
        std::vector<int16_t> vKey(vFace.size(), 0);
        if (const int iRc = hl_SortFacesBySurfaceKind2(static_cast<int>(vFace.size()), vpzFace.data(), vKey.data(),
                                                       vpzUvc.data()))
            return Fail(iRc, 6, "hl_SortFacesBySurfaceKind2");
        for (size_t i = 0; i < vFace.size(); ++i)
            vFace[i].pzFace = vpzFace[i], vFace[i].pzUvc = vpzUvc[i], vFace[i].sKey = vKey[i];
    }

    // Members may add elements: the marks cover the body as it stands before
    // each member runs.
    const auto Grow = [&]() {
        // Enlarging keeps the marks already made and sets the new entries to 0. It may move the
        // storage, so data() has to be read after this call. When the largest id can't be read,
        // the array keeps its size.
        for (const auto& z : {std::make_pair(AX_TYPE_EDGE, &vEdgeStatus), std::make_pair(AX_TYPE_TSUR, &vSurfStatus)}) {
            int32_t iMax = 0;
            if (ax_GetBodyMaxElementIndex(pzBody, z.first, &iMax) == 0 && iMax >= 0 &&
                z.second->size() < static_cast<size_t>(iMax) + 1)
                z.second->resize(static_cast<size_t>(iMax) + 1, 0);
        }
    };
    // Infinite planes are healed as planes and get their form back on every
    // way out, unless healing changed their trimmed surface.
    HlInfinitePlaneForms zForms(pzBody);
    const bool bCheckSelfInt = ax_GetSwitch(AX_SW_NO_PROJECT_FREE_EDGE_ON_SELFINT_FACE, nullptr) == 1;
    for (FaceOfEdge& z : vFace) {
        int bForbid = 0;
        if (const int iRc = ax_FaceIsForbidChange(z.pzFace, &bForbid))
            return Fail(iRc, 14, "ax_FaceIsForbidChange");
        z.bForbid = bForbid != 0;
        // A forbidden face gets no member, and it is not taken as the full-boundary face below
        // either.
        if (z.bForbid)
            continue;
        if (z.sKey == HL_FACE_KEY_INFINITE_PLANE) {
            if (const int iRc = zForms.Add(z.pzFace))
                return Fail(iRc, 10, "ac_SetNbfType");
            continue;
        }
        if (!bCheckSelfInt)
            continue;
        // The self-intersection test only decides about free edges, so a face without them needs
        // none.
        int bFree = 0;
        if (const int iRc = ax_IsExistFreeEdgeInFace(z.pzFace, 0, &bFree))
            return Fail(iRc, 11, "ax_IsExistFreeEdgeInFace");
        if (bFree == 0)
            continue;
        double dTol0 = 0.0;
        if (const int iRc = ax_GetTolByIndex(0, &dTol0))
            return Fail(iRc, 12, "ax_GetTolByIndex");
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetFaceSurfGeometryPtr(z.pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return Fail(iRc != 0 ? iRc : 1, 13, "ax_GetFaceSurfGeometryPtr");
        int bSelfInt = 0;
        // A failed test counts as self-intersecting: the free edges are then skipped rather than
        // projected onto a doubtful surface.
        z.bSkipFreeEdges = gm_CheckSelfIntSurf2(adTol, dTol0, pzSurface, &bSelfInt, nullptr) != 0 ? 1 : bSelfInt;
    }

    const FaceOfEdge* pzFullBoundary = nullptr;
    for (FaceOfEdge& z : vFace) {
        if (z.bForbid)
            continue;
        // Read for each face just before its own member runs, as the member of the first face may
        // have changed the body.
        if (const int iRc = ax_GetUvcNextInLoop(z.pzUvc, &z.pzNext); iRc != 0 || z.pzNext == nullptr)
            return Fail(iRc != 0 ? iRc : 1, 8, "ax_GetUvcNextInLoop");
        OneCurveMember pfOne = nullptr;
        PairMember pfPair = nullptr;
        // Keys without a case leave both members null, and the face is passed over in this loop.
        // The full-boundary key is one of them: such a face can only be healed in the pass after
        // the loop.
        switch (z.sKey) {
        case HL_FACE_KEY_PLANE: pfOne = mkHelPl1, pfPair = mkHelPl2; break;
        case HL_FACE_KEY_ANALYTIC: pfOne = mkHelAn1, pfPair = mkHelAn2; break;
        case HL_FACE_KEY_OFF_SIDE: pfOne = mkHelTr1, pfPair = mkHelTr2; break;
        case HL_FACE_KEY_SIDES: pfOne = mkHelTr1, pfPair = mkHelTr2; break;
        default: break;
        }
        // The first face in sorted order with either key is kept. One with the sides key still
        // gets its trimmed member below and may be healed again in the last pass. The pointer
        // stays valid because vFace no longer grows.
        if ((z.sKey == HL_FACE_KEY_SIDES || z.sKey == HL_FACE_KEY_FULL_BOUNDARY) && pzFullBoundary == nullptr)
            pzFullBoundary = &z;
        if (pfPair == nullptr)
            continue;
        Grow();
        if (const int iRc = Dispatch(adTol, z, pfOne, pfPair, vEdgeStatus.data(), vSurfStatus.data()))
            return Fail(iRc, 9, "healing member");
    }
    // The second face on its full boundary, after a face of another kind.
    if (pzFullBoundary != nullptr && pzFullBoundary != &vFace.front()) {
        // With the keys plane and then sides, the plane member, the trimmed member and this pass
        // run in turn. When the kept face is the first one, as when two permitted faces both have
        // the sides key, the pass is left out.
        Grow();
        if (const int iRc = Dispatch(adTol, *pzFullBoundary, nullptr, mkHelFu2, vEdgeStatus.data(), vSurfStatus.data()))
            return Fail(iRc, 9, "mkHelFu2");
    }
    return 0;
}
