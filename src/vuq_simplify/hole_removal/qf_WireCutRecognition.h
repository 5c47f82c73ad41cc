// Wire-cut recognition of one body for the quick hole feature check: the
// wall faces beside seed corners are selected by how much of their height
// the corner edges span, joined by the fillets between walls, grouped,
// expanded and recorded as wire-cut attributes.
#ifndef QF_WIRE_CUT_RECOGNITION_H
#define QF_WIRE_CUT_RECOGNITION_H

#include "vuq_simplify/hole_removal/qf_WireCutFeature.h"

// The whole recognition; groups touching a cooling hole are not recorded.
// 0, 99.
int st_CheckAllGeneralHoleFeaturesInBody(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody);
// Meshes every face and stores the box of its mesh as its min-max box,
// replacing a cached one; a face that fails keeps its box. 0, 99.
int st_PrepareMinMaxBox4FaceAllInBody(AX_ELEMENT* pzBody);
// Whether the face's wire-cut UV curves span more than 0.4 of its height
// along the opening direction and neither its lowest nor its highest edge
// (when not a wire-cut curve) is concave. With bNeighbour a wire-cut curve
// counts only when the face across it is in zFaces. No on any failure.
bool st_IsFace4WireCutAttribute(AX_ELEMENT* pzFace, bool bNeighbour, const QfElementSet& zFaces,
                                const QfElementSet& zWireCutUvcs);
// The fillet faces around the S-face's edges, unless the fillet leads to an
// S-face lying across the opening direction, with the fillet-corner faces
// next to them. 0, 99.
int st_AddFilletFaceAroundSFace(AX_ELEMENT* pzSFace, QfElementSet* pOut);
// Whether the normal lies within dAngleTol (radians) of the direction or of
// its reverse; for an S-face, every face's normal (no without faces). No on
// any failure.
bool qf_IsFaceWithNormalParallel2Vector(double dAngleTol, const double adDir[3], AX_ELEMENT* pzFace);
bool qf_IsSFaceWithNormalParallel2Vector(double dAngleTol, const double adDir[3], AX_ELEMENT* pzSFace);
// Whether every edge of the faces has at least two faces. No on any failure.
bool st_IsFacesWithoutFreeEdge(const QfElementSet& zFaces);

#endif
