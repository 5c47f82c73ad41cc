// The pairs of partly duplicate faces among many faces: within one face
// array, between two face arrays, or among all faces of a body. Each face
// gets one mesh axis box and one mesh oriented box; the pairs whose boxes
// meet go to the mesh overlap test, and on request the pairs found are
// confirmed by their boundary edges.
#ifndef AX_CHECK_FACES_DUPLICATE_PARTLY_IN_FACE_ARRAY_H
#define AX_CHECK_FACES_DUPLICATE_PARTLY_IN_FACE_ARRAY_H

#include "hdr/ax_ElementRecord.h"

// What ends the search.
enum : int {
    AX_DUPLICATE_PARTLY_ALL_PAIRS = 0,
    AX_DUPLICATE_PARTLY_FIRST_PAIR = 1,
    // Pairs only when every face of the outer range has a partner.
    AX_DUPLICATE_PARTLY_EVERY_FACE = 2
};

// bCalcMesh: prepare every face's mesh with adTolMesh first (adTolMesh may
// be null without it; given, it also remeshes a face without a mesh at
// halved tolerances). bBoundary: confirm every pair found by its boundary
// edges (a pair with a sliver face is kept unconfirmed). iNoEffect is not
// read. Results: the pair count; *ppapzPair, 2 faces per pair (the outer
// face first) and *ppadArea (may be null), 2 areas per pair (measured on
// the first face, on the second), both from ax_calloc for the caller to
// free with ax_free, null when there is no pair.
// 0; 11 ax_PrepareMeshForFace; 21 st_GetFaceNonEmptyMesh; 22, 23 the mesh
// boxes; 31 vmOBBsInt; 33 a failing mesh test or confirmation met an
// interrupt request; 99 a failed assertion (results, a negative count or a
// missing array, fFinCondition outside 0 to 2) or an exception.
int ax_CheckFacesDuplicatePartlyInFaceArray(int nFace0, AX_ELEMENT** apzFace0, double dTolMerge, double dTolArea,
                                            int bCalcMesh, const double adTolMesh[2], int bBoundary, int iNoEffect,
                                            int fFinCondition, int* pnPair, AX_ELEMENT*** ppapzPair,
                                            double** ppadArea);
// Pairs of one face of the first array and one of the second.
int ax_CheckFacesDuplicatePartlyIn2FaceArrays(int nFace0, AX_ELEMENT** apzFace0, int nFace1, AX_ELEMENT** apzFace1,
                                              double dTolMerge, double dTolArea, int bCalcMesh,
                                              const double adTolMesh[2], int bBoundary, int iNoEffect,
                                              int fFinCondition, int* pnPair, AX_ELEMENT*** ppapzPair,
                                              double** ppadArea);
// *pbExist 1 when the two arrays hold a pair. 99 for a null flag or a
// failing search.
int ax_IsExistFacesDuplicatePartlyIn2FaceArrays(int nFace0, AX_ELEMENT** apzFace0, int nFace1,
                                                AX_ELEMENT** apzFace1, double dTolMerge, double dTolArea,
                                                int bCalcMesh, const double adTolMesh[2], int bBoundary,
                                                int iNoEffect, int* pbExist);
// Every face of the body, meshed anew with adTolMesh; pairs neither
// confirmed nor limited. 0; 1 "null pointer" (body, mesh tolerances, count
// or pair output); 11 ax_CreateMeshForBody; 12 ax_GetAllElement; 20 the
// search.
int ax_CheckFacesDuplicatePartlyInBody(AX_ELEMENT* pzBody, double dTolMerge, double dTolArea,
                                       const double adTolMesh[2], int* pnPair, AX_ELEMENT*** ppapzPair,
                                       double** ppadArea);

// The driver: nArray 1 pairs within the first array, 2 across the arrays.
int st_CheckFacesDuplicatePartlyIn2FaceArrays(int nFace0, AX_ELEMENT** apzFace0, int nFace1, AX_ELEMENT** apzFace1,
                                              int nArray, double dTolMerge, double dTolArea, int bCalcMesh,
                                              const double adTolMesh[2], int bBoundary, int iNoEffect,
                                              int fFinCondition, int* pnPair, AX_ELEMENT*** ppapzPair,
                                              double** ppadArea);

#endif
