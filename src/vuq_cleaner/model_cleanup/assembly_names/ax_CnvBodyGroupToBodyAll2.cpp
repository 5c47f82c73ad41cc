/*
 * Splits body groups off into bodies of their own where nothing else uses their members. A walk
 * over the loaded bodies of the current model visits each body's groups; a group that passes the
 * member tests becomes a new body, which is given instances beside those of the source body, and
 * the group is then deleted. Vertices shared with edges that stay behind are duplicated before the
 * move. Bodies left empty are removed either at the end of each body's visit or once after the
 * whole walk, depending on the cleaning flag.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CnvBodyGroupToBodyAll2.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_GetBdyGrpData.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_RemoveEmptyInsAndAsm.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckAndRemoveEmptyBodyAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int ST_NAME_SIZE = 80;
// Both names and the "_" between them fit the 79 bytes of a body name.
const size_t ST_JOINED_NAME_MAX = 78;

// The list whose emptiness makes a member stand apart; -1 for a volume,
// -2 for a kind that keeps the group as it is.
int st_TestList(int iType)
{
    switch (iType) {
    case AX_TYPE_VERTEX:
        return AX_LIST_VERTEX_VXE;
    case AX_TYPE_EDGE:
        return AX_LIST_EDGE_UVC;
    case AX_TYPE_TSUR:
        return AX_LIST_TSUR_FACE;
    case AX_TYPE_FACE:
        return AX_LIST_FACE_TFACE;
    case AX_TYPE_VOLUME:
        return -1;
    default:
        return -2;
    }
}

// The members' handles and types, taken from the arrays the group data
// handed out.
struct GroupMembers {
    std::vector<AX_ELEMENT*> vpzMember;
    std::vector<char> vcType;
};

// A vertex of a moving edge that a staying edge also uses would end up in
// one body and be used from both: the staying uses get a copy of it in the
// source body.
int st_DuplicateSharedVertices(_AX_BODY* pzBody, const std::vector<AX_ELEMENT*>& vpzEdge)
{
    // Gathers the end vertices of the moving edges, then parts each vertex's VXE entries by
    // whether their edge is in vpzEdge. If moving edge A and staying edge B meet in V, B's entry
    // is rehung on a copy of V, and V is left with A's entry alone.
    static const char* const acName = "st_DuplicateSharedVertices";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vpzVertex;
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            AX_ELEMENT* apz[2] = {nullptr, nullptr};
            if (const int iRc = ax_GetEdgeVertices(pzEdge, &apz[0], &apz[1]))
                return st_StepFail(acName, 11, iRc, "ax_GetEdgeVertices");
            // A vertex can turn up twice, from an edge that closes on itself or from two moving
            // edges that meet; it is kept once. A null end is passed over.
            for (AX_ELEMENT* pz : apz)
                if (pz != nullptr && std::find(vpzVertex.begin(), vpzVertex.end(), pz) == vpzVertex.end())
                    vpzVertex.push_back(pz);
        }
        for (AX_ELEMENT* pzVertex : vpzVertex) {
            int nVxe = 0;
            AX_ELEMENT** ppzVxe = nullptr;
            const int iList = ax_GetVertexAllVxe(pzVertex, &nVxe, &ppzVxe);
            const std::vector<AX_ELEMENT*> vpzVxe = st_Take(nVxe, ppzVxe);
            if (iList != 0)
                return st_StepFail(acName, 12, iList, "ax_GetVertexAllVxe");
            std::vector<AX_ELEMENT*> vpzStaying;
            for (AX_ELEMENT* pzVxe : vpzVxe) {
                AX_ELEMENT* pzEdge = nullptr;
                if (const int iRc = ax_GetVxeEdge(pzVxe, &pzEdge))
                    return st_StepFail(acName, 13, iRc, "ax_GetVxeEdge");
                if (std::find(vpzEdge.begin(), vpzEdge.end(), pzEdge) == vpzEdge.end())
                    vpzStaying.push_back(pzVxe);
            }
            // Only moving edges use this vertex, so it can go with them and needs no copy.
            if (vpzStaying.empty())
                continue;
            AX_ELEMENT* pzCopy = nullptr;
            {
                // The inner block limits the change of current body to the copying; the list edits
                // below come after it.
                const vuq::KacRollbackCurrentBody zCurrent(pzBody);
                if (const int iRc = ax_CopyVertex(pzVertex, 0, nullptr, nullptr, &pzCopy))
                    return st_StepFail(acName, 14, iRc, "ax_CopyVertex");
            }
            // Each use leaves the old vertex's list before it enters the copy's. The loop runs
            // over vpzStaying and not over the vertex's own list, so removing entries does not
            // disturb it.
            for (AX_ELEMENT* pzUse : vpzStaying) {
                int bEmpty = 0;
                if (const int iRc = ax_RemoveFromList(pzUse, AX_LIST_VERTEX_VXE, &bEmpty))
                    return st_StepFail(acName, 15, iRc, "ax_RemoveFromList");
                if (const int iRc = ax_PushBack(pzUse, pzCopy, AX_LIST_VERTEX_VXE))
                    return st_StepFail(acName, 16, iRc, "ax_PushBack");
            }
        }
        return 0;
    });
}

}  // namespace

// Repeats each instance of the old body for the new one, with the same name, matrix and parent, so
// that the split-off geometry keeps its place wherever the old body appears. The old instances are
// left as they are. An old body without instances gives the new one none, with result 0.
int st_SetNewBodyIntoAssemblyTree(_AX_BODY* pzOldBody, _AX_BODY* pzNewBody)
{
    static const char* const acName = "st_SetNewBodyIntoAssemblyTree";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iList = ax_GetBodyInstances(pzOldBody, &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzInstance = st_Take(n, ppz);
    if (iList != 0)
        return st_StepFail(acName, 11, iList, "ax_GetBodyInstances");
    for (AX_ELEMENT* pzInstance : vpzInstance) {
        // The placement goes over as the stored 16 numbers: no unit or
        // layout conversion on the way.
        char acName80[ST_NAME_SIZE] = {0};
        double adMatrix[16];
        if (const int iRc = ax_GetInstanceData(pzInstance, nullptr, acName80, nullptr))
            return st_StepFail(acName, 12, iRc, "ax_GetInstanceData");
        if (const int iRc = ax_GetInstanceMatrix44(pzInstance, adMatrix))
            return st_StepFail(acName, 12, iRc, "ax_GetInstanceMatrix44");
        AX_ELEMENT* pzParent = nullptr;
        if (const int iRc = ax_GetInstanceParent(pzInstance, &pzParent))
            return st_StepFail(acName, 14, iRc, "ax_GetInstanceParent");
        AX_ELEMENT* pzNew = nullptr;
        if (const int iRc = ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(pzNewBody), acName80, nullptr,
                                                      &pzNew))
            return st_StepFail(acName, 13, iRc, "ax_CreateAssemblyInstance");
        if (const int iRc = ax_SetInstanceMatrix44(pzNew, adMatrix))
            return st_StepFail(acName, 13, iRc, "ax_SetInstanceMatrix44");
        // An instance that had no parent gets a counterpart without one.
        if (pzParent != nullptr)
            if (const int iRc = ax_AttachAssemblyInstance(pzParent, pzNew))
                return st_StepFail(acName, 14, iRc, "ax_AttachAssemblyInstance");
    }
    return 0;
}

// Result 0 covers two outcomes: the group was converted, or it was kept because a member is in use
// or of an unsuitable kind. *ppzNewBody tells them apart, being null for a kept group; the caller
// may pass null if it does not care. The member tests come before the first change, so a group
// that is turned down leaves the model untouched.
int st_CreateBodyIfIsolated(_AX_BODY* pzBody, int bAllowVolumes, AX_ELEMENT* pzGroup, _AX_BODY** ppzNewBody)
{
    static const char* const acName = "st_CreateBodyIfIsolated";
    if (ppzNewBody != nullptr)
        *ppzNewBody = nullptr;
    if (pzGroup == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    char acGroup[ST_NAME_SIZE] = {0};
    int n = 0;
    char* pcType = nullptr;
    AX_ELEMENT** ppz = nullptr;
    const int iData = ax_GetBodyGroupData(pzGroup, acGroup, &n, &pcType, &ppz);
    GroupMembers zMembers;
    // Handles and types are copied together or not at all, so index i means the same member in
    // both vectors.
    if (iData == 0 && n > 0 && pcType != nullptr && ppz != nullptr) {
        zMembers.vcType.assign(pcType, pcType + n);
        zMembers.vpzMember.assign(ppz, ppz + n);
    }
    // Both arrays are given up here, before the code is tested, so that no return further down has
    // to deal with them. The count of 0 for st_Take fits this: the members have been copied
    // already.
    void* pv = pcType;
    ax_free(&pv);
    st_Take(0, ppz);
    if (iData != 0)
        return st_StepFail(acName, 11, iData, "ax_GetBodyGroupData");
    char acBody[ST_NAME_SIZE] = {0};
    if (const int iRc = ax_GetBodyName(pzBody, acBody))
        return st_StepFail(acName, 12, iRc, "ax_GetBodyName");
    // "Frame" and "Bolts" give "Frame_Bolts". Lengths of 40 and 38 still join, to 79 bytes, which
    // with the zero fill the 80-byte buffers used for names here; 40 and 39 do not, and the
    // group's name is used alone.
    const std::string strName = std::strlen(acBody) + std::strlen(acGroup) <= ST_JOINED_NAME_MAX
                                    ? std::string(acBody) + "_" + acGroup
                                    : std::string(acGroup);
    std::vector<AX_ELEMENT*> vpzEdge;
    for (size_t i = 0; i < zMembers.vpzMember.size(); ++i) {
        const int iList = st_TestList(zMembers.vcType[i]);
        // One member of another kind keeps the whole group.
        if (iList == -2)
            return 0;
        // A volume has no list to test: it either goes along untested or, when volumes are not
        // allowed, holds back the whole group.
        if (iList == -1) {
            if (bAllowVolumes == 0)
                return 0;
            continue;
        }
        int nUse = 0;
        if (const int iRc = ax_GetAllElement(zMembers.vpzMember[i], iList, &nUse, nullptr))
            return st_StepFail(acName, 21, iRc, "ax_GetAllElement");
        // A use by another member of the same group counts too: a vertex listed together with the
        // edge that ends in it has an entry, so the group stays.
        if (nUse > 0)
            return 0;
        // Edges are only gathered here, as a later member may still turn the group down; their
        // vertices are dealt with once all members have passed.
        if (zMembers.vcType[i] == AX_TYPE_EDGE)
            vpzEdge.push_back(zMembers.vpzMember[i]);
    }
    if (!vpzEdge.empty())
        if (const int iRc = st_DuplicateSharedVertices(pzBody, vpzEdge))
            return st_StepFail(acName, 22, iRc, "st_DuplicateSharedVertices");
    // A group without members passes the loop as well and arrives here with a count of 0.
    _AX_BODY* pzNew = nullptr;
    if (const int iRc = ax_CreateGroup(-1, static_cast<int>(zMembers.vpzMember.size()), zMembers.vpzMember.data(),
                                       strName.c_str(), &pzNew))
        return st_StepFail(acName, 23, iRc, "ax_CreateGroup");
    // Needs the old body's instances, so it must run before the caller removes that body as empty.
    if (const int iRc = st_SetNewBodyIntoAssemblyTree(pzBody, pzNew))
        return st_StepFail(acName, 24, iRc, "st_SetNewBodyIntoAssemblyTree");
    // Set before the group is deleted, so the caller has the new body even when the deletion fails
    // with 25.
    if (ppzNewBody != nullptr)
        *ppzNewBody = pzNew;
    // The group goes last, once the new body exists and is placed. The call takes the address of a
    // pointer, so it gets a local one.
    AX_ELEMENT* pzAttr = pzGroup;
    if (const int iRc = ax_delatr(&pzAttr))
        return st_StepFail(acName, 25, iRc, "ax_delatr");
    return 0;
}

// Takes the list of groups once, before the loop, since converting a group deletes it. The first
// group that fails ends the visit, and the removal of empty bodies is then not reached.
int ax_CnvBodyGroupToBodyInBody(_AX_BODY* pzBody, int bRemoveEmptyBodies, int bAllowVolumes)
{
    static const char* const acName = "ax_CnvBodyGroupToBodyInBody";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iList = ax_GetAllBodyGroupInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzGroup = st_Take(n, ppz);
    if (iList != 0)
        return st_StepFail(acName, 11, iList, "ax_GetAllBodyGroupInBody");
    std::vector<_AX_BODY*> vpzBody;
    if (bRemoveEmptyBodies != 0) {
        vpzBody.reserve(vpzGroup.size() + 1);
        // The source body is a candidate too, as its groups may have held all it had. Without the
        // flag vpzBody stays empty and the last loop does nothing.
        vpzBody.push_back(pzBody);
    }
    for (AX_ELEMENT* pzGroup : vpzGroup) {
        _AX_BODY* pzNew = nullptr;
        if (const int iRc = st_CreateBodyIfIsolated(pzBody, bAllowVolumes, pzGroup, &pzNew))
            return st_StepFail(acName, 13, iRc, "st_CreateBodyIfIsolated");
        if (bRemoveEmptyBodies != 0 && pzNew != nullptr)
            vpzBody.push_back(pzNew);
    }
    // Empty bodies are looked for only after the last group, because the source body is needed
    // until then for its name, its instances and the vertex copies.
    for (_AX_BODY* pz : vpzBody) {
        _AX_BODY* pzRemoved = pz;
        if (const int iRc = ax_CheckAndRemoveEmptyBody(&pzRemoved, 0))
            return st_StepFail(acName, 21, iRc, "ax_CheckAndRemoveEmptyBody");
    }
    return 0;
}

int ax_CnvBodyGroupToBodyAll2(int bCleanModelAfterwards, int bAllowVolumes)
{
    static const char* const acName = "ax_CnvBodyGroupToBodyAll2";
    // The cleaning flag is turned round for the visits: with 1 they get 0 and leave empty bodies
    // to the single call at the end, with 0 they get 1 and each visit clears up after itself. So
    // (1, 0) is packed as {0, 0} and (0, 1) as {1, 1}.
    const int32_t aiData[2] = {bCleanModelAfterwards != 0 ? 0 : 1, bAllowVolumes};
    // A body may go during its own visit: the checking walk puts back as
    // current only a body the model still holds.
    const int iWalk = ax_DoForAllLoadedBodyInModelWithDataByTableCheckPB(
        ax_GetModel(),
        [](AX_ELEMENT* pzBody, int64_t lData) {
            // The callback captures nothing, so both flags reach it through lData, in the order
            // they were packed: removal first, volumes second.
            const int32_t* ai = st_UnpackStepData(lData);
            if (ai == nullptr)
                return ax_Fail("ax_CnvBodyGroupToBodyAll2", 1, "NULL pointer");
            return ax_CnvBodyGroupToBodyInBody(reinterpret_cast<_AX_BODY*>(pzBody), ai[0], ai[1]);
        },
        AX_WALK_GO_ON, st_PackStepData(aiData), AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
    if (iWalk != 0)
        return st_StepFail(acName, 11, iWalk, "ax_DoForAllLoadedBodyInModelWithDataByTableCheckPB");
    // Runs when the walk is over, so this removal does not take bodies away from under it.
    if (bCleanModelAfterwards != 0)
        if (const int iRc = ax_RemoveEmptyBody())
            return st_StepFail(acName, 12, iRc, "ax_RemoveEmptyBody");
    return 0;
}
