/*
 * Runs the shared face pass with this check's record type and its single-tolerance loop function,
 * so that dTol serves both for single curves and for pairs of curves.
 */
#include "vuq_check/items/ck_CheckLoopSelfIntersectInFace.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_check/items/st_LoopCrossingCheck.h"

int ck_CheckLoopSelfIntersectInFace(AX_ELEMENT* pzFace, double dTol, int* pbSelfIntersecting)
{
    static const StLoopCrossingFacePass s_zPass = {AX_CHECK_LOOP_SELF_INTERSECT, "ck_CheckLoopSelfIntersectInFace",
                                                   "ck_CheckLoopSelfIntersect", &ck_CheckLoopSelfIntersect};
    return st_CheckLoopCrossingsInFace(s_zPass, pzFace, dTol, pbSelfIntersecting);
}
