#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTVertex.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"


#include <vector>

using Util = vuq::KsbSbrepAccessorUtil;

namespace {

const char* const ST_INVALID_CONNECTION = "invalid connection type";

bool st_IsSbrepAttribute(const char* acName, AX_ELEMENT* pzAttr)
{
    int eType = 0;
    const int iRc = ax_GetAttrType(pzAttr, &eType);
    if (iRc != 0) {
        ax_ErrorClear(acName, iRc, "ax_GetAttrType", __FILE__, __LINE__);
        return false;
    }
    return ax_IsSbrepKind(eType);
}

void st_AddEdgeVertices(AX_ELEMENT* pzEdge, st_ElementIdSet* pset)
{
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    AX_SBREP_CALL("ax_GetEdgeVertices", ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
    pset->insert(pzStart);
    pset->insert(pzEnd);
}

// The B-rep vertices that bound the SVertex; false for geometry that has
// none to compare.
bool st_BoundingVertices(AX_ELEMENT* pzSVertex, st_ElementIdSet* pset)
{
    int eType = AX_SGEOM_TYPE_NONE;
    AX_SBREP_CALL("ax_GetSVertexGeometryType", ax_GetSVertexGeometryType(pzSVertex, &eType));
    switch (eType) {
    case AX_SGEOM_TYPE_FACE: {
        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_GetSVertexAllFace", ax_GetSVertexAllFace(pzSVertex, zFace.Count(), zFace.Out(), nullptr));
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        AX_SBREP_CALL("ax_GetBoundaryEdgesOfConnectedFaces",
                      ax_GetBoundaryEdgesOfConnectedFaces(zFace.Size(), zFace.Get(), zEdge.Count(), zEdge.Out()));
        for (int i = 0; i < zEdge.Size(); ++i)
            st_AddEdgeVertices(zEdge[i], pset);
        return true;
    }
    case AX_SGEOM_TYPE_EDGE: {
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        AX_SBREP_CALL("ax_GetSVertexAllEdge",
                      ax_GetSVertexAllEdge(pzSVertex, zEdge.Count(), zEdge.Out(), nullptr, nullptr, nullptr));
        for (int i = 0; i < zEdge.Size(); ++i)
            st_AddEdgeVertices(zEdge[i], pset);
        return true;
    }
    case AX_SGEOM_TYPE_VERTEX: {
        AX_ELEMENT* pzVertex = nullptr;
        AX_SBREP_CALL("ax_GetSVertexVertex", ax_GetSVertexVertex(pzSVertex, &pzVertex));
        if (pzVertex != nullptr)
            pset->insert(pzVertex);
        return true;
    }
    default:
        return false;
    }
}

const char* st_EndKey(int eConnection)
{
    if (eConnection == AX_CON_START)
        return AX_SBREP_KEY_STVERTEX_START;
    if (eConnection == AX_CON_END)
        return AX_SBREP_KEY_STVERTEX_END;
    AX_RAISE(ST_INVALID_CONNECTION);
}

} // namespace

int ax_CheckTwoSVerticesContiguity(AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1, int* pbIsContiguous)
{
    return AX_SBREP_GUARD("ax_CheckTwoSVerticesContiguity", [&] {
        KXU_CHECK(0 != pzSVertex0);
        KXU_CHECK(0 != pzSVertex1);
        KXU_CHECK(0 != pbIsContiguous);
        *pbIsContiguous = 0;
        if (pzSVertex0 == pzSVertex1)
            AX_RAISE("two s-vertex are identical");
        st_ElementIdSet aset[2];
        if (!st_BoundingVertices(pzSVertex0, &aset[0]) || !st_BoundingVertices(pzSVertex1, &aset[1]))
            return AX_SBREP_RC_OK;
        for (AX_ELEMENT* pzVertex : aset[0])
            if (aset[1].count(pzVertex) != 0) {
                *pbIsContiguous = 1;
                break;
            }
        return AX_SBREP_RC_OK;
    });
}

int ax_DeleteAllSbrepElementsInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_DeleteAllSbrepElementsInBody";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(pzBody != 0);
        char cType = 0;
        AX_SBREP_CALL("ax_GetElementType", ax_GetElementType(pzBody, &cType));
        KXU_CHECK(static_cast<unsigned char>(cType) == AX_BODY_TYPE);
        _AX_BODY* pzAxBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody));
        st_SbrepBlock<AX_ELEMENT*> zAttr;
        AX_SBREP_CALL("ax_GetBodyAllAttribute", ax_GetBodyAllAttribute(pzAxBody, zAttr.Count(), zAttr.Out()));
        for (int i = 0; i < zAttr.Size(); ++i) {
            AX_ELEMENT* pzAttr = zAttr[i];
            if (st_IsSbrepAttribute(acName, pzAttr))
                AX_SBREP_CALL("ax_delatr", ax_delatr(&pzAttr));
        }
        return AX_SBREP_RC_OK;
    });
}

