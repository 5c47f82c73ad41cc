/*
 * Creates, reads and changes feature groups: attributes of type AX_ATTR_FEATURE_GROUP whose
 * related elements are the children and whose text properties hold type, name and four display
 * rows. A colour is stored twice, as a material colour under a "$FeatureGroup/" key and as a
 * colour id in a legacy row; s_azSlot ties the two together. Colour readers ask the material
 * colour first and fall back on the row, so writers must update both or an old value comes back.
 * Functions built on legacy calls return numbered codes through ax_Fail, while the others raise
 * inside a guard that is given 99 as its failure code.
 */
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_HandleAttributeMaterialColor.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_attribute/MogAddAttributeProperty.h"
#include "mox_attribute/MogAttachAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// 99 is the code handed to the guards. -1 is an ordinary answer of the text getters, "no such
// property", so a caller that only tests for non-zero takes an absent text for a failure.
enum : int { AX_RC_INTERNAL = 99, AX_RC_ABSENT = -1 };
// A property text is kept as one line.
enum : int { AX_STORE_ONE_LINE = 1 };

const char* const s_acTypeKey = "FE_TYPE";
const char* const s_acNameKey = "FE_NAME";

// ---- The display rows and the colour slots ----

enum st_Row : int { ROW_GEN, ROW_FILL, ROW_CRV, ROW_PNT, ROW_COUNT };
// The widest row, FE_DISP_FILL, has five fields. The arrays that st_ParseFields fills have this
// size, so a wider row needs a larger value here and one more -1 in the two lists of unset fields.
enum : int { AX_MAX_FIELDS = 5 };

// nField bounds the field index and fixes how many numbers a stored text must have. The table is
// indexed by st_Row, so its rows must stay in the order of that enum.
struct st_RowDef {
    const char* acKey;
    int nField;
    const char* acReader; // name of its legacy field reader and writer
    const char* acWriter;
};

// In the order a new group writes them.
const st_RowDef s_azRow[ROW_COUNT] = {
    {"FE_DISP_GEN", 3, "ax_GetFeatureGroupGeneralDispAttr", "ax_SetFeatureGroupGeneralDispAttr"},
    {"FE_DISP_FILL", 5, "st_GetFeatureGroupFillDispAttr", "st_SetFeatureGroupFillDispAttr"},
    {"FE_DISP_CRV", 3, "st_GetFeatureGroupCrvDispAttr", "st_SetFeatureGroupCrvDispAttr"},
    {"FE_DISP_PNT", 2, "st_GetFeatureGroupPntDispAttr", "st_SetFeatureGroupPntDispAttr"},
};

// These values index s_azSlot, so both must keep the same order.
enum st_SlotId : int { SLOT_CRV, SLOT_FILL, SLOT_FILL_CRV, SLOT_PNT, SLOT_COUNT };

// A colour slot: its material colour, the legacy row and field of its
// colour id, and (fill only) of its transparency.
struct st_Slot {
    // Key of the material colour in the object model. It is separate from the FE_DISP key of the
    // row that eRow points to.
    const char* acKey;
    st_Row eRow;
    int iIdField;
    int iTransparencyField; // -1: none
};

// Two slots share the fill row: fields 0 and 1 are the fill colour's id and transparency, field 4
// is the id of the fill curve colour. Fields without a slot, such as 2 and 3 of that row, exist in
// the legacy text alone.
const st_Slot s_azSlot[SLOT_COUNT] = {
    {"$FeatureGroup/$CrvColor", ROW_CRV, 2, -1},
    {"$FeatureGroup/$FillColor", ROW_FILL, 0, 1},
    {"$FeatureGroup/$FillCrvColor", ROW_FILL, 4, -1},
    {"$FeatureGroup/$PntColor", ROW_PNT, 1, -1},
};

// ---- Small holders ----

// Texts of a legacy property, freed on every way out.
struct st_Texts {
    int n = 0;
    char** aac = nullptr;
    // n goes in by value and keeps its old count after the call, so code that frees the texts
    // early must set it to 0 itself.
    ~st_Texts() { ax_FreePointerArray(n, reinterpret_cast<void***>(&aac)); }
};

// An array from ax_calloc, freed on every way out unless taken.
template <class T>
struct st_Array {
    // The holder owns the array. It must not be copied, as both copies would free the same memory.
    T* ap = nullptr;
    ~st_Array()
    {
        void* pv = ap;
        ax_free(&pv);
    }
    // Passes ownership to the caller, who frees the array with ax_free. Clearing ap leaves the
    // destructor a null pointer.
    T* Take()
    {
        T* p = ap;
        ap = nullptr;
        return p;
    }
};

// Null means either no memory or n of 0, so callers must deal with an empty list before they call;
// otherwise it would be reported as a failed allocation.
template <class T>
T* st_Allocate(size_t n)
{
    void* pv = nullptr;
    if (n == 0 || ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        return nullptr;
    return static_cast<T*>(pv);
}

// A new copy of the text (ax_free), null when no memory came back.
char* st_CopyText(const std::string& str)
{
    // The size includes the terminator, so even an empty text asks for one byte and null can only
    // mean a failed allocation.
    char* ac = st_Allocate<char>(str.size() + 1);
    if (ac != nullptr)
        std::memcpy(ac, str.c_str(), str.size() + 1);
    return ac;
}

// ---- Legacy fields ----

// Reads up to nField integers as "%ld" would; the number read.
int st_ParseFields(const char* ac, int nField, int32_t* ai)
{
    // Returns how many leading numbers were good. Entries of ai from that count on keep what the
    // caller put there.
    int n = 0;
    while (ac != nullptr && n < nField) {
        char* pcEnd = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
        // end the scan too early.
        errno = 0;
        const long l = std::strtol(ac, &pcEnd, 10);
        // The first test finds that no digit was read, as at the end of the text. The range tests
        // matter where long has 64 bits: 3000000000 is a valid long but does not fit the field, so
        // the scan stops before it.
        if (pcEnd == ac || errno == ERANGE || l < INT32_MIN || l > INT32_MAX)
            break;
        ai[n++] = static_cast<int32_t>(l);
        // The next number starts where this one ended; strtol skips the blanks between them. "
        // 3      -1" gives 3, then -1.
        ac = pcEnd;
    }
    return n;
}

// Writes each field right-aligned in eight columns, the form st_ParseFields reads back. {3, -1,
// -1} becomes "       3      -1      -1", 24 characters.
std::string st_FormatFields(const int32_t* ai, int nField)
{
    std::string str;
    for (int i = 0; i < nField; ++i) {
        // The longest value, -2147483648, takes 11 characters and the terminator, so 16 bytes are
        // enough.
        char ac[16] = {0};
        std::snprintf(ac, sizeof ac, "%8" PRId32, ai[i]);
        str += ac;
    }
    return str;
}

// Replaces the one text of the key in place.
bool st_ReplaceOneText(AX_ELEMENT* pzGroup, const char* acKey, const char* acText)
{
    // A raised error comes back as false, so that st_SetDispAttr can report it with its own code
    // 31 rather than let an exception through.
    return KXU_GUARD_CLEAR("st_ReplaceOneText", "MogReplaceOneLineAttributeProperty", [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzGroup);
        AX_CHECK(!pzAttr.IsNull());
        mox::MogReplaceOneLineAttributeProperty(pzAttr, acKey, acText, AX_STORE_ONE_LINE);
    });
}

