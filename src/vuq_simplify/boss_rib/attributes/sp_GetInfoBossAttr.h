// Reading boss and boss-step attributes. Arrays handed out are new
// (ax_free). Faces of the body that were deleted since the attribute was
// written are not handed out as if the list were shorter: a reader that
// finds a listed or attached face gone fails.
#ifndef SP_GET_INFO_BOSS_ATTR_H
#define SP_GET_INFO_BOSS_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Result codes of sp_GetInfoBossAttr.
enum : int {
    SP_BOSS_INFO_TYPE_QUERY_FAILED = 11,
    SP_BOSS_INFO_ILLEGAL_TYPE = 12, // "Illegal attribute type!"
    SP_BOSS_INFO_ELEMENTS_FAILED = 21,
};

// The faces the boss (or boss step) is attached to; each output optional.
// 0, or a code above after one error record.
int sp_GetInfoBossAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);

// The faces and every stored measure; each output optional. 0 nothing
// asked for was missing; -1 at least one was (the others are filled); 11
// the faces could not be read; 21 the volume; 99 after an error record.
int sp_GetInfoBossAttr2(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, AX_ELEMENT** ppzVolume,
                        double* pdHeight, double* pdRootDiameter, double* pdTopAreaHalfWidth, double* pdTaperAngle,
                        double* pdHoleDepth, double* pdHoleRootDiameter, double adAxisOrigin[3],
                        double adAxisDir[3]);

// "$BossTopDiameter" and "$TopPointOnAxis" of a boss or boss step. 0; -1
// missing; 99 after an error record.
int sp_GetBossTopDiameter(AX_ELEMENT* pzAttr, double* pdTopDiameter);
int sp_GetBossTopPointOnAxis(AX_ELEMENT* pzAttr, double adTopPoint[3]);

// The face lists of recognition (pnFace required; the array, null when
// empty, only when papzFace is given). 0; 99 after an error record.
int sp_GetBossTopFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
int sp_GetBossHoleFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
int sp_GetBossRootFringeFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
int sp_GetBossTipFringeFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);

// The boss-step attributes in step order (both outputs required; null for
// none). 0; 99 after an error record.
int sp_GetBossStepAttr(AX_ELEMENT* pzAttr, int* pnStepAttr, AX_ELEMENT*** papzStepAttr);

#endif
