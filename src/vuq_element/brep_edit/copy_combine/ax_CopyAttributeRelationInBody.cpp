/*
 * Carries the relations between attributes and elements over to a body copy, using the mapping
 * array that pairs originals with copies. Both entry points read the attribute's owner and its
 * related elements, then sort these by the body they lie in. One takes an original attribute and
 * attaches its copy to the copies of elements inside the owner body; the other takes the attribute
 * to be confined and swaps outside elements for their copies or drops them. The mapping array must
 * be filled beforehand, because what is not mapped gets no new relation.
 */
#include "vuq_element/brep_edit/copy_combine/ax_CopyAttributeRelationInBody.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// Both entry points share this numbering: 4 arises only when separating and 10 only when the
// copying call gets no mapping array, while 99 stands for an exception caught by the guard.
enum : int {
    AX_REL_RC_OWNER = 1,
    AX_REL_RC_RELATED = 2,
    AX_REL_RC_BODY = 3,
    AX_REL_RC_SEPARATE = 4,
    AX_REL_RC_NO_MAP = 10,
    AX_REL_RC_ATTACH = 21,
    AX_REL_RC_EXCEPTION = 99,
};

// The related elements with their type codes, freed on every way out.
struct st_Related {
    int n = 0;
    char* acType = nullptr;
    AX_ELEMENT** apz = nullptr;
    // The arrays belong to this struct, so an instance must not be copied: two destructors would
    // free the same memory. ax_free takes the address of a void pointer, hence the local pv.
    ~st_Related()
    {
        void* pv = acType;
        ax_free(&pv);
        pv = apz;
        ax_free(&pv);
    }
};

// The owner's body, null for another owner; false when the owner cannot
// be read. *pbModel tells a model attribute.
bool st_OwnerBody(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzBody, bool* pbModel)
{
    unsigned char ucType = 0;
    AX_ELEMENT* pzOwner = nullptr;
    if (ax_GetAttrOwner(pzAttr, &ucType, &pzOwner) != 0)
        return false;
    *pbModel = ucType == AX_TYPE_MODEL;
    *ppzBody = ucType == AX_TYPE_BODY ? pzOwner : nullptr;
    return true;
}

// The copy of a uv curve, which has no map of its own: the uv curve of the
// edge's copy that lies in the face's copy, told apart by its sense where
// the copied face uses the edge twice (a seam). Null when there is none.
AX_ELEMENT* st_CopyOfUvc(AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    int iDir = 0;
    // The order matters: the loop must be known before its face can be asked for, and the short
    // circuit keeps later calls from running after a failed one.
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetUvcLoop(pzUvc, &pzLoop) != 0 ||
        ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzEdge == nullptr || pzFace == nullptr ||
        ax_getdir(pzUvc, &iDir) != 0)
        return nullptr;
    AX_ELEMENT* pzEdgeCopy = pzMapping->Find(AX_MAPPING_ARRAY::EDGE, pzEdge);
    AX_ELEMENT* pzFaceCopy = pzMapping->Find(AX_MAPPING_ARRAY::FACE, pzFace);
    if (pzEdgeCopy == nullptr || pzFaceCopy == nullptr)
        return nullptr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzEdgeCopy, AX_LIST_EDGE_UVC, &n, &apz) != 0) {
        ax_free(reinterpret_cast<void**>(&apz));
        return nullptr;
    }
    // Matches are counted instead of taking the first hit. A seam gives two uv curves of opposite
    // sense in the face's copy, of which one has iDir, so nFound is 1; with 0 or 2 matches the
    // choice would be a guess and the result is null.
    AX_ELEMENT* pzFound = nullptr;
    int nFound = 0;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzCopyLoop = nullptr;
        AX_ELEMENT* pzCopyFace = nullptr;
        int iCopyDir = 0;
        if (ax_GetUvcLoop(apz[i], &pzCopyLoop) != 0 || ax_GetLoopFace(pzCopyLoop, &pzCopyFace) != 0 ||
            pzCopyFace != pzFaceCopy)
            continue;
        if (ax_getdir(apz[i], &iCopyDir) == 0 && iCopyDir == iDir) {
            pzFound = apz[i];
            ++nFound;
        }
    }
    ax_free(reinterpret_cast<void**>(&apz));
    return nFound == 1 ? pzFound : nullptr;
}

// The copy of a related element; null when its kind has no map or it was
// not copied.
AX_ELEMENT* st_CopyOf(AX_MAPPING_ARRAY* pzMapping, char cType, AX_ELEMENT* pzElement)
{
    // ax_LimitAttributeRelationInBody may pass a null mapping array, which here means that nothing
    // has a copy.
    if (pzMapping == nullptr)
        return nullptr;
    if (static_cast<unsigned char>(cType) == AX_TYPE_UVCRV)
        return st_CopyOfUvc(pzMapping, pzElement);
    AX_MAPPING_ARRAY::Kind eKind;
    if (!AX_MAPPING_ARRAY::KindOfType(static_cast<unsigned char>(cType), &eKind))
        return nullptr;
    return pzMapping->Find(eKind, pzElement);
}

} // namespace

