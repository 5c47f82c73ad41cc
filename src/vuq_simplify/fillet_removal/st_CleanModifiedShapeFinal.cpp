/*
 * Cleans a body after its shape was changed: reversed faces and slivers lying in a single
 * neighbour are removed, acute connections repaired and self-intersecting loops divided, then the
 * first three steps run again over what the division made. Elements count as new when their id is
 * above a limit taken before the change. Each step of the driver runs in a guard that turns a
 * raised error into 99, and the driver logs a failed step and goes on. Separate entry points
 * delete face groups cut off from an edge, split shared fillet corner attributes and close loops
 * by merging vertices.
 */
#include "vuq_simplify/fillet_removal/st_CleanModifiedShapeFinal.h"

#include "vuq_simplify/fillet_removal/sp_CreateIntersectionCurve4Fillet.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectInFace.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_check/items/direction/ck_CheckDirectionItems.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceDir.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_AvoidSphereWithPoleAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/st_CheckSwitchOverride.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/edge_face_removal/ax_RepairAcuteConnectionOfFaces.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>
#include <vector>

namespace {

_AX_BODY* st_Body(AX_ELEMENT* pzBody)
{
    return reinterpret_cast<_AX_BODY*>(pzBody);
}

// Raises instead of returning an error, so it may be called only inside a guarded body, as are
// st_FacesOfEdge, st_RemoveWithFix and st_OtherFace.
int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t iId = -1;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

std::vector<AX_ELEMENT*> st_FacesOfEdge(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
}

// Neither caller reads the vector after this call, since its faces may be gone by then.
void st_RemoveWithFix(const char* acName, std::vector<AX_ELEMENT*>* pvpzFace)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    // A failed removal is only logged, under the caller's name, so the caller carries on with its
    // next step; a missing tolerance, in contrast, raises.
    if (ax_RemoveFacesWithFix(adTol, static_cast<int>(pvpzFace->size()), pvpzFace->data(), 0) != 0)
        ax_ErrorClear(acName, 1, "ax_RemoveFacesWithFix", __FILE__, __LINE__);
}

// The face across the uv curve's edge, null for a free edge.
AX_ELEMENT* st_OtherFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge)
{
    // The edge's list holds pzUvc itself as well, so that entry is passed over and the first other
    // use of the edge gives the face.
    for (AX_ELEMENT* pzOther : st_List(pzEdge, AX_LIST_EDGE_UVC, "ax_GetAllElement")) {
        if (pzOther == pzUvc)
            continue;
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcLoop(pzOther, &pzLoop) != 0 || ax_GetLoopFace(pzLoop, &pzFace) != 0)
            AX_RAISE("ax_GetLoopFace");
        return pzFace;
    }
    return nullptr;
}

// Within dAngleTol degrees of flat (0) or of folded back (180).
bool st_IsFlatOrFolded(double dAngle, double dAngleTol)
{
    // The angle comes in radians and the tolerance in degrees. For 3.1 radians, a is about 177.6,
    // which is 2.4 from folded back and passes with a tolerance of 3; 1.57 radians is about 90 and
    // fails.
    const double a = std::fabs(dAngle) * 180.0 / M_PI;
    return a <= dAngleTol || std::fabs(180.0 - a) <= dAngleTol;
}

} // namespace

