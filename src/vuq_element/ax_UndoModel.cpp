/*
 * Reads the undo switch and level count by going from the model to its session and on to the
 * session's undo manager.
 */
#include "vuq_element/ax_UndoModel.h"

#include "vuq_access/ax_ModelData.h"

#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

int ax_IsModelUndoEnabled(const _AX_MODEL* pzModel, int* pbEnabled, int* pnLevels)
{
    return KXU_GUARD_RC("ax_IsModelUndoEnabled", 99, [&] {
        mox::KxmModelSessionPtr pzSession;
        // A failed lookup and an empty session are treated alike: the exception ends in the guard,
        // which returns 99.
        if (ax_GetModelQox3Model(pzModel, &pzSession) != 0 || pzSession.IsNull())
            throw KxuRuntimeError("!pzModelSession.IsNull()", __FILE__, __LINE__);
        const mox::KxmUndoManager* pzUndoManager = pzSession->GetUndoManager();
        KXU_ASSERT(pzUndoManager != 0);
        // Outputs are written only after both lookups succeed, so without a session or manager
        // they keep their old values.
        if (pbEnabled != nullptr)
            *pbEnabled = pzUndoManager->IsEnable() ? 1 : 0;
        if (pnLevels != nullptr)
            *pnLevels = static_cast<int>(pzUndoManager->GetMaxUndoCount());
        return 0;
    });
}
