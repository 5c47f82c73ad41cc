/*
 * Decides whether a component representation is empty. The public method refuses null, loads the
 * comp rep if asked and needed, and passes it to a file-local check that looks at the body, then
 * the scope, then the attributes, stopping at the first content it finds. Whatever was loaded here
 * is unloaded again before the answer or the exception leaves.
 */
#include "vuq_element/brep_edit/body_marks/EmptyElementRemover.h"

#include "vuq_element/brep_edit/copy_combine/ax_IsEmptyBody.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>

using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

bool st_IsEmptyCompRep(const KxmSmartPtr<KxmCompRep>& pzRep, bool bCheckAttribute)
{
    if (pzRep->GetCompRepType() == KxmCompRep::BREP_TYPE) {
        if (_AX_BODY* pzBody = KelElementCast::GetQox2Body(pzRep)) {
            int bEmpty = 0;
            if (ax_IsEmptyBody2(pzBody, 1, &bEmpty) != 0)
                AX_RAISE("ax_IsEmptyBody2");
            // Only a filled body settles the answer. An empty one falls through, because the scope
            // may still hold a child element such as a multi-point set.
            if (!bEmpty)
                return false;
        }
    }
    // An unloaded comp rep's scope is not read (that would load it).
    if (pzRep->HasCompRepScope() && !pzRep->GetCompRepScope()->GetChildElementList().CollectMembers().empty())
        return false;
    // An attribute without independent meaning does not stop the loop, so a comp rep holding only
    // such attributes still counts as empty.
    if (bCheckAttribute) {
        for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : pzRep->OnGetChildScope()->GetAttributeList())
            if (mox::KxmEnumAttributeType(pzAttr->GetAttributeType()).HasMeaningIndependently())
                return false;
    }
    return true;
}

} // namespace

bool EmptyElementRemover::IsEmptyCompRep(const KxmSmartPtr<KxmCompRep>& pzRep, bool bCheckAttribute,
                                         bool bLoadIfUnloaded)
{
    return KXU_GUARD("EmptyElementRemover::IsEmptyCompRep", [&] {
        if (pzRep.IsNull())
            AX_RAISE("! pzRep.IsNull()");
        bool bLoaded = false;
        if (bLoadIfUnloaded && !pzRep->IsLoadedInVuq()) {
            std::unique_ptr<mox::KxmCompRepUnloadedData> pzData;
            pzRep->LoadTemporaryFile(&pzData);
            // Kept so that the comp rep can be written back the same way.
            if (pzData != nullptr)
                pzRep->StoreBrepDataAfterLoading(pzData);
            // Stays false for a comp rep that was already loaded, so the caller's loaded data is
            // not unloaded behind its back.
            bLoaded = true;
        }
        bool bEmpty = false;
        try {
            bEmpty = st_IsEmptyCompRep(pzRep, bCheckAttribute);
        } catch (...) {
            // The return code is ignored here, unlike on the normal path, so that the exception
            // from the test is the one that reaches the caller.
            if (bLoaded)
                ax_UnloadToTemporaryFileImpl(pzRep, KutVersionInfo(3, 4, 0, 0));
            throw;
        }
        if (bLoaded && ax_UnloadToTemporaryFileImpl(pzRep, KutVersionInfo(3, 4, 0, 0)) != 0)
            AX_RAISE("ax_UnloadToTemporaryFileImpl");
        return bEmpty;
    });
}

} // namespace vuq
