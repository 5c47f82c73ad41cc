// Whether two faces partly duplicate each other: their triangle meshes lie
// on each other, within a merge tolerance, over more than a tolerance area.
// The test measures the overlap on each face and gives up after 10 seconds
// per pair (on the time limit's monotonic clock).
#ifndef AX_CHECK_FACES_DUPLICATE_PARTLY_WITH_MESH_H
#define AX_CHECK_FACES_DUPLICATE_PARTLY_WITH_MESH_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/vm/vm_obb.h"

// Result of a mesh test stopped by its time limit.
enum : int { AX_DUPLICATE_PARTLY_TIME_OUT = -1 };

// The mesh overlap test on the faces' own meshes. dTolArea < 0 asks for the
// pair's tolerance area (st_CalcTolArea). pzOBB0 and pzOBB1 are the oriented
// boxes of the two meshes. With bStop the test ends as soon as either area
// exceeds the tolerance area. *pbDuplicate 1 when area 0 (the overlap
// measured on face 0) or area 1 (on face 1) exceeds the tolerance area;
// pdArea0 and pdArea1 may be null. iNoEffect is not read.
// 0; -1 the time limit was reached (the result so far is handed out); 2
// ax_GetTol; 3 st_GetFaceNonEmptyMesh; 4 "no mesh"; 5 st_CalcTolArea; 13,
// 15, 16 reading the meshes; 41, 42 the triangle overlap; 99 a null face,
// box or flag, or an exception.
int ax_CheckFacesDuplicatePartlyWithMesh2(double dTolMerge, double dTolArea, int bStop, int iNoEffect,
                                          AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, const VM_OBB* pzOBB0,
                                          const VM_OBB* pzOBB1, int* pbDuplicate, double* pdArea0, double* pdArea1);
int ax_CheckFacesDuplicatePartlyWithMesh(double dTolMerge, double dTolArea, int bStop, AX_ELEMENT* pzFace0,
                                         AX_ELEMENT* pzFace1, const VM_OBB* pzOBB0, const VM_OBB* pzOBB1,
                                         int* pbDuplicate, double* pdArea0, double* pdArea1);

// The overlap two faces may share without counting as duplicates, for the
// tolerance dTol: the second calculation tolerance when they share all
// their edges, or a vertex off their common edges, or no edge; else half
// of dTol times the length of their common edges, lowered to half the mesh
// area of each face that has a mesh. 0; 99.
int st_CalcTolArea(const double adTol[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, double* pdArea);

// The area of triangle A (nine doubles) covered by triangle B within dTol;
// adBoxA and adBoxB their axis boxes. Mode 0 measures nothing. piTouch (may
// be null) is 1 when the area is 0 and the triangles come within dTol.
// 0; 1 null area; 2 a mode above 1; 3 gm_CalcIntAreaOf2Triangles2; 4
// gm_CheckDistBetweenTwoTriangles.
int st_CalcIntAreaOf2Triangles(const double adTol[3], double dTol, int iMode, const double adA[9],
                               const double adB[9], const double adBoxA[6], const double adBoxB[6], double* pdArea,
                               int* piTouch);

#endif
