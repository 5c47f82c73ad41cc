/*
 * Groups the UV curves of an edge by shell or by volume. Both entry points hand the edge's list to
 * one shared routine and differ only in the name passed along and the kind of owner asked for.
 */
#include "vuq_topology/curve_projection/ax_ClassifyUvcByRelatedVol.h"

#include "vuq_topology/curve_projection/st_ClassifyByRelatedOwner.h"

#include "vuq_list/KliListType.h"

int ax_ClassifyUvcByRelatedShl(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return ctopo::ClassifyByRelatedOwner("ax_ClassifyUvcByRelatedShl", pzEdge, AX_LIST_EDGE_UVC, ctopo::OwnerOfUvc,
                                         ctopo::Owner::SHELL, pnGroup, ppnSize, pppzGroup);
}

int ax_ClassifyUvcByRelatedVol(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return ctopo::ClassifyByRelatedOwner("ax_ClassifyUvcByRelatedVol", pzEdge, AX_LIST_EDGE_UVC, ctopo::OwnerOfUvc,
                                         ctopo::Owner::VOLUME, pnGroup, ppnSize, pppzGroup);
}
