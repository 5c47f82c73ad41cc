/*
 * Keeps a camera's flags, rotation and translation as formatted text in numbered data lines of its
 * attribute, and parses that text again on each read; nothing is cached in the object. Setters
 * format and overwrite a line, getters scan it and check how many numbers were found before they
 * touch the output. CreateCamera3 writes the full set of lines that the getters depend on. Active
 * flag and camera type share one line, so changing either means reading both first. The
 * valid-position flag is a separate property, and the parent folder is found through relations.
 */
#include "mox_attribute/KxmCamera.h"

#include "mox_attribute/KxmCameraFolder.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstring>
#include <string>

namespace mox {

namespace {

enum : int32_t { st_LINE_FLAGS = 0, st_LINE_ROTATION = 1, st_LINE_VECTOR = 4, st_LINE_COUNT = 5 };

const char st_acValidPositionKey[] = "$ValidPosition";
const char st_acChildrenKey[] = "$Children";

// Squeezes any non-zero input to 1: (5, 0) is written as a 1 and a 0, each right-aligned in 8
// columns. The 16 characters fit the buffer easily.
std::string st_FormatFlags(int32_t iActive, int32_t iType)
{
    char ac[32];
    mog_sprintf(ac, "%8" PRId32 "%8" PRId32, iActive != 0 ? 1 : 0, iType != 0 ? 1 : 0);
    return ac;
}

// One digit before the point and 16 after it make 17 significant digits, enough to restore a
// double exactly. The longest finite value needs 24 characters, so a width of 25 leaves a blank
// between numbers for the scan to split on. Three fields take 75 of the 96 characters.
std::string st_FormatRow(const double adRow[3])
{
    char ac[96];
    mog_sprintf(ac, "%25.16E%25.16E%25.16E", adRow[0], adRow[1], adRow[2]);
    return ac;
}

void st_SetLine(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t i, const std::string& strLine)
{
    pzAttr->SetQox2DataAt(i, KxuString(strLine, KxuString::GetCurrentCharSetMode()));
}

// The text is copied into a std::string before the local str is destroyed, so callers hold no
// pointer into it.
std::string st_GetLine(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t i)
{
    KxuString str = pzAttr->GetQox2DataAt(i);
    return str.GetString();
}

void st_ReadFlags(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* piActive, int32_t* piType)
{
    // Checked here so that the flag methods need no check of their own. The text names the member,
    // not this parameter, because it is meant for the camera's caller.
    if (pzAttr.IsNull())
        KXU_THROW("!m_pzAttribute.IsNull()");
    int32_t i0 = 0;
    int32_t i1 = 0;
    const int iRcF = mog_sscanf(st_GetLine(pzAttr, st_LINE_FLAGS).c_str(), "%" SCNd32 "%" SCNd32, &i0, &i1);
    // The outputs are written after this check, so a line with a single number fails and leaves
    // the caller's values alone.
    KXU_ASSERT(iRcF == 2);
    *piActive = i0;
    *piType = i1;
}

void st_ReadRow(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t iLine, double adRow[3])
{
    if (pzAttr.IsNull())
        KXU_THROW("!m_pzAttribute.IsNull()");
    // Scans into a local array first; if just two of three numbers are found, adRow keeps its old
    // contents.
    double ad[3] = {0, 0, 0};
    const int iRcF = mog_sscanf(st_GetLine(pzAttr, iLine).c_str(), "%lf%lf%lf", &ad[0], &ad[1], &ad[2]);
    KXU_ASSERT(iRcF == 3);
    std::memcpy(adRow, ad, sizeof ad);
}

// Takes the handle by reference because the camera's own member is released before the throw. Null
// is tested first, since reading the type needs an object.
void st_CheckCamera(KxmSmartPtr<KxmAttribute>& pzAttr)
{
    if (pzAttr.IsNull()) {
        pzAttr.Release();
        KXU_THROW("!m_pzAttribute.IsNull()");
    }
    if (pzAttr->GetAttributeType() != AX_CAMERA) {
        pzAttr.Release();
        KXU_THROW("m_pzAttribute->GetAttributeType() == AX_CAMERA");
    }
}

} // namespace

KxmCamera::KxmCamera(KxmObject* pzObject) : KxmCameraBase(pzObject)
{
    // For a null object, or one that is not an attribute, the base constructor leaves the handle
    // null, so both cases end here with the null-handle text.
    st_CheckCamera(m_pzAttribute);
}

KxmCamera::KxmCamera(const KxmSmartPtr<KxmAttribute>& pzAttribute) : KxmCameraBase(pzAttribute)
{
    st_CheckCamera(m_pzAttribute);
}

KxmCamera::~KxmCamera() = default;

KxmSmartPtr<KxmAttribute> KxmCamera::CreateCamera(const KxmModelSessionPtr& pzModel, int32_t iActiveFlag,
                                                  int32_t iCameraType, const double adRotation[3][3],
                                                  const double adTranslation[3])
{
    return KXU_GUARD("KxmCamera::CreateCamera", [&] {
        KXU_ASSERT(!pzModel.IsNull());
        // The two arrays are not checked here; CreateCamera3 does that before it creates anything.
        return CreateCamera3(pzModel->GetModelComponent(), iActiveFlag, iCameraType, adRotation, adTranslation);
    });
}

KxmSmartPtr<KxmAttribute> KxmCamera::CreateCamera3(const KxmSmartPtr<KxmElementOwner>& pzOwner3,
                                                   int32_t iActiveFlag, int32_t iCameraType,
                                                   const double adRotation[3][3], const double adTranslation[3])
{
    return KXU_GUARD("KxmCamera::CreateCamera3", [&] {
        // All arguments are checked before CreateAttribute, so a refused call leaves no unfinished
        // attribute in the owner.
        KXU_ASSERT(!pzOwner3.IsNull());
        KXU_ASSERT(adRotation != NULL);
        KXU_ASSERT(adTranslation != NULL);
        KxmSmartPtr<KxmAttribute> pzAttr = pzOwner3->CreateAttribute();
        KXU_ASSERT(!pzAttr.IsNull());
        pzAttr->SetAttributeType(AX_CAMERA);
        pzAttr->ReserveQox2Data(st_LINE_COUNT);
        // The order of this array must match the st_LINE_ indices, because the loop below uses the
        // position as the line number.
        const std::string astrLine[st_LINE_COUNT] = {st_FormatFlags(iActiveFlag, iCameraType),
                                                    st_FormatRow(adRotation[0]), st_FormatRow(adRotation[1]),
                                                    st_FormatRow(adRotation[2]), st_FormatRow(adTranslation)};
        // Room for all lines is reserved above. The size is then stepped up behind each written
        // line, from 1 after the flags to 5 after the vector.
        for (int32_t i = 0; i < st_LINE_COUNT; ++i) {
            st_SetLine(pzAttr, i, astrLine[i]);
            pzAttr->ResizeQox2Data(i + 1);
        }
        return pzAttr;
    });
}

void KxmCamera::SetActiveFlag(int32_t iFlag)
{
    KXU_GUARD("KxmCamera::SetActiveFlag", [&] {
        int32_t iActive = 0;
        int32_t iType = 0;
        // Reads both flags to keep the one that is not being set: with 1 and 1 stored,
        // SetActiveFlag(0) writes 0 and 1. A line that cannot be parsed fails here, before
        // anything is overwritten.
        st_ReadFlags(m_pzAttribute, &iActive, &iType);
        st_SetLine(m_pzAttribute, st_LINE_FLAGS, st_FormatFlags(iFlag, iType));
    });
}

void KxmCamera::GetActiveFlag(int32_t* piFlag) const
{
    KXU_GUARD("KxmCamera::GetActiveFlag", [&] {
        KXU_ASSERT(piFlag != NULL);
        int32_t iType = 0;
        st_ReadFlags(m_pzAttribute, piFlag, &iType);
    });
}

void KxmCamera::SetCameraType(int32_t iType)
{
    KXU_GUARD("KxmCamera::SetCameraType", [&] {
        int32_t iActive = 0;
        int32_t iOldType = 0;
        st_ReadFlags(m_pzAttribute, &iActive, &iOldType);
        // The type is reduced to 0 or 1 as well, so SetCameraType(7) reads back as 1.
        st_SetLine(m_pzAttribute, st_LINE_FLAGS, st_FormatFlags(iActive, iType));
    });
}

void KxmCamera::GetCameraType(int32_t* piType) const
{
    KXU_GUARD("KxmCamera::GetCameraType", [&] {
        KXU_ASSERT(piType != NULL);
        int32_t iActive = 0;
        st_ReadFlags(m_pzAttribute, &iActive, piType);
    });
}

void KxmCamera::SetRotationMatrix(const double adRotation[3][3])
{
    KXU_GUARD("KxmCamera::SetRotationMatrix", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(adRotation != NULL);
        // Each row has a line of its own, so nothing has to be read back first, unlike with the
        // flags.
        for (int32_t r = 0; r < 3; ++r)
            st_SetLine(m_pzAttribute, st_LINE_ROTATION + r, st_FormatRow(adRotation[r]));
    });
}

