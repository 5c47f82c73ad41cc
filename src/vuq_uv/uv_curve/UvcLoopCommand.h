// The model-free command that makes the missing UV curves of one loop where
// the geometry layer's command cannot: loops on parallelogram planes (mapped
// exactly, also outside the plane's patch) and loops whose curves run on
// through a seam. Collect reads the loop (calling thread), Execute computes
// the 2D curves without touching any model element (a worker may run it),
// Store writes them.
//
// Each UV curve that lacks 2D geometry gets the parameter curve of its
// edge's curve on the face's surface within the loop tolerance (on a
// parallelogram plane the exact image of the curve). On a surface closed in
// u or v a new curve is placed in the period of its neighbour in the loop
// (the previous curve's loop-end, else the next curve's loop-start), so
// that the loop runs on continuously; a curve without placed neighbour has
// its middle in the surface's range. Degenerate edges (poles) and edges
// shorter than the fine tolerance get the straight segment between their
// neighbours' ends.
#ifndef UVC_LOOP_COMMAND_H
#define UVC_LOOP_COMMAND_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

#include <memory>

class UvcLoopCommand {
public:
    UvcLoopCommand();
    ~UvcLoopCommand();
    UvcLoopCommand(const UvcLoopCommand&) = delete;
    UvcLoopCommand& operator=(const UvcLoopCommand&) = delete;

    // bContinue: go on after a UV curve that fails. 0; 2 the loop, its UV
    // curves or its surface cannot be read.
    int Collect(AX_ELEMENT* pLoop, const double adTol[3], double dLoopTol, bool bContinue);
    // Always 0: the curves that could not be made are counted.
    int Execute();
    // The new curves with geometry status 1, also when some failed, and the
    // records of the failures on the calling thread's error stack. 0, or 3
    // when a UV curve cannot be stored.
    int Store(bool* pbChanged);

    // The face's surface (the grouping key); null before Collect.
    const NF_SURFACE* Surface() const;
    // UV curves that could not be made.
    int FailureCount() const;
    // UV curves of degenerate edges in the loop.
    int DegenerateCount() const;
    // Whether the face's surface is a parallelogram plane (mapped exactly).
    bool OnPlane() const;
    // 1 when the last Execute had nothing to make.
    bool NothingToMake() const;

private:
    struct State;
    std::unique_ptr<State> m_pz;
};

#endif
