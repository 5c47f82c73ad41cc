// The policy of the parallel for-all that makes the precise UV curves of
// loops: Prepare decides the missing boundary flags and copies what a
// loop's computation needs into a job (calling thread), the job computes
// the 2D curves on a worker without touching the model, and UpdateResult
// stores them and repairs the loop (calling thread): missing curves between
// their neighbours, degenerate edges, seam sides, gaps between consecutive
// curves and the vertex-surface gaps.
#ifndef UV_CURVE_GENERATOR_FOR_LOOP_H
#define UV_CURVE_GENERATOR_FOR_LOOP_H

#include "hdr/ax_ElementRecord.h"

#include "gr_geometry/routines/intersection/GrgCalcUvcInLoopCommand.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "vuq_uv/uv_curve/UvcLoopCommand.h"

#include <cstdint>
#include <vector>

namespace uvc {

// One loop of a run; uIndex its place in the run's item list.
struct UvcLoopItem {
    AX_ELEMENT* pLoop = nullptr;
    double dLoopTol = 0.0;
    uint64_t uIndex = 0;
};

} // namespace uvc

// The work of one loop: the geometry layer's command, and the model-free
// fallback that maps plane edges exactly (also outside the plane's patch)
// and runs a loop on through a seam (the geometry layer's parameter-curve
// routine stops at the end of the range). A loop on a parallelogram plane
// goes to the fallback at once; any other loop goes to it when the
// geometry command leaves some UV curve without a result.
struct UvcLoopJob {
    GrgCalcUvcInLoopCommand zGeometry;
    UvcLoopCommand zFallback;
    bool bFallback = false;

    int Execute();
};

class UvCurveGeneratorForLoop {
public:
    using ParallelCommand = UvcLoopJob;

    // adTol the calculation tolerances; bContinue: a loop goes on after a
    // UV curve that fails; iKeepMode the keep mode of the boundary-flag
    // decision. Throws on a failed model read.
    UvCurveGeneratorForLoop(const double adTol[3], int bContinue, int iKeepMode, size_t nItem);
    UvCurveGeneratorForLoop(const UvCurveGeneratorForLoop&) = delete;
    UvCurveGeneratorForLoop& operator=(const UvCurveGeneratorForLoop&) = delete;

    // 0; 99 when the loop cannot be read (logged).
    int Prepare(uvc::UvcLoopItem& zItem, UvcLoopJob& zJob);
    // 0 when the loop is complete (done); the command's failure count when
    // some UV curve could not be made; the code of a failed step; 99 on an
    // exception.
    int UpdateResult(uvc::UvcLoopItem& zItem, UvcLoopJob& zJob);

    size_t ItemCount() const { return m_vDone.size(); }
    // Throw "i < m_nLoop" for an index outside the run.
    bool Done(size_t i) const;
    bool Changed(size_t i) const;

private:
    double m_adTol[3];
    int m_iKeepMode;
    bool m_bContinue;
    GrgGeometryRoutines m_zRoutines;
    UvcGeneratorSettings m_zSettings;  // read by every command's Execute
    std::vector<uint8_t> m_vChanged, m_vDone;
};

// Commands of one base surface form one group.
struct UvcGroupBySurface {
    const void* operator()(const UvcLoopJob& z) const { return z.zGeometry.m_pzSurface; }
};

#endif
