/*
 * Empties a constraint curve record and releases the curve and surface it owns. The free reads
 * both pointers, so a record must be initialised before it is filled or freed; clearing them
 * afterwards makes a second free do nothing.
 */
#include "vuq_geometry/interface/fitting/gm_InitConstraintCurve.h"

#include "nurbs/zb/zb_record.h"

int gm_InitConstraintCurve(GM_CONSTRAINT_CURVE* pzCurve)
{
    if (pzCurve == nullptr)
        return 0;
    pzCurve->curve = nullptr;
    pzCurve->surface = nullptr;
    pzCurve->neighbourUv[0] = pzCurve->neighbourUv[1] = 0.0;
    pzCurve->ownUv[0] = pzCurve->ownUv[1] = 0.0;
    pzCurve->type = GM_CONSTRAINT_TYPE_UNSET;
    return 0;
}

int gm_FreeConstraintCurve(GM_CONSTRAINT_CURVE* pzCurve)
{
    if (pzCurve == nullptr)
        return 0;
    if (pzCurve->surface != nullptr)
        nfFreNbf(&pzCurve->surface);
    if (pzCurve->curve != nullptr)
        nwFreNbs(&pzCurve->curve);
    pzCurve->surface = nullptr;
    pzCurve->curve = nullptr;
    return 0;
}
