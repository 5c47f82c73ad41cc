// The format-3 model session of the current model, for the structure
// clean-up steps that work on the whole model.
#ifndef ST_CURRENT_SESSION_H
#define ST_CURRENT_SESSION_H

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/object/KxmModelSession.h"

// Throws "ax_GetModelQox3Model" when the current model has none.
inline mox::KxmModelSessionPtr st_CurrentSession()
{
    mox::KxmModelSessionPtr pzSession;
    if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
        AX_RAISE("ax_GetModelQox3Model");
    return pzSession;
}

#endif
