// Replacement of a set of faces of one body by simple faces: one surface
// fitted to the whole set, or one per face group when separating edges are
// named; the new faces are trimmed against each other and the covered area
// and, with the replace option, the old faces give way and the new ones are
// joined to the neighbours across the old boundary. All work is done on
// copies, which are deleted again on every way out.
#ifndef SP_APPROXIMATE_FACES_WITH_SIMPLE_FACE_H
#define SP_APPROXIMATE_FACES_WITH_SIMPLE_FACE_H

#include "vuq_simplify/step_removal/st_FaceApproximationRecords.h"

#include <cstdint>
#include <vector>

struct AX_MAPPING_ARRAY;

// With the replace option each deleted input face's entry becomes null.
// 0 the approximation (and with the replace option the stitching)
// succeeded; -1 no face piece was left; 99. When the new faces cannot be
// joined to neighbours (a boundary edge without a face outside the set, no
// boundary at all) the input faces stay and the new faces are taken back;
// so they are whenever the approximation fails. New faces that end in no
// result (the face of a group no edge group orders, a face left outside
// the shell after the stitching) are taken back too. After a stitch, the
// new faces' edges cut at the old faces' corners are joined again, and the
// marks the stitch cached on the body go. The new faces approximate the
// input faces within model tolerance 0: every point of the input faces and
// their edges lies that near a new face's surface, and after a stitch near
// a face that took their place, every point of which lies that near an
// input face; else 99, with the body as it was.
int sp_ApproximateFacesWithSimpleFace(int nFace, AX_ELEMENT** apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                      int bReplace, double dOffset);

// The sliver tolerance (at most 1.5), the length at 40 % of the sorted edge
// lengths longer than ten times model tolerance 5 (that tolerance when
// none is) and, when asked for, the diagonal of the edges' box. 0; 99.
int st_DetermineTolSliver(int nFace, AX_ELEMENT* const* apzFace, double* pdSliverTol, double* pdRepresentative,
                          double* pdDiagonal);

// The copy of the face, with a use in the work shell (made on the first
// call from the face's shell) in the direction of the face's own use.
int st_CopyFaceAndTFace(AX_ELEMENT* pzFace, AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT** ppzNewShell,
                        AX_ELEMENT** ppzNewFace);

// 0; -1 no face piece is left, also when no separating-edge group orders
// the face groups; 99.
int st_ApproximateFacesSeparatedByEdges(double dSliverTol, _AX_BODY* pzBody, int nFace, AX_ELEMENT* const* apzFace,
                                        int nEdge, AX_ELEMENT* const* apzEdge, int bReplace, double dOffset,
                                        double dDiagonal, int32_t iMaxFaceId, ST_APX_FACES* pvApxFace,
                                        double* pdMaxProximity);

int st_CleanNonManifoldEdgeInEffectiveFace(std::vector<AX_ELEMENT*>* pvFace);
bool st_IsFaceOnlyWithNonManifold(AX_ELEMENT* pzFace);

// The boundary loops as edge ids, taken before the input faces went. 0;
// -1 a boundary edge has no face left; 99.
int st_StitchApproximatedFace2Neighbor(const std::vector<std::vector<int32_t>>& vviLoopEdge, int32_t iMaxFaceId,
                                       ST_APX_FACES* pvApxFace, double dProximity);

#endif