// One field of a row. A row that is missing or held more than once reads
// -1.
int st_GetDispAttr(const char* acName, AX_ELEMENT* pzGroup, st_Row eRow, int iIndex, int* piValue)
{
    const st_RowDef& zRow = s_azRow[eRow];
    if (piValue == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    if (iIndex < 0 || iIndex >= zRow.nField)
        return ax_Fail(acName, 2, "Invalid index");
    st_Texts zTexts;
    if (ax_GetAttributeOneProperty(pzGroup, zRow.acKey, &zTexts.n, &zTexts.aac) != 0)
        return ax_Fail(acName, 11, "ax_GetAttributeOneProperty");
    // This is a warning and the result is 0, so a group without the row reads like one whose
    // fields are unset. A caller cannot tell the two apart by the value.
    if (zTexts.n != 1) {
        ax_Warn(acName, 12, "Invalid number of properties set");
        *piValue = -1;
        return 0;
    }
    int32_t ai[AX_MAX_FIELDS] = {0};
    // The whole row must be readable, even if the wanted field was. A fill row with only four
    // numbers fails with 13 for index 0 too.
    if (st_ParseFields(zTexts.aac[0], zRow.nField, ai) < zRow.nField)
        return ax_Fail(acName, 13, "Invalid data set");
    *piValue = ai[iIndex];
    return 0;
}

// Writes one field of a row; a missing row is added with all fields -1
// first.
int st_SetDispAttr(const char* acName, AX_ELEMENT* pzGroup, st_Row eRow, int iIndex, int iValue)
{
    const st_RowDef& zRow = s_azRow[eRow];
    if (iIndex < 0 || iIndex >= zRow.nField)
        return ax_Fail(acName, 2, "Invalid index");
    st_Texts zTexts;
    if (ax_GetAttributeOneProperty(pzGroup, zRow.acKey, &zTexts.n, &zTexts.aac) != 0)
        return ax_Fail(acName, 11, "ax_GetAttributeOneProperty");
    // With several texts under the key there is no single one to replace, so writing fails where
    // st_GetDispAttr only warns and reads -1.
    if (zTexts.n > 1)
        return ax_Fail(acName, 12, "Invalid number of properties set");
    // These values make up the new row if the group has none; otherwise the parse below overwrites
    // them.
    int32_t ai[AX_MAX_FIELDS] = {-1, -1, -1, -1, -1};
    if (zTexts.n == 0) {
        if (ax_AddAttributeProperty(pzGroup, zRow.acKey, st_FormatFields(ai, zRow.nField).c_str(), AX_STORE_ONE_LINE) != 0)
            return ax_Fail(acName, 13, "ax_AddAttributeProperty");
        // The row is read again after it was added, so that the steps below work on the stored
        // text just as they do for an existing row. The old result is released first, as the
        // second read reuses the holder.
        ax_FreePointerArray(zTexts.n, reinterpret_cast<void***>(&zTexts.aac));
        zTexts.n = 0;
        if (ax_GetAttributeOneProperty(pzGroup, zRow.acKey, &zTexts.n, &zTexts.aac) != 0)
            return ax_Fail(acName, 14, "ax_GetAttributeOneProperty");
        if (zTexts.n != 1)
            return ax_Fail(acName, 15, "Invalid number of properties set");
    }
    // Each write rewrites the whole text, so the other fields must be known first. Setting field 1
    // of the fill row {3, -1, -1, -1, -1} to 40 stores {3, 40, -1, -1, -1}.
    if (st_ParseFields(zTexts.aac[0], zRow.nField, ai) < zRow.nField)
        return ax_Fail(acName, 13, "Invalid data set");
    ai[iIndex] = iValue;
    if (!st_ReplaceOneText(pzGroup, zRow.acKey, st_FormatFields(ai, zRow.nField).c_str()))
        return ax_Fail(acName, 31, "ax_ReplaceAttributeProperty");
    return 0;
}

// The legacy field through the row's own reader name; raises on failure.
int st_LegacyField(AX_ELEMENT* pzGroup, st_Row eRow, int iIndex)
{
    int iValue = -1;
    // A missing row passes through here as -1; only a read that fails raises.
    if (st_GetDispAttr(s_azRow[eRow].acReader, pzGroup, eRow, iIndex, &iValue) != 0)
        AX_RAISE(s_azRow[eRow].acReader);
    return iValue;
}

void st_SetLegacyField(AX_ELEMENT* pzGroup, st_Row eRow, int iIndex, int iValue)
{
    if (st_SetDispAttr(s_azRow[eRow].acWriter, pzGroup, eRow, iIndex, iValue) != 0)
        AX_RAISE(s_azRow[eRow].acWriter);
}

// ---- Material colours ----

bool st_HasRgb(const mox::MogMaterialColor& z)
{
    // These are the types from which st_GetMaterialColorRgb gives a colour. With any other type in
    // the slot it reports that none was found.
    return z.nType == mox::MATERIAL_COLOR_RGB || z.nType == mox::MATERIAL_COLOR_RGBA ||
           z.nType == mox::MATERIAL_COLOR_MAT_STRENGTH || z.nType == mox::MATERIAL_COLOR_MAT_RGBA;
}

bool st_HasAlpha(const mox::MogMaterialColor& z)
{
    // A type not named here counts as having alpha, including types that st_HasRgb rejects. A new
    // type without alpha has to be excluded here.
    return z.nType != mox::MATERIAL_COLOR_RGB && z.nType != 0;
}

// The slot's material colour; false when it has none.
bool st_GetSlotColor(AX_ELEMENT* pzGroup, const st_Slot& zSlot, mox::MogMaterialColor* pzColor)
{
    int bFound = 0;
    // The return code and the found flag are separate: a failed read raises, so false from this
    // function means only that the slot is empty.
    if (ax_GetAttributeMaterialColor(pzGroup, mox::KxmPropertyKey(zSlot.acKey), pzColor, &bFound) != 0)
        AX_RAISE("ax_GetAttributeMaterialColor");
    return bFound != 0;
}

// Touches the material colour alone; the caller must bring the legacy row into line.
void st_SetSlotColor(AX_ELEMENT* pzGroup, const st_Slot& zSlot, const mox::MogMaterialColor& zColor)
{
    if (ax_SetAttributeMaterialColor(pzGroup, mox::KxmPropertyKey(zSlot.acKey), &zColor) != 0)
        AX_RAISE("ax_SetAttributeMaterialColor");
}

// The RGB colour of the id; -1 removes the slot's colour.
void st_SetSlotColorRgb(AX_ELEMENT* pzGroup, const st_Slot& zSlot, int iColorId)
{
    if (ax_SetAttributeMaterialColorRgb(pzGroup, mox::KxmPropertyKey(zSlot.acKey), iColorId) != 0)
        AX_RAISE("ax_SetAttributeMaterialColorRgb");
}

void st_SetSlotColorIdAndTransparency(AX_ELEMENT* pzGroup, const st_Slot& zSlot, int iColorId, int iTransparency)
{
    mox::MogMaterialColor zColor{};
    if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, iTransparency, &zColor) != 0)
        AX_RAISE("ax_ConvertQox2ColorIdToMaterialColor");
    st_SetSlotColor(pzGroup, zSlot, zColor);
}

