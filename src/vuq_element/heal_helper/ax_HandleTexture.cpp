/*
 * Stores textures as attributes of a body and their image files as attached files of the body's
 * CompRep. The link has two steps: a texture attribute refers to an image-info attribute through
 * "$ImageInfo", and that one names the file through "$AttachedFileId". An image is therefore
 * attached first, and the image info it yields is passed to the texture creation. The remaining
 * settings are named properties, where -1 from a getter means "not set". Inside the guarded
 * methods, failures are thrown and come out as code 99. The last method brings the files along
 * when a body's attributes are already in another CompRep.
 */
#include "vuq_element/heal_helper/ax_HandleTexture.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_element/annotation/KelNewAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/heal_helper/q3_HandleCompRepAttachedFile.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_FileUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/archive/KxmAttachedFileMap.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/file/KxuFilePath.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// A macro, so that __FILE__ and __LINE__ name the place of the failure.
#define ST_RAISE(msg) throw KxuRuntimeErrorWithMsg((msg), __FILE__, __LINE__)

// The way from an AX_ELEMENT to the object that holds its properties. A null result raises, so
// callers use the pointer without a test of their own.
mox::KxmSmartPtr<mox::KxmAttribute> st_Attr(AX_ELEMENT* pz)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pz);
    KXU_ASSERT(!pzAttr.IsNull());
    return pzAttr;
}

char* st_NewText(const std::string& str)
{
    void* pv = nullptr;
    // One byte more than the text for the closing zero: "wood" takes 5 bytes. The block comes from
    // ax_calloc and passes to the caller, who has to release it.
    if (ax_calloc(str.size() + 1, 1, &pv) != 0 || pv == nullptr)
        ST_RAISE("ax_calloc");
    std::memcpy(pv, str.c_str(), str.size() + 1);
    return static_cast<char*>(pv);
}

// For properties that ax_CreateTextureForElements writes on each texture: a missing one is a
// failure, not a -1.
int st_RequiredInteger(AX_ELEMENT* pzTexture, const char* acKey)
{
    int32_t i = 0;
    const bool bOK = st_Attr(pzTexture)->GetIntegerProperty(acKey, &i);
    KXU_ASSERT(bOK);
    return i;
}

int st_GetTextureType(AX_ELEMENT* pzTexture)
{
    return st_RequiredInteger(pzTexture, "$TextureType");
}

// A pair of optional properties: both read or -1 (outputs untouched).
template <typename T, typename F>
int st_GetPair(AX_ELEMENT* pzTexture, const char* acU, const char* acV, T* pU, T* pV, F fnGet)
{
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Attr(pzTexture);
    // Both values are read into locals first. If U is present and V is missing, the caller's U
    // keeps its old value too.
    T u{}, v{};
    if (!fnGet(*pz, acU, &u))
        return -1;
    if (!fnGet(*pz, acV, &v))
        return -1;
    *pU = u;
    *pV = v;
    return 0;
}

bool st_GetDouble(const mox::KxmAttribute& z, const char* acKey, double* pd)
{
    return z.GetFloatingPointProperty(acKey, pd);
}

// Turns the stored bool into the int 0 or 1 of the interface; *pb is written only when the
// property exists.
bool st_GetBool(const mox::KxmAttribute& z, const char* acKey, int* pb)
{
    bool b = false;
    if (!z.GetBoolProperty(acKey, &b))
        return false;
    *pb = b ? 1 : 0;
    return true;
}

// Single-value counterpart of st_GetPair: -1 and an untouched output when the property is missing.
// The null test of the output is made here for the callers.
int st_GetOptionalDouble(AX_ELEMENT* pzTexture, const char* acKey, double* pd)
{
    KXU_ASSERT(pd != NULL);
    double d = 0.0;
    if (!st_Attr(pzTexture)->GetFloatingPointProperty(acKey, &d))
        return -1;
    *pd = d;
    return 0;
}

