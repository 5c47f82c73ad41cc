/*
 * Runs the rectangular approximation of a face's surface with batch limits. The shorter entry
 * points forward to ax_RecalcBaseSurfaceOfFaceInBatchMode2, which adds the model's move limit and
 * hands back the approximation's result unchanged.
 */
#include "vuq_topology/face_division/ax_RecalcBaseSurfaceOfFaceInBatchMode.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_topology/face_division/ax_ApproximateSurfaceIntoRect.h"

namespace {

constexpr int BATCH_ITERATION = 15;
constexpr int BATCH_CONTROL_POINTS = 5000;
constexpr int BATCH_TIME_LIMIT = 60;

} // namespace

int ax_RecalcBaseSurfaceOfFaceInBatchMode2(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int bSplit,
                                           int* pbDone)
{
    double dMove = -1.0;
    // A limit that cannot be read counts as no limit, not as an error. The negated comparison
    // turns 0, negative values and NaN into -1.0 as well.
    if (ax_GetLimitSurfMoveInRecalc(ax_GetModel(), &dMove) != 0 || !(dMove > 0.0))
        dMove = -1.0;
    return ax_ApproximateSurfaceIntoRect(adTol, pzFace, iMode, BATCH_ITERATION, BATCH_CONTROL_POINTS,
                                         BATCH_TIME_LIMIT, bSplit, dMove, pbDone);
}

int ax_RecalcBaseSurfaceOfFaceInBatchMode(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int bSplit,
                                          int* pbDone)
{
    return ax_RecalcBaseSurfaceOfFaceInBatchMode2(adTol, pzFace, iMode, bSplit, pbDone);
}

int ax_RecalcBaseSurfaceOfFaceInBatchMode(const double adTol[3], AX_ELEMENT* pzFace, int iMode)
{
    return ax_RecalcBaseSurfaceOfFaceInBatchMode2(adTol, pzFace, iMode, 1, nullptr);
}
