// Duplicate-face cleaning of one shell, or between the faces of two
// shells: the shells' faces are tidied, their partly duplicate overlaps cut
// into faces of their own and the duplicates removed, kept or painted;
// afterwards shells are merged, split into islands and small leftovers
// removed, or (merge option 2) the two shells' shared edges and vertices
// un-shared. The shells are changed in place.
#ifndef AX_CLEAN_FACES_DUPLICATE_IN_SHELL_H
#define AX_CLEAN_FACES_DUPLICATE_IN_SHELL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// dTol the coincidence tolerance, adTolMesh the mesh tolerance pair,
// dTolArea the least overlap area of a partly duplicate pair, bBoundary
// whether pairs are confirmed by their boundaries, pzAttrToRemovePriority
// (may be null) marks faces that go first of a duplicate pair.
// *pnRemovedFace (may be null) the faces removed. A closed shell is cleaned
// with its face directions checked and split into islands afterwards, the
// small islands removed. 0; 33 a step failed under an interrupt request;
// 99 an exception (pushed under the function's name).
int ax_CleanFacesDuplicateInShell(AX_ELEMENT* pzShell, double dTol, const double adTolMesh[2], double dTolArea,
                                  int bBoundary, AX_ELEMENT* pzAttrToRemovePriority, int* pnRemovedFace);

// apzShell holds two shells; the faces of the first are compared with
// those of the second (boundaries confirmed). fMergeOption 0 to 2 holds
// only when both shells are closed, otherwise 0 is taken: 0 removes the
// duplicates and merges the body's edge-connected shells, 1 keeps one of
// two opposite duplicates, 2 paints them (pColorOfDupFace, and the other
// faces pColorOfOtherPart; needs pzAttrToRemovePriority) and un-shares the
// shells' common edges and vertices. Results as above.
int ax_CleanFacesDuplicateIn2Shells(AX_ELEMENT** apzShell, double dTol, const double adTolMesh[2], double dTolArea,
                                    AX_ELEMENT* pzAttrToRemovePriority, int fMergeOption,
                                    const AX_MATERIAL_COLOR* pColorOfDupFace,
                                    const AX_MATERIAL_COLOR* pColorOfOtherPart, int* pnRemovedFace);

#endif
