/*
 * Keeps one default colour id per kind of B-rep element in a single text of the model and gives it
 * to elements whose own colour id is negative. The five ids are read and written together, so
 * changing one means reading them all, deleting the old note and storing a new one. The model-wide
 * pass goes from the bodies to the five kinds and then to the elements, while two further
 * functions treat a single face or surface.
 */
#include "vuq_element/conversion/ax_SetDefaultColor.h"

#include "vuq_access/element_access/body_model/ax_getcol.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_attribute/MogGetAttributeAllProperty.h"
#include "mox_attribute/MogGetElementProperty.h"
#include "mox_attribute/MogGetElmRelatedAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Reading, finding and storing share this key, so a note written by st_StoreDefaults is the one
// st_RemoveDefaults looks for.
const char* const s_acKey = "DEFAULT_COLORS";

// The slot count is tied to the five conversions in both format strings and to the slots of
// st_Slot; change them together.
enum : int { AX_NO_COLOR = -1, AX_COLOR_SLOTS = 5 };
// Eight characters per id: the largest and smallest ids that fit.
enum : long { AX_COLOR_ID_MAX = 99999999L, AX_COLOR_ID_MIN = -9999999L };

// The slot of an element type in the property's text; -1 for another type.
int st_Slot(int iElementType)
{
    // The numbers are positions in the stored text. Another order would make the texts already
    // kept in models give each kind the wrong colour.
    switch (iElementType) {
    case AX_TYPE_VOLUME:
        return 0;
    case AX_TYPE_FACE:
        return 1;
    case AX_TYPE_TSUR:
        return 2;
    case AX_TYPE_EDGE:
        return 3;
    case AX_TYPE_VERTEX:
        return 4;
    default:
        return -1;
    }
}

// Absent and Short are kept apart because the setter starts a new text when there is none, but
// refuses to replace one that it could not read in full.
enum class st_Read { Absent, Read, Failed, Short };

// The property's five ids (each -1 unless read).
st_Read st_ReadDefaults(long alColor[AX_COLOR_SLOTS])
{
    // Absent relies on this preset: the setter then stores -1 for the kinds it was not asked to
    // change. After Short the leading ids may already be overwritten.
    for (int i = 0; i < AX_COLOR_SLOTS; ++i)
        alColor[i] = AX_NO_COLOR;
    char acText[mox::MOG_ELEMENT_PROPERTY_LABEL_SIZE] = {0};
    bool bFound = false;
    // The lambda returns nothing but true, so a false result comes from the guard and means that
    // the read did not finish.
    const bool bOk = KxuLogReturn("ax_GetElementProperty", false, __FILE__, __LINE__, [&] {
        mox::MogGetElementProperty(vuq::KacElementCast::GetElementForAttrUse(ax_GetModel(), true), s_acKey, acText,
                                   &bFound);
        return true;
    });
    if (!bOk)
        return st_Read::Failed;
    if (!bFound)
        return st_Read::Absent;
    // The number of converted ids decides the result: a text with only 3 and 12 gives n = 2 and
    // therefore Short.
    const int n = mog_sscanf(acText, "%8ld%8ld%8ld%8ld%8ld", &alColor[0], &alColor[1], &alColor[2], &alColor[3],
                             &alColor[4]);
    return n == AX_COLOR_SLOTS ? st_Read::Read : st_Read::Short;
}

// Deletes every note of the model that holds the key.
bool st_RemoveDefaults()
{
    return KxuLogReturn("ax_RemoveElementProperty2", false, __FILE__, __LINE__, [&] {
        // The notes are gathered before the first deletion, so the loop runs over its own list and
        // not over the model's.
        std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> vpzNote;
        mox::MogGetElmRelatedAttribute(vuq::KacElementCast::GetElementForAttrUse(ax_GetModel(), true), mox::AX_NOTE,
                                       &vpzNote);
        for (const mox::KxmSmartPtr<mox::KxmAttribute>& pzNote : vpzNote) {
            int32_t nCount = 0;
            char** aacKey = nullptr;
            char** aacValue = nullptr;
            mox::MogGetAttributeAllProperty(pzNote, &nCount, &aacKey, &aacValue);
            bool bHolds = false;
            // The keys are compared while the array still exists; both arrays are then freed
            // before the branch, so a note that is passed over leaves no memory behind.
            for (int32_t i = 0; i < nCount && !bHolds; ++i)
                bHolds = aacKey[i] != nullptr && std::strcmp(aacKey[i], s_acKey) == 0;
            MogFreePointerArray(nCount, &aacKey);
            MogFreePointerArray(nCount, &aacValue);
            if (!bHolds)
                continue;
            // Deletion works on element handles, so the note is mapped back to one. The note goes
            // as a whole, and a failure ends the loop with the earlier notes already deleted.
            AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(pzNote);
            if (pzHandle == nullptr || ax_delatr(&pzHandle) != 0)
                return false;
        }
        return true;
    });
}

