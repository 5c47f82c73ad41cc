// The tolerance record of the spiral tests: the calculation tolerances with
// the fitting tolerance raised to the larger of model tolerance 0 and the
// source system's coincidence tolerance when that is larger.
#ifndef ST_SPIRAL_TOLERANCE_H
#define ST_SPIRAL_TOLERANCE_H

#include "nurbs/zb/zb_record.h"

// 0; 5 tolerances; 6 model tolerance 0; 7 the source tolerance (pushed).
int st_SpiralTolerance(const char* acCaller, double adTol[3]);

// An owned NURBS curve freed on every way out.
struct StNbcOwner {
    NW_CURVE* p = nullptr;
    StNbcOwner() = default;
    StNbcOwner(const StNbcOwner&) = delete;
    StNbcOwner& operator=(const StNbcOwner&) = delete;
    ~StNbcOwner()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

#endif