void KxmCamera::GetRotationMatrix(double adRotation[3][3]) const
{
    KXU_GUARD("KxmCamera::GetRotationMatrix", [&] {
        KXU_ASSERT(adRotation != NULL);
        // All rows are read before the output is written.
        double ad[3][3];
        for (int32_t r = 0; r < 3; ++r)
            st_ReadRow(m_pzAttribute, st_LINE_ROTATION + r, ad[r]);
        std::memcpy(adRotation, ad, sizeof ad);
    });
}

void KxmCamera::SetTransformationVector(const double adVector[3])
{
    KXU_GUARD("KxmCamera::SetTransformationVector", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(adVector != NULL);
        st_SetLine(m_pzAttribute, st_LINE_VECTOR, st_FormatRow(adVector));
    });
}

void KxmCamera::GetTransformationVector(double adVector[3]) const
{
    KXU_GUARD("KxmCamera::GetTransformationVector", [&] {
        KXU_ASSERT(adVector != NULL);
        // st_ReadRow checks the handle, which is why only the output pointer is checked here.
        st_ReadRow(m_pzAttribute, st_LINE_VECTOR, adVector);
    });
}

void KxmCamera::SetValidPositionFlag(int32_t iFlag)
{
    KXU_GUARD("KxmCamera::SetValidPositionFlag", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        // Not reduced to 0 or 1 like the flags in the first line: 7 reads back as 7.
        m_pzAttribute->SetIntegerProperty(st_acValidPositionKey, iFlag);
    });
}

