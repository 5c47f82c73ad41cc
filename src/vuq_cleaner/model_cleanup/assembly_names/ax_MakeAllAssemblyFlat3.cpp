/*
 * Flattens the model's assembly trees: instances are walked from the top assemblies down, their
 * matrices multiplied and their colour and visibility inherited, until a body is met and placed by
 * the accumulated result. st_MakeAssemblyFlat and st_MakeAsmInstFlat call each other to do the
 * walk, sharing one FlatWalk for the settings, while the colour record is copied at each instance.
 * Depending on the mode, a body is copied with the matrix built in or placed by a new instance
 * under a new top assembly. The walk edits the model as it goes and stops at the first failure,
 * without undoing earlier steps. Cleaning up the assemblies and combining the copies come after
 * it, so names and properties of the old assemblies must be read before.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_MakeAllAssemblyFlat3.h"

#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidSharedAssembly.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_CombineAllBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/conversion/ax_CnvPartPropertyV3ToFromV2.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"
#include "vuq_element/element_ops/properties/ax_DeleteAssembly.h"
#include "vuq_element/heal_helper/ax_SetElementColor.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const ST_NAME = "ax_MakeAllAssemblyFlat3";
const char* const ST_VOLUME_NAME_ENV = "QRV_USE_BODY_AND_INS_NAME_FOR_VOL_NAME_IN_BREAK_ASSEMBLY";
// Limit in bytes, not characters; buffers add one more byte for the terminator.
const int ST_NAME_BYTES = 80;

// Modes 4, 6 and 7 walk the tree as mode 1 and differ only in how the copies are combined
// afterwards. Mode 3 is rejected at the entry point.
enum FlatMode : unsigned int {
    ST_FLAT_BODIES = 1,
    ST_FLAT_BODIES_MODE2_COPY = 2,
    ST_FLAT_OBSOLETE = 3,
    ST_FLAT_ONE_BODY = 4,
    ST_FLAT_ONE_ASSEMBLY = 5,
    ST_FLAT_ONE_BODY_NAMED = 6,
    ST_FLAT_BODY_PER_TOP = 7,
    ST_FLAT_KEEP_STRUCTURE = 8,
    ST_FLAT_BODY_PER_ASSEMBLY = 9,
};

using Matrix44 = std::array<double, 16>;

// Colour carried down one path of the tree. It is passed by value into st_MakeAsmInstFlat, so what
// one instance changes reaches its own subtree but not its siblings.
struct InheritedColor {
    int32_t bOverwrite;
    // Chooses which colour wins on a path: non-zero keeps the first non-default one met from the
    // top, zero lets a deeper non-default one replace it.
    int32_t bIsSet;
    AX_MATERIAL_COLOR zColor;
};

// Settings that stay the same for a whole walk; st_CombineChildBodiesForOneAssembly makes a
// changed copy for its inner walk.
struct FlatWalk {
    // The mode after 4, 6 and 7 have been mapped to 1, so the walk need not know about the later
    // combining.
    unsigned int uEffectiveMode;
    int bDisplayOption;
    int bColorOption;
    // Set in mode 5 only, where the new instances are attached to it; null otherwise.
    AX_ELEMENT* pzNewTopAssembly;
};

// A failing site: pushed under the step's name, its code handed back.
int st_Fail(const char* acWho, int iCode, const char* acCallee, int iLine)
{
    ax_ErrorPush(acWho, iCode, acCallee, __FILE__, iLine);
    return iCode;
}
// A macro so that __LINE__ is the failing call's line, not one inside st_Fail.
#define ST_FAIL(who, code, callee) st_Fail((who), (code), (callee), __LINE__)

Matrix44 st_Identity()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// Row-major product a * b, so b acts first on a column vector. The sum needs c to start at zero.
// For two pure shifts along x, 10 in a and 5 in b, c[3] = 1 * 5 + 10 * 1 = 15.
Matrix44 st_Product(const double* a, const double* b)
{
    Matrix44 c{};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j)
                c[4 * r + k] += a[4 * r + j] * b[4 * j + k];
    return c;
}

// The 4 x 3 form: three axis rows, then the translation row.
std::array<double, 12> st_To43(const Matrix44& m)
{
    // Transposes the upper three rows: the translation at m[3], m[7], m[11] lands in a[9], a[10],
    // a[11]. The bottom row of m is dropped, so the matrix must be affine.
    std::array<double, 12> a{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            a[3 * c + r] = m[4 * r + c];
    return a;
}

// An element list, freed on every way out.
struct st_ElementList {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ~st_ElementList()
    {
        void* pv = ap;
        ax_free(&pv);
    }
    // Returns a snapshot of the pointers, empty when ap is null, so a loop can remove elements
    // from the model without disturbing its own iteration.
    std::vector<AX_ELEMENT*> Items() const { return std::vector<AX_ELEMENT*>(ap, ap + (ap != nullptr ? n : 0)); }
};

// Looks at the default flag alone, whereas st_IsDefaultColor also wants the opaque flag. A failed
// query is cleared and counts as not default.
bool st_IsDefaultColorId(const AX_MATERIAL_COLOR& zColor)
{
    int bDefault = 0, bOpaque = 0;
    if (ax_IsDefaultMaterialColor(zColor, &bDefault, &bOpaque) != 0) {
        ax_ErrorClear(ST_NAME, 0, "ax_IsDefaultMaterialColor", __FILE__, __LINE__);
        return false;
    }
    return bDefault != 0;
}

// Both flags must hold, so a default colour that is not opaque counts as a real colour while
// colours are inherited.
bool st_IsDefaultColor(const AX_MATERIAL_COLOR& zColor)
{
    int bDefault = 0, bOpaque = 0;
    if (ax_IsDefaultMaterialColor(zColor, &bDefault, &bOpaque) != 0) {
        ax_ErrorClear(ST_NAME, 0, "ax_IsDefaultMaterialColor", __FILE__, __LINE__);
        return false;
    }
    return bDefault != 0 && bOpaque != 0;
}

// a + b cut to the name limit without splitting a character.
std::string st_CutName(const std::string& str)
{
    char ac[ST_NAME_BYTES + 1] = {0};
    ax_CopyMbcsString(str.c_str(), sizeof ac, ac);
    return ac;
}

// The whole value must parse to 1: "1" and "01" switch it on, while "1x", "1 " and "2" leave it
// off, as does an unset or empty variable.
bool st_UseBodyAndInstanceNameForVolumes()
{
    const char* ac = std::getenv(ST_VOLUME_NAME_ENV);
    if (ac == nullptr || *ac == '\0')
        return false;
    char* acEnd = nullptr;
    return std::strtol(ac, &acEnd, 10) == 1 && *acEnd == '\0';
}

// Names each volume of the copy body_instance, or body_volume when the instance has no name. With
// a named instance, all volumes of the copy therefore get the same name. The body name comes from
// the source body, not from the copy.
int st_RenameVolumes(_AX_BODY* pzSource, _AX_BODY* pzCopy, const std::string& strInstance)
{
    char acBody[ST_NAME_BYTES + 1] = {0};
    if (ax_GetBodyName(pzSource, acBody) != 0)
        return ST_FAIL(ST_NAME, 34, "ax_GetBodyName");
    st_ElementList zVolumes;
    if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzCopy), AX_LIST_BODY_VOLUME, &zVolumes.n, &zVolumes.ap) != 0)
        return ST_FAIL(ST_NAME, 35, "ax_GetAllElement");
    for (AX_ELEMENT* pzVolume : zVolumes.Items()) {
        std::string strTail = strInstance;
        if (strTail.empty()) {
            char acVolume[ST_NAME_BYTES + 1] = {0};
            if (ax_GetVolName(pzVolume, acVolume) != 0)
                return ST_FAIL(ST_NAME, 37, "ax_GetVolName");
            strTail = acVolume;
        }
        // The body part has priority for the 80 bytes: a 78-byte body name plus "_" leaves one
        // byte for the tail, and an 80-byte one leaves neither the separator nor the tail.
        const std::string strName = st_CutName(st_CutName(st_CutName(acBody) + "_") + strTail);
        if (ax_SetVolName(pzVolume, strName.c_str()) != 0)
            return ST_FAIL(ST_NAME, 36, "ax_SetVolName");
    }
    return 0;
}

// Shells without face uses go, then volumes without shells.
int st_CleanEmptyVolInBody(_AX_BODY* pzBody)
{
    // The order matters: removing empty shells can leave a volume without shells, so the volume
    // list is read only after that pass. The codes are returned without being pushed; the caller
    // reports the failure.
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    st_ElementList zShells;
    if (ax_GetAllElement(pzBodyElement, AX_LIST_BODY_SHELL, &zShells.n, &zShells.ap) != 0)
        return 11;
    for (AX_ELEMENT* pzShell : zShells.Items()) {
        st_ElementList zUses;
        if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &zUses.n, &zUses.ap) != 0)
            return 12;
        if (zUses.n == 0 && ax_RemoveShell(&pzShell) != 0)
            return 13;
    }
    st_ElementList zVolumes;
    if (ax_GetAllElement(pzBodyElement, AX_LIST_BODY_VOLUME, &zVolumes.n, &zVolumes.ap) != 0)
        return 21;
    for (AX_ELEMENT* pzVolume : zVolumes.Items()) {
        st_ElementList zShellsOf;
        if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &zShellsOf.n, &zShellsOf.ap) != 0)
            return 22;
        if (zShellsOf.n == 0 && ax_RemoveVolume(&pzVolume) != 0)
            return 23;
    }
    return 0;
}

// Declared ahead because it and st_MakeAsmInstFlat call each other.
int st_MakeAssemblyFlat(const FlatWalk& zWalk, const InheritedColor& zRecord, AX_ELEMENT* pzAssembly,
                        const double* adInherited, int bVisible, std::vector<_AX_BODY*>* pvCreated);

// Handles one instance: works out matrix, visibility and colour for what it places, then descends
// into an assembly or flattens a body. Except in mode 5, a body instance may be deleted or moved
// to the copy here, and the source body goes with its last instance. Callers must therefore not
// use the instance or its body afterwards without knowing the mode.
int st_MakeAsmInstFlat(const FlatWalk& zWalk, InheritedColor zRecord, AX_ELEMENT* pzInstance,
                       const double* adInherited, int bVisible, std::vector<_AX_BODY*>* pvCreated)
{
    const char* acWho = "st_MakeAsmInstFlat";
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    char acInstance[ST_NAME_BYTES + 1] = {0};
    double adInst[16];
    if (ax_GetInstanceContent(pzInstance, &ucType, &pzContent) != 0 || ax_GetInstanceName(pzInstance, acInstance) != 0 ||
        ax_GetInstanceMatrix44(pzInstance, adInst) != 0)
        return ST_FAIL(acWho, 1, "ax_GetInstanceData");
    // The instance matrix acts first, then those of its ancestors. Swapping the factors would
    // misplace parts as soon as a parent rotates.
    const Matrix44 mChild = st_Product(adInherited, adInst);

    int32_t iDisplay = 1;
    if (ax_GetInstanceDispAttr(pzInstance, 1, &iDisplay) != 0)
        return ST_FAIL(acWho, 2, "ax_GetInstanceDispAttr");
    // One hidden instance anywhere on the path hides everything below it.
    const int bChildVisible = (iDisplay != 0 && bVisible != 0) ? 1 : 0;

    if (zWalk.bColorOption != 0) {
        AX_MATERIAL_COLOR zInst{};
        int bHas = 0;
        // Take an outer instance coloured red and an inner one coloured blue. With bIsSet non-zero
        // the record turns red at the outer one, is no longer default, and stays red. With bIsSet
        // zero the inner one replaces it, giving blue; an inner instance with no colour would
        // leave it red.
        if (zRecord.bIsSet != 0) {
            if (st_IsDefaultColor(zRecord.zColor)) {
                if (ax_GetInstanceMaterialColor(pzInstance, &zInst, &bHas) != 0)
                    return ST_FAIL(acWho, 3, "ax_GetInstanceMaterialColor");
                if (bHas == 0 && ax_GetDefaultMaterialColor(&zInst) != 0)
                    return ST_FAIL(acWho, 4, "ax_GetDefaultMaterialColor");
                zRecord.zColor = zInst;
            }
        } else {
            if (ax_GetInstanceMaterialColor(pzInstance, &zInst, &bHas) != 0)
                return ST_FAIL(acWho, 5, "ax_GetInstanceMaterialColor");
            if (bHas != 0 && !st_IsDefaultColor(zInst))
                zRecord.zColor = zInst;
        }
    }
    // The placement is already in mChild and will be built into the copied bodies, so a kept
    // instance must become identity or it would be applied twice. This has to follow the read of
    // adInst above.
    if (zWalk.uEffectiveMode == ST_FLAT_KEEP_STRUCTURE) {
        const Matrix44 mIdentity = st_Identity();
        if (ax_SetInstanceMatrix44(pzInstance, mIdentity.data()) != 0)
            return ST_FAIL(acWho, 6, "ax_SetInstanceMatrix44");
    }

    char cType = 0;
    if (ax_GetElementType(pzContent, &cType) != 0)
        return ST_FAIL(acWho, 7, "ax_GetElementType");
    const unsigned char ucContent = static_cast<unsigned char>(cType);
    if (ucContent == AX_TYPE_ASSEMBLY) {
        // In mode 9 the matrix and visibility passed here go unused, because each assembly is
        // combined in its own frame and its instances stay in place.
        if (st_MakeAssemblyFlat(zWalk, zRecord, pzContent, mChild.data(), bChildVisible, pvCreated) != 0)
            return ST_FAIL(acWho, 11, "st_MakeAssemblyFlat");
        return 0;
    }
    if (ucContent != AX_TYPE_BODY)
        return ST_FAIL(acWho, 81, "Illegal attribute type");
    _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(pzContent);

    // No body is copied in this mode: the same body gets a new instance with the accumulated
    // matrix under the new top. A body reached by three paths ends up with three instances. The
    // old instance stays until st_CleanAssembly, and the inherited colour and visibility are not
    // applied; the new instance takes its attributes from the old one.
    if (zWalk.uEffectiveMode == ST_FLAT_ONE_ASSEMBLY) {
        const std::array<double, 12> a43 = st_To43(mChild);
        AX_ELEMENT* pzNew = nullptr;
        if (ax_CreateAssemblyInstance(-1, pzContent, acInstance, a43.data(), &pzNew) != 0)
            return ST_FAIL(acWho, 21, "ax_CreateAssemblyInstance");
        if (ax_CopyNonAssemblyAttribute(pzInstance, pzNew) != 0)
            return ST_FAIL(acWho, 22, "ax_CopyNonAssemblyAttribute");
        if (ax_AttachAssemblyInstance(zWalk.pzNewTopAssembly, pzNew) != 0)
            return ST_FAIL(acWho, 23, "ax_AttachAssemblyInstance");
        return 0;
    }

    // Kept to the end of the method, where it decides whether source and copy are written back to
    // a temporary file.
    int iLoadF = 1;
    if (ax_GetBodyLoadF(pzBody, &iLoadF) != 0)
        return ST_FAIL(acWho, 31, "ax_GetBodyLoadF");
    // An unloaded body holds nothing to copy: it comes back first.
    if (iLoadF != 1 && ax_LoadBodyData(pzBody) != 0)
        return ST_FAIL(acWho, 31, "ax_LoadBodyData");
    _AX_BODY* pzCopy = nullptr;
    if (zWalk.uEffectiveMode == ST_FLAT_BODIES_MODE2_COPY) {
        if (ax_CopyBody2(2, pzBody, mChild.data(), 1, &pzCopy) != 0 || pzCopy == nullptr)
            return ST_FAIL(acWho, 32, "ax_CopyBody2");
    } else if (ax_CopyWholeBody(pzBody, mChild.data(), 1, &pzCopy) != 0 || pzCopy == nullptr) {
        return ST_FAIL(acWho, 33, "ax_CopyWholeBody");
    }
    // Recorded for the caller, which combines the copies of one top or one assembly from this
    // list.
    pvCreated->push_back(pzCopy);

    if (st_UseBodyAndInstanceNameForVolumes())
        if (const int iRc = st_RenameVolumes(pzBody, pzCopy, acInstance); iRc != 0)
            return iRc;
    // A default colour is not written, so the copy keeps the colours it came with. bOverwrite is
    // handed on to the call that sets the colour.
    if (zWalk.bColorOption != 0 && !st_IsDefaultColorId(zRecord.zColor) &&
        ax_SetElementColorInBody2(reinterpret_cast<AX_ELEMENT*>(pzCopy), &zRecord.zColor, 1, zRecord.bOverwrite) != 0)
        return ST_FAIL(acWho, 41, "ax_SetElementColorInBody2");
    // Only a hidden path changes the copy; a visible one leaves its display attributes alone.
    if (zWalk.bDisplayOption != 0 && bChildVisible == 0 &&
        ax_SetElementColorInBody(reinterpret_cast<AX_ELEMENT*>(pzCopy), 0) != 0)
        return ST_FAIL(acWho, 43, "ax_SetElementDisplayInBody");

    // Once true, pzBody must not be touched again: both the instance query and the save below
    // depend on it.
    bool bSourceGone = false;
    if (zWalk.uEffectiveMode == ST_FLAT_BODIES_MODE2_COPY) {
        int bEmpty = 0;
        _AX_BODY* pzRemoved = pzBody;
        // Only a negative code is a failure here. The local pointer tells whether the body itself
        // went: null afterwards means it did, and bEmpty reports one that remains but is empty. In
        // either case its instance has nothing left to place and is deleted.
        if (ax_RemoveBody2(2, 0, &pzRemoved, &bEmpty) < 0)
            return ST_FAIL(acWho, 51, "ax_RemoveBody2");
        bSourceGone = pzRemoved == nullptr;
        if ((bSourceGone || bEmpty != 0) && ax_DeleteAssemblyInstance(&pzInstance) != 0)
            return ST_FAIL(acWho, 52, "ax_DeleteAssemblyInstance");
    } else if (zWalk.uEffectiveMode == ST_FLAT_KEEP_STRUCTURE) {
        int bEmpty = 0;
        // The instance survives and changes its content: it leaves the source body's instance list
        // and joins that of the copy, so the assembly above still refers to it.
        if (ax_RemoveFromList(pzInstance, AX_LIST_BODY_ASMINST, &bEmpty) != 0)
            return ST_FAIL(acWho, 53, "ax_RemoveFromList");
        if (ax_PushBack(pzInstance, reinterpret_cast<AX_ELEMENT*>(pzCopy), AX_LIST_BODY_ASMINST) != 0)
            return ST_FAIL(acWho, 54, "ax_PushBack");
    } else if (ax_DeleteAssemblyInstance(&pzInstance) != 0) {
        return ST_FAIL(acWho, 52, "ax_DeleteAssemblyInstance");
    }

    // The source goes only with its last instance. For a body placed three times in mode 1, the
    // first two calls find 2 and 1 instances left and keep it; the third finds 0 and removes it.
    // Deleting it sooner would leave the later instances nothing to copy.
    if (!bSourceGone) {
        st_ElementList zLeft;
        if (ax_GetBodyInstances(pzBody, &zLeft.n, &zLeft.ap) != 0)
            return ST_FAIL(acWho, 61, "ax_GetBodyInstances");
        if (zLeft.n == 0) {
            if (st_CleanEmptyVolInBody(pzBody) != 0)
                return ST_FAIL(acWho, 62, "st_CleanEmptyVolInBody");
            int bEmpty = 0;
            _AX_BODY* pzRemoved = pzBody;
            if (ax_RemoveBody2(static_cast<int>(zWalk.uEffectiveMode), 0, &pzRemoved, &bEmpty) < 0)
                return ST_FAIL(acWho, 63, "ax_RemoveBody2");
            // ax_RemoveBody2 may leave the body itself in place, and then it is deleted
            // explicitly. Here a positive code is the failure, unlike the negative one tested
            // above.
            if (pzRemoved != nullptr && ax_DeleteBody(&pzRemoved) > 0)
                return ST_FAIL(acWho, 64, "ax_DeleteBody");
            bSourceGone = true;
        }
    }
    // Bodies that were not loaded on entry go back to temporary files, the copy as well as a
    // source that still exists.
    if (iLoadF != 1) {
        if (!bSourceGone && ax_SaveBodyToTemporaryFile(pzBody) != 0)
            return ST_FAIL(acWho, 71, "ax_SaveBodyToTemporaryFile");
        if (ax_SaveBodyToTemporaryFile(pzCopy) != 0)
            return ST_FAIL(acWho, 72, "ax_SaveBodyToTemporaryFile");
    }
    return 0;
}

// Appends to pv without clearing it, in list order. Errors go through AX_RAISE rather than the
// return value, which both callers ignore, so call it inside a KXU_GUARD_RC block as they do.
int st_GetAssemblyChildInstanceWithType(AX_ELEMENT* pzAssembly, unsigned char ucType, std::vector<AX_ELEMENT*>* pv)
{
    st_ElementList zInst;
    if (ax_GetAssemblyInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &zInst.n, &zInst.ap) != 0)
        AX_RAISE("ax_GetAssemblyInstance");
    for (AX_ELEMENT* pzInst : zInst.Items()) {
        unsigned char uc = 0;
        AX_ELEMENT* pzContent = nullptr;
        if (ax_GetInstanceContent(pzInst, &uc, &pzContent) != 0)
            AX_RAISE("ax_GetInstanceContent");
        char cType = 0;
        if (ax_GetElementType(pzContent, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        if (static_cast<unsigned char>(cType) == ucType)
            pv->push_back(pzInst);
    }
    return 0;
}

// Replaces the bodies placed directly in one assembly by a single combined body, placed by one
// identity instance. An assembly without direct bodies is left as it is.
int st_CombineChildBodiesForOneAssembly(const FlatWalk& zWalk, const InheritedColor& zRecord, AX_ELEMENT* pzAssembly)
{
    return KXU_GUARD_RC("st_CombineChildBodiesForOneAssembly", 99, [&] {
        std::vector<AX_ELEMENT*> vBodyInst;
        st_GetAssemblyChildInstanceWithType(pzAssembly, AX_TYPE_BODY, &vBodyInst);
        if (vBodyInst.empty())
            return 0;
        char acInstance[ST_NAME_BYTES + 1] = {0}, acBody[ST_NAME_BYTES + 1] = {0};
        // A sole body keeps its body and instance names; with two or more, both names stay empty.
        // They must be read now, since the flattening below deletes the instance and perhaps the
        // body.
        if (vBodyInst.size() == 1) {
            unsigned char uc = 0;
            AX_ELEMENT* pzContent = nullptr;
            if (ax_GetInstanceName(vBodyInst[0], acInstance) != 0 || ax_GetInstanceContent(vBodyInst[0], &uc, &pzContent) != 0 ||
                ax_GetBodyName(reinterpret_cast<_AX_BODY*>(pzContent), acBody) != 0)
                AX_RAISE("ax_GetInstanceData");
        }
        const Matrix44 mIdentity = st_Identity();
        // Mode 1 makes the inner walk copy the bodies and delete their instances. Starting from
        // identity puts the copies in this assembly's own frame, so the instances above still
        // place them correctly.
        FlatWalk zBodies = zWalk;
        zBodies.uEffectiveMode = ST_FLAT_BODIES;
        zBodies.pzNewTopAssembly = nullptr;
        std::vector<_AX_BODY*> vCopies;
        for (AX_ELEMENT* pzInst : vBodyInst)
            if (st_MakeAsmInstFlat(zBodies, zRecord, pzInst, mIdentity.data(), 1, &vCopies) != 0)
                AX_RAISE("st_MakeAsmInstFlat");
        if (!vCopies.empty()) {
            _AX_BODY* pzCombined = nullptr;
            // The assemblies stay in this mode: only an instance placing a
            // copy would stop the combining, and the copies have none.
            if (ax_CombineBodies2(acBody, static_cast<int>(vCopies.size()), vCopies.data(), 1, &pzCombined) != 0)
                AX_RAISE("ax_CombineBodies2");
            // When the call hands back no body, the first copy is the one to place.
            if (pzCombined == nullptr)
                pzCombined = vCopies[0];
            const std::array<double, 12> a43 = st_To43(mIdentity);
            AX_ELEMENT* pzNew = nullptr;
            if (ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(pzCombined), acInstance, a43.data(), &pzNew) != 0)
                AX_RAISE("ax_CreateAssemblyInstance");
            if (ax_AttachAssemblyInstance(pzAssembly, pzNew) != 0)
                AX_RAISE("ax_AttachAssemblyInstance");
        }
        return 0;
    });
}

// Combines this assembly's own bodies first, then goes down through its child assemblies,
// returning here by way of st_MakeAsmInstFlat and st_MakeAssemblyFlat. Only the colour accumulates
// on the way; matrix and visibility restart at each level because the assembly instances are kept.
// Nothing is added to pvCreated, as the copies are used up in each assembly.
int st_CombineChildBodiesForEachAssemblyRecursively(const FlatWalk& zWalk, const InheritedColor& zRecord,
                                                    AX_ELEMENT* pzAssembly, std::vector<_AX_BODY*>* pvCreated)
{
    return KXU_GUARD_RC("st_CombineChildBodiesForEachAssemblyRecursively", 99, [&] {
        if (st_CombineChildBodiesForOneAssembly(zWalk, zRecord, pzAssembly) != 0)
            AX_RAISE("st_CombineChildBodiesForOneAssembly");
        std::vector<AX_ELEMENT*> vAsmInst;
        st_GetAssemblyChildInstanceWithType(pzAssembly, AX_TYPE_ASSEMBLY, &vAsmInst);
        const Matrix44 mIdentity = st_Identity();
        for (AX_ELEMENT* pzInst : vAsmInst)
            if (st_MakeAsmInstFlat(zWalk, zRecord, pzInst, mIdentity.data(), 1, pvCreated) != 0)
                AX_RAISE("st_MakeAsmInstFlat");
        return 0;
    });
}

int st_MakeAssemblyFlat(const FlatWalk& zWalk, const InheritedColor& zRecord, AX_ELEMENT* pzAssembly,
                        const double* adInherited, int bVisible, std::vector<_AX_BODY*>* pvCreated)
{
    const char* acWho = "st_MakeAssemblyFlat";
    if (zWalk.uEffectiveMode == ST_FLAT_BODY_PER_ASSEMBLY) {
        if (st_CombineChildBodiesForEachAssemblyRecursively(zWalk, zRecord, pzAssembly, pvCreated) != 0)
            return ST_FAIL(acWho, 10, "st_CombineChildBodiesForEachAssemblyRecursively");
        return 0;
    }
    st_ElementList zInst;
    if (ax_GetAssemblyInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &zInst.n, &zInst.ap) != 0)
        return ST_FAIL(acWho, 1, "ax_GetAssemblyInstance");
    // Iterates over a snapshot, because the call may delete the instance it is given.
    for (AX_ELEMENT* pzInst : zInst.Items())
        if (st_MakeAsmInstFlat(zWalk, zRecord, pzInst, adInherited, bVisible, pvCreated) != 0)
            return ST_FAIL(acWho, 2, "st_MakeAsmInstFlat");
    return 0;
}

// Deletes the old assemblies after the walk, sparing the new top in mode 5. Mode 2 returns at once
// and leaves the assemblies standing.
int st_CleanAssembly(unsigned int uEffectiveMode, AX_ELEMENT* pzNewTopAssembly)
{
    const char* acWho = "st_CleanAssembly";
    if (uEffectiveMode == ST_FLAT_BODIES_MODE2_COPY)
        return 0;
    const bool bKeepTop = uEffectiveMode == ST_FLAT_ONE_ASSEMBLY;
    // The model's list holds the top assemblies: the ones below are reached
    // through the instances, each once, in the order met.
    AX_ELEMENT* pzModel = reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
    st_ElementList zTop;
    if (ax_GetAllElement(pzModel, AX_LIST_MODEL_ASSEMBLY, &zTop.n, &zTop.ap) != 0)
        return ST_FAIL(acWho, 12, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vAssemblies;
    std::set<AX_ELEMENT*> setSeen;
    for (AX_ELEMENT* pzAssembly : zTop.Items())
        if (setSeen.insert(pzAssembly).second)
            vAssemblies.push_back(pzAssembly);
    // The vector grows while it is read, so the loop uses an index; an iterator could dangle after
    // push_back. setSeen keeps an assembly reached by several paths from being listed, and later
    // deleted, twice.
    for (size_t i = 0; i < vAssemblies.size(); ++i) {
        st_ElementList zInst;
        if (ax_GetAssemblyInstance(reinterpret_cast<_AX_ASSEMBLY*>(vAssemblies[i]), &zInst.n, &zInst.ap) != 0)
            return ST_FAIL(acWho, 11, "ax_GetAssemblyInstance");
        for (AX_ELEMENT* pzInst : zInst.Items()) {
            unsigned char uc = 0;
            AX_ELEMENT* pzContent = nullptr;
            char cType = 0;
            if (ax_GetInstanceContent(pzInst, &uc, &pzContent) != 0 || ax_GetElementType(pzContent, &cType) != 0)
                return ST_FAIL(acWho, 21, "ax_GetInstanceContent");
            if (static_cast<unsigned char>(cType) == AX_TYPE_ASSEMBLY && setSeen.insert(pzContent).second)
                vAssemblies.push_back(pzContent);
        }
    }
    // All instances go before the first assembly does, so no assembly is deleted while an instance
    // still places it. The list had to be complete by now, since lower assemblies are found
    // through these same instances.
    for (AX_ELEMENT* pzAssembly : vAssemblies) {
        if (bKeepTop && pzAssembly == pzNewTopAssembly)
            continue;
        st_ElementList zInst;
        if (ax_GetAssemblyInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &zInst.n, &zInst.ap) != 0)
            return ST_FAIL(acWho, 11, "ax_GetAssemblyInstance");
        for (AX_ELEMENT* pzInst : zInst.Items())
            if (ax_DeleteAssemblyInstance(&pzInst) != 0)
                return ST_FAIL(acWho, 22, "ax_DeleteAssemblyInstance");
    }
    for (AX_ELEMENT* pzAssembly : vAssemblies)
        if (!(bKeepTop && pzAssembly == pzNewTopAssembly) && ax_DeleteAssembly(&pzAssembly) != 0)
            return ST_FAIL(acWho, 31, "ax_DeleteAssembly");
    return 0;
}

} // namespace

// Entry point for the walk and the steps around it. Returns 0 on success; after a failure the
// model may be partly flattened.
int ax_MakeAllAssemblyFlat3(unsigned int uMode, int bDisplayOption, int bColorOption, int bOverwrite, int bIsSet)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&]() -> int {
        if (uMode == ST_FLAT_OBSOLETE)
            return ST_FAIL(ST_NAME, 1, "Obsolete: No longer supported");
        if (uMode < ST_FLAT_BODIES || uMode > ST_FLAT_BODY_PER_ASSEMBLY)
            return ST_FAIL(ST_NAME, 1, "Not assumed");
        // From here on uEffective drives the walk and the cleaning, while uMode still selects the
        // combining.
        const unsigned int uEffective =
            (uMode == ST_FLAT_ONE_BODY || uMode == ST_FLAT_ONE_BODY_NAMED || uMode == ST_FLAT_BODY_PER_TOP) ? ST_FLAT_BODIES
                                                                                                       : uMode;
        std::string strCombineName;
        _AX_BODY* pzGroup = nullptr;
        if (uMode == ST_FLAT_ONE_BODY_NAMED) {
            st_ElementList zTop;
            if (ax_CollectTopAssembly(&zTop.n, &zTop.ap) != 0)
                return ST_FAIL(ST_NAME, 5, "ax_CollectTopAssembly");
            // The name and properties are taken over only from a sole top assembly. They are saved
            // now, the properties on a temporary group body, because the cleaning deletes that
            // assembly. With several tops the name stays empty and pzGroup stays null.
            if (zTop.n == 1) {
                char ac[1025] = {0};
                int nLength = 0;
                if (ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(zTop.ap[0]), sizeof ac, &nLength, ac) != 0)
                    return ST_FAIL(ST_NAME, 6, "ax_GetAssemblyName");
                strCombineName = ac;
                if (ax_CreateGroup(-1, 0, nullptr, "", &pzGroup) != 0 || pzGroup == nullptr)
                    AX_RAISE("ax_CreateGroup");
                if (ax_CopyComponentPropertiesOfAsmOrBody(zTop.ap[0], reinterpret_cast<AX_ELEMENT*>(pzGroup)) != 0)
                    ax_ErrorClear(ST_NAME, 0, "ax_CopyComponentPropertiesOfAsmOrBody", __FILE__, __LINE__);
            }
        }
        // Except in mode 5, the walk edits assemblies in place, so a shared one would already be
        // changed on its second visit: in mode 1 its body instances would be gone and the second
        // placement would yield no copies. Mode 5 only adds instances and can visit it repeatedly.
        if (uMode != ST_FLAT_ONE_ASSEMBLY && ax_AvoidSharedAssembly() != 0)
            return ST_FAIL(ST_NAME, 11, "ax_AvoidSharedAssembly");
        st_ElementList zTop;
        // Collected before the new top is created, so that the new assembly is not walked as one
        // of the sources.
        if (ax_CollectTopAssembly(&zTop.n, &zTop.ap) != 0)
            return ST_FAIL(ST_NAME, 21, "ax_CollectTopAssembly");
        FlatWalk zWalk{uEffective, bDisplayOption, bColorOption, nullptr};
        if (uMode == ST_FLAT_ONE_ASSEMBLY && ax_CreateAssembly(-1, 0, nullptr, nullptr, &zWalk.pzNewTopAssembly) != 0)
            return ST_FAIL(ST_NAME, 22, "ax_CreateAssembly");

        // Runs parallel to vvCreated, one entry per top assembly. The names are copied here
        // because the assemblies are gone when they are used; an unreadable name becomes empty.
        std::vector<std::string> vTopName;
        std::vector<std::vector<_AX_BODY*>> vvCreated;
        const Matrix44 mIdentity = st_Identity();
        for (AX_ELEMENT* pzTop : zTop.Items()) {
            // A fresh record for each top keeps one tree's colour out of the next.
            InheritedColor zRecord{bOverwrite, bIsSet, {}};
            if (ax_GetDefaultMaterialColor(&zRecord.zColor) != 0)
                return ST_FAIL(ST_NAME, 23, "ax_GetDefaultMaterialColor");
            char ac[1025] = {0};
            int nLength = 0;
            if (ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzTop), sizeof ac, &nLength, ac) != 0) {
                ax_ErrorClear(ST_NAME, 0, "ax_GetAssemblyName", __FILE__, __LINE__);
                ac[0] = '\0';
            }
            vTopName.push_back(ac);
            vvCreated.emplace_back();
            // The pointer to the last list is good for this call only, as the next emplace_back
            // may move the lists.
            if (st_MakeAssemblyFlat(zWalk, zRecord, pzTop, mIdentity.data(), 1, &vvCreated.back()) != 0)
                return ST_FAIL(ST_NAME, 24, "st_MakeAssemblyFlat");
        }
        // Modes 8 and 9 keep their assembly structure, so it is not cleaned up.
        if (uMode != ST_FLAT_KEEP_STRUCTURE && uMode != ST_FLAT_BODY_PER_ASSEMBLY &&
            st_CleanAssembly(uEffective, zWalk.pzNewTopAssembly) != 0)
            return ST_FAIL(ST_NAME, 31, "st_CleanAssembly");
        if (uMode == ST_FLAT_BODY_PER_TOP) {
            // A top that gave a single copy is already one body and keeps that body's name; the
            // top's name is used from two copies on.
            for (size_t i = 0; i < vvCreated.size(); ++i)
                if (vvCreated[i].size() >= 2 &&
                    ax_CombineBodies(vTopName[i].c_str(), static_cast<int>(vvCreated[i].size()), vvCreated[i].data()) != 0)
                    return ST_FAIL(ST_NAME, 42, "ax_CombineBodies");
        }
        if (uMode == ST_FLAT_ONE_BODY || uMode == ST_FLAT_ONE_BODY_NAMED) {
            _AX_BODY* pzResult = nullptr;
            if (ax_CombineAllBody2(uMode == ST_FLAT_ONE_BODY_NAMED ? 1 : 0, strCombineName.c_str(), pzGroup, &pzResult) != 0)
                return ST_FAIL(ST_NAME, 52, "ax_CombineAllBody2");
            // The combined body may be the group itself, and then the properties are already in
            // place and it must not be deleted. Failures here are cleared, since the geometry is
            // complete by then.
            if (pzGroup != nullptr && pzResult != nullptr && pzResult != pzGroup &&
                ax_CopyComponentPropertiesOfAsmOrBody(reinterpret_cast<AX_ELEMENT*>(pzGroup),
                                                      reinterpret_cast<AX_ELEMENT*>(pzResult)) != 0)
                ax_ErrorClear(ST_NAME, 0, "ax_CopyComponentPropertiesOfAsmOrBody", __FILE__, __LINE__);
            // The group only carried the properties: left behind it would be
            // an empty body of its own.
            if (pzGroup != nullptr && pzResult != nullptr && pzResult != pzGroup &&
                ax_DeleteBodyCompulsory(&pzGroup) != 0)
                ax_ErrorClear(ST_NAME, 0, "ax_DeleteBodyCompulsory", __FILE__, __LINE__);
        }
        return 0;
    });
}

// With both extra flags zero, the deepest non-default instance colour on a path wins.
int ax_MakeAllAssemblyFlat2(unsigned int uMode, int bDisplayOption, int bColorOption)
{
    return ax_MakeAllAssemblyFlat3(uMode, bDisplayOption, bColorOption, 0, 0);
}

int ax_MakeAllAssemblyFlat(unsigned int uMode)
{
    // Bit value 2 turns on display inheritance and bit value 1 colour inheritance: a switch of 3
    // gives both, 2 display only, 0 neither.
    const int iOptions = ax_GetSwitch(AX_SW_INSTANCE_ATTR_TO_ELEM, nullptr);
    return ax_MakeAllAssemblyFlat2(uMode, (iOptions & 2) != 0, (iOptions & 1) != 0);
}
