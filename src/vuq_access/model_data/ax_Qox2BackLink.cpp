#include "vuq_access/model_data/ax_Qox2BackLink.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"

_AX_BODY* ax_GetKxmBodyQox2Body(const mox::KxmBody* pzBody)
{
    return pzBody != nullptr ? pzBody->GetQox2BodyForVuqInternalUse() : nullptr;
}

void ax_SetKxmBodyQox2Body(const mox::KxmBody* pzBody, _AX_BODY* pzRecord)
{
    if (pzBody != nullptr)
        const_cast<mox::KxmBody*>(pzBody)->SetQox2BodyForVuqInternalUse(pzRecord);
}

_AX_ASSEMBLY* ax_GetKxmAssemblyQox2Assembly(const mox::KxmAssembly* pzAssembly)
{
    return pzAssembly != nullptr ? pzAssembly->GetQox2AssemblyForVuqInternalUse() : nullptr;
}

void ax_SetKxmAssemblyQox2Assembly(const mox::KxmAssembly* pzAssembly, _AX_ASSEMBLY* pzRecord)
{
    if (pzAssembly != nullptr)
        const_cast<mox::KxmAssembly*>(pzAssembly)->SetQox2AssemblyForVuqInternalUse(pzRecord);
}

void ax_UntieKxmBodyQox2Body(const mox::KxmBody* pzBody, const _AX_BODY* pzRecord)
{
    if (pzBody != nullptr && ax_GetKxmBodyQox2Body(pzBody) == pzRecord)
        ax_SetKxmBodyQox2Body(pzBody, nullptr);
}

void ax_UntieKxmAssemblyQox2Assembly(const mox::KxmAssembly* pzAssembly, const _AX_ASSEMBLY* pzRecord)
{
    if (pzAssembly != nullptr && ax_GetKxmAssemblyQox2Assembly(pzAssembly) == pzRecord)
        ax_SetKxmAssemblyQox2Assembly(pzAssembly, nullptr);
}
