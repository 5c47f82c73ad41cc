// The face lists of a rib or boss attribute as vectors, read once through
// the attribute readers; a failed read raises the reader's name.
#ifndef ST_BOSS_RIB_FACE_LISTS_H
#define ST_BOSS_RIB_FACE_LISTS_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

using st_AttrList = std::vector<AX_ELEMENT*>;
using st_FaceList = std::vector<AX_ELEMENT*>;

struct st_RibFaceLists {
    st_FaceList vSpine;
    st_FaceList vSpineFringe;
    st_FaceList avWall[2];
    st_FaceList avWallFringe[2];
};

// The six lists of a keyed rib ("sp_GetInfoRibAttr2").
st_RibFaceLists st_ReadRibFaceLists(AX_ELEMENT* pzRib);
// The faces of a boss ("sp_GetInfoBossAttr").
st_FaceList st_ReadBossFaces(AX_ELEMENT* pzBoss);
// Whether every face lies in the body.
bool st_AllFacesInBody(const std::vector<AX_ELEMENT*>& vFace, _AX_BODY* pzBody);
// An attribute array (ax_calloc) taken over as a vector.
st_AttrList st_TakeAttrs(int n, AX_ELEMENT** apz);

#endif
