// Edges on lines, circles and ellipses and trimmed surfaces on planes, made
// in the current body of the current model from their analytic data.
#ifndef AX_CREATE_ELEMENT_H
#define AX_CREATE_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

// Curve display values: layer, display, pick, legacy colour id, line type,
// line width. Points, radii and line parameters are taken in model units
// (multiplied by the model unit); directions, axes and angles as given.
// ppzEdge / ppzTSur may be null. Elements made before a failing step stay.

// The analytic record (a line, circle, ellipse, parabola or hyperbola form)
// is taken over and freed on every path. 0; 1 "ax_GetModelCalcTolerances
// Error"; 2 "gm_nwCvAnalNb Error"; 3 "ax_crecrv Error"; 4 "ax_creedg Error".
int ax_CreateEdgeOfCanonical(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType,
                             int iLineWidth, void* pAnalytic, AX_ELEMENT** ppzEdge);
// The line through the point along the direction from dStart to dEnd. 0; 1
// the model unit; 2 "ac_CreateLine Error"; 3 "ax_CreateEdgeOfCanonical
// Error".
int ax_CreateEdgeOfLine(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                        const double adPoint[3], const double adDirection[3], double dStart, double dEnd,
                        AX_ELEMENT** ppzEdge);
// From the first point to the second. 0; 1 "ax_GetModelCalcTolerances
// Error"; 2 "ax_CreateEdgeOfLine Error".
int ax_CreateEdgeOfLineWith2Points(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType,
                                   int iLineWidth, const double adFirst[3], const double adSecond[3],
                                   AX_ELEMENT** ppzEdge);
// The arc from dStartAngle to dEndAngle (radians) about the centre in the
// plane of the two axes. 0; 1 the model unit; 2 "ac_CreateCircle Error"
// ("ac_CreateEllipse Error"); 3 "ax_CreateEdgeOfCanonical Error".
int ax_CreateEdgeOfCircle(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                          const double adCentre[3], const double adAxis1[3], const double adAxis2[3], double dRadius,
                          double dStartAngle, double dEndAngle, AX_ELEMENT** ppzEdge);
int ax_CreateEdgeOfEllipse(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                           const double adCentre[3], const double adAxis1[3], const double adAxis2[3],
                           double dRadius1, double dRadius2, double dStartAngle, double dEndAngle,
                           AX_ELEMENT** ppzEdge);
// The plane through the origin spanned by the axes (normal axis1 x axis2,
// not normalised), parameters 0 to 10 in both directions. Surface display
// values: layer, display, pick, legacy colour id, line type. 0; 1 the model
// unit; 2 "ac_CreatePlane Error"; 3 "ax_GetModelCalcTolerances Error"; 4
// "gm_CalcNurbsFromPlane Error"; 5 "ax_cresrf Error"; 6 "ax_cretsr Error".
int ax_CreateTSurOfPlane(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType,
                         const double adOrigin[3], const double adAxis1[3], const double adAxis2[3],
                         AX_ELEMENT** ppzTSur);

#endif