// Returns 0 even when steps failed, as those are logged by number and cleared; 99 comes only from
// the reading of the ids between the rounds. zModified goes to both rounds, so the old faces it
// lists are tested twice.
int st_CleanModifiedShapeFinal(AX_ELEMENT* pzBody, double dTol, double dAngleTol, int32_t iEdgeIdMax,
                               int32_t iFaceIdMax, const SP_MODIFIED_FACE_SET& zModified)
{
    static const char* const acName = "st_CleanModifiedShapeFinal";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision(pzBody, iFaceIdMax) != 0)
            ax_ErrorClear(acName, 1, "st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision", __FILE__, __LINE__);
        if (st_RemoveEmbeddedFaceAllInBody(pzBody, dTol, dAngleTol, iFaceIdMax, zModified) != 0)
            ax_ErrorClear(acName, 2, "st_RemoveEmbeddedFaceAllInBody", __FILE__, __LINE__);
        if (st_RepairAcuteConnectionAroundNewEdgeAllInBody(pzBody, iEdgeIdMax) != 0)
            ax_ErrorClear(acName, 3, "st_RepairAcuteConnectionAroundNewEdgeAllInBody", __FILE__, __LINE__);
        // What the division of self-intersecting loops makes is new to the
        // second round.
        int32_t iEdgeNow = 0, iFaceNow = 0;
        // Read after the first round and before the division. If the largest face id is 120 here,
        // the second round takes faces from 121 on; read any later, the limits would hide what the
        // division made. Without them the second round has no meaning, so a failure raises.
        if (ax_GetBodyMaxElementIndex(st_Body(pzBody), AX_TYPE_EDGE, &iEdgeNow) != 0 ||
            ax_GetBodyMaxElementIndex(st_Body(pzBody), AX_TYPE_FACE, &iFaceNow) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        // Gets the limits from before the change, not the ones just read, so that edges made by
        // the change and by the first round's repairs are covered too.
        if (st_CleanSelfIntLoop4UpdatedFaceAllInBody(pzBody, iEdgeIdMax, iFaceIdMax) != 0)
            ax_ErrorClear(acName, 5, "st_CleanSelfIntLoop4UpdatedFaceAllInBody", __FILE__, __LINE__);
        if (st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision(pzBody, iFaceNow) != 0)
            ax_ErrorClear(acName, 6, "st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision", __FILE__, __LINE__);
        if (st_RemoveEmbeddedFaceAllInBody(pzBody, dTol, dAngleTol, iFaceNow, zModified) != 0)
            ax_ErrorClear(acName, 7, "st_RemoveEmbeddedFaceAllInBody", __FILE__, __LINE__);
        if (st_RepairAcuteConnectionAroundNewEdgeAllInBody(pzBody, iEdgeNow) != 0)
            ax_ErrorClear(acName, 8, "st_RepairAcuteConnectionAroundNewEdgeAllInBody", __FILE__, __LINE__);
        return 0;
    });
}

// Looks only at faces with an id above iFaceIdMax and at their first loop. The faces are gathered
// first and removed together, so the body is not changed while its face list is being walked.
int st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision(AX_ELEMENT* pzBody, int32_t iFaceIdMax)
{
    static const char* const acName = "st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vpzReversed;
        for (AX_ELEMENT* pzFace : st_List(pzBody, AX_LIST_BODY_FACE, "ax_GetAllElement")) {
            if (st_Id(pzFace) <= iFaceIdMax)
                continue;
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
                AX_RAISE("ax_GetFaceFirstLoop");
            if (pzLoop != nullptr && ax_IsReversedLoopInDividingSelfInt(pzLoop) == 1)
                vpzReversed.push_back(pzFace);
        }
        // Without a removal no face can have been turned by it, so the direction check over the
        // whole body is spared.
        if (vpzReversed.empty())
            return 0;
        st_RemoveWithFix(acName, &vpzReversed);
        // The removal may leave faces turned against their shell; the
        // direction check finds them. Its switch is the caller's again after.
        StCheckSwitchOverride zSwitch(AX_CHECK_FACE_DIR);
        // Save has to come before Set, or the value put back at the end would be the 1 set here.
        if (zSwitch.Save() != 0 || zSwitch.Set(1) != 0)
            AX_RAISE("ck_SetCheckSwitch");
        ck_CheckFaceDirInBody(pzBody);
        // The code of the direction check is not looked at, and what it left on the error stack is
        // dropped before the scan starts.
        erClear();
        if (ax_ScanErrorInBody(pzBody, AX_CHECK_FACE_DIR, ck_RepairFaceDir) != 0)
            AX_RAISE("ax_ScanErrorInBody");
        return 0;
    });
}

