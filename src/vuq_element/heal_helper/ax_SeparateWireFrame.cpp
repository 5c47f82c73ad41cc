/*
 * Separates the edges and vertices listed at the top level of a mixed body from the rest, or
 * deletes them, depending on the mode. ax_SeparateWireFrame checks the input, does the deletions
 * and passes the separation on to st_SeparateWireFrame2. That takes one listing of the body and
 * uses it for both passes, edges to a "_WF" body and vertices to a "_PT" body, each placed like
 * the source by copied instances. After the edge pass, vertices shared with edges that stay behind
 * are split, so that the two bodies have no vertex in common there. The listing must therefore be
 * read before anything moves.
 */
#include "vuq_element/heal_helper/ax_SeparateWireFrame.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Name buffer of ax_GetBodyData and ax_GetInstanceData.
constexpr int kNameSize = 80;

// The top-level listing of a body, freed on every way out.
struct st_BodyListing {
    // The name is written into the fixed buffer, while the two arrays come from ax_GetBodyData and
    // are owned here. Entry i of acType is the type of entry i of apzElement.
    char acName[kNameSize] = {};
    int nElement = 0;
    char* acType = nullptr;
    AX_ELEMENT** apzElement = nullptr;

    st_BodyListing() = default;
    // A copy would free the same two arrays a second time.
    st_BodyListing(const st_BodyListing&) = delete;
    st_BodyListing& operator=(const st_BodyListing&) = delete;
    ~st_BodyListing()
    {
        // ax_free takes the address of a void pointer, so each array goes through pv.
        void* pv = acType;
        ax_free(&pv);
        pv = apzElement;
        ax_free(&pv);
    }
    // To be called once per object, as nothing here frees the arrays of an earlier call.
    int Read(_AX_BODY* pzBody) { return ax_GetBodyData(pzBody, acName, &nElement, &acType, &apzElement); }
    // Gives 0 when either array is missing, so a loop up to Size() may index both.
    int Size() const { return acType == nullptr || apzElement == nullptr ? 0 : nElement; }
};

