// Faces opened before fillets are removed: fillet faces and neighbours that
// close around their surfaces, faces that would close once the fillets
// beside them are gone, and spheres whose pole lies where the removal works
// or whose span is too short for the fillets around them. The pieces and
// the fillet faces around them are recognised again.
#ifndef SP_DIVIDE_FACE_IF_CLOSED_H
#define SP_DIVIDE_FACE_IF_CLOSED_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_model/object/KxmAttribute.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

// The face divided when it closes around its surface (a piece that still
// closes once more), with switch 12 TRIM_SURFACE on meanwhile; a face that
// does not close may be divided where it would close after the removal.
// *ppzPieces (optional) the pieces, a QVector of handles the caller deletes,
// or null. 0; 1, 2 tolerances; 3, 30 a corner query; 4 the surface; 5, 11,
// 21 a closedness test; 12, 22 a division; 13 the list; 23-26 a push; 31 a
// corner attribute; 99.
int sp_DivideFaceIfClosed(double dAngleTol, AX_ELEMENT* pzFace, QVector** ppzPieces);

// A face that is no fillet face, bordered by fillets on both sides (or at
// its ends) whose reach spans its gap, divided in the middle. 0; 99.
int st_IsSupposed2BeClosedSurfaceAfterFilletRemoval(double dAngleTol, AX_ELEMENT* pzFace);

// One fillet face opened, its pieces presumed fillet faces and appended.
// 0; 1 the query; 11 the division; 12, 13 a presumption; 99.
int st_DivideFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                        std::vector<AX_ELEMENT*>* pvpzNewFace);

// The neighbours of the fillet faces first, then the fillet faces; of a
// selection (*pnSel 0 or more: the count and ids are rebuilt) or of the
// body. 0; 11-14, 21, 22, 31, 32; 99.
int st_RemoveClosedFilletAndClosedNeighbor(AX_ELEMENT* pzBody, int* pnSel, int32_t** paiFilletId, double dTol,
                                           double dMaxRadius, double dAngleTol);

// Sphere poles moved away from the fillets and spheres halved where their
// span is short; the fillets around them recognised again. 0; 99.
int st_RotatePoleOfSphericalSurface(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int nSel,
                                    const int32_t* aiFilletId);

// Face id -> circular direction of the fillet faces around a face.
typedef std::map<int32_t, int> SP_SURROUNDING_FILLET_MAP;

// Halved in each direction whose span cannot hold the largest fillet
// radius around it (R_f + dTol > R sin(span / 2)). 0; 99.
int st_DivideSphereWithLargeAngle(const double adTol[3], double dTol, AX_ELEMENT* pzBody, AX_ELEMENT* pzFace,
                                  SP_SURROUNDING_FILLET_MAP* pzMap, int* pbDivided);
// Which directions such a sphere is halved in: bit 1 u, bit 2 v.
int st_SphereDirectionsToHalve(double dFilletRadius, double dTol, double dRadius, double dSpan1, double dSpan2,
                               int iRotation);

// The spherical faces next to the face that are no fillet or corner faces.
// 0; 99.
int st_CollectNeighborSphericalFaces2FaceSet(AX_ELEMENT* pzFace, std::set<int32_t>* pzSphereIds);
// The fillet faces across the face's edges, with their circular
// directions. 0; 99.
int st_SearchSurroundingFilletFaceOfFace(AX_ELEMENT* pzFace, SP_SURROUNDING_FILLET_MAP* pzMap);

// The attribute's adjacent-uv-curve links to the old uv curve point to the
// new one. 0; 99.
int st_ReplaceAdjSrfLink2Uvc(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, AX_ELEMENT* pzOldUvc,
                             AX_ELEMENT* pzNewUvc);

#endif