bool KxmCamera::GetValidPositionFlag(int32_t* piFlag) const
{
    return KXU_GUARD("KxmCamera::GetValidPositionFlag", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(piFlag != NULL);
        return m_pzAttribute->GetIntegerProperty(st_acValidPositionKey, piFlag);
    });
}

KxmSmartPtr<KxmAttribute> KxmCamera::GetParentFolder() const
{
    return KXU_GUARD("KxmCamera::GetParentFolder", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KxmSmartPtr<KxmAttribute> pzParent;
        // Past this point there is exactly one relation, so taking the first one below is not a
        // choice among several folders.
        if (!IsSetParentFolder())
            return pzParent;
        // The folder is the master of the relation and the camera its slave, so the search goes
        // from the key's code to the hook and on to the hook's slave relation. A missing link on
        // the way gives null, not an error.
        const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCode(st_acChildrenKey);
        const KxmGenericRUHList* pList = m_pzAttribute->GetGenericRUHListPointer();
        const KxmGenericRUHListRelationHook* pHook = pList != nullptr ? pList->FindRelationHook(iCode) : nullptr;
        const KxmGenericRUHListRelation* pRelation = pHook != nullptr ? pHook->GetFirstSlaveRelation() : nullptr;
        // The cast fills pzParent before the type is tested, so an attribute that is not a camera
        // folder has to be released again.
        if (pRelation != nullptr && pRelation->GetMasterElement().DynamicCast(pzParent) &&
            pzParent->GetAttributeType() != AX_CAMERA_FOLDER)
            pzParent.Release();
        return pzParent;
    });
}

bool KxmCamera::IsSetParentFolder() const
{
    return KXU_GUARD("KxmCamera::IsSetParentFolder", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCode(st_acChildrenKey);
        // Zero and two relations both give false, so a camera held twice counts as having no
        // parent. The master's type is not looked at here; GetParentFolder does that.
        return m_pzAttribute->GetGruhListSize(iCode, false, true) == 1;
    });
}

} // namespace mox
