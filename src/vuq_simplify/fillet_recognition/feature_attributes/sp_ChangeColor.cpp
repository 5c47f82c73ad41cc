/*
 * Paints the faces of a body by feature kind, driven by a table that pairs an attribute type with
 * a colour id and a function that reads the attribute's faces. For a body, every face is first
 * reset to the neutral colour; then the table is walked in order, the body's attributes of each
 * type are listed, and the faces read from them are coloured. The reset has to come first and the
 * table order settles overlaps, because each step simply overwrites the colour before it. Lists
 * obtained from the query calls pass through one helper that copies and frees them. The first
 * failure ends the work on that body.
 */
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_ChangeColor.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralThroughHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <vector>

namespace {

// The colour id among a face's display attributes.
const int ST_DISP_COLOR_ID = 4;
const int ST_COLOR_NONE = 1;
const int ST_OPTION_FACES = 0;

// The faces of one attribute through its kind's reader; false when it
// cannot be read.
typedef bool (*st_FaceReader)(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz);

// Takes over the array apz: it is released on failure too, so a caller must not use it afterwards.
// A successful query with no entries counts as success and adds nothing. Null entries are copied
// as they are, which is why the attribute loop tests for them.
bool st_Take(int iRc, int n, AX_ELEMENT** apz, std::vector<AX_ELEMENT*>* pvpz)
{
    for (int i = 0; iRc == 0 && apz != nullptr && i < n; ++i)
        pvpz->push_back(apz[i]);
    void* pv = apz;
    ax_free(&pv);
    return iRc == 0;
}

bool st_FilletFaces(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetInfoFilletAttr(pzAttr, &n, &apz);
    return st_Take(iRc, n, apz, pvpz);
}

bool st_ChamferFaces(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetInfoChamferAttr(pzAttr, &n, &apz);
    return st_Take(iRc, n, apz, pvpz);
}

// The corner readers get a single face instead of an array, so there is nothing to free and
// exactly one entry is added on success.
bool st_FilletCornerFace(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    AX_ELEMENT* pz = nullptr;
    if (sp_GetInfoFilletCornerAttr(pzAttr, &pz) != 0)
        return false;
    pvpz->push_back(pz);
    return true;
}

bool st_ChamferCornerFace(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    AX_ELEMENT* pz = nullptr;
    if (sp_GetInfoChamferCornerAttr(pzAttr, &pz) != 0)
        return false;
    pvpz->push_back(pz);
    return true;
}

bool st_HoleFaces(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetInfoHoleAttr(pzAttr, &n, &apz, nullptr, nullptr);
    return st_Take(iRc, n, apz, pvpz);
}

bool st_ThroughHoleFaces(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetInfoGeneralThroughHoleAttr(pzAttr, &n, &apz, ST_OPTION_FACES);
    return st_Take(iRc, n, apz, pvpz);
}

bool st_PocketHoleFaces(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetInfoGeneralPocketHoleAttr(pzAttr, &n, &apz, ST_OPTION_FACES);
    return st_Take(iRc, n, apz, pvpz);
}

// pfRead is called on attributes of type iAttrType, so the two must belong together in each table
// row.
struct st_Category {
    int iAttrType;
    int iColor;
    st_FaceReader pfRead;
};

// In colouring order: a later kind overwrites an earlier one.
const st_Category ST_CATEGORIES[] = {
    {SP_ATTR_TYPE_FILLET, 3, st_FilletFaces},
    {SP_ATTR_TYPE_FILLET_CORNER, 2, st_FilletCornerFace},
    {SP_ATTR_TYPE_CHAMFER, 5, st_ChamferFaces},
    {SP_ATTR_TYPE_CHAMFER_CORNER, 8, st_ChamferCornerFace},
    {SP_ATTR_TYPE_HOLE, 7, st_HoleFaces},
    {SP_ATTR_TYPE_GENERAL_THROUGH_HOLE, 6, st_ThroughHoleFaces},
    {SP_ATTR_TYPE_GENERAL_POCKET_HOLE, 6, st_PocketHoleFaces},
};

// One attribute's faces get the colour.
int st_ChangeColor(const st_Category& z, AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_ChangeColor";
    if (pzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vpzFace;
    // All faces are collected before the first one is coloured; an attribute that cannot be read
    // therefore leaves its faces untouched.
    if (!z.pfRead(pzAttr, &vpzFace))
        return ax_Fail(acName, 11, "sp_GetInfo");
    for (AX_ELEMENT* pzFace : vpzFace) {
        if (ax_SetFaceDispAttr(pzFace, ST_DISP_COLOR_ID, z.iColor) != 0)
            return ax_Fail(acName, 12, "ax_SetFaceDispAttr");
    }
    return 0;
}

// A body without attributes of the type is a success. The codes returned here only reach the log,
// since the caller tests for non-zero and returns a code of its own.
int st_ChangeColorOfOneCategory(AX_ELEMENT* pzBody, const st_Category& z)
{
    static const char* const acName = "st_ChangeColorOfOneCategory";
    if (z.pfRead == nullptr)
        return ax_Fail(acName, 21, "invalid attribute ID");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    std::vector<AX_ELEMENT*> vpzAttr;
    const int iListed = ax_GetAllAttributeTypeOwner(pzBody, z.iAttrType, &n, &apz);
    // The helper serves for attributes as well as faces, as both are lists of AX_ELEMENT pointers.
    if (!st_Take(iListed, n, apz, &vpzAttr))
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    for (AX_ELEMENT* pzAttr : vpzAttr) {
        if (pzAttr != nullptr && st_ChangeColor(z, pzAttr) != 0)
            return ax_Fail(acName, 13, "fpChangeColor");
    }
    return 0;
}

int st_InitializeColor(AX_ELEMENT* pzFace)
{
    return ax_SetFaceDispAttr(pzFace, ST_DISP_COLOR_ID, ST_COLOR_NONE);
}

} // namespace

int sp_ChangeColorInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "sp_ChangeColorInBody";
    // Tested before the message, so a body skipped by the setting is not announced either.
    if (sp_GetChangeColor() == 0)
        return 0;
    ax_ShowMessageString(AX_MESSAGE_INFO, 2, acName);
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    std::vector<AX_ELEMENT*> vpzFace;
    const int iListed = ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace);
    if (!st_Take(iListed, nFace, apzFace, &vpzFace))
        return ax_Fail(acName, 11, "st_InitializeColor");
    // Clears what an earlier run left, so a face whose feature has since gone does not keep the
    // old colour.
    for (AX_ELEMENT* pzFace : vpzFace) {
        if (st_InitializeColor(pzFace) != 0)
            return ax_Fail(acName, 11, "st_InitializeColor");
    }
    // Runs in step with the table: the first row reports 21 and the third, chamfer, 23. Inserting
    // or moving a row shifts the codes of the rows after it, which the header lists.
    int iCode = 21;
    for (const st_Category& z : ST_CATEGORIES) {
        if (st_ChangeColorOfOneCategory(pzBody, z) != 0)
            return ax_Fail(acName, iCode, "st_ChangeColorOfOneCategory");
        ++iCode;
    }
    return 0;
}

// The setting is tested inside the callback, so while it is 0 the bodies are still visited but
// each returns 0 at once.
int sp_ChangeColorAll()
{
    return ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, sp_ChangeColorInBody, 0);
}