// The image-information attribute a texture refers to; null unless there
// is exactly one.
mox::KxmSmartPtr<mox::KxmElement> st_ImageInfoOf(const mox::KxmSmartPtr<mox::KxmAttribute>& pzTexture)
{
    int32_t n = 0;
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> vpzElem;
    // Missing, empty and multiple references give the same null result. The size of the vector is
    // what counts, n is not used.
    if (!pzTexture->GetElementPropertyAsElement("$ImageInfo", &n, &vpzElem) || vpzElem.size() != 1)
        return mox::KxmSmartPtr<mox::KxmElement>();
    return vpzElem[0];
}

} // namespace

// Attaches the image file under a free id, then creates the attribute that remembers this id and
// the file name. The output is set to null at the start and filled after the last step that can
// fail.
int ax_AttachBodyTextureImageFile(AX_ELEMENT* pzBody, const char* acImagePath, AX_ELEMENT** ppzImageInfo)
{
    return KXU_GUARD_RC("ax_AttachBodyTextureImageFile", 99, [&] {
        KXU_ASSERT(ppzImageInfo != NULL);
        KXU_ASSERT(acImagePath != NULL);
        *ppzImageInfo = nullptr;
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(pzBody), &pzRep) != 0 || pzRep.IsNull())
            ST_RAISE("ax_GetBodyQox3CompRep");
        // The id is built from the path text, not from the file's content.
        uint32_t uHash = 0;
        if (ax_GenerateStringHash32(acImagePath, &uHash) != 0)
            ST_RAISE("ax_GenerateStringHash32");
        std::string strBase;
        mog_sprintf(strBase, "$TextureImage_%lu", static_cast<unsigned long>(uHash));
        const mox::KxmAttachedFileMap& zMap = pzRep->GetCompRepScope()->GetAttachedFileMap();
        std::string strId;
        // Takes the first free serial number. With hash 1234 and the ids "$TextureImage_1234_0"
        // and "$TextureImage_1234_1" in the map, the result is "$TextureImage_1234_2". The same
        // path, or another path with an equal hash, thus gets its own entry.
        for (int iSerial = 0;; ++iSerial) {
            mog_sprintf(strId, "%s_%d", strBase.c_str(), iSerial);
            if (!zMap.IsAttachedFileIdExist(strId))
                break;
        }
        if (q3_AddCompRepAttachedFile(pzRep.Get(), strId.c_str(), acImagePath) != 0)
            ST_RAISE("q3_AddCompRepAttachedFile");
        // From here a failure takes the file out again: nothing refers to it.
        AX_ELEMENT* pzInfo = nullptr;
        try {
            int iMax = 0;
            if (ax_MaxAttrIdBody(pzBody, &iMax) != 0)
                ST_RAISE("ax_MaxAttrIdBody");
            if (ax_CreateAttribute(iMax + 1, AX_TEXTURE_IMAGE_INFO_ATTRIBUTE, pzBody, &pzInfo) != 0 ||
                pzInfo == nullptr)
                ST_RAISE("ax_CreateAttribute");
            const mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute = vuq::KelElementCast::GetQox3Attribute(pzInfo);
            KXU_ASSERT(!pzAttribute.IsNull());
            // This text is the link to the file: extraction and copying between CompReps work with
            // exactly this id.
            pzAttribute->SetTextProperty("$AttachedFileId", strId);
            // Keeps the file name without its directory, since the attached file itself is stored
            // under the generated id.
            pzAttribute->SetTextProperty("$BaseName", KxuFilePath(acImagePath).GetFileName());
        } catch (...) {
            // pzInfo is still null if the failure came before the creation. The attribute goes
            // before the file, so that no attribute is left naming a removed file.
            if (pzInfo != nullptr)
                ax_delatr(&pzInfo);
            q3_RemoveCompRepAttachedFile(pzRep.Get(), strId.c_str());
            // Passes the first failure on to the guard, which turns it into the return code.
            throw;
        }
        *ppzImageInfo = pzInfo;
        return 0;
    });
}

