#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_CheckLoopSelfIntersect.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// The loop-pair search of check 112 that records partly-small pairs.
enum : int { ST_LOOPS_RECORD_PARTLY_SMALL = 1 };

[[noreturn]] void st_Raise(const char* acWhat, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acWhat, __FILE__, iLine);
}

// The places where one loop comes within the distance of itself, each pair
// of UV curves one record. 0; the loop search's negative value (the loop
// was not searched); 99 any failure.
int st_CheckFacePartlyNarrowInLoop(AX_ELEMENT* pzLoop, double dDistance, unsigned int* puError)
{
    static const char* const NAME = "st_CheckFacePartlyNarrowInLoop";
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        KXU_ASSERT(puError);
        *puError = 0;
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzLoop, AX_CHECK_FACE_PARTLY_SMALL, 0, &iMust) != 0)
            st_Raise("ck_ElementMustBeChecked2", __LINE__);
        if (iMust == 0)
            return 0;
        AxUvcPairList zVecUvcPair;
        AxIntNumList zVecIntNum;
        AxIntParamList zVecVecParam;
        int bFound = 0;
        const int iRc = ax_CheckLoopSelfIntersect(0, 0, 1, pzLoop, dDistance, dDistance, &zVecUvcPair, &zVecIntNum,
                                                  &zVecVecParam, &bFound);
        if (iRc > 0)
            st_Raise("ax_CheckLoopSelfIntersect", __LINE__);
        if (iRc < 0)
            return iRc;
        KXU_ASSERT(zVecUvcPair.size() == zVecIntNum.size());
        auto citParam = zVecVecParam.cbegin();
        for (size_t i = 0; i < zVecUvcPair.size(); ++i) {
            const int nInt = zVecIntNum[i];
            KXU_ASSERT(nInt != 0);
            *puError = 1;
            const double* adPair = nullptr;
            if (nInt > 0) {
                KXU_ASSERT(citParam != zVecVecParam.cend());
                KXU_ASSERT(citParam->size() >= static_cast<size_t>(2 * nInt));
                adPair = citParam->data();
                ++citParam;
            }
            if (ck_SetErrorFacePartlySmall(zVecUvcPair[i].first, zVecUvcPair[i].second, nInt, adPair, nullptr) != 0)
                st_Raise("ck_SetErrorFacePartlySmall", __LINE__);
        }
        KXU_ASSERT(citParam == zVecVecParam.cend());
        return 0;
    });
}

int st_CheckFacePartlySmall(AX_ELEMENT* pzFace, int64_t lDistance)
{
    const double* pdDistance = reinterpret_cast<const double*>(lDistance);
    if (pdDistance == nullptr)
        return ax_Fail("st_CheckFacePartlySmall", 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckFacePartlySmall(pzFace, *pdDistance, &bFound)) {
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
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceFirstLoop");
    unsigned int uError1 = 0;
    const int iRc = st_CheckFacePartlyNarrowInLoop(pzLoop, dDistance, &uError1);
    if (iRc < 0)
        ax_ErrorClear(NAME, iRc, "st_CheckFacePartlyNarrowInLoop", __FILE__, __LINE__);
    else if (iRc > 0)
        return ax_Fail(NAME, 12, "st_CheckFacePartlyNarrowInLoop");
    int bError2 = 0;
    if (ck_CheckLoopsIntersectInFace(pzFace, dDistance, ST_LOOPS_RECORD_PARTLY_SMALL, &bError2) != 0)
        return ax_Fail(NAME, 21, "ck_CheckLoopsIntersectInFace");
    if (pbFound != nullptr)
        *pbFound = uError1 == 1 || bError2 == 1 ? 1 : 0;
    return 0;
}

int ck_CheckFacePartlySmallInBody(AX_ELEMENT* pzBody, double dDistance)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckFacePartlySmall, 0,
                                 reinterpret_cast<int64_t>(&dDistance), 0, 100);
}
