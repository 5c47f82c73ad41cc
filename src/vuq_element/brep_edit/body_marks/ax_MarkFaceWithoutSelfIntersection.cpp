/*
 * Records on a face the level up to which it was checked for self-intersection, as an attribute
 * related to the face and its edges. Reading and marking both start by collecting the face's marks
 * and picking the one with the highest level; surplus marks are then deleted, so even the level
 * query changes the model. Marking creates a new attribute only when no existing level is high
 * enough. Failures are raised by the helpers and caught at the guard of each public function.
 */
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_SELFINT_RC_EXCEPTION = 99 };

const char* const s_acLevelKey = "$NoSelfIntLevel";

// A snapshot of the face's marks. iLevel has a meaning only when iBest is not -1, since 0 can also
// be a stored level.
struct st_LevelMarks {
    std::vector<AX_ELEMENT*> vAttr;
    int iBest = -1; // index into vAttr, -1 for none with a level
    int iLevel = 0;
};

// The face's marks and the one of the highest level; failures are thrown.
st_LevelMarks st_ReadMarks(AX_ELEMENT* pzFace)
{
    if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
        AX_RAISE("pzFace != 0");
    st_ElementArray zAttr;
    if (ax_GetElmRelatedAttribute(pzFace, AX_ATTR_TYPE_NO_SELF_INT_LEVEL, zAttr.Count(), zAttr.Out()) != 0)
        AX_RAISE("ax_GetElmRelatedAttribute");
    st_LevelMarks zMarks;
    for (int i = 0; i < zAttr.Size(); ++i) {
        mox::KxmAttribute* pzQox3 = nullptr;
        if (q3_GetAttributeQox3Attribute(zAttr[i], &pzQox3) != 0 || pzQox3 == nullptr)
            AX_RAISE("q3_GetAttributeQox3Attribute");
        // Added before the level is looked at, so a mark without a level is in the list too and is
        // deleted with the surplus ones.
        zMarks.vAttr.push_back(zAttr[i]);
        int32_t iLevel = 0;
        // The strict comparison keeps the first of equal levels: 1, 3, 3 gives index 1. The test
        // of iBest lets the first level found win even when it is 0 or less.
        if (pzQox3->GetIntegerProperty(mox::KxmPropertyKey(s_acLevelKey), &iLevel) &&
            (zMarks.iBest < 0 || iLevel > zMarks.iLevel)) {
            zMarks.iBest = static_cast<int>(zMarks.vAttr.size()) - 1;
            zMarks.iLevel = iLevel;
        }
    }
    return zMarks;
}

// Deletes every mark but the one at iKeep (-1: all).
void st_DeleteMarks(const st_LevelMarks& zMarks, int iKeep)
{
    for (int i = 0; i < static_cast<int>(zMarks.vAttr.size()); ++i) {
        if (i == iKeep)
            continue;
        // A copy, because the deletion takes the address of the handle and the snapshot is
        // constant.
        AX_ELEMENT* pzAttr = zMarks.vAttr[i];
        if (ax_delatr(&pzAttr) != 0)
            AX_RAISE("ax_delatr");
    }
}

// A new mark of the level on the face and its edges; on failure it is
// deleted again and the failure thrown.
void st_CreateMark(AX_ELEMENT* pzFace, int iLevel)
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetElementBody");
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        AX_RAISE("ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, AX_ATTR_TYPE_NO_SELF_INT_LEVEL, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        AX_RAISE("ax_CreateAttribute");
    // Holds the name of the first step that failed. The steps after it are skipped, so one cleanup
    // below serves them all and the raised text names the cause.
    const char* acFailed = nullptr;
    st_ElementArray zEdge;
    mox::KxmAttribute* pzQox3 = nullptr;
    if (ax_AttachAttribute(pzFace, pzAttr) != 0)
        acFailed = "ax_AttachAttribute";
    else if (ax_CollectAllEdgeInFace(pzFace, zEdge.Count(), zEdge.Out()) != 0)
        acFailed = "ax_CollectAllEdgeInFace";
    for (int i = 0; acFailed == nullptr && i < zEdge.Size(); ++i)
        if (ax_AttachAttribute(zEdge[i], pzAttr) != 0)
            acFailed = "ax_AttachAttribute";
    if (acFailed == nullptr && (q3_GetAttributeQox3Attribute(pzAttr, &pzQox3) != 0 || pzQox3 == nullptr))
        acFailed = "q3_GetAttributeQox3Attribute";
    if (acFailed != nullptr) {
        ax_delatr(&pzAttr);
        AX_RAISE(acFailed);
    }
    // The level is written last, on an attribute that is already related to the face and all
    // collected edges.
    pzQox3->SetIntegerProperty(mox::KxmPropertyKey(s_acLevelKey), iLevel);
}

} // namespace

int ax_GetCheckLevelOfSelfIntersectingLoop(AX_ELEMENT* pzFace)
{
    int iLevel = 0;
    const int iRc = KXU_GUARD_RC("ax_GetCheckLevelOfSelfIntersectingLoop", static_cast<int>(AX_SELFINT_RC_EXCEPTION),
                                 [&] {
                                     const st_LevelMarks zMarks = st_ReadMarks(pzFace);
                                     // With no level found iBest is -1, which deletes every mark:
                                     // marks without a level say nothing about the face.
                                     st_DeleteMarks(zMarks, zMarks.iBest);
                                     iLevel = zMarks.iBest < 0 ? 0 : zMarks.iLevel;
                                     return 0;
                                 });
    // The guard's code is dropped, so a caller cannot tell a bad handle from a face without a
    // mark.
    return iRc == 0 ? iLevel : 0;
}

int ax_MarkFaceWithoutSelfIntersection(AX_ELEMENT* pzFace, int iLevel)
{
    return KXU_GUARD_RC("ax_MarkFaceWithoutSelfIntersection", static_cast<int>(AX_SELFINT_RC_EXCEPTION), [&] {
        const st_LevelMarks zMarks = st_ReadMarks(pzFace);
        // Both conditions are needed: without a mark iLevel is 0, and a request for level 0 would
        // otherwise pass as already recorded. With marks 1 and 3, a request for 2 keeps the 3,
        // while a request for 4 goes on to create a new mark.
        if (zMarks.iBest >= 0 && zMarks.iLevel >= iLevel) {
            st_DeleteMarks(zMarks, zMarks.iBest);
            return 0;
        }
        // The new mark first, so that a failure leaves the old ones.
        st_CreateMark(pzFace, iLevel);
        // The snapshot was taken before the new mark existed, so deleting everything in it leaves
        // the new one.
        st_DeleteMarks(zMarks, -1);
        return 0;
    });
}

int ax_UnmarkFaceWithoutSelfIntersection(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_UnmarkFaceWithoutSelfIntersection", static_cast<int>(AX_SELFINT_RC_EXCEPTION), [&] {
        // Checked here because this function does not go through st_ReadMarks, which makes the
        // same check for the other two.
        if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
            AX_RAISE("pzFace != 0");
        if (ax_RemoveRelatedAttribute(pzFace, AX_ATTR_TYPE_NO_SELF_INT_LEVEL) != 0)
            AX_RAISE("ax_RemoveRelatedAttribute");
        return 0;
    });
}