int ax_DetachBrepElementFromRelatedSBrepElement(AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_DetachBrepElementFromRelatedSBrepElement";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(pzElement != 0);
        st_SbrepBlock<AX_ELEMENT*> zAttr;
        AX_SBREP_CALL("ax_GetElmRelatedAttribute",
                      ax_GetElmRelatedAttribute(pzElement, -1, zAttr.Count(), zAttr.Out()));
        for (int i = 0; i < zAttr.Size(); ++i)
            if (st_IsSbrepAttribute(acName, zAttr[i]))
                AX_SBREP_CALL("ax_SeparateAttribute", ax_SeparateAttribute(pzElement, zAttr[i], nullptr));
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSEdgeSVertex(AX_ELEMENT* pzSEdge, int eConnection, AX_ELEMENT** ppzSTVertex, AX_ELEMENT** ppzSVertex)
{
    return AX_SBREP_GUARD("ax_GetSEdgeSVertex", [&] {
        KXU_CHECK(0 != pzSEdge);
        const char* acKey = st_EndKey(eConnection);
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        AX_ELEMENT* pzSTVertex = Util::GetSbrepChild(pzSEdge, acKey, AX_STVERTEX);
        AX_ELEMENT* pzSVertex = nullptr;
        if (pzSTVertex != nullptr)
            AX_SBREP_CALL("ax_GetSTVertexSVertex", ax_GetSTVertexSVertex(pzSTVertex, &pzSVertex));
        if (ppzSTVertex != nullptr)
            *ppzSTVertex = pzSTVertex;
        if (ppzSVertex != nullptr)
            *ppzSVertex = pzSVertex;
        return AX_SBREP_RC_OK;
    });
}

int ax_InsertDegenSEdgeBetweenSVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzSVertexStart, AX_ELEMENT* pzSVertexEnd,
                                        AX_ELEMENT** ppzDegenSEdge)
{
    static const char* const acName = "ax_InsertDegenSEdgeBetweenSVertices";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzSVertexStart);
        KXU_CHECK(0 != pzSVertexEnd);
        KXU_CHECK(0 != ppzDegenSEdge);
        AX_ELEMENT* pzSEdge = nullptr;
        AX_SBREP_CALL("ax_CreateEmptySEdge", ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_NONE, &pzSEdge));
        const char* acFailed = ax_UpdateSEdgeDegenerated(pzSEdge) != 0                   ? "ax_UpdateSEdgeDegenerated"
                               : ax_SetSEdgeStartSVertex(pzSEdge, pzSVertexStart) != 0 ? "ax_SetSEdgeStartSVertex"
                               : ax_SetSEdgeEndSVertex(pzSEdge, pzSVertexEnd) != 0     ? "ax_SetSEdgeEndSVertex"
                                                                                       : nullptr;
        if (acFailed != nullptr) {
            // A bridge that does not bridge is taken away again.
            if (ax_DeleteSEdge(1, 1, 1, 0, &pzSEdge) != 0)
                ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_DeleteSEdge", __FILE__, __LINE__);
            AX_RAISE(acFailed);
        }
        *ppzDegenSEdge = pzSEdge;
        return AX_SBREP_RC_OK;
    });
}

int ax_SetSEdgeSVertex(AX_ELEMENT* pzSEdge, int eConnection, AX_ELEMENT* pzSVertex)
{
    return AX_SBREP_GUARD("ax_SetSEdgeSVertex", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pzSVertex);
        st_EndKey(eConnection);
        if (eConnection == AX_CON_START)
            AX_SBREP_CALL("ax_SetSEdgeStartSVertex", ax_SetSEdgeStartSVertex(pzSEdge, pzSVertex));
        else
            AX_SBREP_CALL("ax_SetSEdgeEndSVertex", ax_SetSEdgeEndSVertex(pzSEdge, pzSVertex));
        return AX_SBREP_RC_OK;
    });
}
