/*
 * Breaks faces of a body along one parameter direction, then their pieces along the other, and
 * spreads from a broken face to the neighbours that received new edges. The whole-body run
 * prepares the fillets, fixes the order of faces and starts a walk from each face not yet done;
 * the walk divides one face at a time and keeps its own stack. Faces are passed on by id, since a
 * broken face's pointer can no longer be used. A target set and a done set, shared by all walks of
 * a run, keep the division to the starting faces and to one attempt each.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceWithSingleFaceByDirectionAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_GetParameter4DividingFaceIntoSingleDirection.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_MarkNonFilletFace2BeNonFilletAllInBody.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACDividingAndPosition.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkAllFilletRelatedFacesInBody.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Two separate numberings: the TYPE values go with ids and highest-id queries, the LIST values
// with ax_GetAllElement. They must not be exchanged.
enum : int { ST_TYPE_EDGE = 2, ST_TYPE_FACE = 6, ST_LIST_BODY_EDGE = 9, ST_LIST_BODY_FACE = 12 };

const char* const ST_TOP_NAME = "st_DivideSFaceWithSingleFaceByDirectionTop";

// For steps the rest depends on: the raise ends in the nearest KXU_GUARD_RC, which returns its
// fallback value in place of iRc.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// For steps whose failure may be survived: a nonzero code is recorded under the caller's name, and
// the caller carries on.
void Logged(const char* acName, int iRc, const char* acCallee)
{
    if (iRc != 0)
        ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
}

AX_ELEMENT* st_FindFace(_AX_BODY* pzBody, int32_t iId)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, ST_TYPE_FACE, iId, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

// Breaks the face at the parameters of direction eDir; the pieces go to
// *pvPiece (none when the face stayed whole).
void st_Break(AX_ELEMENT* pzFace, int eDir, const std::vector<double>& vParam, std::vector<AX_ELEMENT*>* pvPiece)
{
    const int n = static_cast<int>(vParam.size());
    qfarr::ElementList zPiece;
    // The two directions differ only in which parameter list of ax_BreakFace2 is filled, the other
    // being passed as empty. A direction other than 0 or 1 raises before the body is touched.
    int iRc = 0;
    if (eDir == 0)
        iRc = ax_BreakFace2(pzFace, n, vParam.data(), 0, nullptr, &zPiece.n, zPiece.a.Out());
    else if (eDir == 1)
        iRc = ax_BreakFace2(pzFace, 0, nullptr, n, vParam.data(), &zPiece.n, zPiece.a.Out());
    else
        AX_RAISE("Failed to decide direction to divide");
    Must(iRc, "ax_BreakFace2");
    // Copied out because zPiece ends with this function.
    pvPiece->assign(zPiece.a.Get(), zPiece.a.Get() + zPiece.Count());
}

// One face of the division walk: its neighbours and the largest edge id
// before its break, and how far the walk has gone through them.
struct StVisit {
    // Ids in ascending order, taken before the break, when the face could still be asked for its
    // neighbours.
    std::vector<int32_t> vNeighbor;
    size_t nNext = 0;
    // The threshold for new edges: an id above it was made by this face's break or by something
    // after it.
    int32_t nMaxEdge = 0;
};

// Divides the face of the id. True, with *pzVisit filled, when the face was
// broken, so that its neighbours are to be visited; -1 through *piRc when
// there is no such face.
bool st_DivideOne(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int32_t iFaceId,
                  std::set<int32_t>* psetDone, StVisit* pzVisit, int* piRc)
{
    *piRc = 0;
    // Marked before the work begins, so that a face that is missing, fails or stays whole is not
    // tried again by a later walk.
    psetDone->insert(iFaceId);
    AX_ELEMENT* pzFace = st_FindFace(pzBody, iFaceId);
    if (pzFace == nullptr) {
        *piRc = -1;
        return false;
    }
    qfarr::ElementList zNeighbor;
    Must(ax_GetFaceAllConnectedFaces(pzFace, &zNeighbor.n, zNeighbor.a.Out()), "ax_GetFaceAllConnectedFaces");
    // A neighbour listed more than once, as when two edges are shared, is kept once, and the order
    // of visits follows the ids and not the list.
    std::set<int32_t> setNeighbor;
    for (int i = 0; i < zNeighbor.Count(); ++i) {
        int32_t iId = 0;
        if (ax_getidx(zNeighbor.a[i], &iId) == 0)
            setNeighbor.insert(iId);
    }
    int32_t nMaxEdge = 0;
    Must(ax_GetBodyMaxElementIndex(pzBody, ST_TYPE_EDGE, &nMaxEdge), "ax_GetBodyMaxElementIndex");
    Must(st_DivideSFaceWithSingleFaceByDirection(&pzFace, pzOpt), "st_DivideSFaceWithSingleFaceByDirection");
    // A pointer that is still set means the face stayed whole. No edge has changed then, so there
    // is no reason to go on to its neighbours.
    if (pzFace != nullptr)
        return false;
    pzVisit->vNeighbor.assign(setNeighbor.begin(), setNeighbor.end());
    pzVisit->nNext = 0;
    pzVisit->nMaxEdge = nMaxEdge;
    return true;
}

} // namespace

int st_DivideSFaceWithSingleFaceByDirectionTop(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                               int32_t iFaceId, const std::set<int32_t>& setTarget,
                                               std::set<int32_t>* psetDone)
{
    return KXU_GUARD_RC(ST_TOP_NAME, 99, [&] {
        AX_CHECK(pzBody != nullptr && psetDone != nullptr);
        // The walk goes depth first through the broken faces' neighbours in
        // the order a recursion would, on a stack of its own so that a long
        // chain of faces cannot exhaust the call stack.
        std::vector<StVisit> vStack(1);
        int iRc = 0;
        // The starting face has no guard of its own here: a raise in it ends the call with 99 and
        // a missing face gives -1. A face that stays whole ends the walk at once with 0.
        if (!st_DivideOne(pzBody, pzOpt, iFaceId, psetDone, &vStack.back(), &iRc))
            return iRc;
        while (!vStack.empty()) {
            // This reference is good only until the push_back at the end of the pass, which may
            // move the visits in memory.
            StVisit& zTop = vStack.back();
            if (zTop.nNext == zTop.vNeighbor.size()) {
                vStack.pop_back();
                continue;
            }
            // The position advances before the checks, so a neighbour that is passed over is not
            // met again in this visit and the loop comes to an end.
            const int32_t iId = zTop.vNeighbor[zTop.nNext++];
            const int32_t nMaxEdge = zTop.nMaxEdge;
            // Checked now and not when the neighbours were collected, because a deeper visit may
            // have divided this one in the meantime. Faces outside the target set, such as pieces
            // with new ids, are not walked into.
            if (setTarget.count(iId) == 0 || psetDone->count(iId) != 0)
                continue;
            AX_ELEMENT* const pzNeighbor = st_FindFace(pzBody, iId);
            // A neighbour is taken up only if a break has reached its boundary. With a highest
            // edge id of 40 before the break, a neighbour holding edge 41 is visited; one whose
            // edges all have ids up to 40 is skipped without being marked done, so it can still be
            // a start later.
            if (pzNeighbor == nullptr || !st_IsFaceWithNewEdge(pzNeighbor, nMaxEdge))
                continue;
            // A neighbour's failure is its own: logged under this name as a
            // nested call would, and the walk goes on.
            StVisit zVisit;
            // Declared outside the guarded call, so that it is still false, and nothing is pushed,
            // when that call raises.
            bool bBroken = false;
            const int iChild = KXU_GUARD_RC(ST_TOP_NAME, 99, [&] {
                int iRcChild = 0;
                bBroken = st_DivideOne(pzBody, pzOpt, iId, psetDone, &zVisit, &iRcChild);
                return iRcChild;
            });
            Logged(ST_TOP_NAME, iChild, ST_TOP_NAME);
            // The new visit becomes the top of the stack, so its neighbours come before the rest
            // of the present ones.
            if (bBroken)
                vStack.push_back(std::move(zVisit));
        }
        return 0;
    });
}

// Divides in the direction chosen for the face and then each piece in the other direction.
// *ppzFace is set to null once the face has been broken, which is how the walk learns of it;
// otherwise it is left as it was.
int st_DivideSFaceWithSingleFaceByDirection(AX_ELEMENT** ppzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_DivideSFaceWithSingleFaceByDirection";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzFace == nullptr)
            AX_RAISE("ppzFaceIn");
        AX_ELEMENT* const pzFace = *ppzFace;
        // Faces related to a fillet are kept whole and count as a success.
        if (IsFilletRelatedFace(pzFace))
            return 0;
        std::vector<double> vParam;
        int eDir = -1;
        // Passing -1 leaves the choice of direction to the callee, which gives it back in eDir.
        // The second pass below asks for a fixed direction and needs no answer.
        Must(st_GetParameter4DividingFaceIntoSingleDirection(pzFace, pzOpt, -1, &eDir, &vParam),
             "st_GetParameter4DividingFaceIntoSingleDirection");
        if (vParam.empty())
            return 0;
        // Works on the parameters in place. If it fails, the break still goes ahead with the
        // values as they then stand.
        Logged(acName,
               st_AdjustDividingParameter(pzFace, pzOpt, eDir, static_cast<int>(vParam.size()), vParam.data()),
               "st_AdjustDividingParameter");
        // An identification that is already there is kept, so that pieces go on naming the face
        // they first came from. A face without one names itself before it is broken.
        int32_t iStored = 0;
        if (ax_GetElementStoredId(pzFace, &iStored) != 0)
            ax_SetIndexAsIdentification(pzFace);
        std::vector<AX_ELEMENT*> vPiece;
        st_Break(pzFace, eDir, vParam, &vPiece);
        // A break that returns no pieces leaves the pointer alone, and the face counts as whole.
        if (!vPiece.empty())
            *ppzFace = nullptr;
        // Turns 0 into 1 and 1 into 0. Other values cannot get here, since st_Break has raised on
        // them.
        const int eOther = 1 - eDir;
        for (AX_ELEMENT* pzPiece : vPiece) {
            std::vector<double> vOther;
            const int iRc = st_GetParameter4DividingFaceIntoSingleDirection(pzPiece, pzOpt, eOther, nullptr, &vOther);
            // Concerns this piece alone: it stays as the first break left it, and the next piece
            // is tried.
            if (iRc != 0) {
                Logged(acName, iRc, "st_GetParameter4DividingFaceIntoSingleDirection");
                continue;
            }
            if (vOther.empty())
                continue;
            Logged(acName,
                   st_AdjustDividingParameter(pzPiece, pzOpt, eOther, static_cast<int>(vOther.size()), vOther.data()),
                   "st_AdjustDividingParameter");
            std::vector<AX_ELEMENT*> vSecond;
            st_Break(pzPiece, eOther, vOther, &vSecond);
        }
        return 0;
    });
}

// Relies on new edges getting ids above the highest one in use before. If the edges cannot be
// listed the answer is false, and the walk passes the face by.
bool st_IsFaceWithNewEdge(AX_ELEMENT* pzFace, int32_t nMaxEdge)
{
    return KXU_GUARD_RC("st_IsFaceWithNewEdge", false, [&] {
        qfarr::ElementList zEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, zEdge.a.Out()) != 0)
            return false;
        for (int i = 0; i < zEdge.Count(); ++i) {
            int32_t iId = 0;
            if (ax_getidx(zEdge.a[i], &iId) == 0 && iId > nMaxEdge)
                return true;
        }
        return false;
    });
}

int st_MarkEdgeBetweenFaceOfDifferentNormalAsSEdge(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("st_MarkEdgeBetweenFaceOfDifferentNormalAsSEdge", 99, [&] {
        AX_CHECK(pzBody != nullptr);
        qfarr::ElementList zEdge;
        Must(ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), ST_LIST_BODY_EDGE, &zEdge.n, zEdge.a.Out()),
             "ax_GetAllElement");
        for (int i = 0; i < zEdge.Count(); ++i) {
            qfarr::ElementList zFace;
            Must(ax_GetEdgeAllFace(zEdge.a[i], &zFace.n, zFace.a.Out()), "ax_GetEdgeAllFace");
            // Edges with one face, or with more than two, offer no single pair to compare and are
            // left unmarked.
            if (zFace.Count() != 2)
                continue;
            int aeAxis[2] = {-1, -1};
            bool bRead = true;
            // Stops after a first face that cannot be read, and the edge is then left as it is.
            for (int k = 0; k < 2 && bRead; ++k) {
                double adPnt[3], adBox[6];
                int iSign = 1;
                bRead = GetFacePlaneData(zFace.a[k], adPnt, adBox, &aeAxis[k], &iSign) == 0;
            }
            // The axis alone decides and the sign is ignored: normals along axes 0 and 2 mark the
            // edge, while two normals along axis 2 do not, even when they point opposite ways.
            if (bRead && aeAxis[0] != aeAxis[1])
                ax_MarkEdgeAsSEdge(zEdge.a[i]);
        }
        return 0;
    });
}

int st_DivideSFaceWithSingleFaceByDirectionAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_DivideSFaceWithSingleFaceByDirectionAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzOpt == nullptr)
            AX_RAISE("pzOpt");
        AX_CHECK(pzBody != nullptr);
        AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // The fillet preparation adjusts its options; the run's own options
        // stay the caller's, so the adjusted copy serves this step only.
        SP_APPROXIMATE_CUBOID_OPTION zOpt = *pzOpt;
        Logged(acName, st_CheckFillet4CuboidApproximationInitial(pzBodyElement, &zOpt),
               "st_CheckFillet4CuboidApproximationInitial");
        Logged(acName, st_AdjustDividingEdgeOfRevolutionSurfAllInBody(pzBodyElement, &zOpt),
               "st_AdjustDividingEdgeOfRevolutionSurfAllInBody");
        // Read after the preparation steps and before the first break, so that the attribute step
        // at the end takes as new just what was made from here on.
        int32_t nMaxEdge = 0, nMaxFace = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_TYPE_EDGE, &nMaxEdge), "ax_GetBodyMaxElementIndex");
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_TYPE_FACE, &nMaxFace), "ax_GetBodyMaxElementIndex");

        qfarr::ElementList zFace;
        Must(ax_GetAllElement(pzBodyElement, ST_LIST_BODY_FACE, &zFace.n, zFace.a.Out()), "ax_GetAllElement");
        // (length, id): longest first, and equal lengths by face id, so that
        // the run does not depend on the order the body lists its faces in.
        std::vector<std::pair<double, int32_t>> vFace;
        for (int i = 0; i < zFace.Count(); ++i) {
            ax_SetIndexAsIdentification(zFace.a[i]);
            int32_t iId = 0;
            // A face without a readable id is left out of the order and of the target set, so no
            // walk divides it.
            if (ax_getidx(zFace.a[i], &iId) != 0)
                continue;
            vFace.emplace_back(st_CalcSFaceBoundaryLength(zFace.a[i]), iId);
        }
        // With lengths 8, 12 and 8 for ids 7, 9 and 3 the order becomes 9, 3, 7. The id settles
        // ties, so the order is total as long as ids are unique.
        std::sort(vFace.begin(), vFace.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });

        ST_FILLET_RELATION_MAP zFillet;
        // Comes after the fillet preparation, whose adjusted options it uses, and before the
        // walks, in which fillet-related faces are kept whole.
        Must(st_MarkAllFilletRelatedFacesInBody(pzBody, &zOpt, &zFillet), "st_MarkAllFilletRelatedFacesInBody");

        // The target set is fixed before the first break, so pieces that get new ids are not
        // divided again. The done set grows across the walks.
        std::set<int32_t> setTarget, setDone;
        for (const auto& z : vFace)
            setTarget.insert(z.second);
        for (const auto& z : vFace) {
            // An earlier walk has already reached this face as a neighbour, and its id may no
            // longer have a face.
            if (setDone.count(z.second) != 0)
                continue;
            // A face that fails is logged and the run goes on with the next one.
            Logged(acName, st_DivideSFaceWithSingleFaceByDirectionTop(pzBody, &zOpt, z.second, setTarget, &setDone),
                   ST_TOP_NAME);
        }
        // Runs when the walks are over, so that edges made by the breaks are judged along with the
        // old ones.
        Logged(acName, st_MarkEdgeBetweenFaceOfDifferentNormalAsSEdge(pzBody),
               "st_MarkEdgeBetweenFaceOfDifferentNormalAsSEdge");
        Logged(acName, st_MarkNonFilletFace2BeNonFilletAllInBody(pzBody, &zOpt),
               "st_MarkNonFilletFace2BeNonFilletAllInBody");
        // Unlike the two steps before it, a failure here makes the whole run return 99, although
        // the faces have already been divided by then.
        Must(st_HandleAttributesOfAllNewEntitiesInBody(pzBody, &zOpt, nMaxEdge, nMaxFace, false),
             "st_HandleAttributesOfAllNewEntitiesInBody");
        return 0;
    });
}
