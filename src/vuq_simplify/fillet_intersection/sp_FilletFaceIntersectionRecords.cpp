/*
 * Allocates and releases the records of a fillet-face intersection. Releasing one record frees its
 * non-null members and zeroes it, so a repeated call finds nothing left to free. The array forms
 * do this for each element before they free the array itself. A group allocation that fails
 * halfway uses the same release path, which relies on the group having been zeroed first.
 */
#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_record.h"

#include <cstring>

namespace {

// Just the array of handles is freed, not the elements. Groups of capacity 0 or half allocated
// ones arrive with null arrays, so ax_free is called on null too.
void st_FreeArray(AX_ELEMENT*** papz)
{
    void* pv = *papz;
    ax_free(&pv);
    *papz = nullptr;
}

} // namespace

void sp_DestroyIntersectionGeometry(SP_INTERSECTION_GEOMETRY* pzGeom)
{
    if (pzGeom == nullptr)
        return;
    if (pzGeom->pzTrimmedCurve != nullptr)
        nwFreNbs(&pzGeom->pzTrimmedCurve);
    if (pzGeom->pzTracedCurve != nullptr)
        nwFreNbs(&pzGeom->pzTracedCurve);
    for (SP_INTERSECTION_SIDE& zSide : pzGeom->azSide) {
        if (zSide.pzSurface != nullptr)
            nfFreNbf(&zSide.pzSurface);
    }
    std::memset(pzGeom, 0, sizeof(*pzGeom));
}

void sp_DestroyIntersectionGeometryArray(int nGeom, SP_INTERSECTION_GEOMETRY** papzGeom)
{
    if (papzGeom == nullptr || *papzGeom == nullptr)
        return;
    for (int i = 0; i < nGeom; ++i)
        sp_DestroyIntersectionGeometry(&(*papzGeom)[i]);
    void* pv = *papzGeom;
    ax_free(&pv);
    *papzGeom = nullptr;
}

int sp_AllocRelatedFaceGroup(int32_t nCapacity, SP_RELATED_FACE_GROUP* pzGroup)
{
    if (pzGroup == nullptr || nCapacity < 0)
        return 1;
    std::memset(pzGroup, 0, sizeof(*pzGroup));
    if (nCapacity == 0)
        return 0;
    AX_ELEMENT** SP_RELATED_FACE_GROUP::*const apzMember[3] = {
        &SP_RELATED_FACE_GROUP::apzUvc, &SP_RELATED_FACE_GROUP::apzNeighborUvc,
        &SP_RELATED_FACE_GROUP::apzNeighborFace};
    for (auto pzMember : apzMember) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nCapacity), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr) {
            // If the second array fails, the first is freed here and the other two members are
            // still null.
            sp_FreeRelatedFaceGroup(pzGroup);
            return 2;
        }
        pzGroup->*pzMember = static_cast<AX_ELEMENT**>(pv);
    }
    // The capacity is set last, so a non-zero value means that all three arrays exist.
    pzGroup->nCapacity = nCapacity;
    return 0;
}

void sp_FreeRelatedFaceGroup(SP_RELATED_FACE_GROUP* pzGroup)
{
    if (pzGroup == nullptr)
        return;
    st_FreeArray(&pzGroup->apzUvc);
    st_FreeArray(&pzGroup->apzNeighborUvc);
    st_FreeArray(&pzGroup->apzNeighborFace);
    std::memset(pzGroup, 0, sizeof(*pzGroup));
}

void sp_FreeRelatedFaceGroupArray(int nGroup, SP_RELATED_FACE_GROUP** papzGroup)
{
    if (papzGroup == nullptr || *papzGroup == nullptr)
        return;
    for (int i = 0; i < nGroup; ++i)
        sp_FreeRelatedFaceGroup(&(*papzGroup)[i]);
    void* pv = *papzGroup;
    ax_free(&pv);
    *papzGroup = nullptr;
}