int ax_CopyAttributeRelationInBody(AX_ELEMENT* pzAttr, AX_MAPPING_ARRAY* pzMapping)
{
    static const char* const acName = "ax_CopyAttributeRelationInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_REL_RC_EXCEPTION), [&] {
        if (pzMapping == nullptr)
            return ax_Fail(acName, AX_REL_RC_NO_MAP, "No mapping table");
        AX_ELEMENT* pzOwnerBody = nullptr;
        bool bModel = false;
        if (!st_OwnerBody(pzAttr, &pzOwnerBody, &bModel))
            return ax_Fail(acName, AX_REL_RC_OWNER, "ax_GetAttrOwner");
        if (bModel)
            return 0;
        // A missing copy is a normal outcome: st_CopyAttributeInBody calls this for every
        // attribute of the source, copied or not.
        AX_ELEMENT* pzAttrCopy = pzMapping->Find(AX_MAPPING_ARRAY::ATTRIBUTE, pzAttr);
        if (pzAttrCopy == nullptr)
            return 0;
        st_Related zRelated;
        if (ax_GetAttrRelatedElement(pzAttr, &zRelated.n, &zRelated.acType, &zRelated.apz) != 0)
            return ax_Fail(acName, AX_REL_RC_RELATED, "ax_GetAttrRelatedElement");
        for (int i = 0; i < zRelated.n && zRelated.apz != nullptr; ++i) {
            _AX_BODY* pzBody = nullptr;
            // A positive code is an error and ends the loop; a negative one, like a null body,
            // marks an element to skip.
            const int iRc = ax_GetElementBody(zRelated.apz[i], &pzBody);
            if (iRc > 0)
                return ax_Fail(acName, AX_REL_RC_BODY, "ax_GetElementBody");
            // For an attribute owned by something other than a body pzOwnerBody is null, so no
            // element passes this test and the copy gets no relations.
            if (iRc < 0 || pzBody == nullptr || pzBody != pzOwnerBody)
                continue;
            AX_ELEMENT* pzCopy = st_CopyOf(pzMapping, zRelated.acType[i], zRelated.apz[i]);
            // A negative code from ax_AttachAttribute does not count as a failure. Relations
            // attached for earlier elements stay if a later one fails.
            if (pzCopy != nullptr && ax_AttachAttribute(pzCopy, pzAttrCopy) > 0)
                return ax_Fail(acName, AX_REL_RC_ATTACH, "ax_AttachAttribute");
        }
        return 0;
    });
}

int ax_LimitAttributeRelationInBody(AX_ELEMENT* pzAttr, AX_MAPPING_ARRAY* pzMapping)
{
    static const char* const acName = "ax_LimitAttributeRelationInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_REL_RC_EXCEPTION), [&] {
        AX_ELEMENT* pzOwnerBody = nullptr;
        bool bModel = false;
        if (!st_OwnerBody(pzAttr, &pzOwnerBody, &bModel))
            return ax_Fail(acName, AX_REL_RC_OWNER, "ax_GetAttrOwner");
        if (bModel)
            return 0;
        st_Related zRelated;
        if (ax_GetAttrRelatedElement(pzAttr, &zRelated.n, &zRelated.acType, &zRelated.apz) != 0)
            return ax_Fail(acName, AX_REL_RC_RELATED, "ax_GetAttrRelatedElement");
        // The loop runs over the array fetched above, so separating and attaching do not disturb
        // the iteration.
        for (int i = 0; i < zRelated.n && zRelated.apz != nullptr; ++i) {
            _AX_BODY* pzBody = nullptr;
            const int iRc = ax_GetElementBody(zRelated.apz[i], &pzBody);
            if (iRc > 0)
                return ax_Fail(acName, AX_REL_RC_BODY, "ax_GetElementBody");
            // The test is the reverse of the one in the copying call. With a null pzOwnerBody
            // every element that has a body counts as outside and is separated.
            if (iRc < 0 || pzBody == nullptr || pzBody == pzOwnerBody)
                continue;
            // Called from st_CopyAttributeInBody, pzAttr is the new attribute, so a source face it
            // still points at gives way to that face's copy in the destination.
            AX_ELEMENT* pzCopy = st_CopyOf(pzMapping, zRelated.acType[i], zRelated.apz[i]);
            int bFound = 0;
            if (ax_SeparateAttribute(zRelated.apz[i], pzAttr, &bFound) != 0)
                return ax_Fail(acName, AX_REL_RC_SEPARATE, "ax_SeparateAttribute");
            if (pzCopy != nullptr && ax_AttachAttribute(pzCopy, pzAttr) > 0)
                return ax_Fail(acName, AX_REL_RC_ATTACH, "ax_AttachAttribute");
        }
        return 0;
    });
}