// Tests faces above iFaceIdMax and, whatever their id, those listed in zModified. All tests are
// done before the first removal, so each sliver is judged against the neighbours it has now.
int st_RemoveEmbeddedFaceAllInBody(AX_ELEMENT* pzBody, double dTol, double dAngleTol, int32_t iFaceIdMax,
                                   const SP_MODIFIED_FACE_SET& zModified)
{
    static const char* const acName = "st_RemoveEmbeddedFaceAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        const int32_t iBodyId = st_Id(pzBody);
        std::vector<AX_ELEMENT*> vpzEmbedded;
        for (AX_ELEMENT* pzFace : st_List(pzBody, AX_LIST_BODY_FACE, "ax_GetAllElement")) {
            const int32_t iId = st_Id(pzFace);
            // The set is keyed by body id and face id together. With a limit of 50, face 51 is
            // tested in any case, face 40 only if the pair of this body and 40 is listed.
            if (iId <= iFaceIdMax && zModified.count({iBodyId, iId}) == 0)
                continue;
            if (st_IsSliverFaceEmbeddedInSingleFace(dTol, dAngleTol, pzFace))
                vpzEmbedded.push_back(pzFace);
        }
        if (vpzEmbedded.empty())
            return 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Must be collected while the slivers still exist, as the neighbours are found through
        // them. A pole that cannot be moved is logged, and the removal is still tried.
        const std::vector<AX_ELEMENT*> vpzAround =
            st_Collect("ax_GetFacesAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetFacesAllConnectedFaces(static_cast<int>(vpzEmbedded.size()), vpzEmbedded.data(), 0, pn,
                                                    papz);
            });
        // The fix-up extends the neighbours; a sphere's pole in the way
        // would stop it.
        for (AX_ELEMENT* pzFace : vpzAround)
            if (ax_RotateSpherePole2SafeLocation(adTol, pzFace) != 0)
                ax_ErrorClear(acName, 1, "ax_RotateSpherePole2SafeLocation", __FILE__, __LINE__);
        st_RemoveWithFix(acName, &vpzEmbedded);
        return 0;
    });
}

// True when the sliver has one single neighbour across its long edges and meets it flat or folded
// back all along. Inside the guard 0 stands for yes, 1 for no and 99 for a failure, so a face that
// cannot be judged is kept rather than removed.
bool st_IsSliverFaceEmbeddedInSingleFace(double dTol, double dAngleTol, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_IsSliverFaceEmbeddedInSingleFace";
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        // One edge that must not change is enough to keep the face, since removing the face would
        // alter its edges. This is asked before the geometric tests.
        for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_CollectAllEdgeInFace(pzFace, pn, papz);
             })) {
            int bForbid = 0;
            if (ax_EdgeIsForbidChange(pzEdge, &bForbid) != 0)
                AX_RAISE("ax_EdgeIsForbidChange");
            if (bForbid != 0)
                return 1;
        }
        int bSliver = 0;
        if (ax_IsSliverFace(dTol, pzFace, &bSliver) != 0)
            AX_RAISE("ax_IsSliverFace");
        if (bSliver == 0)
            return 1;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Set by the first long edge with a face across it; each later one has to lead to the same
        // face.
        AX_ELEMENT* pzNeighbour = nullptr;
        for (AX_ELEMENT* pzUvc : st_Collect("ax_GetAllNonDegenUvcInLoop", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetAllNonDegenUvcInLoop(pzLoop, pn, papz);
             })) {
            // A negative length is how a failure is reported, so it has to be caught before the
            // comparison with dTol, which would take it for a short edge.
            const double dLength = sp_CalcUvc3DCurveLength(pzUvc);
            if (dLength < 0.0)
                AX_RAISE("sp_CalcUvc3DCurveLength");
            // Edges shorter than dTol, such as the narrow ends of a sliver, do not count;
            // otherwise the faces met there would pass for second neighbours.
            if (dLength < dTol)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            AX_ELEMENT* pzOther = st_OtherFace(pzUvc, pzEdge);
            // A free edge neither names a neighbour nor speaks against one, so the remaining edges
            // decide.
            if (pzOther == nullptr)
                continue;
            if (pzNeighbour == nullptr)
                pzNeighbour = pzOther;
            else if (pzOther != pzNeighbour)
                return 1;
            // The smallest and the largest angle along the edge both have to pass. With a
            // tolerance of 5 degrees, 1 and 4 pass, while 1 and 30 keep the face because the
            // surfaces part somewhere along the edge.
            double dMin = 0.0, dMax = 0.0;
            if (ax_CheckAngleBetweenSurfaces2(adTol, dAngleTol, pzEdge, &dMin, nullptr, nullptr, &dMax, nullptr,
                                              nullptr) != 0)
                AX_RAISE("ax_CheckAngleBetweenSurfaces2");
            if (!st_IsFlatOrFolded(dMin, dAngleTol) || !st_IsFlatOrFolded(dMax, dAngleTol))
                return 1;
        }
        // A sliver all of whose long edges are free lies in no face.
        return pzNeighbour != nullptr ? 0 : 1;
    });
    // The failure has been turned into a plain no, so its record must not stay behind for the
    // caller to find.
    if (iRc == 99)
        erClear();
    return iRc == 0;
}

