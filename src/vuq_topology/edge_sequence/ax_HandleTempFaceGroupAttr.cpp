/*
 * Makes temporary element groups as attributes, looks up the groups of an element, and copies a
 * face that goes on sharing geometry with its source. The public group makers all go through
 * st_CreateTempElementGroup; one returns a code, while the one-element forms let the exception
 * through. Steps report failure by throwing, and the guards give it the function's name. The face
 * copy depends on order: the mapping array is filled first, then the face is copied, and only then
 * are shell and attributes added.
 */
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// A macro rather than a function, so that __FILE__ and __LINE__ name the step that failed.
#define ST_FAIL(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

// Finds the body common to all the elements, makes one attribute in it and attaches that to each
// element in turn. A count of 0 or less returns null before the array is looked at, so the array
// may then be null.
AX_ELEMENT* st_CreateTempElementGroup(int nElement, AX_ELEMENT* const* apzElement)
{
    return KXU_GUARD("ax_CreateTempElementGroup", [&]() -> AX_ELEMENT* {
        if (nElement <= 0)
            return nullptr;
        KXU_ASSERT(apzElement != nullptr);
        _AX_BODY* pzBody = nullptr;
        // The attribute is created in a single body, so elements without a common one are turned
        // away before anything is made.
        if (ax_GetElementCommonBody(nElement, apzElement, &pzBody) != 0 || pzBody == nullptr)
            ST_FAIL("ax_GetElementBody");
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
            ST_FAIL("ax_MaxAttrIdBody");
        AX_ELEMENT* pzAttr = nullptr;
        // One above the highest attribute id in the body, so the new id is unused there: a highest
        // id of 7 gives 8.
        if (ax_CreateAttribute(iMaxId + 1, AX_TEMP_ELEMENT_GROUP, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
            ST_FAIL("ax_CreateAttribute");
        // A null element answers below zero: nothing to attach, not a failure.
        for (int i = 0; i < nElement; ++i)
            if (ax_AttachAttribute(apzElement[i], pzAttr) > 0)
                ST_FAIL("ax_AttachAttribute");
        return pzAttr;
    });
}

// Returns the id by value and turns a failing ax_getidx into a failed assertion, so callers have
// no code to test.
int32_t st_GetElemId(AX_ELEMENT* pzElem)
{
    return KXU_GUARD("st_GetElemId", [&] {
        int32_t iID = 0;
        KXU_ASSERT(0 == ax_getidx( pzElem, &iID ));
        return iID;
    });
}

// Frees an ax_calloc array on every way out.
struct st_ElementArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // Owns apz, so an instance should not be copied: both destructors would free the same array.
    ~st_ElementArray() { ax_free(reinterpret_cast<void**>(&apz)); }
};

} // namespace

// The form for callers that work with return codes: what is thrown inside comes out as 99. The
// output is assigned only on success, so after a failure it keeps the value it had before.
int ax_CreateTempElementGroup(int nElement, AX_ELEMENT* const* apzElement, AX_ELEMENT** ppzElemGroup)
{
    return KXU_GUARD_RC("ax_CreateTempElementGroup", 99, [&] {
        if (ppzElemGroup == nullptr)
            throw KxuRuntimeError("ppzElemGroup", __FILE__, __LINE__);
        *ppzElemGroup = st_CreateTempElementGroup(nElement, apzElement);
        return 0;
    });
}

AX_ELEMENT* Ax_CreateTempEdgeGroup(AX_ELEMENT* pzEdge)
{
    // The parameter's own address serves as an array of one, which is enough because it is read
    // only during the call.
    return st_CreateTempElementGroup(1, &pzEdge);
}

AX_ELEMENT* Ax_CreateTempFaceGroup(AX_ELEMENT* pzFace)
{
    return st_CreateTempElementGroup(1, &pzFace);
}

void Ax_GetTempElementGroup(AX_ELEMENT* pzElement, int* pnGroup, AX_ELEMENT*** pppzGroup)
{
    KXU_GUARD("Ax_GetTempElementGroup", [&] {
        // Only a code above zero counts as a failure; a negative one returns normally.
        if (ax_GetElmRelatedAttribute(pzElement, AX_TEMP_ELEMENT_GROUP, pnGroup, pppzGroup) > 0)
            ST_FAIL("ax_GetElmRelatedAttribute");
    });
}

AX_ELEMENT* Ax_CopyFaceAndCreateMappingArray(AX_ELEMENT* pzFace, AX_MAPPING_ARRAY* pzMapping, int bAddToShell,
                                             int bCopyAttributes)
{
    return KXU_GUARD("Ax_CopyFaceAndCreateMappingArray", [&] {
        KXU_ASSERT(pzMapping != nullptr);
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            ST_FAIL("ax_GetFaceTSur");
        st_GetElemId(pzTSur);
        // Entered as its own copy before ax_CopyFace runs, which makes the new face use the same
        // trimmed surface instead of a second one.
        pzMapping->Insert(AX_MAPPING_ARRAY::TSUR, pzTSur, pzTSur);

        st_ElementArray zEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.apz) != 0)
            ST_FAIL("ax_CollectAllEdgeInFace");
        for (int i = 0; i < zEdge.n; ++i) {
            AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
            if (ax_GetEdgeVertices(zEdge.apz[i], &apzVertex[0], &apzVertex[1]) != 0)
                ST_FAIL("ax_GetEdgeVertices");
            // A corner shared by two edges is entered once for each of them, with the same pair
            // both times: four edges round a quadrilateral give eight inserts for four vertices.
            // An edge may lack a vertex, and that end is skipped.
            for (AX_ELEMENT* pzVertex : apzVertex) {
                if (pzVertex == nullptr)
                    continue;
                st_GetElemId(pzVertex);
                pzMapping->Insert(AX_MAPPING_ARRAY::VERTEX, pzVertex, pzVertex);
            }
        }

        AX_ELEMENT* pzNew = nullptr;
        // Reads the pairs entered above, so the mapping has to be complete by now. The caller's
        // array is used directly and keeps its entries after the return.
        if (ax_CopyFace(pzFace, 0, nullptr, 0, pzMapping, &pzNew) != 0 || pzNew == nullptr)
            ST_FAIL("ax_CopyFace");

        AX_ELEMENT* pzTFace = nullptr;
        // A face without a shell use, or a lookup that returns a code, skips this block without an
        // error, and the copy stays outside any shell.
        if (bAddToShell && ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr) {
            int iDirection = 0;
            if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
                ST_FAIL("ax_GetTFaceDirection");
            AX_ELEMENT* pzShell = nullptr;
            if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
                ST_FAIL("ax_GetTFaceShell");
            // The source's direction is passed on, so the copy faces the same way in the shell as
            // the source does.
            if (ax_addtfc(pzNew, pzShell, iDirection, nullptr) != 0)
                ST_FAIL("ax_addtfc");
        }
        // Done last, when the copy is already in its shell; a failure here throws, and the caller
        // does not receive the new face.
        if (bCopyAttributes && ax_CopyNonAssemblyAttribute(pzFace, pzNew) != 0)
            ST_FAIL("ax_CopyNonAssemblyAttribute");
        return pzNew;
    });
}
