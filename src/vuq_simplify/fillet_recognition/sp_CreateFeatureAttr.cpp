// Until the attribute operations are built each refuses with an error
// record naming itself.
#include "vuq_simplify/fillet_recognition/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CreateFilletFaceAttr(AX_ELEMENT* /*pzFace*/, int /*iCircularDir*/, double /*dMinRadius*/, double /*dMaxRadius*/, double /*dMaxArcAngle*/, double /*dDisplacement1*/, double /*dDisplacement2*/, int /*nSide1Part*/, AX_ELEMENT* const* /*apzSide1Part*/, int /*nSide2Part*/, AX_ELEMENT* const* /*apzSide2Part*/, AX_ELEMENT* const /*apzEndEdge*/[2], int /*iConvexity*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateFilletFaceAttr");
}

int sp_CreateNonTargetFilletFaceAttr(AX_ELEMENT* /*pzFace*/, int /*iCircularDir*/, double /*dMinRadius*/, double /*dMaxRadius*/, double /*dMaxArcAngle*/, double /*dDisplacement1*/, double /*dDisplacement2*/, int /*nSide1Part*/, AX_ELEMENT* const* /*apzSide1Part*/, int /*nSide2Part*/, AX_ELEMENT* const* /*apzSide2Part*/, AX_ELEMENT* const /*apzEndEdge*/[2], int /*iConvexity*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateNonTargetFilletFaceAttr");
}

int sp_CreateExtendedFilletFaceAttr(AX_ELEMENT* /*pzFace*/, int /*iCircularDir*/, double /*dMinRadius*/, double /*dMaxRadius*/, const double /*adMinRadiusPoint*/[3], const double /*adMaxRadiusPoint*/[3], double /*dMinArcAngle*/, double /*dMaxArcAngle*/, double /*dDisplacement1*/, double /*dDisplacement2*/, int /*nSide1Part*/, AX_ELEMENT* const* /*apzSide1Part*/, int /*nSide2Part*/, AX_ELEMENT* const* /*apzSide2Part*/, AX_ELEMENT* const /*apzEndEdge*/[2], int /*iConvexity*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateExtendedFilletFaceAttr");
}

int sp_CreateChamferFaceAttr(AX_ELEMENT* /*pzFace*/, int /*iDir*/, const double /*adWidth*/[2], const double /*adAngle*/[4], const double /*adLegLength*/[4], int /*nSide1Part*/, AX_ELEMENT* const* /*apzSide1Part*/, int /*nSide2Part*/, AX_ELEMENT* const* /*apzSide2Part*/, AX_ELEMENT* const /*apzEndEdge*/[2], int /*iConvexity*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateChamferFaceAttr");
}

int sp_CreateFilletFaceSideAttr(AX_ELEMENT* /*pzFirstUvCurve*/, AX_ELEMENT* /*pzLastUvCurve*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateFilletFaceSideAttr");
}

int sp_CreateFilletAttr(int /*nFace*/, AX_ELEMENT* const* /*apzFace*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateFilletAttr");
}

int sp_CreateChamferAttr(int /*nFace*/, AX_ELEMENT* const* /*apzFace*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateChamferAttr");
}

int sp_CreateFilletCornerAttr(AX_ELEMENT* /*pzFace*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateFilletCornerAttr");
}

int sp_CreateChamferCornerAttr(AX_ELEMENT* /*pzFace*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_CreateChamferCornerAttr");
}

int sp_GetInfoFilletAttr(AX_ELEMENT* /*pzFillet*/, int* /*pnFace*/, AX_ELEMENT*** /*papzFace*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoFilletAttr");
}

int sp_GetInfoChamferAttr(AX_ELEMENT* /*pzChamfer*/, int* /*pnFace*/, AX_ELEMENT*** /*papzFace*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoChamferAttr");
}

int sp_GetInfoFilletCornerAttr(AX_ELEMENT* /*pzCorner*/, AX_ELEMENT** /*ppzFace*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoFilletCornerAttr");
}

int sp_GetInfoChamferCornerAttr(AX_ELEMENT* /*pzCorner*/, AX_ELEMENT** /*ppzFace*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoChamferCornerAttr");
}

int sp_GetInfoFilletFaceSideAttr(AX_ELEMENT* /*pzSide*/, AX_ELEMENT** /*ppzFirstUvCurve*/, AX_ELEMENT** /*ppzLastUvCurve*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoFilletFaceSideAttr");
}

int sp_GetAllFilletAttrInBody(AX_ELEMENT* /*pzBody*/, int* /*pnAttr*/, AX_ELEMENT*** /*papzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetAllFilletAttrInBody");
}

int sp_GetAllFilletCornerAttrInBody(AX_ELEMENT* /*pzBody*/, int* /*pnAttr*/, AX_ELEMENT*** /*papzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetAllFilletCornerAttrInBody");
}

int sp_GetAllFilletFaceAttrInBody(AX_ELEMENT* /*pzBody*/, int* /*pnAttr*/, AX_ELEMENT*** /*papzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetAllFilletFaceAttrInBody");
}

int sp_GetAllNonTargetFilletFaceAttrInBody(AX_ELEMENT* /*pzBody*/, int* /*pnAttr*/, AX_ELEMENT*** /*papzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetAllNonTargetFilletFaceAttrInBody");
}

int sp_GetAllChamferAttrInBody(AX_ELEMENT* /*pzBody*/, int* /*pnAttr*/, AX_ELEMENT*** /*papzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetAllChamferAttrInBody");
}

int sp_GetAllChamferFaceAttrInBody(AX_ELEMENT* /*pzBody*/, int* /*pnAttr*/, AX_ELEMENT*** /*papzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetAllChamferFaceAttrInBody");
}

int sp_GetAllChamferCornerAttrInBody(AX_ELEMENT* /*pzBody*/, int* /*pnAttr*/, AX_ELEMENT*** /*papzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetAllChamferCornerAttrInBody");
}

int sp_MarkFilletRelatedFaceType(AX_ELEMENT* /*pzFace*/, int /*eType*/)
{
    return AX_NOT_AVAILABLE("sp_MarkFilletRelatedFaceType");
}

