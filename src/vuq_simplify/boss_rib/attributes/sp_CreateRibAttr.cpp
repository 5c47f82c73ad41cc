/*
 * Records a rib on a body in one of two ways: as several attributes attached to faces and to one
 * another, or as a single attribute with face lists and measures under string keys. Section curves
 * go to a separate profile attribute. The composed way finds the body common to a wall's faces,
 * takes the next attribute id there, creates the attribute and attaches it. In both ways a
 * stbossrib::HalfMade holder takes every new attribute at once and is released after the last step
 * that can fail, so an early return or a raised error undoes what was made.
 */
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"

#include "vuq_simplify/boss_rib/attributes/st_BossRibAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

// These strings are the names under which values are stored in an attribute, so a changed string
// no longer finds what was written under the old one. The pointers are const and would have
// internal linkage by default; the extern declarations in the header, included above, make them
// visible to other files.
const char* const SP_KEY_RIB_SPINE_FACE = "$RibSpineFace";
const char* const SP_KEY_RIB_SPINE_FRINGE_FACE = "$RibSpineFringeFace";
// The index is the side wall's number, the same 0 or 1 that ends the parameter names
// nSideWallFace0 and nSideWallFace1.
const char* const SP_KEY_RIB_SIDE_WALL_FACE[2] = {"$RibSideWallFace0", "$RibSideWallFace1"};
const char* const SP_KEY_RIB_SIDE_WALL_FRINGE_FACE[2] = {"$RibSideWallFringeFace0", "$RibSideWallFringeFace1"};
const char* const SP_KEY_RIB_MIN_WIDTH = "$RibMinWidth";
const char* const SP_KEY_RIB_MAX_WIDTH = "$RibMaxWidth";
const char* const SP_KEY_RIB_MAX_HEIGHT = "$RibMaxHeight";
const char* const SP_KEY_RIB_MAX_TAPER_ANGLE = "$RibMaxTaperAngle";
const char* const SP_KEY_RIB_DRAFT_DIRECTION = "$RibDraftDirection";
// The profile keys are base keys: st_AddCurveArrayProperties derives one key per curve and one for
// the count from each.
const char* const SP_KEY_RIB_SPINE_PROFILE = "$RibSpineProfile";
const char* const SP_KEY_RIB_SPINE_FRINGE_PROFILE = "$RibSpineFringeProfile";
const char* const SP_KEY_RIB_SIDE_WALL_PROFILE[2] = {"$RibSideWallProfile0", "$RibSideWallProfile1"};
const char* const SP_KEY_RIB_SIDE_WALL_FRINGE_PROFILE[2] = {"$RibSideWallFringeProfile0",
                                                            "$RibSideWallFringeProfile1"};
const char* const SP_KEY_RIB_SECTION_NORMAL = "$RibSectionNormal";