// Only edges with an id above iEdgeIdMax are handed to the repair; faces without a new edge are
// not asked for.
int st_RepairAcuteConnectionAroundNewEdgeAllInBody(AX_ELEMENT* pzBody, int32_t iEdgeIdMax)
{
    static const char* const acName = "st_RepairAcuteConnectionAroundNewEdgeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The setting turns the whole step off, which counts as success.
        if (sp_GetCleanAcuteConnectedFaces() == 0)
            return 0;
        std::vector<AX_ELEMENT*> vpzNew;
        for (AX_ELEMENT* pzEdge : st_List(pzBody, AX_LIST_BODY_EDGE, "ax_GetAllElement"))
            if (st_Id(pzEdge) > iEdgeIdMax)
                vpzNew.push_back(pzEdge);
        if (ax_RepairAcuteConnectionOfFacesAroundEdges(static_cast<int>(vpzNew.size()), vpzNew.data()) != 0)
            AX_RAISE("ax_RepairAcuteConnectionOfFacesAroundEdges");
        return 0;
    });
}

// Faces are chosen by their edges, not by their own id: an old face bordering a new edge is tested
// as well, since its loops have changed.
int st_CleanSelfIntLoop4UpdatedFaceAllInBody(AX_ELEMENT* pzBody, int32_t iEdgeIdMax, int32_t /*iFaceIdMax*/)
{
    static const char* const acName = "st_CleanSelfIntLoop4UpdatedFaceAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        std::vector<AX_ELEMENT*> vpzFace;
        for (AX_ELEMENT* pzEdge : st_List(pzBody, AX_LIST_BODY_EDGE, "ax_GetAllElement")) {
            if (st_Id(pzEdge) <= iEdgeIdMax)
                continue;
            // A face with several new edges is entered once. If one new edge joins faces A and B
            // and another joins B and C, the list is A, B, C and each is tested a single time.
            for (AX_ELEMENT* pzFace : st_FacesOfEdge(pzEdge))
                if (std::find(vpzFace.begin(), vpzFace.end(), pzFace) == vpzFace.end())
                    vpzFace.push_back(pzFace);
        }
        if (vpzFace.empty())
            return 0;
        std::vector<int32_t> viId;
        for (AX_ELEMENT* pzFace : vpzFace) {
            int bFound = 0;
            // A failed test is logged and counts as nothing found, so it neither stops the other
            // faces nor sends this one to the division by itself.
            if (ck_CheckLoopSelfIntersectInFace(pzFace, dTol0, &bFound) != 0) {
                ax_ErrorClear(acName, 1, "ck_CheckLoopSelfIntersectInFace", __FILE__, __LINE__);
                bFound = 0;
            }
            // Loops crossing each other are looked for only when no single loop crosses itself, as
            // one finding is enough to have the face divided.
            if (bFound == 0 && ck_CheckLoopsIntersectInFace(pzFace, dTol0, 0, &bFound) != 0) {
                ax_ErrorClear(acName, 2, "ck_CheckLoopsIntersectInFace", __FILE__, __LINE__);
                bFound = 0;
            }
            if (bFound != 0)
                viId.push_back(st_Id(pzFace));
        }
        if (ax_DivideSelfIntFaceInBodyWithFilter(pzBody, 3, static_cast<int>(viId.size()), viId.data()) != 0)
            AX_RAISE("ax_DivideSelfIntFaceInBodyWithFilter");
        return 0;
    });
}

// Keeps the faces connected with the first face of the edge and deletes the others. An edge id not
// in the body, or an edge without faces, leaves the body as it is and returns 0. If a deletion
// fails the result is 99, and the faces deleted before it stay deleted.
int st_CleanIsolatedFaceGroups(AX_ELEMENT* pzBody, int32_t iEdgeId)
{
    static const char* const acName = "st_CleanIsolatedFaceGroups";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_SearchElementByIdInBody(st_Body(pzBody), AX_TYPE_EDGE, iEdgeId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            return 0;
        }
        const std::vector<AX_ELEMENT*> vpzFace = st_FacesOfEdge(pzEdge);
        if (vpzFace.empty())
            return 0;
        // Filled completely before the first deletion, so that deleting faces cannot change which
        // ones count as connected.
        std::set<AX_ELEMENT*> zGroup;
        if (st_CollectTopologicallyConnectedFaces(pzBody, vpzFace[0], &zGroup) != 0)
            AX_RAISE("st_CollectTopologicallyConnectedFaces");
        // With their edges and vertices: a cut-off group leaves no loose wire.
        for (AX_ELEMENT* pzFace : st_List(pzBody, AX_LIST_BODY_FACE, "ax_GetAllElement"))
            if (zGroup.count(pzFace) == 0 && ax_dlfcal(0, pzFace) != 0)
                AX_RAISE("ax_dlfcal");
        return 0;
    });
}

