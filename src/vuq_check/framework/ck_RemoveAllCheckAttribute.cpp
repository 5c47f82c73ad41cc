#include "vuq_check/framework/ck_RemoveAllCheckAttribute.h"

#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/element_ops/properties/KelAttributeRemover.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int {
    ST_ATTR_CHECK_RESULT = 99,
    ST_ATTR_CHECK_ID_FIRST = 100,
    ST_ATTR_CHECK_ID_LAST = 220,
};
// Error mode of the walk: a failing body is logged and the next follows.
constexpr int ST_WALK_GO_ON = 0;

class st_CheckAttributeRemover : public vuq::KelAttributeRemover {
public:
    bool IsDelete(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute) override
    {
        const int iType = pzAttribute->GetAttributeType();
        return iType == ST_ATTR_CHECK_RESULT || (iType >= ST_ATTR_CHECK_ID_FIRST && iType <= ST_ATTR_CHECK_ID_LAST);
    }
};

}  // namespace

int st_RemoveAllCheckAttributeInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("st_RemoveAllCheckAttributeInBody", 99, [&] {
        st_CheckAttributeRemover zRemover;
        zRemover.RemoveAllFrom(pzBody);
        return 0;
    });
}

int ck_RemoveAllCheckAttribute(int iFlag)
{
    static const char* const NAME = "ck_RemoveAllCheckAttribute";
    if (ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_RemoveAllCheckAttributeInBody, ST_WALK_GO_ON) != 0)
        return ax_Fail(NAME, 1, "ax_DoForAllLoadedBodyInModel");
    if (iFlag != 0 &&
        ax_RemoveAttributeOwnerAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), ST_ATTR_CHECK_RESULT) != 0)
        return ax_Fail(NAME, 2, "ax_RemoveAttributeOwnerAll");
    return 0;
}

int ck_RemoveAllCheckAttributeWithModel()
{
    return ck_RemoveAllCheckAttribute(1);
}