// Writes the attached file with the given id to acOutputPath; the id is the one
// ax_GetTextureImageProperties returns.
int ax_ExtractBodyTextureImageFile(AX_ELEMENT* pzBody, const char* acFileId, const char* acOutputPath)
{
    return KXU_GUARD_RC("ax_ExtractBodyTextureImageFile", 99, [&] {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(pzBody), &pzRep) != 0 || pzRep.IsNull())
            ST_RAISE("ax_GetBodyQox3CompRep");
        const int rc = q3_GetCompRepAttachedFile(pzRep.Get(), acFileId, acOutputPath);
        // Positive codes become a failure with 99. Zero and negative codes go to the caller
        // unchanged.
        if (rc > 0)
            ST_RAISE("q3_GetCompRepAttachedFile");
        return rc;
    });
}

// Creates one texture attribute shared by the given elements. The arguments are checked before the
// creation, so a wrong body or image info leaves nothing to undo.
int ax_CreateTextureForElements(int nElement, AX_ELEMENT** apzElement, int iType, int iMappingType,
                                AX_ELEMENT* pzImageInfo, const char* acName, AX_ELEMENT** ppzTexture)
{
    return KXU_GUARD_RC("ax_CreateTextureForElements", 99, [&] {
        if (ppzTexture != nullptr)
            *ppzTexture = nullptr;
        _AX_BODY* pzBody = nullptr;
        // The tests run from left to right, so the common body is looked up only for a filled
        // array. An empty list and elements of different bodies end in the same message.
        if (nElement <= 0 || apzElement == nullptr ||
            ax_GetElementCommonBody(nElement, apzElement, &pzBody) != 0 || pzBody == nullptr)
            ST_RAISE("No element or Given elements are not in a common body");
        AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzRelAttr = vuq::KelElementCast::GetQox3Attribute(pzImageInfo);
        KXU_ASSERT(!pzRelAttr.IsNull());
        int iMax = 0;
        if (ax_MaxAttrIdBody(pzBodyElement, &iMax) != 0)
            ST_RAISE("ax_MaxAttrIdBody");
        AX_ELEMENT* pzTexture = nullptr;
        if (ax_CreateAttribute(iMax + 1, AX_TEXTURE_ATTRIBUTE, pzBodyElement, &pzTexture) != 0 || pzTexture == nullptr)
            ST_RAISE("ax_CreateAttribute");
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzTexture);
        // Covers the new attribute from here to Keep: attaching and setting properties can both
        // throw while the texture is incomplete.
        vuq::KelNewAttribute zGuard(pzAttr);
        for (int i = 0; i < nElement; ++i)
            if (ax_AttachAttribute(apzElement[i], pzTexture) != 0)
                ST_RAISE("ax_AttachAttribute");
        pzAttr->SetIntegerProperty("$TextureType", iType);
        pzAttr->SetIntegerProperty("$TextureMappingType", iMappingType);
        // The name is optional; without it ax_GetTextureName returns -1.
        if (acName != nullptr)
            pzAttr->SetTextProperty("$Name", acName);
        // Stores a reference to the image info, not the file id, so several textures can share one
        // image.
        pzAttr->InsertElementProperty("$ImageInfo", mox::KxmSmartPtr<mox::KxmElement>(pzRelAttr));
        // The texture is complete. Keep comes before the output is set, as nothing after it can
        // fail.
        zGuard.Keep();
        if (ppzTexture != nullptr)
            *ppzTexture = pzTexture;
        return 0;
    });
}

// Runs without the guard: the codes of the attribute query reach the caller directly, not as 99.
int ax_GetElementAllTexture(AX_ELEMENT* pzElement, int* pnTexture, AX_ELEMENT*** papzTexture)
{
    return ax_GetElmRelatedAttribute(pzElement, AX_TEXTURE_ATTRIBUTE, pnTexture, papzTexture);
}

