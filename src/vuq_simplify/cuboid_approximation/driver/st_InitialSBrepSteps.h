// Two steps of the first S-brep of an approximation's input body: forced
// fillet marks on faces divided from fillets, and closed S-edges opened up.
#ifndef ST_INITIAL_SBREP_STEPS_H
#define ST_INITIAL_SBREP_STEPS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Faces with an index above iFirstFace whose stored id is one of the
// original fillet ids are marked as no fillet corner. A face that cannot be
// read or marked is logged and passed over. 0, or 99.
int st_AttachForcedFilletRelatedAttr4NewFaceAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                      int32_t iFirstFace, const std::set<int32_t>& sFilletId);

// st_AvoidCLosedSEdgeInSFace over every S-face of the body, failures
// logged. 0, or 99 when the S-faces cannot be read.
int st_AvoidClosedSEdgeAllInBody(_AX_BODY* pzBody);

// For an S-face of two or more faces: every S-loop of a single ST-edge gets
// the edges between the faces along it marked as S-edges, so that the next
// S-brep build splits the loop. 0, or 99 when a query failed (marks made
// before it stay).
int st_AvoidCLosedSEdgeInSFace(AX_ELEMENT* pzSFace);

#endif
