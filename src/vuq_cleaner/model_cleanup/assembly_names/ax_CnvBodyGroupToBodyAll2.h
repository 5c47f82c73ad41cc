// Body groups whose members all stand apart from the rest of their body
// (wire edges, free vertices, unused trimmed surfaces, faces in no shell,
// and volumes when allowed) made bodies of their own, placed wherever the
// original body is, the group attribute deleted.
#ifndef AX_CNV_BODY_GROUP_TO_BODY_ALL2_H
#define AX_CNV_BODY_GROUP_TO_BODY_ALL2_H

#include "hdr/ax_ElementRecord.h"

// The groups of one body in order; with bRemoveEmptyBodies the body and
// then each new body are removed when empty. 0; 11 the groups; 12
// allocation; 13 st_CreateBodyIfIsolated; 21 removing an empty body.
int ax_CnvBodyGroupToBodyInBody(_AX_BODY* pzBody, int bRemoveEmptyBodies, int bAllowVolumes);
// Every loaded body of the current model (each removed when empty unless
// bCleanModelAfterwards), then with bCleanModelAfterwards the empty bodies,
// instances and assemblies once. 0; 11 the body walk; 12 ax_RemoveEmptyBody.
int ax_CnvBodyGroupToBodyAll2(int bCleanModelAfterwards, int bAllowVolumes);

// One group. Named "<body>_<group>" when both names come to at most 78
// bytes, else after the group. *ppzNewBody (may be null) the new body or
// null. Vertices that moving edges share with staying ones are duplicated.
// 0 also when the group stays; 1 null group ("NULL pointer"); 11 the group
// data; 12 the body's name; 21 a member's uses; 22 allocation; 23 the new
// body (the group stays); 24 st_SetNewBodyIntoAssemblyTree; 25 deleting the
// group.
int st_CreateBodyIfIsolated(_AX_BODY* pzBody, int bAllowVolumes, AX_ELEMENT* pzGroup, _AX_BODY** ppzNewBody);
// An instance of the new body beside every instance of the old one, with
// its name and placement, under the same parent. 0; 11 the old instances;
// 12 an instance's data; 13 the new instance; 14 the parent or attaching.
int st_SetNewBodyIntoAssemblyTree(_AX_BODY* pzOldBody, _AX_BODY* pzNewBody);

#endif
