#include "vuq_topology/curve_projection/ax_ClassifyUvcByRelatedVol.h"

#include "vuq_topology/curve_projection/st_ClassifyByRelatedOwner.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"

namespace {

int st_OwnerOfUvc(AX_ELEMENT* pzUvc, ctopo::Owner eOwner, AX_ELEMENT** ppzOwner)
{
    *ppzOwner = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        return 1;
    if (pzLoop == nullptr)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        return 1;
    return pzFace == nullptr ? 0 : ctopo::OwnerOfFace(pzFace, eOwner, ppzOwner);
}

} // namespace

int ax_ClassifyUvcByRelatedShl(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return ctopo::ClassifyByRelatedOwner("ax_ClassifyUvcByRelatedShl", pzEdge, AX_LIST_EDGE_UVC, st_OwnerOfUvc,
                                         ctopo::Owner::SHELL, pnGroup, ppnSize, pppzGroup);
}

int ax_ClassifyUvcByRelatedVol(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup)
{
    return ctopo::ClassifyByRelatedOwner("ax_ClassifyUvcByRelatedVol", pzEdge, AX_LIST_EDGE_UVC, st_OwnerOfUvc,
                                         ctopo::Owner::VOLUME, pnGroup, ppnSize, pppzGroup);
}