namespace {


// The elements of a pointer vector (none for a null or empty one).
int st_Count(const AX_QSTL_VECTOR* pv)
{
    // A negative count is taken as 0 too, so the attach loop and st_Elements agree on what an
    // empty vector is.
    return pv == nullptr || pv->pBuffer == nullptr || pv->nCount < 0 ? 0 : pv->nCount;
}
AX_ELEMENT* const* st_Elements(const AX_QSTL_VECTOR* pv)
{
    return st_Count(pv) == 0 ? nullptr : static_cast<AX_ELEMENT* const*>(pv->pBuffer);
}

// 0 and the body common to the vector's elements (null for none); 20.
int st_GetElementCommonBody(const AX_QSTL_VECTOR* pv, _AX_BODY** ppzBody)
{
    *ppzBody = nullptr;
    // The result has three outcomes: above 0 is an error, 0 is success, and below 0 means that no
    // common body was found.
    const int iRc = ax_GetElementCommonBody(st_Count(pv), st_Elements(pv), ppzBody);
    if (iRc > 0)
        return SP_RIB_RC_COMMON_BODY;
    // Finding no body is not an error at this level. The caller sees a null body with code 0 and
    // reports it under a code of its own.
    if (iRc < 0)
        *ppzBody = nullptr;
    return 0;
}

// The codes of the four steps of making an attribute in the body common to
// a vector's elements: reading the common body, none found, the largest
// attribute id, the attribute itself.
struct st_MakeCodes {
    // The same steps report different numbers depending on what is being made. A missing common
    // body, for example, is 40 for a side pair, side or spine, but 60 for the rib itself.
    int iCommonBody, iNoBody, iMaxId, iCreate;
};
const st_MakeCodes ST_PART_CODES{SP_RIB_RC_COMMON_BODY, SP_RIB_RC_NO_COMMON_BODY, SP_RIB_RC_MAX_ATTR_ID,
                                 SP_RIB_RC_CREATE_ATTR};
const st_MakeCodes ST_RIB_CODES{SP_RIB_RC_COMMON_BODY, SP_RIB_RC_RIB_NO_COMMON_BODY, SP_RIB_RC_RIB_MAX_ATTR_ID,
                                SP_RIB_RC_RIB_CREATE_ATTR};

// An attribute of the type with the next id in the body common to the
// vector's elements, handed to the holder at once. 0, or the step's code
// after one error record under acName.
int st_MakeAttrInCommonBody(const char* acName, const AX_QSTL_VECTOR* pv, int eType, const st_MakeCodes& zCode,
                            AX_ELEMENT** ppzAttr, _AX_BODY** ppzBody, stbossrib::HalfMade* pzUndo)
{
    *ppzAttr = nullptr;
    *ppzBody = nullptr;
    _AX_BODY* pzBody = nullptr;
    if (st_GetElementCommonBody(pv, &pzBody) != 0)
        return ax_Fail(acName, zCode.iCommonBody, "st_GetElementCommonBody");
    if (pzBody == nullptr)
        return ax_Fail(acName, zCode.iNoBody, "no common body");
    // The largest id is read afresh for each attribute, because parts of the same rib made a
    // moment ago may already lie in the body. A largest id of 41 gives the new attribute 42.
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        return ax_Fail(acName, zCode.iMaxId, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, eType, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, zCode.iCreate, "ax_CreateAttribute");
    // The holder must have the attribute before anything else can fail; otherwise a later failed
    // attach would leave it in the body.
    pzUndo->Hold(pzAttr);
    *ppzAttr = pzAttr;
    *ppzBody = pzBody;
    return 0;
}

// An attribute of the type in the body common to the vector's elements,
// attached to each. The attribute goes to the holder as soon as it is
// made. 0; 20, 40, 60, 80, 100 after one error record.
int st_CreateAttrFromVector(const AX_QSTL_VECTOR* pv, int eType, AX_ELEMENT** ppzAttr, _AX_BODY** ppzBody,
                            stbossrib::HalfMade* pzUndo)
{
    const char* acName = "st_CreateAttrFromVector";
    *ppzAttr = nullptr;
    *ppzBody = nullptr;
    _AX_BODY* pzBody = nullptr;
    AX_ELEMENT* pzAttr = nullptr;
    // The error record has already been written under acName, so the code is passed up unchanged.
    if (const int iRc = st_MakeAttrInCommonBody(acName, pv, eType, ST_PART_CODES, &pzAttr, &pzBody, pzUndo))
        return iRc;
    // Only a result above 0 counts as a failure. When a face part way through the list fails, the
    // earlier ones already carry the attribute, and the caller's holder removes it.
    for (int i = 0; i < st_Count(pv); ++i)
        if (ax_AttachAttribute(st_Elements(pv)[i], pzAttr) > 0)
            return ax_Fail(acName, SP_RIB_RC_PART, "ax_AttachAttribute");
    *ppzAttr = pzAttr;
    *ppzBody = pzBody;
    return 0;
}

// The side pair into the holder; the codes of sp_CreateRibSideAttr.
int st_CreateRibSideAttr(AX_QSTL_VECTOR* apvSideWall[2], AX_ELEMENT** ppzSidePair, stbossrib::HalfMade* pzUndo)
{
    // The public function's name is used for the records, so they read the same whether the pair
    // is made alone or as part of a rib.
    const char* acName = "sp_CreateRibSideAttr";
    *ppzSidePair = nullptr;
    _AX_BODY* pzBody = nullptr;
    AX_ELEMENT* pzPair = nullptr;
    // The pair is made before its sides and lies in the body of wall 0's faces; wall 1 plays no
    // part in choosing that body.
    if (const int iRc = st_MakeAttrInCommonBody(acName, apvSideWall[0], AX_SP_RIB_SIDE_PAIR, ST_PART_CODES, &pzPair,
                                                &pzBody, pzUndo))
        return iRc;
    // Side 0 has to be attached first. Nothing else stored here tells the two sides apart, so
    // swapping the order would swap the walls for a reader.
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzSide = nullptr;
        _AX_BODY* pzSideBody = nullptr;
        // The inner code is replaced by 100. With wall 1 empty, the pair and side 0 already exist,
        // side 1 fails with 40, this function returns 100, and sp_CreateRibAttr turns that into
        // 90.
        if (st_CreateAttrFromVector(apvSideWall[i], AX_SP_RIB_SIDE, &pzSide, &pzSideBody, pzUndo) != 0)
            return ax_Fail(acName, SP_RIB_RC_PART, "st_CreateAttrFromVector");
        // The first argument receives the attribute given second: the pair is attached to the
        // side, not the side to the pair.
        if (ax_AttachAttribute(pzSide, pzPair) > 0)
            return ax_Fail(acName, SP_RIB_RC_ATTACH_SIDE, "ax_AttachAttribute");
    }
    *ppzSidePair = pzPair;
    return 0;
}