int st_ColorIdOf(const mox::MogMaterialColor& zColor)
{
    int iId = -1;
    if (ax_ConvertMaterialColorToQox2ColorId(zColor, &iId) != 0)
        AX_RAISE("ax_ConvertMaterialColorToQox2ColorId");
    return iId;
}

// -1 for a colour without alpha.
int st_TransparencyOf(const mox::MogMaterialColor& zColor)
{
    // -1 is also the unset value of the legacy transparency field, so the result can be written
    // there unchanged.
    if (!st_HasAlpha(zColor))
        return -1;
    int iTransparency = -1;
    if (ax_ConvertMaterialColorToQox2Transparency(zColor, &iTransparency) != 0)
        AX_RAISE("ax_ConvertMaterialColorToQox2Transparency");
    return iTransparency;
}

// Both places have to be cleared. If only the material colour went, the readers would fall back on
// the id still in the row and the colour would return. For the fill slot fields 0 and 1 become -1,
// while field 4 belongs to another slot and stays.
void st_RemoveSlotColor(AX_ELEMENT* pzGroup, const st_Slot& zSlot)
{
    st_SetSlotColorRgb(pzGroup, zSlot, -1);
    st_SetLegacyField(pzGroup, zSlot.eRow, zSlot.iIdField, -1);
    if (zSlot.iTransparencyField >= 0)
        st_SetLegacyField(pzGroup, zSlot.eRow, zSlot.iTransparencyField, -1);
}

// The slot that mirrors a field of the row, null when the field has none.
const st_Slot* st_SlotOfField(st_Row eRow, int iIndex, bool* pbTransparency)
{
    for (const st_Slot& z : s_azSlot) {
        // Field numbers repeat from row to row, so the row must match first.
        if (z.eRow != eRow)
            continue;
        // In the fill row, index 1 finds the fill slot with the flag true and index 4 finds the
        // fill curve slot with the flag false. Index 2 finds nothing, and then the flag is not
        // written.
        if (z.iIdField == iIndex || z.iTransparencyField == iIndex) {
            *pbTransparency = z.iTransparencyField == iIndex;
            return &z;
        }
    }
    return nullptr;
}

// Reads a field of the curve, fill or point row as callers see it: from the slot's material colour
// if there is one, else from the legacy text.
int st_GetPublicDispAttr(const char* acName, AX_ELEMENT* pzGroup, st_Row eRow, int iIndex, int* piValue)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzGroup == nullptr || piValue == nullptr)
            AX_RAISE("NULL pointer");
        bool bTransparency = false;
        if (const st_Slot* pzSlot = st_SlotOfField(eRow, iIndex, &bTransparency)) {
            mox::MogMaterialColor zColor{};
            // A stored material colour wins even if the row holds another value. A fill colour of
            // type RGB therefore gives -1 for the transparency, whatever field 1 says.
            if (st_GetSlotColor(pzGroup, *pzSlot, &zColor)) {
                *piValue = bTransparency ? st_TransparencyOf(zColor) : st_ColorIdOf(zColor);
                return 0;
            }
        }
        *piValue = st_LegacyField(pzGroup, eRow, iIndex);
        return 0;
    });
}

// Writes one field and keeps the slot's material colour in step with it. For the fill colour one
// field is only half of the colour, so the other half is read first.
int st_SetPublicDispAttr(const char* acName, AX_ELEMENT* pzGroup, st_Row eRow, int iIndex, int iValue)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzGroup == nullptr)
            AX_RAISE("NULL pointer");
        bool bTransparency = false;
        if (const st_Slot* pzSlot = st_SlotOfField(eRow, iIndex, &bTransparency)) {
            // Without a transparency field the id is the whole colour, and -1 takes the colour out
            // of the slot.
            if (pzSlot->iTransparencyField < 0) {
                st_SetSlotColorRgb(pzGroup, *pzSlot, iValue);
            } else {
                // The fill colour carries its id and its transparency.
                int iOther = -1;
                const int iOtherField = bTransparency ? pzSlot->iIdField : pzSlot->iTransparencyField;
                // The other half comes through the public reader, so it is taken from the material
                // colour if there is one and not from a row that may differ.
                if (st_GetPublicDispAttr("ax_GetFeatureGroupFillDispAttr", pzGroup, eRow, iOtherField, &iOther) != 0)
                    AX_RAISE("ax_GetFeatureGroupFillDispAttr");
                // With id 3 stored and the transparency field set to 40, iOther is 3 and the
                // colour is built from id 3 and transparency 40. When the id is set, the two
                // change places.
                const int iId = bTransparency ? iOther : iValue;
                const int iTransparency = bTransparency ? iValue : iOther;
                // A transparency decides first: if it is 0 or more, the colour is built from both
                // values, even with an id of -1. With an id alone the colour is RGB and has no
                // alpha; with neither, the slot is emptied.
                if (iTransparency >= 0)
                    st_SetSlotColorIdAndTransparency(pzGroup, *pzSlot, iId, iTransparency);
                else if (iId >= 0)
                    st_SetSlotColorRgb(pzGroup, *pzSlot, iId);
                else
                    st_RemoveSlotColor(pzGroup, *pzSlot);
            }
        }
        // Runs for each field, with or without a slot. For a field without one, such as field 2 of
        // the fill row, this is the only place where the value is stored.
        st_SetLegacyField(pzGroup, eRow, iIndex, iValue);
        return 0;
    });
}