// The vertex's uses on edges other than the moved ones go to a copy of the
// vertex made in the source body, when some but not all uses are such.
int st_SplitVertexByBody(AX_ELEMENT* pzVertex, const std::vector<AX_ELEMENT*>& vMoved, _AX_BODY* pzSource)
{
    static const char* const acName = "st_SplitVertexByBody";
    st_ElementArray zVxe;
    if (ax_GetVertexAllVxe(pzVertex, zVxe.Count(), zVxe.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetVertexAllVxe");
    // Collects the uses whose edge is not among the moved ones.
    std::vector<AX_ELEMENT*> vStay;
    for (int i = 0; i < zVxe.Size(); ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(zVxe[i], &pzEdge) != 0)
            return ax_Fail(acName, 2, "ax_GetVxeEdge");
        if (std::find(vMoved.begin(), vMoved.end(), pzEdge) == vMoved.end())
            vStay.push_back(zVxe[i]);
    }
    // With no such use the vertex simply goes with its edges, and with nothing but such uses no
    // moved edge needs it. Only a mixture needs a copy: of three uses with two on moved edges, one
    // goes to the copy and two stay on the original.
    if (vStay.empty() || static_cast<int>(vStay.size()) == zVxe.Size())
        return 0;

    // The copy is made in whichever body is current, so the source is made current for the call
    // and the former body is put back afterwards.
    _AX_BODY* pzCurrent = nullptr;
    if (ax_GetCurrentBody(&pzCurrent) != 0)
        return ax_Fail(acName, 3, "ax_GetCurrentBody");
    if (ax_SetCurrentBody(pzSource) != 0)
        return ax_Fail(acName, 4, "ax_SetCurrentBody");
    AX_ELEMENT* pzCopy = nullptr;
    const int iCopy = ax_CopyVertex(pzVertex, 0, nullptr, nullptr, &pzCopy);
    // Restored before the result of the copy is looked at, so that a failed copy does not leave
    // the source as the current body.
    const int iBack = ax_SetCurrentBody(pzCurrent);
    if (iCopy != 0 || pzCopy == nullptr)
        return ax_Fail(acName, 5, "ax_CopyVertex");
    if (iBack != 0)
        return ax_Fail(acName, 6, "ax_SetCurrentBody");
    // Each use leaves the old vertex's list before it enters that of the copy. The original is
    // never emptied by this, because vStay holds fewer than all its uses.
    for (AX_ELEMENT* pzVxe : vStay) {
        int fEmpty = 0;
        if (ax_RemoveFromList(pzVxe, AX_LIST_VERTEX_VXE, &fEmpty) != 0)
            return ax_Fail(acName, 7, "ax_RemoveFromList");
        if (ax_PushBack(pzVxe, pzCopy, AX_LIST_VERTEX_VXE) != 0)
            return ax_Fail(acName, 8, "ax_PushBack");
    }
    return 0;
}

int st_SplitVerticesByBody(const st_BodyListing& zListing, _AX_BODY* pzSource)
{
    static const char* const acName = "st_SplitVerticesByBody";
    std::vector<AX_ELEMENT*> vEdge;
    // The edges have already moved to the new body by now, but the listing was read earlier and
    // still names them.
    for (int i = 0; i < zListing.Size(); ++i)
        if (zListing.acType[i] == AX_TYPE_EDGE)
            vEdge.push_back(zListing.apzElement[i]);
    // Each vertex is taken once, however many moved edges share it. Three edges in an open chain
    // reserve 6 places and fill 4.
    std::vector<AX_ELEMENT*> vVertex;
    vVertex.reserve(2 * vEdge.size());
    for (AX_ELEMENT* pzEdge : vEdge) {
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) != 0)
            return ax_Fail(acName, 1, "ax_GetEdgeVertices");
        for (AX_ELEMENT* pzVertex : apzEnd)
            if (pzVertex != nullptr && std::find(vVertex.begin(), vVertex.end(), pzVertex) == vVertex.end())
                vVertex.push_back(pzVertex);
    }
    // The whole edge list is passed each time, since a vertex must know all moved edges to tell
    // which of its uses stay.
    for (AX_ELEMENT* pzVertex : vVertex)
        if (st_SplitVertexByBody(pzVertex, vEdge, pzSource) != 0)
            return ax_Fail(acName, 2, "st_SplitVertexByBody");
    return 0;
}

