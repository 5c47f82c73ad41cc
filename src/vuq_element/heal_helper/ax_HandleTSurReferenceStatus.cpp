/*
 * Keeps a status of 0, 1 or 2 on a surface through the type of an attribute instead of a stored
 * value. Reading and writing share one search that stops at the first status mark. A change is
 * therefore a replacement: the old attribute is deleted and one of the other type is created and
 * attached. Status 0 is the absence of a mark, so setting it ends after the deletion.
 */
#include "vuq_element/heal_helper/ax_HandleTSurReferenceStatus.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_types.h"

namespace {

// Type 36 gives 1, type 37 gives 2 and other types give 0, which serves as "not a status mark" in
// the search.
int st_StatusOfType(int iType)
{
    return iType == AX_ATTR_TYPE_REFERENCE_STATUS_1 ? 1 : iType == AX_ATTR_TYPE_REFERENCE_STATUS_2 ? 2 : 0;
}

// The first status mark and its status (null and 0 without); 0, 11 or 12.
int st_FirstStatusMark(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzMark, int* piStatus)
{
    *ppzMark = nullptr;
    *piStatus = 0;
    st_ElementArray zAttr;
    // Attributes of any type are requested, so one pass finds either status type; unrelated ones
    // are skipped below.
    if (ax_GetElmRelatedAttribute(pzTSur, AX_ANY_ATTR_TYPE, zAttr.Count(), zAttr.Out()) != 0)
        return 11;
    for (int i = 0; i < zAttr.Size(); ++i) {
        int iType = 0;
        if (ax_GetAttrType(zAttr[i], &iType) != 0)
            return 12;
        if (st_StatusOfType(iType) != 0) {
            *ppzMark = zAttr[i];
            *piStatus = st_StatusOfType(iType);
            return 0;
        }
    }
    return 0;
}

} // namespace

int ax_GetTSurReferenceStatus(AX_ELEMENT* pzTSur, int* piStatus)
{
    static const char* const acName = "ax_GetTSurReferenceStatus";
    if (pzTSur == nullptr || piStatus == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzMark = nullptr;
    // piStatus is set to 0 at the start of the search, so it holds 0 after a failure as well.
    const int iRc = st_FirstStatusMark(pzTSur, &pzMark, piStatus);
    if (iRc != 0)
        return ax_Fail(acName, iRc, iRc == 11 ? "ax_GetElmRelatedAttribute" : "ax_GetAttrType");
    return 0;
}

int ax_SetTSurReferenceStatus(AX_ELEMENT* pzTSur, int iStatus)
{
    static const char* const acName = "ax_SetTSurReferenceStatus";
    if (pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Values such as 3 or -1 end here with 0, before the surface is read.
    if (iStatus != 0 && iStatus != 1 && iStatus != 2)
        return 0;
    AX_ELEMENT* pzMark = nullptr;
    int iOld = 0;
    // The plane test applies to setting 1 or 2. Removal skips it, so a mark can also be taken off
    // a surface that is not a plane.
    if (iStatus != 0) {
        NF_SURFACE* pzSrf = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSrf) != 0 || pzSrf == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(pzSrf, &iType) != 0)
            return ax_Fail(acName, 12, "ac_GetNbfType");
        if (iType != NF_TYPE_PLANE && iType != NF_TYPE_INFINITE_PLANE)
            return -1;
    }
    if (st_FirstStatusMark(pzTSur, &pzMark, &iOld) != 0)
        return ax_Fail(acName, 13, "ax_GetTSurReferenceStatus");
    // Covers an unchanged status as well as 0 on an unmarked surface; the present attribute keeps
    // its id.
    if (iOld == iStatus)
        return 0;
    // The old mark goes before the new one is made, so the surface does not carry two statuses.
    // After a failure in 21 to 24 it has neither.
    if (pzMark != nullptr && ax_delatr(&pzMark) != 0)
        return ax_Fail(acName, 14, "ax_delatr");
    if (iStatus == 0)
        return 0;
    // Going from 1 to 2 deletes the type 36 attribute above and creates one of type 37 here.
    const int iType = iStatus == 1 ? AX_ATTR_TYPE_REFERENCE_STATUS_1 : AX_ATTR_TYPE_REFERENCE_STATUS_2;
    AX_ELEMENT* pzAttr = nullptr;
    const vuq::st_NewMarkStep eStep = vuq::st_NewMark(pzTSur, iType, true, &pzAttr);
    if (eStep != vuq::st_NewMarkStep::None)
        return vuq::st_FailNewMark(acName, eStep, 21, 22, 23);
    if (ax_AttachAttribute(pzTSur, pzAttr) != 0) {
        ax_Fail(acName, 24, "ax_AttachAttribute");
        ax_delatr(&pzAttr);
        return 24;
    }
    return 0;
}
