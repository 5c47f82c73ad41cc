#include "vuq_element/heal_helper/ax_CreateBodyForVolume.h"

#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/qox3_interface/ax_MoveAttributeToBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace {

enum : int { AX_BODY_NAME_SIZE = 80 };

// A new body of the next free id, named like pzNamedAfter; the current
// body is left as it was.
int st_CreateNewBody(_AX_BODY* pzNamedAfter, _AX_BODY** ppzNew)
{
    static const char* const acName = "st_CreateNewBody";
    vuq::KelKeepCurrentBody zKeep;
    int iMax = 0;
    if (ax_mxbdid(&iMax) != 0)
        return ax_Fail(acName, 1, "ax_mxbdid");
    char acBodyName[AX_BODY_NAME_SIZE] = {};
    if (ax_GetBodyName(pzNamedAfter, acBodyName) != 0)
        return ax_Fail(acName, 2, "ax_GetBodyName");
    _AX_BODY* pzNew = nullptr;
    if (ax_addbdy(iMax + 1, -1, -1, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 3, "ax_addbdy");
    *ppzNew = pzNew;
    if (ax_SetBodyName(pzNew, acBodyName) != 0)
        return ax_Fail(acName, 4, "ax_SetBodyName");
    return 0;
}

// Whether the volume carries a name at all (a nameless one keeps the
// body's name).
bool st_HasName(AX_ELEMENT* pzVolume)
{
    const mox::KxmSmartPtr<mox::KxmElement> pz = vuq::st_BrepAnyOf<mox::KxmElement>(pzVolume);
    if (pz.IsNull())
        return false;
    int nLength = 0, bFound = 0;
    st_brep::GetName(pz, 0, &nLength, nullptr, &bFound);
    return bFound != 0;
}

// Undoes what a failed call made: the element goes back to its body, with
// its attributes, and the new body is deleted.
class st_NewBodyGuard {
public:
    st_NewBodyGuard(AX_ELEMENT* pzElement, _AX_BODY* pzSource) : m_pzElement(pzElement), m_pzSource(pzSource) {}
    ~st_NewBodyGuard()
    {
        if (m_pzNew == nullptr)
            return;
        if (m_bMoving) {
            ax_DetachElementFromGroup(m_pzNew, m_pzElement);
            ax_AttachElementToGroup(m_pzSource, m_pzElement);
            ax_MoveBodyAttributeByElement(m_pzElement, m_pzSource);
        }
        // The body is deleted the way bodies of the model are.
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetParentElement(m_pzNew, AX_LIST_MODEL_BODY, &pzOwner) == 0 && pzOwner == nullptr)
            ax_PushBack(m_pzNew, ax_GetModel(), AX_LIST_MODEL_BODY);
        _AX_BODY* pz = m_pzNew;
        if (ax_RemoveBodyCompulsory(&pz) != 0)
            (void)ax_Fail("ax_CreateBodyForElement", 0, "ax_RemoveBodyCompulsory");
    }
    st_NewBodyGuard(const st_NewBodyGuard&) = delete;
    st_NewBodyGuard& operator=(const st_NewBodyGuard&) = delete;

    void Hold(_AX_BODY* pzNew) { m_pzNew = pzNew; }
    void Moving() { m_bMoving = true; }
    _AX_BODY* Release()
    {
        _AX_BODY* pz = m_pzNew;
        m_pzNew = nullptr;
        return pz;
    }

private:
    AX_ELEMENT* m_pzElement;
    _AX_BODY* m_pzSource;
    _AX_BODY* m_pzNew = nullptr;
    bool m_bMoving = false;
};

} // namespace

int ax_CreateBodyForElement(AX_ELEMENT* pzElement, _AX_BODY** ppzBody)
{
    static const char* const acName = "ax_CreateBodyForElement";
    if (ppzBody == nullptr)
        return ax_Fail(acName, AX_CREATE_BODY_FOR_ELEMENT_RC_NULL, "NULL pointer");
    *ppzBody = nullptr;
    if (pzElement == nullptr)
        return ax_Fail(acName, AX_CREATE_BODY_FOR_ELEMENT_RC_NULL, "NULL pointer");
    _AX_BODY* pzSource = nullptr;
    if (ax_GetElementBody(pzElement, &pzSource) != 0 || pzSource == nullptr)
        return ax_Fail(acName, AX_CREATE_BODY_FOR_ELEMENT_RC_BODY, "ax_GetElementBody");
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        return ax_Fail(acName, AX_CREATE_BODY_FOR_ELEMENT_RC_TYPE, "ax_GetElementType");

    st_NewBodyGuard zGuard(pzElement, pzSource);
    _AX_BODY* pzNew = nullptr;
    const int iCreated = st_CreateNewBody(pzSource, &pzNew);
    zGuard.Hold(pzNew);
    if (iCreated != 0)
        return ax_Fail(acName, AX_CREATE_BODY_FOR_ELEMENT_RC_CREATE, "st_CreateNewBody");
    if (static_cast<unsigned char>(cType) == AX_TYPE_VOLUME && st_HasName(pzElement)) {
        char acVolumeName[AX_BODY_NAME_SIZE] = {};
        if (ax_GetVolName(pzElement, acVolumeName) != 0)
            return ax_Fail(acName, AX_CREATE_BODY_FOR_ELEMENT_RC_NAME, "ax_GetVolName");
        if (ax_SetBodyName(pzNew, acVolumeName) != 0)
            return ax_Fail(acName, AX_CREATE_BODY_FOR_ELEMENT_RC_NAME, "ax_SetBodyName");
    }
    int fEmpty = 0;
    if (ax_RemoveFromList(pzNew, AX_LIST_MODEL_BODY, &fEmpty) != 0)
        return ax_Fail(acName, AX_CREATE_BODY_FOR_ELEMENT_RC_UNLIST, "ax_RemoveFromList");
    zGuard.Moving();
    if (ax_MoveElementToGroup(pzElement, pzNew) != 0)
        return ax_Fail(acName, AX_CREATE_BODY_FOR_ELEMENT_RC_MOVE, "ax_MoveElementToGroup");
    *ppzBody = zGuard.Release();
    return 0;
}

int ax_CreateBodyForVolume(AX_ELEMENT* pzElement, _AX_BODY** ppzBody)
{
    return ax_CreateBodyForElement(pzElement, ppzBody);
}
