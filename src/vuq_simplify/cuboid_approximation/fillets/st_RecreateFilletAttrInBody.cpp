#include "vuq_simplify/cuboid_approximation/fillets/st_RecreateFilletAttrInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_ChangeColor.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
// Debug levels above this colour the faces by category.
constexpr int ST_DEBUG_LEVEL_COLOR = 3;

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// Deletes every attribute of the list; the results are not needed (an
// attribute that cannot go stays and is met again by the next check).
void st_DeleteAll(qfarr::ElementList& zList)
{
    for (int i = 0; i < zList.Count(); ++i) {
        AX_ELEMENT* pzAttr = zList.a[i];
        ax_delatr(&pzAttr);
    }
}

} // namespace

int st_RecreateFilletAttrInBody(AX_ELEMENT* pzBody, double dValue3)
{
    static const char* const acName = "st_RecreateFilletAttrInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr);
        qfarr::ElementList zFillet;
        Must(sp_GetAllFilletAttrInBody(pzBody, &zFillet.n, zFillet.a.Out()), "sp_GetAllFilletAttrInBody");
        st_DeleteAll(zFillet);
        Must(sp_CheckFilletInBody(pzBody, dValue3), "sp_CheckFilletInBody");
        if (ax_GetDebugLevel() > ST_DEBUG_LEVEL_COLOR && sp_ChangeColorInBody(pzBody) != 0)
            ax_ErrorClear(acName, 99, "sp_ChangeColorInBody", __FILE__, __LINE__);
        qfarr::ElementList zNonTarget;
        Must(sp_GetAllNonTargetFilletFaceAttrInBody(pzBody, &zNonTarget.n, zNonTarget.a.Out()),
             "sp_GetAllNonTargetFilletFaceAttrInBody");
        st_DeleteAll(zNonTarget);
        return 0;
    });
}