bool st_StoreDefaults(const long alColor[AX_COLOR_SLOTS])
{
    // Five fields of eight characters need 40 characters and a terminator, 41 of the 64 bytes.
    char acText[64] = {0};
    mog_sprintf(acText, "%8ld%8ld%8ld%8ld%8ld", alColor[0], alColor[1], alColor[2], alColor[3], alColor[4]);
    AX_ELEMENT* apzModel[1] = {ax_GetModel()};
    AX_ELEMENT* pzNote = nullptr;
    if (ax_CreateAttributeWithRelElm(mox::AX_NOTE, 1, apzModel, &pzNote) != 0 || pzNote == nullptr)
        return false;
    if (ax_AddAttributeProperty(pzNote, s_acKey, acText, 1) != 0) {
        // Without this a failed store would leave a new note in the model that lacks the key,
        // which st_RemoveDefaults would not find later.
        ax_delatr(&pzNote);
        return false;
    }
    return true;
}

// The walk's data: the kind and its default.
struct st_Default {
    int iElementType;
    int iColor;
};

int st_SetDefaultColorToElement(AX_ELEMENT* pzElement, int64_t lData)
{
    static const char* const acName = "st_SetDefaultColorToElement";
    // The walk carries only an integer, so lData holds the address of the st_Default on the stack
    // of st_SetDefaultColorToElementsInBody. It is valid only while that walk runs.
    const st_Default* pz = reinterpret_cast<const st_Default*>(static_cast<intptr_t>(lData));
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    const st_Default& z = *pz;
    int iOwn = AX_NO_COLOR;
    if (ax_getcol(pzElement, &iOwn) != 0)
        return ax_Fail(acName, 10, "ax_getcol");
    // Zero is a colour id like the others; only a negative one means that the element has no
    // colour.
    if (iOwn >= 0)
        return 0;
    if (ax_setcol(pzElement, z.iColor) != 0)
        return ax_Fail(acName, 11, "ax_setcol");
    return 0;
}

int st_SetDefaultColorToElementsInBody(AX_ELEMENT* pzBody, int iListType, int iElementType)
{
    static const char* const acName = "st_SetDefaultColorToElementsInBody";
    st_Default z = {iElementType, AX_NO_COLOR};
    // The default is fetched once per body and kind, not once per element, because each fetch
    // reads and parses the property again.
    if (ax_GetElementDefaultColor(iElementType, &z.iColor) != 0)
        return ax_Fail(acName, 11, "ax_GetElementDefaultColor");
    // Without a default there is nothing to give, so the walk over the elements is saved. An
    // unreadable property ends here too, since the getter reports it as -1 with result 0.
    if (z.iColor < 0)
        return 0;
    if (ax_DoForAllWithDataPB(pzBody, iListType, st_SetDefaultColorToElement, 0,
                              static_cast<int64_t>(reinterpret_cast<intptr_t>(&z)), 0, 100) != 0)
        return ax_Fail(acName, 12, "ax_DoForAllWithDataPB");
    return 0;
}

int st_SetDefaultColorInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_SetDefaultColorInBody";
    struct st_Kind {
        int iListType, iElementType, iFailCode;
    };
    // The fail code tells which kind stopped the body: 13, for example, means trimmed surfaces,
    // with volumes and faces already done and edges and vertices not reached.
    static const st_Kind s_az[] = {{AX_LIST_BODY_VOLUME, AX_TYPE_VOLUME, 11},
                                   {AX_LIST_BODY_FACE, AX_TYPE_FACE, 12},
                                   {AX_LIST_BODY_TSUR, AX_TYPE_TSUR, 13},
                                   {AX_LIST_BODY_EDGE, AX_TYPE_EDGE, 14},
                                   {AX_LIST_BODY_VERTEX, AX_TYPE_VERTEX, 15}};
    for (const st_Kind& z : s_az)
        if (st_SetDefaultColorToElementsInBody(pzBody, z.iListType, z.iElementType) != 0)
            return ax_Fail(acName, z.iFailCode, "st_SetDefaultColorToElementsInBody");
    return 0;
}

} // namespace

