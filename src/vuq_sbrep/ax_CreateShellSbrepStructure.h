// The S-brep of a body built end to end, shell by shell, and the small
// editing steps the construction and its callers use: the SVertex at one
// end of an SEdge, the contiguity of two SVertices, a degenerate SEdge
// between two SVertices, cutting a B-rep element loose from the S-brep and
// deleting a body's whole S-brep.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name).
#ifndef AX_CREATE_SHELL_SBREP_STRUCTURE_H
#define AX_CREATE_SHELL_SBREP_STRUCTURE_H

#include "vuq_sbrep/ax_SbrepTypes.h"

#include <cstdint>

// Builds the S-brep of every shell of the body, the old one deleted first
// (it is never restored). Shells that share elements are given their own
// first. fFilletCheck non-zero runs the fillet recognition on the body
// first; eOptimize 1 optimises the fillet faces of each shell's work copy,
// 2 those of the body once, any other value neither. A shell whose build
// fails is reported and gets no S-elements; the others still get theirs.
// The simplification's S-brep fillet radius is dFilletRadius during the
// call and what it was afterwards; the other fillet settings change only
// inside the recognition. Two calls never run at once: a process-wide lock
// is held for the whole call. 0; 99 a preparation step failed or the user
// interrupted.
int ax_CreateShellSbrepStructureInBody2(AX_ELEMENT* pzBody, double dTol, double dFilletRadius, double dAngleTol,
                                        int fFilletCheck, int eOptimize);
// The same with the fillet recognition and the per-shell optimisation on.
int ax_CreateShellSbrepStructureInBody(AX_ELEMENT* pzBody, double dTol, double dFilletRadius, double dAngleTol);

// What every shell's build is given.
struct st_SbrepShellParam {
    double dTol = 0.0;
    double dFilletRadius = 0.0;
    double dAngleTol = 0.0;
    int32_t eOptimize = 0;
};
// The S-brep of one shell, built on a work copy of its faces and copied
// back onto the shell's body. The shell's body is changed only by the
// boundary flags of its uv-curves and, on success, by the new S-elements.
// 0; 99 failed or interrupted (nothing copied back).
int32_t st_CreateShellSbrepStructure(AX_ELEMENT* pzShell, const st_SbrepShellParam& zParam);

// *pbIsContiguous 1 when the B-rep vertices that bound the two (different)
// SVertices meet; 0 also when either has geometry other than a vertex,
// edges or faces.
int ax_CheckTwoSVerticesContiguity(AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1, int* pbIsContiguous);
// Deletes every attribute of the seven S-element kinds of the body.
int ax_DeleteAllSbrepElementsInBody(AX_ELEMENT* pzBody);
// No S-element refers to the element afterwards; the S-elements stay.
int ax_DetachBrepElementFromRelatedSBrepElement(AX_ELEMENT* pzElement);
// The STVertex and SVertex at the end (AX_CON_START, AX_CON_END); null
// where there is none.
int ax_GetSEdgeSVertex(AX_ELEMENT* pzSEdge, int eConnection, AX_ELEMENT** ppzSTVertex, AX_ELEMENT** ppzSVertex);
// A new SEdge without type and of degenerated geometry from the start to
// the end SVertex, in no SLoop; nothing is left behind on a failure.
int ax_InsertDegenSEdgeBetweenSVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzSVertexStart, AX_ELEMENT* pzSVertexEnd,
                                        AX_ELEMENT** ppzDegenSEdge);
// The SVertex at the end (AX_CON_START, AX_CON_END).
int ax_SetSEdgeSVertex(AX_ELEMENT* pzSEdge, int eConnection, AX_ELEMENT* pzSVertex);

#endif
