// Shells turned inside out: every face use of a closed shell whose faces
// point the wrong way (an outer shell facing in, a cavity facing out, as
// ax_CheckFacesDirectionInShell finds them) has its direction reversed.
#ifndef AX_MODIFY_FACES_DIRECTION_IN_SHELL_ALL_H
#define AX_MODIFY_FACES_DIRECTION_IN_SHELL_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null body; 10 the shell analysis; 20 reversing a shell (the first
// failure ends the body; shells turned before stay turned).
int ax_ModifyFacesDirectionInShellInBody(AX_ELEMENT* pzBody);
// Every loaded body; 1 when the walk failed, else 0.
int ax_ModifyFacesDirectionInShellAll();
// 1 -> -1, -1 -> 1, anything else -> 0 (not known); a turned first use of
// its face drops the face's mesh. 0; 1 null use; 10 reading; 20 storing the
// direction; 30, 31 reading the face or its first use; 32 dropping the mesh.
int st_ReverseTFaceDirection(AX_ELEMENT* pzTFace);

#endif
