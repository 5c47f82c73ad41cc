#include "vuq_check/items/st_LoopCrossingCheck.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_topology/face_shell_check/ax_CheckLoopSelfIntersect.h"

namespace {

void st_Require(bool bHolds, const char* acWhat)
{
    if (!bHolds)
        throw KxuRuntimeError(acWhat, __FILE__, __LINE__);
}

} // namespace

int st_CheckLoopCrossings(int iCheck, int iWithUv3d, AX_ELEMENT* pzLoop, double dTol1, double dTol2,
                          unsigned* pbFound, const char* acSetter, const StLoopCrossingRecord& fnRecord)
{
    st_Require(pbFound != nullptr, "pbError");
    *pbFound = 0;
    int iMust = 0;
    st_Require(ck_ElementMustBeChecked2(pzLoop, iCheck, 0, &iMust) == 0, "ck_ElementMustBeChecked2");
    if (!iMust)
        return 0;
    AxUvcPairList vPair;
    AxIntNumList vNum;
    AxIntParamList vParam;
    int bError = 0;
    const int iRc = ax_CheckLoopSelfIntersect(iWithUv3d, ch_GetFlagPDQNPMode() ? 1 : 0, 0, pzLoop, dTol1, dTol2,
                                              &vPair, &vNum, &vParam, &bError);
    st_Require(iRc <= 0, "ax_CheckLoopSelfIntersect");
    if (iRc < 0)
        return iRc;
    st_Require(vPair.size() == vNum.size(), "zVecUvcPair.size() == zVecIntNum.size()");
    auto itParam = vParam.cbegin();
    for (size_t i = 0; i < vPair.size(); ++i) {
        st_Require(vNum[i] != 0, "*citIntNum != 0");
        *pbFound = 1;
        const double* adPair = nullptr;
        if (vNum[i] > 0) {
            st_Require(itParam != vParam.cend(), "citParam != zVecVecParam.end()");
            adPair = itParam->data();
            ++itParam;
        }
        st_Require(fnRecord(vPair[i].first, vPair[i].second, vNum[i], adPair) == 0, acSetter);
    }
    st_Require(itParam == vParam.cend(), "citParam == zVecVecParam.end()");
    return 0;
}
