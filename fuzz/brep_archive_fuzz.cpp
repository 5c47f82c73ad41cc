// Feeds outside bytes to the loader of B-rep archive members (the object
// archive of a comp rep's scope with the tolerance block in front), then
// registers what was loaded in the element layer, in a kernel initialised
// afresh for each input.
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/conversion/KelMoxBrepToVuqConverter.h"
#include "vuq_element/element_ops/brep_records/KelMoxSerializer.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_utility/KutLibInfo.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    KxuErrorLog::SetLoggingFlag(false);
    if (ax_inienv() != 0)
        return 0;
    mox::KxmModelSessionPtr pzSession;
    if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) == 0 && !pzSession.IsNull()) {
        try {
            const mox::KxmCompRepPtr pzBrep = vuq::KelCompRepImpl::CreateBrep(0);
            const mox::KxmPointerSymbolTablePtr pzSymbols(new mox::KxmHatchingPatternSymbolMapper(pzSession.Get()));
            mox::KxuMemFile zFile(4096, nullptr);
            zFile.OnWrite(pData, nSize);
            zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
            vuq::BrepScopeSerializer zSerializer(KutLibInfoUtil::GetLibInfoTableForQox(KutVersionInfo(3, 4, 0, 0)),
                                                 2);
            zSerializer.Load(pzBrep, &zFile, pzSymbols, false);
            vuq::KelMoxBrepToVuqAdapter zAdapter;
            zAdapter.AdaptCompRepToVuqAfterDeserialize(pzBrep);
        } catch (const KxuException&) {
            // Refused input is the expected answer.
        }
    }
    ax_clrall();
    erClear();
    return 0;
}
