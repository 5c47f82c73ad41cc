// Fillet intersection curves: body attributes (type 30009) that hold the
// curve along which the two faces beside a fillet meet once extended, its
// used parameter range, whether it is degenerate, the fillet faces it
// belongs to and the connector relations of its two ends. Curves,
// relations and connectors are attribute objects; fillet faces are legacy
// handles of fillet-face attributes; base curves are copied in and out.
// Every function returns 0 on success and 99 when an exception arrives.
#ifndef SP_HANDLE_FILLET_INT_CRV_H
#define SP_HANDLE_FILLET_INT_CRV_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

namespace mox {
class KxmAttribute;
}

enum : int {
    SP_FILLET_INT_CRV_SIMPLE = 0,  // between the two faces beside one fillet face
    SP_FILLET_INT_CRV_BRANCH = 1,  // along the side of fillet faces, joining others
};

// A curve under the body of pzFilletFace (or of the first face at side).
// A simple curve needs pzFilletFace, a branch curve at least one face at
// side; the inputs are checked before the attribute is made, and a later
// failure deletes it again. ppzIntCrv may be null.
int sp_CreateFilletIntCrv(int iType, AX_ELEMENT* pzFilletFace, int nFilletFaceAtSide,
                          AX_ELEMENT* const* apzFilletFaceAtSide, const NW_CURVE* pzBaseCrv, double dStartParam,
                          double dEndParam, int bDegenerate, mox::KxmAttribute** ppzIntCrv);
// Inserts the face into "$FilletFace" (a face held already stays once).
int sp_AttachFilletFace2IntCrv(AX_ELEMENT* pzFilletFace, mox::KxmAttribute* pzIntCrv);
// Inserts the face into "$FilletFaceAtSide" of a branch curve.
// 11 "$Type" unreadable; -1 not a branch curve.
int sp_AttachFilletFace2BranchIntCrv(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzFilletFace);
// All curves of the body in the owner's order; the array (optional) is the
// caller's to ax_free.
int sp_GetAllFilletIntCrvInBody(AX_ELEMENT* pzBody, int* piNumIntCrv, mox::KxmAttribute*** papzIntCrv);
// The curves related to the fillet face, simple and others apart; each
// array (ax_free) only when its count and array are both given.
// 11 no format-3 attribute for the face; 12 related-attribute look-up;
// 13 a curve's "$Type"; 21 allocation.
int sp_GetIntCrvFromFilletFace(AX_ELEMENT* pzFilletFace, int* pnSimple, mox::KxmAttribute*** papzSimple,
                               int* pnBranch, mox::KxmAttribute*** papzBranch);
// Every output optional, read in argument order; the first failure stops.
// The base curve is a copy (nwFreNbs); the arrays are the caller's to
// ax_free. 10 "$Type", 11 "$BaseGeometry", 12 "$StartParam", 13
// "$EndParam", 14 "$DegenFlag" absent; 15 the adjacent-surface look-up;
// 17 allocation of the face array (its count set already).
int sp_GetFilletIntCrvInfo(mox::KxmAttribute* pzIntCrv, int* piType, NW_CURVE** ppzBaseCrv, double* pdStartParam,
                           double* pdEndParam, int* pbDegenerate, int* pnAdjSrf, mox::KxmAttribute*** papzAdjSrf,
                           mox::KxmAttribute** ppzStartRel, mox::KxmAttribute** ppzEndRel,
                           AX_ELEMENT** ppzFilletFace, int* pnFilletFaceAtSide, AX_ELEMENT*** papzFilletFaceAtSide);
// The connectors of the start and the end, each only when asked for (its
// relation must then exist). 11 relations unreadable; 12 start, 13 end
// relation absent or unreadable.
int sp_GetConnectorsFromFilletIntCrv(mox::KxmAttribute* pzIntCrv, mox::KxmAttribute** ppzStartCon,
                                     mox::KxmAttribute** ppzEndCon);
// Joins the branch curve *ppzIntCrvDelete into pzIntCrv, which keeps its
// geometry: the ends are paired by a shared connector, else by the nearer
// points; the absorbed curve's connectors are merged into the kept curve's,
// never the kept curve's two ends into one; its faces at side move over;
// it is deleted and the pointer nulled.
// 11 a curve or the kept curve's connectors unreadable; -1 not both branch
// curves; 12 the absorbed curve's connectors; 13 connector merge; 21
// attaching a face; 22 deleting the absorbed curve.
int sp_MergeFilletIntCrvs(mox::KxmAttribute* pzIntCrv, mox::KxmAttribute** ppzIntCrvDelete);
// Replaces the base curve by its used stretch fitted to the connector
// points of the ends asked for (abFit[0] start, abFit[1] end), the range by
// the new curve's. Nothing changes unless every step before succeeded.
// 1 tolerances; 11 curve unreadable; 12 trimming or connectors; 13 a
// connector point; 21 fitting; 22 range of the fitted curve.
int sp_FitFilletIntCrvBaseGeometry2Connectors(mox::KxmAttribute* pzIntCrv, const int abFit[2]);
// Deletes the curve and its two relations (not its connectors); nulls it.
int sp_DeleteFilletIntCrv(mox::KxmAttribute** ppzIntCrv);
// New base curve (copied) and range: the curve's whole range when
// bUseRange is set, else the given one. 22 range of the new curve
// unavailable (nothing changed).
int sp_UpdateFilletIntCrvGeometry(mox::KxmAttribute* pzIntCrv, const NW_CURVE* pzBaseCrv, int bUseRange,
                                  double dStartParam, double dEndParam);

#endif
