// The hole removal driver and the three replaceable hooks through which it
// reaches the features of a body: how to list them, which faces go with
// one, and how one is removed. The hooks are process-wide and start with
// the round-hole defaults; an entry that serves another kind installs its
// own for one call (SpHoleRemovalGetterScope, SpHoleRemoverScope) and the
// previous ones come back on every way out. Single-threaded and not
// re-entrant across kinds.
#ifndef SP_REMOVE_HOLE_IN_BODY_H
#define SP_REMOVE_HOLE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Lists the features of a body (attribute handles, the caller's to free).
typedef int (*SP_HOLE_FEATURE_LIST_GETTER)(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
// Gives the faces to remove for one feature (the caller's to free).
typedef int (*SP_HOLE_FEATURE_FACE_GETTER)(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
// Removes one feature; iOnWorkBody 1 inside a trial's work body.
typedef int (*SP_HOLE_FEATURE_REMOVER)(AX_ELEMENT* pzAttr, int iOnWorkBody);

// The installed getters; the defaults serve round holes (type 504).
SP_HOLE_FEATURE_LIST_GETTER sp_GetHoleFeatureListGetter();
SP_HOLE_FEATURE_FACE_GETTER sp_GetHoleFeatureFaceGetter();
void sp_SetHoleFeatureListGetter(SP_HOLE_FEATURE_LIST_GETTER pfGetter);
void sp_SetHoleFeatureFaceGetter(SP_HOLE_FEATURE_FACE_GETTER pfGetter);
// The installed remover; the default is st_RemoveHole.
SP_HOLE_FEATURE_REMOVER sp_GetHoleFeatureRemover();
void sp_SetHoleFeatureRemover(SP_HOLE_FEATURE_REMOVER pfRemover);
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

// Installs a remover and puts the saved one back when it ends.
class SpHoleRemoverScope {
public:
    explicit SpHoleRemoverScope(SP_HOLE_FEATURE_REMOVER pfRemover);
    ~SpHoleRemoverScope();
    SpHoleRemoverScope(const SpHoleRemoverScope&) = delete;
    SpHoleRemoverScope& operator=(const SpHoleRemoverScope&) = delete;

private:
    SP_HOLE_FEATURE_REMOVER m_pfSaved;
};

// Removes every feature the list getter yields from the body: directly
// when the check flags of the hole removal are 0, otherwise each on a
// trial work body whose result is checked before it is copied back; a
// feature whose trial fails is recorded as a failed hole and the body
// keeps it. Logs the detected and removed counts. 0; 11 the direct
// removal failed; 12 the features cannot be listed; 13 geometry that is
// not finite in the body (refused before anything changes); 99, also for
// a run the host stopped. A failure takes the run back
// (KspAutoTakeBackRun.h): the body and its attributes as they were.
// iOption is spare.
enum : int { SP_HOLE_RC_NON_FINITE = 13 };
int sp_RemoveHoleInBody(AX_ELEMENT* pzBody, int iOption = 0);

#endif
