/*
 * Maps a surface boundary to an end of an analytic form's ranges, and widens an angular range at
 * such an end. Boundaries 1 and 2 are angular ends when iRot is 0, boundaries 3 and 4 when it is
 * 1; otherwise the normal flag decides between positions 3 and 4.
 */
#include "gr_geometry/extension_vertex/gr_JudgeExtendPosition.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "nurbs/ac/ac_surface.h"

namespace {
const double kTwoPi = 6.28318530717958647692;
}

int gr_JudgeExtendPosition(int iFormType, int iBnd, int iRot, int iNd, int* piPosition)
{
    static const char* const NAME = "gr_JudgeExtendPosition";
    if (piPosition == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    int iPos = 0;
    const bool bNd = iNd == 1;
    switch (iBnd) {
    case 1: iPos = iRot == 0 ? 1 : (bNd ? 3 : 4); break;
    case 2: iPos = iRot == 0 ? 2 : (bNd ? 4 : 3); break;
    // The choice is the reverse of boundary 1: with iNd 1, boundary 1 gives 3 but boundary 3 gives
    // 4.
    case 3: iPos = iRot == 1 ? 1 : (bNd ? 4 : 3); break;
    case 4: iPos = iRot == 1 ? 2 : (bNd ? 3 : 4); break;
    default: return GR_FAIL(NAME, 20, "Invalid boundary flag");
    }
    // The cone's heights run the other way.
    if (iFormType == 3 && iPos >= 3)
        iPos = iPos == 3 ? 4 : 3;
    *piPosition = iPos;
    return 0;
}

void gr_WidenAngleRange(int iPosition, double dDelta, double* pdBgn, double* pdEnd)
{
    if (iPosition == GR_EXT_POS_ANGLE_START) {
        *pdBgn -= dDelta;
        if (*pdEnd - *pdBgn > kTwoPi)
            *pdBgn = *pdEnd - kTwoPi;
    } else if (iPosition == GR_EXT_POS_ANGLE_END) {
        *pdEnd += dDelta;
        // From [0, 5] a delta of 2 would reach 7, so the end stops at 2 pi.
        if (*pdEnd - *pdBgn > kTwoPi)
            *pdEnd = *pdBgn + kTwoPi;
    }
}

int gr_GetExtendFlags(const char* acName, const NF_SURFACE* pzSurface, int iCode, int* piRot, int* piNd)
{
    if (ac_GetNbfRotationParam(pzSurface, piRot) != 0)
        return GR_FAIL(acName, iCode, "ac_GetNbfRotationParam");
    if (ac_GetNbfNormalDirection(pzSurface, piNd) != 0)
        return GR_FAIL(acName, iCode + 1, "ac_GetNbfNormalDirection");
    return 0;
}