// Shared body of the ordinary and the inverted keyed rib, which differ in the attribute type
// alone. Failed checks and raised errors end in the guard as code 99, with records under this
// function's name.
int st_CreateRibAttr2(bool bInverted, int nSpineFace, AX_ELEMENT** apzSpineFace, int nSpineFringeFace,
                      AX_ELEMENT** apzSpineFringeFace, int nSideWallFace0, AX_ELEMENT** apzSideWallFace0,
                      int nSideWallFace1, AX_ELEMENT** apzSideWallFace1, int nSideWallFringeFace0,
                      AX_ELEMENT** apzSideWallFringeFace0, int nSideWallFringeFace1,
                      AX_ELEMENT** apzSideWallFringeFace1, double dMinWidth, double dMaxWidth, double dMaxHeight,
                      double dMaxTaperAngle, const double adDraftDir[3], AX_ELEMENT** ppzRib)
{
    return KXU_GUARD_RC("st_CreateRibAttr2", 99, [&] {
        // The output is cleared before the first check, so a refused call hands back null and not
        // the caller's old pointer.
        if (ppzRib != nullptr)
            *ppzRib = nullptr;
        // Both walls need faces, and this is checked before anything is created. The spine and the
        // fringe lists may be empty.
        AX_CHECK(nSideWallFace0 != 0 && nSideWallFace1 != 0);
        AX_CHECK(adDraftDir != 0);
        _AX_BODY* pzBody = nullptr;
        // Any result other than 0 is refused here, so unlike in st_GetElementCommonBody a missing
        // body and an error end the same way. Wall 0's faces alone decide the body.
        if (ax_GetElementCommonBody(nSideWallFace0, apzSideWallFace0, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        stbossrib::HalfMade zUndo;
        AX_ELEMENT* pzRib = stbossrib::CreateInBody(pzBody, bInverted ? AX_SP_INVERTED_RIB : AX_SP_RIB);
        // Held before the lists are filled, since an append can fail on a bad entry, such as a
        // null face, when the rib already exists.
        zUndo.Hold(pzRib);
        // The six lists follow the order of the keys in the header: spine, spine fringe, the two
        // walls, then the two wall fringes.
        stbossrib::AppendList(pzRib, SP_KEY_RIB_SPINE_FACE, nSpineFace, apzSpineFace);
        stbossrib::AppendList(pzRib, SP_KEY_RIB_SPINE_FRINGE_FACE, nSpineFringeFace, apzSpineFringeFace);
        stbossrib::AppendList(pzRib, SP_KEY_RIB_SIDE_WALL_FACE[0], nSideWallFace0, apzSideWallFace0);
        stbossrib::AppendList(pzRib, SP_KEY_RIB_SIDE_WALL_FACE[1], nSideWallFace1, apzSideWallFace1);
        stbossrib::AppendList(pzRib, SP_KEY_RIB_SIDE_WALL_FRINGE_FACE[0], nSideWallFringeFace0,
                              apzSideWallFringeFace0);
        stbossrib::AppendList(pzRib, SP_KEY_RIB_SIDE_WALL_FRINGE_FACE[1], nSideWallFringeFace1,
                              apzSideWallFringeFace1);
        // The measures go through the attribute's mox interface, while the face lists above were
        // added through the element itself.
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = stbossrib::Qox3(pzRib);
        pzQox3->SetFloatingPointProperty(SP_KEY_RIB_MIN_WIDTH, dMinWidth);
        pzQox3->SetFloatingPointProperty(SP_KEY_RIB_MAX_WIDTH, dMaxWidth);
        pzQox3->SetFloatingPointProperty(SP_KEY_RIB_MAX_HEIGHT, dMaxHeight);
        pzQox3->SetFloatingPointProperty(SP_KEY_RIB_MAX_TAPER_ANGLE, dMaxTaperAngle);
        // The type word marks the three numbers as a direction. They are passed on as given,
        // without being normalised here.
        pzQox3->SetFloatingPoint3Property(SP_KEY_RIB_DRAFT_DIRECTION, adDraftDir,
                                          mox::KxmEnumPropertyType(SP_RIB_PROPTYPE_DIRECTION));
        // Nothing after this can fail, so the rib may now outlive the holder. It stays in the body
        // even if the caller passed no ppzRib.
        zUndo.Release();
        if (ppzRib != nullptr)
            *ppzRib = pzRib;
        return 0;
    });
}

// The curves under the key's array element keys, then their count.
void st_AddCurveArrayProperties(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, int n, NW_CURVE** apz,
                                const char* acKey)
{
    // A null array is accepted together with a count of 0; a negative count, or curves announced
    // without an array, is refused before anything is written.
    AX_CHECK(n >= 0 && (n == 0 || apz != 0));
    const mox::KxmPropertyKey zKey(acKey);
    for (int i = 0; i < n; ++i)
        pzAttr->SetCurveProperty(zKey.GetArrayElementKey(static_cast<uint64_t>(i)), apz[i],
                                 mox::KxmEnumPropertyType(SP_RIB_PROPTYPE_CURVE));
    // The count is written for an empty list as well, so 0 curves is stored as a fact and not as a
    // missing key. Two curves give element keys 0 and 1, then a size of 2.
    pzAttr->SetIntegerProperty(zKey.GetArraySizeKey(), n);
}

} // namespace

// Wraps the inner function with a holder of its own. sp_CreateRibAttr calls the inner one with its
// own holder instead, so that a finished pair can still be undone when the spine fails later.
int sp_CreateRibSideAttr(AX_QSTL_VECTOR* apvSideWall[2], AX_ELEMENT** ppzSidePair)
{
    return KXU_GUARD_RC("sp_CreateRibSideAttr", 99, [&] {
        AX_CHECK(apvSideWall != 0);
        AX_CHECK(ppzSidePair != 0);
        stbossrib::HalfMade zUndo;
        const int iRc = st_CreateRibSideAttr(apvSideWall, ppzSidePair, &zUndo);
        // On a nonzero code the holder is not released and takes back the pair and any side
        // already made.
        if (iRc == 0)
            zUndo.Release();
        return iRc;
    });
}

// Builds from the rib downwards: the rib attribute, the side pair with its two sides, then the
// spine. A complete rib therefore adds five attributes. Failed steps return their own codes, while
// a failed check or raised error gives 99.
int sp_CreateRibAttr(AX_QSTL_VECTOR* apvSideWall[2], AX_QSTL_VECTOR* pvSpine, void* /*pReserved*/,
                     AX_ELEMENT** ppzRib)
{
    const char* acName = "sp_CreateRibAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(apvSideWall != 0);
        if (ppzRib != nullptr)
            *ppzRib = nullptr;
        stbossrib::HalfMade zUndo;
        _AX_BODY* pzBody = nullptr;
        AX_ELEMENT* pzRib = nullptr;
        // The rib lies in the body of wall 0's faces, so an empty wall 0 already fails here with
        // 60, before any part is made.
        if (const int iRc = st_MakeAttrInCommonBody(acName, apvSideWall[0], AX_SP_RIB, ST_RIB_CODES, &pzRib, &pzBody,
                                                    &zUndo))
            return iRc;
        AX_ELEMENT* pzPair = nullptr;
        // The codes of the side pair are not passed through; whatever went wrong there is 90 here,
        // and the detail is in the earlier error records.
        if (st_CreateRibSideAttr(apvSideWall, &pzPair, &zUndo) != 0)
            return ax_Fail(acName, SP_RIB_RC_RIB_SIDE_PAIR, "sp_CreateRibSideAttr");
        if (ax_AttachAttribute(pzPair, pzRib) > 0)
            return ax_Fail(acName, SP_RIB_RC_RIB_ATTACH_PAIR, "ax_AttachAttribute");
        AX_ELEMENT* pzSpine = nullptr;
        _AX_BODY* pzSpineBody = nullptr;
        // A null or empty spine vector has no common body, so it ends here with 120. By then the
        // rib, the pair and both sides exist and are undone.
        if (st_CreateAttrFromVector(pvSpine, AX_SP_RIB_SPINE, &pzSpine, &pzSpineBody, &zUndo) != 0)
            return ax_Fail(acName, SP_RIB_RC_RIB_SPINE, "st_CreateAttrFromVector");
        if (ax_AttachAttribute(pzSpine, pzRib) > 0)
            return ax_Fail(acName, SP_RIB_RC_RIB_SPINE, "ax_AttachAttribute");
        zUndo.Release();
        if (ppzRib != nullptr)
            *ppzRib = pzRib;
        return 0;
    });
}

