// The fillet chains of a body: each chain once, from its first face in the
// body's face order.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFillet.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

// lData: the address of the angle tolerance.
int st_CheckFillet(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_CheckFillet";
    const double* pdAngleTol = reinterpret_cast<const double*>(static_cast<intptr_t>(lData));
    if (pdAngleTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iOut = 0;
    if (sp_CheckFillet(*pdAngleTol, pzFace, &iOut) != 0)
        return ax_Fail(acName, 12, "sp_CheckFillet");
    return 0;
}

} // namespace

int sp_CheckFilletInBody(AX_ELEMENT* pzBody, double dAngleTol)
{
    return ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_CheckFillet, 1,
                               static_cast<int64_t>(reinterpret_cast<intptr_t>(&dAngleTol)));
}
