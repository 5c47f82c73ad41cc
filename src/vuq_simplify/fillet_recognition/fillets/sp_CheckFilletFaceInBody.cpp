/*
 * Walks the faces of a body and runs the fillet check on each, handing the caller's three limits
 * to the per-face step as the address of one struct.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFiiletFace.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"

#include <cstdint>

namespace {

struct StBodyCheck {
    double dTol, dMaxRadius, dAngleTol;
};

int st_CheckFilletFace(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_CheckFilletFace";
    const StBodyCheck* pz = reinterpret_cast<const StBodyCheck*>(lData);
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 11, "ax_stfcpu");
    int iStatus = 0;
    // The status is required by the call but dropped here, so only a nonzero return counts as a
    // failure of the face.
    if (sp_CheckFilletFace(pzFace, pz->dTol, pz->dMaxRadius, pz->dAngleTol, 2.0, -1, 1, 0, &iStatus) != 0) {
        ax_Warn(acName, 12, "sp_CheckFilletFace");
        return 12;
    }
    return 0;
}

}  // namespace

int sp_CheckFilletFaceInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol)
{
    // Lives on this stack frame and travels as an integer address, so it must not be used after
    // this function returns.
    const StBodyCheck z{dTol, dMaxRadius, dAngleTol};
    // Error mode 0: a face that fails is reported and the walk goes on.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckFilletFace, 0, reinterpret_cast<int64_t>(&z), 0,
                                 100);
}
