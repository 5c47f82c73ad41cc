// Walks of the surface repairs that the gap check's pre-check and the
// healing steps run: surface parameter normalisation, plane sizes, cone and
// cylinder heights, trimming of too large analytic surfaces and illegal
// vertex coordinates, each for one body and for every loaded body (error
// mode 0). Each returns its walk's result.
#ifndef AX_STDSRF_IN_BODY_H
#define AX_STDSRF_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

struct PlaneSizeRecord {
    double tol[3];
    int planesOnly;
    int sizeMode;
};

struct TrimLargeSurfaceRecord {
    int mode;
    int adjustSeam;
    int seamOptions[3];  // set only when adjustSeam is not 0
};

int ax_stdsrfInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_stdsrfAll(const double adTol[3]);
int ax_ModifyPlaneSizeInBody2(const double adTol[3], AX_ELEMENT* pzBody, int iPlanesOnly, int iSizeMode);
int ax_ModifyPlaneSizeInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_ModifyPlaneSizeAll2(const double adTol[3], int iPlanesOnly, int iSizeMode);
int ax_ModifyPlaneSizeAll(const double adTol[3]);
int ax_stdsrfAndModifyPlaneSizeInBody2(const double adTol[3], AX_ELEMENT* pzBody, int iSizeMode);
int ax_stdsrfAndModifyPlaneSizeInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_stdsrfAndModifyPlaneSizeAll(const double adTol[3]);
int ax_ModifyConeCylinderHeightInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_ModifyConeCylinderHeightAll(const double adTol[3]);
int ax_TrimTooLargeAnalyticSrfInBody2(AX_ELEMENT* pzBody, int iMode, int iAdjustSeam, const int aiSeamOptions[3]);
int ax_TrimTooLargeAnalyticSrfInBody(AX_ELEMENT* pzBody, int iMode);
int ax_TrimTooLargeAnalyticSrfAll2(int iMode, int iAdjustSeam, const int aiSeamOptions[3]);
int ax_TrimTooLargeAnalyticSrfAll(int iMode);
// Type 1 and 2 (the second rebuilds the loop topology afterwards); other
// types do nothing.
int ax_RecoverIllegalVertexCodInBody(AX_ELEMENT* pzBody, int iType);
int ax_RecoverIllegalVertexCodAll(int iType);

#endif
