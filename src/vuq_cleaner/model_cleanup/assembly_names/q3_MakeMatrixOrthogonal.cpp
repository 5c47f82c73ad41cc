/*
 * Gathers the configured occurrence instances of the current session in one walk, then repairs
 * their "$Xform" matrices in place. OnOccInstFound fills the ordered set during the walk, and
 * q3_MakeMatrixOrthogonal loops over that set only once the walk has ended. The work runs inside a
 * guard, so a raised error becomes return code 99.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_MakeMatrixOrthogonal.h"

#include "vuq_cleaner/model_cleanup/assembly_names/ax_MakeMatrixOrthogonal.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

bool KclInstanceCollector::OnOccInstFound(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst)
{
    // Stopping at the first unconfigured or repeated instance would leave
    // every instance after it unrepaired.
    if (!pzInst.IsNull() && pzInst->IsConfigured())
        m_zSeen.Insert(pzInst);
    return true;
}

}  // namespace vuq

int q3_MakeMatrixOrthogonal()
{
    return KXU_GUARD_RC("q3_MakeMatrixOrthogonal", 99, [&] {
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        vuq::KclInstanceCollector zCollector;
        zCollector.Visit(pzSession.Get());
        for (const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst : zCollector.Instances()) {
            double adMatrix[16];
            if (!pzInst->GetTransformationProperty("$Xform", adMatrix))
                continue;
            int bModified = 0;
            if (st_ProcessMatrix(adMatrix, &bModified) != 0)
                AX_RAISE("st_ProcessMatrix");
            // Written back only after a change, so a matrix that is exact or merely reported keeps
            // its stored values.
            if (bModified != 0)
                pzInst->SetTransformationProperty("$Xform", adMatrix);
        }
        return 0;
    });
}
