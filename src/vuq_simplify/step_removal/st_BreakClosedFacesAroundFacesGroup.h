// Preparing the faces around a general step or groove before its faces are
// removed and the opening closed by extending the faces around it: the
// target-side edges along the walls, the surfaces of the side faces turned
// for extension, closed faces and revolved surfaces around the faces to
// remove divided, and closed edges of faces with a step-like attribute
// split in two. Every change stays in the body, whether or not the removal
// that follows succeeds. Faces and trimmed surfaces are found again by id
// after each division. 0; 99 on failure (logged) unless said otherwise.
#ifndef ST_BREAK_CLOSED_FACES_AROUND_FACES_GROUP_H
#define ST_BREAK_CLOSED_FACES_AROUND_FACES_GROUP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"

// The edges of the side's boundary loops that hold an edge shared with the
// walls; replaces the set's content ("psetBoundaryEdges").
int st_ExtractBoundaryLoopBetweenFaceGroups(int nSide, AX_ELEMENT** apzSide, int nWall, AX_ELEMENT** apzWall,
                                            st_ElementIdSet* psetBoundaryEdges);
// A sphere whose pole lies inside the face is turned away from it.
int st_ModifyBaseSurface4Extension(AX_ELEMENT* pzFace);

// The faces to remove of all records, broken around together; ids not in
// the body are passed over.
int st_BreakClosedFacesAroundFaces2BeRemovedAllInBody(_AX_BODY* pzBody, const ST_GENERAL_STEP_REMOVAL_RECORDS& vRecord);
int st_BreakRevSurfAroundFaces2BeRemovedAllInBody(_AX_BODY* pzBody, const ST_GENERAL_STEP_REMOVAL_RECORDS& vRecord);
// The faces sharing an edge with the set (the set left out): closed ones
// divided, or their revolved trimmed surfaces (each once) cut into parts of
// less than 3 pi / 4. A failure of one face or surface is logged and the
// next follows. 0 also for an empty set.
int st_BreakClosedFacesAroundFacesGroup(_AX_BODY* pzBody, const st_ElementIdSet& setFace);
int st_BreakRevSurfAroundFaceGroup(_AX_BODY* pzBody, const st_ElementIdSet& setFace);

// A cylinder, cone, sphere or torus trimmed surface turning through more
// than 3 pi / 4 is cut into n + 1 parts of equal rotation parameter, n =
// range / limit truncated; on a cut *ppzTSur becomes null. 0 also when
// nothing is to be done; 1 "NULL pointer"; 11 the surface; 14 the
// tolerances; 22 the form and its angle range; 23 "Internal error"; 24 the
// rotation parameter; 25 the parameter range; 31 the cut. Logs, never
// raises.
int ax_DivideRevSurf(AX_ELEMENT** ppzTSur);

// Every closed edge of the body with a face related to an attribute of the
// type is split at its middle parameter.
int st_BreakClosedEdgesRelated2StepAllInBody(_AX_BODY* pzBody, int iAttrType);
// The per-edge function of that walk; *peType the attribute type.
int st_BreakClosedFacesRelated2Step(AX_ELEMENT* pzEdge, const int* peType);

#endif