// Gives the stored material colour as it is, or builds one from the legacy fields. The caller's
// colour is written only when one is found.
int st_GetMaterialColor(const char* acName, AX_ELEMENT* pzGroup, st_SlotId eSlot, mox::MogMaterialColor* pzColor,
                        int* pbFound)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzGroup == nullptr || pzColor == nullptr || pbFound == nullptr)
            AX_RAISE("NULL pointer");
        const st_Slot& zSlot = s_azSlot[eSlot];
        mox::MogMaterialColor zColor{};
        if (st_GetSlotColor(pzGroup, zSlot, &zColor)) {
            *pzColor = zColor;
            *pbFound = 1;
            return 0;
        }
        // Reached when the slot is empty, as in a group that has only legacy values.
        const int iId = st_LegacyField(pzGroup, zSlot.eRow, zSlot.iIdField);
        const int iTransparency =
            zSlot.iTransparencyField >= 0 ? st_LegacyField(pzGroup, zSlot.eRow, zSlot.iTransparencyField) : -1;
        // A slot without a transparency field has -1 here, so its id alone decides. The fill slot
        // counts as set if either field is.
        if (iId < 0 && iTransparency < 0) {
            *pbFound = 0;
            return 0;
        }
        // Fill fields 3 and -1 give the RGB colour of id 3, without alpha. Fields 3 and 40 give a
        // colour with both parts.
        if (iTransparency < 0) {
            if (ax_ConvertQox2ColorIdToMaterialColorRgb(iId, &zColor) != 0)
                AX_RAISE("ax_ConvertQox2ColorIdToMaterialColorRgb");
        } else if (ax_ConvertQox2ColorIdToMaterialColor(iId, iTransparency, &zColor) != 0) {
            AX_RAISE("ax_ConvertQox2ColorIdToMaterialColor");
        }
        *pzColor = zColor;
        *pbFound = 1;
        return 0;
    });
}

// Stores the colour in full in the slot and its id, for the fill slot also its transparency, in
// the legacy row.
int st_SetMaterialColor(const char* acName, AX_ELEMENT* pzGroup, st_SlotId eSlot, const mox::MogMaterialColor* pzColor)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzGroup == nullptr || pzColor == nullptr)
            AX_RAISE("NULL pointer");
        const st_Slot& zSlot = s_azSlot[eSlot];
        // Both fields are worked out before anything is written.
        const int iId = st_ColorIdOf(*pzColor);
        // For the other three slots an alpha is kept in the material colour alone, because their
        // rows have no field for it.
        const int iTransparency = zSlot.iTransparencyField >= 0 ? st_TransparencyOf(*pzColor) : -1;
        st_SetSlotColor(pzGroup, zSlot, *pzColor);
        st_SetLegacyField(pzGroup, zSlot.eRow, zSlot.iIdField, iId);
        if (zSlot.iTransparencyField >= 0)
            st_SetLegacyField(pzGroup, zSlot.eRow, zSlot.iTransparencyField, iTransparency);
        return 0;
    });
}

// Looks in the same two places as st_GetMaterialColor but gives three numbers and leaves out
// transparency.
int st_GetMaterialColorRgb(const char* acName, AX_ELEMENT* pzGroup, st_SlotId eSlot, double adRgb[3], int* pbFound)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzGroup == nullptr || adRgb == nullptr || pbFound == nullptr)
            AX_RAISE("NULL pointer");
        const st_Slot& zSlot = s_azSlot[eSlot];
        mox::MogMaterialColor zColor{};
        if (st_GetSlotColor(pzGroup, zSlot, &zColor)) {
            // A colour in the slot settles the matter even if it has no RGB: the legacy id is not
            // tried, as it would give a colour other than the stored one.
            if (!st_HasRgb(zColor)) {
                *pbFound = 0;
                return 0;
            }
        } else {
            const int iId = st_LegacyField(pzGroup, zSlot.eRow, zSlot.iIdField);
            // A fill row with id -1 and a transparency of 40 has no RGB colour here, while
            // st_GetMaterialColor does find a colour for it.
            if (iId < 0) {
                *pbFound = 0;
                return 0;
            }
            if (ax_ConvertQox2ColorIdToMaterialColorRgb(iId, &zColor) != 0)
                AX_RAISE("ax_ConvertQox2ColorIdToMaterialColorRgb");
        }
        double ad[3] = {0.0, 0.0, 0.0};
        if (ax_ConvertMaterialColorToRgb(zColor, ad) != 0)
            AX_RAISE("ax_ConvertMaterialColorToRgb");
        // The conversion goes to a local array first, so a failure leaves the caller's numbers
        // alone. The size is taken from ad, because adRgb is a parameter and therefore a pointer.
        std::memcpy(adRgb, ad, sizeof ad);
        *pbFound = 1;
        return 0;
    });
}

int st_RemoveMaterialColor(const char* acName, AX_ELEMENT* pzGroup, st_SlotId eSlot)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzGroup == nullptr)
            AX_RAISE("NULL pointer");
        // The legacy writer adds a row that is missing, so a removal can leave a group with a new
        // row of -1 fields.
        st_RemoveSlotColor(pzGroup, s_azSlot[eSlot]);
        return 0;
    });
}

// ---- Creation ----

