// Half-line tests of the quick hole feature checks: whether a half-line
// from a point runs into the material of a list of faces, a body or a
// volume's BSP tree, and where the wire-cut checks place their test
// half-lines.
#ifndef QF_HALF_LINE_INTERSECTION_H
#define QF_HALF_LINE_INTERSECTION_H

#include "hdr/ax_ElementRecord.h"

#include <set>

namespace vuq {
class KBspTree;
}

// Doubles in one oriented-box record of the cache; a record whose
// QF_OBB_UNSET_SLOT entry is below -0.5 is not yet computed.
enum : int { QF_OBB_RECORD_SIZE = 15, QF_OBB_UNSET_SLOT = 12 };

// The half-line P0 + t D is tested over the diagonal length of adBox (0
// without a box). Without ppzHitFace: yes at the first face the test line
// crosses at all. With it: the nearest face the half-line enters (leaves
// the outside for the material), written to *ppzHitFace (null when none)
// and its crossing to adHitPoint (may be null); crossings on the start face
// closer than model tolerance 0 are ignored. adFaceBoxes (six doubles per
// face) and adObbCache (QF_OBB_RECORD_SIZE per face, filled on demand) may
// be null. The excluded face is skipped; without one, the faces of
// pzExcluded (may be null). Any failure answers yes: blocked.
bool st_IsHalfLineIntersectingFaces(const double* pdBoxTol, const double adP0[3], const double adDir[3],
                                    AX_ELEMENT* pzStartFace, const double* adBox, int nFace,
                                    AX_ELEMENT* const* apzFace, const double* adFaceBoxes, double* adObbCache,
                                    AX_ELEMENT* pzExcludedFace, const std::set<AX_ELEMENT*>* pzExcluded,
                                    AX_ELEMENT** ppzHitFace, double adHitPoint[3]);
// Against every face of the body, over the body's stored min-max box,
// leaving out the faces of the given S-faces (apzSFace may be null, either
// entry may be null). Yes also on failure.
bool qf_IsHalfLineIntersectingBody(const double adP0[3], const double adDir[3], AX_ELEMENT* pzBody,
                                   AX_ELEMENT* const* apzSFace);
// The face test on the caller's faces with one face left out (may be null).
bool qf_IsHalfLineIntersectingVolume(const double* pdBoxTol, const double adP0[3], const double adDir[3],
                                     AX_ELEMENT* pzStartFace, const double* adBox, int nFace,
                                     AX_ELEMENT* const* apzFace, const double* adFaceBoxes, double* adObbCache,
                                     AX_ELEMENT* pzExcludedFace, AX_ELEMENT** ppzHitFace, double adHitPoint[3]);
// Casts P0 + t D through the tree from t = tol0 to the box diagonal; the
// first mesh face (other than the excluded one) that the ray enters is
// confirmed on its exact surface within t +- 2 *pdWindow (lengths along the
// unit direction). Yes with the hit face and point (both outputs may be
// null); yes, with no hit face, on failure.
bool qf_IsHalfLineIntersectingVolumeBspTree(const double adTol[3], const double* pdWindow, const vuq::KBspTree* pzTree,
                                            const double adP0[3], const double adDir[3], const double* adBox,
                                            AX_ELEMENT* pzExcludedFace, AX_ELEMENT** ppzHitFace,
                                            double adHitPoint[3]);
// *pbOutToIn: whether D enters the material through the face at the point.
// 0 (no on a failed projection or normal, logged), 99.
int st_IsIntersectOutToIn(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3], const double adP0[3],
                          const double adDir[3], bool* pbOutToIn);

// From the middle of the edge, moved by model tolerance 0 along the unit
// direction (the given one when bForward is non-zero, else its reverse).
// 0 or 99.
int st_GetTestHalfLine(AX_ELEMENT* pzEdge, int bForward, const double adDir[3], double adStart[3],
                       double adDirOut[3]);
// The nearest ST-edge after (before) the given one in its S-loop, among
// non-degenerate ones, that has a UV curve; the edge itself when the walk
// comes round. 0, -1 none, 99.
int st_GetMeaningfullSTEdgeNextInSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzNext);
int st_GetMeaningfullSTEdgePrevInSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzPrev);
// Two test points beside the ST-edge: at the middle of the preceding and of
// the following meaningful ST-edge, each moved by dOffset along the normals
// of the (at most two) S-faces that meet there, which fill its S-face
// slots (null when fewer). 0, -1 a neighbour or its UV curve is missing, 99.
int st_GetSamplePoint4TestingHalfLine(AX_ELEMENT* pzSTEdge, double dOffset, double adPrevPoint[3],
                                      double adNextPoint[3], AX_ELEMENT* apzPrevSFace[2],
                                      AX_ELEMENT* apzNextSFace[2]);

#endif
