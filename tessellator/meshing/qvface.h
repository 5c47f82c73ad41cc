// A face of the target: surface, loops, domain patches, triangles.
#ifndef TESSELLATOR_MESHING_QVFACE_H
#define TESSELLATOR_MESHING_QVFACE_H

#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvsurfkind.h"

namespace QvTess {

class CQvFace {
    // ---- Face: binding, driver ----
public:

    // ---- Patches, uv points, rectangles, grid, subdivision ----
public:

    // ---- Surfaces by kind: ruled, primitive, revolved, G1 ----
public:
    // Strips across a four-sided face straight in one direction; 1 when
    // the patch was covered, 0 when the rule does not apply.
    int16_t SubdivideRuled(const EvSurface* pzPatch, int32_t iKind, struct GridParamSets* pzSets,
                           EvBlockPool* pzPool);
    // A lattice of parameter lists chosen by surface kind; 1 when the patch
    // was covered, 0 when declined.
    int16_t SubdividePrimitive(const EvSurface* pzPatch, int32_t iKind, const QvTessOption* pzOption,
                               const QvTessCrit* pzCrit, struct GridParamSets* pzSets, EvBlockPool* pzPool);
    // Recognises a surface of revolution: 0 with the profile (from pzPool),
    // the axis, the sweep in degrees and the direction code (1: circles run
    // along u), 1 when it is none.
    static int16_t GetRevolutionSur(const EvSurface* pzPatch, double dTol, EvCurve** ppzProfile,
                                    EvPoint3* pzAxisPoint, EvPoint3* pzAxisDir, double* pdSweep, int32_t* piDir,
                                    EvBlockPool* pzPool);
    // The surface cut at its creases into a lattice of patches from pzPool,
    // ordered by u strip, then by v.
    void GetG1ContPatches(const EvSurface* pzSurface, const QvTessCrit* pzCrit, int32_t* pnPatch,
                          EvSurface*** pppzPatch, EvBlockPool* pzPool);

    // ---- Face points, closest point, snapping ----
public:

    // ---- Triangulation: input, merging, segments, driver, refinement, queries, editing ----
public:

};

}  // namespace QvTess

#endif