// The six legacy properties of a new group, in order; the code of the
// first that cannot be added.
int st_SetDisplayAttributesToFeatureGroup(AX_ELEMENT* pzGroup, int iType, const char* acName)
{
    static const char* const acFunction = "st_SetDisplayAttributesToFeatureGroup";
    const int32_t iType32 = iType;
    if (ax_AddAttributeProperty(pzGroup, s_acTypeKey, st_FormatFields(&iType32, 1).c_str(), AX_STORE_ONE_LINE) != 0)
        return ax_Fail(acFunction, 21, "ax_AddAttributeProperty");
    // A null name is stored as an empty text, so that the key is asked for in either case; codes
    // 22 and 23 tell whether a name was given.
    if (ax_AddAttributeProperty(pzGroup, s_acNameKey, acName != nullptr ? acName : "", AX_STORE_ONE_LINE) != 0)
        return ax_Fail(acFunction, acName != nullptr ? 23 : 22, "ax_AddAttributeProperty");
    static const int32_t s_aiUnset[AX_MAX_FIELDS] = {-1, -1, -1, -1, -1};
    // Code 31 stands for the general row and 32 for any of the other three. Each row takes its
    // first nField values from the list, so the point row becomes "      -1      -1".
    for (int i = 0; i < ROW_COUNT; ++i) {
        const st_RowDef& zRow = s_azRow[i];
        if (ax_AddAttributeProperty(pzGroup, zRow.acKey, st_FormatFields(s_aiUnset, zRow.nField).c_str(),
                                    AX_STORE_ONE_LINE) != 0)
            return ax_Fail(acFunction, i == ROW_GEN ? 31 : 32, "ax_AddAttributeProperty");
    }
    return 0;
}

// ax_GetFeatureGroupChildren leaves out elements of other types. Attributes are allowed because a
// group is itself an attribute and can be a member of another group.
bool st_IsGroupMemberType(int iType)
{
    switch (iType) {
    case AX_TYPE_VERTEX:
    case AX_TYPE_EDGE:
    case AX_TYPE_TSUR:
    case AX_TYPE_FACE:
    case AX_TYPE_VOLUME:
    case AX_TYPE_ATTRIBUTE:
        return true;
    default:
        return false;
    }
}

// The attributes of a group in raising form; an attribute of another type
// is refused.
mox::KxmSmartPtr<mox::KxmAttribute> st_GroupAttribute(AX_ELEMENT* pzGroup)
{
    const mox::KxmSmartPtr<mox::KxmAttribute> pzElemAttr = vuq::KelElementCast::GetQox3Attribute(pzGroup);
    AX_CHECK(!pzElemAttr.IsNull());
    return pzElemAttr;
}

// Returns a new copy that the caller frees with ax_free. If the property is absent the result is
// -1 and pacText is not written.
int st_GetFeatureGroupTextProp(const char* acName, AX_ELEMENT* pzGroup, char** pacText, const char* acKey)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzGroup == nullptr || pacText == nullptr)
            AX_RAISE("NULL pointer");
        std::string str;
        if (!st_GroupAttribute(pzGroup)->GetTextProperty(mox::KxmPropertyKey(acKey), &str))
            return static_cast<int>(AX_RC_ABSENT);
        char* ac = st_CopyText(str);
        if (ac == nullptr)
            AX_RAISE("ax_calloc");
        *pacText = ac;
        return 0;
    });
}

// A null text removes the property, after which the getter returns -1. An empty text is passed on
// as a value.
int st_SetFeatureGroupTextProp(const char* acName, AX_ELEMENT* pzGroup, const char* acText, const char* acKey)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzGroup == nullptr)
            AX_RAISE("NULL pointer");
        const mox::KxmSmartPtr<mox::KxmAttribute> pzElemAttr = st_GroupAttribute(pzGroup);
        if (acText != nullptr)
            pzElemAttr->SetTextProperty(mox::KxmPropertyKey(acKey), acText);
        else
            pzElemAttr->RemoveProperty(mox::KxmPropertyKey(acKey));
        return 0;
    });
}

// Hands out n legacy handles of object-model attributes as a new array.
void st_HandOutGroups(mox::KxmAttribute** apzAttr, int n, int* pnGroup, AX_ELEMENT*** papzGroup)
{
    *pnGroup = n;
    // A null papzGroup asks for the count alone.
    if (papzGroup == nullptr)
        return;
    *papzGroup = nullptr;
    // No groups means a null array. The test must come before the allocation, which also returns
    // null for a size of 0.
    if (n <= 0)
        return;
    // The holder frees the new array if a conversion in the loop raises; the caller gets it only
    // when it is complete.
    st_Array<AX_ELEMENT*> zOut;
    zOut.ap = st_Allocate<AX_ELEMENT*>(static_cast<size_t>(n));
    if (zOut.ap == nullptr)
        AX_RAISE("ax_calloc");
    for (int i = 0; i < n; ++i)
        zOut.ap[i] = vuq::KelElementCast::GetQox2Attribute(mox::KxmSmartPtr<mox::KxmAttribute>(apzAttr[i]));
    *papzGroup = zOut.Take();
}

} // namespace

// ---- Creation and structure ----

int ax_CreateFeatureGroup(int iId, AX_ELEMENT* pzOwner, int iType, int nChild, AX_ELEMENT** apzChild,
                          const char* acName, AX_ELEMENT** ppzGroup)
{
    static const char* const acFunction = "ax_CreateFeatureGroup";
    // A negative id asks for the next free one: if the highest id of the owner is 12, the group
    // gets 13.
    if (iId < 0) {
        int iMaxId = 0;
        if (ax_MaxAttrIdOwner(pzOwner, &iMaxId) != 0)
            return ax_Fail(acFunction, 2, "ax_MaxAttrIdOwner");
        iId = iMaxId + 1;
    }
    // A null array is accepted only with a count of 0. The test comes before the group is created,
    // so there is nothing to undo.
    if (apzChild == nullptr && nChild != 0)
        return ax_Fail(acFunction, 1, "Invalid child elements");
    AX_ELEMENT* pzGroup = nullptr;
    if (ax_CreateAttribute(iId, AX_ATTR_FEATURE_GROUP, pzOwner, &pzGroup) != 0 || pzGroup == nullptr)
        return ax_Fail(acFunction, 3, "ax_CreateAttribute");
    for (int i = 0; i < nChild; ++i) {
        if (ax_AttachAttribute(apzChild[i], pzGroup) != 0) {
            // A child that cannot be attached ends the creation, and the group is deleted again.
            // ppzGroup has not been written at this point.
            ax_delatr(&pzGroup);
            return ax_Fail(acFunction, 11, "ax_AttachAttribute");
        }
    }
    // A group whose properties could not all be written stays, so that the
    // caller sees what was made; the code tells which property failed.
    const int iRc = st_SetDisplayAttributesToFeatureGroup(pzGroup, iType, acName);
    // Handed out before iRc is tested. With codes 21 to 32 the caller therefore holds a group and
    // has to delete it if it is not wanted; with 1, 2, 3 and 11 the pointer is left as it was.
    if (ppzGroup != nullptr)
        *ppzGroup = pzGroup;
    if (iRc != 0)
        return ax_Fail(acFunction, iRc, "st_SetDisplayAttributesToFeatureGroup");
    return 0;
}

