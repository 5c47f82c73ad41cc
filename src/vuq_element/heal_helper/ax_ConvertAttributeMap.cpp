#include "vuq_element/heal_helper/ax_ConvertAttributeMap.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/heal_helper/ax_CheckSystemAttribute.h"
#include "vuq_element/heal_helper/ax_CheckUserAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/heal_helper/ax_IsNoteSystemAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_AttributeArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ReadAttributeMap.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int ST_NOTE_TYPE = 6;
const int ST_USER_ATTRIBUTE_TYPE = 23;
const int ST_KIND_SYSTEM = 0;
const int ST_KIND_USER = 1;
// A target name is one line of the map file.
const int ST_TARGET_NAME_SIZE = 1024;

enum : int {
    ST_RC_LOOKUP = 50,
    ST_RC_TYPE = 11,
    ST_RC_RELATED = 12,
    ST_RC_EXISTING = 13,
    ST_RC_CREATE = 21,
    ST_RC_PROPERTY = 22,
    ST_RC_ATTACH = 23,
    ST_RC_SEPARATE = 31,
    ST_RC_DELETE_OLD = 32,
    ST_RC_DELETE_SOURCE = 41,
    ST_RC_SYSTEM_TEST = 42,
    ST_RC_USER_DATA = 43,
};

AX_ELEMENT* st_Model()
{
    return reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
}

std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    vuq::st_AttributeArray z;
    z.n = n;
    z.apz = apz;
    return z.Items();
}

int st_RelatedElements(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    int n = 0;
    char* acType = nullptr;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz);
    void* pv = acType;
    ax_free(&pv);
    *pvpz = st_Take(iRc == 0 ? n : 0, apz);
    return iRc;
}

// The owner's attributes of the kind and name on the element, or, without
// an element, those attached to no element.
int st_FindExisting(AX_ELEMENT* pzOwner, int iKind, const std::string& strName, AX_ELEMENT* pzElement,
                    std::vector<AX_ELEMENT*>* pvpz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = iKind == ST_KIND_USER ? ax_CheckUserAttribute(pzOwner, strName.c_str(), pzElement, &n, &apz)
                                          : ax_CheckSystemAttribute(pzOwner, strName.c_str(), pzElement, &n, &apz);
    *pvpz = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0 || pzElement != nullptr)
        return iRc;
    std::vector<AX_ELEMENT*> vpzFree;
    for (AX_ELEMENT* pzAttr : *pvpz) {
        std::vector<AX_ELEMENT*> vpzOn;
        if (st_RelatedElements(pzAttr, &vpzOn) != 0)
            return 1;
        if (vpzOn.empty())
            vpzFree.push_back(pzAttr);
    }
    pvpz->swap(vpzFree);
    return 0;
}

// Removes existing attributes of the target from the element (or the
// unattached ones without an element): detached, and deleted once no
// element uses them. *ppzSource is nulled when the source went too.
int st_CleanExist(const char* acName, AX_ELEMENT* pzElement, const std::vector<AX_ELEMENT*>& vpzOld,
                  AX_ELEMENT** ppzSource)
{
    for (AX_ELEMENT* pzAttr : vpzOld) {
        if (pzElement != nullptr) {
            int bFound = 0;
            if (ax_SeparateAttribute(pzElement, pzAttr, &bFound) != 0)
                return ax_Fail(acName, ST_RC_SEPARATE, "ax_SeparateAttribute");
            std::vector<AX_ELEMENT*> vpzLeft;
            if (st_RelatedElements(pzAttr, &vpzLeft) != 0)
                return ax_Fail(acName, ST_RC_RELATED, "ax_GetAttrRelatedElement");
            if (bFound == 0 || !vpzLeft.empty())
                continue;
        }
        const bool bSource = pzAttr == *ppzSource;
        AX_ELEMENT* pz = pzAttr;
        if (ax_delatr(&pz) != 0)
            return ax_Fail(acName, ST_RC_DELETE_OLD, "ax_delatr");
        if (bSource)
            *ppzSource = nullptr;
    }
    return 0;
}

void st_DeleteNew(const char* acName, AX_ELEMENT* pzNew)
{
    if (pzNew != nullptr && ax_delatr(&pzNew) != 0)
        ax_ErrorPushHere(acName, ST_RC_CREATE, "ax_delatr");
}

