/*
 * The constructor reads the input version of the current model into four inherited members and the
 * destructor writes it back. Both ask for the current model anew, so it must be the same one at
 * both ends of the scope.
 */
#include "vuq_file/entry_point/KevAutoRestoreInputNutFileVer.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace vuq {

KevAutoRestoreInputNutFileVer::KevAutoRestoreInputNutFileVer()
{
    if (ax_GetModelInputNutFileVer(ax_GetModel(), &m_iVersion, &m_iSubVersion, &m_iThird, &m_iFourth) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetModelInputNutFileVer", __FILE__, __LINE__);
}

KevAutoRestoreInputNutFileVer::~KevAutoRestoreInputNutFileVer()
{
    try {
        if (ax_SetModelInputNutFileVer(ax_GetModel(), m_iVersion, m_iSubVersion, m_iThird, m_iFourth) != 0)
            ax_ErrorClear("KevAutoRestoreInputNutFileVer::~KevAutoRestoreInputNutFileVer", 0,
                          "ax_SetModelInputNutFileVer", __FILE__, __LINE__);
    } catch (...) {
        // An exception leaving a destructor would end the program, so it stops here.
        ax_ErrorClear("KevAutoRestoreInputNutFileVer::~KevAutoRestoreInputNutFileVer", 0,
                      "ax_SetModelInputNutFileVer", __FILE__, __LINE__);
    }
}

} // namespace vuq
