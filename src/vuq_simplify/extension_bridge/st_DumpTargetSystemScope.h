// The model's target system set for a debug dump and put back as it was
// afterwards, so that what is written later does not depend on the debug
// level.
#ifndef ST_DUMP_TARGET_SYSTEM_SCOPE_H
#define ST_DUMP_TARGET_SYSTEM_SCOPE_H

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"

#include <cstdint>

class StDumpTargetSystemScope {
public:
    explicit StDumpTargetSystemScope(int32_t iDumpCadId)
    {
        _AX_MODEL* pzModel = ax_GetModel();
        m_bSaved = ax_GetModelDstCadId(pzModel, &m_iCadId) == 0 && ax_GetModelProductId(pzModel, &m_iProduct) == 0;
        ax_SetTargetSystem(iDumpCadId);
    }
    StDumpTargetSystemScope(const StDumpTargetSystemScope&) = delete;
    StDumpTargetSystemScope& operator=(const StDumpTargetSystemScope&) = delete;
    ~StDumpTargetSystemScope()
    {
        if (!m_bSaved)
            return;
        // Written back as it was: the setter refuses the unset id a model
        // starts with.
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel != nullptr)
            pzModel->iDstCadId = m_iCadId;
        ax_SetModelProductId(pzModel, m_iProduct);
    }

private:
    bool m_bSaved = false;
    int32_t m_iCadId = 0;
    int32_t m_iProduct = 0;
};

#endif
