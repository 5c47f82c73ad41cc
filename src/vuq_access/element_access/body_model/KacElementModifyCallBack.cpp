#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"

#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"

#include <list>

namespace {

// The registry lives in the current model, so holders always act on it.
std::list<AX_ELEMENT_MODIFY_CALLBACK_ENTRY>& st_ListOfKind(int iKind)
{
    _AX_MODEL* pzModel = ax_GetModel();
    AX_CHECK(pzModel != 0);
    AX_CHECK(pzModel->pzModifyCallbackLists != 0);
    return pzModel->pzModifyCallbackLists->azList[iKind];
}

} // namespace

namespace vuq {

KacElementModifyCallBack::KacElementModifyCallBack()
{
    for (AX_ELEMENT_MODIFY_CALLBACK_ENTRY& zSlot : m_azSlot)
        zSlot = AX_ELEMENT_MODIFY_CALLBACK_ENTRY{nullptr, nullptr};
}

KacElementModifyCallBack::~KacElementModifyCallBack()
{
    try {
        Clear();
    } catch (...) {
        KxuErrorLog::ErrorPush("KacElementModifyCallBack::~KacElementModifyCallBack", 0,
                               "Call back data is not cleared completely because of unexpected exception", __FILE__,
                               __LINE__);
    }
}

void KacElementModifyCallBack::Set(int iKind, AX_ELEMENT_MODIFY_CALLBACK pfCallback, void* pUserData)
{
    KXU_GUARD("KacElementModifyCallBack::Set", [&] {
        AX_CHECK(iKind >= 0 && iKind < AX_ELEMENT_MODIFY_KIND_NUM);
        AX_CHECK(m_azSlot[iKind].pfCallback == nullptr);
        // A null entry would be called by the next increment.
        AX_CHECK(pfCallback != nullptr);
        std::list<AX_ELEMENT_MODIFY_CALLBACK_ENTRY>& zList = st_ListOfKind(iKind);
        zList.push_back(AX_ELEMENT_MODIFY_CALLBACK_ENTRY{pfCallback, pUserData});
        m_azSlot[iKind] = AX_ELEMENT_MODIFY_CALLBACK_ENTRY{pfCallback, pUserData};
    });
}

void KacElementModifyCallBack::Clear()
{
    KXU_GUARD("KacElementModifyCallBack::Clear", [&] {
        for (int iKind = 0; iKind < AX_ELEMENT_MODIFY_KIND_NUM; ++iKind) {
            AX_ELEMENT_MODIFY_CALLBACK_ENTRY& zSlot = m_azSlot[iKind];
            if (zSlot.pfCallback == nullptr)
                continue;
            // Only this holder's own entry goes: holders nest (a cleaning
            // watches edges while the steps it calls watch them with the
            // same function), and the outer one must keep collecting. Of
            // equal entries the latest is the innermost holder's.
            std::list<AX_ELEMENT_MODIFY_CALLBACK_ENTRY>& zList = st_ListOfKind(iKind);
            for (auto it = zList.end(); it != zList.begin();) {
                --it;
                if (it->pfCallback == zSlot.pfCallback && it->pUserData == zSlot.pUserData) {
                    zList.erase(it);
                    break;
                }
            }
            zSlot = AX_ELEMENT_MODIFY_CALLBACK_ENTRY{nullptr, nullptr};
        }
    });
}

} // namespace vuq
