// Removal of what belongs to no closed shell: the faces of open shells with
// the shells, faces outside every shell, isolated edges and vertices;
// optionally the bodies left empty.
#ifndef AX_REMOVE_NON_SOLID_ELEMENT_ALL2_H
#define AX_REMOVE_NON_SOLID_ELEMENT_ALL2_H

#include "hdr/ax_ElementRecord.h"

// One body, its shell flags re-evaluated first (switch 105); with
// bRemoveEmpty a body left empty goes with its instances. 0; 1 the shell
// flags; 11 the open-shell pass (with the volumes it left without shell);
// 12 the free-face pass; 21, 22 collecting and deleting the isolated edges; 31, 32 the same for vertices; 41 the
// empty-body removal. Deleted elements stay deleted after a failure.
int ax_RemoveNonSolidElementInBody(_AX_BODY* pzBody, int bRemoveEmpty);
// Every loaded body; with bRemoveEmptyAfterwards the empty bodies are
// removed once for the model at the end, else each body as it is done. 0;
// 11 the body walk; 12 ax_RemoveEmptyBody.
int ax_RemoveNonSolidElementAll2(int bRemoveEmptyAfterwards);
// ax_RemoveNonSolidElementAll2(1).
int ax_RemoveNonSolidElementAll();

// A shell not flagged closed loses its faces, then goes itself. 0; 11 the
// flag; 12 the faces; 13 the shell.
int st_RemoveFacesInOpenShell(AX_ELEMENT* pzShell);
// A volume without shell is deleted. 0; 11 its shells; 12 the deletion.
int st_RemoveShellessVolume(AX_ELEMENT* pzVolume);
// A face without face use is deleted. 0; 11 its first face use; 12 the
// deletion.
int st_RemoveIndependentFace(AX_ELEMENT* pzFace);

#endif
