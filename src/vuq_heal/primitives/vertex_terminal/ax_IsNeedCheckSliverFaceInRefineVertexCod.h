// Whether the refinement of a vertex must look at the sliver faces around
// it: only when asked and when the model's tolerances 5 and 6 are wide
// against tolerance 0, so that a sliver face can be told from a gap.
#ifndef AX_IS_NEED_CHECK_SLIVER_FACE_IN_REFINE_VERTEX_COD_H
#define AX_IS_NEED_CHECK_SLIVER_FACE_IN_REFINE_VERTEX_COD_H

// *pbNeed 1 when bFlag is set and model tolerances 5 and 6 both exceed five
// times model tolerance 0, else 0. 0; 1 null output ("NULL pointer"); 11,
// 12, 13 model tolerance 0, 5, 6 ("ax_GetModelTolerance").
int ax_IsNeedCheckSliverFaceInRefineVertexCod(int bFlag, int* pbNeed);

#endif