int sp_GetFilletRelatedFaceType(AX_ELEMENT* /*pzFace*/, int* /*peType*/)
{
    return AX_NOT_AVAILABLE("sp_GetFilletRelatedFaceType");
}

int sp_SetFilletCornerForSVertex(AX_ELEMENT* /*pzCorner*/, int /*bIsForSVertex*/)
{
    return AX_NOT_AVAILABLE("sp_SetFilletCornerForSVertex");
}

int sp_IsFilletCornerByBreakingFilletFace(AX_ELEMENT* /*pzCorner*/, int* /*pbIsCornerByBreakingFilletFace*/)
{
    return AX_NOT_AVAILABLE("sp_IsFilletCornerByBreakingFilletFace");
}

int sp_MarkFilletCornerByBreakingFilletFace(AX_ELEMENT* /*pzCorner*/)
{
    return AX_NOT_AVAILABLE("sp_MarkFilletCornerByBreakingFilletFace");
}

int sp_ShowFilletAttrInBody(AX_ELEMENT* /*pzBody*/)
{
    return AX_NOT_AVAILABLE("sp_ShowFilletAttrInBody");
}

int sp_GetRelatedFilletAttr(AX_ELEMENT* /*pzElement*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetRelatedFilletAttr");
}

int sp_GetRelatedChamferAttr(AX_ELEMENT* /*pzElement*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetRelatedChamferAttr");
}

int sp_GetRelatedFilletFaceAttr2(AX_ELEMENT* /*pzElement*/, int /*bIncludeCorner*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetRelatedFilletFaceAttr2");
}

int sp_GetRelatedExtendedFilletFaceAttr(AX_ELEMENT* /*pzElement*/, AX_ELEMENT** /*ppzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetRelatedExtendedFilletFaceAttr");
}

int sp_GetInfoFilletFaceAttr(AX_ELEMENT* /*pzFilletFace*/, AX_ELEMENT** /*ppzFace*/, int* /*piCircularDir*/, double* /*pdMinRadius*/, double* /*pdMaxRadius*/, double* /*pdMaxArcAngle*/, int* /*pnSide1Part*/, AX_ELEMENT*** /*papzSide1Part*/, int* /*pnSide2Part*/, AX_ELEMENT*** /*papzSide2Part*/, AX_ELEMENT* /*apzEndEdge*/[2])
{
    return AX_NOT_AVAILABLE("sp_GetInfoFilletFaceAttr");
}

int sp_GetInfoExtendedFilletFaceAttr(AX_ELEMENT* /*pzFilletFace*/, AX_ELEMENT** /*ppzFace*/, int* /*piCircularDir*/, double* /*pdMinRadius*/, double* /*pdMaxRadius*/, double /*adMinRadiusPoint*/[3], double /*adMaxRadiusPoint*/[3], double* /*pdMinArcAngle*/, double* /*pdMaxArcAngle*/, double* /*pdDisplacement1*/, double* /*pdDisplacement2*/, int* /*pnSide1Part*/, AX_ELEMENT*** /*papzSide1Part*/, int* /*pnSide2Part*/, AX_ELEMENT*** /*papzSide2Part*/, AX_ELEMENT* /*apzEndEdge*/[2], int* /*piConvexity*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoExtendedFilletFaceAttr");
}

int sp_GetInfoChamferFaceAttr2(AX_ELEMENT* /*pzChamferFace*/, AX_ELEMENT** /*ppzFace*/, int* /*piDir*/, double /*adWidth*/[2], double /*adAngle*/[4], double /*adLegLength*/[4], int* /*pnSide1Part*/, AX_ELEMENT*** /*papzSide1Part*/, int* /*pnSide2Part*/, AX_ELEMENT*** /*papzSide2Part*/, AX_ELEMENT* /*apzEndEdge*/[2], int* /*piConvexity*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoChamferFaceAttr2");
}
