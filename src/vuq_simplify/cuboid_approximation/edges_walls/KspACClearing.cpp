/*
 * Deletes a body's faces, edges and vertices, or strips marks and approximation ids from its
 * elements, in three passes that do not depend on each other. Each pass walks vectors filled by
 * st_Take rather than the kernel's own arrays. A list that cannot be read raises an exception,
 * which the guard turns into 99; 0 means the lists were read and walked.
 */
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/sp_ClearNoMergeEdge.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// A copy of a kernel array, freed at once, so that deleting the elements
// cannot disturb the walk.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    // ax_free takes the address of a void pointer, hence the local one. The caller's apz dangles
    // from here on and must not be used again.
    void* pv = apz;
    ax_free(&pv);
    return v;
}

std::vector<AX_ELEMENT*> st_All(AX_ELEMENT* pzBody, int iListType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzBody, iListType, &n, &apz) != 0)
        AX_RAISE("ax_GetAllElement");
    return st_Take(n, apz);
}

} // namespace

int st_ClearAllEntitiesInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("st_ClearAllEntitiesInBody", 99, [&] {
        // Faces go before the edges that bound them, and edges before their end vertices. Each
        // list is read only after the previous deletions, so it holds no element that went along
        // with them.
        for (AX_ELEMENT* pzFace : st_All(pzBody, AX_LIST_BODY_FACE))
            ax_delfac(0, pzFace);
        for (AX_ELEMENT* pzEdge : st_All(pzBody, AX_LIST_BODY_EDGE))
            ax_dlegal(pzEdge);
        // The loop variable is a copy, so whatever ax_delvtx writes through its address does not
        // reach the vector.
        for (AX_ELEMENT* pzVertex : st_All(pzBody, AX_LIST_BODY_VERTEX))
            ax_delvtx(&pzVertex);
        return 0;
    });
}

int st_ClearAllNoMergeEdgeAttrInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("st_ClearAllNoMergeEdgeAttrInBody", 99, [&] {
        for (AX_ELEMENT* pzEdge : st_All(pzBody, AX_LIST_BODY_EDGE))
            sp_ClearNoMergeEdge(pzEdge);
        return 0;
    });
}

int st_ClearStoredEntityIdInSBrepAll(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("st_ClearStoredEntityIdInSBrepAll", 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetBodyAllSEdge(pzBody, &n, &apz) != 0)
            AX_RAISE("ax_GetBodyAllSEdge");
        for (AX_ELEMENT* pzSEdge : st_Take(n, apz)) {
            // The same call clears S-edges, ST-edges and, further down, S-faces; plain faces have
            // their own.
            st_ClearSTEdgeEdgeIdInApxBody(pzSEdge);
            int nST = 0;
            AX_ELEMENT** apzST = nullptr;
            if (ax_GetSEdgeAllSTEdge(pzSEdge, &nST, &apzST) != 0)
                AX_RAISE("ax_GetSEdgeAllSTEdge");
            for (AX_ELEMENT* pzSTEdge : st_Take(nST, apzST))
                st_ClearSTEdgeEdgeIdInApxBody(pzSTEdge);
        }
        // The first array is already freed, so its count and pointer are reset before the next
        // query.
        n = 0;
        apz = nullptr;
        if (ax_GetBodyAllSFace(pzBody, &n, &apz) != 0)
            AX_RAISE("ax_GetBodyAllSFace");
        for (AX_ELEMENT* pzSFace : st_Take(n, apz))
            st_ClearSTEdgeEdgeIdInApxBody(pzSFace);
        for (AX_ELEMENT* pzFace : st_All(pzBody, AX_LIST_BODY_FACE))
            st_ClearFaceFaceIdInApxBody(pzFace);
        return 0;
    });
}
