#include "vuq_access/model_data/ax_ModelQox3ReaderOption.h"

#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_env/environment/KevEventListener.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

vuq::KevEventListener& st_ListenerOf(const _AX_MODEL* pzModel)
{
    st_access::VerifyRecord(pzModel, "pzModel != 0");
    KXU_ASSERT(((pzModel)->pzQox3Entity) != 0);
    vuq::KevEventListener* pzListener =
        dynamic_cast<vuq::KevEventListener*>(pzModel->pzQox3Entity->pzEventListener.get());
    KXU_ASSERT(pzListener != 0);
    return *pzListener;
}

} // namespace

int ax_GetModelQox3ReaderOption(const _AX_MODEL* pzModel, vuq::KevQox3ReaderOption* pzOption)
{
    return KXU_GUARD_RC("ax_GetModelQox3ReaderOption", 99, [&] {
        const vuq::KevEventListener& zListener = st_ListenerOf(pzModel);
        KXU_ASSERT(pzOption != 0);
        *pzOption = zListener.GetReaderOption();
        return 0;
    });
}

int ax_SetModelQox3ReaderOption(_AX_MODEL* pzModel, const vuq::KevQox3ReaderOption& zOption)
{
    return KXU_GUARD_RC("ax_SetModelQox3ReaderOption", 99, [&] {
        st_ListenerOf(pzModel).SetReaderOption(zOption);
        return 0;
    });
}

int ax_GetModelQox3XmlReaderEventListener(const _AX_MODEL* pzModel,
                                          vuq::KelQox3XmlReaderEventListener** ppzListener)
{
    return KXU_GUARD_RC("ax_GetModelQox3XmlReaderEventListener", 99, [&] {
        vuq::KevEventListener& zListener = st_ListenerOf(pzModel);
        KXU_ASSERT(ppzListener != 0);
        *ppzListener = &zListener;
        return 0;
    });
}
