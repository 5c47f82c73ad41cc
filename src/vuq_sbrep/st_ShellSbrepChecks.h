// Private tests of the S-brep construction that its creators and its
// terminal search ask about the half-built structure.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name), and the out-value is then not an answer.
#ifndef ST_SHELL_SBREP_CHECKS_H
#define ST_SHELL_SBREP_CHECKS_H

#include "vuq_element/factory/st_ElementIdOrder.h"

// *pbSame: whether the temporary loop runs the same way as the seed face.
// The first uv-curve of the loop whose partner (the first use of its edge
// on a region face) stands in a seed array decides: same when its own
// direction flag equals the seed direction stored with the partner. No
// deciding uv-curve: same. Seed array i holds anSeedUvc[i] uv-curves
// aapzSeedUvc[i] with directions aaeSeedDir[i].
int st_IsSameDirAsSeedFace(AX_ELEMENT* pzTempLoop, const st_ElementIdSet& setRegionFace, int nSeed,
                           const int* anSeedUvc, AX_ELEMENT* const* const* aapzSeedUvc,
                           const int* const* aaeSeedDir, bool* pbSame);
// *pbIdentical 1 when the SVertex is of edge geometry and built on exactly
// the nEdge given edges (each of its edges among them, as many).
int st_CheckSVertexEntityIdenticalTo(AX_ELEMENT* pzSVertex, int nEdge, AX_ELEMENT* const* apzEdge,
                                     int* pbIdentical);
// *pbIsSameSLoop 1 when the two SEdges have an SLoop in common whose SFace
// has no B-rep face (a degenerate SFace).
int st_CheckTwoSEdgeParentSameDegeneratedSFace(AX_ELEMENT* pzSEdge0, AX_ELEMENT* pzSEdge1, int* pbIsSameSLoop);

#endif
