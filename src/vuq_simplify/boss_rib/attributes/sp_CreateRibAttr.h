// Rib attributes. A rib has one of two forms, and the readers of one form
// do not read the other:
// - composed: the rib is attached to a side-pair attribute and a spine
//   attribute; the side pair to two side attributes (side 0 first); each
//   side to its wall's faces and the spine to the spine faces;
// - keyed (also the inverted rib): the faces stand in the element lists
//   below, with the rib's measures.
// A rib-profile attribute holds section curves of a rib; it belongs to the
// rib whose attribute is attached to it.
#ifndef SP_CREATE_RIB_ATTR_H
#define SP_CREATE_RIB_ATTR_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_utility/ax_QSTL.h"

#include <cstdint>

// Attribute types.
enum : int {
    AX_SP_RIB = 1000080,
    AX_SP_RIB_SIDE_PAIR = 1000081,
    AX_SP_RIB_SIDE = 1000082,
    AX_SP_RIB_SPINE = 1000083,
    AX_SP_INVERTED_RIB = 1000085,
    AX_SP_RIB_PROFILE = 1000100,
};

// Type words of the keyed values.
enum : uint32_t {
    SP_RIB_PROPTYPE_DIRECTION = 0x00020004u,
    SP_RIB_PROPTYPE_CURVE = 0x0001000Cu,
};

// Keys of the keyed rib, in the order of their lists and values.
extern const char* const SP_KEY_RIB_SPINE_FACE;              // "$RibSpineFace"
extern const char* const SP_KEY_RIB_SPINE_FRINGE_FACE;       // "$RibSpineFringeFace"
extern const char* const SP_KEY_RIB_SIDE_WALL_FACE[2];       // "$RibSideWallFace0", "...1"
extern const char* const SP_KEY_RIB_SIDE_WALL_FRINGE_FACE[2]; // "$RibSideWallFringeFace0", "...1"
extern const char* const SP_KEY_RIB_MIN_WIDTH;               // "$RibMinWidth"
extern const char* const SP_KEY_RIB_MAX_WIDTH;               // "$RibMaxWidth"
extern const char* const SP_KEY_RIB_MAX_HEIGHT;              // "$RibMaxHeight"
extern const char* const SP_KEY_RIB_MAX_TAPER_ANGLE;         // "$RibMaxTaperAngle"
extern const char* const SP_KEY_RIB_DRAFT_DIRECTION;         // "$RibDraftDirection"
// Keys of the rib profile (curve arrays, then the section normal).
extern const char* const SP_KEY_RIB_SPINE_PROFILE;              // "$RibSpineProfile"
extern const char* const SP_KEY_RIB_SPINE_FRINGE_PROFILE;       // "$RibSpineFringeProfile"
extern const char* const SP_KEY_RIB_SIDE_WALL_PROFILE[2];       // "$RibSideWallProfile0", "...1"
extern const char* const SP_KEY_RIB_SIDE_WALL_FRINGE_PROFILE[2]; // "$RibSideWallFringeProfile0", "...1"
extern const char* const SP_KEY_RIB_SECTION_NORMAL;             // "$RibSectionNormal"

