/*
 * Reads the output version of the current model on construction and writes the four numbers back
 * on destruction, so code in between may change it freely. Both steps call ax_GetModel()
 * themselves, so the write goes to the model that is current at that moment.
 */
#include "vuq_env/environment/KevAutoRestoreNutFileVer.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"

namespace vuq {

KevAutoRestoreNutFileVer::~KevAutoRestoreNutFileVer() = default;

KevAutoRestoreOutputNutFileVer::KevAutoRestoreOutputNutFileVer()
{
    // If this throws, the object was never completed and its destructor does not run, so the
    // initial zeros are not written to the model.
    if (ax_GetModelOutputNutFileVer(ax_GetModel(), &m_iVersion, &m_iSubVersion, &m_iThird, &m_iFourth) != 0) {
        KxuErrorLog::ErrorPush("KevAutoRestoreOutputNutFileVer::KevAutoRestoreOutputNutFileVer", 0,
                               "ax_GetModelOutputNutFileVer", __FILE__, __LINE__);
        throw KxuRuntimeErrorWithMsg("ax_GetModelOutputNutFileVer", __FILE__, __LINE__);
    }
}

KevAutoRestoreOutputNutFileVer::~KevAutoRestoreOutputNutFileVer()
{
    try {
        if (ax_SetModelOutputNutFileVer(ax_GetModel(), m_iVersion, m_iSubVersion, m_iThird, m_iFourth) != 0)
            ax_ErrorClear("KevAutoRestoreOutputNutFileVer::~KevAutoRestoreOutputNutFileVer", 0,
                          "ax_SetModelOutputNutFileVer", __FILE__, __LINE__);
    } catch (...) {
        ax_ErrorClear("KevAutoRestoreOutputNutFileVer::~KevAutoRestoreOutputNutFileVer", 0,
                      "ax_SetModelOutputNutFileVer", __FILE__, __LINE__);
    }
}

} // namespace vuq
