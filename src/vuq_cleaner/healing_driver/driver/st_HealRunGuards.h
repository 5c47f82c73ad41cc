// Scope guards of the healing entries: each takes one piece of process-wide
// or model-wide state, changes it for the scope and puts the value it found
// back when the scope ends, on every way out, cancellation included.
#ifndef ST_HEAL_RUN_GUARDS_H
#define ST_HEAL_RUN_GUARDS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <cstdint>
#include <optional>

namespace vuq {

// The model's calling-process flag set to the phase of one table.
class StCallingProcessPhase {
public:
    StCallingProcessPhase(_AX_MODEL* pzModel, int32_t iPhase);
    ~StCallingProcessPhase();
    StCallingProcessPhase(const StCallingProcessPhase&) = delete;
    StCallingProcessPhase& operator=(const StCallingProcessPhase&) = delete;

private:
    _AX_MODEL* m_pzModel;
    int32_t m_iSaved = 0;
};

// The model's UV-curve calculation routine replaced.
class StUvCalcRoutine {
public:
    StUvCalcRoutine(_AX_MODEL* pzModel, AX_UV_CALC_FUNC pfRoutine);
    ~StUvCalcRoutine();
    StUvCalcRoutine(const StUvCalcRoutine&) = delete;
    StUvCalcRoutine& operator=(const StUvCalcRoutine&) = delete;

private:
    _AX_MODEL* m_pzModel;
    AX_UV_CALC_FUNC m_pfSaved = nullptr;
};

// One integer flag of the model's special flags.
class StModelFlag {
public:
    using Getter = int32_t (*)(const _AX_MODEL*);
    using Setter = void (*)(_AX_MODEL*, int32_t);
    StModelFlag(_AX_MODEL* pzModel, Getter pfGet, Setter pfSet, int32_t iValue);
    ~StModelFlag();
    StModelFlag(const StModelFlag&) = delete;
    StModelFlag& operator=(const StModelFlag&) = delete;

private:
    _AX_MODEL* m_pzModel;
    Setter m_pfSet;
    int32_t m_iSaved = 0;
};

// The model's suppress-UV-fitting flag made to follow switch 221
// SUPPRESS_UVC_FITTING: set when the switch is on and the flag 0, cleared
// when the switch is 0 and the flag 1; any other flag is left alone.
class StSuppressUvcFitting {
public:
    explicit StSuppressUvcFitting(_AX_MODEL* pzModel);
    StSuppressUvcFitting(const StSuppressUvcFitting&) = delete;
    StSuppressUvcFitting& operator=(const StSuppressUvcFitting&) = delete;

private:
    std::optional<StModelFlag> m_ozFlag;
};

// The calling thread's UV parameterisation method of the NURBS library
// (a value it refuses leaves the method as it was).
class StUvParamMethod {
public:
    explicit StUvParamMethod(int32_t iMethod);
    ~StUvParamMethod();
    StUvParamMethod(const StUvParamMethod&) = delete;
    StUvParamMethod& operator=(const StUvParamMethod&) = delete;

private:
    int32_t m_iSaved;
};

// The calling thread's casual-healing flag of the NURBS library.
class StCasualFlag {
public:
    explicit StCasualFlag(int32_t iFlag);
    ~StCasualFlag();
    StCasualFlag(const StCasualFlag&) = delete;
    StCasualFlag& operator=(const StCasualFlag&) = delete;

private:
    int32_t m_iSaved;
};

// The surface-fitting limits of a healing run (the QRV_FIT_SURF_*
// variables); the limits found are put back.
class StFitSurfLimits {
public:
    StFitSurfLimits();
    ~StFitSurfLimits();
    StFitSurfLimits(const StFitSurfLimits&) = delete;
    StFitSurfLimits& operator=(const StFitSurfLimits&) = delete;

private:
    int m_iTime = 0;
    int m_iIteration = 0;
    int m_iCntrl = 0;
    int m_iConstraintTrial = 0;
    int m_iConstraintTime = 0;
};

// Progress channel 0 silenced while its callback is held aside; Speak
// gives it back for a while, the end of the scope for good. The channel's
// parked slot (ax_SuspendProgress) is never touched.
class StProgressSilence {
public:
    StProgressSilence();
    ~StProgressSilence();
    StProgressSilence(const StProgressSilence&) = delete;
    StProgressSilence& operator=(const StProgressSilence&) = delete;
    void Speak();
    void Silence();

private:
    AX_PROGRESS_CALLBACK m_pfCallback = nullptr;
};

// Scale and offset of progress channel 0 back at 1 and 0.
class StProgressShares {
public:
    StProgressShares() = default;
    ~StProgressShares();
    StProgressShares(const StProgressShares&) = delete;
    StProgressShares& operator=(const StProgressShares&) = delete;
};

// The current body made current again, when it is still a body of the
// current model with the id it had; else no body is current.
class StKeepCurrentBody {
public:
    StKeepCurrentBody();
    ~StKeepCurrentBody();
    StKeepCurrentBody(const StKeepCurrentBody&) = delete;
    StKeepCurrentBody& operator=(const StKeepCurrentBody&) = delete;

private:
    _AX_BODY* m_pzBody = nullptr;
    int32_t m_iId = -1;      // the current body id, put back
    int32_t m_iBodyId = -1;  // the body's own id
};

// The memory-information service, loaded when QRV_CHECK_MEMORY_IN_HEALING
// holds a non-zero integer, and released only when this guard loaded it.
class StMemoryInfoService {
public:
    StMemoryInfoService();
    ~StMemoryInfoService();
    StMemoryInfoService(const StMemoryInfoService&) = delete;
    StMemoryInfoService& operator=(const StMemoryInfoService&) = delete;
    bool Loaded() const { return m_bLoaded; }

private:
    bool m_bLoaded = false;
};

} // namespace vuq

#endif
