/*
 * Records the faces that a sliver test based on their UV curves in 3D finds narrower than a width.
 * The element test asks the selection, picks the mode of the sliver test from an option flag and
 * makes a record for a narrow face. The body function walks the faces, and an adapter unpacks the
 * width and reduces any failure of the test to one code.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Sliver-test modes: the UV curves in 3D, the same on geometry of known
// origin only.
enum : int { ST_SLIVER_UV3D = 1, ST_SLIVER_UV3D_KNOWN_ORIGIN = 2 };

int st_CheckFaceSmallWithUv3d(AX_ELEMENT* pzFace, int64_t lWidth)
{
    const double* pdWidth = reinterpret_cast<const double*>(lWidth);
    // The adapter refuses a null face as well as a null width address, before the element test
    // sees either.
    if (pzFace == nullptr || pdWidth == nullptr)
        return ax_Fail("st_CheckFaceSmallWithUv3d", 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckFaceSmallWithUv3d(pzFace, *pdWidth, &bFound)) {
        ax_ErrorPush("st_CheckFaceSmallWithUv3d", iRc, "ck_CheckFaceSmallWithUv3d", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckFaceSmallWithUv3d(AX_ELEMENT* pzFace, double dWidth, int* pbFound)
{
    static const char* const NAME = "ck_CheckFaceSmallWithUv3d";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    // This selection query takes no item number, so the answer depends on the face and not on this
    // check.
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    // Any value of the flag other than 0 selects the mode limited to geometry of known origin; 0
    // tests the UV curves without that limit.
    const int iMode = ch_GetFlagCheckOnlyElemWithGeomOrigin() != 0 ? ST_SLIVER_UV3D_KNOWN_ORIGIN : ST_SLIVER_UV3D;
    int bSliver = 0;
    // The five null arguments are optional results of the sliver test; the verdict in bSliver is
    // enough here.
    if (ax_IsSliverFace2(iMode, dWidth, pzFace, &bSliver, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 11, "ax_IsSliverFace2");
    if (bSliver == 0)
        return 0;
    if (ck_SetErrorFaceSmallWithUv3d(pzFace, nullptr) != 0)
        return ax_Fail(NAME, 12, "ck_SetErrorFaceSmallWithUv3d");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckFaceSmallWithUv3dInBody(AX_ELEMENT* pzBody, double dWidth)
{
    // dWidth lives on this function's stack, so its address serves for this walk and no longer.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckFaceSmallWithUv3d, 0,
                                 reinterpret_cast<int64_t>(&dWidth), 0, 100);
}
