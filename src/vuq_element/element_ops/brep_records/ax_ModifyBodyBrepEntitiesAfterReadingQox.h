// Repairs of a body whose B-rep was just loaded from a neutral-format 3.3
// member, and two surface helpers the writers and converters share.
#ifndef AX_MODIFY_BODY_BREP_ENTITIES_AFTER_READING_QOX_H
#define AX_MODIFY_BODY_BREP_ENTITIES_AFTER_READING_QOX_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Edge curves get analytic forms when the model's approximation flag asks
// for it; trimmed surfaces lose analytic data without direction flags and
// get analytic forms under the same flag; unnamed edges take their curve's
// name. Failures of single elements are logged, not returned. 0; 99.
int ax_ModifyBodyBrepEntitiesAfterReadingQox3_3(_AX_BODY* pzBody);

// Removes the analytic data of a cylinder, cone, sphere, torus or surface
// of revolution whose rotation parameter or normal direction is unset (-1);
// the type code stays. *pbDeleted (may be null) 1 when removed. 0; 99.
int ax_DeleteNbfAnalyticWithInvalidDirectionFlag(NF_SURFACE* pzSurface, int* pbDeleted);

// Snaps every boundary the pole flags name onto its first control point
// (weights kept). adTol[0]: largest distance still one point; adTol[1]:
// smallest weight magnitude allowed. 0; -1 a named boundary is not one
// point (both pole flags then -1); 1, 2 a count unreadable, 3 the pole
// flags, 10..13 the boundary v start, v end, u start, u end; 99.
int ax_VerifyAndDegenerateNurbsSurfacePrecisely(const double adTol[2], NF_SURFACE* pzSurface);

#endif
