/*
 * Looks up the faces on an edge, checks that the given face is one of them and returns the other.
 * The face array is copied into a vector and freed at once, so the later returns need no clean-up.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int sp_GetFaceNeighborAboutEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzNeighbor)
{
    static const char* const acName = "sp_GetFaceNeighborAboutEdge";
    if (pzFace == nullptr || pzEdge == nullptr || ppzNeighbor == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzNeighbor = nullptr;
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllFace");
    std::vector<AX_ELEMENT*> vpzFace;
    if (apzFace != nullptr && nFace > 0)
        vpzFace.assign(apzFace, apzFace + nFace);
    void* pv = apzFace;
    ax_free(&pv);
    // Tested before membership, so an edge of three faces gives 21 even for a face that is not on
    // it.
    if (vpzFace.size() > 2)
        return ax_Fail(acName, 21, "invalid num of linked faces");
    if (vpzFace.empty() || (vpzFace[0] != pzFace && (vpzFace.size() < 2 || vpzFace[1] != pzFace)))
        return ax_Fail(acName, 31, "the edge is not linked to the face");
    if (vpzFace.size() == 2)
        *ppzNeighbor = vpzFace[0] == pzFace ? vpzFace[1] : vpzFace[0];
    return 0;
}