int sp_CreateRibAttr2(int nSpineFace, AX_ELEMENT** apzSpineFace, int nSpineFringeFace,
                      AX_ELEMENT** apzSpineFringeFace, int nSideWallFace0, AX_ELEMENT** apzSideWallFace0,
                      int nSideWallFace1, AX_ELEMENT** apzSideWallFace1, int nSideWallFringeFace0,
                      AX_ELEMENT** apzSideWallFringeFace0, int nSideWallFringeFace1,
                      AX_ELEMENT** apzSideWallFringeFace1, double dMinWidth, double dMaxWidth, double dMaxHeight,
                      double dMaxTaperAngle, const double adDraftDir[3], AX_ELEMENT** ppzRib)
{
    // The false selects the type AX_SP_RIB. Error records name st_CreateRibAttr2, not this
    // function.
    return st_CreateRibAttr2(false, nSpineFace, apzSpineFace, nSpineFringeFace, apzSpineFringeFace, nSideWallFace0,
                             apzSideWallFace0, nSideWallFace1, apzSideWallFace1, nSideWallFringeFace0,
                             apzSideWallFringeFace0, nSideWallFringeFace1, apzSideWallFringeFace1, dMinWidth,
                             dMaxWidth, dMaxHeight, dMaxTaperAngle, adDraftDir, ppzRib);
}