// A new body of the listed elements of one type code, named after the source
// with the suffix and placed by a copy of each source instance.
int st_CreateNewGroup(const st_BodyListing& zListing, const char* acSuffix, int iType,
                      const st_ElementArray& zInstance, _AX_BODY** ppzNew)
{
    static const char* const acName = "st_CreateNewGroup";
    *ppzNew = nullptr;
    // A source named "Part" gives "Part_WF" with the suffix for edges.
    const std::string strName = std::string(zListing.acName) + acSuffix;
    // The new body is handed out as soon as it exists, so the caller knows of it even if a later
    // step fails.
    _AX_BODY* pzNew = nullptr;
    if (ax_CreateGroup(-1, 0, nullptr, strName.c_str(), &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 1, "ax_CreateGroup");
    *ppzNew = pzNew;

    // All are taken out before any goes in, so that no element is attached
    // while a dependent it shares is still listed in the source.
    std::vector<AX_ELEMENT*> vMove;
    for (int i = 0; i < zListing.Size(); ++i)
        if (zListing.acType[i] == iType)
            vMove.push_back(zListing.apzElement[i]);
    for (AX_ELEMENT* pz : vMove)
        if (ax_DetachElementFromGroup(nullptr, pz) != 0)
            return ax_Fail(acName, 2, "ax_DetachElementFromGroup");
    for (AX_ELEMENT* pz : vMove)
        if (ax_AttachElementToGroup(pzNew, pz) != 0)
            return ax_Fail(acName, 3, "ax_AttachElementToGroup");

    // Only the count of top-level elements is asked for. A new body that is still empty after the
    // attaching is an error.
    int nTop = 0;
    if (ax_GetBodyData(pzNew, nullptr, &nTop, nullptr, nullptr) != 0)
        return ax_Fail(acName, 4, "ax_GetBodyData");
    if (nTop == 0)
        return ax_Fail(acName, 15, "no element was added to the group. check algorithm again");

    double dUnit = 1.0;
    if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
        return ax_Fail(acName, 5, "ax_GetModelUnit");
    // A source without instances gets a new body without instances.
    for (int i = 0; i < zInstance.Size(); ++i) {
        char acInstance[kNameSize] = {};
        // Entries 0 to 8 are passed on as read, 9 to 11 are divided by the model unit. With a unit
        // of 1000 a stored offset of 2500 is passed as 2.5 and becomes 2500 again on creation. A
        // unit of zero or less skips the division.
        double adPlacement[12] = {};
        if (ax_GetInstanceData(zInstance[i], nullptr, acInstance, adPlacement) != 0)
            return ax_Fail(acName, 6, "ax_GetInstanceData");
        // The placement is read as stored and scaled again on creation:
        // undo that so that the copy's matrix equals the source's.
        if (dUnit > 0.0)
            for (int k = 9; k < 12; ++k)
                adPlacement[k] /= dUnit;
        const std::string strInstance = std::string(acInstance) + acSuffix;
        AX_ELEMENT* pzCopy = nullptr;
        if (ax_CreateAssemblyInstance(-1, pzNew, strInstance.c_str(), adPlacement, &pzCopy) != 0)
            return ax_Fail(acName, 7, "ax_CreateAssemblyInstance");
        // The copy goes under the same parent as its source instance. If that has no parent, the
        // copy is left without one as well.
        AX_ELEMENT* pzParent = nullptr;
        if (ax_GetInstanceParent(zInstance[i], &pzParent) != 0)
            return ax_Fail(acName, 8, "ax_GetInstanceParents");
        if (pzParent != nullptr && ax_AttachAssemblyInstance(pzParent, pzCopy) != 0)
            return ax_Fail(acName, 9, "ax_AttachAssemblyInstance");
    }
    return 0;
}

// Works out from the numbers of edges and vertices which passes are needed, and reports each new
// body through pzResult.
int st_SeparateWireFrame2(_AX_BODY* pzBody, AX_SEPARATE_WIRE_FRAME_RESULT* pzResult)
{
    static const char* const acName = "st_SeparateWireFrame2";
    st_BodyListing zListing;
    if (zListing.Read(pzBody) != 0)
        return ax_Fail(acName, 1, "ax_GetBodyData");
    const int nAll = zListing.Size();
    int nEdge = 0, nVertex = 0;
    for (int i = 0; i < nAll; ++i) {
        if (zListing.acType[i] == AX_TYPE_EDGE)
            ++nEdge;
        else if (zListing.acType[i] == AX_TYPE_VERTEX)
            ++nVertex;
    }
    // Nothing is to be separated when the body has neither edges nor vertices at the top level, or
    // consists of one of the two kinds alone. An empty body ends here too.
    if (nEdge + nVertex == 0 || nEdge == nAll || nVertex == nAll)
        return 0;

    // Read once and used for both new bodies, so each is placed wherever the source is.
    st_ElementArray zInstance;
    if (ax_GetBodyInstances(pzBody, zInstance.Count(), zInstance.Out()) != 0)
        return ax_Fail(acName, 2, "ax_GetGroupAllInstances");

    // Edges stay in the source when it holds just edges and vertices: of 5 edges and 2 vertices
    // only the vertices move. With a volume besides, 8 elements in all, both kinds move and the
    // volume remains.
    if (nEdge > 0 && (nEdge + nVertex != nAll || nVertex == 0)) {
        _AX_BODY* pzWire = nullptr;
        const int iRc = st_CreateNewGroup(zListing, "_WF", AX_TYPE_EDGE, zInstance, &pzWire);
        // Stored ahead of the test of iRc, so a body made before a failure is still reported.
        pzResult->pzWireFrameBody = pzWire;
        if (iRc != 0)
            return ax_Fail(acName, 3, "st_CreateNewGroup");
        if (st_SplitVerticesByBody(zListing, pzBody) != 0)
            return ax_Fail(acName, 4, "st_SplitVerticesByBody");
    }
    // The listing is older than the split, so vertex copies made there are not in it and remain in
    // the source.
    if (nVertex > 0) {
        _AX_BODY* pzPoint = nullptr;
        const int iRc = st_CreateNewGroup(zListing, "_PT", AX_TYPE_VERTEX, zInstance, &pzPoint);
        pzResult->pzPointBody = pzPoint;
        if (iRc != 0)
            return ax_Fail(acName, 5, "st_CreateNewGroup");
    }
    return 0;
}

// Deletes every listed element; the first failure stops.
template <typename Delete>
int st_DeleteAll(int (*pfList)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pzBody, Delete fnDelete)
{
    // Returns 1 when the list cannot be read and 2 when a deletion fails; the caller turns these
    // into its own codes and messages.
    st_ElementArray z;
    if (pfList(pzBody, z.Count(), z.Out()) != 0)
        return 1;
    for (int i = 0; i < z.Size(); ++i) {
        // The delete function takes the address of a pointer, so it gets a local one and the array
        // entry is left alone.
        AX_ELEMENT* pz = z[i];
        if (pz != nullptr && fnDelete(&pz) != 0)
            return 2;
    }
    return 0;
}

} // namespace

