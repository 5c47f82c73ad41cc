// Two faces that share edges replaced by one face on a given surface: the
// outer loop of one is spliced into the loop of the other at the first
// shared edge, the other's inner loops move over, the shared edges go and
// the kept face (same handle and id) takes the surface, reversed where its
// orientation disagrees with the faces. Degenerate UV curves of the other
// face are not carried over; their edges go when no other face uses them.
// Not being connected is no failure: the connected flag is 0 and the new
// face null.
#ifndef AX_CONNECT_2_FACES_H
#define AX_CONNECT_2_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Orientation of the target surface in ax_CreateConnectedFace: like the
// first face of the pair, like the second, or decided from the geometry.
enum : int { AX_CONNECT_ORIENT_FIRST = 0, AX_CONNECT_ORIENT_SECOND = 1, AX_CONNECT_ORIENT_GEOMETRY = 2 };

// bNonManifold 0: nothing is done unless every shared edge is used by the
// two faces alone; otherwise the uses by other faces move to a new edge
// first. bJoin: at the end vertices of the shared edges the two edges left
// meeting there are joined into one. pzNbf (null: face 1's surface) is
// copied, the caller keeps it. The faces' own body is searched afterwards,
// whichever body is current. 0; 1 "null pointer"; 2 the shared edges; 3
// their UV curves; 4 the faces' body; 5 to 8 moving other faces' uses; 11 to 13 ids; 14 the
// UV curves on the first shared edge; 15, 16 tolerances; 17 the surface;
// 21 the splice; 22 deleting the shared edge; 99. Two faces whose loops
// hold shared edges alone are left (0, not connected).
int ax_Connect2Faces(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, int bNonManifold, int bJoin, NF_SURFACE* pzNbf,
                     int* pbConnected, AX_ELEMENT** ppzNewFace);
// The neighbour absorbs the face, on the neighbour's surface, keeping its
// element properties when both shared UV curves lie in outer loops. Codes
// as ax_Connect2Faces.
int ax_MergeFaceToNeighborFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzNeighbor, int bJoin, int* pbConnected,
                               AX_ELEMENT** ppzNewFace);

// The splice at the shared edge of the two UV curves (apzUvc[i] lies on
// apzFace[i]). The kept face is the one whose UV curve lies in an inner
// loop when exactly one does, else the first face unless pzAbsorbed names
// it; afterwards its slot holds it and the other slot is null. bTrim trims
// the kept face's base surface to it. 0; 1 "NULL output"; 11 the order; 12
// the orientation; 13 to 17 the kept face and the loop directions ("internal
// error"); 31 to 35 the surface; 36, 37, 41 the loops; 42 to 47 the splice;
// 51 the inner loops; 52 deleting the other face; 53 the trim status; 54
// the attributes; 55 emptied loops; 99.
int ax_CreateConnectedFace(const double adTol[3], double dTol, AX_ELEMENT* apzFace[2], AX_ELEMENT* apzUvc[2],
                           int iOrientMode, int bTrim, NF_SURFACE* pzNbf, AX_ELEMENT* pzAbsorbed,
                           AX_ELEMENT** ppzNewFace);

#endif