int sp_CreateInvertedRibAttr(int nSpineFace, AX_ELEMENT** apzSpineFace, int nSpineFringeFace,
                             AX_ELEMENT** apzSpineFringeFace, int nSideWallFace0, AX_ELEMENT** apzSideWallFace0,
                             int nSideWallFace1, AX_ELEMENT** apzSideWallFace1, int nSideWallFringeFace0,
                             AX_ELEMENT** apzSideWallFringeFace0, int nSideWallFringeFace1,
                             AX_ELEMENT** apzSideWallFringeFace1, double dMinWidth, double dMaxWidth,
                             double dMaxHeight, double dMaxTaperAngle, const double adDraftDir[3],
                             AX_ELEMENT** ppzRib)
{
    // The arguments keep the same order as for the ordinary rib; the true stores them under
    // AX_SP_INVERTED_RIB.
    return st_CreateRibAttr2(true, nSpineFace, apzSpineFace, nSpineFringeFace, apzSpineFringeFace, nSideWallFace0,
                             apzSideWallFace0, nSideWallFace1, apzSideWallFace1, nSideWallFringeFace0,
                             apzSideWallFringeFace0, nSideWallFringeFace1, apzSideWallFringeFace1, dMinWidth,
                             dMaxWidth, dMaxHeight, dMaxTaperAngle, adDraftDir, ppzRib);
}

