// The guard every per-element representation-fix function opens with: an
// element marked forbid-change is left as it is and answered with -100.
#ifndef AX_FORBID_CHANGE_STEP_H
#define AX_FORBID_CHANGE_STEP_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_STEP_RC_FORBID_CHANGE = -100,
    // The mark could not be read; free among the callers' own codes.
    AX_STEP_RC_FORBID_MARK = 10
};

// 0 for an unmarked element, AX_STEP_RC_FORBID_CHANGE for a marked one,
// iCode (logged under acName) when the mark cannot be read. A UV curve
// answers with its edge's mark.
int ax_StepEdgeForbidden(const char* acName, int iCode, AX_ELEMENT* pzEdge);
int ax_StepUvcForbidden(const char* acName, int iCode, AX_ELEMENT* pzUvc);
int ax_StepFaceForbidden(const char* acName, int iCode, AX_ELEMENT* pzFace);
int ax_StepTSurForbidden(const char* acName, int iCode, AX_ELEMENT* pzTSur);
// A UV curve whose edge or face is marked: a marked face is not computed
// again, so its UV curves keep their geometry whatever their edge says.
int ax_StepUvcOrFaceForbidden(const char* acName, int iCode, AX_ELEMENT* pzUvc);

#endif
