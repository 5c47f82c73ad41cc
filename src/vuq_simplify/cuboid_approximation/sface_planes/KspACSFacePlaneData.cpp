#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFacePlaneData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_SetPlaneData4SFace(AX_ELEMENT*, const SP_APPROXIMATE_CUBOID_OPTION*, bool, bool)
{
    return AX_NOT_AVAILABLE("st_SetPlaneData4SFace");
}

int st_GetPlanePntCod(const double adBox[6], int iPlanePointLocation, bool bIsNormalWall, int iSign, int eAxis,
                      double adPnt[3])
{
    return KXU_GUARD_RC("st_GetPlanePntCod", 99, [&] {
        if (adBox == nullptr || adPnt == nullptr || eAxis < 0 || eAxis > 2)
            throw KxuRuntimeErrorWithMsg("adBox && adPnt && eAxis in 0..2", __FILE__, __LINE__);
        for (int k = 0; k < 3; ++k)
            adPnt[k] = (adBox[k] + adBox[k + 3]) / 2.0;
        if (iPlanePointLocation == ST_PLANE_POINT_AT_SIDE) {
            // A normal wall stands on the side its normal points to; every
            // other S-face on the side it comes from.
            const bool bMax = bIsNormalWall ? iSign == 1 : iSign != 1;
            adPnt[eAxis] = bMax ? adBox[eAxis + 3] : adBox[eAxis];
        }
        return 0;
    });
}

bool st_IsSFaceOfNormalWall(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsSFaceOfNormalWall");
    return false;
}

bool st_InnerLoopWithAllWall(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_InnerLoopWithAllWall");
    return false;
}

bool st_IsInnerLoopOfSFace(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsInnerLoopOfSFace");
    return false;
}

int st_GetPlaneData4FilletSFace(AX_ELEMENT*, int*, int*, double*, double*)
{
    return AX_NOT_AVAILABLE("st_GetPlaneData4FilletSFace");
}

int st_ModifySFacePlaneNormal(const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("st_ModifySFacePlaneNormal");
}