// A texture without a stored type gives 99, since the type belongs to each texture created here.
int ax_GetTextureType(AX_ELEMENT* pzTexture, int* peType)
{
    return KXU_GUARD_RC("ax_GetTextureType", 99, [&] {
        KXU_ASSERT(peType != NULL);
        *peType = st_GetTextureType(pzTexture);
        return 0;
    });
}

int ax_GetTextureMappingType(AX_ELEMENT* pzTexture, int* peMapping)
{
    return KXU_GUARD_RC("ax_GetTextureMappingType", 99, [&] {
        KXU_ASSERT(peMapping != NULL);
        *peMapping = st_RequiredInteger(pzTexture, "$TextureMappingType");
        return 0;
    });
}

// Returns -1 and leaves *pacName alone when there is no name. Otherwise the caller receives a new
// ax_calloc block.
int ax_GetTextureName(AX_ELEMENT* pzTexture, char** pacName)
{
    return KXU_GUARD_RC("ax_GetTextureName", 99, [&] {
        KXU_ASSERT(pacName != NULL);
        std::string str;
        if (!st_Attr(pzTexture)->GetTextProperty("$Name", &str))
            return -1;
        *pacName = st_NewText(str);
        return 0;
    });
}

// Strict counterpart of st_ImageInfoOf: a missing reference or more than one is a failure with 99,
// not a null result.
int ax_GetTextureImageInfoAttr(AX_ELEMENT* pzTexture, AX_ELEMENT** ppzImageInfo)
{
    return KXU_GUARD_RC("ax_GetTextureImageInfoAttr", 99, [&] {
        KXU_ASSERT(ppzImageInfo != NULL);
        int32_t n = 0;
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vpzElem;
        const bool bOK = st_Attr(pzTexture)->GetElementPropertyAsElement("$ImageInfo", &n, &vpzElem);
        KXU_ASSERT(bOK);
        KXU_ASSERT(vpzElem.size() == 1);
        // The property holds general elements, so the cast checks that the one found is an
        // attribute; another kind gives null and fails below.
        const mox::KxmSmartPtr<mox::KxmAttribute> pzInfo(dynamic_cast<mox::KxmAttribute*>(vpzElem[0].Get()));
        KXU_ASSERT(!pzInfo.IsNull());
        // Goes back from the property object to the AX_ELEMENT that callers of this interface work
        // with.
        AX_ELEMENT* pz = vuq::KelElementCast::GetQox2Attribute(pzInfo);
        KXU_ASSERT(pz != NULL);
        *ppzImageInfo = pz;
        return 0;
    });
}

// Reads what ax_AttachBodyTextureImageFile stored. The file id is required; the base name is
// optional and may be left out by passing null.
int ax_GetTextureImageProperties(AX_ELEMENT* pzImageInfo, char** pacFileId, char** pacBaseName)
{
    return KXU_GUARD_RC("ax_GetTextureImageProperties", 99, [&] {
        KXU_ASSERT(pacFileId != NULL);
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Attr(pzImageInfo);
        std::string strId, strBase;
        const bool bOK = pz->GetTextProperty("$AttachedFileId", &strId);
        KXU_ASSERT(bOK);
        // The result is not tested: without a stored name strBase stays empty and the caller gets
        // an empty text.
        pz->GetTextProperty("$BaseName", &strBase);
        char* acId = st_NewText(strId);
        if (pacBaseName != nullptr) {
            // If the second text cannot be allocated, the first block has no owner yet and is
            // released here. For this reason *pacFileId is assigned last.
            try {
                *pacBaseName = st_NewText(strBase);
            } catch (...) {
                void* pv = acId;
                ax_free(&pv);
                throw;
            }
        }
        *pacFileId = acId;
        return 0;
    });
}

