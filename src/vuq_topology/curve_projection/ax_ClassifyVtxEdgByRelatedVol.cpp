/*
 * Groups the vertex-edge uses of a vertex by shell or by volume through the same shared routine as
 * the UV curves of an edge. What it adds is the way from a use to its owner, by the edge and that
 * edge's first UV curve.
 */
#include "vuq_topology/curve_projection/ax_ClassifyVtxEdgByRelatedVol.h"

#include "vuq_topology/curve_projection/st_ClassifyByRelatedOwner.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_VertexEdgeUse.h"

namespace {

int st_OwnerOfVxe(AX_ELEMENT* pzVxe, ctopo::Owner eOwner, AX_ELEMENT** ppzOwner)
{
    *ppzOwner = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return 1;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
        return 1;
    // An edge without UV curves is no failure: the owner stays null with code 0, and the use is
    // left out of the groups instead of ending the whole call.
    return pzUvc == nullptr ? 0 : ctopo::OwnerOfUvc(pzUvc, eOwner, ppzOwner);
}

} // namespace

int ax_ClassifyVtxEdgByRelatedShl(AX_ELEMENT* pzVertex, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return ctopo::ClassifyByRelatedOwner("ax_ClassifyVtxEdgByRelatedShl", pzVertex, AX_LIST_VERTEX_VXE, st_OwnerOfVxe,
                                         ctopo::Owner::SHELL, pnGroup, ppnSize, pppzGroup);
}

int ax_ClassifyVtxEdgByRelatedVol(AX_ELEMENT* pzVertex, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return ctopo::ClassifyByRelatedOwner("ax_ClassifyVtxEdgByRelatedVol", pzVertex, AX_LIST_VERTEX_VXE, st_OwnerOfVxe,
                                         ctopo::Owner::VOLUME, pnGroup, ppnSize, pppzGroup);
}
