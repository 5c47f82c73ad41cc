#include "vuq_file/entry_point/ax_LoadBodyData.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_qox3/xml/KelCompRepUnloadedQox3Data.h"
#include "vuq_qox3/xml/MvqFileStorage.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <string>

namespace {

// A body whose data cannot be loaded is named with the file its data come
// from, so that a failed write tells which input was at fault.
void st_ShowLoadFailure(_AX_BODY* pzBody, mox::KxmCompRep& zCompRep) noexcept
{
    try {
        int32_t iId = 0;
        ax_getidx(pzBody, &iId);
        std::string strText = "Failed to load the data of body " + std::to_string(iId);
        const auto* pzData =
            dynamic_cast<const vuq::KelCompRepUnloadedQox3Data*>(zCompRep.GetUnloadedBrepDataForVuqInternalUse());
        const auto* pzMember =
            pzData != nullptr ? dynamic_cast<const vuq::MvqStoredFile*>(pzData->GetStoredSubFile().Get()) : nullptr;
        if (pzMember != nullptr)
            strText += " from " + pzMember->GetFileId() + " in " + pzMember->GetPackagePath();
        ax_ShowMessageString(AX_MESSAGE_ERROR, 0, strText.c_str());
    } catch (...) {
        // The failure itself is reported by the caller.
    }
}

} // namespace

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
        try {
            pzCompRep->LoadTemporaryFile(&pzData);
        } catch (...) {
            st_ShowLoadFailure(pzBody, *pzCompRep);
            throw;
        }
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