int ax_GetTextureLocalCoordinateSystem(AX_ELEMENT* pzTexture, double adOrigin[3], double adX[3], double adY[3],
                                       double adZ[3])
{
    return KXU_GUARD_RC("ax_GetTextureLocalCoordinateSystem", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Attr(pzTexture);
        // Keys and outputs run in parallel: index 0 is the origin, 1 to 3 are the axes X, Y and Z.
        const char* const acKey[4] = {"$Origin", "$AxisX", "$AxisY", "$AxisZ"};
        double* const apd[4] = {adOrigin, adX, adY, adZ};
        for (int i = 0; i < 4; ++i) {
            KXU_ASSERT(apd[i] != NULL);
            // The first missing key ends the loop with -1. Outputs before it are filled by then,
            // so after -1 the four arrays are not to be used as a set.
            if (!pz->GetFloatingPoint3Property(acKey[i], apd[i]))
                return -1;
        }
        return 0;
    });
}

int ax_SetTextureLocalCoordinateSystem(AX_ELEMENT* pzTexture, const double adOrigin[3], const double adX[3],
                                       const double adY[3], const double adZ[3])
{
    return KXU_GUARD_RC("ax_SetTextureLocalCoordinateSystem", 99, [&] {
        // The four pointers are tested together before the first write, so a null one does not
        // leave a partly changed system.
        KXU_ASSERT(adOrigin != NULL && adX != NULL && adY != NULL && adZ != NULL);
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Attr(pzTexture);
        // The origin is typed as a coordinate and the axes as vectors, which keeps a position
        // apart from directions. The values are stored as given; the axes are not normalized or
        // checked for right angles.
        pz->SetFloatingPoint3Property("$Origin", adOrigin, mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_COORD));
        pz->SetFloatingPoint3Property("$AxisX", adX, mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_VECTOR));
        pz->SetFloatingPoint3Property("$AxisY", adY, mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_VECTOR));
        pz->SetFloatingPoint3Property("$AxisZ", adZ, mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_VECTOR));
        return 0;
    });
}

// Needs both flags: if one of the two is missing, the result is -1 and neither output changes.
int ax_GetTextureRepeat(AX_ELEMENT* pzTexture, int* pbRepeatU, int* pbRepeatV)
{
    return KXU_GUARD_RC("ax_GetTextureRepeat", 99, [&] {
        KXU_ASSERT(pbRepeatU != NULL && pbRepeatV != NULL);
        return st_GetPair(pzTexture, "$TextureRepeatU", "$TextureRepeatV", pbRepeatU, pbRepeatV, st_GetBool);
    });
}

int ax_SetTextureRepeat(AX_ELEMENT* pzTexture, int bRepeatU, int bRepeatV)
{
    return KXU_GUARD_RC("ax_SetTextureRepeat", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Attr(pzTexture);
        // A value other than 0 becomes true, so 5 is read back as 1.
        pz->SetBoolProperty("$TextureRepeatU", bRepeatU != 0);
        pz->SetBoolProperty("$TextureRepeatV", bRepeatV != 0);
        return 0;
    });
}

// Same rules as for the repeat flags, with a pair of properties of its own.
int ax_GetTextureFlip(AX_ELEMENT* pzTexture, int* pbFlipU, int* pbFlipV)
{
    return KXU_GUARD_RC("ax_GetTextureFlip", 99, [&] {
        KXU_ASSERT(pbFlipU != NULL && pbFlipV != NULL);
        return st_GetPair(pzTexture, "$TextureFlipU", "$TextureFlipV", pbFlipU, pbFlipV, st_GetBool);
    });
}

int ax_SetTextureFlip(AX_ELEMENT* pzTexture, int bFlipU, int bFlipV)
{
    return KXU_GUARD_RC("ax_SetTextureFlip", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Attr(pzTexture);
        pz->SetBoolProperty("$TextureFlipU", bFlipU != 0);
        pz->SetBoolProperty("$TextureFlipV", bFlipV != 0);
        return 0;
    });
}