// Lists the children in two arrays of equal length, types and elements, that belong together by
// index. The list is read twice, first for its length and then for its entries.
int ax_GetFeatureGroupChildren(AX_ELEMENT* pzGroup, int* pnChild, char** pacType, AX_ELEMENT*** papzChild)
{
    static const char* const acName = "ax_GetFeatureGroupChildren";
    if (pnChild == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    int nUse = 0;
    if (ax_GetAllElement(pzGroup, AX_LIST_ATTRIBUTE_RELELEM, &nUse, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    // From here on the outputs are null and 0, so a later failure leaves no stale pointers with
    // the caller. Codes 1 and 2 return before this.
    if (pacType != nullptr)
        *pacType = nullptr;
    if (papzChild != nullptr)
        *papzChild = nullptr;
    *pnChild = 0;
    if (nUse <= 0)
        return 0;
    // nUse is the upper bound: entries that are skipped leave the end of both arrays unused, and
    // the count returned is the smaller number.
    st_Array<char> zType;
    zType.ap = st_Allocate<char>(static_cast<size_t>(nUse));
    if (zType.ap == nullptr)
        return ax_Fail(acName, 3, "ax_calloc");
    st_Array<AX_ELEMENT*> zChild;
    zChild.ap = st_Allocate<AX_ELEMENT*>(static_cast<size_t>(nUse));
    if (zChild.ap == nullptr)
        return ax_Fail(acName, 4, "ax_calloc");
    // The entries are uses, not elements; ax_GetAtuElement leads from each to its element.
    st_Array<AX_ELEMENT*> zUse;
    int nRead = 0;
    if (ax_GetAllElement(pzGroup, AX_LIST_ATTRIBUTE_RELELEM, &nRead, &zUse.ap) != 0)
        return ax_Fail(acName, 5, "ax_GetAllElement");
    int n = 0;
    // The list cannot have grown in between; the arrays bound the walk.
    for (int i = 0; i < nRead && n < nUse; ++i) {
        AX_ELEMENT* pzElement = nullptr;
        char cType = 0;
        // An entry that leads nowhere is left out with a warning, so one broken link does not hide
        // the other children.
        if (ax_GetAtuElement(zUse.ap[i], &pzElement) != 0 || pzElement == nullptr) {
            ax_Warn("st_GetFeatureGroupChild", 1, "ax_GetAtuElement");
            continue;
        }
        if (ax_GetElementType(pzElement, &cType) != 0) {
            ax_Warn("st_GetFeatureGroupChild", 2, "ax_GetElementType");
            continue;
        }
        // The cast matters where char is signed: a type code above 127 would turn negative and
        // match no case.
        if (!st_IsGroupMemberType(static_cast<unsigned char>(cType))) {
            ax_Warn("st_GetFeatureGroupChild", 3, "Invalid element type for group member");
            continue;
        }
        zType.ap[n] = cType;
        zChild.ap[n] = pzElement;
        ++n;
    }
    *pnChild = n;
    // Each array goes out only if it was asked for, otherwise its holder frees it. If all entries
    // were skipped the count is 0 but the arrays are not null, so the caller has to free them by
    // pointer and not by count.
    if (pacType != nullptr)
        *pacType = zType.Take();
    if (papzChild != nullptr)
        *papzChild = zChild.Take();
    return 0;
}

int ax_GetAllTopFeatureGroup(AX_ELEMENT* pzOwner, int* pnGroup, AX_ELEMENT*** papzGroup)
{
    return KXU_GUARD_RC("ax_GetAllTopFeatureGroup", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzOwner == nullptr)
            AX_RAISE("puOwner.pVoid != 0");
        // The search itself works on object-model owners, so the legacy handle is converted first
        // and the rest is left to q3_GetAllTopFeatureGroup, which also refuses a null pnGroup.
        mox::KxmSmartPtr<mox::KxmElementOwner> pzQox3Owner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzOwner, &pzQox3Owner) != 0 || pzQox3Owner.IsNull())
            AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
        if (q3_GetAllTopFeatureGroup(pzQox3Owner.Get(), pnGroup, papzGroup) != 0)
            AX_RAISE("q3_GetAllTopFeatureGroup");
        return 0;
    });
}

int ax_GetElementParentFeatureGroup(AX_ELEMENT* pzElement, int* pnGroup, AX_ELEMENT*** papzGroup)
{
    // The count may be more than one, as an element can belong to several groups. The code of the
    // inner call is returned unchanged.
    const int iRc = ax_GetElmRelatedAttribute(pzElement, AX_ATTR_FEATURE_GROUP, pnGroup, papzGroup);
    if (iRc != 0)
        return ax_Fail("ax_GetElementParentFeatureGroup", iRc, "ax_GetElmRelatedAttribute");
    return 0;
}

// Object-model counterpart of ax_CreateFeatureGroup. The caller gives no id, failures share the
// guard's code, and ppzGroup is written only when all properties were added.
int q3_CreateFeatureGroup(mox::KxmElementOwner* pzOwner, int iType, int nChild, mox::KxmObject** apzChild,
                          const char* acName, AX_ELEMENT** ppzGroup)
{
    return KXU_GUARD_RC("q3_CreateFeatureGroup", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzOwner != 0);
        if (apzChild == nullptr && nChild != 0)
            AX_RAISE("Invalid child elements");
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        AX_CHECK(!pzAttr.IsNull());
        pzAttr->SetAttributeType(AX_ATTR_FEATURE_GROUP);
        for (int i = 0; i < nChild; ++i) {
            mox::KxmSmartPtr<mox::KxmElement> pzChild;
            // The cast leaves pzChild null for an object that is not an element, just as a null
            // entry does.
            if (apzChild[i] != nullptr)
                mox::KxmSmartPtr<mox::KxmObject>(apzChild[i]).DynamicCast(pzChild);
            int32_t bNotExist = 0;
            int32_t bLinked = 0;
            if (!pzChild.IsNull())
                mox::MogAttachAttribute(pzChild, pzAttr, &bNotExist, &bLinked);
            // A child that is no element and either flag set by MogAttachAttribute end the same
            // way: one bad child fails the whole call.
            if (pzChild.IsNull() || bNotExist || bLinked)
                AX_RAISE("MogAttachAttribute");
        }
        AX_ELEMENT* pzGroup = vuq::KelElementCast::GetQox2Attribute(pzAttr);
        if (st_SetDisplayAttributesToFeatureGroup(pzGroup, iType, acName) != 0)
            AX_RAISE("st_SetDisplayAttributesToFeatureGroup");
        if (ppzGroup != nullptr)
            *ppzGroup = pzGroup;
        return 0;
    });
}

