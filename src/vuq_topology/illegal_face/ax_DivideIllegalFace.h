// Division of illegal faces: the validation of the loops that cutting a
// loop at a split vertex makes.
#ifndef AX_DIVIDE_ILLEGAL_FACE_H
#define AX_DIVIDE_ILLEGAL_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Whether the loop made of the run of UV curves from pzFrom to pzTo would
// wrap the closed surface: *pbWraps 1 when the two UV images of the split
// vertex lie apart in u or v (by more than dRatio, or by a run far longer
// than their distance) and the iso line halfway between them separates
// them; then *piDir 0 cut at constant u, 1 at constant v, *pdParam the
// cutting parameter (both optional). With bCheckMid the iso lines through
// the two images must not meet the halfway one.
int ax_ValidateUvc4CreatingNewLoop2(double dRatio, NF_SURFACE* pzSurface, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo,
                                    int bCheckMid, int* pbWraps, int* piDir, double* pdParam);
int ax_ValidateUvc4CreatingNewLoop(double dRatio, NF_SURFACE* pzSurface, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo,
                                   int* pbWraps, int* piDir, double* pdParam);
// Whether two new loops are acceptable and which are outer (type 0) and
// inner (type 1). Mode 0: the lobes of an outer loop (both become outer);
// mode 1: the lobes of an inner loop (the one containing the other, or
// the first counter-clockwise one, becomes outer). Clockwise lobes that
// must be outer are reversed and marked; aiReversed says which.
int ax_EvaluateNewLoops(AX_ELEMENT* apzLoop[2], int iMode, AX_ELEMENT* pzFace, int* pbOk, int aiReversed[2]);
// The mark of a loop that the evaluation reversed: 0; -1 no object; 99.
int ax_MarkReversedLoopInDividingSelfInt(AX_ELEMENT* pzLoop);
int ax_IsReversedLoopInDividingSelfInt(AX_ELEMENT* pzLoop);

// ---- Split vertices ----
// A split vertex is one through which a loop passes twice. The scan runs
// from pzFirst to pzLast in loop order; the loop order is outer previous
// -> vertex -> outer UV curve ... inner previous -> vertex -> inner UV
// curve ... Each UV-curve output is optional and written only when found.
// Vertices of seam edges (and of degenerate pole edges on surfaces with
// poles at both ends) are never candidates; excluded vertices neither.
// 0; 1 null found flag; 2 the loop's face; 11 the seam table; 12 the scan.
int ax_CheckSplitVertex(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int nExcluded,
                        AX_ELEMENT* const* apzExcluded, int* pbFound, AX_ELEMENT** ppzOuterPrev,
                        AX_ELEMENT** ppzOuterUvc, AX_ELEMENT** ppzInnerPrev, AX_ELEMENT** ppzInnerUvc);
int ax_CheckSplitVertex(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int* pbFound,
                        AX_ELEMENT** ppzOuterPrev, AX_ELEMENT** ppzOuterUvc, AX_ELEMENT** ppzInnerPrev,
                        AX_ELEMENT** ppzInnerUvc);
// A new loop of no face (id one above the body's largest) holding copies
// of the UV curves from pzFirst to pzLast in loop order. 0; 1 null output;
// 11 the loop id; 12 the loop; 13 copying.
int ax_CreateDividedLoop(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, AX_ELEMENT** ppzLoop);
// Cuts a loop at its first split vertex into two new loops of no face (the
// given loop stays). *pbDivided 0 when there is none or a lobe would wrap
// the surface. 0; 1 null output or the loop's face; 15 the face's trimmed
// surface; 16 breaking edges at poles; -1 UV curves not computable; 51 the
// surface; 22 first UV curve; 23 previous UV curve; 61 the split-vertex
// scan; 63, 64 validation; 85, 86 loop creation.
int ax_DivideLoopAtSplitVertexInto2(AX_ELEMENT* pzLoop, int* pbDivided, AX_ELEMENT** ppzFirst,
                                    AX_ELEMENT** ppzSecond);

// ---- Breaking a face at a self-touching loop ----
// When the two runs at a split vertex (run A from pzOuter to pzInnerPrev,
// run B from pzInner to pzOuterPrev) cannot become loops of their own, the
// face is cut along iso-parameter lines through or near the vertex, the u
// cut first. *piBreakStatus -1 nothing cut (with *pbNotBroken 1 the face
// may have changed and *ppzFace was looked up again), 0 no cut wanted
// (switch DIVIDE_SELFINT_LOOP_NO_DIVFAC), 1 cut: *ppzFace is cleared, the
// pieces are in *pppzFace (the caller's, ax_free) and *pbDivided is 2 with
// more than one piece. Outputs but the status are optional. 0 or 99.
int st_BreakFaceAtInsideLoop(AX_ELEMENT** ppzFace, int iTrim, AX_ELEMENT* pzOuterPrev, AX_ELEMENT* pzOuter,
                             AX_ELEMENT* pzInnerPrev, AX_ELEMENT* pzInner, int bOuterLoop, int* pbDivided,
                             int* piBreakStatus, int* pnFace, AX_ELEMENT*** pppzFace, int* pbNotBroken);
// The cutting lines for a self-touching loop: aiCut = {cut at constant u,
// cut at constant v}, adParam their (u, v). 0; 1 null outputs; 2 ax_GetTol;
// 3 model tolerance; 6, 7 UV tolerances; 11, 12 temporary loops; 13 loop
// area; 14 inclusion; 21 UV value; 22-25 side codes; 30 iso curve; 31-34
// distances; 41-44 box search.
int st_GetDividingParamInNewMethod(NF_SURFACE* pzSurface, AX_ELEMENT* pzOuter, AX_ELEMENT* pzInnerPrev,
                                   AX_ELEMENT* pzInner, AX_ELEMENT* pzOuterPrev, int bOuterLoop, int aiCut[2],
                                   double adParam[2]);
