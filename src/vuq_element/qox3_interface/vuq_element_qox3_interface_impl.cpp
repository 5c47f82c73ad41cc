#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"

namespace vuq {

mox::KxmSmartPtr<mox::KxmModel> q3_RequireModel(mox::KxmModelSession* pzSession, const char* acNullText,
                                                const char* acName)
{
    if (pzSession == nullptr)
        throw KxuRuntimeError(acNullText, __FILE__, __LINE__);
    // Sessions are no objects of the object model: the set of live sessions
    // is what tells a session from a stale or foreign pointer.
    if (!mox::KxmModelSession::IsLiveSession(pzSession)) {
        const std::string strText = std::string(acName) + " is no model session";
        throw KxuRuntimeErrorWithMsg(strText.c_str(), __FILE__, __LINE__);
    }
    mox::KxmSmartPtr<mox::KxmModel> pzModel = pzSession->GetModel();
    KXU_ASSERT(!pzModel.IsNull());
    return pzModel;
}

} // namespace vuq
