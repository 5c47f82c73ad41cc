/*
 * Records the places where a face becomes narrower than a distance without being narrow as a
 * whole. Two searches run one after the other: the first loop of the face against itself, then the
 * loops of the face against each other. Both make their records as they go, and the found flag
 * joins their results. The body function brings the element test to the faces through an adapter
 * that unpacks the distance from the walk's integer argument.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_check/items/st_LoopCrossingCheck.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The loop-pair search of check 112 that records partly-small pairs.
enum : int { ST_LOOPS_RECORD_PARTLY_SMALL = 1 };
// The loop self-search on the edges' 3D curves, without its many-point pairs.
const int ST_EDGE_CURVES = 0;
const int ST_OMIT_MANY_POINTS = 1;

// The places where one loop comes within the distance of itself, each pair
// of UV curves one record: the edges' 3D curves, PDQNP flag 0, the pairs of
// many points dropped. 0; the loop search's negative value (the loop was not
// searched); 99 any failure.
int st_CheckFacePartlyNarrowInLoop(AX_ELEMENT* pzLoop, double dDistance, unsigned int* puError)
{
    static const char* const NAME = "st_CheckFacePartlyNarrowInLoop";
    static const StLoopCrossingCheck s_zCheck = {AX_CHECK_FACE_PARTLY_SMALL, ST_EDGE_CURVES, false, 0, NAME,
                                                 "ck_SetErrorFacePartlySmall", ST_OMIT_MANY_POINTS, false};
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        // The lambda makes the record for a pair of UV curves, which lets the shared loop search
        // serve this item without knowing its record type.
        return st_CheckLoopCrossings(s_zCheck, pzLoop, dDistance, dDistance, puError,
                                     [](AX_ELEMENT* pz1, AX_ELEMENT* pz2, int n, const double* adPair) {
                                         return ck_SetErrorFacePartlySmall(pz1, pz2, n, adPair, nullptr);
                                     });
    });
}

int st_CheckFacePartlySmall(AX_ELEMENT* pzFace, int64_t lDistance)
{
    const double* pdDistance = reinterpret_cast<const double*>(lDistance);
    if (pdDistance == nullptr)
        return ax_Fail("st_CheckFacePartlySmall", 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckFacePartlySmall(pzFace, *pdDistance, &bFound)) {
        // The test's code is kept on the error stack, while the walk gets 11 for any failure.
        ax_ErrorPush("st_CheckFacePartlySmall", iRc, "ck_CheckFacePartlySmall", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckFacePartlySmall(AX_ELEMENT* pzFace, double dDistance, int* pbFound)
{
    static const char* const NAME = "ck_CheckFacePartlySmall";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    // The selection is asked about the face alone here, without the number of a check item.
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceFirstLoop");
    unsigned int uError1 = 0;
    const int iRc = st_CheckFacePartlyNarrowInLoop(pzLoop, dDistance, &uError1);
    // A negative code means that the loop was not searched, which is no failure of the face: the
    // error is cleared and the loop-pair search still runs. A positive code, such as 99, ends the
    // test with 12.
    if (iRc < 0)
        ax_ErrorClear(NAME, iRc, "st_CheckFacePartlyNarrowInLoop", __FILE__, __LINE__);
    else if (iRc > 0)
        return ax_Fail(NAME, 12, "st_CheckFacePartlyNarrowInLoop");
    int bError2 = 0;
    if (ck_CheckLoopsIntersectInFace(pzFace, dDistance, ST_LOOPS_RECORD_PARTLY_SMALL, &bError2) != 0)
        return ax_Fail(NAME, 21, "ck_CheckLoopsIntersectInFace");
    // Either search is enough for a finding. The flag is written after both have run, so a failure
    // on the way leaves it at 0.
    if (pbFound != nullptr)
        *pbFound = uError1 == 1 || bError2 == 1 ? 1 : 0;
    return 0;
}

int ck_CheckFacePartlySmallInBody(AX_ELEMENT* pzBody, double dDistance)
{
    // The walk gets the address of the parameter dDistance, which must not be used after this
    // function returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckFacePartlySmall, 0,
                                 reinterpret_cast<int64_t>(&dDistance), 0, 100);
}
