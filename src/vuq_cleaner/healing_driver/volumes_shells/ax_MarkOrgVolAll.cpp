/*
 * Stores the original-volume mark as an attribute created in the volume's body and related to the
 * volume, and answers later queries by counting such relations. Marking goes from the model to its
 * loaded bodies and on to their volumes through the list walks. It does not look for an earlier
 * mark, and the query treats one and several alike.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkOrgVolAll.h"

#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int ax_IsOrgVol(AX_ELEMENT* pzVolume)
{
    int nAttr = 0;
    // A failed query is a warning and reads as unmarked.
    if (ax_GetElmRelatedAttribute(pzVolume, AX_ATTR_ORG_VOLUME, &nAttr, nullptr) != 0) {
        ax_Warn("ax_IsOrgVol", 1, "ax_GetElmRelatedAttribute");
        return 0;
    }
    return nAttr > 0 ? 1 : 0;
}

int ax_MarkOrgVol(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "ax_MarkOrgVol";
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzVolume, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    AX_ELEMENT* pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
    // The new id must not meet one already used in the body: a largest id of 41 gives 42. A
    // failure here shares code 12 with the creation.
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
        return ax_Fail(acName, 12, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, AX_ATTR_ORG_VOLUME, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 12, "ax_CreateAttribute");
    if (ax_AttachAttribute(pzVolume, pzAttr) != 0) {
        // A mark related to nothing would only be noise in the body.
        ax_delatr(&pzAttr);
        return ax_Fail(acName, 13, "ax_AttachAttribute");
    }
    return 0;
}

int ax_MarkOrgVolInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_VOLUME, ax_MarkOrgVol, 0);
}

int ax_MarkOrgVolAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_MarkOrgVolInBody, 0);
}