// Returns -1 until an offset has been set; no default is supplied, so the caller has to choose
// one.
int ax_GetTextureOffset(AX_ELEMENT* pzTexture, double* pdU, double* pdV)
{
    return KXU_GUARD_RC("ax_GetTextureOffset", 99, [&] {
        KXU_ASSERT(pdU != NULL && pdV != NULL);
        return st_GetPair(pzTexture, "$TextureOffsetU", "$TextureOffsetV", pdU, pdV, st_GetDouble);
    });
}

int ax_SetTextureOffset(AX_ELEMENT* pzTexture, double dU, double dV)
{
    return KXU_GUARD_RC("ax_SetTextureOffset", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Attr(pzTexture);
        // U and V are written together, which is what the pair getter relies on.
        pz->SetFloatingPointProperty("$TextureOffsetU", dU);
        pz->SetFloatingPointProperty("$TextureOffsetV", dV);
        return 0;
    });
}

// A missing scale is -1, not a factor of 1.
int ax_GetTextureScale(AX_ELEMENT* pzTexture, double* pdU, double* pdV)
{
    return KXU_GUARD_RC("ax_GetTextureScale", 99, [&] {
        KXU_ASSERT(pdU != NULL && pdV != NULL);
        return st_GetPair(pzTexture, "$TextureScaleU", "$TextureScaleV", pdU, pdV, st_GetDouble);
    });
}

int ax_SetTextureScale(AX_ELEMENT* pzTexture, double dU, double dV)
{
    return KXU_GUARD_RC("ax_SetTextureScale", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Attr(pzTexture);
        // The factors are stored without a range check; 0 and negative values are accepted.
        pz->SetFloatingPointProperty("$TextureScaleU", dU);
        pz->SetFloatingPointProperty("$TextureScaleV", dV);
        return 0;
    });
}

// A texture without a rotation gives -1 and leaves *pdRotation as it was.
int ax_GetTextureRotation(AX_ELEMENT* pzTexture, double* pdRotation)
{
    return KXU_GUARD_RC("ax_GetTextureRotation", 99,
                        [&] { return st_GetOptionalDouble(pzTexture, "$TextureRotation", pdRotation); });
}

int ax_SetTextureRotation(AX_ELEMENT* pzTexture, double dRotation)
{
    return KXU_GUARD_RC("ax_SetTextureRotation", 99, [&] {
        // The angle is stored as given, with no conversion of units and no reduction to one turn.
        st_Attr(pzTexture)->SetFloatingPointProperty("$TextureRotation", dRotation);
        return 0;
    });
}

int ax_GetTextureBumpHeight(AX_ELEMENT* pzTexture, double* pdHeight)
{
    return KXU_GUARD_RC("ax_GetTextureBumpHeight", 99, [&] {
        // The type is tested first, so a texture of another type gives 99, while a bump texture
        // without a height gives -1.
        KXU_ASSERT(st_GetTextureType(pzTexture) == AX_BUMP_TEXTURE);
        return st_GetOptionalDouble(pzTexture, "$BumpHeight", pdHeight);
    });
}

int ax_SetTextureBumpHeight(AX_ELEMENT* pzTexture, double dHeight)
{
    return KXU_GUARD_RC("ax_SetTextureBumpHeight", 99, [&] {
        // The same condition as in the getter keeps "$BumpHeight" off textures of other types.
        KXU_ASSERT(st_GetTextureType(pzTexture) == AX_BUMP_TEXTURE);
        st_Attr(pzTexture)->SetFloatingPointProperty("$BumpHeight", dHeight);
        return 0;
    });
}

int ax_GetTextureDecalIntensity(AX_ELEMENT* pzTexture, double* pdIntensity)
{
    return KXU_GUARD_RC("ax_GetTextureDecalIntensity", 99, [&] {
        // Works like the bump height: 99 for a texture that is no decal, -1 for a decal without a
        // stored intensity.
        KXU_ASSERT(st_GetTextureType(pzTexture) == AX_DECAL_TEXTURE);
        return st_GetOptionalDouble(pzTexture, "$DecalIntensity", pdIntensity);
    });
}

