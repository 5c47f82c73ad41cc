// The gap-marked edges of one face healed: each by the one-edge healing
// first when asked, then by gap recovery through surface extension.
#ifndef HL_HEALEDGEONEFACE_H
#define HL_HEALEDGEONEFACE_H

#include "hdr/ax_ElementRecord.h"

// Edges are held by id; one that a healing removed is skipped. 0; 11
// collecting the gap-marked UV curves; 12 memory; 21 ax_GetUvcEdge; 31 the
// one-edge healing failed.
int hl_HealEdgeOneFace(AX_ELEMENT* pzFace, int bHealFirst);

#endif
