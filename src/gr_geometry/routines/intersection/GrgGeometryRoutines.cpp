/*
 * Gathers the settings of a model into one value that later code can read without going back to
 * the model or the switches. The constructor from a model reads every source once and passes the
 * results by position to the member-wise constructor, which only stores them. The static accessors
 * then take a pointer to such a value and give either its field or a fixed default when the
 * pointer is null, so callers need no null check of their own. Changes made to the model, the
 * switches or the option block after construction have no effect on a value already built.
 */
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ShowMessageString.h"

namespace {

// Turns the out-parameter of ax_GetSwitch into a return value, so that a switch can be read inside
// the argument list of the delegating constructor.
int32_t st_Switch(int iSwitch)
{
    // The return value of ax_GetSwitch is not looked at, so this start value is what comes back if
    // the call writes nothing.
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue;
}

} // namespace

// Arguments are matched by position and long runs of them share one type, so two swapped
// neighbours still compile; keep the order the same here, in the header and in the delegating
// call. The type of zOptions needs its leading :: because a member of the same name hides it
// inside the class.
GrgGeometryRoutines::GrgGeometryRoutines(int32_t iDebugLevel, int32_t iDivideClosedFace, int32_t iTrimSurface,
                                         int32_t iKeepG1Continuity, int32_t iCheckSelfintCurveIntensive,
                                         int32_t iApproximateCrvLimit, int32_t iApproximateSrfLimit,
                                         int32_t iNoChkApxSelfint, int32_t iCheckOverlapAtConnectionInLoop,
                                         int32_t iAppSurfaceIntoAnalytic, double dTolCoincOrg2,
                                         double dTol4ConnectingShortEdge, double dTolFactor4ApproximatingSurface,
                                         double dUnderBoundTol4ApxCrv, double dUnderBoundTol4ApxSrf,
                                         int32_t iFlagToAvoidCreatingSmallElement, int32_t iIsCallingProcessHealing,
                                         int32_t iFlagToConvertFromProeToProe, int32_t iFlagToConvertToNX,
                                         int32_t iParasolidConversionType2, const ::CurveIntersectionOptions& zOptions,
                                         double dSelfIntSurfFactor, int32_t iMaxPointForCheckSelfIntSurf,
                                         UV_CALC_FUNC pfUvCalc)
    : DebugLevel(iDebugLevel), DIVIDE_CLOSED_FACE(iDivideClosedFace), TRIM_SURFACE(iTrimSurface),
      KEEP_G1_CONTINUITY(iKeepG1Continuity), CHECK_SELFINT_CURVE_INTENSIVE(iCheckSelfintCurveIntensive),
      APPROXIMATE_CRV_LIMIT(iApproximateCrvLimit), APPROXIMATE_SRF_LIMIT(iApproximateSrfLimit),
      NO_CHK_APX_SELFINT(iNoChkApxSelfint), CHECK_OVERLAP_AT_CONNECTION_IN_LOOP(iCheckOverlapAtConnectionInLoop),
      APP_SURFACE_INTO_ANALYTIC(iAppSurfaceIntoAnalytic), TolCoincOrg2(dTolCoincOrg2),
      Tol4ConnectingShortEdge(dTol4ConnectingShortEdge), TolFactor4ApproximatingSurface(dTolFactor4ApproximatingSurface),
      UnderBoundTol4ApxCrv(dUnderBoundTol4ApxCrv), UnderBoundTol4ApxSrf(dUnderBoundTol4ApxSrf),
      FlagToAvoidCreatingSmallElement(iFlagToAvoidCreatingSmallElement),
      IsCallingProcessHealing(iIsCallingProcessHealing), FlagToConvertFromProeToProe(iFlagToConvertFromProeToProe),
      FlagToConvertToNX(iFlagToConvertToNX), ParasolidConversionType2(iParasolidConversionType2),
      CurveIntersectionOptions(zOptions), SelfIntSurfFactor(dSelfIntSurfFactor),
      MaxPointForCheckSelfIntSurf(iMaxPointForCheckSelfIntSurf), FncUvCalc(pfUvCalc)
{
}

