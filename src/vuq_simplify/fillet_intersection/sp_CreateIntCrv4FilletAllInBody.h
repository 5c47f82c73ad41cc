// The intersection curves of all fillets of a body, made before the fillet
// faces are removed: the body is tuned, the faces of every fillet put in
// chain order, the fillets prepared, the neighbours of fillet corners
// extended, each fillet face given its curves (a face that fails gives its
// curves up and becomes a fillet corner), and the curves joined at fillet
// corners and fillet ends with the gaps at their connectors closed. The
// curves live as attributes of the body. Single-threaded; the body is
// changed in place and nothing is rolled back.
//
// The three fillet parameters, in this order everywhere: the distance
// tolerance (curves within it meet, connectors within it coincide), a
// second tolerance handed to the tuning, the preparation and the corner
// guard, and the angle tolerance in degrees.
#ifndef SP_CREATEINTCRV4FILLETALLINBODY_H
#define SP_CREATEINTCRV4FILLETALLINBODY_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmAttribute;
}

// Every fillet of the body; with bRecheck set the corners that are fillet
// faces too are checked again first. 0; 99 on any failure.
int sp_CreateIntCrv4FilletAllInBody2(_AX_BODY* pzBody, double dDistTol, double dTol2, double dAngleTol, int bRecheck);
// The same without the re-check.
int sp_CreateIntCrv4FilletAllInBody(_AX_BODY* pzBody, double dDistTol, double dTol2, double dAngleTol);

// The chosen fillets (all in the body of the first). The count and the
// array (ax_calloc, the caller's to ax_free) are optional. nFillet below
// 1: nothing, count 0. 0; 11 the body; 12 the computation.
int sp_CreateIntCrv4Fillet(double dDistTol, double dTol2, double dAngleTol, int nFillet,
                           AX_ELEMENT* const* apzFillet, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv);

// nFillet below 0: every fillet of the body. The outputs as above. 0; 1
// the calculation tolerances; 10 the chain order; 11 the preparation; 12
// the corners; 13 the fillet ends; 14 the connector gaps; 21 the output
// array; 99 an interruption or an exception.
int st_CreateIntCrvGeneral(double dDistTol, double dTol2, double dAngleTol, _AX_BODY* pzBody, int nFillet,
                           AX_ELEMENT* const* apzFillet, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv);

// The fillet attributes (nFillet below 0: all of the body) are attached
// again to their faces in chain order. 0; 99.
int st_OrderFacesInFilletInBody(_AX_BODY* pzBody, const double adTol[3], double dAngleTol, int nFillet,
                                AX_ELEMENT* const* apzFillet);
// The neighbours of every fillet-corner face extended. 0; 11 the corners.
int st_ExtendSurfaceAroundFilletCornerAllInBody(_AX_BODY* pzBody);
// The faces across the outer loop of the face (not across free edges, not
// fillet faces or corners) extended by the face's width. 0; 99.
int st_ExtendSurfaceOfNeighborFaces(AX_ELEMENT* pzFace);
// One of them, across the uv curve; lWidth points to the width (a double).
// A visitor of the loop's uv curves. 0; 99.
int st_ExtendSurfaceOfNeighborFaceAtUvc(AX_ELEMENT* pzUvc, int64_t lWidth);

#endif
