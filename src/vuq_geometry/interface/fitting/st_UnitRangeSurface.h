// The projections behind the fitting tables take surfaces on [0, 1]^2 only:
// a surface on another range is measured on a normalised copy and the
// (u, v) found there go back onto its own range.
#ifndef ST_UNIT_RANGE_SURFACE_H
#define ST_UNIT_RANGE_SURFACE_H

#include "nurbs/zb/zb_types.h"

// Owns the normalised copy, if one was needed. On [0, 1]^2 the surface is
// used as it is and no (u, v) is touched, so results there stay the same.
class st_UnitRangeSurface {
public:
    st_UnitRangeSurface() = default;
    ~st_UnitRangeSurface();
    st_UnitRangeSurface(const st_UnitRangeSurface&) = delete;
    st_UnitRangeSurface& operator=(const st_UnitRangeSurface&) = delete;

    // Takes pzSurface (not changed) and copies and normalises it when its knot
    // vectors do not span [0, 1]^2 within the zero tolerance. 0; else the
    // failing step's code (0 for a failed copy) in *piCallee and its name in
    // *pacCallee, and 1.
    int Prepare(const double adTol[3], NF_SURFACE* pzSurface, int* piCallee, const char** pacCallee);
    // The surface to measure on: the copy, or the given one.
    NF_SURFACE* Measured() const { return m_pzUnit != nullptr ? m_pzUnit : m_pzSurface; }
    bool IsMoved() const { return m_pzUnit != nullptr; }
    // A (u, v) of the measured surface onto the given one's range, clamped so
    // that the ends stay exact; unchanged when nothing was moved.
    void ToRange(double adUv[2]) const;

private:
    NF_SURFACE* m_pzSurface = nullptr;
    NF_SURFACE* m_pzUnit = nullptr;
    double m_adRange[4] = {0.0, 1.0, 0.0, 1.0};
};

#endif
