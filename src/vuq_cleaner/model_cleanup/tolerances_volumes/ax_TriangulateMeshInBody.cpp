#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_TriangulateMeshInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_model/rep/KxmCompRep.h"

namespace {
const char* const NAME = "ax_TriangulateMeshInBody";
} // namespace

int ax_TriangulateMeshInBody(_AX_BODY* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
    if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0 || pzCompRep.IsNull())
        return ax_Fail(NAME, 99, "ax_GetBodyQox3CompRep");
    if (pzCompRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
        return 0;
    return AX_NOT_AVAILABLE(NAME);
}
