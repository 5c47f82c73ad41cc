#include "vuq_check/framework/ch_CheckOptionFlags.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <omp.h>

#include <atomic>
#include <cassert>

namespace {

enum : int { CK_FLAG_NOT_RESET = -1 };

// name, largest valid value, value after initialisation, refusal message
#define CK_OPTION_FLAGS(X) \
    X(PreRemoveUv, 1, 0, "Illegal ") \
    X(CheckOnlyShowBody, 1, 0, "Illegal ") \
    X(CheckOnlyShowElement, 1, 0, "Illegal ") \
    X(RestrictionForCurve, 2, 0, "Illegal ") \
    X(RestrictionForSurface, 2, 0, "Illegal ") \
    X(CheckOnlyElemWithGeomOrigin, 1, 0, "illegal value") \
    X(PreRemoveCheckAttr, 1, 0, "Illegal ") \
    X(WriteErrorElmQOX, 2, 0, "Illegal ") \
    X(WriteIdentification, 2, 0, "Illegal ") \
    X(PDQNPMode, 1, 0, "Illegal ") \
    X(CalcPreciseValue, 1, 0, "Illegal ") \
    X(CheckCurveSelfIntersectStrictly, 1, 0, "Illegal ") \
    X(CheckSurfaceSelfIntersectStrictly, 1, 0, "Illegal ") \
    X(CheckCurvesDuplicateOnlyWire, 1, 0, "Illegal ") \
    X(CheckCurvesDuplicateExactly, 1, 0, "Illegal ") \
    X(CheckCurvesDuplicateInConnectedPart, 1, 0, "Illegal ") \
    X(CheckCurvesDuplicateWithUv3d, 1, 0, "Illegal ") \
    X(CheckWithExtendedSurf, 2, 2, "Illegal ") \
    X(CheckWithExtendedSurfToIncludeUv, 1, 0, "Illegal ") \
    X(CheckFacesDuplicateGroupingByIDAttr, 1, 0, "Illegal ") \
    X(CheckFaceSmallAreaGroupingByIDAttr, 1, 0, "Illegal ") \
    X(CheckShellsInterfereStrictly, 2, 0, "Illegal ") \
    X(CheckSurfaceNarrowPatchWithSmallestDist, 1, 0, "Illegal ") \
    X(CheckSurfaceCreaseWithCpt, 1, 0, "Illegal ") \
    X(CountShellSelfIntersectByFace, 1, 0, "Illegal ") \
    X(CountErrorNumSimplyInDetailLog, 1, 0, "Illegal ") \
    X(WriteErrorLocation, 1, 0, "Illegal ") \
    X(CheckDuplicateFacesEachOther, 1, 0, "Illegal ") \
    X(CheckNegativeVolume, 1, 0, "Illegal ") \
    X(SkipNearFacesToCheckShellSelfInt, 2, 0, "Illegal ") \
    X(AvoidCreatingUv, 1, CK_FLAG_NOT_RESET, "Illegal ") \
    X(CheckIn3dForFaceWithoutUv, 1, CK_FLAG_NOT_RESET, "Illegal ") \
    X(CheckIn3dIfUvEmpty, 1, CK_FLAG_NOT_RESET, "illegal") \
    X(UseOldUv3d, 1, 0, "Illegal ")

// Written outside parallel regions before checks run (the setters assert
// it) and only read while they run, also from worker threads; relaxed
// atomics keep those reads race-free.
#define X(name, max, init, text) std::atomic<int> s_iFlag##name{0};
CK_OPTION_FLAGS(X)
#undef X

std::atomic<double> s_adMeshTolInterfere[2] = {{0.0}, {0.0}};
std::atomic<double> s_adMeshTolSelfIntersect[2] = {{0.0}, {0.0}};
std::atomic<double> s_dKnotGapLowerBound{0.0};
std::atomic<FILE*> s_pzTraceFile{nullptr};

int SetFlag(std::atomic<int>& iFlag, unsigned int uValue, unsigned int uMax, const char* acName, const char* acText)
{
    assert(!omp_in_parallel());
    if (uValue > uMax)
        return ax_Fail(acName, 1, acText);
    iFlag.store(static_cast<int>(uValue), std::memory_order_relaxed);
    return 0;
}

int SetPair(std::atomic<double> (&ad)[2], const double* adTol, const char* acName)
{
    assert(!omp_in_parallel());
    if (adTol == nullptr)
        return ax_Fail(acName, 1, "Illegal ");
    ad[0].store(adTol[0], std::memory_order_relaxed);
    ad[1].store(adTol[1], std::memory_order_relaxed);
    return 0;
}

int GetPair(const std::atomic<double> (&ad)[2], double* adTol, const char* acName)
{
    if (adTol == nullptr)
        return ax_Fail(acName, 1, "Illegal ");
    adTol[0] = ad[0].load(std::memory_order_relaxed);
    adTol[1] = ad[1].load(std::memory_order_relaxed);
    return 0;
}

} // namespace

#define X(name, max, init, text)                                                                         \
    int ch_SetFlag##name(unsigned int uValue)                                                            \
    {                                                                                                    \
        return SetFlag(s_iFlag##name, uValue, (max), "ch_SetFlag" #name, (text));                       \
    }                                                                                                    \
    int ch_GetFlag##name() { return s_iFlag##name.load(std::memory_order_relaxed); }
CK_OPTION_FLAGS(X)
#undef X

int ck_SetMeshTolToCheckShellsInterfere(const double* adTol)
{
    return SetPair(s_adMeshTolInterfere, adTol, "ck_SetMeshTolToCheckShellsInterfere");
}

int ck_GetMeshTolToCheckShellsInterfere(double* adTol)
{
    return GetPair(s_adMeshTolInterfere, adTol, "ck_GetMeshTolToCheckShellsInterfere");
}

int ck_SetMeshTolToCheckShellSelfIntersect(const double* adTol)
{
    return SetPair(s_adMeshTolSelfIntersect, adTol, "ck_SetMeshTolToCheckShellSelfIntersect");
}

int ck_GetMeshTolToCheckShellSelfIntersect(double* adTol)
{
    return GetPair(s_adMeshTolSelfIntersect, adTol, "ck_GetMeshTolToCheckShellSelfIntersect");
}

int ck_SetKnotGapLowerBound(double dBound)
{
    assert(!omp_in_parallel());
    s_dKnotGapLowerBound.store(dBound, std::memory_order_relaxed);
    return 0;
}

double ck_GetKnotGapLowerBound()
{
    return s_dKnotGapLowerBound.load(std::memory_order_relaxed);
}

void ck_SetCheckTraceFile(FILE* pzFile)
{
    assert(!omp_in_parallel());
    s_pzTraceFile.store(pzFile, std::memory_order_relaxed);
}

FILE* ck_GetCheckTraceFile()
{
    return s_pzTraceFile.load(std::memory_order_relaxed);
}

void st_ResetCheckOptionFlags()
{
    assert(!omp_in_parallel());
#define X(name, max, init, text)                                                                         \
    if ((init) != CK_FLAG_NOT_RESET)                                                                     \
        s_iFlag##name.store((init), std::memory_order_relaxed);
    CK_OPTION_FLAGS(X)
#undef X
    const double adUnset[2] = {-1.0, -1.0};
    SetPair(s_adMeshTolInterfere, adUnset, "st_ResetCheckOptionFlags");
    SetPair(s_adMeshTolSelfIntersect, adUnset, "st_ResetCheckOptionFlags");
    s_dKnotGapLowerBound.store(-1.0, std::memory_order_relaxed);
}
