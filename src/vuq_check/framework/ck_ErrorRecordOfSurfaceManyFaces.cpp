/*
 * Writes and reads the record that a trimmed surface carries more than one face. The setter reads
 * every record of this type in the surface's body through the getter and stops with 0 when one
 * already names the surface; otherwise it creates an attribute and attaches it to the surface. The
 * getter leaves type and count to a shared reader and writes its output only on success.
 */
#include "vuq_check/framework/ck_ErrorRecordOfSurfaceManyFaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_ErrorRecordElements.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfaceManyFaces(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorSurfaceManyFaces";
    _AX_BODY* pzBody = nullptr;
    if (pzTSur == nullptr || ax_GetElementBody(pzTSur, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 1, "ax_GetElementBody");
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_CHECK_SURFACE_MANY_FACES, &nAttr, zAttr.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetAllAttributeTypeOwner");
    for (int i = 0; i < nAttr && zAttr.Get() != nullptr; ++i) {
        AX_ELEMENT* pzHeld = nullptr;
        // An unreadable record ends the search, because the surface it stands for cannot be told
        // and a second record might follow.
        if (ck_GetErrorInfoSurfaceManyFaces(zAttr[static_cast<size_t>(i)], &pzHeld) != 0)
            return ax_Fail(acName, 1, "ck_GetErrorInfoSurfaceManyFaces");
        if (pzHeld == pzTSur)
            return 0;
    }
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        iMaxId = 0;
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, AX_CHECK_SURFACE_MANY_FACES, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 2, "ax_CreateAttribute");
    if (ax_AttachAttribute(pzTSur, pzAttr) != 0) {
        // A record left without its surface would make the getter fail, and with it each later
        // search in this body.
        ax_delatr(&pzAttr);
        return ax_Fail(acName, 3, "ax_AttachAttribute");
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

int ck_GetErrorInfoSurfaceManyFaces(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ck_GetErrorInfoSurfaceManyFaces";
    if (ppzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* apz[1] = {nullptr};
    if (const int iRc = st_ReadRecordElements(acName, pzAttr, AX_CHECK_SURFACE_MANY_FACES,
                                              {StRecordPlace{AX_TYPE_TSUR, 23, 24}}, false, apz))
        return iRc;
    *ppzTSur = apz[0];
    return 0;
}