int ax_GetElementDefaultColor(int iElementType, int* piColorId)
{
    static const char* const acName = "ax_GetElementDefaultColor";
    if (piColorId == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *piColorId = AX_NO_COLOR;
    long alColor[AX_COLOR_SLOTS];
    // Failed and Short only warn and give -1, and they return before the element type is checked.
    // Read and Absent go on, and after Absent each slot still holds -1.
    switch (st_ReadDefaults(alColor)) {
    case st_Read::Failed:
        ax_Warn(acName, 0, "ax_GetElementProperty");
        return 0;
    case st_Read::Short:
        ax_Warn(acName, 0, "mog_sscanf");
        return 0;
    default:
        break;
    }
    const int iSlot = st_Slot(iElementType);
    if (iSlot < 0)
        return ax_Fail(acName, 2, "Invalid element type");
    *piColorId = static_cast<int>(alColor[iSlot]);
    return 0;
}

int ax_SetElementDefaultColor(int iElementType, int iColorId)
{
    static const char* const acName = "ax_SetElementDefaultColor";
    const int iSlot = st_Slot(iElementType);
    if (iSlot < 0)
        return ax_Fail(acName, 1, "Invalid element type");
    // A wider id would run into its neighbour's field and be read back wrong.
    if (iColorId > AX_COLOR_ID_MAX || iColorId < AX_COLOR_ID_MIN)
        return ax_Fail(acName, 2, "Invalid color id");
    long alColor[AX_COLOR_SLOTS];
    // Only a text that was read in full is removed. The two failures return before anything in the
    // model has changed.
    switch (st_ReadDefaults(alColor)) {
    case st_Read::Failed:
        return ax_Fail(acName, 11, "ax_GetElementProperty");
    case st_Read::Short:
        return ax_Fail(acName, 21, "mog_sscanf");
    case st_Read::Read:
        if (!st_RemoveDefaults())
            return ax_Fail(acName, 31, "ax_RemoveElementProperty2");
        break;
    case st_Read::Absent:
        break;
    }
    // With 3, 12, -1, -1, -1 stored, setting the edge default to 7 replaces slot 3 and stores 3,
    // 12, -1, 7, -1.
    alColor[iSlot] = iColorId;
    if (!st_StoreDefaults(alColor))
        return ax_Fail(acName, 41, "ax_SetElementProperty");
    return 0;
}

int ax_SetDefaultColor()
{
    return ax_DoForAll(ax_GetModel(), AX_LIST_MODEL_BODY, st_SetDefaultColorInBody, 0);
}

int ax_AssignDefaultColorToFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_AssignDefaultColorToFace";
    int iColor = AX_NO_COLOR;
    if (ax_GetFaceDispAttr(pzFace, AX_FACE_DISP_COLOR_ID, &iColor) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceDispAttr");
    if (iColor >= 0)
        return 0;
    // When there is no default, iColor comes back as -1 and is written as such, so the face stays
    // without colour.
    if (ax_GetElementDefaultColor(AX_TYPE_FACE, &iColor) != 0)
        return ax_Fail(acName, 12, "ax_GetElementDefaultColor");
    if (ax_SetFaceDispAttr(pzFace, AX_FACE_DISP_COLOR_ID, iColor) != 0)
        return ax_Fail(acName, 13, "ax_SetFaceDispAttr");
    return 0;
}

int ax_AssignDefaultColorToSurface(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "ax_AssignDefaultColorToSurface";
    AX_ELEMENT* pzSurface = nullptr;
    // The trimmed surface only leads to the surface that carries the colour item; a null surface
    // counts as not found, even with result 0.
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurSurface");
    int iColor = AX_NO_COLOR;
    if (ax_GetSurfDispAttr(pzSurface, AX_SURF_DISP_COLOR_ID, &iColor) != 0)
        return ax_Fail(acName, 12, "ax_GetSurfDispAttr");
    if (iColor >= 0)
        return 0;
    if (ax_GetElementDefaultColor(AX_TYPE_TSUR, &iColor) != 0)
        return ax_Fail(acName, 13, "ax_GetElementDefaultColor");
    if (ax_SetSurfDispAttr(pzSurface, AX_SURF_DISP_COLOR_ID, iColor) != 0)
        return ax_Fail(acName, 14, "ax_SetSurfDispAttr");
    return 0;
}
