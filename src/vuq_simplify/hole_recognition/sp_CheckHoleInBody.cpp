#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckHoleInBody(AX_ELEMENT*, double, double, int, int)
{
    return AX_NOT_AVAILABLE("sp_CheckHoleInBody");
}

int sp_CheckGeneralHoleInBody(AX_ELEMENT*, double, double, double, double, int, int, int)
{
    return AX_NOT_AVAILABLE("sp_CheckGeneralHoleInBody");
}

// The one diameter serves as the circle and the general diameter; the
// classification option is always 1.
int st_CheckGeneralHoleInBodyCallback(AX_ELEMENT* pzBody, int64_t lUserData)
{
    const SP_GENERAL_HOLE_CHECK_RECORD* const pz = reinterpret_cast<const SP_GENERAL_HOLE_CHECK_RECORD*>(lUserData);
    if (pz == nullptr)
        return AX_NOT_AVAILABLE("st_CheckGeneralHoleInBodyCallback");
    return sp_CheckGeneralHoleInBody(pzBody, pz->dTol, pz->dDiameter, pz->dDiameter, pz->dFillet2, pz->bBuild,
                                     pz->bCheckFillet, 1);
}

// Surface types checked first; neighbours combined without the axis test.
int st_CheckHoleInBodyCallback(AX_ELEMENT* pzBody, int64_t lUserData)
{
    const SP_HOLE_CHECK_RECORD* const pz = reinterpret_cast<const SP_HOLE_CHECK_RECORD*>(lUserData);
    if (pz == nullptr)
        return AX_NOT_AVAILABLE("st_CheckHoleInBodyCallback");
    return sp_CheckHoleInBody(pzBody, pz->dTol, pz->dDiameter, 1, 1);
}
