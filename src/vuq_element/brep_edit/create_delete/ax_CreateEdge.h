// Edges of the version-2 interface in the current body: from a NURBS
// record or the arrays of one (order, control points, knots), with the
// curve element made through ax_CreateCurve.h, entered in the body's edge
// list and id index table. The "Add" family takes a legacy edge-curve kind
// and converts it; the "Create" family takes the analytic type and the
// curve flags. ax_CreateEdge and the lower-case family scale by the model
// unit; ax_CreateEdge2/3 and ax_AddEdge/2/3 do not.
//
// A failure leaves no element behind: what was made before it is freed.
// The display attributes, the layer and the colour are converted but not
// stored (the curve and edge elements keep none yet); the less-memory mode
// (switch 204) keeps the curve in memory.
#ifndef AX_CREATE_EDGE_H
#define AX_CREATE_EDGE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmBrepEdge;
}

// Legacy edge-curve kinds of the "Add" family.
enum : int {
    AX_EDGE_KIND_LINE = 2,
    AX_EDGE_KIND_CIRCLE = 3,
    AX_EDGE_KIND_ELLIPSE = 4,
    AX_EDGE_KIND_PARABOLA = 5,
    AX_EDGE_KIND_HYPERBOLA = 6,
    AX_EDGE_KIND_DEGENERATE = 7,
    AX_EDGE_KIND_UV = 8,
};

// A new edge of the current body (id 0 or below stored as 0) holding the
// curve element when one is given (the edge takes it over). ppzEdge may be
// null. 0; 1 no current body; 2 allocation; the list's or index table's
// code; 99 exception. On failure the edge is gone and a given curve stays
// the caller's.
int ax_creedg(int iId, AX_ELEMENT* pzCurve, AX_ELEMENT** ppzEdge);

// The core. Without a record, a control-point count below 1 makes an edge
// without curve; otherwise the record is built from the arrays (control
// points widened to (x, y, z, w): 4 as given, 3 with rational flag 0 as
// (x, y, z, 1), other 3 as (x, y, 0, w), 2 as (x, y, 0, 1)). The flags are
// set on the record (the caller's too); dimension 2 for 3 coordinates and
// rational 1 or 2 coordinates and rational 0, else 3. With iAnalyticMode
// not 0 and a curve not degenerate, an analytic form is recognised; a
// failed recognition is no failure (type 0 in mode 2, else the given
// type). 0; 1 no current body, or a temporary array; 2 coordinates per
// point not 2, 3 or 4; 3 the record could not be built; otherwise the
// failing step's code.
int ax_CreateEdgeOpt(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                     int iLineWidth, int iAnalyticType, int iDegenerate, int iOpenClose, int iPlanar, int iRational,
                     int nCoord, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
                     NW_CURVE* pzCurve, int bUnitScaling, int iAnalyticMode, AX_ELEMENT** ppzEdge);
// Unit scaling 1, analytic mode 2; the colour id converted (11, 12 as in
// ax_CreateCurve.h).
int ax_CreateEdge(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                  int iAnalyticType, int iDegenerate, int iOpenClose, int iPlanar, int iRational, int nCoord,
                  int iOrder, int nPoint, const double* adKnot, const double* adPoint, NW_CURVE* pzCurve,
                  AX_ELEMENT** ppzEdge);
int ax_CreateEdge2(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                   int iAnalyticType, int iDegenerate, int iOpenClose, int iPlanar, int iRational, int nCoord,
                   int iOrder, int nPoint, const double* adKnot, const double* adPoint, NW_CURVE* pzCurve,
                   AX_ELEMENT** ppzEdge);
// Unit scaling 0, analytic mode 2.
int ax_CreateEdge3(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                   int iLineWidth, int iAnalyticType, int iDegenerate, int iOpenClose, int iPlanar, int iRational,
                   int nCoord, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
                   NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);

// The kind converted (2..6 the analytic types 1..6, 7 general and
// degenerate, 8 general with 2 coordinates per point, 3 when rational,
// and no unit scaling, others general); open/closed 0, 1, 2 and planar and
// rational 0, 1 kept, others -1. With bLegacyUnit and a kind other than 8
// the unit scales.
int ax_AddEdgeOpt(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                  int iLineWidth, int iKind, int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder,
                  int nPoint, const double* adKnot, const double* adPoint, NW_CURVE* pzCurve, int bLegacyUnit,
                  int iAnalyticMode, AX_ELEMENT** ppzEdge);
int ax_AddEdge(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iKind,
               int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint, const double* adKnot,
               const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);
int ax_AddEdge2(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iKind,
                int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint, const double* adKnot,
                const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);
int ax_AddEdge3(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                int iLineWidth, int iKind, int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder,
                int nPoint, const double* adKnot, const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);
int ax_addedg(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iKind,
              int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint, const double* adKnot,
              const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);
int ax_addedg2(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iKind,
               int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint, const double* adKnot,
               const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);
int ax_addedg3(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType, int iLineWidth,
               int iKind, int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint,
               const double* adKnot, const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);

// Registers an edge made by deserialisation in the current body: its id
// (below 1 stored as 0), the id index table, its modification counter; its
// list and curve are left alone. 0; 1 null edge; 2 no current body; the
// index table's code; 99 exception.
int ax_AdaptEdgeToVuq(const mox::KxmSmartPtr<mox::KxmBrepEdge>& pzEdge, int iId);

#endif
