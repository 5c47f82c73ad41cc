// The working core of duplicate-face cleaning, shared by the body, face
// and shell forms: the partly duplicate pairs of a face set are found,
// faces linked through pairs are grouped by union-find, and each group is
// handed to one KtpFacesDuplicateCleaner. Afterwards the edges the cleaner
// touched are healed and the caller's record of same-direction duplicate
// groups is kept up to date.
#ifndef ST_CLEAN_FACES_DUPLICATE_IN_FACES_H
#define ST_CLEAN_FACES_DUPLICATE_IN_FACES_H

#include "vuq_topology/face_shell_check/KtpTempElementGroupAutoRemover.h"
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// fMode 1: pairs within the first array (the second is unused); otherwise
// pairs across the two arrays. bCleanOrgFace, bCheckDirection,
// bSkipExactClean, pzAttrToRemovePriority, fMergeOption and the colours go
// to each cleaner; dTolArea and bBoundary to the partly-duplicate search.
// pnRemovedFace (may be null) is set to the faces the cleaners removed.
// psetExtractedFace (merge option 3 only) receives the copies the cleaners
// kept. psetDupFaceWithSameDir and pzRemover come together or not at all
// ("input error"): the same-direction groups are kept there, merged where
// they share faces, and the remover deletes them when it ends; without
// them every same-direction group goes when its group of faces is done.
// 0; 33 a cleaner failed under an interrupt request; 99 an exception
// (pushed under the function's name). A cleaner that fails otherwise is
// reported and its faces stay as they were.
int st_CleanFacesDuplicateInFaces(int nFace0, AX_ELEMENT** apzFace0, int nFace1, AX_ELEMENT** apzFace1, int fMode,
                                  double dTol, const double adTolMesh[2], double dTolArea, bool bCleanOrgFace,
                                  bool bCheckDirection, bool bSkipExactClean, int bBoundary,
                                  AX_ELEMENT* pzAttrToRemovePriority, int fMergeOption,
                                  const AX_MATERIAL_COLOR* pColorOfDupFace,
                                  const AX_MATERIAL_COLOR* pColorOfOtherPart, int* pnRemovedFace,
                                  KtpFacesDuplicateCleaner::ElementSet* psetExtractedFace,
                                  KtpFacesDuplicateCleaner::ElementSet* psetDupFaceWithSameDir,
                                  KtpTempElementGroupAutoRemover* pzRemover);

// Same-direction groups that share faces merged: every group of the set is
// taken out of the remover (may be null) and deleted, and the set then
// holds one new group per set of faces linked through shared faces (sets of
// one face get none). The new groups are not put into the remover. 0; 99.
int st_UpdateAttrOfDupFaceWithSameDir(KtpFacesDuplicateCleaner::ElementSet& setGroup,
                                      KtpTempElementGroupAutoRemover* pzRemover);

#endif
