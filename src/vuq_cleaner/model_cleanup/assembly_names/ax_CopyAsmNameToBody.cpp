#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyAsmNameToBody.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <string>
#include <vector>

using namespace st_names;

namespace {

// The first assembly that holds an instance of the assembly, null at the
// top (the model as parent) or without parent. 0; 1 the parent data.
int st_GetAssemblyParentAsmFirst(AX_ELEMENT* pzAssembly, AX_ELEMENT** ppzParent)
{
    *ppzParent = nullptr;
    unsigned char ucType = 0;
    int nParent = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetAssemblyParentData(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &ucType, &nParent, &ppz);
    const std::vector<AX_ELEMENT*> vpz = st_Take(iRc == 0 ? nParent : 0, ppz);
    if (iRc != 0)
        return ax_Fail("st_GetAssemblyParentAsmFirst", 1, "ax_GetAssemblyParentData");
    if (ucType != AX_TYPE_MODEL && !vpz.empty())
        *ppzParent = vpz[0];
    return 0;
}

// The assembly's name, or that of the first named one along the first
// parents; empty when none up to the top. A chain that comes back to an
// assembly met before is refused: 0; 1 a name, 2 a parent, 3 the cycle.
int st_GetParentNameForAsm(AX_ELEMENT* pzAssembly, std::string* pstrName)
{
    static const char* const NAME = "st_GetParentNameForAsm";
    pstrName->clear();
    std::set<AX_ELEMENT*> setSeen;
    for (AX_ELEMENT* pz = pzAssembly; pz != nullptr;) {
        if (!setSeen.insert(pz).second)
            return ax_Fail(NAME, 3, "assembly is its own parent");
        if (st_ReadAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pz), pstrName) != 0)
            return ax_Fail(NAME, 1, "ax_GetAssemblyName");
        if (!pstrName->empty())
            return 0;
        if (st_GetAssemblyParentAsmFirst(pz, &pz) != 0)
            return ax_Fail(NAME, 2, "st_GetAssemblyParentAsmFirst");
    }
    return 0;
}

// From the instance's parent assembly. 0; 1 the parent, 2 no parent
// ("Invalid assembly structure"), 3 the search.
int st_GetParentNameForInst(AX_ELEMENT* pzInstance, std::string* pstrName)
{
    static const char* const NAME = "st_GetParentNameForInst";
    AX_ELEMENT* pzParent = nullptr;
    if (ax_GetInstanceParent(pzInstance, &pzParent) != 0)
        return ax_Fail(NAME, 1, "ax_GetInstanceParent");
    if (pzParent == nullptr)
        return ax_Fail(NAME, 2, "Invalid assembly structure");
    if (st_GetParentNameForAsm(pzParent, pstrName) != 0)
        return ax_Fail(NAME, 3, "st_GetParentNameForAsm");
    return 0;
}

// From the body's first instance; empty without one. 0; 1 the instance
// list, 2 the search.
int st_GetParentNameForBody(_AX_BODY* pzBody, std::string* pstrName)
{
    static const char* const NAME = "st_GetParentNameForBody";
    pstrName->clear();
    AX_ELEMENT* pzInstance = nullptr;
    if (ax_GetFirstElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_ASMINST, &pzInstance) != 0)
        return ax_Fail(NAME, 1, "ax_GetFirstElement");
    if (pzInstance == nullptr)
        return 0;
    if (st_GetParentNameForInst(pzInstance, pstrName) != 0)
        return ax_Fail(NAME, 2, "st_GetParentNameForInst");
    return 0;
}

int st_CopyAsmNameToBody(_AX_BODY* pzBody)
{
    static const char* const NAME = "st_CopyAsmNameToBody";
    std::string strName;
    if (st_ReadBodyName(pzBody, &strName) != 0)
        return ax_Fail(NAME, 11, "ax_GetBodyName");
    if (!strName.empty())
        return 0;
    if (st_GetParentNameForBody(pzBody, &strName) != 0)
        return ax_Fail(NAME, 21, "st_GetParentNameForBody");
    if (!strName.empty() && ax_SetBodyName(pzBody, strName.c_str()) != 0)
        return ax_Fail(NAME, 22, "ax_SetBodyName");
    return 0;
}

} // namespace

int ax_CopyAsmNameToBody()
{
    static const char* const NAME = "ax_CopyAsmNameToBody";
    return KXU_GUARD_RC(NAME, 99, [&] {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        const int iRc = ax_GetModelAllBody(ax_GetModel(), &n, &ppz);
        const std::vector<AX_ELEMENT*> vpzBody = st_Take(iRc == 0 ? n : 0, ppz);
        if (iRc != 0)
            throw KxuRuntimeError("ax_GetModelAllBody", __FILE__, __LINE__);
        for (AX_ELEMENT* pz : vpzBody)
            if (const int iBodyRc = st_CopyAsmNameToBody(reinterpret_cast<_AX_BODY*>(pz)))
                ax_Warn("st_CopyAsmNameToBody", iBodyRc, "the body keeps its name");
        return 0;
    });
}