// The attribute is created in pzOwner as given, without looking for a common body. Tying it to a
// rib is left to the caller, who attaches the rib's attribute to the finished profile.
int sp_CreateRibProfileAttr(AX_ELEMENT* pzOwner, const double adSectionNormal[3], int nSpineCurve,
                            NW_CURVE** apzSpineCurve, int nSpineFringeCurve, NW_CURVE** apzSpineFringeCurve,
                            int nWallCurve0, NW_CURVE** apzWallCurve0, int nWallCurve1, NW_CURVE** apzWallCurve1,
                            int nWallFringeCurve0, NW_CURVE** apzWallFringeCurve0, int nWallFringeCurve1,
                            NW_CURVE** apzWallFringeCurve1, AX_ELEMENT** ppzProfile)
{
    return KXU_GUARD_RC("sp_CreateRibProfileAttr", 99, [&] {
        if (ppzProfile != nullptr)
            *ppzProfile = nullptr;
        AX_CHECK(adSectionNormal != 0);
        stbossrib::HalfMade zUndo;
        AX_ELEMENT* pzProfile = stbossrib::CreateInBody(pzOwner, AX_SP_RIB_PROFILE);
        // Held before the curves are written, because a bad count in a later list is noticed only
        // after earlier lists are stored.
        zUndo.Hold(pzProfile);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = stbossrib::Qox3(pzProfile);
        st_AddCurveArrayProperties(pzQox3, nSpineCurve, apzSpineCurve, SP_KEY_RIB_SPINE_PROFILE);
        st_AddCurveArrayProperties(pzQox3, nSpineFringeCurve, apzSpineFringeCurve, SP_KEY_RIB_SPINE_FRINGE_PROFILE);
        st_AddCurveArrayProperties(pzQox3, nWallCurve0, apzWallCurve0, SP_KEY_RIB_SIDE_WALL_PROFILE[0]);
        st_AddCurveArrayProperties(pzQox3, nWallCurve1, apzWallCurve1, SP_KEY_RIB_SIDE_WALL_PROFILE[1]);
        st_AddCurveArrayProperties(pzQox3, nWallFringeCurve0, apzWallFringeCurve0,
                                   SP_KEY_RIB_SIDE_WALL_FRINGE_PROFILE[0]);
        st_AddCurveArrayProperties(pzQox3, nWallFringeCurve1, apzWallFringeCurve1,
                                   SP_KEY_RIB_SIDE_WALL_FRINGE_PROFILE[1]);
        pzQox3->SetFloatingPoint3Property(SP_KEY_RIB_SECTION_NORMAL, adSectionNormal,
                                          mox::KxmEnumPropertyType(SP_RIB_PROPTYPE_DIRECTION));
        zUndo.Release();
        if (ppzProfile != nullptr)
            *ppzProfile = pzProfile;
        return 0;
    });
}
