#include "vuq_element/qox3_interface/ax_ckatid.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { AX_ATTR_IN_OWNER_NULL = 1, AX_ATTR_IN_OWNER_NONE = 4 };
enum : int { AX_CKATID_NULL = 1, AX_CKATID_BODIES = 2, AX_CKATID_NONE = 3, AX_CKATID_FAILED = 99 };

bool st_IsAttributeOwner(const AX_ELEMENT* pzOwner)
{
    if (pzOwner == nullptr)
        return false;
    const int iType = pzOwner->m_eTypeSelf;
    return iType == AX_TYPE_MODEL || iType == AX_TYPE_BODY || iType == AX_TYPE_ASSEMBLY;
}

// The owners of one kind in order; the first that knows the id wins.
int st_SearchOwners(int iId, const st_ElementArray& zOwner, AX_ELEMENT** ppzAttr)
{
    for (int i = 0; i < zOwner.Size(); ++i) {
        if (zOwner[i] != nullptr && ax_CheckAttrIdInOwner(iId, zOwner[i], ppzAttr) == 0)
            return 0;
    }
    return AX_ATTR_IN_OWNER_NONE;
}

} // namespace

int ax_CheckAttrIdInOwner(int iId, AX_ELEMENT* pzOwner, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_CheckAttrIdInOwner";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ATTR_IN_OWNER_NONE), [&] {
        if (ppzAttr == nullptr)
            return ax_Fail(acName, AX_ATTR_IN_OWNER_NULL, "NULL input");
        *ppzAttr = nullptr;
        if (!st_IsAttributeOwner(pzOwner))
            return ax_Fail(acName, AX_ATTR_IN_OWNER_NULL, pzOwner == nullptr ? "NULL input" : "Invalid Owner");
        AX_ELEMENT* pzFound = nullptr;
        if (ax_CheckIndexTable(pzOwner, AX_TYPE_ATTRIBUTE, iId, &pzFound) != 0 ||
            vuq::st_BrepOf<mox::KxmAttribute>(pzFound).IsNull())
            return static_cast<int>(AX_ATTR_IN_OWNER_NONE);
        *ppzAttr = pzFound;
        return 0;
    });
}

int ax_ckatid(int iId, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_ckatid";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CKATID_FAILED), [&] {
        if (ppzAttr == nullptr)
            return ax_Fail(acName, AX_CKATID_NULL, "NULL input");
        *ppzAttr = nullptr;
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return static_cast<int>(AX_CKATID_NONE);
        if (ax_CheckAttrIdInOwner(iId, pzModel, ppzAttr) == 0)
            return 0;
        st_ElementArray zBody;
        if (ax_GetModelAllBody(pzModel, zBody.Count(), zBody.Out()) != 0)
            return ax_Fail(acName, AX_CKATID_BODIES, "ax_GetModelAllBody");
        if (st_SearchOwners(iId, zBody, ppzAttr) == 0)
            return 0;
        st_ElementArray zAssembly;
        if (ax_GetModelAllAssembly(pzModel, zAssembly.Count(), zAssembly.Out()) != 0)
            return ax_Fail(acName, AX_CKATID_NONE, "ax_GetAllAssembly");
        if (st_SearchOwners(iId, zAssembly, ppzAttr) == 0)
            return 0;
        return static_cast<int>(AX_CKATID_NONE);
    });
}
