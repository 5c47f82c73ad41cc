// The hole removal driver and the two replaceable getters through which it
// reaches the features of a body. The getters are process-wide and start
// with the round-hole defaults; an entry that serves another kind installs
// its own for one call (SpHoleRemovalGetterScope) and the previous ones come
// back on every way out.
#ifndef SP_REMOVE_HOLE_IN_BODY_H
#define SP_REMOVE_HOLE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Lists the features of a body (attribute handles, the caller's to free).
typedef int (*SP_HOLE_FEATURE_LIST_GETTER)(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
// Gives the faces to remove for one feature (the caller's to free).
typedef int (*SP_HOLE_FEATURE_FACE_GETTER)(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);

// The installed getters; the defaults serve round holes (type 504).
SP_HOLE_FEATURE_LIST_GETTER sp_GetHoleFeatureListGetter();
SP_HOLE_FEATURE_FACE_GETTER sp_GetHoleFeatureFaceGetter();
void sp_SetHoleFeatureListGetter(SP_HOLE_FEATURE_LIST_GETTER pfGetter);
void sp_SetHoleFeatureFaceGetter(SP_HOLE_FEATURE_FACE_GETTER pfGetter);
// Round-hole default of the face getter: the faces of a type-504 attribute.
int sp_GetHoleFacesOfHoleAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);

// Installs a pair of getters and puts the saved pair back when it ends:
// the face getter first, then the list getter.
class SpHoleRemovalGetterScope {
public:
    SpHoleRemovalGetterScope(SP_HOLE_FEATURE_LIST_GETTER pfList, SP_HOLE_FEATURE_FACE_GETTER pfFace);
    ~SpHoleRemovalGetterScope();
    SpHoleRemovalGetterScope(const SpHoleRemovalGetterScope&) = delete;
    SpHoleRemovalGetterScope& operator=(const SpHoleRemovalGetterScope&) = delete;

private:
    SP_HOLE_FEATURE_LIST_GETTER m_pfSavedList;
    SP_HOLE_FEATURE_FACE_GETTER m_pfSavedFace;
};

// Removes the features the list getter yields from the body, each on a
// trial work body. Its full form comes with the hole removal; until then it
// refuses (AX_RC_NOT_AVAILABLE).
int sp_RemoveHoleInBody(AX_ELEMENT* pzBody, int iOption);

#endif
