// Detection of mergeable faces: edge by edge, the two faces on either side
// are tested for whether one NURBS surface can carry both (with the groups
// they already belong to), and every accepted pair becomes a mergeable-faces
// attribute over the union of their groups, carrying that surface. The
// topology is never changed. dAngle is an angle tolerance in degrees;
// dSecond is handed down and not used.
#ifndef SP_CHECK_MERGEABLE_FACES_H
#define SP_CHECK_MERGEABLE_FACES_H

#include "hdr/ax_ElementRecord.h"

// Option bits of the per-edge test.
enum : int {
    SP_MERGE_BY_SAME_ISOPARA = 1,
    SP_MERGE_BY_EXTENDED_SURFACE = 2,
    SP_MERGE_BY_SAME_ISOPARA_WITH_FIT = 4,
};

// The mode 2 selects the loose settings for the call (curve tolerance 2.0,
// analytic check 0, G2 limit -1.0, seam-check mode 1); the first value is
// not read.
struct SP_MERGE_FACES_OPTIONS {
    int iReserved;
    int iMode;
};
enum : int { SP_MERGE_FACES_LOOSE_MODE = 2 };

// Face-set detection. *pnAttr and *papzAttr (ax_free) the attributes made
// for the faces, both optional in the third form. 0; -3 every candidate
// was dropped at non-manifold edges; 99 a failed step (logged).
int sp_CheckMergeableFaces(double dAngle, double dSecond, int nFace, AX_ELEMENT* const* apzFace, int* pnAttr,
                           AX_ELEMENT*** papzAttr);
int sp_CheckMergeableFacesWithOptions(double dAngle, double dSecond, int nFace, AX_ELEMENT* const* apzFace,
                                      const SP_MERGE_FACES_OPTIONS* pzOptions, int* pnAttr, AX_ELEMENT*** papzAttr);
// bNonManifold 0 drops the faces of candidates that meet at non-manifold
// edges.
int sp_CheckMergeableFaces3(double dAngle, double dSecond, int nFace, AX_ELEMENT* const* apzFace,
                            const SP_MERGE_FACES_OPTIONS* pzOptions, int bNonManifold, int* pnAttr,
                            AX_ELEMENT*** papzAttr);

// Every edge of the body; the attributes stay in the body. 0; 1 UV curves;
// 11, 12 the edges; 21 the sliver step; 22 the iterations; 99.
int sp_CheckAllMergeableFaceInBody(double dAngle, double dSecond, AX_ELEMENT* pzBody);

// The faces around one edge: *pbMergeable 1 when an attribute was made,
// *ppzAttr (optional) that attribute. apzFaceSet (may be null) restricts
// the test to edges whose two faces are in the set. With bShortEdge an
// edge between the merge tolerance and the largest of it and model
// tolerances 5 and 6 is still tested. 0; 1 "NULL input"; 2 to 4
// tolerances; 11 the exclusion; 12 the forbid-change mark; 13 the angle;
// 21 the attribute; 99.
int sp_CheckMergeableFaceAroundEdge(double dAngle, double dSecond, AX_ELEMENT* pzEdge, int iOption, int nFaceSet,
                                    AX_ELEMENT* const* apzFaceSet, int* pbMergeable, AX_ELEMENT** ppzAttr);
int sp_CheckMergeableFaceAroundEdge2(double dAngle, double dSecond, AX_ELEMENT* pzEdge, int bShortEdge, int iOption,
                                     int nFaceSet, AX_ELEMENT* const* apzFaceSet, int* pbMergeable,
                                     AX_ELEMENT** ppzAttr);

// Whether merging the two faces (with the groups of their attributes, an
// array of two that may hold nulls, or null for none) would give a face
// closed on itself. pzEdge the edge between them, needed with attributes.
// A count other than 2 gives 0 and *pbClosed 0. 0; 14, 16 a side's edges;
// 99 a failed step (logged).
int sp_CheckClosedResultAfterMergingFaces(const double adTol[3], double dReserved, AX_ELEMENT* pzEdge, int nFace,
                                          AX_ELEMENT* const* apzFace, AX_ELEMENT* const* apzAttr, int* pbClosed);

// Detection around the faces, then one new attribute per group of faces
// joined only by ordinary edges (edges of two faces, not marked as a
// boundary to keep), carrying the found surface; the attributes the
// detection made stay. piNumRecognizedAttr may be null only without an
// array. 0; 99.
int sp_CheckAllMergeableFaceAroundFaces(double dAngle, double dSecond, int nFace, AX_ELEMENT* const* apzFace,
                                        int* piNumRecognizedAttr, AX_ELEMENT*** papzAttr);

#endif