// A top group is one that is a member of no other feature group. All groups of the owner are
// listed and those with a parent are dropped.
int q3_GetAllTopFeatureGroup(mox::KxmElementOwner* pzOwner, int* pnGroup, AX_ELEMENT*** papzGroup)
{
    return KXU_GUARD_RC("q3_GetAllTopFeatureGroup", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzOwner != 0);
        AX_CHECK(pnGroup != 0);
        st_Array<AX_ELEMENT*> zAll;
        int n = 0;
        if (q3_GetAllAttributeTypeInOwner(mox::KxmSmartPtr<mox::KxmElementOwner>(pzOwner), AX_ATTR_FEATURE_GROUP, &n,
                                          &zAll.ap) != 0)
            AX_RAISE("q3_GetAllAttributeTypeInOwner");
        int nTop = 0;
        for (int i = 0; i < n && zAll.ap != nullptr; ++i) {
            int nParent = 0;
            // Null for the array asks for the number of parents alone, so there is nothing to free
            // in the loop.
            if (ax_GetElementParentFeatureGroup(zAll.ap[i], &nParent, nullptr) != 0)
                AX_RAISE("ax_GetElementParentFeatureGroup");
            // The kept handles move to the front of the same array. nTop is at most i, so no
            // unread entry is overwritten: with the second of three groups inside the first,
            // entries 0 and 2 end up at 0 and 1.
            if (nParent == 0)
                zAll.ap[nTop++] = zAll.ap[i];
        }
        *pnGroup = nTop;
        // The array handed out still has its first size, with old entries behind nTop, so the
        // count must be respected. Without a top group the caller gets null and the holder frees
        // the list.
        if (papzGroup != nullptr)
            *papzGroup = nTop > 0 ? zAll.Take() : nullptr;
        return 0;
    });
}

int q3_GetElementParentFeatureGroup(mox::KxmElement* pzElement, int* pnGroup, AX_ELEMENT*** papzGroup)
{
    return KXU_GUARD_RC("q3_GetElementParentFeatureGroup", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pnGroup != 0);
        AX_CHECK(pzElement != 0);
        // Holds object-model pointers and is freed here; the caller receives a second array with
        // the legacy handles.
        st_Array<mox::KxmAttribute*> zAttr;
        int n = 0;
        if (q3_GetElementAllRelatedAttributeOfTypeOfKey(pzElement, "$RelElem", AX_ATTR_FEATURE_GROUP, &n, &zAttr.ap) !=
            0)
            AX_RAISE("q3_GetElementAllRelatedAttributeOfTypeOfKey");
        st_HandOutGroups(zAttr.ap, n, pnGroup, papzGroup);
        return 0;
    });
}

// Gives the children as object-model elements. They are not filtered by type here, so the count
// can be higher than that of ax_GetFeatureGroupChildren.
int q3_GetFeatureGroupChildren(AX_ELEMENT* pzGroup, int* pnChild, mox::KxmElement*** papzChild)
{
    return KXU_GUARD_RC("q3_GetFeatureGroupChildren", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pnChild != 0);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = st_GroupAttribute(pzGroup);
        st_Array<mox::KxmElement*> zChild;
        int n = 0;
        const int iRc = q3_GetAttributeElementProperty(pzAttr.Get(), "$RelElem", &n, &zChild.ap);
        // Only a positive code is a failure. A negative one is taken as a group without children:
        // the count is 0 and the array null.
        if (iRc > 0)
            AX_RAISE("q3_GetAttributeElementProperty");
        if (iRc < 0)
            n = 0;
        *pnChild = n;
        if (papzChild != nullptr)
            *papzChild = n > 0 ? zChild.Take() : nullptr;
        return 0;
    });
}

// ---- Name, type and texts ----

