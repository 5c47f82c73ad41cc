/*
 * Puts each healing step behind a numbered switch and forwards to the ax_ function that does the
 * work, handing its return code back unchanged. A step that is gated off returns 0, so the caller
 * cannot tell it from one that ran and returned 0. Gates mostly test for nonzero, but a few demand
 * one exact value and the helix step runs on zero. Where the ax_ function takes a parameter, it is
 * usually the value of the gating switch itself. Nothing is kept here between calls, and the order
 * of the steps is left to the caller.
 */
#include "vuq_cleaner/representation_fix/Exec_RepresentationFixSteps.h"

#include "vuq_cleaner/representation_fix/ax_AnalyticFormSteps.h"
#include "vuq_cleaner/representation_fix/ax_AvoidCptConcentratedAll.h"
#include "vuq_cleaner/representation_fix/ax_ControlNetSteps.h"
#include "vuq_cleaner/representation_fix/ax_DegreeStepsAll.h"
#include "vuq_cleaner/representation_fix/ax_ImproveBezierParamAll.h"
#include "vuq_cleaner/representation_fix/ax_KnotSegmentStepsAll.h"
#include "vuq_cleaner/representation_fix/ax_RecalcUvc.h"
#include "vuq_cleaner/representation_fix/ax_ResetBadUv3d.h"
#include "vuq_cleaner/representation_fix/ax_ResetBadUvc.h"
#include "vuq_cleaner/representation_fix/ax_ResetLoopTypeAll.h"
#include "vuq_cleaner/representation_fix/ax_ResetRationalFlag.h"
#include "vuq_cleaner/representation_fix/ax_UvCurveForm.h"
#include "vuq_cleaner/representation_fix/ax_cptsur.h"

#include "vuq_env/environment/ax_switch.h"

namespace {

// Switch numbers of the steps.
enum : int {
    // These numbers are the keys passed to ax_GetSwitch, so changing one ties its step to a
    // different switch.
    SW_APX_LMT_CRV_ORD = 27,
    SW_APX_LMT_SRF_ORD = 28,
    SW_NURBS_CV_BEZIER = 46,
    SW_NURBS_SF_BEZIER = 47,
    SW_COPY_SUR_SHOW = 78,
    SW_RESET_BEZIER_KNOT = 80,
    SW_REMOVE_CRV_KNOT = 100,
    SW_REMOVE_SRF_KNOT = 101,
    SW_AVOID_LINEAR_NURBS_SRF = 107,
    SW_VALIDATE_ANALYTIC_SRF = 108,
    SW_MAKE_CRV_C0 = 117,
    SW_MAKE_SRF_C0 = 118,
    SW_FACE_SRF_1TO1 = 120,
    SW_RESET_SUR_RATIONAL = 128,
    SW_RESET_BAD_UVC = 140,
    SW_AVOID_ANALYTIC_OUTRANGE = 188,
    SW_LMT_UVC_ORD = 190,
    SW_USE_UV3D_IN_HEALING = 196,
    SW_HEAL_CASUAL = 205,
    SW_RESET_BAD_UV3D = 212,
    SW_RECALC_UVC = 267,
    SW_AVOID_FLAT_CONE = 268,
    SW_RESET_CRV_RATIONAL = 269,
    SW_AVOID_ANALYTIC_SURFACE = 278,
    SW_LMT_SRF_LOWER_ORD = 281,
    SW_LMT_CRV_LOWER_ORD = 282,
    SW_REDUCE_CRV_NUM_SEG = 293,
    SW_WRITE_HELIX_TYPE = 294,
    SW_AVOID_CPT_CONCENTRATED = 299,
    SW_AVOID_TOO_BAD_CURVE = 306,
    SW_RESET_LOOP_TYPE = 314,
};

int Sw(int i)
{
    return ax_GetSwitch(i, nullptr);
}

}  // namespace

int Exec_ResetSurRationalFlag() { return Sw(SW_RESET_SUR_RATIONAL) ? ax_ResetSurRationalFlag() : 0; }
int Exec_ResetCrvRationalFlagAll() { return Sw(SW_RESET_CRV_RATIONAL) ? ax_ResetCrvRationalFlagAll() : 0; }
// The switch is both gate and argument: a value of 2 calls ax_ResetLoopTypeAll(2), and 0 can never
// reach it.
int Exec_ResetLoopTypeAll() { return Sw(SW_RESET_LOOP_TYPE) ? ax_ResetLoopTypeAll(Sw(SW_RESET_LOOP_TYPE)) : 0; }
// Only the value 2 converts here. ax_ReduceCurveDegreeAll receives the same switch as its second
// argument, whatever its value.
int Exec_CnvUvCrvIntoBezierAll() { return Sw(SW_NURBS_CV_BEZIER) == 2 ? ax_CnvUvCrvIntoBezierAll() : 0; }
int Exec_RemoveHighOrderUvCurve() { return Sw(SW_LMT_UVC_ORD) ? ax_RemoveHighOrderUvcAll(Sw(SW_LMT_UVC_ORD)) : 0; }
int Exec_cptsur() { return Sw(SW_COPY_SUR_SHOW) ? ax_cptsur(Sw(SW_COPY_SUR_SHOW)) : 0; }

int Exec_ReduceCurveDegreeAll()
{
    // Only the order limit decides whether this runs; the Bezier switch is passed along even when
    // it is 0. Limit 6 with Bezier 0 calls ax_ReduceCurveDegreeAll(6, 0).
    return Sw(SW_APX_LMT_CRV_ORD) ? ax_ReduceCurveDegreeAll(Sw(SW_APX_LMT_CRV_ORD), Sw(SW_NURBS_CV_BEZIER)) : 0;
}