int ax_SeparateWireFrame(unsigned int uMode, _AX_BODY* pzBody, AX_SEPARATE_WIRE_FRAME_RESULT* pzResult)
{
    static const char* const acName = "ax_SeparateWireFrame";
    // The caller's result is cleared before any check, so a refused call leaves two null bodies
    // there. pzResult may be null.
    AX_SEPARATE_WIRE_FRAME_RESULT zResult = {nullptr, nullptr};
    if (pzResult != nullptr)
        *pzResult = zResult;
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The test is a range, so it relies on the modes being numbered without gaps from the first to
    // the last.
    if (uMode < AX_SEPARATE_WIRE_FRAME || uMode > AX_SEPARATE_WIRE_FRAME_DELETE_ALL)
        return ax_Fail(acName, 2, "invalid switch");

    // Every mode except the plain separation first deletes the vertices found by
    // ax_GetAllIsoVertex. The separation below then reads the body afresh and no longer lists
    // them.
    if (uMode != AX_SEPARATE_WIRE_FRAME) {
        const int iRc = st_DeleteAll(ax_GetAllIsoVertex, pzBody, ax_delvtx);
        if (iRc != 0)
            return iRc == 1 ? ax_Fail(acName, 11, "ax_GetAllIsoVertex") : ax_Fail(acName, 12, "ax_delvtx");
    }
    // This mode ends after the deletions, so no new body is made and both results stay null.
    if (uMode == AX_SEPARATE_WIRE_FRAME_DELETE_ALL) {
        const int iRc = st_DeleteAll(ax_GetAllIsoEdge, pzBody, ax_deledg);
        if (iRc != 0)
            return iRc == 1 ? ax_Fail(acName, 13, "ax_GetAllIsoEdge") : ax_Fail(acName, 14, "ax_deledg");
        return 0;
    }

    // The result is copied out before the return code is tested, which lets the caller find bodies
    // made ahead of a failure.
    const int iRc = st_SeparateWireFrame2(pzBody, &zResult);
    if (pzResult != nullptr)
        *pzResult = zResult;
    if (iRc != 0)
        return ax_Fail(acName, 21, "st_SeparateWireFrame2");
    return 0;
}
