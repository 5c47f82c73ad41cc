// Whether a check item tests an element, a body or a bare geometry: the
// restrictions switched by the selection flags (ch_CheckOptionFlags.h), the
// modification-number limit of the checks (ax_GetCheckedModifyNum) and,
// when asked, the errors of the same check the element already carries.
//
// must is 0 or 1 after every successful call; callers test the element only
// when it is 1. The check switch and skip switch are not consulted here.
#ifndef CK_ELEMENT_MUST_BE_CHECKED_H
#define CK_ELEMENT_MUST_BE_CHECKED_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 1 null output; 11 the restriction rules failed; 21 the modification
// rules failed (an element kind without modification number fails so).
// With bSkipIfError, an element that already carries an error of iCheckId
// (for a UV curve also its edge or face, for a loop its face) is skipped.
int ck_ElementMustBeChecked2(AX_ELEMENT* pzElement, int32_t iCheckId, int bSkipIfError, int* piMust);
// ck_ElementMustBeChecked2(element, 0, 0, must).
int ck_ElementMustBeChecked(AX_ELEMENT* pzElement, int* piMust);
// The curve and surface restrictions, the shown rule and the geometry-origin
// rule alone. 1 null output or unreadable type, else the failing rule's code.
int ck_ElementMustBeCheckedByRestriction(AX_ELEMENT* pzElement, int32_t iCheckId, int* piMust);

// 1 null output; 21 the shown test failed. Hidden bodies are skipped only
// with CheckOnlyShowBody.
int ck_BodyMustBeChecked(AX_ELEMENT* pzBody, int* piMust);

// must = the geometry's modification number is above the limit. 1 null
// output; 2 the number cannot be read.
int ck_CurveMustBeChecked(AX_ELEMENT* pzCurve, int* piMust);
int ck_PointMustBeChecked(AX_ELEMENT* pzPoint, int* piMust);
int ck_SurfaceMustBeChecked(AX_ELEMENT* pzSurface, int* piMust);

#endif
