// Bicubic surfaces in piecewise-Bezier form brought into Ferguson form:
// in every 4 x 4 patch the inner control points complete the parallelogram
// of their corner, so that the twist vectors at the corners are zero. The
// division step, run before the conversion, splits the knot spans of
// patches that the conversion would move by more than the model's limit.
#ifndef AX_MODIFY_SURFACE_INTO_FERGUSON_ALL_H
#define AX_MODIFY_SURFACE_INTO_FERGUSON_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "nurbs/zb/zb_types.h"

// Shortest boundary leg of a patch corner.
#define ST_FERGUSON_MIN_LEG 0.00034

enum : int { ST_FERGUSON_CONVERT = 0, ST_FERGUSON_DIVIDE_U = 1, ST_FERGUSON_DIVIDE_V = 2 };

// One patch: P[r][c] = (x, y, z, w), r the u index, c the v index.
typedef double StFergusonPatch[4][4][4];

// Every loaded body of the current model / the body's trimmed surfaces.
// 0 or the walk's code; 1 null body; 99 exception.
int ax_ModifySurfaceIntoFergusonAll();
int ax_ModifySurfaceIntoFergusonInBody(AX_ELEMENT* pzBody);
// The conversion under the names of the healing step that runs it.
int ax_ChangeSurfaceIntoFergusonAll();
int ax_ChangeSurfaceIntoFergusonInBody(AX_ELEMENT* pzBody);
int ax_DividePatchForFergusonAll();
int ax_DividePatchForFergusonInBody(AX_ELEMENT* pzBody);

// Alternating u and v division passes, at most five rounds. 0; -100 a
// forbid-change trimmed surface; 11 a pass failed; 99 exception.
int st_DividePatchForFerguson(AX_ELEMENT* pzTSur);
// Mode 0 converts the surface (*piStatus 2 when replaced), mode 1 or 2
// divides the bad u or v spans (*piStatus 1 when divided). A rational
// surface whose weights are all equal is handled in its non-rational form;
// other rational surfaces and orders other than 4 x 4 are left alone (0,
// logged). 0; -1 not in piecewise-Bezier form; -100 forbid-change; 1 null
// status; 5 to 7 tolerances and geometry; 11, 12 rational flags; 13 the
// weights; 15, 16 knots; 21 sizes; 32 the patch measure; 34, 35 division
// and storing; 41 replacement; 99 exception.
int st_CheckSurfaceForFerguson(AX_ELEMENT* pzTSur, int iMode, int* piStatus);

// Mode 0: *ppzResult the Ferguson form of the whole surface (caller owns).
// Mode 1, 2: *pbNeedDivide and the span flags (sized by the span counts)
// of the patches that would move by more than dLimit. -1 a rational, non
// bicubic or non-Bezier-form surface or a patch with a weight other than 1;
// 0; 1 null output; 21 to 25 scratch records and copy; 31, 32 a patch; 41
// to 43 writing and measuring.
int st_ModifyNbfIntoFerguson(const double adTol[3], double dLimit, int iMode, const NF_SURFACE* pzSurface,
                             NF_SURFACE** ppzResult, int* pbNeedDivide, int* aiBadU, int* aiBadV);
// The Ferguson form of one patch; *pdMove the largest move of an inner
// point. 0; -1 a weight other than 1 ("invalid weight"); 1 null output; 21
// a parallelogram point.
int st_ModifyLocalCptIntoFerguson(double dWeightTol, const StFergusonPatch zPoints, StFergusonPatch zModified,
                                  double* pdMove);
// inner = uNeighbour + vNeighbour - corner with weight 1; *pdDistance how
// far the inner point moved. 0; -1 a weight other than 1; 1 null output.
int st_CalcPointForParallelogram(double dWeightTol, const double adCorner[4], const double adUNeighbour[4],
                                 const double adVNeighbour[4], double adInner[4], double* pdDistance);
// The 16 homogeneous control points of patch (i, j). 0; 1 null argument;
// 11 a control point.
int st_ExtractLocalCpt(const NF_SURFACE* pzSurface, int i, int j, StFergusonPatch zPoints);
// Largest distance from the modified patch to the source patch on an
// (N - 1) x (N - 1) grid, N = n (mode 0: 10); stops beyond dLimit. 0; 1
// null output; 11 evaluation; 12 projection.
int st_CheckDistBetween2Nbf(const double adTol[3], double dLimit, int iMode, int n, NF_SURFACE* pzSource,
                            NF_SURFACE* pzModified, double* pdDistance);
// A copy with one knot in the middle of every flagged span of the
// direction (0 u, 1 v) that is not too narrow, then every knot raised to
// multiplicity 3; *ppzResult stays null when nothing was inserted. The
// given surface is never changed. 0; 1 null output; 5 copy; 11, 21 the
// narrow test; 12, 22 insertion; 61, 62 knot raising.
int st_DivideBadPatch(const double adTol[3], const NF_SURFACE* pzSurface, int iDirection, int nSpanU, int nSpanV,
                      const double* adKnotU, const double* adKnotV, const int* aiBadU, const int* aiBadV,
                      NF_SURFACE** ppzResult);
// *pbNarrow 1 when the iso-parameter curves at the span's two ends lie
// closer than twice TolAvoidSmallPatchBoundary. 0; 1 null output; 11, 12
// an iso-parameter curve; 21 their distance.
int st_CheckDistBetweenIsoCurves(const NF_SURFACE* pzSurface, int iDirection, double dValue0, double dValue1,
                                 int* pbNarrow);

// The healing steps: both run while CHANGE_SRF_INTO_FERGUSON is 1.
int Exec_DividePatchForFerguson(const HealStepTarget& zTarget);
int Exec_ChangeSurfaceIntoFerguson(const HealStepTarget& zTarget);

#endif
