// Cap faces of general holes: faces that close a hole where its rim is a
// loop of convex edges only in stretches (a hole cut into a side, a slot
// open at one end). The split of a boundary loop into convex and concave
// runs, the fringe between walls and caps, queries on the cap record of the
// rounding-shape data, and two reductions of an accepted wall group.
// Results: 0, 99 after a logged failure, negative answers as given.
#ifndef ST_CAP_FACES_H
#define ST_CAP_FACES_H

#include "vuq_simplify/hole_recognition/st_RoundShapeData.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// The runs of a loop's convexity codes (0 undetermined, 1 convex, 2
// concave) as positions in the rotated loop, which starts at the first
// place where the codes turn from concave to convex. At most two runs of
// each kind; convex run k is followed by concave run k.
struct ST_CONVEX_RUNS {
    bool bTarget = false;
    int iStart = 0;
    int nConvex = 0;
    int nConcave = 0;
    std::vector<int> avConvex[2];
    std::vector<int> avConcave[2];
};
// -1 when the codes never turn from concave to convex (nothing else set).
int st_SplitLoopByConvexity(const std::vector<int>& vCode, ST_CONVEX_RUNS* pzRuns);

// The loop's edges, rotated in place to start at the turn, appended to
// the convex and concave run lists (passed empty). 0; -1 no turn; 99.
int st_GetConvexEdgeArrays(int nEdge, AX_ELEMENT** apzEdge, int nFace, AX_ELEMENT** apzFace,
                           bool* pbIsTarget4IncompleteConvexBndHole, int* piNumConvexEdges,
                           std::vector<AX_ELEMENT*> avpzConvexEdge[2], int* piNumConcaveEdges,
                           std::vector<AX_ELEMENT*> avpzConcaveEdge[2]);

// Marks as fringe the unmarked or non-hole faces among the group and the
// two face paths between the caps; other marks stay.
int st_SetFringeProperty2FacesAmongWallAndCap(int nFace, AX_ELEMENT* const* apzFace, int nConvexRun,
                                              const std::vector<AX_ELEMENT*> avpzFacePath[2]);

// Shrinks a two-loop wall group that swallowed one large face (its only
// impure SFace) to its pure part when that part is judged a hole closed by
// caps; the faces left out lose their wall marks. The parent-loop arguments
// are the wall-region pass's and are not read.
int st_SetTooLargeFaceAsCapFace(int nParentLoop, const int* anParentEdge, AX_ELEMENT* const* const* aapzParentEdge,
                                const double* adParentLoopLength, double dDiameter, int iPass,
                                const st_ElementIdSet& setCandidateFace, int* piNumFace, AX_ELEMENT** apzFace);

// For a group of three or more boundary loops accepted as a hole: faces
// shared by the rims of several holes are taken out (entry set to null,
// wall marks erased); the count stays.
int st_ExcludeCapFaceUnderMultipleHole(int nFace, AX_ELEMENT** apzFace);
// Inserts the group's faces that own an edge of the list.
int st_StoreRelatedFaceAroundLoop(int nEdge, AX_ELEMENT* const* apzEdge, int nFace, AX_ELEMENT* const* apzFace,
                                  st_ElementIdSet* psetFace);

// The normals of sample 1 and then sample 0 of the first cap record. -1
// no cap record; -2 it does not hold exactly two samples.
int st_GetNormalOfCapFace(const ST_ROUND_SHAPE_CHECK& zData, double adCapNormal[6]);
// Flags every record to keep its downward cap samples when neither cap
// face borders a parent SFace of the records.
int st_IsCapFaceConnected2Parent(AX_ELEMENT* pzCapFace0, AX_ELEMENT* pzCapFace1, ST_ROUND_SHAPE_CHECK* pzData);
// Whether each terminal point lies near the other's cap plane and the cap
// normals are within 30 degrees. Normal i goes with terminal point i.
int st_IsSimilarLocationOfCapFaceTouch(const double adTol[3], const double adTrmCod[6], const double adCapNormal[6],
                                       bool* pbIsSimilarLocationOfCapFaceTouch);

#endif
