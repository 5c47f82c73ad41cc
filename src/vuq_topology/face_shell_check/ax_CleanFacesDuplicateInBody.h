// Duplicate-face cleaning of a whole body: faces that lie on top of other
// faces, wholly or in part, inside one shell, between interfering closed
// shells, between sheets and between sheets and solids, are cut apart and
// the duplicates removed; exact duplicates that face the same way go too.
// Afterwards the shells are merged where they share edges, bridges are
// removed from the faces that changed, and the post-processing tidies the
// body: degenerate leftovers removed, shells split into islands, small
// shells removed.
//
// A closed shell (solid) is one whose open/closed state says closed; any
// other shell is a sheet; an iso face belongs to no shell. The body becomes
// the current body and stays so.
#ifndef AX_CLEAN_FACES_DUPLICATE_IN_BODY_H
#define AX_CLEAN_FACES_DUPLICATE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <map>
#include <set>

// dTol: the coincidence tolerance of the whole cleaning; adMeshTol: the
// mesh tolerance pair; dTolArea: the tolerance area of the partly-duplicate
// search. The flags: bCleanInShell compares each shell's faces among
// themselves, bCleanBetweenShells the faces of two shells across,
// bRemoveSameDirection removes exact duplicates facing the same way,
// bSolid lets closed shells take part, bSheet sheets and iso faces,
// bSheetWithSolid compares sheets with solids (with bCleanBetweenShells).
//
// The caller may have decided already which shells interfere and which are
// closed: nInterfereShellPair pairs of shell indices in
// aaiInterfereShellIndex, each index's faces as a temporary element group in
// pmapShellIndexToFaceGroup, the closed ones in psetClosedShellIndex. These
// three come together or not at all; without them the function finds out
// itself, and the face and shell min-max box properties it makes on the way
// are removed when it returns. With them, bCleanInShell is refused ("not
// support").
//
// *pnRemovedFace (may be null) the faces removed by the cleaning,
// *pnPreProcessRemovedFace (may be null) those the pre-processing removed.
// 0; 33 an operation failed while the user asked to stop; 99 after any other
// failure (logged). What was cleaned before a failure stays cleaned.
int ax_CleanFacesDuplicateInBody2(AX_ELEMENT* pzBody, double dTol, const double adMeshTol[2], double dTolArea,
                                  int bCleanInShell, int bCleanBetweenShells, int bRemoveSameDirection, int bSolid,
                                  int bSheet, int bSheetWithSolid, int bSkipPreProcess, int bSkipPostProcess,
                                  int nInterfereShellPair, const int (*aaiInterfereShellIndex)[2],
                                  const std::map<int, AX_ELEMENT*>* pmapShellIndexToFaceGroup,
                                  const std::set<int>* psetClosedShellIndex, int* pnRemovedFace,
                                  int* pnPreProcessRemovedFace);

// Solids always take part; sheets unless bSkipSheet.
int ax_CleanFacesDuplicateInBody(AX_ELEMENT* pzBody, double dTol, const double adMeshTol[2], double dTolArea,
                                 int bCleanInShell, int bCleanBetweenShells, int bRemoveSameDirection, int bSkipSheet,
                                 int bSheetWithSolid, int bSkipPreProcess, int bSkipPostProcess,
                                 int nInterfereShellPair, const int (*aaiInterfereShellIndex)[2],
                                 const std::map<int, AX_ELEMENT*>* pmapShellIndexToFaceGroup,
                                 const std::set<int>* psetClosedShellIndex, int* pnRemovedFace,
                                 int* pnPreProcessRemovedFace);

// The tidying after a cleaning: temporary degenerate edges and sliver faces
// removed from every face, every shell split into its islands, small closed
// shells removed (judged with dTol and adMeshTol). The model tolerances are
// left alone. 0; 99 (logged).
int ax_PostProcessCleanFacesDuplicateInBody(AX_ELEMENT* pzBody, double dTol, const double adMeshTol[2]);

#endif