// Side of a UV curve's box from the UV point, per direction: 1 below, 2
// above, 0 neither. 0; 1 null output; 11 2D curve; -1 no 2D curve; 12 box.
int st_CheckUvRange(const double adUvTol[2], double dMargin, const double adUv[2], AX_ELEMENT* pzUvc,
                    int aiSide[2]);

// ---- Face division at split vertices ----
// Divides a face at a split vertex of its loop iLoop into two new faces
// (create status 2), each bounded by one lobe and taking the inner loops
// inside it; the face itself stays and the caller deletes it. Division is
// refused before any change when an inner loop lies inside neither lobe.
// With bAllowBreak the face may first be cut along iso lines at the
// vertex; then *ppzFace is cleared and the pieces are returned with
// *pbDivided 2. *pbDivided 1 and *pnFace 2 with *pppzFace (the caller's,
// ax_free) after a division. 0 also when nothing was done; -1 the UV
// curves cannot be computed; -2 an inner loop inside neither lobe (the
// new loops are dropped again); 1 null divided or count; 11 the loops or the
// index; 15 the TSur; 16 pole edges; 17 ax_GetTol; 22, 23, 48, 49 UV
// curves; 34, 61 split-vertex search; 50 the loop's UV curves; 71, 75
// modification number; 73 the break; 85, 86 new loops; 91 loop deletion;
// 92 next UV curve; 102 new face; 2 polyline; 111 inclusion; 121 loop
// copy; 99 an exception.
int st_DivideFaceAtSplitVertex(AX_ELEMENT** ppzFace, int iLoop, int bAllowBreak, int iTrim, int bKeepUv,
                               int nExcluded, AX_ELEMENT* const* apzExcluded, int* pbFound, int* pbDivided,
                               int* pnFace, AX_ELEMENT*** pppzFace);
// The same on the outer loop with the UV curves recomputed.
int ax_DivideFaceAtSplitVertex(AX_ELEMENT** ppzFace, int bAllowBreak, int iTrim, int nExcluded,
                               AX_ELEMENT* const* apzExcluded, int* pbFound, int* pbDivided, int* pnFace,
                               AX_ELEMENT*** pppzFace);
// Divides again and again until no face has a split vertex: the outer
// loop only (bOuterOnly) or the inner loops. When something was divided
// *ppzFace is cleared, the divided faces are deleted and the final faces
// are in *pppzFace (the caller's, ax_free). *pbDivided is cleared on
// entry. 0; -1 more rounds than the face has edges ("too many call", the
// faces found so far stand); 99 an exception (the faces made are deleted).
int st_DivideFaceAtSplitVertexRepeat(AX_ELEMENT** ppzFace, int nExcluded, AX_ELEMENT* const* apzExcluded,
                                     int bRetryWithoutExclusion, int bAllowBreak, int iTrim, int bOuterOnly,
                                     int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace);
int ax_BreakFaceToCleanSelfIntInnerLoop(AX_ELEMENT** ppzFace, int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace);
int ax_BreakOrSplitFaceToCleanSelfIntLoop(AX_ELEMENT** ppzFace, int nExcluded, AX_ELEMENT* const* apzExcluded,
                                          int bRetryWithoutExclusion, int bAllowBreak, int iTrim, int bOuterOnly,
                                          int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace);

// ---- The illegal-face division driver ----
// Removes spikes and bridges of a face and divides it at its split
// vertices, again and again on the pieces, until none has one. The face
// passed in stays for the caller to delete (*ppzFace is cleared only when
// it went on the way). *pbDivided 1 with the replacing faces in *pppzFace
// (optional, ax_calloc, the caller's; *pnFace optional); not divided,
// *pnFace is 0, or 1 with the face the bridge removal or a failed division
// left. 0 also when nothing was to be done or the face went; 1 null
// divided flag or face; 2 face id; 3 create status; 11 loops; 12 vertex
// merging; 13 spike removal; 40 bridge removal; 14, 16 split-vertex
// division; 15 an intermediate face's id; 17 its deletion; 21, 30
// allocation; 22 a result face's id; 23 degenerated-face removal; 24 the
// wire-frame cleaning of the pieces of a split-vertex division (switch
// DIVIDE_SELFINT_FACE at 2 or more); 25 the uv-curve of a modified edge;
// 99 an exception.
int ax_DivideIllegalFace(AX_ELEMENT** ppzFace, int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace);
// The same at a nesting depth (-99 "dividing illegal face cancelled" at 0,
// the face untouched). bKeepFace 0 deletes the face passed in once it was
// divided; bMergeVertices first merges coincident vertices of the first
// loop.
int st_DivideIllegalFace(int iDepth, int bKeepFace, int bMergeVertices, AX_ELEMENT** ppzFace, int* pbDivided,
                         int* pnFace, AX_ELEMENT*** pppzFace);
// Spike removal in every loop of the face; *ppzFirstLoop the first loop
// when it survived, else null, and the geometry around its remaining
// edges is fitted again. *ppzFace cleared when the face went. 0; 11 loops
// (or a null argument); 12 the first loop's edges; 13 their ids; 14 a
// loop's spike removal.
int st_RemoveSpikeUvc(AX_ELEMENT** ppzFace, AX_ELEMENT** ppzFirstLoop);

#endif
