// Removes the fillets of a work body through their intersection curves:
// each uv curve beside a fillet that carries an adjacent surface is
// replaced by the path of intersection curves in its face, or a new face
// is made on an estimated surface between fillets; then the fillet faces
// whose curves became edges go, and the fillet corners are processed.
#ifndef SP_REMOVEFILLETFACEBYFILLETINTCRVINBODY_H
#define SP_REMOVEFILLETFACEBYFILLETINTCRVINBODY_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_simplify/fillet_intersection/st_FilletIntCrvTopology.h"

// 0, or 99 when a walk could not run or was interrupted, or removing the
// fillet faces or listing the corners failed. The tolerances are the
// model's own; the other arguments are the caller's settings, not read.
int sp_RemoveFilletFaceByFilletIntCrvInBody(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol);

// The steps, 0 or 99 each (logged under their names).
int st_ModifyTrimmingEdgeByFilletIntCrvInFace(AX_ELEMENT* pzFace, st_FilletReplaceContext* pzContext);
int st_ModifyTrimmingEdgeByFilletIntCrvAtOneUvc(AX_ELEMENT* pzUvc, st_FilletReplaceContext* pzContext);
int st_IsUvc2BeSkipped(AX_ELEMENT* pzUvc, bool* pbIsUvc2BeSkipped);
int st_VerifyUvcPair4CreatingNewFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzPartner, bool* pbPairOk,
                                     mox::KxmAttribute** ppzCommonSrf, bool* pbSameDir);
int st_RemoveAllRelatedAdjacentSurface4TrunkAndUvc(const st_FilletIntCrvChain& vChainA,
                                                   const st_FilletIntCrvChain& vChainB, AX_ELEMENT* pzUvc);
// *ppzAdjSrf is set only when a surface is found.
int st_GetAdjacentSurfaceRelated2TrunkAndEdge(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzEdge,
                                              mox::KxmAttribute** ppzAdjSrf);
int st_RemoveAllFilletFaceInBody(AX_ELEMENT* pzBody, st_FilletReplaceContext* pzContext);

#endif
