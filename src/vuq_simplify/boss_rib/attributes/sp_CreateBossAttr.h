// Boss and boss-step attributes: a recognised boss is an attribute of the
// body attached to its faces, with its measures stored under the keys
// below; each step of a stepped boss is a boss-step attribute that the boss
// names in its "$StepAttr" list. Lengths in model units, angles in radians.
#ifndef SP_CREATE_BOSS_ATTR_H
#define SP_CREATE_BOSS_ATTR_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Attribute types.
enum : int {
    AX_SP_BOSS = 1000078,
    AX_SP_BOSS_STEP = 1000079,
};

// Type words of the three-double values.
enum : uint32_t {
    SP_BOSS_PROPTYPE_POSITION = 0x00010004u,
    SP_BOSS_PROPTYPE_DIRECTION = 0x00020004u,
};

// Keys written at creation.
extern const char* const SP_KEY_BOSS_REL_VOLUME;          // "$RelVolume", element list (0 or 1)
extern const char* const SP_KEY_BOSS_HEIGHT;              // "$BossHeight"
extern const char* const SP_KEY_BOSS_ROOT_DIAMETER;       // "$BossRootDiameter"
extern const char* const SP_KEY_BOSS_TOP_AREA_HALF_WIDTH; // "$TopAreaHalfWidth"
extern const char* const SP_KEY_BOSS_TAPER_ANGLE;         // "$BossTaperAngle"
extern const char* const SP_KEY_BOSS_HOLE_DEPTH;          // "$HoleDepth"
extern const char* const SP_KEY_BOSS_HOLE_ROOT_DIAMETER;  // "$HoleRootDiameter"
extern const char* const SP_KEY_BOSS_AXIS_ORIGIN;         // "$AxisOrigin", position
extern const char* const SP_KEY_BOSS_AXIS_DIR;            // "$AxisDir", direction
// Keys that recognition adds (also those of a boss step).
extern const char* const SP_KEY_BOSS_TOP_FACES;         // "$TopFaces", element list
extern const char* const SP_KEY_BOSS_HOLE_FACES;        // "$HoleFaces", element list
extern const char* const SP_KEY_BOSS_ROOT_FRINGE_FACES; // "$RootFringeFaces", element list
extern const char* const SP_KEY_BOSS_TIP_FRINGE_FACES;  // "$TipFringeFaces", element list
extern const char* const SP_KEY_BOSS_TOP_DIAMETER;      // "$BossTopDiameter"
extern const char* const SP_KEY_BOSS_TOP_POINT_ON_AXIS; // "$TopPointOnAxis", position
extern const char* const SP_KEY_BOSS_STEP_ATTR;         // "$StepAttr", element list of boss steps
// The faces the attribute is attached to.
extern const char* const SP_KEY_BOSS_REL_ELEM; // "$RelElem"

// Result codes of sp_CreateBossAttr.
enum : int {
    SP_CREATE_BOSS_COMMON_BODY_FAILED = 1, // the common-body query failed
    SP_CREATE_BOSS_NO_COMMON_BODY = 2,     // no faces, no common body, or the id query failed
    SP_CREATE_BOSS_CREATION_FAILED = 3,
    SP_CREATE_BOSS_ATTACH_FAILED = 5,
};

// A bare boss attribute in the body common to the faces, with the body's
// next attribute id, attached to each face in order; ppzBossAttr may be
// null. 0, or a code above after one error record. A failure leaves no
// attribute behind.
int sp_CreateBossAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzBossAttr);

// sp_CreateBossAttr, then the volume (when given) and the measures in key
// order. 0; 99 after one error record, with no attribute left behind.
int sp_CreateBossAttr2(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT* pzVolume, double dHeight,
                       double dRootDiameter, double dTopAreaHalfWidth, double dTaperAngle, double dHoleDepth,
                       double dHoleRootDiameter, const double adAxisOrigin[3], const double adAxisDir[3],
                       AX_ELEMENT** ppzBossAttr);

#endif
