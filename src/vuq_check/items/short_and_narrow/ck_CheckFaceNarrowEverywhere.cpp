/*
 * Records the faces that the sliver test finds narrower than a width over their whole extent. The
 * body function walks the faces and passes the address of the width as an integer; the adapter
 * reads the width back and calls the element test. The test asks the selection first, then the
 * geometry, and sets the found flag only after the record has been made.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_IsSliverFaceNarrowEverywhere.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckFaceNarrowEverywhere(AX_ELEMENT* pzFace, int64_t lWidth)
{
    const double* pdWidth = reinterpret_cast<const double*>(lWidth);
    if (pdWidth == nullptr)
        return ax_Fail("st_CheckFaceNarrowEverywhere", 1, "NULL pointer");
    // The element test refuses a null flag, so the adapter supplies one although it does not read
    // it.
    int bFound = 0;
    if (const int iRc = ck_CheckFaceNarrowEverywhere(pzFace, *pdWidth, &bFound)) {
        ax_ErrorPush("st_CheckFaceNarrowEverywhere", iRc, "ck_CheckFaceNarrowEverywhere", __FILE__, __LINE__);
        // The test's own code is pushed on the error stack above; the walk sees 2 for any failure
        // of it.
        return 2;
    }
    return 0;
}

} // namespace

int ck_CheckFaceNarrowEverywhere(AX_ELEMENT* pzFace, double dWidth, int* pbFound)
{
    static const char* const NAME = "ck_CheckFaceNarrowEverywhere";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzFace, AX_CHECK_FACE_NARROW_EVERYWHERE, 0, &iMust) != 0)
        return ax_Fail(NAME, 2, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    int bNarrow = 0;
    if (ax_IsSliverFaceNarrowEverywhere(dWidth, pzFace, &bNarrow) != 0)
        return ax_Fail(NAME, 3, "ax_IsSliverFaceNarrowEverywhere");
    if (bNarrow == 0)
        return 0;
    if (ck_SetErrorFaceNarrowEverywhere(pzFace, nullptr) != 0)
        return ax_Fail(NAME, 11, "ck_SetErrorFaceNarrowEverywhere");
    *pbFound = 1;
    return 0;
}

int ck_CheckFaceNarrowEverywhereInBody(AX_ELEMENT* pzBody, double dWidth)
{
    // The address of the parameter dWidth is valid only while this call runs.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckFaceNarrowEverywhere, 0,
                                 reinterpret_cast<int64_t>(&dWidth), 0, 100);
}
