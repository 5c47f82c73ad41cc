#include "vuq_file/entry_point/ax_LoadBodyData.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>

int ax_LoadBodyData(_AX_BODY* pzBody)
{
    return ax_LoadBodyData2(pzBody, 0);
}

int ax_LoadBodyData2(_AX_BODY* pzBody, int bDiscardData)
{
    return KXU_GUARD_RC("ax_LoadBodyData2", 99, [&] {
        AX_CHECK(pzBody != 0);
        mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0)
            AX_RAISE("ax_GetBodyQox3CompRep");
        AX_CHECK(!pzCompRep.IsNull());
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzData;
        pzCompRep->LoadTemporaryFile(&pzData);
        if (pzData == nullptr)
            return 0;
        // Kept data let a later unload write the body again without a new
        // file; discarded data take their file with them.
        if (bDiscardData != 0 || pzCompRep->GetCompRepType() != mox::KxmCompRep::BREP_TYPE)
            pzData.reset();
        else
            pzCompRep->StoreBrepDataAfterLoading(pzData);
        return 0;
    });
}