int Exec_ReduceSurfaceDegreeAll()
{
    return Sw(SW_APX_LMT_SRF_ORD) ? ax_ReduceSurfaceDegreeAll(Sw(SW_APX_LMT_SRF_ORD), Sw(SW_NURBS_SF_BEZIER)) : 0;
}

int Exec_IncreaseCurveDegreeAll()
{
    return Sw(SW_LMT_CRV_LOWER_ORD) ? ax_IncreaseCurveDegreeAll(Sw(SW_LMT_CRV_LOWER_ORD)) : 0;
}

int Exec_IncreaseSurfaceDegreeAll()
{
    return Sw(SW_LMT_SRF_LOWER_ORD) ? ax_IncreaseSurfaceDegreeAll(Sw(SW_LMT_SRF_LOWER_ORD)) : 0;
}

// Any value other than 1 leaves the knots alone, whereas the segment step below accepts every
// nonzero value.
int Exec_RemoveCurveKnotAll() { return Sw(SW_REMOVE_CRV_KNOT) == 1 ? ax_RemoveCurveKnotAll() : 0; }
int Exec_ReduceCurveNumSegAll() { return Sw(SW_REDUCE_CRV_NUM_SEG) ? ax_ReduceCurveNumSegAll() : 0; }
int Exec_RemoveSurfaceKnotAll() { return Sw(SW_REMOVE_SRF_KNOT) == 1 ? ax_RemoveSurfaceKnotAll() : 0; }

int Exec_RecalculateUvc()
{
    if (Sw(SW_RECALC_UVC) == 0)
        return 0;
    const int iCasual = Sw(SW_HEAL_CASUAL);
    // The second argument is 0 for casual values 2 and 3 and 1 for all others, including 0.
    return ax_RecalcUvcAll(Sw(SW_RECALC_UVC), iCasual == 2 || iCasual == 3 ? 0 : 1);
}

int Exec_ResetBadUvc() { return Sw(SW_RESET_BAD_UVC) ? ax_ResetBadUvcAll(Sw(SW_RESET_BAD_UVC)) : 0; }

int Exec_ResetBadUvc2()
{
    // Keeps only the second-form bits, so a switch holding just other bits runs Exec_ResetBadUvc
    // but not this step. Exec_ResetBadUvc passes the whole value, second-form bits included.
    const int iFlags = Sw(SW_RESET_BAD_UVC) & AX_BAD_UVC_SECOND_FORM;
    return iFlags ? ax_ResetBadUvcAll(iFlags) : 0;
}

// Both switches must be set; neither value is passed on.
int Exec_ResetBadUv3d() { return Sw(SW_USE_UV3D_IN_HEALING) && Sw(SW_RESET_BAD_UV3D) ? ax_ResetBadUv3dAll() : 0; }
int Exec_AvoidLinearNurbsAll() { return Sw(SW_AVOID_LINEAR_NURBS_SRF) ? ax_AvoidLinearNurbsAll() : 0; }

int Exec_ValidateAnalyticSrf()
{
    // The value is a bit mask of surface kinds, not a plain on/off: 5 selects planes (1) and cones
    // (4).
    return Sw(SW_VALIDATE_ANALYTIC_SRF) ? ax_ValidateAnalyticSurfaceAll(Sw(SW_VALIDATE_ANALYTIC_SRF)) : 0;
}

int Exec_AvoidFlatCone() { return Sw(SW_AVOID_FLAT_CONE) ? ax_AvoidFlatConeAll() : 0; }
// Inverted gate: the helix type is removed when the switch is 0 and kept for any other value.
int Exec_RemoveHelixType() { return Sw(SW_WRITE_HELIX_TYPE) == 0 ? ax_RemoveHelixTypeAll() : 0; }
int Exec_AvoidAnalyticDataOutOfRange() { return Sw(SW_AVOID_ANALYTIC_OUTRANGE) == 1 ? ax_AvoidAnalyticDataOutOfRange() : 0; }
int Exec_AvoidAnalyticSurface() { return Sw(SW_AVOID_ANALYTIC_SURFACE) ? ax_AvoidAnalyticSurfaceAll() : 0; }
int Exec_AvoidTooBadCurveAll() { return Sw(SW_AVOID_TOO_BAD_CURVE) ? ax_AvoidCurveTooBadAll() : 0; }

int Exec_AvoidCptConcentratedAll()
{
    return Sw(SW_AVOID_CPT_CONCENTRATED) ? ax_AvoidCptConcentratedAll(Sw(SW_AVOID_CPT_CONCENTRATED)) : 0;
}

// Shares its switch and argument with Exec_AvoidCptConcentratedAll, so one setting enables both
// steps.
int Exec_AvoidCptConcentratedAll2()
{
    return Sw(SW_AVOID_CPT_CONCENTRATED) ? ax_AvoidCptConcentratedAll2(Sw(SW_AVOID_CPT_CONCENTRATED)) : 0;
}

int Exec_MakeCrvC0All() { return Sw(SW_MAKE_CRV_C0) ? ax_MakeCrvC0All(Sw(SW_MAKE_CRV_C0)) : 0; }
int Exec_MakeSrfC0All() { return Sw(SW_MAKE_SRF_C0) ? ax_MakeSrfC0All() : 0; }
int Exec_MapOneFaceToOneSrfAll() { return Sw(SW_FACE_SRF_1TO1) ? ax_MapOneFaceToOneSrfAll() : 0; }
int Exec_ImproveBezierParam() { return Sw(SW_RESET_BEZIER_KNOT) ? ax_ImproveBezierParamAll() : 0; }
