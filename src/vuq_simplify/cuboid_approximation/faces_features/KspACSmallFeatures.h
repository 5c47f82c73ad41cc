// Plane positions of S-faces around small features: the S-faces of a
// feature placed relative to its other side, and movable neighbours slid to
// suit them. Only the stored plane data of S-faces change; a position is
// the coordinate of an S-face's plane point on its plane axis.
#ifndef KSP_AC_SMALL_FEATURES_H
#define KSP_AC_SMALL_FEATURES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// The connected S-faces on the S-face's axis take the position of the
// feature's other side; the S-face keeps at least 2 m_dParamB from it when
// it lay closer than m_dParamB. 0 (also for an S-face of no small
// feature); -1 the connected S-faces name different other sides; -2 no
// other side; 99 (logged).
int st_AdjustLocationOfSFaceAroundSmallFeature(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// The same for every S-face of the body; results other than 0 are logged.
// pzApxBody is not read. 0; 99 (logged).
int st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzApxBody,
                                                        const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Slides each movable neighbour of the S-face that setHandled does not yet
// hold, and adds it there. 0; 99 (logged).
int st_AlignAllMovableSFaceAroundSmallFeature(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                              ST_ELEMENT_ID_SET& setHandled);
// The same for every small-feature S-face of the body, in body order, with
// one handled set; failures are logged. 0; 99 (logged).
int st_AlignLocationOfMovableSEdgeAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