int ax_SetTextureDecalIntensity(AX_ELEMENT* pzTexture, double dIntensity)
{
    return KXU_GUARD_RC("ax_SetTextureDecalIntensity", 99, [&] {
        // Checked before the write, so a texture of another type stays unchanged.
        KXU_ASSERT(st_GetTextureType(pzTexture) == AX_DECAL_TEXTURE);
        st_Attr(pzTexture)->SetFloatingPointProperty("$DecalIntensity", dIntensity);
        return 0;
    });
}

// Completes a target whose body already has the texture attributes: the attributes are read from
// the target, the files come from the source. It first collects the image infos in use, then their
// file ids, then adds the files. Textures without a usable image info are deleted from the target
// on the way.
int q3_CopyCompRepAllTextureImageFile(mox::KxmCompRep* pzSource, mox::KxmCompRep* pzTarget)
{
    return KXU_GUARD_RC("q3_CopyCompRepAllTextureImageFile", 99, [&] {
        KXU_ASSERT(pzSource != 0);
        KXU_ASSERT(pzTarget != 0);
        // A CompRep of another type is no error; the call returns 0 without changes.
        if (pzTarget->GetCompRepType() != mox::KxmCompRep::BREP_TYPE)
            return 0;
        _AX_BODY* pzBody = nullptr;
        if (q3_GetCompRepQox2Body(pzTarget, &pzBody) != 0 || pzBody == nullptr)
            ST_RAISE("q3_GetCompRepQox2Body");
        AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        if (ax_GetAllAttributeTypeOwner(pzBodyElement, AX_TEXTURE_ATTRIBUTE, &n, &ppz) != 0)
            ST_RAISE("ax_GetAllAttributeTypeOwner");
        // Raw pointers serve as keys: two textures with the same image info give one entry, so its
        // file is added once.
        std::set<mox::KxmElement*> setUsed;
        for (AX_ELEMENT* pzTexture : st_Take(n, ppz)) {
            // Null means no reference or more than one. Such a texture cannot show an image and is
            // deleted in the branch below.
            const mox::KxmSmartPtr<mox::KxmElement> pzInfo = st_ImageInfoOf(st_Attr(pzTexture));
            if (!pzInfo.IsNull()) {
                setUsed.insert(pzInfo.Get());
            } else if (ax_delatr(&pzTexture) != 0) {
                ST_RAISE("ax_delatr");
            }
        }
        // n and ppz are filled again for the second list, after the first has been worked through.
        if (ax_GetAllAttributeTypeOwner(pzBodyElement, AX_TEXTURE_IMAGE_INFO_ATTRIBUTE, &n, &ppz) != 0)
            ST_RAISE("ax_GetAllAttributeTypeOwner");
        std::vector<std::string> vecId;
        for (AX_ELEMENT* pzInfo : st_Take(n, ppz)) {
            // An image info that no remaining texture refers to is passed over: its file is not
            // brought along, but the attribute itself stays.
            if (setUsed.count(st_Attr(pzInfo).Get()) == 0)
                continue;
            std::string strId;
            // An image info without a file id is skipped and does not stop the others.
            if (st_Attr(pzInfo)->GetTextProperty("$AttachedFileId", &strId))
                vecId.push_back(strId);
        }
        const mox::KxmAttachedFileMap& zSource = pzSource->GetCompRepScope()->GetAttachedFileMap();
        mox::KxmAttachedFileMap& zTarget = pzTarget->GetCompRepScope()->ModifyAttachedFileMap();
        // The files keep their ids, so the "$AttachedFileId" texts in the target stay valid
        // without being rewritten.
        for (const std::string& strId : vecId) {
            mox::KxmAbstractStoredFilePtr pzFile = zSource.GetAttachedFile(strId);
            // An id the source does not have is passed over, and the call still returns 0.
            if (!pzFile.IsNull())
                zTarget.AddAttachedFile(strId, pzFile);
        }
        return 0;
    });
}