// Switch 296 is reduced to a flag while the other switches are stored raw: a value of 2 gives 1,
// and 1, 3 or 10 give 0. The const_cast is there only for the call that takes a non-const model
// pointer. The options come from CurveIntersectionOptionBlock and not from pzModel, so two models
// read at the same moment get the same ones.
GrgGeometryRoutines::GrgGeometryRoutines(const _AX_MODEL* pzModel)
    : GrgGeometryRoutines(ax_GetDebugLevel(), st_Switch(11), st_Switch(12), st_Switch(160), st_Switch(177),
                          st_Switch(180), st_Switch(181), st_Switch(218), st_Switch(230), st_Switch(240),
                          ax_GetModelTolCoincOrg2(const_cast<_AX_MODEL*>(pzModel)),
                          ax_GetTol4ConnectingShortEdge(pzModel), ax_GetTolFactor4ApproximatingSurface(pzModel),
                          ax_GetUnderBoundTol4ApxCrv(pzModel), ax_GetUnderBoundTol4ApxSrf(pzModel),
                          ax_GetFlagToAvoidCreatingSmallElement(pzModel), ax_IsCallingProcessHealing(pzModel),
                          ax_GetFlagToConvertFromProeToProe(pzModel), ax_GetFlagToConvertToNX(pzModel),
                          st_Switch(296) == 2 ? 1 : 0, CurveIntersectionOptionBlock::Get(),
                          ax_GetSelfIntSurfFactor(pzModel), ax_GetMaxPointForCheckSelfIntSurf(pzModel),
                          ax_GetFncUvCalc(pzModel))
{
}

// Generates one null-tolerant accessor per line below. The default is used only when the pointer
// is null: a context whose SelfIntSurfFactor is 0 returns 0, not 3.3. A new setting needs a field,
// a constructor parameter, a declaration in the header and a line here.
#define GRG_ACCESSOR(type, name, field, dflt)                                                                       \
    type GrgGeometryRoutines::name(const GrgGeometryRoutines* p)                                                    \
    {                                                                                                               \
        return p != nullptr ? p->field : (dflt);                                                                    \
    }

GRG_ACCESSOR(int32_t, GetDebugLevel, DebugLevel, 0)
GRG_ACCESSOR(int32_t, GetDivideClosedFace, DIVIDE_CLOSED_FACE, 0)
GRG_ACCESSOR(int32_t, GetTrimSurface, TRIM_SURFACE, 0)
GRG_ACCESSOR(int32_t, GetKeepG1Continuity, KEEP_G1_CONTINUITY, 0)
GRG_ACCESSOR(int32_t, GetCheckSelfintCurveIntensive, CHECK_SELFINT_CURVE_INTENSIVE, 0)
GRG_ACCESSOR(int32_t, GetApproximateCrvLimit, APPROXIMATE_CRV_LIMIT, 0)
GRG_ACCESSOR(int32_t, GetApproximateSrfLimit, APPROXIMATE_SRF_LIMIT, 0)
GRG_ACCESSOR(int32_t, GetNoChkApxSelfint, NO_CHK_APX_SELFINT, 0)
GRG_ACCESSOR(int32_t, GetCheckOverlapAtConnectionInLoop, CHECK_OVERLAP_AT_CONNECTION_IN_LOOP, 0)
GRG_ACCESSOR(int32_t, GetAppSurfaceIntoAnalytic, APP_SURFACE_INTO_ANALYTIC, 0)
GRG_ACCESSOR(double, GetTolCoincOrg2, TolCoincOrg2, 0.0)
GRG_ACCESSOR(double, GetTol4ConnectingShortEdge, Tol4ConnectingShortEdge, -1.0)
GRG_ACCESSOR(double, GetTolFactor4ApproximatingSurface, TolFactor4ApproximatingSurface, -1.0)
GRG_ACCESSOR(double, GetUnderBoundTol4ApxCrv, UnderBoundTol4ApxCrv, 5e-5)
GRG_ACCESSOR(double, GetUnderBoundTol4ApxSrf, UnderBoundTol4ApxSrf, 5e-5)
GRG_ACCESSOR(int32_t, GetFlagToAvoidCreatingSmallElement, FlagToAvoidCreatingSmallElement, 0)
GRG_ACCESSOR(int32_t, GetIsCallingProcessHealing, IsCallingProcessHealing, 0)
GRG_ACCESSOR(int32_t, GetFlagToConvertFromProeToProe, FlagToConvertFromProeToProe, 0)
GRG_ACCESSOR(int32_t, GetFlagToConvertToNX, FlagToConvertToNX, 0)
GRG_ACCESSOR(int32_t, GetParasolidConversionType2, ParasolidConversionType2, 0)
GRG_ACCESSOR(double, GetSelfIntSurfFactor, SelfIntSurfFactor, 3.3)
GRG_ACCESSOR(int32_t, GetMaxPointForCheckSelfIntSurf, MaxPointForCheckSelfIntSurf, -1)
GRG_ACCESSOR(UV_CALC_FUNC, GetFncUvCalc, FncUvCalc, uvMkPCr2_2)

#undef GRG_ACCESSOR

const int32_t* GrgGeometryRoutines::GetCurveIntersectionOptions(const GrgGeometryRoutines* p)
{
    // The pointer leads into the context itself, not to a copy, so it must not be used after that
    // context is destroyed.
    return p != nullptr ? p->CurveIntersectionOptions.aiValue : CurveIntersectionOptionBlock::Defaults().aiValue;
}
