// Small services of the annotation conversions: a two-point polyline, the
// matrix into a reference plane's coordinates, and polylines along the free
// edges of an annotation's polygon sets.
#ifndef Q3_ANNOTATION_TOOL_BOX_H
#define Q3_ANNOTATION_TOOL_BOX_H

#include "hdr/ax_ElementRecord.h"

// A polyline annotation under the owner through the two points; a polyline
// whose points cannot be set goes again (*ppzPoly null). 0; 10 creation;
// 20 points; 99 ("ppzPoly").
int q3_CreateLinearPolylineFromTwoPoints(const double adFirst[3], const double adSecond[3], AX_ELEMENT* puOwner,
                                         _AX_ATTRIBUTE** ppzPoly);
// Row-major 4 x 4: p -> (u . (p - O), v . (p - O), w . (p - O)) with the
// unit axes of the plane and w = u x v. 0; 1 tolerances; 2, 3, 4 no u, v,
// origin; 20, 30, 40 reading them failed; 60 "hxAfnTrs"; 99.
int st_ProjectPointsOntoRefPlane(_AX_ATTRIBUTE* pzRefPlane, double adMatrix[16]);

// Adds a raw 3D polyline for every free-edge loop (bSequence 0) or free-edge
// sequence (1) of the raw polygon sets of the annotation's graphic-data
// elements and of the annotation itself, each to the owner of its set.
// Vertices closer than dTolerance are merged first; polygons with holes and
// polygons left with two vertices or fewer are dropped. *pbNonManifold (may
// be null) tells whether a sequence met an edge of more than two polygons.
// 0; 31 one of the sets failed (the polylines added before stay); 99.
int ax_AddAnnotationPolylineOfPolygonFreeEdge(_AX_ATTRIBUTE* pzAnnotation, double dTolerance, int bSequence,
                                              int* pbNonManifold);
int ax_AddAnnotationPolylineOfPolygonFreeEdge(_AX_ATTRIBUTE* pzAnnotation, double dTolerance);

#endif
