// The settings snapshot of one model that the geometry routines needing
// model settings take first (the tolerance triple comes second). A plain
// value: it owns nothing, copies freely and is never shared between calls.
#ifndef GRG_GEOMETRY_ROUTINES_H
#define GRG_GEOMETRY_ROUTINES_H

#include "gr_geometry/routines/intersection/CurveIntersectionOptionBlock.h"
#include "nurbs/uv/uvMkPCr2.h"

#include <cstdint>

struct _AX_MODEL;

// The tolerance triple of the geometry routines (point coincidence,
// underflow, fitting): the NURBS library's own record.
typedef ZB_TOL CalcTolerances;

class GrgGeometryRoutines {
public:
    // Takes every value from the model's settings, the switches, the debug
    // level and the curve-intersection option block; cannot fail (a
    // missing model gives the accessors' own defaults).
    explicit GrgGeometryRoutines(const _AX_MODEL* pzModel);
    // Stores the values as given, the options copied.
    GrgGeometryRoutines(int32_t iDebugLevel, int32_t iDivideClosedFace, int32_t iTrimSurface, int32_t iKeepG1Continuity,
                        int32_t iCheckSelfintCurveIntensive, int32_t iApproximateCrvLimit,
                        int32_t iApproximateSrfLimit, int32_t iNoChkApxSelfint,
                        int32_t iCheckOverlapAtConnectionInLoop, int32_t iAppSurfaceIntoAnalytic, double dTolCoincOrg2,
                        double dTol4ConnectingShortEdge, double dTolFactor4ApproximatingSurface,
                        double dUnderBoundTol4ApxCrv, double dUnderBoundTol4ApxSrf,
                        int32_t iFlagToAvoidCreatingSmallElement, int32_t iIsCallingProcessHealing,
                        int32_t iFlagToConvertFromProeToProe, int32_t iFlagToConvertToNX,
                        int32_t iParasolidConversionType2, const ::CurveIntersectionOptions& zOptions,
                        double dSelfIntSurfFactor, int32_t iMaxPointForCheckSelfIntSurf, UV_CALC_FUNC pfUvCalc);

    int32_t DebugLevel;
    int32_t DIVIDE_CLOSED_FACE;                  // switch 11
    int32_t TRIM_SURFACE;                        // switch 12
    int32_t KEEP_G1_CONTINUITY;                  // switch 160
    int32_t CHECK_SELFINT_CURVE_INTENSIVE;       // switch 177
    int32_t APPROXIMATE_CRV_LIMIT;               // switch 180
    int32_t APPROXIMATE_SRF_LIMIT;               // switch 181
    int32_t NO_CHK_APX_SELFINT;                  // switch 218
    int32_t CHECK_OVERLAP_AT_CONNECTION_IN_LOOP; // switch 230
    int32_t APP_SURFACE_INTO_ANALYTIC;           // switch 240
    double TolCoincOrg2;
    double Tol4ConnectingShortEdge;
    double TolFactor4ApproximatingSurface;
    double UnderBoundTol4ApxCrv;
    double UnderBoundTol4ApxSrf;
    int32_t FlagToAvoidCreatingSmallElement;
    int32_t IsCallingProcessHealing;
    int32_t FlagToConvertFromProeToProe;
    int32_t FlagToConvertToNX;
    int32_t ParasolidConversionType2; // 1 exactly when switch 296 holds 2
    ::CurveIntersectionOptions CurveIntersectionOptions;
    double SelfIntSurfFactor;
    int32_t MaxPointForCheckSelfIntSurf;
    UV_CALC_FUNC FncUvCalc;

    // Each reads the field, or gives its default for a missing context.
    static int32_t GetDebugLevel(const GrgGeometryRoutines* p);
    static int32_t GetDivideClosedFace(const GrgGeometryRoutines* p);
    static int32_t GetTrimSurface(const GrgGeometryRoutines* p);
    static int32_t GetKeepG1Continuity(const GrgGeometryRoutines* p);
    static int32_t GetCheckSelfintCurveIntensive(const GrgGeometryRoutines* p);
    static int32_t GetApproximateCrvLimit(const GrgGeometryRoutines* p);
    static int32_t GetApproximateSrfLimit(const GrgGeometryRoutines* p);
    static int32_t GetNoChkApxSelfint(const GrgGeometryRoutines* p);
    static int32_t GetCheckOverlapAtConnectionInLoop(const GrgGeometryRoutines* p);
    static int32_t GetAppSurfaceIntoAnalytic(const GrgGeometryRoutines* p);
    static double GetTolCoincOrg2(const GrgGeometryRoutines* p);
    static double GetTol4ConnectingShortEdge(const GrgGeometryRoutines* p);
    static double GetTolFactor4ApproximatingSurface(const GrgGeometryRoutines* p);
    static double GetUnderBoundTol4ApxCrv(const GrgGeometryRoutines* p);
    static double GetUnderBoundTol4ApxSrf(const GrgGeometryRoutines* p);
    static int32_t GetFlagToAvoidCreatingSmallElement(const GrgGeometryRoutines* p);
    static int32_t GetIsCallingProcessHealing(const GrgGeometryRoutines* p);
    static int32_t GetFlagToConvertFromProeToProe(const GrgGeometryRoutines* p);
    static int32_t GetFlagToConvertToNX(const GrgGeometryRoutines* p);
    static int32_t GetParasolidConversionType2(const GrgGeometryRoutines* p);
    // The six values of the context, or the constant block 1, 1, 1, 1, 0, 0.
    static const int32_t* GetCurveIntersectionOptions(const GrgGeometryRoutines* p);
    static double GetSelfIntSurfFactor(const GrgGeometryRoutines* p);
    static int32_t GetMaxPointForCheckSelfIntSurf(const GrgGeometryRoutines* p);
    static UV_CALC_FUNC GetFncUvCalc(const GrgGeometryRoutines* p);
};

#endif