// The replacement of S by an attribute of kind iKind named strTarget with
// the value: made and attached first; existing targets are removed only
// once it exists, and S goes last.
int st_CreateAttributeByOrginalData(AX_ELEMENT* pzOwner, AX_ELEMENT* pzSource, const std::string& strValue,
                                    int iKind, const std::string& strTarget)
{
    static const char* const acName = "st_CreateAttributeByOrginalData";
    int iType = 0;
    if (ax_GetAttrType(pzSource, &iType) != 0)
        return ax_Fail(acName, ST_RC_TYPE, "ax_GetAttrType");
    if (iType != ST_NOTE_TYPE && iType != ST_USER_ATTRIBUTE_TYPE)
        return 0;
    if (iKind != ST_KIND_SYSTEM && iKind != ST_KIND_USER)
        return 0;
    std::vector<AX_ELEMENT*> vpzElement;
    if (st_RelatedElements(pzSource, &vpzElement) != 0)
        return ax_Fail(acName, ST_RC_RELATED, "ax_GetAttrRelatedElement");

    // The existing targets, per element (or the unattached ones).
    std::vector<AX_ELEMENT*> vpzTargetOf;
    std::vector<std::vector<AX_ELEMENT*>> vvpzOld;
    const std::vector<AX_ELEMENT*> vpzWhere = vpzElement.empty() ? std::vector<AX_ELEMENT*>{nullptr} : vpzElement;
    for (AX_ELEMENT* pzElement : vpzWhere) {
        std::vector<AX_ELEMENT*> vpzOld;
        if (st_FindExisting(pzOwner, iKind, strTarget, pzElement, &vpzOld) != 0)
            return ax_Fail(acName, ST_RC_EXISTING, iKind == ST_KIND_USER ? "ax_CheckUserAttribute"
                                                                         : "ax_CheckSystemAttribute");
        // The source itself is no target to keep or remove.
        vpzOld.erase(std::remove(vpzOld.begin(), vpzOld.end(), pzSource), vpzOld.end());
        if (strValue.empty()) {
            // An empty value never replaces an existing target.
            if (vpzOld.empty() && pzElement != nullptr)
                vpzTargetOf.push_back(pzElement);
            if (!vpzOld.empty() && pzElement == nullptr)
                return 0;
            continue;
        }
        if (pzElement != nullptr)
            vpzTargetOf.push_back(pzElement);
        vvpzOld.push_back(vpzOld);
    }
    if (!vpzElement.empty() && vpzTargetOf.empty())
        return 0;

    AX_ELEMENT* pzNew = nullptr;
    if (iKind == ST_KIND_USER) {
        if (ax_CreateUserAttribute(pzOwner, 0, strTarget.c_str(), strValue.c_str(), &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, ST_RC_CREATE, "ax_CreateUserAttribute");
    } else {
        if (ax_CreateNote2(-1, pzOwner, 0, nullptr, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, ST_RC_CREATE, "ax_CreateNote");
        if (ax_AddNoteProperty(pzNew, strTarget.c_str(), strValue.c_str()) != 0) {
            st_DeleteNew(acName, pzNew);
            return ax_Fail(acName, ST_RC_PROPERTY, "ax_AddNoteProperty");
        }
    }
    for (AX_ELEMENT* pzElement : vpzTargetOf) {
        if (ax_AttachAttribute(pzElement, pzNew) != 0) {
            st_DeleteNew(acName, pzNew);
            return ax_Fail(acName, ST_RC_ATTACH, "ax_AttachAttribute");
        }
    }
    for (size_t i = 0; i < vvpzOld.size(); ++i) {
        AX_ELEMENT* pzElement = vpzElement.empty() ? nullptr : vpzElement[i];
        if (const int iRc = st_CleanExist(acName, pzElement, vvpzOld[i], &pzSource))
            return iRc;
    }
    if (pzSource != nullptr && ax_delatr(&pzSource) != 0)
        return ax_Fail(acName, ST_RC_DELETE_SOURCE, "ax_delatr");
    return 0;
}

// The rule of the source name: < 0 none, 0 found, > 0 the map cannot be used.
int st_LookUp(int iSourceKind, const std::string& strName, int* piKind, std::string* pstrTarget)
{
    std::vector<char> vcTarget(ST_TARGET_NAME_SIZE, '\0');
    const int iRc = ax_ReadAttributeMap2(iSourceKind, strName.c_str(), piKind, ST_TARGET_NAME_SIZE, vcTarget.data());
    if (iRc == 0)
        *pstrTarget = vcTarget.data();
    return iRc;
}

int st_ConvertSystemAttr(AX_ELEMENT* pzOwner, AX_ELEMENT* pzNote)
{
    static const char* const acName = "st_ConvertSystemAttr";
    int bSystem = 0;
    std::string strName, strValue;
    if (ax_IsNoteSystemAttribute(pzNote, &bSystem, &strName, &strValue) != 0)
        return ax_Fail(acName, ST_RC_SYSTEM_TEST, "ax_IsNoteSystemAttribute");
    if (bSystem == 0)
        return 0;
    int iKind = 0;
    std::string strTarget;
    const int iRc = st_LookUp(ST_KIND_SYSTEM, strName, &iKind, &strTarget);
    if (iRc < 0)
        return 0;
    if (iRc > 0)
        return ax_Fail(acName, ST_RC_LOOKUP, "ax_ReadAttributeMap");
    return st_CreateAttributeByOrginalData(pzOwner, pzNote, strValue, iKind, strTarget);
}

int st_ConvertUserAttr(AX_ELEMENT* pzOwner, AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_ConvertUserAttr";
    char* acKey = nullptr;
    char* acValue = nullptr;
    const int iData = ax_GetUserAttributeData(pzAttr, nullptr, &acKey, &acValue);
    const std::string strKey = acKey != nullptr ? acKey : "";
    const std::string strValue = acValue != nullptr ? acValue : "";
    void* pv = acKey;
    ax_free(&pv);
    pv = acValue;
    ax_free(&pv);
    if (iData != 0)
        return ax_Fail(acName, ST_RC_USER_DATA, "ax_GetUserAttributeData");
    int iKind = 0;
    std::string strTarget;
    const int iRc = st_LookUp(ST_KIND_USER, strKey, &iKind, &strTarget);
    if (iRc < 0)
        return 0;
    if (iRc > 0)
        return ax_Fail(acName, ST_RC_LOOKUP, "ax_ReadAttributeMap");
    return st_CreateAttributeByOrginalData(pzOwner, pzAttr, strValue, iKind, strTarget);
}

int st_ConvertBoth(const char* acName, AX_ELEMENT* pzOwner)
{
    if (ax_ConvertSystemAttributeInOwner(pzOwner) != 0)
        return ax_Fail(acName, 1, "ax_ConvertSystemAttributeInOwner");
    if (ax_ConvertUserAttributeInOwner(pzOwner) != 0)
        return ax_Fail(acName, 2, "ax_ConvertUserAttributeInOwner");
    return 0;
}

} // namespace

int ax_ConvertSystemAttributeInOwner(AX_ELEMENT* pzOwner)
{
    static const char* const acName = "ax_ConvertSystemAttributeInOwner";
    std::vector<AX_ELEMENT*> vpzNote;
    {
        vuq::st_AttributeArray z;
        if (ax_GetAllAttributeTypeOwner(pzOwner, ST_NOTE_TYPE, &z.n, &z.apz) != 0)
            return ax_Fail(acName, 1, "ax_GetAllAttributeTypeOwner");
        vpzNote = z.Items();
    }
    // Held by the format-3 attribute, so that a note deleted by an earlier
    // conversion is known and left alone.
    std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> vzHeld(vpzNote.size());
    for (size_t i = 0; i < vpzNote.size(); ++i)
        if (ax_GetAttrQox3Attribute(vpzNote[i], &vzHeld[i]) != 0)
            return ax_Fail(acName, 2, "ax_GetAttrQox3Attribute");
    for (size_t i = 0; i < vpzNote.size(); ++i) {
        if (vzHeld[i].IsNull() || vzHeld[i]->IsDeletedObject())
            continue;
        if (st_ConvertSystemAttr(pzOwner, vpzNote[i]) != 0)
            return ax_Fail(acName, 2, "st_ConvertSystemAttr");
    }
    return 0;
}

int ax_ConvertUserAttributeInOwner(AX_ELEMENT* pzOwner)
{
    static const char* const acName = "ax_ConvertUserAttributeInOwner";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vpzAttr;
        {
            vuq::st_AttributeArray z;
            if (ax_GetAllAttributeTypeOwner(pzOwner, ST_USER_ATTRIBUTE_TYPE, &z.n, &z.apz) != 0)
                throw KxuRuntimeError("ax_GetAllAttributeTypeOwner", __FILE__, __LINE__);
            vpzAttr = z.Items();
        }
        std::vector<std::pair<AX_ELEMENT*, mox::KxmSmartPtr<mox::KxmAttribute>>> vecHeld;
        for (AX_ELEMENT* pzAttr : vpzAttr) {
            mox::KxmSmartPtr<mox::KxmAttribute> pz;
            if (ax_GetAttrQox3Attribute(pzAttr, &pz) != 0 || pz.IsNull()) {
                ax_Warn(acName, 1, "ax_GetAttrQox3Attribute");
                continue;
            }
            vecHeld.emplace_back(pzAttr, pz);
        }
        // Converting one attribute may delete others of the same name.
        for (const auto& zHeld : vecHeld) {
            if (zHeld.second->IsDeletedObject())
                continue;
            if (st_ConvertUserAttr(pzOwner, zHeld.first) != 0)
                ax_Warn(acName, 2, "st_ConvertUserAttr");
        }
        return 0;
    });
}

int ax_ConvertBodyAttributeMap(AX_ELEMENT* pzBody)
{
    return st_ConvertBoth("ax_ConvertBodyAttributeMap", pzBody);
}

int ax_ConvertModelAttributeMap()
{
    return st_ConvertBoth("ax_ConvertModelAttributeMap", st_Model());
}

int ax_ConvertBodyAttributeMapAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ConvertBodyAttributeMap, 0);
}

int ax_ConvertAttributeMap()
{
    static const char* const acName = "ax_ConvertAttributeMap";
    if (ax_ConvertSystemAttributeInOwner(st_Model()) != 0)
        return ax_Fail(acName, 1, "ax_ConvertSystemAttributeInOwner");
    if (ax_ConvertUserAttributeInOwner(st_Model()) != 0)
        return ax_Fail(acName, 2, "ax_ConvertUserAttributeInOwner");
    if (ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ConvertSystemAttributeInOwner, 1) != 0)
        return ax_Fail(acName, 3, "ax_ConvertSystemAttributeInOwner");
    if (ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ConvertUserAttributeInOwner, 1) != 0)
        return ax_Fail(acName, 4, "ax_ConvertUserAttributeInOwner");
    return 0;
}
