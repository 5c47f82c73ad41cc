/*
 * Checks a component representation in steps, then has it write itself out through a factory taken
 * from the data it was loaded from. The null check comes before the guard and has its own code;
 * inside the guard a raise ends as 99.
 */
#include "vuq_file/ax_UnloadToTemporaryFileImpl.h"

#include "vuq_access/ax_Raise.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>

int ax_UnloadToTemporaryFileImpl(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                 const KutVersionInfo& zVersion)
{
    static const char* const acName = "ax_UnloadToTemporaryFileImpl";
    if (pzCompRep.IsNull()) {
        ax_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    return KXU_GUARD_RC(acName, 99, [&] {
        const int32_t eType = pzCompRep->GetCompRepType();
        if (eType != mox::KxmCompRep::BREP_TYPE && eType != mox::KxmCompRep::POLYGON_REP_TYPE)
            AX_RAISE("invalid CompRepType");
        // Tested after the type, so a representation of a wrong type fails even when it is already
        // unloaded.
        if (!pzCompRep->IsLoaded())
            return 0;
        // Loaded: the data it came from, if kept, knows how to write it.
        mox::KxmCompRepUnloadedData* pzKept = pzCompRep->GetUnloadedBrepDataForVuqInternalUse();
        if (pzKept == nullptr) {
            ax_ErrorPush(acName, 2, "no temporary-file writer for the version", __FILE__, __LINE__);
            return 2;
        }
        // The factory belongs to this function and is only lent to the unload call; it is freed on
        // return and also when the call throws.
        std::unique_ptr<mox::KxmCompRepUnloadedDataFactory> pzFactory(pzKept->CreateFactory());
        if (pzFactory == nullptr)
            AX_RAISE("CreateFactory");
        (void)zVersion;
        pzCompRep->UnloadToTemporaryFile(pzFactory.get());
        return 0;
    });
}
