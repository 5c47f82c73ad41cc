// Feeds outside bytes to the loader of B-rep archive members (the object
// archive of a comp rep's scope with the tolerance block in front), then
// registers what was loaded in the element layer, in a kernel started once
// and reset after each input. What the loader accepts must be written back
// as a B-rep member is written: a failing write stops the run.
#include "FuzzKernel.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/conversion/KelMoxBrepToVuqConverter.h"
#include "vuq_element/element_ops/brep_records/KelMoxSerializer.h"
#include "vuq_utility/KutLibInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const KutVersionInfo s_zVersion(3, 4, 0, 0);

void st_LoadAndWriteBack(const mox::KxmModelSessionPtr& pzSession, const uint8_t* pData, size_t nSize)
{
    mox::KxmCompRepPtr pzBrep;
    try {
        pzBrep = vuq::KelCompRepImpl::CreateBrep(0);
        const mox::KxmPointerSymbolTablePtr pzSymbols(new mox::KxmHatchingPatternSymbolMapper(pzSession.Get()));
        mox::KxuMemFile zFile(4096, nullptr);
        zFile.OnWrite(pData, nSize);
        zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
        vuq::BrepScopeSerializer zSerializer(KutLibInfoUtil::GetLibInfoTableForQox(s_zVersion), 2);
        zSerializer.Load(pzBrep, &zFile, pzSymbols, false);
        vuq::KelMoxBrepToVuqAdapter zAdapter;
        zAdapter.AdaptCompRepToVuqAfterDeserialize(pzBrep);
    } catch (const KxuException&) {
        // Refused input is the expected answer.
        return;
    }
    try {
        mox::KxuMemFile zOut(4096, nullptr);
        vuq::KelMoxSerializer::StoreBrepByMoxSerialize(&zOut, pzBrep, s_zVersion);
    } catch (const KxuException& e) {
        std::fprintf(stderr, "accepted B-rep member cannot be written back: %s\n", e.GetMessage());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr)
        return 0;
    st_LoadAndWriteBack(pzKernel->Session(), pData, nSize);
    pzKernel->Reset();
    return 0;
}