// Result codes of the composed form's creation, each after one error
// record under the function's name naming the failed step. A failure
// leaves nothing of the rib behind.
enum : int {
    SP_RIB_RC_COMMON_BODY = 20,       // "st_GetElementCommonBody"
    SP_RIB_RC_NO_COMMON_BODY = 40,    // "no common body" (a side pair or a part)
    SP_RIB_RC_MAX_ATTR_ID = 60,       // "ax_MaxAttrIdBody" (a side pair or a part)
    SP_RIB_RC_CREATE_ATTR = 80,       // "ax_CreateAttribute" (a side pair or a part)
    SP_RIB_RC_PART = 100,             // "st_CreateAttrFromVector" (a side), "ax_AttachAttribute" (a part)
    SP_RIB_RC_ATTACH_SIDE = 140,      // "ax_AttachAttribute" of the side pair to a side
    SP_RIB_RC_RIB_NO_COMMON_BODY = 60, // "no common body" (the rib)
    SP_RIB_RC_RIB_MAX_ATTR_ID = 80,   // "ax_MaxAttrIdBody" (the rib)
    SP_RIB_RC_RIB_SIDE_PAIR = 90,     // "sp_CreateRibSideAttr"
    SP_RIB_RC_RIB_CREATE_ATTR = 100,  // "ax_CreateAttribute" (the rib)
    SP_RIB_RC_RIB_ATTACH_PAIR = 100,  // "ax_AttachAttribute" of the rib to the side pair
    SP_RIB_RC_RIB_SPINE = 120,        // "st_CreateAttrFromVector" / "ax_AttachAttribute" of the spine
};

// The side pair of two side walls (each a pointer vector of faces): a side
// attribute per wall, the pair attached to both, side 0 first. 0; 20, 40,
// 60, 80, 100, 140.
int sp_CreateRibSideAttr(AX_QSTL_VECTOR* apvSideWall[2], AX_ELEMENT** ppzSidePair);

// The composed rib. pReserved is not read. 0; 20, 60, 80, 90, 100, 120.
int sp_CreateRibAttr(AX_QSTL_VECTOR* apvSideWall[2], AX_QSTL_VECTOR* pvSpine, void* pReserved,
                     AX_ELEMENT** ppzRib);

// The keyed rib (sp_CreateRibAttr2) and the inverted rib, in the body of
// side wall 0; both side walls must have faces. 0; 99 after one error
// record, with nothing left behind.
int sp_CreateRibAttr2(int nSpineFace, AX_ELEMENT** apzSpineFace, int nSpineFringeFace,
                      AX_ELEMENT** apzSpineFringeFace, int nSideWallFace0, AX_ELEMENT** apzSideWallFace0,
                      int nSideWallFace1, AX_ELEMENT** apzSideWallFace1, int nSideWallFringeFace0,
                      AX_ELEMENT** apzSideWallFringeFace0, int nSideWallFringeFace1,
                      AX_ELEMENT** apzSideWallFringeFace1, double dMinWidth, double dMaxWidth, double dMaxHeight,
                      double dMaxTaperAngle, const double adDraftDir[3], AX_ELEMENT** ppzRib);
int sp_CreateInvertedRibAttr(int nSpineFace, AX_ELEMENT** apzSpineFace, int nSpineFringeFace,
                             AX_ELEMENT** apzSpineFringeFace, int nSideWallFace0, AX_ELEMENT** apzSideWallFace0,
                             int nSideWallFace1, AX_ELEMENT** apzSideWallFace1, int nSideWallFringeFace0,
                             AX_ELEMENT** apzSideWallFringeFace0, int nSideWallFringeFace1,
                             AX_ELEMENT** apzSideWallFringeFace1, double dMinWidth, double dMaxWidth,
                             double dMaxHeight, double dMaxTaperAngle, const double adDraftDir[3],
                             AX_ELEMENT** ppzRib);

// A rib profile in the owner (copies of the caller's curves), attached to
// nothing. 0; 99 after one error record, with nothing left behind.
int sp_CreateRibProfileAttr(AX_ELEMENT* pzOwner, const double adSectionNormal[3], int nSpineCurve,
                            NW_CURVE** apzSpineCurve, int nSpineFringeCurve, NW_CURVE** apzSpineFringeCurve,
                            int nWallCurve0, NW_CURVE** apzWallCurve0, int nWallCurve1, NW_CURVE** apzWallCurve1,
                            int nWallFringeCurve0, NW_CURVE** apzWallFringeCurve0, int nWallFringeCurve1,
                            NW_CURVE** apzWallFringeCurve1, AX_ELEMENT** ppzProfile);

#endif