int ax_GetFeatureGroupType(AX_ELEMENT* pzGroup, int* piType)
{
    static const char* const acName = "ax_GetFeatureGroupType";
    if (piType == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    st_Texts zTexts;
    if (ax_GetAttributeOneProperty(pzGroup, s_acTypeKey, &zTexts.n, &zTexts.aac) != 0)
        return ax_Fail(acName, 11, "ax_GetAttributeOneProperty");
    // A missing type is an error here, unlike a missing display row, which reads as -1.
    if (zTexts.n != 1 || zTexts.aac == nullptr)
        return ax_Fail(acName, 12, "Invalid number of properties set");
    int32_t iType = 0;
    // The type is stored as a single field, so 7 is kept as "       7". It is read into a local,
    // and piType is written only if a number was found.
    if (st_ParseFields(zTexts.aac[0], 1, &iType) < 1)
        return ax_Fail(acName, 13, "Invalid data set");
    *piType = iType;
    return 0;
}

int ax_SetFeatureGroupName(AX_ELEMENT* pzGroup, const char* acName)
{
    return KXU_GUARD_RC("ax_SetFeatureGroupName", static_cast<int>(AX_RC_INTERNAL), [&] {
        int iType = 0;
        if (ax_GetAttrType(pzGroup, &iType) != 0)
            AX_RAISE("ax_GetAttrType");
        // Checked because the name key could otherwise be written to an attribute of another type.
        if (iType != AX_ATTR_FEATURE_GROUP)
            AX_RAISE("invalid type");
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = st_GroupAttribute(pzGroup);
        // A null name becomes an empty text and the key stays, whereas a null layer text removes
        // its property.
        mox::MogReplaceOneLineAttributeProperty(pzAttr, s_acNameKey, acName != nullptr ? acName : "",
                                                AX_STORE_ONE_LINE);
        return 0;
    });
}

// Creation does not write this text or the user-defined type name, so both getters return -1 until
// a value has been set.
int ax_GetFeatureGroupLayerText(AX_ELEMENT* pzGroup, char** pacText)
{
    return st_GetFeatureGroupTextProp("ax_GetFeatureGroupLayerText", pzGroup, pacText, "$LayerText");
}

int ax_SetFeatureGroupLayerText(AX_ELEMENT* pzGroup, const char* acText)
{
    return st_SetFeatureGroupTextProp("ax_SetFeatureGroupLayerText", pzGroup, acText, "$LayerText");
}

int ax_GetFeatureGroupUserDefinedTypeName(AX_ELEMENT* pzGroup, char** pacText)
{
    return st_GetFeatureGroupTextProp("ax_GetFeatureGroupUserDefinedTypeName", pzGroup, pacText,
                                      "$UserDefinedTypeName");
}

int ax_SetFeatureGroupUserDefinedTypeName(AX_ELEMENT* pzGroup, const char* acText)
{
    return st_SetFeatureGroupTextProp("ax_SetFeatureGroupUserDefinedTypeName", pzGroup, acText,
                                      "$UserDefinedTypeName");
}

// ---- Display fields ----

int ax_GetFeatureGroupGeneralDispAttr(AX_ELEMENT* pzGroup, int iIndex, int* piValue)
{
    // No colour slot belongs to the general row, so the legacy reader is called directly and its
    // own codes, 1 to 13, reach the caller in place of 99.
    return st_GetDispAttr("ax_GetFeatureGroupGeneralDispAttr", pzGroup, ROW_GEN, iIndex, piValue);
}

int ax_SetFeatureGroupGeneralDispAttr(AX_ELEMENT* pzGroup, int iIndex, int iValue)
{
    // Writes the legacy text alone, for the same reason; a missing row is added on the way.
    return st_SetDispAttr("ax_SetFeatureGroupGeneralDispAttr", pzGroup, ROW_GEN, iIndex, iValue);
}

// Makes the reader and writer of one row. #Kind puts the name into the text given to the guard, so
// it must match the name built with ##.
#define AX_FEATURE_GROUP_ROW(Kind, eRow)                                                                        \
    int ax_GetFeatureGroup##Kind##DispAttr(AX_ELEMENT* pzGroup, int iIndex, int* piValue)                       \
    {                                                                                                           \
        return st_GetPublicDispAttr("ax_GetFeatureGroup" #Kind "DispAttr", pzGroup, eRow, iIndex, piValue);     \
    }                                                                                                           \
    int ax_SetFeatureGroup##Kind##DispAttr(AX_ELEMENT* pzGroup, int iIndex, int iValue)                         \
    {                                                                                                           \
        return st_SetPublicDispAttr("ax_SetFeatureGroup" #Kind "DispAttr", pzGroup, eRow, iIndex, iValue);      \
    }

// These three rows hold colour ids and need the way through the slots; the general row has its own
// pair above.
AX_FEATURE_GROUP_ROW(Crv, ROW_CRV)
AX_FEATURE_GROUP_ROW(Fill, ROW_FILL)
AX_FEATURE_GROUP_ROW(Pnt, ROW_PNT)

#undef AX_FEATURE_GROUP_ROW

// ---- Colours ----

#define AX_FEATURE_GROUP_SLOT(Slot, eSlot)                                                                      \
    int ax_GetFeatureGroup##Slot##MaterialColor(AX_ELEMENT* pzGroup, mox::MogMaterialColor* pzColor, int* pbFound) \
    {                                                                                                           \
        return st_GetMaterialColor("ax_GetFeatureGroup" #Slot "MaterialColor", pzGroup, eSlot, pzColor, pbFound); \
    }                                                                                                           \
    int ax_SetFeatureGroup##Slot##MaterialColor(AX_ELEMENT* pzGroup, const mox::MogMaterialColor* pzColor)      \
    {                                                                                                           \
        return st_SetMaterialColor("ax_SetFeatureGroup" #Slot "MaterialColor", pzGroup, eSlot, pzColor);       \
    }                                                                                                           \
    int ax_GetFeatureGroup##Slot##MaterialColorRgb(AX_ELEMENT* pzGroup, double adRgb[3], int* pbFound)          \
    {                                                                                                           \
        return st_GetMaterialColorRgb("ax_GetFeatureGroup" #Slot "MaterialColorRgb", pzGroup, eSlot, adRgb,    \
                                      pbFound);                                                                 \
    }                                                                                                           \
    int ax_RemoveFeatureGroup##Slot##MaterialColor(AX_ELEMENT* pzGroup)                                         \
    {                                                                                                           \
        return st_RemoveMaterialColor("ax_RemoveFeatureGroup" #Slot "MaterialColor", pzGroup, eSlot);          \
    }

AX_FEATURE_GROUP_SLOT(Crv, SLOT_CRV)
AX_FEATURE_GROUP_SLOT(Fill, SLOT_FILL)
AX_FEATURE_GROUP_SLOT(FillCrv, SLOT_FILL_CRV)
AX_FEATURE_GROUP_SLOT(Pnt, SLOT_PNT)

#undef AX_FEATURE_GROUP_SLOT

int ax_GetFeatureGroupFillOpacity(AX_ELEMENT* pzGroup, double* pdOpacity, int* pbFound)
{
    return KXU_GUARD_RC("ax_GetFeatureGroupFillOpacity", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzGroup == nullptr || pdOpacity == nullptr || pbFound == nullptr)
            AX_RAISE("NULL pointer");
        const st_Slot& zSlot = s_azSlot[SLOT_FILL];
        mox::MogMaterialColor zColor{};
        // A material colour without alpha does not end the search: the legacy transparency below
        // is still asked.
        if (st_GetSlotColor(pzGroup, zSlot, &zColor) && st_HasAlpha(zColor)) {
            double dAlpha = 1.0;
            if (ax_ConvertMaterialColorToAlpha(zColor, &dAlpha) != 0)
                AX_RAISE("ax_ConvertMaterialColorToAlpha");
            *pdOpacity = dAlpha;
            *pbFound = 1;
            return 0;
        }
        // Transparency is stored in percent and opacity is returned as a fraction: 40 gives (100 -
        // 40) * 0.01 = 0.6, and 0 gives full opacity. A negative field means that nothing is set.
        const int iTransparency = st_LegacyField(pzGroup, zSlot.eRow, zSlot.iTransparencyField);
        if (iTransparency < 0) {
            *pbFound = 0;
            return 0;
        }
        *pdOpacity = (100 - iTransparency) * 0.01;
        *pbFound = 1;
        return 0;
    });
}
