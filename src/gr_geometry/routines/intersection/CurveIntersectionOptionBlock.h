// The process-wide options of the curve-curve intersection: six values,
// initially 1, 1, 1, 1, 0, 0. Every geometry-routine context copies them
// whole when it is built. Reads and writes are guarded.
#ifndef CURVE_INTERSECTION_OPTION_BLOCK_H
#define CURVE_INTERSECTION_OPTION_BLOCK_H

#include <cstdint>

#define GR_CURVE_INTERSECTION_OPTION_COUNT 6

struct CurveIntersectionOptions {
    int32_t aiValue[GR_CURVE_INTERSECTION_OPTION_COUNT];
};

class CurveIntersectionOptionBlock {
public:
    // A copy of the whole block.
    static CurveIntersectionOptions Get();
    // The value at iPos 0 to 5; 0 for another position.
    static int32_t GetValue(int iPos);
    // Positions 0 to 3 and 5; 1 (nothing stored) for another position.
    static int SetValue(int iPos, int32_t iValue);
    // Position 4 takes 0, 1 or 2 only; 1 (kept) for another value.
    static int SetPosition4(int32_t iValue);
    static CurveIntersectionOptions Save() { return Get(); }
    static void Restore(const CurveIntersectionOptions& zSaved);
    static const CurveIntersectionOptions& Defaults();
    // The live block itself, for callers that read it in place while no
    // one changes it.
    static const CurveIntersectionOptions* Address();
};

#endif
