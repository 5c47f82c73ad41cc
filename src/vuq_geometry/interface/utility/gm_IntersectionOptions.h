// The process-wide options of the curve-curve intersection that every
// geometry-routine context copies when it is built: switches 1 to 4, the
// mode (0, 1 or 2) and switch 5, initially 1, 1, 1, 1, 0, 0; and one saved
// copy of them. Callers change them only around single-threaded work and
// restore what they saved on every way out (gmIntersectionOptionsScope).
#ifndef GM_INTERSECTION_OPTIONS_H
#define GM_INTERSECTION_OPTIONS_H

#include "gr_geometry/routines/intersection/CurveIntersectionOptionBlock.h"

#include <cstdint>

// The live block (six values in the order above).
const CurveIntersectionOptions* gm_GetIntersectionOptions();
// Switches 1 to 5 into the outputs given (each may be null). Always 0.
int gm_GetIntersectionSwitches(int32_t* piSwitch1, int32_t* piSwitch2, int32_t* piSwitch3, int32_t* piSwitch4,
                               int32_t* piSwitch5);
// Switches 1 to 5; the mode stays. Always 0.
int gm_SetIntersectionSwitches(int32_t iSwitch1, int32_t iSwitch2, int32_t iSwitch3, int32_t iSwitch4,
                               int32_t iSwitch5);
// The whole block, mode included, into the saved copy, and back. Always 0.
int gm_SaveIntersectionOptions();
int gm_RestoreIntersectionOptions();
int32_t gm_GetIntersectionMode();
// 0 and stored for 0, 1 or 2; 1 and nothing stored otherwise.
int gm_SetIntersectionMode(int32_t iMode);

// The block as it was when the scope began, put back when it ends.
class gmIntersectionOptionsScope {
public:
    gmIntersectionOptionsScope() : m_zSaved(CurveIntersectionOptionBlock::Save()) {}
    ~gmIntersectionOptionsScope() { CurveIntersectionOptionBlock::Restore(m_zSaved); }
    gmIntersectionOptionsScope(const gmIntersectionOptionsScope&) = delete;
    gmIntersectionOptionsScope& operator=(const gmIntersectionOptionsScope&) = delete;

private:
    CurveIntersectionOptions m_zSaved;
};

#endif
