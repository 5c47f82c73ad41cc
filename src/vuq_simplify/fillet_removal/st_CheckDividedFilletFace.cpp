/*
 * Recognises fillet faces again after a division. The face list is copied, faces made since the
 * division are trimmed one by one and then checked, and the body-wide check runs last, over the
 * updated faces. The first failed call ends the run, leaving later faces and the body check
 * undone.
 */
#include "vuq_simplify/fillet_removal/st_CheckDividedFilletFace.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const double ST_SIDE_FACTOR = 2.0;
const int ST_ANY_DIRECTION = -1;

} // namespace

int st_CheckDividedFilletFace(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                              int32_t iMaxFaceId)
{
    static const char* const acName = "st_CheckDividedFilletFace";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iListed = ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &apz);
    std::vector<AX_ELEMENT*> vpzFace;
    for (int i = 0; iListed == 0 && apz != nullptr && i < n; ++i)
        vpzFace.push_back(apz[i]);
    // Freed before any code is looked at, so no return below has to release the array.
    void* pv = apz;
    ax_free(&pv);
    if (iListed != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    for (AX_ELEMENT* pzFace : vpzFace) {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        // With iMaxFaceId 40, face 40 is skipped and face 41 is checked.
        if (iId <= iMaxFaceId)
            continue;
        if (ax_trmsrf(pzFace) != 0)
            return ax_Fail(acName, 21, "ax_trmsrf");
        int iStatus = 0;
        // The status is not read: only a failed call stops the run, not what was found about the
        // face.
        if (sp_CheckFilletFace(pzFace, dTol, dMaxRadius, dAngleTol, ST_SIDE_FACTOR, ST_ANY_DIRECTION, 1, 0,
                               &iStatus) != 0)
            return ax_Fail(acName, 22, "sp_CheckFilletFace");
    }
    if (sp_CheckFilletInBody(pzBody, dAngleTol) != 0)
        return ax_Fail(acName, 31, "sp_CheckFilletInBody");
    return 0;
}
