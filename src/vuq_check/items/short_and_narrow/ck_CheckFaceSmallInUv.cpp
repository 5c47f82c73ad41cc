/*
 * Records the faces that are narrower than a width when measured in their parameter space. The
 * element test asks the selection for this item, runs the UV sliver test and makes a record if the
 * face fails it. The body function applies it to the faces through an adapter that reads the width
 * from an address carried as an integer.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckFaceSmallInUv(AX_ELEMENT* pzFace, int64_t lWidth)
{
    const double* pdWidth = reinterpret_cast<const double*>(lWidth);
    // A null address is refused before it is read; the walk would otherwise end in an invalid
    // access.
    if (pdWidth == nullptr)
        return ax_Fail("st_CheckFaceSmallInUv", 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckFaceSmallInUv(pzFace, *pdWidth, &bFound)) {
        ax_ErrorPush("st_CheckFaceSmallInUv", iRc, "ck_CheckFaceSmallInUv", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckFaceSmallInUv(AX_ELEMENT* pzFace, double dWidth, int* pbFound)
{
    static const char* const NAME = "ck_CheckFaceSmallInUv";
    // The flag is optional and is cleared first, so an unselected face or a failure leaves it at
    // 0.
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzFace, AX_CHECK_FACE_SMALL_IN_UV, 0, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    int bSliver = 0;
    if (ax_IsSliverFaceInUv(dWidth, pzFace, &bSliver) != 0)
        return ax_Fail(NAME, 11, "ax_IsSliverFaceInUv");
    if (bSliver == 0)
        return 0;
    if (ck_SetErrorFaceSmallInUv(pzFace, nullptr) != 0)
        return ax_Fail(NAME, 12, "ck_SetErrorFaceSmallInUv");
    // Set after the record has been made: a 1 means that the record exists.
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckFaceSmallInUvInBody(AX_ELEMENT* pzBody, double dWidth)
{
    // The parameter's address is passed, so the width must be read before this call returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckFaceSmallInUv, 0,
                                 reinterpret_cast<int64_t>(&dWidth), 0, 100);
}