// Makes a corner attribute shared by several faces into one for each face. For faces A, B and C
// the shared one is deleted, and each face then gets its own unless it already has another.
// Attributes of other types are left alone. Without faces the attribute is just deleted.
int st_CleanOneFilletCornerAttr(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_CleanOneFilletCornerAttr";
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != SP_ATTR_TYPE_FILLET_CORNER)
        return 0;
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    const int iRc = ax_GetAttrRelatedElementType(pzAttr, AX_TYPE_FACE, &nFace, &apzFace);
    // On failure the count passed is 0, so no entry of the array is used; the code itself is
    // looked at just below.
    const std::vector<AX_ELEMENT*> vpzFace = st_Take(iRc == 0 ? nFace : 0, apzFace);
    if (iRc != 0)
        return ax_Fail(acName, 12, "ax_GetAttrRelatedElementType");
    if (vpzFace.size() == 1)
        return 0;
    // The faces were read above because they cannot be asked for once the attribute is gone. It
    // has to go before the loop, where the lookup could otherwise find it and no new one would be
    // made. Only the local pointer is passed, so the caller's own copy must not be used
    // afterwards.
    if (ax_delatr(&pzAttr) != 0)
        return ax_Fail(acName, 13, "ax_delatr");
    for (AX_ELEMENT* pzFace : vpzFace) {
        AX_ELEMENT* pzCorner = nullptr;
        // A failed lookup is logged and treated as no corner found, which leads to a new
        // attribute; only a failed creation ends the work, with the faces before it already done.
        if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0) {
            ax_ErrorClear(acName, 0, "sp_GetRelatedFilletCornerAttr", __FILE__, __LINE__);
            pzCorner = nullptr;
        }
        if (pzCorner == nullptr && sp_CreateFilletCornerAttr(pzFace, &pzCorner) != 0)
            return ax_Fail(acName, 14, "sp_CreateFilletCornerAttr");
    }
    return 0;
}

// A loop is closed topologically when a uv curve starts at the very vertex where the one before it
// ends. Vertices are compared as elements and no distance is measured, so the caller has to know
// that the ends belong together.
int st_RepairTopologicallyOpenLoopAtHeadOfUvc(AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC("st_RepairTopologicallyOpenLoopAtHeadOfUvc", 99, [&] {
        AX_ELEMENT* pzPrev = nullptr;
        if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
            AX_RAISE("ax_GetUvcPrevInLoop");
        AX_ELEMENT* pzHead = nullptr;
        AX_ELEMENT* pzTail = nullptr;
        // The head is asked of this uv curve and the tail of the previous one. If the previous
        // runs from A to B and this one from C to D, B and C are compared and merged.
        if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzHead, nullptr, nullptr, nullptr) != 0 ||
            ax_GetUvcInfoInLoop(pzPrev, nullptr, nullptr, nullptr, &pzTail, nullptr, nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop");
        // Ends that already share a vertex are left alone, so running this again on a closed loop
        // changes nothing.
        if (pzHead != pzTail && ax_mrgvtx(pzHead, &pzTail) != 0)
            AX_RAISE("ax_mrgvtx");
        return 0;
    });
}

// Each joint of the loop lies at the head of one uv curve, so going over the uv curves reaches all
// joints, including the one between the last and the first.
int st_RepairOpenLoopsOfLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAllByTable(pzLoop, AX_LIST_LOOP_UVC, st_RepairTopologicallyOpenLoopAtHeadOfUvc, 0);
}

// Goes over all loops of the face, inner ones as well as the outer, and hands back the code of the
// walk.
int st_RepairOpenLoopsOfFace(AX_ELEMENT* pzFace)
{
    return ax_DoForAllByTable(pzFace, AX_LIST_FACE_LOOP, st_RepairOpenLoopsOfLoop, 0);
}
